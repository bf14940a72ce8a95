// Local variables that give the matrix pages fixed texts and selections:
// placeholders whose one value refers the user to a function in the device's
// own menu, the additional display line, the visible part of the menu tree
// and the totalizer selection. No command carries them.
#include "transducer/describe.h"
#include "transducer/parameter.h"
#include "validity/korvant.h"

namespace transducer {
namespace {

using build::Enumerator;

// Each of these five texts serves one placeholder twice, as its label and as the text of its only
// enumerator, so the user sees where in the device menu the function is reached.
constexpr const char* kAdjustment = "see Menu Device: Adjustment  |de|s. Menü Gerät: Abgleich"_t;
constexpr const char* kZeropointAdjustment =
    "see Menu Device/Adjustment: Zeropoint adjust.  |de|s. Menü Gerät/Abgleich: Nullpunkt abgl."_t;
constexpr const char* kDensityAdjustment =
    "see Menu Device/Adjustment: Density adjust  |de|s. Menü Gerät/Abgleich: Dichteabgleich"_t;
constexpr const char* kMeasuringPoint =
    "see Menu Device/Adjustment: Analyzing.Meas.point.  |de|s. Menü Gerät/Abgleich: Messst.ausmessen."_t;
constexpr const char* kRestoreOrigin =
    "see Menu Device/Adjustment: Restore origin.  |de|s. Menü Gerät/Abgleich: Orig.Wiederherst."_t;

// Rows read id, label, help, pointer. Only std_Not_implemented and the troubleshooting row carry
// help, and the last row gives no label, only its enumerator text.
constexpr Placeholder kPlaceholders[] = {
    {oid::std_adjustment_enum, kAdjustment, nullptr, kAdjustment},
    {oid::std_adjustment_zeropoint_enum, kZeropointAdjustment, nullptr, kZeropointAdjustment},
    {oid::std_adjustment_density_enum, kDensityAdjustment, nullptr, kDensityAdjustment},
    {oid::std_adjustment_measpoint_enum, kMeasuringPoint, nullptr, kMeasuringPoint},
    {oid::std_adjustment_restore_ori_enum, kRestoreOrigin, nullptr, kRestoreOrigin},
    {oid::std_Not_implemented, " std_not_implemented",
     "This Message is a replacement for the value which is visble with 'Setmaster'  "
     "|de|Diese Meldung ist Ersatz für den in der 'Setmastr'-Darstellung sichtbaren Wert"_t,
     kNotAvailable},
    {oid::std_Rst_Datafailure_Verweis, "Troubleshooting  |de|Fehlerbehebung", " std_Rst_Datafailure_help",
     "see Menu Device: Troubleshooting  |de|s. Menü Gerät: Fehlerbehebung"_t},
    {oid::std_menu_device_adjust, nullptr, nullptr, "see Menu Device: Adjust  |de|s. Menü Gerät: Abgleich"_t},
};

// A one-byte signed integer, local and read only, with no default and no enumerators, unlike the
// placeholders of the table above.
CDDObject* additionalLine(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    v.label("Add. Line  |de| Zusatzzeile").help(" trans1_hmi_assign_line_2_help");
    v.classes(build::kLocalClass).signedInt(1).readOnly();
    return v.done();
}

// Values 0 to 2 choose which menu tree is visible; the builder below defaults to 2, which names
// both.
constexpr Enumerator kMenuTrees[] = {
    {0, "Linkora only  |de|Nur Linkora"},
    {1, "Setmaster only  |de|Nur Setmaster"},
    {2, "Linkora and Setmaster  |de|Linkora und Setmaster"},
};

// Unlike the placeholders, this local enumeration is read-write so the user can change the view.
// Its default 2 is the last enumerator of kMenuTrees.
CDDObject* menuTreeSelection(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    v.label("Standard view  |de|Standard Ansicht");
    v.help("Depending on the selection only a part of the menu tree is visible.  "
           "|de|Je nach Auswahl ist nur ein Teil des Menübaums sichtbar."_t);
    v.classes(build::kLocalClass).enumerated(1, 0).defaultValue(2).enumerators(kMenuTrees).readWrite();
    return v.done();
}

// Totalizer 1 is listed for every device, so the default 1 below always names an enumerator.
constexpr Enumerator kFirstTotalizer[] = {{1, "Totalizer 1  |de|Summenzähler 1"_t}};
// Korvant 30 only.
constexpr Enumerator kFurtherTotalizers[] = {
    {2, "Totalizer 2  |de|Summenzähler 2"_t},
    {3, "Totalizer 3  |de|Summenzähler 3"_t},
};

// enumerators is called a second time, with totalizers 2 and 3, only when the Korvant 30 condition
// holds. readWrite follows both calls, and done closes the variable as in the other builders.
CDDObject* totalizerSelection(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    v.label(" select_Totalizer").help(" select_Totalizer_help");
    v.classes(build::kLocalClass).enumerated(1, 0).defaultValue(1).enumerators(kFirstTotalizer);
    if (v.holds(korvant::kKorvant30)) v.enumerators(kFurtherTotalizers);
    v.readWrite();
    return v.done();
}

}  // namespace

// Placeholder rows go through placeholderOf, which finds each row by the object's id; the other
// three ids each get their own builder.
void describeSelectors(description::Catalogue& catalogue) {
    catalogue.family(kPlaceholders, placeholderOf<kPlaceholders>);
    catalogue.builder(oid::std_Zuordnung_Zeile2, additionalLine);
    catalogue.builder(oid::menutree_selection, menuTreeSelection);
    catalogue.builder(oid::select_Totalizer, totalizerSelection);
}

}  // namespace transducer
