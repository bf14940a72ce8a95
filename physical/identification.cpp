// The identification parameters of the physical block (PROFIBUS PA profile,
// relative indexes 8 to 12, 17 and 20 to 22): the software and hardware
// revisions, the manufacturer, the serial number, the certification and the
// user's texts about the device.
#include "frame/identity.h"
#include "frame/rows.h"
#include "physical/describe.h"
#include "physical/texts.h"
#include "profile/texts.h"

namespace physical {
namespace {

using build::Enumerator;
using build::FixedVariable;
using build::Handling;
using build::integer;
using build::text;

// The manufacturer identification codes 1 to 113 (the common table of
// manufacturer codes of the HART protocol, which the profile takes over for
// this parameter) and the four reserved codes. The description names the
// maker of this device (frame/identity.h) at its code; the other makers
// stand by their codes.
constexpr Enumerator kManufacturers[] = {
    {1, "Manufacturer 1"}, {2, "Manufacturer 2"}, {3, "Manufacturer 3"}, {4, "Manufacturer 4"}, {5, "Manufacturer 5"},
    {6, "Manufacturer 6"}, {7, "Manufacturer 7"}, {8, "Manufacturer 8"}, {9, "Manufacturer 9"},
    {10, "Manufacturer 10"}, {11, "Manufacturer 11"}, {12, "Manufacturer 12"}, {13, "Manufacturer 13"},
    {14, "Manufacturer 14"}, {15, "Manufacturer 15"}, {16, "Manufacturer 16"},
    {identity::kManufacturerId, identity::kManufacturerName},
    {18, "Manufacturer 18"}, {19, "Manufacturer 19"}, {20, "Manufacturer 20"}, {21, "Manufacturer 21"},
    {22, "Manufacturer 22"}, {23, "Manufacturer 23"}, {24, "Manufacturer 24"}, {25, "Manufacturer 25"},
    {26, "Manufacturer 26"}, {27, "Manufacturer 27"}, {28, "Manufacturer 28"}, {29, "Manufacturer 29"},
    {30, "Manufacturer 30"}, {31, "Manufacturer 31"}, {32, "Manufacturer 32"}, {33, "Manufacturer 33"},
    {34, "Manufacturer 34"}, {35, "Manufacturer 35"}, {36, "Manufacturer 36"}, {37, "Manufacturer 37"},
    {38, "Manufacturer 38"}, {39, "Manufacturer 39"}, {40, "Manufacturer 40"}, {41, "Manufacturer 41"},
    {42, "Manufacturer 42"}, {43, "Manufacturer 43"}, {44, "Manufacturer 44"}, {45, "Manufacturer 45"},
    {46, "Manufacturer 46"}, {47, "Manufacturer 47"}, {48, "Manufacturer 48"}, {49, "Manufacturer 49"},
    {50, "Manufacturer 50"}, {51, "Manufacturer 51"}, {52, "Manufacturer 52"}, {53, "Manufacturer 53"},
    {54, "Manufacturer 54"}, {55, "Manufacturer 55"}, {56, "Manufacturer 56"}, {57, "Manufacturer 57"},
    {58, "Manufacturer 58"}, {59, "Manufacturer 59"}, {60, "Manufacturer 60"}, {61, "Manufacturer 61"},
    {62, "Manufacturer 62"}, {63, "Manufacturer 63"}, {64, "Manufacturer 64"}, {65, "Manufacturer 65"},
    {66, "Manufacturer 66"}, {67, "Manufacturer 67"}, {68, "Manufacturer 68"}, {69, "Manufacturer 69"},
    {70, "Manufacturer 70"}, {71, "Manufacturer 71"}, {72, "Manufacturer 72"}, {73, "Manufacturer 73"},
    {74, "Manufacturer 74"}, {75, "Manufacturer 75"}, {76, "Manufacturer 76"}, {77, "Manufacturer 77"},
    {78, "Manufacturer 78"}, {79, "Manufacturer 79"}, {80, "Manufacturer 80"}, {81, "Manufacturer 81"},
    {82, "Manufacturer 82"}, {83, "Manufacturer 83"}, {84, "Manufacturer 84"}, {85, "Manufacturer 85"},
    {86, "Manufacturer 86"}, {87, "Manufacturer 87"}, {88, "Manufacturer 88"}, {89, "Manufacturer 89"},
    {90, "Manufacturer 90"}, {91, "Manufacturer 91"}, {92, "Manufacturer 92"}, {93, "Manufacturer 93"},
    {94, "Manufacturer 94"}, {95, "Manufacturer 95"}, {96, "Manufacturer 96"}, {97, "Manufacturer 97"},
    {98, "Manufacturer 98"}, {99, "Manufacturer 99"}, {100, "Manufacturer 100"}, {101, "Manufacturer 101"},
    {102, "Manufacturer 102"}, {103, "Manufacturer 103"}, {104, "Manufacturer 104"}, {105, "Manufacturer 105"},
    {106, "Manufacturer 106"}, {107, "Manufacturer 107"}, {108, "Manufacturer 108"}, {109, "Manufacturer 109"},
    {110, "Manufacturer 110"}, {111, "Manufacturer 111"}, {112, "Manufacturer 112"}, {113, "Manufacturer 113"},
    {250, profile::kNotUsed},
    {251, profile::kNone},
    {252, profile::kUnknown},
    {253, profile::kSpecial},
};
// The codes 1 to 113 stand in order, the maker's among them at its place.
constexpr bool codesInOrder() {
    // Checks each code from 1 to 113 against the entry at index code - 1, so those codes must be
    // listed with no gap, duplicate or reordering before the reserved ones. For code 17 the entry
    // checked is the one built from identity::kManufacturerId, so the build requires that id to be
    // 17. If a row were dropped, every later entry would shift down by one and the first code
    // after the gap would fail. The reserved codes 250 to 253, at indexes 113 to 116, are not
    // checked.
    for (int32_t code = 1; code <= 113; ++code)
        if (kManufacturers[code - 1].value != code) return false;
    // Reached only when all 113 entries hold their own code; the first mismatch returns false at
    // once.
    return true;
}
// Evaluated while compiling, so a misplaced enumerator stops the build instead of reaching the
// description. If the table held fewer than 113 entries, the read past its end during constant
// evaluation is not a constant expression, so that case also ends in a build error rather than a
// wrong table.
static_assert(codesInOrder());

using build::kBlockParameterClass;

// Eight block-parameter rows, each giving id, label, help, class, type, size, a further number,
// default and handling; kManufacturers is passed only to the manufacturer row. The revisions, the
// manufacturer, the serial number and the certification are read-only. Descriptor, message and
// installation date are read-write and start as empty texts. The serial number alone has no
// default ({}). The manufacturer defaults to identity::kManufacturerId, which the check above pins
// to code 17. The software revision's label kSoftwareRevision is the same text the numeric
// revision variables use. Each text holds the English first, then its |de|, |fr|, |it| and |es|
// parts.
constexpr FixedVariable kIdentificationVariables[] = {
    {oid::phys_software_rev,
     kSoftwareRevision,
     "This revision corresponds to the software or firmware that is embedded   in the Field Device.  "
     "|de|Diese Revision entspricht der Software bzw. Firmware, die im   Feldgerät eingebettet ist.  "
     "|fr|Cette révision correspond au logiciel ou au micrologiciel intégré   dans l'appareil de terrain.  "
     "|it|Questa versione corrisponde al software o al firmware integrato   nell'apparecchio da campo.  "
     "|es|Esta revisión corresponde al software o firmware integrado   en el aparato de campo."_t,
     kBlockParameterClass, ddTypeString, 16, 0, text("1"), Handling::ReadOnly},
    {oid::phys_hardware_rev,
     "Hardware Revision  |de|Hardware-Revision  |fr|Révision matériel  |it|Versione hardware  "
     "|es|Revisión de hardware"_t,
     "Revision that corresponds to the electronics hardware of the Field Device.  "
     "|de|Revision der Elektronik-Hardware des Feldgeräts.  "
     "|fr|Révision correspondant au matériel électronique de l'appareil de terrain.  "
     "|it|Versione corrispondente all'hardware elettronico dell'apparecchio da campo.  "
     "|es|Revisión correspondiente al hardware electrónico del aparato de campo."_t,
     kBlockParameterClass, ddTypeString, 16, 0, text("1"), Handling::ReadOnly},
    {oid::phys_device_man_id,
     "Manufacturer  |de|Hersteller  |fr|Constructeur  |it|Costruttore  |es|Fabricante",
     "References a specific manufacturer, which is usually a company name,   that is responsible for the "
     "manufacture of this Field Device.  "
     "|de|Verweist auf einen bestimmten Hersteller, meist einen Firmennamen,   der für die Herstellung dieses "
     "Feldgeräts verantwortlich ist.  "
     "|fr|Désigne un fabricant déterminé, en général un nom de société,   responsable de la fabrication de cet "
     "appareil de terrain.  "
     "|it|Indica un determinato costruttore, di solito il nome di una ditta,   responsabile della produzione di "
     "questo apparecchio da campo.  "
     "|es|Hace referencia a un fabricante determinado, normalmente el nombre de una empresa,   responsable de la "
     "fabricación de este aparato de campo."_t,
     kBlockParameterClass, ddTypeEnumerated, 2, 253, integer(identity::kManufacturerId), Handling::ReadOnly, kManufacturers},
    {oid::phys_device_ser_num,
     "Device Serial Num  |de|Geräte-Seriennummer  |fr|Numéro de série de l'appareil  "
     "|it|Numero di serie dell'apparecchio  |es|Número de serie del aparato"_t,
     "Uniquely identifies the Field Device. Therefore, this variable cannot   be modified by the Host.  "
     "|de|Kennzeichnet das Feldgerät eindeutig. Deshalb kann dieser Wert vom   Host nicht geändert werden.  "
     "|fr|Identifie l'appareil de terrain de manière univoque. Cette variable ne peut   donc pas être modifiée par "
     "l'hôte.  "
     "|it|Identifica in modo univoco l'apparecchio da campo. Questa variabile non può   quindi essere modificata "
     "dall'host.  "
     "|es|Identifica unívocamente el aparato de campo. Por ello, esta variable no puede   ser modificada por el "
     "host."_t,
     kBlockParameterClass, ddTypeString, 16, 0, {}, Handling::ReadOnly},
    {oid::phys_device_certification,
     "Device Certification  |de|Zertifikation Gerät  |fr|Certification appareil  |it|Certificato apparecchio  "
     "|es|Certificación del aparato"_t,
     "Certification of the device.  |de|Zertifizierung des Geräts.  |fr|Certification de l'appareil.  "
     "|it|Certificazione dell'apparecchio.  |es|Certificación del aparato."_t,
     kBlockParameterClass, ddTypeString, 32, 0, text("CE,NE21, Exmarking see plate"), Handling::ReadOnly},
    {oid::phys_descriptor,
     "Descriptor  |de|Beschreibung  |fr|Description  |it|Descrizione  |es|Descripción"_t,
     "Text that is associated with the Field Device. This text can be used   by the user in any way. There is no "
     "specific recommended use.  "
     "|de|Text, der dem Feldgerät zugeordnet ist. Der Anwender kann diesen Text   beliebig verwenden. Eine "
     "bestimmte Verwendung wird nicht empfohlen.  "
     "|fr|Texte associé à l'appareil de terrain. L'utilisateur peut l'employer   librement. Aucun usage particulier "
     "n'est recommandé.  "
     "|it|Testo associato all'apparecchio da campo. L'utente può usarlo   liberamente. Non è raccomandato alcun uso "
     "specifico.  "
     "|es|Texto asociado al aparato de campo. El usuario puede utilizarlo   libremente. No se recomienda ningún uso "
     "específico."_t,
     kBlockParameterClass, ddTypeString, 32, 0, text(""), Handling::ReadWrite},
    {oid::phys_message,
     "Message  |de|Nachricht  |fr|Message  |it|Messaggio  |es|Mensaje",
     "Text that is associated with the Field Device. This text can be used   by the user in any way. There is no "
     "recommended use.  "
     "|de|Text, der dem Feldgerät zugeordnet ist. Der Anwender kann diesen Text   beliebig verwenden. Eine "
     "Verwendung wird nicht empfohlen.  "
     "|fr|Texte associé à l'appareil de terrain. L'utilisateur peut l'employer   librement. Aucun usage n'est "
     "recommandé.  "
     "|it|Testo associato all'apparecchio da campo. L'utente può usarlo   liberamente. Non è raccomandato alcun "
     "uso.  "
     "|es|Texto asociado al aparato de campo. El usuario puede utilizarlo   libremente. No se recomienda ningún uso."_t,
     kBlockParameterClass, ddTypeString, 32, 0, text(""), Handling::ReadWrite},
    {oid::phys_install_date,
     "Installation Date  |de|Einbaudatum  |fr|Date d'installation  |it|Data di installazione  |es|Fecha de montaje",
     "Date, on which the device was installed.  |de|Datum, an dem das Gerät eingebaut wurde.  "
     "|fr|Date à laquelle l'appareil a été installé.  |it|Data in cui l'apparecchio è stato installato.  "
     "|es|Fecha en la que se montó el aparato."_t,
     kBlockParameterClass, ddTypeString, 16, 0, text(""), Handling::ReadWrite},
};

}  // namespace

// Registers the eight rows as one family: the catalogue receives the table together with a builder
// instantiated on that same array, so the rows and the builder refer to one table.
void describeIdentification(description::Catalogue& catalogue) {
    // The template argument and the first argument name the same array; renaming or splitting the
    // table means changing both together.
    catalogue.family(kIdentificationVariables, build::fixedVariableOf<kIdentificationVariables>);
}

}  // namespace physical
