// The identification of the device's sensor, amplifier and I/O module, the
// basic settings of the local display (language, damping, contrast), and the
// unit of corrected volume flow of the transducer block, which the
// description places among them.
#include "frame/rows.h"
#include "physical/describe.h"
#include "physical/texts.h"
#include "validity/korvant.h"

namespace physical {
namespace {

using build::Enumerator;
using build::FixedVariable;
using build::Handling;
using build::integer;
using build::real;
using build::text;
using conditions::caseOf;
using conditions::on;
using conditions::set;

using build::kBlockParameterClass;

// An identification string: 16 characters that hold one blank until the
// device reports its own.
constexpr FixedVariable identificationString(int32_t id, const char* label, const char* help, Handling handling) {
    // Every one of the seventeen identification strings in kModuleVariables comes from here.
    // Class, string type, size 16, the extra 0 and the default of one blank are therefore the same
    // for all of them; only id, label, help and handling vary per row. Changing the size or
    // default here changes all seventeen at once.
    return {id, label, help, kBlockParameterClass, ddTypeString, 16, 0, text(" "), handling};
}

// The enumerators of phys_io_type, whose default integer(0) selects the unknown entry. Only that
// entry carries German, French and Italian texts; the two bus names read the same in every
// language.
constexpr Enumerator kIoTypes[] = {
    {0, "unknown  |de|unbekannt  |fr|inconnue  |it|sconosciuto"},
    {1, "PROFIBUS DP"},
    {2, "PROFIBUS PA"},
};

// Corrected volume flow; the helps are references into the text dictionary.
// In the standard cubic feet the day comes before the hour.
constexpr Enumerator kCorrectedVolumeFlowUnits[] = {
    {1522, "Nm³/s"_t, " unit_1522_help"},
    {1523, "Nm³/min"_t, " unit_1523_help"},
    {1524, "Nm³/h"_t, " unit_1524_help"},
    {1525, "Nm³/d"_t, " unit_1525_help"},
    {1532, "Nl/s", " unit_1532_help"},
    {1533, "Nl/min", " unit_1533_help"},
    {1534, "Nl/h", " unit_1534_help"},
    {1535, "Nl/d", " unit_1535_help"},
    {33024, "Sm³/s"_t, " unit_33024_help"},
    {33025, "Sm³/min"_t, " unit_33025_help"},
    {33026, "Sm³/h"_t, " unit_33026_help"},
    {33027, "Sm³/d"_t, " unit_33027_help"},
    {33028, "Scf/s", " unit_33028_help"},
    {33029, "Scf/min", " unit_33029_help"},
    {33030, "Scf/d", " unit_33030_help"},
    {33031, "Scf/h", " unit_33031_help"},
};

// Nineteen rows: the seventeen identification strings, then two enumerated rows written out in
// full because they carry tables. The I/O type is read-only with size 1. The corrected volume flow
// unit of the transducer block is read-write with size 2, its codes reaching 33031. It defaults to
// 1524, the Nm³/h entry of kCorrectedVolumeFlowUnits.
constexpr FixedVariable kModuleVariables[] = {
    identificationString(oid::phys_serial_num,
                         "Serial number  |de|Seriennummer  |fr|série nombre  |it|serie numero"_t,
                         "Series number", Handling::ReadOnly),
    identificationString(oid::phys_sensor_type,
                         "Sensor type  |de|Sensor Type  |fr|Type de capteur  |it|Tipo sensore",
                         "Sensor type", Handling::ReadOnly),
    identificationString(oid::phys_hw_rev_sensor,
                         "HW-Revision sensor  |de|HW-Revision Aufnehmer  |fr|HW-Revision capteur  "
                         "|it|HW-Revision sensore",
                         "HW-Revision sensor", Handling::ReadWrite),
    identificationString(oid::phys_hw_ident_sensor,
                         "HW-Ident. sensor  |de|HW-Ident. Sensor  |fr|HW-Ident. sensor  |it|HW-Ident. sensor",
                         "HW-Ident. sensor", Handling::ReadOnly),
    identificationString(oid::phys_prod_num_sensor,
                         "Prod-No.sensor  |de|Prod-Nr.Sensor  |fr|No. prod. capteur  |it|No. prod. sensore",
                         "Prod-No. sensor", Handling::ReadOnly),
    identificationString(oid::phys_sw_rev_s_kep,
                         "SW-Rev. S-KEP  |de|SW-Rev. S-KEP  |fr|SW-Revision S-KEP  |it|SW-Revision S-KEP",
                         "SW-Revision S-KEP", Handling::ReadWrite),
    identificationString(oid::phys_hw_rev_amp,
                         "HW-Rev. amp.  |de|HW-Rev. Verstär.  |fr|HW-Rev. amplifier  |it|HW-Rev. amplifier"_t,
                         "HW-Revision amplifier", Handling::ReadWrite),
    identificationString(oid::phys_hw_ident_amp,
                         "HW-Ident. amplifier  |de|HW-Ident. Verst.",
                         "HW-Ident. amplifier", Handling::ReadWrite),
    identificationString(oid::phys_sw_rev_amp,
                         "SW-Rev. amp.  |de|SW-Rev. Verstär.  |fr|SW-Revision amplifier  |it|SW-Revision amplifier"_t,
                         "SW-Revision amplifier", Handling::ReadOnly),
    identificationString(oid::phys_sw_ident_amp,
                         "SW-Ident. amplifier  |de|SW-Ident. Verstär."_t,
                         "SW-Ident. amplifier", Handling::ReadWrite),
    identificationString(oid::phys_prod_num_amp,
                         "Prod-No. amplifier  |de|Prod-Nr. Verstärker  |fr|No. prod. amplifier  "
                         "|it|No. prod. amplifier"_t,
                         "Prod-No. amplifier", Handling::ReadWrite),
    identificationString(oid::phys_sw_rev_t_kep,
                         "SW-Rev. T-KEP  |de|SW-Rev. T-KEP  |fr|SW-Rev. T-KEP  |it|SW-Rev. T-KEP",
                         "SW-Revision T-KEP", Handling::ReadWrite),
    identificationString(oid::phys_hw_rev_io,
                         "HW-Revision I/O  |de|HW-Rev. A/E",
                         "HW-Revision I/O", Handling::ReadWrite),
    identificationString(oid::phys_hw_ident_io, "HW-Ident I/O  |de|HW-Ident A/E", "HW-Ident. I/O", Handling::ReadWrite),
    identificationString(oid::phys_sw_rev_io,
                         "SW-Revision I/O  |de|SW-Rev. A/E  |fr|SW-Rev. E/S  |it|SW-Rev. I/O",
                         "SW-Revision I/O", Handling::ReadOnly),
    identificationString(oid::phys_sw_ident_io,
                         "SW-Ident. I/O  |de|SW-Ident. A/E  |fr|SW-Ident. I/O  |it|SW-Ident. I/O",
                         "SW-Ident. I/O", Handling::ReadOnly),
    identificationString(oid::phys_prod_num_io,
                         "Prod-No. I/O  |de|Prod-Nr.  A/E  |fr|No. prod. E/S  |it|No. prod. I/O",
                         "Prod-No. I/O", Handling::ReadWrite),
    {oid::phys_io_type, kIoTypeLabel, "I/O Type", kBlockParameterClass, ddTypeEnumerated, 1, 0, integer(0),
     Handling::ReadOnly, kIoTypes},
    {oid::trans1_unit_corr_vol_flow, "Unit cor.vol.fl  |de|Einht.Normvol.Fl", " trans_unit_corr_vol_flow_help",
     kBlockParameterClass, ddTypeEnumerated, 2, 0, integer(1524), Handling::ReadWrite, kCorrectedVolumeFlowUnits},
};

// --- The display language -------------------------------------------------------------

constexpr Enumerator kLanguages[] = {
    {0, "English"}, {1, "Deutsch"}, {2, "Français"_t}, {3, "Español"_t}, {4, "Italiano"},
};
// Offered on Korvant 30 only.
constexpr Enumerator kMoreLanguages[] = {
    {5, "Nederlands"}, {6, "Dansk"}, {7, "Norsk"}, {8, "Svenska"}, {9, "Suomi"}, {10, "Bahasa  Indonesia"},
};
// Appended last in both larger variants, so codes always run upward. kKorvant30 lists 0 to 11 in
// order, while kKorvant10 goes from 4 straight to 11 and never offers 5 to 10.
constexpr Enumerator kJapanese[] = {{11, "Japanese"}};

// The model variant.
enum Variant : conditions::Outcome { kOtherVariant, kKorvant10, kKorvant30 };
// Maps the measid held for phys_measid to an outcome, kKorvant10 or kKorvant30 for their two ids.
// A measid matching neither lands in the default branch of the switch in language(), which adds
// nothing to the five common languages.
constexpr conditions::Statement kVariant =
    caseOf(oid::phys_measid, on(korvant::measid::kKorvant10, set(kKorvant10)),
           on(korvant::measid::kKorvant30, set(kKorvant30)));

// The five languages of every variant, then those of the model variant that
// the host holds, read once.
CDDObject* language(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    v.label("Language  |de|Sprache  |fr|Langue  |it|Lingua").help("Language").classes(kBlockParameterClass);
    // The five common languages go in first, so codes 0 to 4 exist in every variant and the
    // default integer(0), English, is always among the enumerators.
    v.enumerated(1, 0).defaultValue(integer(0)).enumerators(kLanguages);
    // choose evaluates kVariant, and the switch appends to the list already built. For example,
    // kKorvant30 ends with twelve languages, 0 to 11; kKorvant10 ends with six, 0 to 4 and 11; any
    // other variant keeps five.
    switch (v.choose(kVariant)) {
        case kKorvant10: v.enumerators(kJapanese); break;
        case kKorvant30: v.enumerators(kMoreLanguages).enumerators(kJapanese); break;
        default: break;
    }
    v.readWrite();
    return v.done();
}

// --- Display damping and contrast -----------------------------------------------------

struct DisplaySetting {
    int32_t id;
    const char* label;
    const char* help;
    // Each default lies inside its own range: damping 1.0 within 0 to 100 s, contrast 50.0 within
    // 10 to 100 %.
    double defaultValue;
    double minimum;
    double maximum;
    const char* unit;
};

// Both rows share displaySetting as their builder, so a new display setting is a new row here with
// its id, texts, default, range and unit.
constexpr DisplaySetting kDisplaySettings[] = {
    {oid::phys_display_damping,
     "Display damping  |de|Dämpfung Anzeige  |fr|Amortissement affichage  |it|Smorzamento display"_t,
     "Display damping", 1.0, 0.0, 100.0, "s"},
    {oid::phys_display_contrast, "Contrast LCD  |de|Kontrast LCD  |fr|Contraste LCD  |it|Contrasto LCD",
     "Contrast LCD", 50.0, 10.0, 100.0, "%"},
};

// One range; shown with no decimals, edited as any number.
CDDObject* displaySetting(AttributeCalculation& self, int context, CDDObject* object) {
    // The object's id picks the row, which lets one builder serve both ids the family registers;
    // the row is read by reference from the constexpr table.
    const DisplaySetting& row = build::rowOf(kDisplaySettings, build::idOf(object));
    build::Variable v(self, context, object);
    v.label(row.label).help(row.help).classes(kBlockParameterClass);
    v.floating(0).defaultValue(real(row.defaultValue)).displayFormat("3.0f");
    // The unit is a fixed text, s for damping and % for contrast, not a choice the user can
    // change; minimum and maximum bound the value the user may enter.
    v.minValue(real(row.minimum)).maxValue(real(row.maximum)).constantUnit(row.unit).readWrite();
    return v.done();
}

}  // namespace

// Three registrations: the module rows as fixed variables; phys_language through its own builder,
// because its enumerators depend on the variant; and the display settings as a family whose rows
// all go through displaySetting.
void describeModuleIdentification(description::Catalogue& catalogue) {
    catalogue.family(kModuleVariables, build::fixedVariableOf<kModuleVariables>);
    catalogue.builder(oid::phys_language, language);
    catalogue.family(kDisplaySettings, displaySetting);
}

}  // namespace physical
