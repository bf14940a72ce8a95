// The shortcut variables and the user role. A shortcut variable names one
// function or parameter of the device and, through the description of its
// one value, tells the user where to find it or that the bus does not reach
// it. No menu, command or method names these variables.
#include "frame/rows.h"
#include "menus/describe.h"
#include "physical/texts.h"
#include "validity/korvant.h"

namespace menus {
namespace {

// The value description of the shortcuts whose function the online menu reaches; fifteen of the
// nineteen rows use it.
constexpr const char* kSeeOnlineMenu = "see Online Menu";
// The value description of the four shortcuts that have no counterpart over the bus.
constexpr const char* kNotAvailable = "Not available for PROFIBUS  |de|Über PROFIBUS nicht verfügbar"_t;
// Shared by both density reference value shortcuts, 1 and 2, so the two carry the same help.
constexpr const char* kDensityRefValueHelp = " trans_density_ref_value_help";
// Shared by both measuring point shortcuts, 1 and 2.
constexpr const char* kTestpointAssignHelp = " trans_service_testpoint_assign_help";

using build::kBlockParameterClass;
using build::kLocalClass;
using physical::kIdentNumberHelp;

// Help for the zero point adjustment shortcut alone; the adjustment shortcut under the local class
// gets the shorter "Zero point" instead.
constexpr const char* kZeroPointAdjustHelp =
    "Initiates an adjustment cycle that determines the true zero point   offset value during no-flow process "
    "conditions."
    "  |de|Startet einen Abgleichzyklus, der den Nullpunktoffset bei Stillstand   berechnet."
    "  |fr|Initialise un circuit de compensation qui calcule la valeur d'offset   du point zéro à l'arrêt."
    "  |it|Inizia un ciclo di compensazione che calcola il valore offset del   punto zero a impianto fermo."
    "  |es|Inicia un ciclo de calibración que calcula el valor offset del punto   cero durante un paro del caudal."_t;

// A shortcut variable: its label (on a Korvant 10 `korvant10Label` where
// one is given), its help (none where null), its class and the description
// of its one value.
struct Shortcut {
    // Object id that build::rowOf matches against the id of the object being described, so it
    // picks the row for `shortcut`.
    int32_t id;
    const char* label;
    const char* help;
    build::ClassSet classes;
    // Text of the variable's single enumerator, value 1, which is all the user sees as the
    // shortcut's value.
    const char* where;
    // Null keeps `label` on every variant; the two rows that give one drop the trailing number,
    // since a Korvant 10 offers only one such shortcut.
    const char* korvant10Label = nullptr;
};

// One variable per row, registered as a family in describeShortcuts; the order of rows has no
// effect on lookup.
constexpr Shortcut kShortcuts[] = {
    {oid::shortcut_System_reset, "System reset  |de|System Reset  |fr|Remise à zéro système  |it|Reset sistema"_t,
     "System reset", kLocalClass, kSeeOnlineMenu},
    {oid::shortcut_adjustment_zeropoint, "Zeropoint  |de|Nullpunkt  |fr|Zero  |it|Punto di zero", "Zero point",
     kLocalClass, kSeeOnlineMenu},
    {oid::shortcut_phys_ident_number, "Selection GSD  |de|Selection GSD", kIdentNumberHelp, kLocalClass,
     kSeeOnlineMenu},
    {oid::shortcut_phys_pa_set_unit_to_bus,
     "Set Unit to Bus  |de|Set Unit to Bus  |fr|Set Unit to Bus  |it|Set Unit to Bus", nullptr, kLocalClass,
     kSeeOnlineMenu},
    {oid::shortcut_trans1_zero_point_adjust,
     "Zero Point Adjust  |de|Nullpunkteinstellung  |fr|Réglage du point zéro  |it|Impostazione del punto zero  "
     "|es|Ajuste punto cero"_t,
     kZeroPointAdjustHelp, kBlockParameterClass, kSeeOnlineMenu},
    {oid::shortcut_trans1_density_ref_value, "Ref.value density 1  |de|Sollwert Dichte 1", kDensityRefValueHelp,
     kBlockParameterClass, kSeeOnlineMenu, "Ref.value density  |de|Sollwert Dichte"},
    {oid::shortcut_trans1_mode_dens_adjust, "Dens.Adj.Mode  |de|Mode Dichteabgleich", nullptr, kBlockParameterClass,
     kNotAvailable},
    {oid::shortcut_trans1_service_testpoint_assign, "Analyzing.Meas.point 1  |de|Messst.ausmessen 1",
     kTestpointAssignHelp, kBlockParameterClass, kSeeOnlineMenu, "Analyzing.Meas.point  |de|Messst.ausmessen"},
    {oid::shortcut_trans1_density_adjust_assign, "Density adjust  |de|Dichteabgleich",
     " trans_density_adjust_assign_help", kBlockParameterClass, kSeeOnlineMenu},
    {oid::shortcut_trans1_restore_origin, "Restore original  |de|Orig.Wiederherst",
     "Restore the Factory calibration for density  |de|Werkseinstellungen für die Dichte wiederherstellen"_t,
     kBlockParameterClass, kSeeOnlineMenu},
    {oid::shortcut_trans1_density_ref_2_value, "Ref.value density 2  |de|Sollwert Dichte 2", kDensityRefValueHelp,
     kBlockParameterClass, kNotAvailable},
    {oid::shortcut_trans1_service_testpoint_2_assign, "Analyzing.Meas.point 2  |de|Messst.ausmessen 2",
     kTestpointAssignHelp, kBlockParameterClass, kNotAvailable},
    {oid::shortcut_trans1_block_selection,
     "Block selection  |de|Block Auswahl  |fr|Block selection  |it|Block selection", "Block selection",
     kBlockParameterClass, kSeeOnlineMenu},
    {oid::shortcut_phys_pa_input_value, "Out value", nullptr, kBlockParameterClass, kSeeOnlineMenu},
    {oid::shortcut_trans1_out_value, "Display value  |de|Display value  |fr|Display value  |it|Display value", nullptr,
     kBlockParameterClass, kSeeOnlineMenu},
    {oid::shortcut_trans1_access_code, "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso"_t,
     "Access Code", kLocalClass, kSeeOnlineMenu},
    {oid::shortcut_define_private_code, "Define private code  |de|Kundencode  |fr|Code utilisateur  |it|Codice privato",
     "Define private code", kLocalClass, kSeeOnlineMenu},
    {oid::shortcut_trans1_status_access,
     "Status access  |de|Zustand Zugriff  |fr|Accès état fonction  |it|Stato accesso"_t, "Status access", kLocalClass,
     kSeeOnlineMenu},
    {oid::shortcut_std_Test_Anzeige, "Test display  |de|Test Anzeige", nullptr, kLocalClass, kNotAvailable},
};

// Builds the variable for the row whose id matches the object: label, optional help, class, then
// an enumeration with one value that only displays `where`.
CDDObject* shortcut(AttributeCalculation& self, int context, CDDObject* object) {
    const Shortcut& row = build::rowOf(kShortcuts, build::idOf(object));
    build::Variable v(self, context, object);
    // With a Korvant 10 label the label follows the model variant, tested where the page evaluates
    // it; otherwise one label holds on every variant.
    if (row.korvant10Label)
        v.label(korvant::kKorvant10, row.korvant10Label, row.label);
    else
        v.label(row.label);
    // A null help leaves the help attribute unset rather than setting an empty text.
    if (row.help) v.help(row.help);
    // One enumerator with value 1 carrying the row's `where` text; read-only, so the shortcut only
    // informs and is never written.
    v.classes(row.classes).enumerated(1, 1).enumerator({1, row.where}).readOnly();
    return v.done();
}

// The two user roles, value 0 for Maintenance and 1 for Specialist.
constexpr build::Enumerator kUserRoles[] = {{0, "Maintenance"}, {1, "Specialist"}};

// Builds the user role variable, the one variable here that the user may change.
CDDObject* userRole(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    // Default 0 starts the role at Maintenance; readWrite, unlike the read-only shortcuts.
    v.label().classes(kLocalClass).enumerated(1, 1).enumerators(kUserRoles).defaultValue(build::integer(0)).readWrite();
    return v.done();
}

}  // namespace

// Registers the shortcut table as one family, each row's id to `shortcut`, and the single user
// role object to its own builder.
void describeShortcuts(description::Catalogue& catalogue) {
    catalogue.family(kShortcuts, shortcut);
    catalogue.builder(oid::_FDT_UserRole, userRole);
}

}  // namespace menus
