// The pages below the observe and diagnosis roles: the measured values of
// the transducer block, the display page of every function block, and the
// general diagnosis page with the physical block's identification. No page
// chooses its items by a current value.
#include "blocks/analog_input/instances.h"
#include "blocks/totalizer/totalizer.h"
#include "frame/rows.h"
#include "menus/describe.h"

namespace menus {
namespace {

using build::MenuItem;
using build::qualified;

// A page whose items the description fixes whole: label, then online access.
struct Page {
    int32_t id;
    const char* label;
    std::span<const MenuItem> items;
};

constexpr MenuItem kGeneralDiagnosisItems[] = {
    qualified(oid::phys_tag_desc, 1),
    oid::phys_device_man_id,
    oid::phys_device_id,
    oid::phys_device_ser_num,
    oid::phys_software_rev,
    oid::phys_hardware_rev,
    qualified(oid::phys_install_date, 1),
    qualified(oid::phys_write_locking, 1),
    oid::phys_diagnosis,
    oid::phys_actual_error_code,
};
constexpr MenuItem kMeasuredValueItems[] = {
    qualified(oid::trans1_mass_flow_value, 1),    qualified(oid::trans1_volume_flow_value, 1),
    qualified(oid::trans1_corr_vol_flow_value, 1), qualified(oid::trans1_density, 1),
    qualified(oid::trans1_ref_density_value, 1),  qualified(oid::trans1_temperature_value, 1),
    qualified(oid::phys_actual_error_code, 1),
};

constexpr Page kPages[] = {
    {oid::Page_diagnosis_general, "General  |de|Allgemein  |fr|Général  |it|Generale  |es|General"_t,
     kGeneralDiagnosisItems},
    {oid::DTM_Observe_MeasuredValue, "Measured value|de|Messwert", kMeasuredValueItems},
};

CDDObject* page(AttributeCalculation& self, int context, CDDObject* object) {
    const Page& row = build::rowOf(kPages, build::idOf(object));
    build::Menu m(self, context, object);
    m.label(row.label).access(ddAccessOnline).items(row.items);
    return m.done();
}

// The display page of a function block: its output value (qualified on an
// analog-input block, not on a totalizer), actual mode, the quality and
// limit parts of the output status, channel, and an analog-input block's
// simulation switch. The page of a block that is there only in the
// manufacturer-specific ident-number selection is invalid in the profile's.
struct DisplayPage {
    int32_t id;
    bool manufacturerSelectionOnly;
    const char* label;
    int32_t out;
    int32_t actualMode;
    int32_t quality;
    int32_t limit;
    int32_t channel;
    int32_t simulation = 0;  // none on a totalizer

    bool analogInput() const { return simulation != 0; }
};

// The page of an analog-input block: the page and its objects from the
// block's descriptor, under `label`.
constexpr DisplayPage analogInputPage(const analog_input::AnalogInput& block, const char* label) {
    const analog_input::Variables& v = block.variables;
    return {block.outside.onlineDisplayPage,
            block.manufacturerSelectionOnly,
            label,
            v.outValue,
            v.modes.actual,
            v.outQuality,
            v.outLimit,
            v.channel,
            v.simulationEnabled};
}

// The page of an analog-input block that carries the label of the block's
// output value. (Two functions rather than a label that may be null: a
// sanitizer build does not take the comparison of a constant text's address
// with null as a constant expression.)
constexpr DisplayPage analogInputPage(const analog_input::AnalogInput& block) {
    return analogInputPage(block, block.outValueLabel);
}

// The page of a totalizer: the totalizer's name, and its objects from its
// descriptor.
constexpr DisplayPage totalizerPage(const totalizer::Totalizer& t) {
    return {t.outside.onlineDisplayPage,
            t.manufacturerSelectionOnly,
            t.blockLabel,
            t.variables.totalValue,
            t.variables.modes.actual,
            t.variables.totalQuality,
            t.variables.totalLimit,
            t.variables.channel};
}

constexpr DisplayPage kDisplayPages[] = {
    analogInputPage(analog_input::kFunc1,
                    "Function Block 1 - Analog Input  |fr|Bloc fonctionnel 1 - Entrée analogique  "
                    "|it|Blocco funzionale 1 - Ingresso analogico  |es|Bloque de función 1 - Entrada analógica"_t),
    analogInputPage(analog_input::kFunc5),
    analogInputPage(analog_input::kFunc12),
    analogInputPage(analog_input::kFunc13),
    analogInputPage(analog_input::kFunc14),
    analogInputPage(analog_input::kFunc15),
    analogInputPage(analog_input::kFunc6),
    totalizerPage(totalizer::kTotalizer1),
    totalizerPage(totalizer::kTotalizer2),
    totalizerPage(totalizer::kTotalizer3),
};

CDDObject* displayPage(AttributeCalculation& self, int context, CDDObject* object) {
    const DisplayPage& row = build::rowOf(kDisplayPages, build::idOf(object));
    const MenuItem items[] = {
        qualified(row.out, row.analogInput() ? 1 : 0), row.actualMode, qualified(row.quality, 1),
        qualified(row.limit, 1), qualified(row.channel, 1), qualified(row.simulation, 1),
    };
    build::Menu m(self, context, object);
    m.label(row.label).access(ddAccessOnline).items(std::span(items, row.analogInput() ? 6 : 5));
    return m.done();
}

}  // namespace

void describeMeasuredValuePages(description::Catalogue& catalogue) {
    catalogue.family(kPages, page);
    catalogue.family(kDisplayPages, displayPage);
    for (const DisplayPage& row : kDisplayPages)
        if (row.manufacturerSelectionOnly) catalogue.rule(row.id, validity::invalidInProfileSelection);
}

}  // namespace menus
