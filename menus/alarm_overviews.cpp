// The alarm overview page of every function block: for each of the block's
// four limit alarms, from the upper alarm down to the lower alarm, the
// limit, the alarm's state and the output value recorded with it. The state
// and value come as members of the block's blank collection, with the
// member's description and help. No value of the device changes a page.
#include "frame/builders.h"
#include "menus/subsystems.h"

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

constexpr AlarmOverview kOverviews[] = {
    {oid::Page_alarm_overview_func1, true, oid::func1_blank, oid::func1_AI_hi_hi_lim, oid::func1_AI_hi_lim,
     oid::func1_AI_lo_lim, oid::func1_AI_lo_lo_lim},
    {oid::Page_alarm_overview_func2, false, oid::func2_blank, oid::func2_TOT_hi_hi_lim, oid::func2_TOT_hi_lim,
     oid::func2_TOT_lo_lim, oid::func2_TOT_lo_lo_lim},
    {oid::Page_alarm_overview_func3, false, oid::func3_blank, oid::func3_TOT_hi_hi_lim, oid::func3_TOT_hi_lim,
     oid::func3_TOT_lo_lim, oid::func3_TOT_lo_lo_lim},
    {oid::Page_alarm_overview_func4, false, oid::func4_blank, oid::func4_TOT_hi_hi_lim, oid::func4_TOT_hi_lim,
     oid::func4_TOT_lo_lim, oid::func4_TOT_lo_lo_lim},
    {oid::Page_alarm_overview_func5, false, oid::func5_blank, oid::func5_AI_hi_hi_lim, oid::func5_AI_hi_lim,
     oid::func5_AI_lo_lim, oid::func5_AI_lo_lo_lim},
    {oid::Page_alarm_overview_func6, false, oid::func6_blank, oid::func6_AI_hi_hi_lim, oid::func6_AI_hi_lim,
     oid::func6_AI_lo_lim, oid::func6_AI_lo_lo_lim},
    {oid::Page_alarm_overview_func12, true, oid::func12_blank, oid::func12_AI_hi_hi_lim, oid::func12_AI_hi_lim,
     oid::func12_AI_lo_lim, oid::func12_AI_lo_lo_lim},
    {oid::Page_alarm_overview_func13, true, oid::func13_blank, oid::func13_AI_hi_hi_lim, oid::func13_AI_hi_lim,
     oid::func13_AI_lo_lim, oid::func13_AI_lo_lo_lim},
    {oid::Page_alarm_overview_func14, true, oid::func14_blank, oid::func14_AI_hi_hi_lim, oid::func14_AI_hi_lim,
     oid::func14_AI_lo_lim, oid::func14_AI_lo_lo_lim},
    {oid::Page_alarm_overview_func15, true, oid::func15_blank, oid::func15_AI_hi_hi_lim, oid::func15_AI_hi_lim,
     oid::func15_AI_lo_lim, oid::func15_AI_lo_lo_lim},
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
    m.access(0).label(kOverviewLabel);
    if (row.help) m.help(kColumnsHelp);
    m.items(items);
    return m.done();
}

}  // namespace

void describeAlarmOverviews(description::Catalogue& catalogue) { catalogue.family(kOverviews, alarmOverview); }

}  // namespace menus
