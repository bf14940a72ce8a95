// The rows of the output-unit enumeration. Descriptions are the unit
// symbols as the device description gives them, trailing blanks included;
// several describe two codes ("SCF", "pH", "mg/l"). A help names the unit in
// English, then in German, French, Italian and Spanish where the row has
// those sections.
#include "profile/output_units.h"
#include "profile/texts.h"

namespace profile {

// Each row is a code, a description and a help, in that order. Codes rise by one from 1000 through
// 1520, then resume at 1551 through 1566. For the first part a row's index is its code minus 1000:
// code 1034, m³, sits at index 34. After the gap that stops holding, and code 1551 sits at index
// 521. kUnitRowCount bounds the array, so adding a row past it fails to compile. Some descriptions
// carry language sections of their own (1022, 1038, 1084, 1465, 1560), so a description may be
// translated just as a help is.
const build::Enumerator kUnitRows[kUnitRowCount] = {
    {1000, "K", "Kelvin; SI  |fr|Kelvin ; SI  |it|Kelvin; SI  |es|Kelvin ; SI"},
    {1001, "°C"_t,
     "degree Celsius; delta-T 1°C = delta-T 1K  |de|Grad Celsiuus ; delta-T 1°C = delta-T 1K  "
     "|fr|Degré Celsius ; delta-T 1°C = delta-T 1K  |it|Gradi Celsius; delta T 1° C= delta T 1 K  "
     "|es|Grado Celsius; delta T 1°C = delta T 1K"_t},
    {1002, "°F"_t,
     "degree Fahrenheit  |de|Grad Fahrenheit  |fr|Degré Fahrenheit  |it|Gradi Fahrenheit  "
     "|es|Grados Fahrenheit"_t},
    {1003, "°R"_t, "degree Rankine  |de|Grad Rankine  |fr|Degré Rankine  |it|Gradi Rankine  |es|Grados Rankine"_t},
    {1004, "r",
     "radian; 1 r = 1 m/m = 1  |de|Bogenmaß; 1 r = 1 m/m = 1  |fr|Radian ; 1 r = 1 m/m = 1  "
     "|it|Radiante; 1 r = 1 m/m = 1  |es|Radiante; 1 r = 1 m/m = 1"_t},
    {1005, "°"_t,
     "degree; 1° = (p/180)rad  |de|Grad; 1° = (p/180)rad  |fr|Degré ; 1° = (p/180)rad  "
     "|it|Gradi; 1°=(p/180)rad  |es|grados; 1° = (p/180)rad"_t},
    {1006, "'",
     "minute; 1' = (1°/60)  |de|Minute; 1' = (1°/60)  |fr|Minute ; 1' = (1°/60  |it|Minuti; 1' = (1°/60)  "
     "|es|minutos; 1' = (1°/60)"_t},
    {1007, "''",
     "second; 1'' = (1'/60)  |de|Sekunde ; 1'' = (1'/60)  |fr|Seconde ; 1'' = (1'/60)  "
     "|it|Secondi; 1'' = (1'/60)  |es|segundos; 1'' = (1'/60)"},
    {1008, "gon",
     "gon (or grade); 1 gon = (p/200)rad  |fr|Gon (ou degré) ; 1 gon = (p/200)rad  "
     "|it|gon (oppure gradi); 1 gon = (p/200)rad  |es|gon (o grados); 1 gon = (p/200)rad"_t},
    {1009, "rev", "revolution  |de|Umdrehungen  |fr|Rotation  |it|Rotazioni  |es|vueltas"},
    {1010, "m", "Meter; SI  |fr|Mètre; SI  |it|Metro; SI  |es|Metro; SI"_t},
    {1011, "km", "Kilometer  |de|Kilometer  |fr|Kilomètre  |it|Chilometro  |es|Kilómetro"_t},
    {1012, "cm", "Centimeter  |de|Zentimeter  |fr|Centimètre  |it|Centimetro  |es|Centímetro"_t},
    {1013, "mm", "Millimeter  |fr|Millimètre  |it|Millimetri  |es|Milímentros"_t},
    {1014, "µm"_t, "Micrometer  |fr|Micromètre  |it|Micrometro  |es|Micrómetro"_t},
    {1015, "nm", "Nanometer  |fr|Nanomètre  |it|Nanometro  |es|Nanómetro"_t},
    {1016, "pm", "Picometer  |fr|Picomètre  |it|Picometro  |es|Picómetro"_t},
    {1017, "Å"_t, "Angstrom  |fr|Angström  |it|Angstrom  |es|Angstrom"_t},
    {1018, "ft", "Foot  |de|Fuss  |fr|Pied  |it|Piede  |es|Pie"},
    {1019, "inch", "inch  |de|Zoll  |fr|Pouce  |it|Pollice (in.)  |es|Pulgadas"},
    {1020, "yd", "Yard  |de|Yard  |fr|Yard  |it|Iarda  |es|Yarda"},
    {1021, "Mile", "Mile  |de|Meile  |fr|Mile  |it|Miglio  |es|Milla"},
    {1022, "Nautical mile  |de|Seemeile  |fr|Mile nautique  |it|Miglio nautico  |es|Milla náutica"_t,
     "Nautical mile; 1 nautical mile = 1852 meters  |de|Seemeile; 1 Seemeile = 1852 Meter  "
     "|fr|Mile nautique ; 1 Mile nautique = 1852 mètres  "
     "|it|Miglio nautico; 1 Miglio nautico = 1852 metri  |es|Milla náutica; 1 milla náutica = 1852 metros"_t},
    {1023, "m²"_t, "Square meter  |de|Quadratmeter  |fr|Mètre carré  |it|Metro quadrato  |es|Metro cuadrado"_t},
    {1024, "km²"_t,
     "Square kilometer  |de|Quadratkilometer  |fr|Kilomètre carré  |it|Chilometro quadrato  "
     "|es|Kilómetro cuadrado"_t},
    {1025, "cm²"_t,
     "Square centimeter  |de|Quadratzentimeter  |fr|Centimètre carré  |it|Centimetro quadrato  "
     "|es|Centímetro cuadrado"_t},
    {1026, "dm²"_t,
     "Square decimeter  |de|Quadratdezimeter  |fr|Décimètre carré  |it|Decimetro quadrato  "
     "|es|Decímetro cuadrado"_t},
    {1027, "mm²"_t,
     "Square millimeter  |de|Quadratmillimeter  |fr|Millimètre carré  |it|Millimetro quadrato  "
     "|es|Milímetro cuadrado"_t},
    {1028, "a", "Are  |de|Ar  |fr|Are  |it|Ara  |es|Área"_t},
    {1029, "ha", "Hectare  |de|Hektar  |fr|Hectare  |it|Ettaro  |es|Hectárea"_t},
    {1030, "in²"_t, "Square inch  |de|Quadratzoll  |fr|Pouce carré  |it|Pollice quadrato  |es|Pulgada cuadrado"_t},
    {1031, "ft²"_t, "Square feet  |de|Quadratfuss  |fr|Pied carré  |it|Piedi quadrati   |es|Pies cuadrados"_t},
    {1032, "yd²"_t, "Square yard  |de|Quadratyard  |fr|Yard carré  |it|Iarda quadrato  |es|Yarda cuadrado"_t},
    {1033, "mile²"_t, "Square mile  |de|Quadratmeile  |fr|Mile carré  |it|Miglio quadrato  |es|Milla cuadrado"_t},
    {1034, "m³"_t, "Cubic meter  |de|Kubikmeter  |fr|Mètre cube  |it|Metro cubo  |es|Metro cúbico"_t},
    {1035, "dm³"_t,
     "Cubic decimeter  |de|Kubikdezimeter  |fr|Décimètre cube  |it|Decimetro cubo  |es|Decímetro cúbico"_t},
    {1036, "cm³"_t,
     "Cubic centimeter  |de|Kubikzentimeter  |fr|Centimètre cube  |it|Centimetro cubo  "
     "|es|Centímetro cúbico"_t},
    {1037, "mm³"_t,
     "Cubic millimeter  |de|Kubikmillimeter  |fr|Millimètre cube  |it|Millimetro cubo  "
     "|es|Milímetro cúbico"_t},
    {1038, "l  |fr|Litre  |it|Litro  |es|L",
     "Liters; 1 L = 10-³ m³  |de|Liter; 1 L = 10-³ m³  |fr|Litres; 1 L = 10-³ m³  "
     "|it|Litri; 1 L = 10-³ m³  |es|Litros; 1 L = 10-³ m³"_t},
    {1039, "cl", "Centiliter  |de|Zentiliter  |fr|Centilitre  |it|Centilitro  |es|Centilitro"},
    {1040, "ml", "Milliliter  |de|Milliliter  |fr|Millilitre  |it|Millilitro  |es|Mililitro"},
    {1041, "hl", "Hectoliter  |de|Hektoliter  |fr|Hectolitre  |it|Ettolitro  |es|Hectolitro"},
    {1042, "in³"_t, "Cubic inch  |de|Kubikzoll  |fr|Pouce cube  |it|Pollice cubo  |es|Pulgada cúbico"_t},
    {1043, "ft³"_t, "Cubic foot  |de|Kubikfuss  |fr|Pied cube  |it|Piede cubo  |es|Pie cúbico"_t},
    {1044, "yd³"_t, "Cubic yard  |de|Kubikyard  |fr|Yard cube  |it|Iarda cubo  |es|Yarda cúbico"_t},
    {1045, "mile³"_t, "Cubic mile  |de|Kubikmeile  |fr|Mile cube  |it|Miglio cubo  |es|Milla cúbico"_t},
    {1046, "pint", ""},
    {1047, "quart", ""},
    {1048, "gallon", "US gallon  |de|US-Gallone  |fr|Gallon US  |it|Gallone USA  |es|Galón US"_t},
    {1049, "ImpGal", "Imperial gallon  |fr|Gallon impérial  |it|Gallone imperiale  |es|Galón imperial"_t},
    {1050, "bushel", ""},
    {1051, "bbl", "Barrel  |de|Barrel  |fr|Baril  |it|Barile  |es|Barril"},
    {1052, "bbl (liq) ",
     "Barrel liquid; 1 liquid bbl = 31.5 US gallons  |fr|Baril liquide; 1 liquid bbl = 31.5 US gallons  "
     "|it|Barile liquido; 1 liquid bbl = 31.5 US gallons  "
     "|es|Barril líquido; 1 liquid bbl = 31.5 US gallons"_t},
    {1053, "SCF",
     "Standard cubic foot  |de|Standard Kubikfuss  |fr|Pied cube standard  |it|Piede cubo standard (ft.)  "
     "|es|Pie cuadrado estándar"_t},
    {1054, "s", "Second; SI  |de|Sekunde; SI  |fr|Seconde; SI  |it|Secondo; SI  |es|Segundo; SI"},
    {1055, "ks", "Kilosecond  |de|Kilosekunde  |fr|Kiloseconde  |it|Chilosecondo  |es|Kilosegundo"},
    {1056, "ms", "Millisecond  |de|Millisekunde  |fr|Milliseconde  |it|Millisecondo  |es|Milisegundo"},
    {1057, "µs"_t, "Microsecond  |de|Mikrosekunde  |fr|Microseconde  |it|Microsecondo  |es|Microsegundo"},
    {1058, "min",
     "Minute; 1 min = 60 s  |de|Minute; 1 min = 60 s  |fr|Minute; 1 min = 60 s  |it|Minuto; 1 min = 60 s  "
     "|es|Minuto; 1 min = 60 s"},
    {1059, "h", "Hour  |de|Stunde  |fr|Heure  |it|Ora  |es|Hora"},
    {1060, "d", "Day  |de|Tag  |fr|Jour  |it|Giorno  |es|Día"_t},
    {1061, "m/s",
     "Meter per second  |de|Meter pro Sekunde  |fr|Mètre par seconde  |it|Metro al secondo  "
     "|es|Metro por segundo"_t},
    {1062, "mm/s",
     "Millimeter per second  |de|Millimeter pro Sekunde  |fr|Millimètre par seconde  "
     "|it|Millimetri al secondo  |es|Milimetros por segundo"_t},
    {1063, "m/h", "Meter per hour  |de|Meter pro Stunde  |fr|Mètre par heure  |it|Metro all'ora  |es|Metro por hora"_t},
    {1064, "km/h",
     "Kilometer per hour  |de|Kilometer pro Stunde  |fr|Kilomètre par heure  |it|Chilometro all'ora  "
     "|es|Kilómetro por hora"_t},
    {1065, "knot", "Knot  |de|Knoten  |fr|Noeud  |it|Nodo  |es|Nudo"},
    {1066, "in/s",
     "Inch per second  |de|Zoll pro Sekunde  |fr|Pouce par seconde  |it|Pollice al secondo  "
     "|es|Pulgada por segundo"},
    {1067, "ft/s",
     "Foot per second  |de|Fuss pro Sekunde  |fr|Pied par seconde  |it|Piede al secondo  "
     "|es|Pie por segundo"},
    {1068, "yd/s",
     "Yard per second  |de|Yard pro Sekunde  |fr|Yard par seconde  |it|Iarda al secondo  "
     "|es|Yarda por segundo"},
    {1069, "in/min",
     "Inch per minute  |de|Zoll pro Minute  |fr|Pouce par minute  |it|Pollice al minuto  "
     "|es|Pulgada por minuto"},
    {1070, "ft/min",
     "Foot per minute  |de|Fuss pro Minute  |fr|Pied par minute  |it|Piede al minuto  |es|Pie por minuto"},
    {1071, "yd/min",
     "Yard per minute  |de|Yard pro Minute  |fr|Yard par minute  |it|Iarda al minuto  |es|Yarda por minuto"},
    {1072, "in/h",
     "Inch per hour  |de|Zoll pro Stunde  |fr|Pouce par heure  |it|Pollice all'ora  |es|Pulgada por hora"},
    {1073, "ft/h", "Foot per hour  |de|Fuss pro Stunde  |fr|Pied par heure  |it|Piede all'ora  |es|Pie por hora"},
    {1074, "yd/h", "Yard per hour  |de|Yard pro Stunde  |fr|Yard par heure  |it|Iarda all'ora  |es|Yarda por hora"},
    {1075, "MPH", "Mile per hour  |de|Meile pro Stunde  |fr|Mile par heure  |it|Miglio all'ora  |es|Milla por hora"},
    {1076, "m/s²"_t,
     "Meter per square second  |de|Meter pro Quadratsekunde  |fr|Mètre par seconde carré  "
     "|it|Metro per secondo quadrato  |es|Metro por segundo cuadrado"_t},
    {1077, "Hz", "Hertz; 1 Hz = 1 s-1"},
    {1078, "THz", "Terahertz"},
    {1079, "GHz", "Gigahertz"},
    {1080, "MHz", "Megahertz"},
    {1081, "kHz", "Kilohertz"},
    {1082, "1/s", "Per second  |de|Pro Sekunde  |fr|Par seconde  |it|Al secondo  |es|Por segundo"},
    {1083, "1/min", "Per minute  |de|Pro Minute  |fr|Par minute  |it|Al minuto  |es|Por minuto"},
    {1084, "Rev/s  |de|Umdrehungen pro Sekunde  |fr|Rotations par seconde  |it|Rotazioni al secondo   "
"|es|Vueltas/segundo",
     "Revolutions per second  |de|Umdrehungen pro Sekunde  |fr|Tours par seconde  |it|Giri al secondo  "
     "|es|Revoluciones por segundo"},
    {1085, "RPM",
     "Revolutions per minute  |de|Umdrehungen pro Minute  |fr|Tours par minute  |it|Giri al minuto  "
     "|es|Revoluciones por minuto"},
    {1086, "r/s",
     "Radian per second  |de|Radiant pro Sekunde  |fr|Radian par seconde  |it|Radiante al secondo  "
     "|es|Radián por segundo"_t},
    {1087, "1/s²"_t,
     "Per square second  |de|Pro Quadratsekunde  |fr|Par seconde carré  |it|Per secondo quadrato  "
     "|es|Por segundo cuadrado"_t},
    {1088, "kg", "Kilogram; SI  |de|Kilogramm; SI  |fr|Kilogramme; SI  |it|Chilogrammo; SI  |es|Kilogramo; SI"},
    {1089, "g", "Gram  |de|Gramm  |fr|Gramme  |it|Grammo  |es|Gramo"},
    {1090, "mg", "Milligram  |de|Milligramm  |fr|Milligramme  |it|Milligrammo  |es|Miligramo"},
    {1091, "Mg", "Megagram  |de|Megagramm  |fr|Mégagramme  |it|Megagrammo  |es|Megagramo"_t},
    {1092, "t",
     "Metric ton; 1 t = 10³kg  |de|Metrische Tonne; 1 t = 1000 kg  |fr|Tonne métrique ; 1 t = 10³kg  "
     "|it|Tonnellate metriche; 1 t = 10³kg  |es|Tonelada métrica; 1 t = 10³kg "_t},
    {1093, "oz", "Ounce  |de|Unze  |fr|Once  |it|Oncia  |es|Onza"},
    {1094, "lb", "Pound  |de|Pfund  |fr|Livre  |it|Libbra  |es|Libra"},
    {1095, "STon", "Short ton  |de|Kurze Tonne  |fr|Tonne courte  |it|Tonnellata corta  |es|Tonelada corta"},
    {1096, "LTon",
     "Long ton; 1 long ton = 2240 pounds  |de|Lange Tonne; 1 Lange Tonne = 2240 Pfund  "
     "|fr|Tonne longue; 1 tonne longue = 2240 livres  "
     "|it|Tonnellate lunghe; 1 tonnellata lunga = 2240 libbre  "
     "|es|Tonelada larga; 1 tonelada larga  = 2240 libras"},
    {1097, "kg/m³"_t,
     "Kilograms per cubic meter  |de|Kilogramm pro Kubikmeter  |fr|Kilogrammes par mètre cube  "
     "|it|Chilogrammi per metro cubo  |es|Kilogramos por metro cúbico"_t},
    {1098, "Mg/m³"_t,
     "Megagram per cubic meter  |de|Megagramm pro Kubikmeter  |fr|Mégagramme par mètre cube  "
     "|it|Megagrammo per metro cubo  |es|Megagramo por metro cúbico"_t},
    {1099, "kg/dm³"_t,
     "Kilograms per cubic decimeter  |de|Kilogramm pro Kubikdezimeter  "
     "|fr|Kilogrammes par décimètre cube  |it|Chilogrammi per decimetro  |es|Kilogramos/decímetro cúbico"_t},
    {1100, "g/cm³"_t,
     "Grams per cubic centimeter  |de|Gramm pro Kubikzentimeter  |fr|Grammes par centimètre cube  "
     "|it|Grammi per centimetro cubo  |es|Gramos por centímetro cúbico"_t},
    {1101, "g/m³"_t,
     "Gram per cubic meter  |de|Gramm pro Kubikmeter  |fr|Gramme par mètre cube  "
     "|it|Grammo per metro cubo  |es|Gramo por metro cúbico"_t},
    {1102, "t/m³"_t,
     "Metric ton per cubic meter  |de|Metrische Tonne pro Kubikmeter  |fr|Tonne métrique par mètre cube  "
     "|it|Tonnellata metrica per metro cubo  |es|Tonelada métrica por metro cúbico"_t},
    {1103, "kg/L",
     "Kilograms per liter  |de|Kilogramm pro Liter  |fr|Kilogrammes par litre  |it|Chilogrammi per litro  "
     "|es|Kilogramos por litro"},
    {1104, "g/ml",
     "Gram per milliliter  |de|Gramm pro Milliliter  |fr|Gramme par millilitre  "
     "|it|Grammo per millilitro  |es|Gramo por mililitro"},
    {1105, "g/L",
     "Gram per liter  |de|Gramm pro Liter  |fr|Gramme par litre  |it|Grammo per litro  |es|Gramo por litro"},
    {1106, "lb/in³"_t,
     "Pound per cubic inch  |de|Pfund pro Kubikzoll  |fr|Livre par pouce cube  "
     "|it|Libbra per pollice cubo  |es|Libra por pulgada cúbico"_t},
    {1107, "lb/ft³"_t,
     "Pounds per cubic foot  |de|Pfund pro Kubikfuß  |fr|Livres par pied cube  |it|Grammi per piede cubo  "
     "|es|Libras/pie cúbico"_t},
    {1108, "lb/gal",
     "Pounds per US gallon  |de|Pfund pro Kubikgallone  |fr|Livre par gallon US  "
     "|it|Libbre per gallone USA  |es|Libras/galón US"_t},
    {1109, "STon/yd³"_t,
     "Short ton per cubic yard  |de|Kurze Tonne pro Kubikyard  |fr|Tonne courte par yard cube  "
     "|it|Tonnellata corta per iarda cubo  |es|Tonelada corta por yarda cúbico"_t},
    {1110, "degTwad", "Degree Twaddell  |fr|Degré Twaddell  |it|Gradi Twaddell  |es|Grados Twaddell"_t},
    {1111, "degBaum hv",
     "Degree Baume heavy  |fr|Degré Baumé lourd  |it|Gradi Baumé pesante  |es|Grados Baumé pesado"_t},
    {1112, "degBaum lt",
     "Degree Baume light  |fr|Degré Baumé léger  |it|Gradi Baumé leggero  |es|Grados Baumé ligero"_t},
    {1113, "degAPI", "Degree API  |fr|Degré API  |it|Gradi API  |es|Grados API"_t},
    {1114, "SGU",
     "Specific gravity unit  |fr|Unité de densité relative  |it|Unità di peso specifico  "
     "|es|Unidad de gravedad específica"_t},
    {1115, "kg/m",
     "Kilogram per meter  |de|Kilogramm pro Meter  |fr|Kilogramme par mètre  |it|Chilogrammo per metro  "
     "|es|Kilogramo por metro"_t},
    {1116, "mg/m",
     "Milligram per meter  |de|Milligramm pro Meter  |fr|Milligramme par mètre  "
     "|it|Milligrammo per metro  |es|Miligramo por metro"_t},
    {1117, "tex", "Tex  |fr|Tex  |it|Tex  |es|Tex"},
    {1118, "kg/m²"_t,
     "Kilogram per square meter  |de|Kilogramm pro Quadratmeter  |fr|Kilogramme par mètre carré  "
     "|it|Chilogrammo per metro quadrato  |es|Kilogramo por metro cuadrado"_t},
    {1119, "kg m/s",
     "Kilogram meter per second  |de|Kilogramm Meter pro Sekunde  |fr|Kilogramme mètre par seconde  "
     "|it|Chilogrammo metro al secondo  |es|Kilogramo metro por segundo"_t},
    {1120, "N", "Newton; 1 N = 1 kg m/s²"_t},
    {1121, "MN", "Meganewton"},
    {1122, "kN", "Kilonewton"},
    {1123, "mN", "Millinewton"},
    {1124, "µN"_t, "Micronewton"},
    {1125, "kg-m²/s"_t,
     "Kilogram square meter per second  |de|Kilogramm Quadratmeter pro Sekunde  "
     "|fr|Kilogramme mètre carré par seconde  |it|Chilogrammo metro quadrato al secondo  "
     "|es|Kilogramo metro cuadrado por segundo"_t},
    {1126, "Nm", "Newton meter  |de|Newton Meter  |fr|Newton mètre  |it|Newton metro  |es|Newton metro"_t},
    {1127, "MNm", "Meganewton meter  |fr|Méganewton mètre  |it|Meganewton metro  |es|Meganewton metro"_t},
    {1128, "kNm",
     "Kilonewton meter  |de|Kilonewton Meter  |fr|Kilonewton mètre  |it|Chilonewton metro  "
     "|es|Kilonewton metro"_t},
    {1129, "mNm",
     "Millinewton meter  |de|Millinewton Meter  |fr|Millinewton mètre  |it|Millinewton metro  "
     "|es|Milinewton metro"_t},
    {1130, "Pa", "Pascal; 1 Pa = 1 N/m²"_t},
    {1131, "GPa", "Gigapascal"},
    {1132, "MPa", "Megapascal"},
    {1133, "kPa", "Kilopascal"},
    {1134, "mPa", "Millipascal"},
    {1135, "µPa"_t, "Micropascal"},
    {1136, "hPa", "Hectopascal  |de|Hektopascal  |fr|Hectopascal  |it|Ettopascal  |es|Hectopascal"},
    {1137, "bar", "bar; 1 bar = 100 kPa"},
    {1138, "mbar", "Millibar; 1 mbar = 1 hPa"},
    {1139, "torr", ""},
    {1140, "atm",
     "Standard atmosphere  |de|Physikalische Atmosphäre  |fr|Atmosphère normale  |it|Atmosfera standard  "
     "|es|Atmósfera estándar"_t},
    {1141, "psi",
     "Pounds per square inch; unreferenced or differential pressure  "
     "|de|Pfund pro Quadratzoll; Absolut- oder Differenzdruck  "
     "|fr|Livres par pouce carré ; pression absolue ou différentielle  "
     "|it|Libbre per pollice quadrato;pressione assoluta o differenziale  "
     "|es|Libras por pulgada cuadrada; presión absoluta o presión diferencial0"_t},
    {1142, "psia",
     "Pounds per square inch absolute  |de|Pfund pro Quadratzoll absolut  "
     "|fr|Livres par pouce carré absolu  |it|Libbre per pollice quadrato assoluto  "
     "|es|Libras por pulgada cuadrada absoluta"_t},
    {1143, "psig",
     "Pounds per square inch gauge  |de|Pfund pro Quadratzoll relativ  "
     "|fr|Livres par pouce carré relatif  |it|Libbre per pollice quadrato relativo  "
     "|es|Libras por pulgada cuadrada manométrica"_t},
    {1144, "g/cm²"_t,
     "Gram per square centimeter  |de|Gramm pro Quadratzentimeter  |fr|Gramme par centimètre carré  "
     "|it|Grammo per centimetro quadrato  |es|Gramo por centímetro cuadrado"_t},
    {1145, "kg/cm²"_t,
     "Kilogram per square centimeter  |de|Kilogramm pro Quadratzentimeter  "
     "|fr|Kilogramme par centimètre carré  |it|Chilogrammo per centimetro quadrato  "
     "|es|Kilogramo por centímetro cuadrado"_t},
    {1146, "inH2O",
     "Inches of water  |de|Zoll Wassersäule  |fr|Pouces de colonne d'eau  |it|Pollici di colonna d'acqua  "
     "|es|Pulgadas de agua"_t},
    {1147, "inH2O (4°C)"_t,
     "Inches of water at 4°C  |de|Zoll Wassersäule bei 4°C  |fr|Pouces de colonne d'eau à 4°C  "
     "|it|Pollici di colonna d'acqua a 4°C  |es|Pulgadas de agua a 4°C"_t},
    {1148, "inH2O (68°F)"_t,
     "Inches of water at 68°F  |de|Zoll Wassersäule bei 68°F  |fr|Pouces de colonne d'eau à 68°F  "
     "|it|Pollici di colonna d'acqua a 68°F  |es|Pulgadas de agua a 68°F"_t},
    {1149, "mmH2O",
     "Millimeters of water  |de|Millimeter Wassersäule  |fr|Millimètres de colonne d'eau  "
     "|it|Millimetri di colonna d'acqua  |es|Milímetros de agua"_t},
    {1150, "mmH2O (4°C)"_t,
     "Millimeters of water at 4°C  |de|Millimeter Wassersäule bei 4°C  "
     "|fr|Millimètres de colonne d'eau à 4°C  |it|Millimetri di colonna d'acqua a 4°C  "
     "|es|Milímetros de agua a 4°C"_t},
    {1151, "mmH2O (68°F)"_t,
     "Millimeters of water at 68°F  |de|Millimeter Wassersäule bei 68°F  "
     "|fr|Millimètres de colonne d'eau à 68°F  |it|Millimetri di colonna d'acqua a 68°F  "
     "|es|Milímetros de agua a 68°F"_t},
    {1152, "ftH2O",
     "Feet of water  |de|Fuss Wassersäule  |fr|Pieds de colonne d'eau  |it|Piedi di colonna d'acqua  "
     "|es|Pies de agua"_t},
    {1153, "ftH2O (4°C)"_t,
     "Feet of water at 4°C  |de|Fuss Wassersäule bei 4°C  |fr|Pieds de colonne d'eau à 4°C  "
     "|it|Piedi di colonna d'acqua a 4°C  |es|Pies de agua a 4°C"_t},
    {1154, "ftH2O (68°F)"_t,
     "Feet of water at 68°F  |de|Fuss Wassersäule bei 68°F  |fr|Pieds de colonne d'eau à 68°F  "
     "|it|Piedi di colonna d'acqua a 68°F  |es|Pies de agua a 68°F"_t},
    {1155, "inHg",
     "Inches of mercury  |de|Zoll Quecksilbersäule  |fr|Pouces de mercure  |it|Pollici di mercurio  "
     "|es|Pulgadas de mercurio"_t},
    {1156, "inHg (0°C) "_t,
     "Inches of mercury at 0°C  |de|Zoll Quecksilbersäule bei 0°C  "
     "|fr|Pouces de de colonne mercure à 0°C  |it|Pollici (in.) colonna di mercurio a 0° C  "
     "|es|Pulgadas de mercurio a 0°C "_t},
    {1157, "mmHg",
     "Millimeters of mercury  |de|Millimeter Quecksilbersäule  |fr|Millimètres de mercure  "
     "|it|Millimetri di mercurio  |es|Milímetros de mercurio"_t},
    {1158, "mmHg (0°C)"_t,
     "Millimeters of mercury at 0°C  |de|Millimeter Quecksilbersäule bei 0°C  "
     "|fr|Millimètres de mercure à 0°C  |it|Millimetri di mercurio a 0°C  |es|Milímetros de mercurio a 0°C"_t},
    {1159, "Pa-s", "Pascal second  |de|Pascal Sekunde  |fr|Pascal seconde  |it|Pascal secondo  |es|Pascal segundo"},
    {1160, "m²/s"_t,
     "Square meter per second  |de|Quadratmeter pro Sekunde  |fr|Mètre carré par seconde  "
     "|it|Metro quadrato al secondo  |es|Metro cuadrado por segundo"_t},
    {1161, "P", "Poise  |fr|Poise  |it|Poise  |es|Poise"},
    {1162, "cP", "Centipoise  |fr|Centipoise  |it|Centipoise  |es|Centipoise"},
    {1163, "St", "Stokes  |fr|Stokes  |it|Stokes  |es|Stokes"},
    {1164, "cSt", "Centistokes  |fr|Centistokes  |it|Centistokes  |es|Centistokes"},
    {1165, "N/m",
     "Newton per meter  |de|Newton pro Meter  |fr|Newton par mètre  |it|Newton per metro  "
     "|es|Newton por metro"_t},
    {1166, "mN/m",
     "Millinewton per meter  |de|Millinewton pro Meter  |fr|Millinewton par mètre  "
     "|it|Millinewton per metro  |es|Milinewton por metro"_t},
    {1167, "J", "Joule  |fr|Joule  |it|Joule  |es|Julio"},
    {1168, "EJ", "Exajoules"},
    {1169, "PJ", "Petajoules"},
    {1170, "TJ", "Terajoules"},
    {1171, "GJ", "Gigajoules"},
    {1172, "MJ", "Megajoules"},
    {1173, "kJ", "Kilojoules"},
    {1174, "mJ", "Millijoules"},
    {1175, "WH", "Watt hour  |de|Wattstunde  |fr|Wattheure  |it|Wattora  |es|Vatio hora"},
    {1176, "TWH", "Terawatt hour  |de|Terawatt Stunde  |fr|Térawatt heure  |it|Terawatt ora  |es|Teravatio hora"_t},
    {1177, "GWH", "Gigawatt hour  |de|Gigawatt Stunde  |fr|Gigawatt heure  |it|Gigawatt ora  |es|Gigavatio hora"},
    {1178, "MWH", "Megawatt hour  |de|Megawatt Stunde  |fr|Mégawatt heure  |it|Megawatt ora  |es|Megavatio hora"_t},
    {1179, "KWH", "Kilowatt hour  |de|Kilowatt Stunde  |fr|Kilowatt heure  |it|Chilowatt ora  |es|Kilovatio hora"},
    {1180, "cal", "Calorie  |de|Kalorie  |fr|Calorie  |it|Caloria  |es|Caloría"_t},
    {1181, "kcal", "Kilocalorie  |de|Kilokalorie  |fr|Kilocalorie  |it|Chilocaloria  |es|Kilocaloría"_t},
    {1182, "Mcal", "Megacalorie  |de|Megakalorie  |fr|Mégacalorie  |it|Megacaloria  |es|Megacaloría"_t},
    {1183, "Btu",
     "British thermal unit; 1 Btu = 0.2519958 kcal  |fr|British thermal unit  1 Btu = 0.2519958 kcal  "
     "|it|British thermal unit; 1 Btu = 0.2519958 kcal  |es|British thermal unit; 1 Btu = 0.2519958 kcal"},
    {1184, "decatherm", ""},
    {1185, "ft-lb", "Foot pound  |de|Fuss-Pfund  |fr|Pied-livre  |it|Piede-libbra  |es|Pie-libra"},
    {1186, "W", "Watt; 1 W = 1 J/s"},
    {1187, "TW", "Terawatt"},
    {1188, "GW", "Gigawatt"},
    {1189, "MW", "Megawatt"},
    {1190, "KW", "Kilowatt  |de|Kilowatt  |fr|Kilowatt  |it|Chilowatt  |es|Kilovatio"},
    {1191, "mW", "Milliwatt"},
    {1192, "µW"_t, "Microwatt"},
    {1193, "nW", "Nanowatt"},
    {1194, "pW", "Picowatt"},
    {1195, "Mcal/h",
     "Megacalorie per hour  |de|Megakalorie pro Stunde  |fr|Mégacalorie par heure  "
     "|it|Megacaloria all'ora  |es|Megacaloría por hora"_t},
    {1196, "MJ/h",
     "Megajoule per hour  |de|Megajoule pro Stunde  |fr|Mégajoule par heure  |it|Megajoule all'ora  "
     "|es|Megajulio por hora"_t},
    {1197, "Btu/h",
     "British thermal unit per hour  |de|British Thermal Unit pro Stunde  "
     "|fr|British Thermal Unit par heure  |it|British Thermal Unit all'ora  "
     "|es|British Thermal Unit por hora"},
    {1198, "hp", "Horsepower  |de|Pferdestärke  |fr|Cheval-vapeur  |it|Cavallo vapore  |es|Caballo de fuerza"_t},
    {1199, "W/(m-K)",
     "Watt per meter kelvin  |de|Watt pro Meter Kelvin  |fr|Watt par mètre kelvin  "
     "|it|Watt per metro kelvin  |es|Vatio por metro kelvin"_t},
    {1200, "W/(m²-K)"_t,
     "Watt per square meter kelvin  |de|Watt pro Quadratmeter Kelvin  |fr|Watt par mètre carré kelvin  "
     "|it|Watt per metro quadrato kelvin  |es|Vatio por metro cuadrado kelvin"_t},
    {1201, "m²-K/W"_t,
     "Square meter kelvin per watt  |de|Quadratmeter Kelvin pro Watt  |fr|Mètre carré kelvin par watt  "
     "|it|Metro quadrato kelvin per watt  |es|Metro cuadrado kelvin por vatio"_t},
    {1202, "J/K",
     "Joule per kelvin  |de|Joule pro Kelvin  |fr|Joule par kelvin  |it|Joule per kelvin  "
     "|es|Julio por kelvin"},
    {1203, "kJ/K",
     "Kilojoule per kelvin  |de|Kilojoule pro Kelvin  |fr|Kilojoule par kelvin  "
     "|it|Chilojoule per kelvin  |es|Kilojulio por kelvin"},
    {1204, "J/(kg-K)",
     "Joule per kilogram kelvin  |de|Joule pro Kilogramm Kelvin  |fr|Joule par kilogramme kelvin  "
     "|it|Joule per chilogrammo kelvin  |es|Julio por kilogramo kelvin"},
    {1205, "kJ/(kg-K)",
     "Kilojoule per kilogram kelvin  |de|Kilojoule pro Kilogramm Kelvin  "
     "|fr|Kilojoule par kilogramme kelvin  |it|Chilojoule per chilogrammo kelvin  "
     "|es|Kilojulio por kilogramo kelvin"},
    {1206, "J/kg",
     "Joule per kilogram  |de|Joule pro Kilogramm  |fr|Joule par kilogramme  |it|Joule per chilogrammo  "
     "|es|Julio por kilogramo"},
    {1207, "MJ/kg",
     "Megajoule per kilogram  |de|Megajoule pro Kilogramm  |fr|Mégajoule par kilogramme  "
     "|it|Megajoule per chilogrammo  |es|Megajulio por kilogramo"_t},
    {1208, "kJ/kg",
     "Kilojoule per kilogram  |de|Kilojoule pro Kilogramm  |fr|Kilojoule par kilogramme  "
     "|it|Chilojoule per chilogrammo  |es|Kilojulio por kilogramo"},
    {1209, "A", "Ampere; SI  |fr|Ampère; SI  |it|Ampere; SI  |es|Amperio; SI"_t},
    {1210, "kA", "Kiloampere  |de|Kiloampere  |fr|Kiloampère  |it|Chiloampere  |es|Kiloamperio"_t},
    {1211, "mA", "Milliampere  |fr|Milliampère  |it|Milliampere  |es|Miliamperio"_t},
    {1212, "µA"_t, "Microampere  |fr|Microampère  |it|Microampere  |es|Microamperio"_t},
    {1213, "nA", "Nanoampere  |fr|Nanoampère  |it|Nanoampere  |es|Nanoamperio"_t},
    {1214, "pA", "Picoampere  |fr|Picoampère  |it|Picoampere  |es|Picoamperio"_t},
    {1215, "C", "Coulomb; 1 C = 1 A-s"},
    {1216, "MC", "Megacoulomb  |fr|Mégacoulomb  |it|Megacoulomb  |es|Megaculombio"_t},
    {1217, "kC", "Kilocoulomb  |fr|Kilocoulomb  |it|Chilocoulomb  |es|Kiloculombio"},
    {1218, "µC"_t, "Microcoulomb"},
    {1219, "nC", "Nanocoulomb"},
    {1220, "pC", "Picocoulomb"},
    {1221, "Ah", "Ampere hour  |de|Amperestunde  |fr|Ampère-heure  |it|Ampere ora  |es|Amperio hora"_t},
    {1222, "C/m³"_t,
     "Coulomb per cubic meter  |de|Coulomb pro Kubikmeter  |fr|Coulomb par mètre cube  "
     "|it|Coulomb per metro cubo  |es|Culombio por metro cúbico"_t},
    {1223, "C/mm³"_t,
     "Coulomb per cubic millimeter  |de|Coulomb pro Kubikmillimeter  |fr|Coulomb par millimètre cube  "
     "|it|Coulomb per millimetro cubo  |es|Culombio por milímetro cúbico"_t},
    {1224, "C/cm³"_t,
     "Coulomb per cubic centimeter  |de|Coulomb pro Kubikzentimeter  |fr|Coulomb par centimètre cube  "
     "|it|Coulomb per centimetro cubo  |es|Culombio por centímetro cúbico"_t},
    {1225, "kC/m³"_t,
     "Kilocoulomb per cubic meter  |de|Kilocoulomb pro Kubikmeter  |fr|Kilocoulomb par mètre cube  "
     "|it|Chilocoulomb per metro cubo  |es|Kiloculombio por metro cúbico"_t},
    {1226, "mC/m³"_t,
     "Millicoulomb per cubic meter  |de|Millicoulomb pro Kubikmeter  |fr|Millicoulomb par mètre cube  "
     "|it|Millicoulomb per metro cubo  |es|Miliculombio por metro cúbico"_t},
    {1227, "µC/m³"_t,
     "Microcoulomb per cubic meter  |de|Mikrocoulomb pro Kubikmeter  |fr|Microcoulomb par mètre cube  "
     "|it|Microcoulomb per metro cubo  |es|Microculombio por metro cúbico"_t},
    {1228, "C/m²"_t,
     "Coulomb per square meter  |de|Coulomb pro Quadratmeter  |fr|Coulomb par mètre carré  "
     "|it|Coulomb per metro quadrato  |es|Culombio por metro cuadrado"_t},
    {1229, "C/mm²"_t,
     "Coulomb per square millimeter  |de|Coulomb pro Quadratmillimeter  |fr|Coulomb par millimètre carré  "
     "|it|Coulomb per millimetro quadrato  |es|Culombio por milímetro cuadrado"_t},
    {1230, "C/cm²"_t,
     "Coulomb per square centimeter  |de|Coulomb pro Quadratzentimeter  |fr|Coulomb par centimètre carré  "
     "|it|Coulomb per centimetro quadrato  |es|Culombio por centímetro cuadrado"_t},
    {1231, "kC/m²"_t,
     "Kilocoulomb per square meter  |de|Kilocoulomb pro Quadratmeter  |fr|Kilocoulomb par mètre carré  "
     "|it|Chilocoulomb per metro quadrato  |es|Kiloculombio por metro cuadrado"_t},
    {1232, "mC/m²"_t,
     "Millicoulomb per square meter  |de|Millicoulomb pro Quadratmeter  |fr|Millicoulomb par mètre carré  "
     "|it|Millicoulomb per metro quadrato  |es|Miliculombio por metro cuadrado"_t},
    {1233, "µC/m²"_t,
     "Microcoulomb per square meter  |de|Mikrocoulomb pro Quadratmeter  |fr|Microcoulomb par mètre carré  "
     "|it|Microcoulomb per metro quadrato  |es|Microculombio por metro cuadrado"_t},
    {1234, "V/m", "Volt per meter  |de|Volt pro Meter  |fr|Volt par mètre  |it|Volt per metro  |es|Voltio por metro"_t},
    {1235, "MV/m",
     "Megavolt per meter  |de|Megavolt pro Meter  |fr|Mégavolt par mètre  |it|Megavolt per metro  "
     "|es|Megavoltio por metro"_t},
    {1236, "KV/m",
     "Kilovolt per meter  |de|Kilovolt pro Meter  |fr|Kilovolt par mètre  |it|Chilovolt per metro  "
     "|es|Kilovoltio por metro"_t},
    {1237, "V/cm",
     "Volt per centimeter  |de|Volt pro Zentimeter  |fr|Volt par centimètre  |it|Volt per centimetro  "
     "|es|Voltio por centímetro"_t},
    {1238, "mV/m",
     "Millivolt per meter  |de|Millivolt pro Meter  |fr|Millivolt par mètre  |it|Millivolt per metro  "
     "|es|Milivoltio por metro"_t},
    {1239, "µV/m"_t,
     "Microvolt per meter  |de|Mikrovolt pro Meter  |fr|Microvolt par mètre  |it|Microvolt per metro  "
     "|es|Microvoltio por metro"_t},
    {1240, "V", "Volt  |de|Volt  |fr|Volt  |it|Volt  |es|Voltio"},
    {1241, "MV", "Megavolt  |de|Megavolt  |fr|Mégavolt  |it|Megavolt  |es|Megavoltio"_t},
    {1242, "KV", "Kilovolt  |de|Kilovolt  |fr|Kilovolt  |it|Chilovolt  |es|Kilovoltio"},
    {1243, "mV", "Millivolt"},
    {1244, "µV"_t, "Microvolt"},
    {1245, "F", "Farad; 1 F = 1 C/V"},
    {1246, "mF", "Millifarad"},
    {1247, "µF"_t, "Microfarad"},
    {1248, "nF", "Nanofarad"},
    {1249, "pF", "Picofarad"},
    {1250, "F/m",
     "Farad per meter  |de|Farad pro Meter  |fr|Farad par mètre  |it|Farad per metro  "
     "|es|Faradio por metro"_t},
    {1251, "µF/m"_t,
     "Microfarad per meter  |de|Mikrofarad pro Meter  |fr|Microfarad par mètre  |it|Microfarad per metro  "
     "|es|Microfaradio por metro"_t},
    {1252, "nF/m",
     "Nanofarad per meter  |de|Nanofarad pro Meter  |fr|Nanofarad par mètre  |it|Nanofarad per metro  "
     "|es|Nanofaradio por metro"_t},
    {1253, "pF/m",
     "Picofarad per meter  |de|Pikofarad pro Meter  |fr|Picofarad par mètre  |it|Picofarad per metro  "
     "|es|Picofaradio por metro"_t},
    {1254, "C-m", "Coulomb meter  |de|Coulomb Meter  |fr|Coulomb mètre  |it|Coulomb metro  |es|Culombio metro"_t},
    {1255, "A/m²"_t,
     "Ampere per square meter  |de|Ampere pro Quadratmeter  |fr|Ampère par mètre carré  "
     "|it|Ampere per metro quadrato  |es|Amperio por metro cuadrado"_t},
    {1256, "MA/m²"_t,
     "Megaampere per square meter  |de|Megaampere pro Quadratmeter  |fr|Mégaampère par mètre carré  "
     "|it|Megaampere per metro quadrato  |es|Megaamperio por metro cuadrado"_t},
    {1257, "A/cm²"_t,
     "Ampere per square centimeter  |de|Ampere pro Quadratzentimeter  |fr|Ampère par centimètre carré  "
     "|it|Ampere per centimetro quadrato  |es|Amperio por centímetro cuadrado"_t},
    {1258, "kA/m²"_t,
     "Kiloampere per square meter  |de|Kiloampere pro Quadratmeter  |fr|Kiloampère par mètre carré  "
     "|it|Chiloampere per metro quadrato  |es|Kiloamperio por metro cuadrado"_t},
    {1259, "A/m",
     "Ampere per meter  |de|Ampere pro Meter  |fr|Ampère par mètre  |it|Ampere per metro  "
     "|es|Amperio por metro"_t},
    {1260, "KA/m",
     "Kiloampere per meter  |de|Kiloampere pro Meter  |fr|Kiloampère par mètre  "
     "|it|Chiloampere per metro  |es|Kiloamperio por metro"_t},
    {1261, "A/cm",
     "Ampere per centimeter  |de|Ampere pro Zentimeter  |fr|Ampère par centimètre  "
     "|it|Ampere per centimetro  |es|Amperio por centímetro"_t},
    {1262, "T", "Tesla  |fr|Tesla  |it|Tesla  |es|Tesla"},
    {1263, "mT", "Millitesla  |fr|Millitesla  |it|Millitesla  |es|Militesla"},
    {1264, "µT"_t, "Microtesla  |fr|Microtesla  |it|Microtesla  |es|Microtesla"},
    {1265, "nT", "Nanotesla  |fr|Nanotesla  |it|Nanotesla  |es|Nanotesla"},
    {1266, "Wb", "Weber  |fr|Weber  |it|Weber  |es|Weber"},
    {1267, "mWb", "Milliweber  |fr|Milliweber  |it|Milliweber  |es|Miliweber"},
    {1268, "Wb/m",
     "Weber per meter  |de|Weber pro Meter  |fr|Weber par mètre  |it|Weber per metro  |es|Weber por metro"_t},
    {1269, "KWb/m",
     "Kiloweber per meter  |de|Kiloweber pro Meter  |fr|Kiloweber par mètre  |it|Chiloweber per metro  "
     "|es|Kiloweber por metro"_t},
    {1270, "H", "Henry  |fr|Henry  |it|Henry  |es|Henrio"},
    {1271, "mH", "Millihenry  |de|Millihenry  |fr|Millihenry  |it|Millihenry  |es|Milihenrio"},
    {1272, "µH"_t, "Microhenry  |fr|Microhenry  |it|Microhenry  |es|Microhenrio"},
    {1273, "nH", "Nanohenry  |fr|Nanohenry  |it|Nanohenry  |es|Nanohenrio"},
    {1274, "pH", "Picohenry  |fr|Picohenry  |it|Picohenry  |es|Picohenrio"},
    {1275, "H/m",
     "Henry per meter  |de|Henry pro Meter  |fr|Henry par mètre  |it|Henry per metro  |es|Henrio por metro"_t},
    {1276, "µH/m"_t,
     "Microhenry per meter  |de|Mikrohenry pro Meter  |fr|Microhenry par mètre  |it|Microhenry per metro  "
     "|es|Microhenrio por metro"_t},
    {1277, "nH/m",
     "Nanohenry per meter  |de|Nanohenry pro Meter  |fr|Nanohenry par mètre  |it|Nanohenry per metro  "
     "|es|Nanohenrio por metro"_t},
    {1278, "Am²"_t,
     "Ampere square meter  |de|Ampere Quadratmeter  |fr|Ampère mètre carré  |it|Ampere metro quadrato  "
     "|es|Amperio metro cuadrado"_t},
    {1279, "Nm²/A"_t,
     "Newton square meter per ampere  |de|Newton Quadratmeter pro Ampere  "
     "|fr|Newton mètre carré par ampère  |it|Newton metro quadrato per ampere  "
     "|es|Newton metro cuadrado por amperio"_t},
    {1280, "Wb-m", "Weber meter  |de|Weber Meter  |fr|Weber mètre  |it|Weber metro  |es|Weber metro"_t},
    {1281, "Ohm",
     "Ohm; 1 W = 1 V/A  |de|Ohm; 1W = V/A  |fr|Ohm ; 1 W = 1 V/A  |it|Ohm; 1 W = 1 V/A  "
     "|es|Ohm; 1 W = 1 V/A"},
    {1282, "GOhm", "Gigaohm  |de|Gigaohm  |fr|Gigaohm  |it|Gigaohm  |es|Gigaohmio"},
    {1283, "MOhm", "Megaohm  |de|Megaohm  |fr|Mégaohm  |it|Megaohm  |es|Megaohmio"_t},
    {1284, "kOhm", "Kiloohm  |de|Kiloohm  |fr|Kiloohm  |it|Chiloohm  |es|Kiloohmio"},
    {1285, "mOhm", "Milliohm  |de|Milliohm  |fr|Milliohm  |it|Milliohm  |es|Miliohmio"},
    {1286, "µOhm"_t, "Microohm  |de|Mikroohm  |fr|Microohm  |it|Microohm  |es|Microohmio"},
    {1287, "S", "Siemens; 1 S = 1 W-1  |fr|Siemens ; 1 S = 1 W-1  |it|Siemens; 1 S = 1 W-1  |es|Siemens; 1 S = 1 W-1"},
    {1288, "kS", "Kilosiemens  |de|Kilosiemens  |fr|Kilosiemens  |it|Chilosiemens  |es|Kilosiemens"},
    {1289, "mS", "Millisiemens  |de|Millisiemens  |fr|Millisiemens  |it|Millisiemens  |es|Milisiemens"},
    {1290, "µS"_t, "Microsiemens  |fr|Microsiemens  |it|Microsiemens  |es|Microsiemens"},
    {1291, "Ohm-m", "Ohm meter  |de|Ohm Meter  |fr|Ohm mètre  |it|Ohm metro  |es|Ohmio metro"_t},
    {1292, "GOhm-m", "Gigaohm meter  |de|Gigaohm Meter  |fr|Gigaohm mètre  |it|Gigaohm metro  |es|Gigaohmio metro"_t},
    {1293, "MOhm-m", "Megaohm meter  |de|Megaohm Meter  |fr|Mégaohm mètre  |it|Megaohm metro  |es|Megaohmio metro"_t},
    {1294, "kOhm-m", "Kiloohm meter  |de|Kiloohm Meter  |fr|Kiloohm mètre  |it|Chiloohm metro  |es|Kiloohmio metro"_t},
    {1295, "Ohm-cm",
     "Ohm centimeter  |de|Ohm Zentimeter  |fr|Ohm centimètre  |it|Ohm centimetro  |es|Ohmio centímetro"_t},
    {1296, "mOhm-m",
     "Milliohm meter  |de|Milliohm Meter  |fr|Milliohm mètre  |it|Milliohm metro  |es|Miliohmio metro"_t},
    {1297, "µOhm m"_t,
     "Microohm meter  |de|Mikroohm Meter  |fr|Microohm mètre  |it|Microohm metro  |es|Microohmio metro"_t},
    {1298, "nOhm m", "Nanoohm meter  |de|Nanoohm Meter  |fr|Nanoohm mètre  |it|Nanoohm metro  |es|Nanoohmio metro"_t},
    {1299, "S/m",
     "Siemens per meter  |de|Siemens pro Meter  |fr|Siemens par mètre  |it|Siemens per metro  "
     "|es|Siemens por metro"_t},
    {1300, "MS/m",
     "Megasiemens per meter  |de|Megasiemens pro Meter  |fr|Mégasiemens par mètre  "
     "|it|Megasiemens per metro  |es|Megasiemens por metro"_t},
    {1301, "kS/m",
     "Kilosiemens per meter  |de|Kilosiemens pro Meter  |fr|Kilosiemens par mètre  "
     "|it|Chilosiemens per metro  |es|Kilosiemens por metro"_t},
    {1302, "mS/cm",
     "Millisiemens per centimeter  |de|Millisiemens pro Zentimeter  |fr|Millisiemens par centimètre  "
     "|it|Millisiemens per centimetro  |es|Milisiemens por centímetro"_t},
    {1303, "mS/mm",
     "Microsiemens per millimeter  |de|Mikrosiemens pro Millimeter  |fr|Microsiemens par millimètre  "
     "|it|Microsiemens per millimetro  |es|Microsiemens por milímetro"_t},
    {1304, "1/H", "Per henry  |de|Pro Henry  |fr|Par henry  |it|Per henry  |es|Por henrio"},
    {1305, "sr", "Steradian  |fr|Stéradian  |it|Steradiante  |es|Estereorradián"_t},
    {1306, "W/sr",
     "Watt per steradian  |de|Watt pro Steradiant  |fr|Watt par stéradian  |it|Watt per steradiante  "
     "|es|Vatio por estereorradián"_t},
    {1307, "W/(sr-m²)"_t,
     "Watt per steradian square meter  |de|Watt pro Steradiant Quadratmeter  "
     "|fr|Watt par stéradian mètre carré  |it|Watt per steradiante metro quadrato  "
     "|es|Vatio por estereorradián metro cuadrado"_t},
    {1308, "W/(m²)"_t,
     "Watt per square meter  |de|Watt pro Quadratmeter  |fr|Watt par mètre carré  "
     "|it|Watt per metro quadrato  |es|Vatio por metro cuadrado"_t},
    {1309, "lm", "Lumen  |fr|Lumen  |it|Lumen  |es|Lumen"},
    {1310, "lm-s", "Lumen second  |de|Lumen Sekunde  |fr|Lumen seconde  |it|Lumen secondo  |es|Lumen segundo"},
    {1311, "lm-h", "Lumen hour  |de|Lumen Stunde  |fr|Lumen heure  |it|Lumen ora  |es|Lumen hora"},
    {1312, "lm/m²"_t,
     "Lumen per square meter  |de|Lumen pro Quadratmeter  |fr|Lumen par mètre carré  "
     "|it|Lumen per metro quadrato  |es|Lumen por metro cuadrado"_t},
    {1313, "lm/W", "Lumen per watt  |de|Lumen pro Watt  |fr|Lumen par watt  |it|Lumen per watt  |es|Lumen por vatio"},
    {1314, "lx", "Lux  |fr|Lux  |it|Lux  |es|Lux"},
    {1315, "lx-s", "Lux second  |de|Lux Sekunde  |fr|Lux seconde  |it|Lux secondo  |es|Lux segundo"},
    {1316, "cd", "Candela  |fr|Candela  |it|Candela  |es|Candela"},
    {1317, "cd/m²"_t,
     "Candela per square meter  |de|Candela pro Quadratmeter  |fr|Candela par mètre carré  "
     "|it|Candela per metro quadrato  |es|Candela por metro cuadrado"_t},
    {1318, "g/s",
     "Gram per second  |de|Gramm pro Sekunde  |fr|Grammes par seconde  |it|Grammi al secondo  "
     "|es|Gramo/segundo"},
    {1319, "g/min",
     "Gram per minute  |de|Gramm pro Minute  |fr|Grammes par minute  |it|Grammi al minuto  "
     "|es|Gramo/minuto"},
    {1320, "g/h", "Gram per hour  |de|Gramm pro Stunde  |fr|Grammes par heure  |it|Grammi all'ora  |es|Gramo/hora"},
    {1321, "g/d", "Gram per day  |de|Gramm pro Tag  |fr|Gramme par jour  |it|Grammi al giorno  |es|Gramo/día"_t},
    {1322, "kg/s",
     "Kilogram per second  |de|Kilogramm pro Sekunde  |fr|Kilogrammes par seconde  "
     "|it|Chilogrammo al secondo  |es|Kilogramos por segundo"},
    {1323, "kg/min",
     "Kilogram per minute  |de|Kilogramm pro Minute  |fr|Kilogrammes par minute  "
     "|it|Chilogrammo al minuto  |es|Kilogramos por minuto"},
    {1324, "kg/h",
     "Kilogram per hour  |de|Kilogramm pro Stunde  |fr|Kilogrammes par heure  |it|Chilogrammo all'ora  "
     "|es|Kilogramos por hora"},
    {1325, "kg/d",
     "Kilogram per day  |de|Kilogramm pro Tag  |fr|Kilogrammes par jour  |it|Chilogrammo al giorno  "
     "|es|Kilogramo/día"_t},
    {1326, "t/s",
     "Metric ton per second; 1 t = 1000 kg  |de|Metrische Tonnen pro Sekunden; 1 t = 1000 kg  "
     "|fr|Tonne métrique par seconde ; 1 t = 10³ kg  |it|Tonnellate metriche al secondo;1 t = 10³ kg  "
     "|es|Tonelada métrica/segundo; 1 t = 1000 kg"_t},
    {1327, "t/min",
     "Metric ton per minute; 1 t = 1000 kg  |de|Metrische Tonne pro Minute; 1 t = 1000 kg  "
     "|fr|Tonnes métriques par minute  |it|Tonnellate metriche al minuto  "
     "|es|Tonelada métrica por minuto; 1 t = 1000 kg"_t},
    {1328, "t/h",
     "Metric ton per hour; 1 t = 1000 kg  |de|Metrische Tonne pro Stunde; 1 t = 1000 kg  "
     "|fr|Tonnes métriques par heure  |it|Tonnellate metriche all'ora  "
     "|es|Tonelada métrica por hora; 1 t = 1000 kg"_t},
    {1329, "t/d",
     "Metric ton per day  |de|Metrische Tonne pro Tag  |fr|Tonnes métriques par jour  "
     "|it|Tonnellate metriche al giorno  |es|Tonelada métrica por día"_t},
    {1330, "lb/s",
     "Pound per second  |de|Pfund pro Sekunde  |fr|Livres par seconde  |it|Libbre al secondo  "
     "|es|Libras por segundo"},
    {1331, "lb/min",
     "Pound per minute  |de|Pfund pro Minute  |fr|Livres par minute  |it|Libbre al minuto  "
     "|es|Libras por minuto"},
    {1332, "lb/h",
     "Pound per hour  |de|Pfund pro Stunde  |fr|Livres par heure  |it|Libbre all' ora  |es|Libras por hora"},
    {1333, "lb/d", "Pound per day  |de|Pfund pro Tag  |fr|Livres par jour  |it|Libbre al giorno  |es|Libra/día"_t},
    {1334, "STon/s",
     "Short ton per second  |de|Kurze Tonne pro Sekunde  |fr|Tonne courte par seconde  "
     "|it|Tonnellata corta al secondo  |es|Tonelada corta por segundo"},
    {1335, "STon/min",
     "Short ton per minute  |de|Kurze Tonne pro Minute  |fr|Tonne courte par minute  "
     "|it|Tonnellata corta al minuto  |es|Tonelada corta por minuto"},
    {1336, "STon/h",
     "Short ton per hour  |de|Kurze Tonne pro Stunde  |fr|Tonne courte par heure  "
     "|it|Tonnellata corta all'ora  |es|Tonelada corta por hora"},
    {1337, "STon/d",
     "Short ton per day  |de|Kurze Tonne pro Tag  |fr|Tonne courte par jour  "
     "|it|Tonnellata corta al giorno  |es|Tonelada corta por día"_t},
    {1338, "LTon/s",
     "Long ton per second  |de|Lange Tonne pro Sekunde  |fr|Tonne longue par seconde  "
     "|it|Tonnellata lunga al secondo  |es|Tonelada larga por segundo"},
    {1339, "LTon/min",
     "Long ton per minute  |de|Lange Tonne pro Minute  |fr|Tonne longue par minute  "
     "|it|Tonnellata lunga al minuto  |es|Tonelada larga por minuto"},
    {1340, "LTon/h",
     "Long ton per hour  |de|Lange Tonne pro Stunde  |fr|Tonne longue par heure  "
     "|it|Tonnellata lunga all'ora  |es|Tonelada larga por hora"},
    {1341, "LTon/d",
     "Long ton per day  |de|Lange Tonne pro Tag  |fr|Tonne longue par jour  "
     "|it|Tonnellata lunga al giorno  |es|Tonelada larga por día"_t},
    {1342, "%", "Percent  |de|Prozent  |fr|Pourcentage  |it|Percentuale  |es|Porcentaje"},
    {1343, "% sol/wt",
     "Percent solids per weight  |de|Prozent Feststoff pro Gewicht  "
     "|fr|Pourcentage de matières solides par poids  |it|Percentuale di solidi per peso  "
     "|es|Porcentaje de sólidos por peso"_t},
    {1344, "% sol/vol",
     "Percent solids per volume  |de|Prozent Feststoff pro Volumen  "
     "|fr|Pourcentage de matières solides par volume  |it|Percentuale di solidi per volume  "
     "|es|Porcentaje de sólidos por volumen"_t},
    {1345, "% stm qual",
     "Percent steam quality  |de|Prozent  Dampf Qualität  |fr|Percent steam quality  "
     "|it|Percentuale qualità vapore  |es|Porcentaje calidad vapor "_t},
    {1346, "% plato",
     "Percent plato  |de|Prozent Plato  |fr|Pourcentage Plato  |it|Percentuale Plato  |es|Porcentaje Plato"},
    {1347, "m³/s"_t,
     "Cubic meter per second  |de|Kubikmeter pro Sekunde  |fr|Mètre cube par seconde  "
     "|it|Metro cubo al secondo  |es|Metro cúbico por segundo"_t},
    {1348, "m³/min"_t,
     "Cubic meter per minute  |de|Kubikmeter pro Minute  |fr|Mètre cube par minute  "
     "|it|Metro cubo al minuto  |es|Metro cúbico por minuto"_t},
    {1349, "m³/h"_t,
     "Cubic meter per hour  |de|Kubikmeter pro Stunde  |fr|Mètres cube par heure  |it|Metri cubi all'ora  "
     "|es|Metros cúbicos por hora"_t},
    {1350, "m³/d"_t,
     "Cubic meter per day  |de|Kubikmeter pro Tag  |fr|Mètre cube par jour  |it|Metro cubo al giorno  "
     "|es|Metro cúbico por día"_t},
    {1351, "l/s",
     "Liter per second  |de|Liter pro Sekunde  |fr|Litre par seconde  |it|Litro al secondo  "
     "|es|Litro por segundo"},
    {1352, "l/min",
     "Liter per minute  |de|Liter pro Minute  |fr|Litre par minute  |it|Litro al minuto  "
     "|es|Litro por minuto"},
    {1353, "l/h", "Liter per hour  |de|Liter pro Stunde  |fr|Litre par heure  |it|Litro all'ora  |es|Litro por hora"},
    {1354, "l/d", "Liter per day  |de|Liter pro Tag  |fr|Litre par jour  |it|Litro al giorno  |es|Litro por día"_t},
    {1355, "Ml/d",
     "Megaliter per day  |de|Megaliter pro Tag  |fr|Mégalitre par jour  |it|Megalitro al giorno  "
     "|es|Megalitro por día"_t},
    {1356, "CFS",
     "Cubic feet per second  |de|Kubikfuss pro Sekunde  |fr|Pieds cube par seconde  "
     "|it|Piedi cubi al secondo   |es|Pies cúbicos por segundo"_t},
    {1357, "CFM",
     "Cubic feet per minute  |de|Kubikfuss pro Minute  |fr|Pieds cube par minute  "
     "|it|Piedi cubo al minuto  |es|Pies cúbico por minuto"_t},
    {1358, "CFH",
     "Cubic feet per hour  |de|Kubikfuss pro Stunde  |fr|Pieds cube par heure  |it|Piedi cubo all'ora  "
     "|es|Pies cúbico por hora"_t},
    {1359, "ft³/d"_t,
     "Cubic feet per day  |de|Kubikfuss pro Tag  |fr|Pieds cube par jour  |it|Piedi cubo al giorno  "
     "|es|Pies cúbico por día"_t},
    {1360, "SCFM",
     "Standard cubic feet per minute  |de|Normkubikfuß pro Minute   |fr|Pieds cube standard par minute  "
     "|it|Piedi cubi standard al minuto  |es|Pies cúbicos estándar por minuto"_t},
    {1361, "SCFH",
     "Standard cubic feet per hour  |de|Standard-Kubikfuss pro Stunde  |fr|Pieds cube standard par heure  "
     "|it|Piedi cubi standard all'ora  |es|Pies cúbicos estándar por hora"_t},
    {1362, "gal/s",
     "US gallon per second  |de|US-Gallone pro Sekunde  |fr|Gallon US par seconde  "
     "|it|Gallone USA al secondo  |es|Galón US por segundo"_t},
    {1363, "GPM",
     "US gallon per minute  |de|US-Gallone pro Minute  |fr|Gallon US par minute  "
     "|it|Gallone USA al minuto  |es|Galón US por minuto"_t},
    {1364, "gal/h",
     "US gallon per hour  |de|US-Gallone pro Stunde  |fr|Gallon US par heure  |it|Gallone USA all'ora  "
     "|es|Galón US por hora"_t},
    {1365, "gal/d",
     "US gallon per day  |de|US-Gallone pro Tag  |fr|Gallon US par jour  |it|Gallone USA al giorno  "
     "|es|Galón US por día"_t},
    {1366, "Mgal/d",
     "Mega US gallon per day  |de|Mega-US-Gallone pro Tag  |fr|Méga gallon US par jour  "
     "|it|Mega gallone USA al giorno  |es|Mega galón US por día"_t},
    {1367, "ImpGal/s",
     "Imperial gallon per second  |de|Imperiale Gallone pro Sekunde  |fr|Gallon impérial par seconde  "
     "|it|Gallone imperiale al secondo  |es|Galón imperial por segundo"_t},
    {1368, "ImpGal/min",
     "Imperial gallon per minute  |de|Imperiale Gallone pro Minute  |fr|Gallon impérial par minute  "
     "|it|Gallone imperiale al minuto  |es|Galón imperial por minuto"_t},
    {1369, "ImpGal/h",
     "Imperial gallon per hour  |de|Imperiale Gallone pro Stunde  |fr|Gallon impérial par heure  "
     "|it|Gallone imperiale all'ora  |es|Galón imperial por hora"_t},
    {1370, "ImpGal/d",
     "Imperial gallon per day  |de|Imperiale Gallone pro Tag  |fr|Gallon impérial par jour  "
     "|it|Gallone imperiale al giorno  |es|Galón imperial por día"_t},
    {1371, "bbl/s",
     "Barrel per second  |de|Barrel pro Sekunde  |fr|Baril par seconde  |it|Barile al secondo  "
     "|es|Barril por segundo"},
    {1372, "bbl/min",
     "Barrel per minute  |de|Barrel pro Minute  |fr|Baril par minute  |it|Barile al minuto  "
     "|es|Barril por minuto"},
    {1373, "bbl/h",
     "Barrel per hour  |de|Barrel pro Stunde  |fr|Baril par heure  |it|Barile all'ora  |es|Barril por hora"},
    {1374, "bbl/d",
     "Barrel per day  |de|Barrel pro Tag  |fr|Baril par jour  |it|Barile al giorno  |es|Barril por día"_t},
    {1375, "W/m²"_t,
     "Watt per square meter  |de|Watt pro Quadratmeter  |fr|Watt par mètre carré  "
     "|it|Watt per metro quadrato  |es|Vatio por metro cuadrado"_t},
    {1376, "mW/m²"_t,
     "Milliwatt per square meter  |de|Milliwatt pro Quadratmeter  |fr|Milliwatt par mètre carré  "
     "|it|Milliwatt per metro quadrato  |es|Milivatio por metro cuadrado"_t},
    {1377, "µW/m²"_t,
     "Microwatt per square meter  |de|Mikrowatt pro Quadratmeter  |fr|Microwatt par mètre carré  "
     "|it|Microwatt per metro quadrato  |es|Microvatio por metro cuadrado"_t},
    {1378, "pW/m²"_t,
     "Picowatt per square meter  |de|Pikowatt pro Quadratmeter  |fr|Picowatt par mètre carré  "
     "|it|Picowatt per metro quadrato  |es|Picovatio por metro cuadrado"_t},
    {1379, "Pa-s/m³"_t,
     "Pascal second per cubic meter  |de|Pascal Sekunde pro Kubikmeter  "
     "|fr|Pascal seconde par mètre cube  |it|Pascal secondo per metro cubo  "
     "|es|Pascal segundo por metro cúbico"_t},
    {1380, "N-s/m",
     "Newton second per meter  |de|Newton Sekunde pro Meter  |fr|Newton seconde par mètre  "
     "|it|Newton secondo per metro  |es|Newton segundo por metro"_t},
    {1381, "Pa-s/m",
     "Pascal second per meter  |de|Pascal Sekunde pro Meter  |fr|Pascal seconde par mètre  "
     "|it|Pascal secondo per metro  |es|Pascal segundo por metro"_t},
    {1382, "B", "Bel  |de|Bel  |fr|Bel  |it|Bel  |es|Belio"},
    {1383, "dB", "Decibel  |de|Dezibel  |fr|Décibel  |it|Decibel  |es|Decibelio"_t},
    {1384, "mol", "Mole  |de|Mol  |fr|Mole  |it|Mole  |es|Mol"},
    {1385, "kmol", "Kilomole  |de|Kilomol  |fr|Kilomole  |it|Chilomole  |es|Kilomol"},
    {1386, "mmol", "Millimole  |de|Millimol  |fr|Millimole  |it|Millimole  |es|Milimol"},
    {1387, "µmol"_t, "Micromole  |de|Mikromol  |fr|Micromole  |it|Micromole  |es|Micromol"},
    {1388, "kg/mol",
     "Kilogram per mole  |de|Kilogramm pro Mol  |fr|Kilogramme par mole  |it|Chilogrammo per mole  "
     "|es|Kilogramo por mol"},
    {1389, "g/mol", "Gram per mole  |de|Gramm pro Mol  |fr|Gramme par mole  |it|Grammo per mole  |es|Gramo por mol"},
    {1390, "m³/mol"_t,
     "Cubic meter per mole  |de|Kubikmeter pro Mol  |fr|Mètre cube par mole  |it|Metro cubo per mole  "
     "|es|Metro cúbico por mol"_t},
    {1391, "dm³/mol"_t,
     "Cubic decimeter per mole  |de|Kubikdezimeter pro Mol  |fr|Décimètre cube par mole  "
     "|it|Decimetro cubo per mole  |es|Decímetro cúbico por mol"_t},
    {1392, "cm³/mol"_t,
     "Cubic centimeter per mole  |de|Kubikzentimeter pro Mol  |fr|Centimètre cube par mole  "
     "|it|Centimetro cubo per mole  |es|Centímetro cúbico por mol"_t},
    {1393, "L/mol", "Liter per mole  |de|Liter pro Mol  |fr|Litre par mole  |it|Litro per mole  |es|Litro por mol"},
    {1394, "J/mol", "Joule per mole  |de|Joule pro Mol  |fr|Joule par mole  |it|Joule per mole  |es|Julio por mol"},
    {1395, "kJ/mol",
     "Kilojoule per mole  |de|Kilojoule pro Mol  |fr|Kilojoule par mole  |it|Chilojoule per mole  "
     "|es|Kilojulio por mol"},
    {1396, "J/(mol-K)",
     "Joule per mole kelvin  |de|Joule pro Mol Kelvin  |fr|Joule par mole kelvin  "
     "|it|Joule per mole kelvin  |es|Julio por mol kelvin"},
    {1397, "mol/m³"_t,
     "Mole per cubic meter  |de|Mol pro Kubikmeter  |fr|Mole par mètre cube  |it|Mole per metro cubo  "
     "|es|Mol por metro cúbico"_t},
    {1398, "mol/dm³"_t,
     "Mole per cubic decimeter  |de|Mol pro Kubikdezimeter  |fr|Mole par décimètre cube  "
     "|it|Mole per decimetro cubo  |es|Mol por decímetro cúbico"_t},
    {1399, "mol/l", "Mole per liter  |de|Mol pro Liter  |fr|Mole par litre  |it|Mole per litro  |es|Mol por litro"},
    {1400, "mol/kg",
     "Mole per kilogram  |de|Mol pro Kilogramm  |fr|Mole par kilogramme  |it|Mole per chilogrammo  "
     "|es|Mol por kilogramo"},
    {1401, "mmol/kg",
     "Millimole per kilogram  |de|Millimol pro Kilogramm  |fr|Millimole par kilogramme  "
     "|it|Millimole per chilogrammo  |es|Milimol por kilogramo"},
    {1402, "Bq", "Becquerel  |fr|Becquerel  |it|Becquerel  |es|Becquerel"},
    {1403, "MBq", "Megabecquerel  |fr|Mégabecquerel  |it|Megabecquerel  |es|Megabecquerel"_t},
    {1404, "kBq", "Kilobecquerel  |de|Kilobecquerel  |fr|Kilobecquerel  |it|Chilobecquerel  |es|Kilobecquerel"},
    {1405, "Bq/kg",
     "Becquerel per kilogram  |de|Becquerel pro Kilogramm  |fr|Becquerel par kilogramme  "
     "|it|Becquerel per chilogrammo  |es|Becquerel por kilogramo"},
    {1406, "kBq/kg",
     "Kilobecquerel per kilogram  |de|Kilobecquerel pro Kilogramm  |fr|Kilobecquerel par kilogramme  "
     "|it|Chilobecquerel per chilogrammo  |es|Kilobecquerel por kilogramo"},
    {1407, "MBq/kg",
     "Megabecquerel per kilogram  |de|Megabecquerel pro Kilogramm  |fr|Mégabecquerel par kilogramme  "
     "|it|Megabecquerel per chilogrammo  |es|Megabecquerel por kilogramo"_t},
    {1408, "Gy", "Gray  |fr|Gray  |it|Gray  |es|Gray"},
    {1409, "mGy", "Milligray  |de|Milligray  |fr|Milligray  |it|Milligray  |es|Miligray"},
    {1410, "rad", "Rad  |fr|Rad  |it|Rad  |es|Rad"},
    {1411, "Sv", "Sievert  |fr|Sievert  |it|Sievert  |es|Sievert"},
    {1412, "mSv", "Millisievert  |fr|Millisievert  |it|Millisievert  |es|Milisievert"},
    {1413, "rem", "Rem  |fr|Rem  |it|Rem  |es|Rem"},
    {1414, "C/kg",
     "Coulomb per kilogram  |de|Coulomb pro Kilogramm  |fr|Coulomb par kilogramme  "
     "|it|Coulomb per chilogrammo  |es|Culombio por kilogramo"},
    {1415, "mC/kg",
     "Millicoulomb per kilogram  |de|Millicoulomb pro Kilogramm  |fr|Millicoulomb par kilogramme  "
     "|it|Millicoulomb per chilogrammo  |es|Miliculombio por kilogramo"},
    {1416, "R", "Roentgen  |fr|Röntgen  |it|Röntgen  |es|Roentgen"_t},
    {1417, "1/J-m³"_t, ""},
    {1418, "e/V-m³"_t, ""},
    {1419, "m³/C"_t,
     "Cubic meter per coulomb  |de|Kubikmeter pro Coulomb  |fr|Mètre cube par coulomb  "
     "|it|Metro cubo per coulomb  |es|Metro cúbico por culombio"_t},
    {1420, "V/K",
     "Volt per kelvin  |de|Volt pro Kelvin  |fr|Volt par kelvin  |it|Volt per kelvin  "
     "|es|Voltio por kelvin"},
    {1421, "mV/K",
     "Millivolt per kelvin  |de|Millivolt pro Kelvin  |fr|Millivolt par kelvin  |it|Millivolt per kelvin  "
     "|es|Milivoltio por kelvin"},
    {1422, "pH", "PH-Value  |de|PH-Wert  |fr|Valeur pH  |it|Valore pH  |es|Valor pH"},
    {1423, "ppm", "Parts per million  |fr|Parties par million  |it|Parti per milione  |es|Partes por millón"_t},
    {1424, "ppb", "Parts per billion  |fr|Parties par milliard  |it|Parti per miliardo  |es|Partes por mil millones"},
    {1425, "ppt", "Parts per thousand  |fr|Parties par millier  |it|Parti per mille  |es|Partes por mil"},
    {1426, "degBrix", "Degree Brix  |de|Grad Brix  |fr|Degré Brix  |it|Gradi Brix  |es|Grados Brix"_t},
    {1427, "degBall", "Degree Balling  |de|Grad Balling  |fr|Degré Balling  |it|Gradi Balling  |es|Grados Balling"_t},
    {1428, "proof/vol",
     "Proof per volume  |de|Proof pro Volumen  |fr|Proof par volume  |it|Proof per volume  "
     "|es|Proof por volumen"},
    {1429, "proof/mass",
     "Proof per mass  |de|Proof pro Masse  |fr|Proof par masse  |it|Proof per massa  |es|Proof por masa"},
    {1430, "lb/ImpGal",
     "Pound per imperial gallon  |de|Pfund pro Imperiale Gallone  |fr|Livre par gallon impérial  "
     "|it|Libbra per gallone imperiale  |es|Libra por galón imperial"_t},
    {1431, "kcal/s",
     "Kilocalorie per second  |de|Kilokalorie pro Sekunde  |fr|Kilocalorie par seconde  "
     "|it|Chilocaloria al secondo  |es|Kilocaloría por segundo"_t},
    {1432, "kcal/min",
     "Kilocalorie per minute  |de|Kilokalorie pro Minute  |fr|Kilocalorie par minute  "
     "|it|Chilocaloria al minuto  |es|Kilocaloría por minuto"_t},
    {1433, "kcal/h",
     "Kilocalorie per hour  |de|Kilokalorie pro Stunde  |fr|Kilocalorie par heure  "
     "|it|Chilocaloria all'ora  |es|Kilocaloría por hora"_t},
    {1434, "kcal/d",
     "Kilocalorie per day  |de|Kilokalorie pro Tag  |fr|Kilocalorie par jour  |it|Chilocaloria al giorno  "
     "|es|Kilocaloría por día"_t},
    {1435, "Mcal/s",
     "Megacalorie per second  |de|Megakalorie pro Sekunde  |fr|Mégacalorie par seconde  "
     "|it|Megacaloria al secondo  |es|Megacaloría por segundo"_t},
    {1436, "Mcal/min",
     "Megacalorie per minute  |de|Megakalorie pro Minute  |fr|Mégacalorie par minute  "
     "|it|Megacaloria al minuto  |es|Megacaloría por minuto"_t},
    {1437, "Mcal/d",
     "Megacalorie per day  |de|Megakalorie pro Tag  |fr|Mégacalorie par jour  |it|Megacaloria al giorno  "
     "|es|Megacaloría por día"_t},
    {1438, "kJ/s",
     "Kilojoule per second  |de|Kilojoule pro Sekunde  |fr|Kilojoule par seconde  "
     "|it|Chilojoule al secondo  |es|Kilojulio por segundo"},
    {1439, "kJ/min",
     "Kilojoule per minute  |de|Kilojoule pro Minute  |fr|Kilojoule par minute  |it|Chilojoule al minuto  "
     "|es|Kilojulio por minuto"},
    {1440, "kJ/h",
     "Kilojoule per hour  |de|Kilojoule pro Stunde  |fr|Kilojoule par heure  |it|Chilojoule all'ora  "
     "|es|Kilojulio por hora"},
    {1441, "kJ/d",
     "Kilojoule per day  |de|Kilojoule pro Tag  |fr|Kilojoule par jour  |it|Chilojoule al giorno  "
     "|es|Kilojulio por día"_t},
    {1442, "MJ/s",
     "Megajoule per second  |de|Megajoule pro Sekunde  |fr|Mégajoule par seconde  "
     "|it|Megajoule al secondo  |es|Megajulio por segundo"_t},
    {1443, "MJ/min",
     "Megajoule per minute  |de|Megajoule pro Minute  |fr|Mégajoule par minute  |it|Megajoule al minuto  "
     "|es|Megajulio por minuto"_t},
    {1444, "MJ/d",
     "Megajoule per day  |de|Megajoule pro Tag  |fr|Mégajoule par jour  |it|Megajoule al giorno  "
     "|es|Megajulio por día"_t},
    {1445, "Btu/s",
     "British thermal unit per second  |de|British Thermal Unit pro Sekunde  "
     "|fr|British Thermal Unit par seconde  |it|British Thermal Unit al secondo  "
     "|es|British Thermal Unit por segundo"},
    {1446, "Btu/min",
     "British thermal unit per minute  |de|British Thermal Unit pro Minute  "
     "|fr|British Thermal Unit par minute  |it|British Thermal Unit al minuto  "
     "|es|British Thermal Unit por minuto"},
    {1447, "Btu/day",
     "British thermal unit per day  |de|British Thermal Unit pro Tag  |fr|British Thermal Unit par jour  "
     "|it|British Thermal Unit al giorno  |es|British Thermal Unit por día"_t},
    {1448, "µgal/s"_t,
     "Micro US gallon per second  |de|Mikro-US-Gallone pro Sekunde  |fr|Micro gallon US par seconde  "
     "|it|Micro gallone USA al secondo  |es|Micro galón US por segundo"_t},
    {1449, "mgal/s",
     "Milli US gallon per second  |de|Milli-US-Gallone pro Sekunde  |fr|Milli gallon US par seconde  "
     "|it|Milli gallone USA al secondo  |es|Mili galón US por segundo"_t},
    {1450, "kgal/s",
     "Kilo US gallon per second  |de|Kilo-US-Gallone pro Sekunde  |fr|Kilo gallon US par seconde  "
     "|it|Chilo gallone USA al secondo  |es|Kilo galón US por segundo"_t},
    {1451, "Mgal/s",
     "Mega US gallon per second  |de|Mega-US-Gallone pro Sekunde  |fr|Méga gallon US par seconde  "
     "|it|Mega gallone USA al secondo  |es|Mega galón US por segundo"_t},
    {1452, "µgal/min"_t,
     "Micro US gallon per minute  |de|Mikro-US-Gallone pro Minute  |fr|Micro gallon US par minute  "
     "|it|Micro gallone USA al minuto  |es|Micro galón US por minuto"_t},
    {1453, "mgal/min",
     "Milli US gallon per second  |de|Milli-US-Gallone pro Sekunde  |fr|Milli gallon US par seconde  "
     "|it|Milli gallone USA al secondo  |es|Mili galón US por segundo"_t},
    {1454, "kgal/min",
     "Kilo US gallon per minute  |de|Kilo-US-Gallone pro Minute  |fr|Kilo gallon US par minute  "
     "|it|Chilo gallone USA al minuto  |es|Kilo galón US por minuto"_t},
    {1455, "Mgal/min",
     "Mega US gallon per minute  |de|Mega-US-Gallone pro Minute  |fr|Méga gallon US par minute  "
     "|it|Mega gallone USA al minuto  |es|Mega galón US por minuto"_t},
    {1456, "µgal/h"_t,
     "Micro US gallon per hour  |de|Mikro-US-Gallone pro Stunde  |fr|Micro gallon US par heure  "
     "|it|Micro gallone USA all'ora  |es|Micro galón US por hora"_t},
    {1457, "mgal/h",
     "Milli US gallon per hour  |de|Milli-US-Gallone pro Stunde  |fr|Milli gallon US par heure  "
     "|it|Milli gallone USA all'ora  |es|Mili galón US por hora"_t},
    {1458, "kgal/h",
     "Kilo US gallon per hour  |de|Kilo-US-Gallone pro Stunde  |fr|Kilo gallon US par heure  "
     "|it|Chilo gallone USA all'ora  |es|Kilo galón US por hora"_t},
    {1459, "Mgal/h",
     "Mega US gallon per hour  |de|Mega-US-Gallone pro Stunde  |fr|Méga gallon US par heure  "
     "|it|Mega gallone USA all'ora  |es|Mega galón US por hora"_t},
    {1460, "µgal/d"_t,
     "Micro US gallon per day  |de|Mikro-US-Gallone pro Tag  |fr|Micro gallon US par jour  "
     "|it|Micro gallone USA al giorno  |es|Micro galón US por día"_t},
    {1461, "mgal/d",
     "Milli US gallon per day  |de|Milli-US-Gallone pro Tag  |fr|Milli gallon US par jour  "
     "|it|Milli gallone USA al giorno  |es|Mili galón US por día"_t},
    {1462, "kgal/d",
     "Kilo US gallon per day  |de|Kilo-US-Gallone pro Tag  |fr|Kilo gallon US par jour  "
     "|it|Chilo gallone USA al giorno  |es|Kilo galón US por día"_t},
    {1463, "µImpGal/s"_t,
     "Micro imperial gallon per second  |de|Mikro-Imperiale Gallone pro Sekunde  "
     "|fr|Micro gallon impérial par seconde  |it|Micro gallone imperiale al secondo  "
     "|es|Micro galón imperial por segundo"_t},
    {1464, "mImpGal/s",
     "Milli imperial gallon per second  |fr|Milli gallon impérial par seconde  "
     "|it|Milli gallone imperiale al secondo  |es|Mili galón imperial por segundo"_t},
    {1465, "KImpGal/s  |fr|kImpGal/s  |it|kImpGal/s  |es|KImpGal/s",
     "Kilo imperial gallon per second  |fr|Kilo gallon impérial par seconde  "
     "|it|Chilo gallone imperiale al secondo  |es|Kilo galón imperial por segundo"_t},
    {1466, "MImpGal/s",
     "Mega imperial gallon per second  |fr|Méga gallon impérial par seconde  "
     "|it|Mega gallone imperiale al secondo  |es|Mega galón imperial por segundo"_t},
    {1467, "µImpGal/min"_t,
     "Micro imperial gallon per minute  |fr|Micro gallon impérial par minute  "
     "|it|Micro gallone imperiale al minuto  |es|Micro galón imperial por minuto"_t},
    {1468, "mImpGal/min",
     "Milli imperial gallon per minute  |fr|Milli gallon impérial par minute  "
     "|it|Milli gallone imperiale al minuto  |es|Mili galón imperial por minuto"_t},
    {1469, "kImpGal/min",
     "Kilo imperial gallon per minute  |fr|Kilo gallon impérial par minute  "
     "|it|Chilo gallone imperiale al minuto  |es|Kilo galón imperial por minuto"_t},
    {1470, "MImpGal/min",
     "Mega imperial gallon per minute  |fr|Méga gallon impérial par minute  "
     "|it|Mega gallone imperiale al minuto  |es|Mega galón imperial por minuto"_t},
    {1471, "µImpGal/h"_t,
     "Micro imperial gallon per hour  |de|Mikro-Imperiale Gallone pro Stunde  "
     "|fr|Micro gallon impérial par heure  |it|Micro gallone imperiale all'ora  "
     "|es|Micro galón imperial por hora"_t},
    {1472, "mImpGal/h",
     "Milli imperial gallon per hour  |de|Milli-Imperiale Gallone pro Stunde  "
     "|fr|Milli gallon impérial par heure  |it|Milli gallone imperiale all'ora  "
     "|es|Mili galón imperial por hora"_t},
    {1473, "kImpGal/h",
     "Kilo imperial gallon per hour  |fr|Kilo gallon impérial par heure  "
     "|it|Chilo gallone imperiale all'ora  |es|Kilo galón imperial por hora"_t},
    {1474, "MImpGal/h",
     "Mega imperial gallon per hour  |fr|Méga gallon impérial par heure  "
     "|it|Mega gallone imperiale all'ora  |es|Mega galón imperial por hora"_t},
    {1475, "µImpGal/d"_t,
     "Micro imperial gallon per day  |fr|Micro gallon impérial par jour  "
     "|it|Micro gallone imperiale al giorno  |es|Micro galón imperial por día"_t},
    {1476, "mImpGal/d",
     "Milli imperial gallon per day  |de|Milli-Imperiale Gallone pro Tag  "
     "|fr|Milli gallon impérial par jour  |it|Milli gallone imperiale al giorno  "
     "|es|Mili galón imperial por día"_t},
    {1477, "kImpGal/d",
     "Kilo imperial gallon per day  |de|Kilo-Imperiale Gallone pro Tag  "
     "|fr|Kilo gallon impérial par jour  |it|Chilo gallone imperiale al giorno  "
     "|es|Kilo galón imperial por día"_t},
    {1478, "MImpGal/d",
     "Mega imperial gallon per day  |fr|Méga gallon impérial par jour  "
     "|it|Mega gallone imperiale al giorno  |es|Mega galón imperial por día"_t},
    {1479, "µbbl/s"_t,
     "Micro barrel per second  |de|Mikro-Barrel pro Sekunde  |fr|Micro baril par seconde  "
     "|it|Micro barile al secondo  |es|Micro barril por segundo"},
    {1480, "mbbl/s",
     "Milli barrel per second  |de|Milli-Barrel pro Sekunde  |fr|Milli baril par seconde  "
     "|it|Milli barile al secondo  |es|Mili barril por segundo"},
    {1481, "kbbl/s",
     "Kilo barrel per second  |de|Kilo-Barrel pro Sekunde  |fr|Kilo baril par seconde  "
     "|it|Chilo barile al secondo  |es|Kilo barril por segundo"},
    {1482, "Mbbl/s",
     "Mega barrel per second  |de|Mega-Barrel pro Sekunde  |fr|Méga baril par seconde  "
     "|it|Mega barile al secondo  |es|Mega barril por segundo"_t},
    {1483, "µbbl/min"_t,
     "Micro barrel per minute  |de|Mikro-Barrel pro Minute  |fr|Micro baril par minute  "
     "|it|Micro barile al minuto  |es|Micro barril por minuto"},
    {1484, "mbbl/min",
     "Milli barrel per minute  |de|Milli-Barrel pro Minute  |fr|Milli baril par minute  "
     "|it|Milli barile al minuto  |es|Mili barril por minuto"},
    {1485, "kbbl/min",
     "Kilo barrel per minute  |de|Kilo-Barrel pro Minute  |fr|Kilo baril par minute  "
     "|it|Chilo barile al minuto  |es|Kilo barril por minuto"},
    {1486, "Mbbl/min",
     "Mega barrel per minute  |de|Mega-Barrel pro Minute  |fr|Méga baril par minute  "
     "|it|Mega barile al minuto  |es|Mega barril por minuto"_t},
    {1487, "µbbl/h"_t,
     "Micro barrel per hour  |de|Mikro-Barrel pro Stunde  |fr|Micro baril par heure  "
     "|it|Micro barile all'ora  |es|Micro barril por hora"},
    {1488, "mbbl/h",
     "Milli barrel per hour  |de|Milli-Barrel pro Stunde  |fr|Milli baril par heure  "
     "|it|Milli barile all'ora  |es|Mili barril por hora"},
    {1489, "kbbl/h",
     "Kilo barrel per hour  |de|Kilo-Barrel pro Stunde  |fr|Kilo baril par heure  "
     "|it|Chilo barile all'ora  |es|Kilo barril por hora"},
    {1490, "Mbbl/h",
     "Mega barrel per hour  |de|Mega-Barrel pro Stunde  |fr|Méga baril par heure  "
     "|it|Mega barile all'ora  |es|Mega barril por hora"_t},
    {1491, "µbbl/d"_t,
     "Micro barrel per day  |de|Mikro-Barrel pro Tag  |fr|Micro baril par jour  "
     "|it|Micro barile al giorno  |es|Micro barril por día"_t},
    {1492, "mbbl/d",
     "Milli barrel per day  |de|Milli-Barrel pro Tag  |fr|Milli baril par jour  "
     "|it|Milli barile al giorno  |es|Mili barril por día"_t},
    {1493, "kbbl/d",
     "Kilo barrel per day  |de|Kilo-Barrel pro Tag  |fr|Kilo baril par jour  |it|Chilo barile al giorno  "
     "|es|Kilo barril por día"_t},
    {1494, "Mbbl/d",
     "Mega barrel per day  |de|Mega-Barrel pro Tag  |fr|Méga baril par jour  |it|Mega barile al giorno  "
     "|es|Mega barril por día"_t},
    {1495, "µm³/s"_t,
     "Cubic micrometer per second  |de|Kubikmikrometer pro Sekunde  |fr|Micromètre cube par seconde  "
     "|it|Micrometro cubo al secondo  |es|Micrómetro cúbico por segundo"_t},
    {1496, "mm³/s"_t,
     "Cubic millimeter per second  |de|Kubikmillimeter pro Sekunde  |fr|Millimètre cube par seconde  "
     "|it|Millimetro cubo al secondo  |es|Milímetro cúbico por segundo"_t},
    {1497, "km³/s"_t,
     "Cubic kilometer per second  |de|Kubikkilometer pro Sekunde  |fr|Kilomètre cube par seconde  "
     "|it|Chilometro cubo al secondo  |es|Kilómetro cúbico por segundo"_t},
    {1498, "Mm³/s"_t,
     "Cubic megameter per second  |de|Kubikmegameter pro Sekunde  |fr|Mégamètre cube par seconde  "
     "|it|Megametro cubo al secondo  |es|Megámetro cúbico por segundo"_t},
    {1499, "µm³/min "_t,
     "Cubic micrometer per minute  |de|Kubikmikrometer pro Minute  |fr|Micromètre cube par minute  "
     "|it|Micrometro cubo al minuto  |es|Micrómetro cúbico por minuto"_t},
    {1500, "mm³/min"_t,
     "Cubic millimeter per minute  |de|Kubikmillimeter pro Minute  |fr|Millimètre cube par minute  "
     "|it|Millimetro cubo al minuto  |es|Milímetro cúbico por minuto"_t},
    {1501, "km³/min"_t,
     "Cubic kilometer per minute  |de|Kubikkilometer pro Minute  |fr|Kilomètre cube par minute  "
     "|it|Chilometro cubo al minuto  |es|Kilómetro cúbico por minuto"_t},
    {1502, "Mm³/min"_t,
     "Cubic megameter per minute  |de|Kubikmegameter pro Minute  |fr|Mégamètre cube par minute  "
     "|it|Megametro cubo al minuto  |es|Megámetro cúbico por minuto"_t},
    {1503, "µm³/h"_t,
     "Cubic micrometer per hour  |de|Kubikmikrometer pro Stunde  |fr|Micromètre cube par heure  "
     "|it|Micrometro cubo all'ora  |es|Micrómetro cúbico por hora"_t},
    {1504, "mm³/h"_t,
     "Cubic millimeter per hour  |de|Kubikmillimeter pro Stunde  |fr|Millimètre cube par heure  "
     "|it|Millimetro cubo all'ora  |es|Milímetro cúbico por hora"_t},
    {1505, "km³/h"_t,
     "Cubic kilometer per hour  |de|Kubikkilometer pro Stunde  |fr|Kilomètre cube par heure  "
     "|it|Chilometro cubo all'ora  |es|Kilómetro cúbico por hora"_t},
    {1506, "Mm³/h"_t,
     "Cubic megameter per hour  |de|Kubikmegameter pro Stunde  |fr|Mégamètre cube par heure  "
     "|it|Megametro cubo all'ora  |es|Megámetro cúbico por hora"_t},
    {1507, "µm³/d"_t,
     "Cubic micrometer per day  |de|Kubikmikrometer pro Tag  |fr|Micromètre cube par jour  "
     "|it|Micrometro cubo al giorno  |es|Micrómetro cúbico por día"_t},
    {1508, "mm³/d"_t,
     "Cubic millimeter per day  |de|Kubikmillimeter pro Tag  |fr|Millimètre cube par jour  "
     "|it|Millimetro cubo al giorno  |es|Milímetro cúbico por día"_t},
    {1509, "km³/d"_t,
     "Cubic kilometer per day  |de|Kubikkilometer pro Tag  |fr|Kilomètre cube par jour  "
     "|it|Chilometro cubo al giorno  |es|Kilómetro cúbico por día"_t},
    {1510, "Mm³/d"_t,
     "Cubic megameter per day  |de|Kubikmegameter pro Tag  |fr|Mégamètre cube par jour  "
     "|it|Megametro cubo al giorno  |es|Megámetro cúbico por día"_t},
    {1511, "cm³/s"_t,
     "Cubic centimeter per second  |de|Kubikzentimeter pro Sekunde  |fr|Centimètre cube par seconde  "
     "|it|Centimetro cubo al secondo  |es|Centímetro cúbico por segundo"_t},
    {1512, "cm³/min"_t,
     "Cubic centimeter per minute  |de|Kubikzentimeter pro Minute  |fr|Centimètre cube par minute  "
     "|it|Centimetro cubo al minuto  |es|Centímetro cúbico por minuto"_t},
    {1513, "cm³/h"_t,
     "Cubic centimeter per hour  |de|Kubikzentimeter pro Stunde  |fr|Centimètre cube par heure  "
     "|it|Centimetro cubo all'ora  |es|Centímetro cúbico por hora"_t},
    {1514, "cm³/d"_t,
     "Cubic centimeter per day  |de|Kubikzentimeter pro Tag  |fr|Centimètre cube par jour  "
     "|it|Centimetro cubo al giorno  |es|Centímetro cúbico por día"_t},
    {1515, "kcal/kg",
     "Kilocalorie per kilogram  |de|Kilokalorie pro Kilogramm  |fr|Kilocalorie par kilogramme  "
     "|it|Chilocaloria per chilogrammo  |es|Kilocaloría por kilogramo"_t},
    {1516, "Btu/lb",
     "British thermal unit per pound  |de|British Thermal Unit pro Pfund  "
     "|fr|British Thermal Unit par livre  |it|British Thermal Unit per libbra  "
     "|es|British Thermal Unit por libra"},
    {1517, "kl", "Kiloliter  |de|Kiloliter  |fr|Kilolitre  |it|Chilolitro  |es|Kilolitro"},
    {1518, "kl/min",
     "Kiloliter per minute  |de|Kiloliter pro Minute  |fr|Kilolitre par minute  |it|Chilolitro al minuto  "
     "|es|Kilolitro por minuto"},
    {1519, "kl/h",
     "Kiloliter per hour  |de|Kiloliter pro Stunde  |fr|Kilolitre par heure  |it|Chilolitro all'ora  "
     "|es|Kilolitro por hora"},
    {1520, "kl/d",
     "Kiloliter per day  |de|Kiloliter pro Tag  |fr|Kilolitres par jour  |it|Metri cubi al giorno  "
     "|es|Kilolitros/día"_t},
    {1551, "S/cm",
     "Siemens per centimeter  |de|Siemens pro Zentimeter  |fr|Siemens par centimètre  "
     "|it|Siemens per centimetro cubo  |es|Siemens por centímetro"_t},
    {1552, "µS/cm"_t,
     "Microsiemens per centimeter  |de|Mikrosiemens pro Zentimeter  |fr|Microsiemens par centimètre  "
     "|it|Microsiemens per centimetro  |es|Microsiemens por centímetro"_t},
    {1553, "SCF",
     "Milli Siemens per meter  |de|Millisiemens pro Meter  |fr|Millisiemens par mètre  "
     "|it|Millisiemens per metro  |es|Mili Siemens por centímetro"_t},
    {1554, "µS/m"_t,
     "Microsiemens per meter  |de|Mikrosiemens pro Meter  |fr|Microsiemens par mètre  "
     "|it|Microsiemens per metro  |es|Microsiemens por metro"_t},
    {1555, "MOHM*cm",
     "Mega Ohm times centimeter  |de|Mega Ohm mal Zentimeter  |fr|Mégaohms par centimètre  "
     "|it|Megaohm per centimetri"_t},
    {1556, "kOHM*cm",
     "Kilo Ohm times centimeter  |de|Kiloohm mal Zentimeter  |fr|Kiloohms par centimètre  "
     "|it|Chiloohm per centimetri"_t},
    {1557, "Gew%", "Percent of weight  |de|Gewichtsprozent  |fr|Pourcentage de poids  |it|Peso"},
    {1558, "mg/l",
     "Milligram per liter  |de|Milligramm pro Liter  |fr|Milligramme par litre  |it|Milligrammo per litro"},
    {1559, "µg/l"_t,
     "Microgram per liter  |de|Mikrogramm pro Liter  |fr|Microgramme par litre  |it|Microgrammo per litro"},
    {1560, "%Sät  |de|%Sät  |fr|%Saturation  |it|% Saturazione"_t,
     "Percent saturation  |de|Prozent Sättigung  |fr|Pourcentage saturation  |it|Percentuale saturazione"_t},
    {1561, "vpm", ""},
    {1562, "%vol", "Percent of volume  |de|Volumenprozent  |fr|Pourcentage de volume  |it|Percentuale in volume"},
    {1563, "ml/min",
     "Milliliter per minute  |de|Milliliter pro Minute  |fr|Millilitre par minute  "
     "|it|Millilitro al minuto"},
    {1564, "mg/dm3",
     "Milligram per cubic decimeter  |de|Milligramm pro Kubikdezimeter  "
     "|fr|Milligramme par décimètre cube  |it|Milligrammo per decimetro cubo"_t},
    {1565, "mg/l",
     "Milligram per Liter  |de|Milligramm pro Liter  |fr|Milligramme par litre  |it|Milligrammo per litro"},
    {1566, "mg/m³"_t,
     "Milligram per cubic meter  |de|Milligramm pro Kubikmeter  |fr|Milligramme par mètre cube  "
     "|it|Milligrammi per metro cubo"_t},
};

// Four codes kept apart from kUnitRows, each given only as a code and a description. At 1996
// through 1999 they lie above every code in kUnitRows, which ends at 1566, so a search of
// kUnitRows alone never finds them. The rows are not in ascending order, since 1997 comes last. A
// lookup here therefore has to scan and cannot index by code minus 1996. The description of 1997
// is a single blank, a text rather than the absence of one, in the manner of kUnacknowledgedHelp.
const build::Enumerator kSpecialUnitRows[4] = {
    {1996, profile::kNotUsed},
    {1998, profile::kUnknown},
    {1999, profile::kSpecial},
    {1997, " "},
};

}  // namespace profile
