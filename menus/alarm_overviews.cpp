// The alarm overview page of every function block: for each of the block's
// four limit alarms, from the upper alarm down to the lower alarm, the
// limit, the alarm's state and the output value recorded with it. The state
// and value come as members of the block's blank collection, with the
// member's description and help. No value of the device changes a page.
#include "blocks/analog_input/instances.h"
#include "blocks/totalizer/totalizer.h"
#include "frame/rows.h"
#include "menus/describe.h"

namespace menus {
namespace {

using build::MenuItem;

constexpr const char* kOverviewLabel = "Overview  |de|Übersicht  |fr|Synopsis  |it|Panoramica  |es|Sinopsis"_t;
constexpr const char* kColumnsHelp =
    "Column 1: limit, column 2: state, column 3: alarm value  |de|Spalte 1: Grenzwert, Spalte 2: Zustand, "
    "Spalte 3: Alarmwert  |fr|Colonne 1 : Valeur limite, Colonne 2 : Etat, Colonne 3 : Valeur de l'alarme  "
    "|it|Colonna 1: Valore limite, colonna 2: stato, colonna 3: valore di allarme  "
    "|es|Columna 1: límite, Columna 2: estado, Columna 3: valor alarma"_t;

// A block's overview page: whether it has the columns help, the block's
// blank collection and its four limits.
struct AlarmOverview {
    int32_t id;
    bool help;
    int32_t collection;
    int32_t hiHiLimit;
    int32_t hiLimit;
    int32_t loLimit;
    int32_t loLoLimit;
};

// The page of a block, an analog input or a totalizer: its objects from the
// block's descriptor (the limits in the order hi_hi, hi, lo, lo_lo).
template <class Block>
constexpr AlarmOverview overview(bool help, const Block& block) {
    const auto& limits = block.variables.limits;
    return {block.outside.alarmOverview, help, block.menus.blankCollection, limits[0], limits[1], limits[2], limits[3]};
}

constexpr AlarmOverview kOverviews[] = {
    overview(true, analog_input::kFunc1),
    overview(false, totalizer::kTotalizer1),
    overview(false, totalizer::kTotalizer2),
    overview(false, totalizer::kTotalizer3),
    overview(false, analog_input::kFunc5),
    overview(false, analog_input::kFunc6),
    overview(true, analog_input::kFunc12),
    overview(true, analog_input::kFunc13),
    overview(true, analog_input::kFunc14),
    overview(true, analog_input::kFunc15),
};

CDDObject* alarmOverview(AttributeCalculation& self, int context, CDDObject* object) {
    const AlarmOverview& row = build::rowOf(kOverviews, build::idOf(object));
    const int32_t c = row.collection;
    const MenuItem items[] = {
        build::qualified(row.hiHiLimit, 1), build::member(c, "hi_hi_alm_state"), build::member(c, "hi_hi_alm_value"),
        build::qualified(row.hiLimit, 1),   build::member(c, "hi_alm_state"),    build::member(c, "hi_alm_value"),
        build::qualified(row.loLimit, 1),   build::member(c, "lo_alm_state"),    build::member(c, "lo_alm_value"),
        build::qualified(row.loLoLimit, 1), build::member(c, "lo_lo_alm_state"), build::member(c, "lo_lo_alm_value"),
    };
    build::Menu m(self, context, object);
    m.access(ddAccessOnline).label(kOverviewLabel);
    if (row.help) m.help(kColumnsHelp);
    m.items(items);
    return m.done();
}

}  // namespace

void describeAlarmOverviews(description::Catalogue& catalogue) { catalogue.family(kOverviews, alarmOverview); }

}  // namespace menus
