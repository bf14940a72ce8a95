// The placeholders of the device's local operating matrix: a local
// variable for each of 77 positions (row V, column H) that names the
// function at that position and carries no device value. Fifteen hold one
// value whose text tells the user where the function is reached instead;
// the others hold none. A name with `_VH` mostly has a label that begins,
// in every language, with the position code; `_K10_30` stands for the model
// pair and sets no condition: every placeholder is the same on both
// variants and reads nothing of the host.
#include "transducer/describe.h"
#include "transducer/parameter.h"

namespace transducer {
namespace {

// Text for the twelve placeholders whose function is shown on the display view: V0H0, V0H1 and
// V0H2 with their _VH twins, V6H4 to V6H7, V6H4_VH and V7H1_VH. All twelve rows name this one
// constant, so an edit here changes each of them at once. It has only an English and a German
// segment, while the access-code and system-reset texts below also have French and Italian ones.
// Another language goes in as one more `|xx|` segment after two blanks, in the same form as the
// existing segments.
constexpr const char* kDisplayPointer = "see Menu View: Display  |de|s. Menü Ansicht: Meßwertanzeige"_t;
// Text for the two access-code positions, V2H0 and V2H1, which name the access code and the
// private code. Each of these rows has its own English help ("Access Code", "Define private
// code"), so only this text is common to them. The segments follow the English, German, French,
// Italian order that most labels in the table use. If one of the two rows needs different wording,
// it needs its own constant, because editing this one changes both rows.
constexpr const char* kAccessCodePointer =
    "see Menu Device: Access code  |de|s. Menü Gerät: Code Eingabe  |fr|voir Menu Appareil: Entrée code  "
    "|it|vedere Menu Dispositivo: Codice accesso"_t;
// Text used by one row only, std_DevMat_V8H5, the system-reset position. The row
// std_Disp_V0H2_VH_K10_30 also names a system reset but gives no fourth field, so it does not show
// this text. Only the fifteen rows that name one of these three constants carry such a value. The
// V8H5 label says what sits at that position, and this text says where the function is reached
// instead; keep the two wordings apart when editing either.
constexpr const char* kSystemResetPointer =
    "see Menu Device: System reset  |de|s. Menü Gerät: System Reset  "
    "|fr|voir Menu Appareil: Remise à zéro système  |it|vedere Menu Dispositivo: Reset sistema"_t;

// Help shared by std_DevMat_V0H0 and std_DevMat_V0H0_VH. The first takes its label from
// korvant::measurand::kVolumeFlow, while the second spells out a label with the V0H0 code in each
// of four languages. This help has a fifth, Spanish `|es|` segment that the spelled-out label
// lacks. The blank at the end of that last segment belongs to the text, like the doubled blanks
// between segments, so trimming it would change the help that is given.
constexpr const char* kVolumeFlowHelp =
    "Calculated volume flow.  |de|Zeigt den berechneten Volumendurchfluß an.  "
    "|fr|Indique le débit volumétrique calculé.  |it|Mostra la portata volumetrica calcolata.  "
    "|es|Indica el caudal calculado. "_t;

// Labels and helps byte for byte as the description gives them, blanks,
// position codes that differ from the name's and labels without a code
// included.
constexpr Placeholder kMatrixPlaceholders[] = {
    {oid::std_DevMat_V0H0, korvant::measurand::kVolumeFlow, kVolumeFlowHelp, kDisplayPointer},
    {oid::std_DevMat_V0H0_VH,
     "V0H0   Volume flow  |de|V0H0   Volumenfluss  |fr|V0H0   Débit volumétrique  |it|V0H0   Portata volumetrica"_t,
     kVolumeFlowHelp, kDisplayPointer},
    {oid::std_DevMat_V0H1_VH, kCalculatedMassFlowLabel, kCalculatedMassFlowHelp, kDisplayPointer},
    {oid::std_DevMat_V0H1,
     "Calc. mass flow  |de|Berechn.Massefl.  |fr|Débit masse calc.  |sp|Caudal másico  |it|Portata massa calc."_t,
     kCalculatedMassFlowHelp, kDisplayPointer},
    {oid::std_DevMat_V0H2_VH, "Density value  |de|Dichtewert", "Density", kDisplayPointer},
    {oid::std_DevMat_V0H2, "Density  |de|Dichte  |fr|Densité  |it|Densità"_t, "Density", kDisplayPointer},
    {oid::std_DevMat_V2H0, "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso"_t, "Access Code",
     kAccessCodePointer},
    {oid::std_DevMat_V2H1, "Define private code  |de|Kundencode  |fr|Code utilisateur  |it|Codice privato",
     "Define private code", kAccessCodePointer},
    {oid::std_DevMat_V6H4, "Select Totalizer  |de|Auswahl Summenzähler"_t, nullptr, kDisplayPointer},
    {oid::std_DevMat_V6H4_VH,
     "V6H4   Output value (AI1)  |de|V6H4   Ausgangswert (AI1)  |fr|V6H4   Output value (AI1)  "
     "|it|V6H4   Output value (AI1)", nullptr, kDisplayPointer},
    {oid::std_DevMat_V6H5,
     "Output status (AI1)  |de|Ausgangsstatus (AI1)  |fr|Output status (AI1)  |it|Output status (AI1)", nullptr,
     kDisplayPointer},
    {oid::std_DevMat_V6H6, "Display value  |de|Display value  |fr|Display value  |it|Display value", nullptr,
     kDisplayPointer},
    {oid::std_DevMat_V6H7, "AO-Display status  |de|AO-Display status  |fr|AO-Display status  |it|AO-Display status",
     nullptr, kDisplayPointer},
    {oid::std_DevMat_V7H1_VH,
     "V7H1   Profile version  |de|V7H1   Profil-Version  |fr|V7H1   Profil version  |it|V7H1   Versione profilo",
     nullptr, kDisplayPointer},
    {oid::std_DevMat_V8H5, "System reset  |de|System Reset  |fr|Remise à zéro système  |it|Reset sistema"_t,
     "System reset", kSystemResetPointer},
    {oid::std_DevMat_V0H0_VH_K10_30,
     "V0H0   Mass flow  |de|V0H0   Massefluss  |fr|V0H0   Débit masse  |it|V0H0   Portata massa"_t,
     " trans_mass_flow_value_help"},
    {oid::std_DevMat_V0H2_VH_K10_30, "V0H2   Volume flow NORM  |de|V0H2   Normvolumenfluss",
     " trans_corr_vol_flow_value_help"},
    {oid::std_DevMat_V0H3_VH_K10_30, "V0H3   Density  |de|V0H3   Dichte  |fr|V0H3   Densité  |it|V0H3   Densità"_t,
     "Density"},
    {oid::std_DevMat_V0H4_VH_K10_30, "V0H4   Density NORM  |de|V0H4   Normdichte", " trans_ref_density_value_help"},
    {oid::std_DevMat_V0H5_VH_K10_30,
     "V0H5   Temperature  |de|V0H5   Temperatur  |fr|V0H5   Temperature  |it|V0H5   Temperatura",
     " trans_temperature_value_help"},
    {oid::std_DevMat_V1H2_VH_K10_30, "V1H2   Unit ref volume flow  |de|V1H2   Einheit Norm.Vol.Fluss",
     " trans_unit_corr_vol_flow_help"},
    {oid::std_DevMat_V1H3_VH_K10_30,
     "V1H3   Unit density  |de|V1H3   Einheit Dichte  |fr|V1H3   Unité densite  |it|V1H3   Unità densità"_t,
     "Unit density"},
    {oid::std_DevMat_V1H4_VH_K10_30, "V1H4   Unit ref density  |de|V1H4   Einht.Normdichte",
     " trans_unit_ref_density_help"},
    {oid::std_DevMat_V1H5_VH_K10_30,
     "V1H5   Unit temperature  |de|V1H5   Einheit Temperatur  |fr|V1H5   Unité Temperature  "
     "|it|V1H5   Unità Temperatura"_t,
     "Engineering unit to be displayed with the value representing temperature.  "
     "|de|Physikalische Einheit, mit der digitale Wert für Temperaturen gekennzeichnet werden  "
     "|fr|Unité physique affichée avec la valeur numérique représentant la   température.  "
     "|it|Unità fisica con cui vengono denominati valori digitali per temperature  "
     "|es|Unidad física que acompaña al valor digital de las temperaturas "_t},
    {oid::std_DevMat_V3H1_VH_K10_30,
     "V3H1   On value low flow cut off  |de|V3H1   Einpkt Schleichm.  |fr|V3H1   Valeur on débit fuite  "
     "|it|V3H1   Valore ecc.t.b.por."_t, "Assign low flow cut off"},
    {oid::std_DevMat_V3H2_VH_K10_30,
     "V3H2   Off value low flow cut off  |de|V3H2   Auspkt Schleichm.  |fr|V3H2   Valeur off débit fuite  "
     "|it|V3H2   Valore disec.t.b.p"_t, "Off value low flow cut off"},
    {oid::std_DevMat_V3H3_VH_K10_30, "Pressure shock surpres  |de|Druckst.Unterdr.",
     " trans_pressure_shock_surpres_help"},
    {oid::std_DevMat_V3H4_VH_K10_30,
     "V3H4   Empty pipe detection (EPD)  |de|V3H4   Messstoffüberwachung (MSÜ)  "
     "|fr|V3H4   Détection pres. produit (DPP)  |it|V3H4   Rilevazione tubo vuoto"_t, "Empty pipe detection"},
    {oid::std_DevMat_V3H5_VH_K10_30, "EPD low value  |de|MSÜ Wert tief"_t, "Empty pipe coefficient"},
    {oid::std_DevMat_V3H6_VH_K10_30, "EPD high value  |de|MSÜ Wert hoch"_t, "Full pipe coefficient"},
    {oid::std_DevMat_V3H7_VH_K10_30,
     "V3H7   EPD Response time  |de|V3H7   MSÜ Ansprechzeit  |fr|V3H7   Temps reponse DPP  "
     "|it|V3H7   Tempo risponde tubo vuoto"_t, "EPD Response time"},
    {oid::std_DevMat_V4H0_VH_K10_30, "V4H0   Ref vol calcutating  |de|V4H0   Normvol.Berechng",
     " trans_corr_vol_calc_mode_help"},
    {oid::std_DevMat_V4H2_VH_K10_30, "V4H2   distend coef lin  |de|V4H2   Ausd.Koeff.lin.",
     " trans_exp_coeff_lin_help"},
    {oid::std_DevMat_V4H3_VH_K10_30, "V4H3   distend coef square  |de|V4H3   Ausd.Koeff.quadr.",
     " trans_exp_coeff_quad_help"},
    {oid::std_DevMat_V4H4_VH_K10_30, "V4H4   Ref temperature  |de|V4H4   Bezugstemperatur",
     " trans_ref_temperature_help"},
    {oid::std_DevMat_V5H0_VH_K10_30, "V5H0   Zero point adjust  |de|V5H0   Nullpunkt abgl.",
     " trans_zeropoint_adjust_help"},
    {oid::std_DevMat_V5H1_VH_K10_30, "V5H1    Ref.value density  |de|V5H1   Sollwert Dichte",
     " trans_density_ref_value_help"},
    {oid::std_DevMat_V5H2_VH_K10_30, "V5H2    Analyzing.Meas.point  |de|V5H1   Messst.ausmessen",
     " trans_service_testpoint_assign_help"},
    {oid::std_DevMat_V5H3_VH_K10_30, "V5H3   Dichteabgleich  |de|V5H3   Dichteabgleich",
     " trans_density_adjust_assign_help"},
    {oid::std_DevMat_V5H4_VH_K10_30, "V5H4   Orig.Wiederherst  |de|V5H4   Orig.Wiederherst", kRestoreOriginHelp},
    {oid::std_DevMat_V8H1_VH_K10_30, "V8H1   density damping  |de|V8H1   Daempfung Dichte",
     " trans_density_damping_help"},
    {oid::std_DevMat_V8H2_VH_K10_30,
     "V8H2   System damping  |de|V8H2   Systemdämpfung  |fr|V8H2   Amortissement système  "
     "|it|V8H2   Smorzamento sistema"_t, "System damping"},
    {oid::std_Disp_V0H2_VH_K10_30,
     "V0H2   System reset  |de|V0H2   System Reset  |fr|V0H2   Remise à zéro système  |it|V0H2   Reset sistema"_t,
     "System reset"},
    {oid::std_Disp_V9H2_VH_K10_30, "V9H2   Carr.tube temp.  |de|V9H2   Traegerrohrtemp", " trans_carr_tube_temp_help"},
    {oid::std_Disp_V9H3_VH_K10_30, "V9H3   supervision mode  |de|V9H3   Überwachungsmodus"_t,
     " trans_supervision_mode_help"},
    {oid::std_Disp_V9H4_VH_K10_30, "V9H4   swing amplitude  |de|V9H4   Schwingamplitude", " trans_osc_amplitude_help"},
    {oid::std_Disp_V9H5_VH_K10_30, "V9H5   amplifier gain  |de|V9H5   Verstaerk.elektr.", " trans_amp_gain_help"},
    {oid::std_Disp_V9H6_VH_K10_30, "V9H6   gas mode  |de|V9H6   Gasmodus", " trans_gas_mode_help"},
    {oid::std_Disp_V9H7_VH_K10_30, "V9H7   gas type  |de|V9H7   Gasart", " trans_gas_type_help"},
    {oid::std_Disp_V9H8_VH_K10_30, "V9H8   sonic velocity  |de|V9H8   Schallgeschwindigkeit",
     " trans_sonic_velocity_help"},
    {oid::std_Disp_V9H9_VH_K10_30, "V9H9   temp.coef.son.vel.  |de|V9H9   T.Koeff.Sch.Ge.",
     " trans_temp_coeff_sonic_velocity_help"},
    {oid::std_Sensor_V3H0_VH_K10_30, "V3H0   cal. factor  |de|V3H0   K-Faktor", " trans_k_factor_help"},
    {oid::std_Sensor_V3H1_VH_K10_30, "V3H1   zero point  |de|V3H1   Nullpunkt", "Zero point"},
    {oid::std_Sensor_V3H2_VH_K10_30, "V3H2   Nominal diameter  |de|V3H2   Nennweite", "Nominal diameter"},
    {oid::std_Sensor_V3H4_VH_K10_30, "V3H4   Unit length  |de|V3H4   Einheit Laenge", " trans_nominal_size_units_help"},
    {oid::std_Sensor_V4H0_VH_K10_30, "V4H0   Temp. KM", " trans_flow_coef_temp_KM_help"},
    {oid::std_Sensor_V4H1_VH_K10_30, "V4H1   Temp. KM2", " trans_flow_coef_temp_KM2_help"},
    {oid::std_Sensor_V4H2_VH_K10_30, "V4H2   Temp. KT", " trans_flow_coef_temp_KT_help"},
    {oid::std_Sensor_V4H3_VH_K10_30, "V4H3   Cal.Temp. KD1", " trans_flow_coef_cal_temp_KD1_help"},
    {oid::std_Sensor_V4H4_VH_K10_30, "V4H4   Cal.Temp. KD1", " trans_flow_coef_cal_temp_KD2_help"},
    {oid::std_Sensor_V5H0_VH_K10_30, "V5H0   C0", " trans_dens_coef_C0_help"},
    {oid::std_Sensor_V5H1_VH_K10_30, "V5H1   C1", " trans_dens_coef_C1_help"},
    {oid::std_Sensor_V5H2_VH_K10_30, "V5H2   C2", " trans_dens_coef_C2_help"},
    {oid::std_Sensor_V5H3_VH_K10_30, "V5H3   C3", " trans_dens_coef_C3_help"},
    {oid::std_Sensor_V5H4_VH_K10_30, "V5H4   C4", " trans_dens_coef_C4_help"},
    {oid::std_Sensor_V5H5_VH_K10_30, "V5H5   C5", " trans_dens_coef_C5_help"},
    {oid::std_Sensor_V6H0_VH_K10_30, "V6H0   min temp meas.tube  |de|V6H0   Min.Temp Messroh",
     " trans_meas_tube_temp_min_help"},
    {oid::std_Sensor_V6H1_VH_K10_30, "V6H1   max temp meas.tube  |de|V6H1   Max.temp Messroh",
     " trans_meas_tube_temp_max_help"},
    {oid::std_Sensor_V6H2_VH_K10_30, "V6H2   min temp carrier  |de|V6H2   Min.Temp Traeger",
     " trans_carrier_temp_min_help"},
    {oid::std_Sensor_V6H3_VH_K10_30, "V6H3   min temp meas.tube  |de|V6H3   Min.Temp Traeger",
     " trans_carrier_temp_max_help"},
    {oid::std_Sensor_V6H4_VH_K10_30, "V6H4   C0 Original", " trans_dens_coef_C0_ori_help"},
    {oid::std_Sensor_V6H5_VH_K10_30, "V6H5   C1 Original", " trans_dens_coef_C1_ori_help"},
    {oid::std_Sensor_V6H6_VH_K10_30, "V6H6   C2 Original", " trans_dens_coef_C2_ori_help"},
    {oid::std_Sensor_V6H7_VH_K10_30, "V6H7   C3 Original", " trans_dens_coef_C3_ori_help"},
    {oid::std_Sensor_V6H8_VH_K10_30, "V6H8   C4 Original", " trans_dens_coef_C4_ori_help"},
    {oid::std_Sensor_V6H9_VH_K10_30, "V6H9   C5 Original", " trans_dens_coef_C5_ori_help"},
    {oid::std_DevMat_EinhCorrVolumen, "Unit cor.volume  |de|Einht.Normvolumen", " std_DevMat_EinhCorrVolumen_help"},
};

}  // namespace

// Registers the whole placeholder table in one call, so a position is added, removed or reworded
// only in kMatrixPlaceholders. Nothing here branches on the model pair or reads a host value, so
// both variants get the same placeholders. Rows with a null help (V6H4 to V6H7, V6H4_VH, V7H1_VH)
// and rows without a fourth field (every _K10_30 row and the last row) are passed on as they
// stand, and placeholderOf deals with them.
void describeMatrixPlaceholders(description::Catalogue& catalogue) {
    // The builder is placeholderOf instantiated on kMatrixPlaceholders itself, so the array handed
    // to family and the array the builder is bound to are the same one. A second table would need
    // its own instantiation; reusing this one would not fit it.
    catalogue.family(kMatrixPlaceholders, placeholderOf<kMatrixPlaceholders>);
}

}  // namespace transducer
