// The sensor adjustments: the tool's adjustment menu, the zero-point
// dialogs and pages, and the density adjustment with its dialogs for the
// reference value, the measurement of the fluid, the adjustment itself and
// the restoring of the factory calibration. Each dialog pairs the
// transducer parameter that starts the adjustment in the device
// (qualification 3) with its host-side copy and ends with its transfer
// method. The single-point dialogs name their point by model variant: a
// Korvant 10 has one point, any other variant numbers it 1, beside the
// two-point dialog's second point.
#include "frame/rows.h"
#include "menus/describe.h"
#include "validity/korvant.h"

namespace menus {
namespace {

using build::accessAfterItems;
using build::MenuItem;
using build::qualified;
using conditions::any;

constexpr const char* kZeroPointLabel = "Zeropoint adjust  |de|Nullpunkt abgl.";
constexpr const char* kDensityAdjustLabel = "Density adjust  |de|Dichteabgleich";

constexpr MenuItem kTwoPointItems[] = {
    oid::OnlineDialog_Sollwert_Dichte,   oid::OnlineDialog_Messstoff_ausmessen,
    oid::OnlineDialog_Sollwert_Dichte_2, oid::OnlineDialog_Messstoff_ausmessen_2,
    oid::OnlineDialog_Dichte_abgleich,   oid::OnlineDialog_Original_wiederhestellen,
};
constexpr MenuItem kSecondReferenceItems[] = {qualified(oid::trans1_density, 1), oid::trans1_density_ref_2_value,
                                              oid::method_uebertragen_ref_2_Dichte};
constexpr MenuItem kZeroPointReadItems[] = {qualified(oid::trans1_zero_point_adjust, 3),
                                            oid::local_trans1_zero_point_adjust, oid::trans1_zero_point_tv,
                                            oid::method_uebertragen_trans1_zero_point_adjust};
constexpr MenuItem kZeroPointWriteItems[] = {oid::Page_Nullpunkt_abgleich_rw, oid::Page_Nullpunkt};
constexpr MenuItem kZeroPointPageItems[] = {qualified(oid::trans1_zero_point_adjust, 3),
                                            oid::local_trans1_zero_point_adjust, oid::trans1_zero_point_tv};
constexpr MenuItem kZeroPointItems[] = {oid::trans1_zero_point_tv};
constexpr MenuItem kSecondMeasuringItems[] = {qualified(oid::trans1_service_testpoint_2_assign, 3),
                                              oid::local_trans1_service_testpoint_2_assign,
                                              oid::method_uebertragen_messtoff_ausmessen_2};
constexpr MenuItem kDensityAdjustItems[] = {qualified(oid::trans1_density_adjust_assign, 3),
                                            oid::local_trans1_density_adjust_assign,
                                            oid::method_uebertragen_Dichte_abgleich};
constexpr MenuItem kRestoreItems[] = {qualified(oid::trans1_restore_origin, 3), oid::local_trans1_restore_origin,
                                      oid::method_uebertragen_original_wiederherstellen};

// The dialogs with offline access set it before their labels, those with
// online access after their items.
constexpr build::FixedMenu kDialogs[] = {
    {oid::OnlineDialog_Dichte_abgleich_Zweipunkt, "Density adjust (2 Point)  |de|Dichteabgleich (2 Punkt)",
     kTwoPointItems},
    {oid::OnlineDialog_Sollwert_Dichte_2, "Ref.value density 2  |de|Sollwert Dichte 2", kSecondReferenceItems},
    {oid::OnlineDialog_Nullpunkt_abgleich_r, kZeroPointLabel, kZeroPointReadItems, accessAfterItems(ddAccessOnline)},
    {oid::OnlineDialog_Nullpunkt_abgleich_rw, kZeroPointLabel, kZeroPointWriteItems, accessAfterItems(ddAccessOnline)},
    {oid::Page_Nullpunkt_abgleich_rw, kZeroPointLabel, kZeroPointPageItems, accessAfterItems(ddAccessOnline)},
    {oid::Page_Nullpunkt_abgleich_r, kZeroPointLabel, kZeroPointReadItems, accessAfterItems(ddAccessOnline)},
    {oid::Page_Nullpunkt, "Zeropoint  |de|Nullpunkt  |fr|Zero  |it|Punto di zero", kZeroPointItems,
     accessAfterItems(ddAccessOnline)},
    {oid::OnlineDialog_Messstoff_ausmessen_2, "Analyzing.Meas.point 2  |de|Messst.ausmessen 2",
     kSecondMeasuringItems},
    {oid::OnlineDialog_Dichte_abgleich, kDensityAdjustLabel, kDensityAdjustItems, accessAfterItems(ddAccessOnline)},
    {oid::OnlineDialog_Original_wiederhestellen, "Restore original  |de|Orig.Wiederherst", kRestoreItems,
     accessAfterItems(ddAccessOnline)},
};

// A single-point dialog: its label on a Korvant 10 and on any other model
// variant, and its items; online access after the items.
struct PointDialog {
    int32_t id;
    const char* korvant10Label;
    const char* otherLabel;
    std::span<const MenuItem> items;
};

constexpr MenuItem kSinglePointItems[] = {oid::OnlineDialog_Sollwert_Dichte, oid::OnlineDialog_Messstoff_ausmessen,
                                          oid::OnlineDialog_Dichte_abgleich,
                                          oid::OnlineDialog_Original_wiederhestellen};
constexpr MenuItem kReferenceItems[] = {
    qualified(oid::trans1_density, 1), qualified(oid::trans1_density_ref_upper_range_value, 1),
    qualified(oid::trans1_density_ref_lower_range_value, 1), oid::trans1_density_ref_value,
    oid::method_uebertragen_ref_Dichte,
};
constexpr MenuItem kMeasuringItems[] = {qualified(oid::trans1_service_testpoint_assign, 3),
                                        oid::local_trans1_service_testpoint_assign,
                                        oid::method_uebertragen_messtoff_ausmessen};

constexpr PointDialog kPointDialogs[] = {
    {oid::OnlineDialog_Dichte_abgleich_komplett, kDensityAdjustLabel,
     "Density adjust (1 Point)  |de|Dichteabgleich (1 Punkt)", kSinglePointItems},
    {oid::OnlineDialog_Sollwert_Dichte, "Ref.value density  |de|Sollwert Dichte",
     "Ref.value density 1  |de|Sollwert Dichte 1", kReferenceItems},
    {oid::OnlineDialog_Messstoff_ausmessen, "Analyzing.Meas.point  |de|Messst.ausmessen",
     "Analyzing.Meas.point 1  |de|Messst.ausmessen 1", kMeasuringItems},
};

CDDObject* pointDialog(AttributeCalculation& self, int context, CDDObject* object) {
    const PointDialog& row = build::rowOf(kPointDialogs, build::idOf(object));
    build::Menu m(self, context, object, NoAnswer::GoesOn);
    m.label(korvant::kKorvant10, row.korvant10Label, row.otherLabel).items(row.items).access(ddAccessOnline);
    return m.done();
}

// The zero-point dialog that may write with customer or service access (the
// status compared for service access, and only then read again for
// customer access), the one that only reads otherwise; then the density
// adjustment.
CDDObject* adjustmentMenu(AttributeCalculation& self, int context, CDDObject* object) {
    build::Menu m(self, context, object, NoAnswer::GoesOn);
    m.access(ddAccessOffline).label("Adjustment  |de|Abgleich").items();
    bool access = m.holds(any(korvant::kServiceAccess, korvant::kCustomerAccess));
    m.item(access ? oid::OnlineDialog_Nullpunkt_abgleich_rw : oid::OnlineDialog_Nullpunkt_abgleich_r);
    m.item(oid::OnlineDialog_Dichte_abgleich_komplett);
    return m.done();
}

}  // namespace

void describeAdjustmentDialogs(description::Catalogue& catalogue) {
    catalogue.family(kDialogs, build::fixedMenuOf<kDialogs>);
    catalogue.family(kPointDialogs, pointDialog);
    catalogue.builder(oid::Menu_MSUE_Abgleich, adjustmentMenu);
}

}  // namespace menus
