// The totalizer block template and its instances. The template is written
// once, on the objects of Totalizer 1 (instance `func2`): every builder and
// method names the objects it fills or uses by the identifier of that
// object in Totalizer 1, its role. A totalizer is a descriptor that says
// where its objects lie and what it has of its own; the template finds the
// instance of every object it is asked for, and the instance's object of
// every role it names (`twin`).
//
// Where the objects lie: the template's objects 908 to 932 (collections,
// pages, the two methods), 933 to 1034 (variables, the simulation dialog,
// the unit relation, the commands) and 2816 to 2821 (channel, limits,
// hysteresis) follow, in the same order, from the instance's own first
// identifiers on. The refresh relation of the channel copy (1035 in
// Totalizer 1) and the block object are the instance's own, or absent.
#pragma once

#include "profile/block_number.h"
#include "frame/builders.h"
#include "frame/description.h"
#include "frame/text.h"
#include "registry/object_ids.h"

#include <cstdint>

namespace totalizer {

// The block number of the block object (profile/block_number.h).
using profile::BlockNumber;

// The block object that the commands name, its number, and whether the
// template builds it: an instance whose block object lies in its own range
// has it built here; Totalizer 1's lies among the device-wide objects.
struct BlockObject {
    int32_t id;
    BlockNumber number;
    bool built;
};

// The unit bookkeeping of the device-wide procedures, per totalizer: the
// channel it last saw and the units it remembers for mass flow, volume flow
// and corrected volume flow. No builder of the template names them; they
// belong to the totalizer all the same.
struct Bookkeeping {
    int32_t channel;
    int32_t massFlowUnit;
    int32_t volumeFlowUnit;
    int32_t correctedVolumeFlowUnit;
};

// Where a method builder puts its label: after the method class (the
// template), or first.
enum class MethodLabel { AfterClass, First };

struct Totalizer {
    // The instance's objects: the twins of 908, 933 and 2816, the refresh
    // relation (0 where the instance has none) and the block object.
    int32_t firstOfPages;
    int32_t firstOfParameters;
    int32_t firstOfLateParameters;
    int32_t refresh;
    BlockObject block;

    // Texts: the block's name ("Totalizer 1  |de|Summenzähler 1") where the
    // template names the block, and the label of the totalized value.
    const char* blockLabel;
    const char* valueLabel;
    // The unit code of the unit "ton" among the mass units.
    int32_t ton;

    // Device-wide objects that the instance's builders name: the channel
    // copy (the unit's controlling variable, an item of the parameter tab,
    // the refresh relation's changed variable), the two post-edit actions
    // of the channel (the copy into the channel copy, then the unit
    // exchange), and the alarm overview page of the alarm window.
    int32_t channelCopy;
    int32_t copyChannel;
    int32_t saveAndRestoreUnits;
    int32_t alarmOverview;
    // The pages by which the device-wide menus offer the block: its online
    // display page, its simulation menu and its online tab. The template
    // builds none of them; the menus that list blocks take them from here
    // (menus/function_blocks.h).
    int32_t onlineDisplayPage;
    int32_t simulationMenu;
    int32_t onlineTab;
    Bookkeeping bookkeeping;

    // Where the instance's builders order their calls otherwise than the
    // template's.
    // Where a menu puts an offline (1) and an online (0) access code: after
    // the label, before the item list (the template's), or an offline access
    // first of all and an online access after the last item.
    build::MenuAccess::At offlineAccessAt = build::MenuAccess::At::AfterLabel;
    build::MenuAccess::At onlineAccessAt = build::MenuAccess::At::AfterLabel;
    MethodLabel methodLabel = MethodLabel::AfterClass;

    // Whether the block is there only in the manufacturer-specific
    // ident-number selection (validity/validity.h): its modes, total and
    // simulation dialog are then valid only there.
    bool manufacturerSelectionOnly = false;

    // The instance's object of `role` (an identifier of Totalizer 1's
    // objects, or of a device-wide object that Totalizer 1 names).
    constexpr int32_t twin(int32_t role) const;
    // The role of the instance's object `id`, 0 where `id` is none of its own.
    constexpr int32_t role(int32_t id) const;
};

// The three ranges of roles that every instance repeats in order.
struct RoleRange {
    int32_t first;
    int32_t last;
    int32_t Totalizer::*instanceFirst;
};
inline constexpr RoleRange kRoleRanges[] = {
    {oid::func2, oid::Tab_s_func2_tot_limits, &Totalizer::firstOfPages},
    {oid::func2_TOT_blk_reserve, oid::read_func2_TOT_lo_lo_alm, &Totalizer::firstOfParameters},
    {oid::func2_TOT_channel, oid::func2_TOT_alarm_hys, &Totalizer::firstOfLateParameters},
};

constexpr int32_t Totalizer::twin(int32_t role) const {
    for (const RoleRange& range : kRoleRanges)
        if (role >= range.first && role <= range.last) return this->*range.instanceFirst + (role - range.first);
    switch (role) {
        case oid::CR_1940_Tot2:
            if (refresh) return refresh;
            break;
        case oid::function_block_2: return block.id;
        case oid::func2_TOT_channel_new: return channelCopy;
        case oid::method_integer_sync__func2_TOT_channel_WITH_func2_TOT_channel_new: return copyChannel;
        case oid::method_save_and_restore_tot1_units: return saveAndRestoreUnits;
        case oid::Page_alarm_overview_func2: return alarmOverview;
        case oid::Page_display_func2_online: return onlineDisplayPage;
        case oid::DTM_simulation_func2_TOT: return simulationMenu;
        case oid::Tab_s_func2_ONLINE: return onlineTab;
        default: break;
    }
    build::notInTable(role);  // the template names no other object of an instance
}

constexpr int32_t Totalizer::role(int32_t id) const {
    for (const RoleRange& range : kRoleRanges) {
        const int32_t first = this->*range.instanceFirst;
        if (id >= first && id <= first + (range.last - range.first)) return range.first + (id - first);
    }
    if (refresh && id == refresh) return oid::CR_1940_Tot2;
    if (block.built && id == block.id) return oid::function_block_2;
    return 0;
}

// --- The totalizers of the device ------------------------------------------------------

// Totalizer 1 (`func2`), the template's.
inline constexpr Totalizer kTotalizer1 = {
    .firstOfPages = oid::func2,
    .firstOfParameters = oid::func2_TOT_blk_reserve,
    .firstOfLateParameters = oid::func2_TOT_channel,
    .refresh = oid::CR_1940_Tot2,
    // Built with the device-wide objects: block 4 in the profile-specific
    // ident-number selection, 7 in the manufacturer-specific one.
    .block = {oid::function_block_2, {7, 4}, false},
    .blockLabel = "Totalizer 1  |de|Summenzähler 1"_t,
    .valueLabel = "Totalizer 1 Output Value|de|Summenzähler 1 Ausgangswert"_t,
    .ton = 34048,
    .channelCopy = oid::func2_TOT_channel_new,
    .copyChannel = oid::method_integer_sync__func2_TOT_channel_WITH_func2_TOT_channel_new,
    .saveAndRestoreUnits = oid::method_save_and_restore_tot1_units,
    .alarmOverview = oid::Page_alarm_overview_func2,
    .onlineDisplayPage = oid::Page_display_func2_online,
    .simulationMenu = oid::DTM_simulation_func2_TOT,
    .onlineTab = oid::Tab_s_func2_ONLINE,
    .bookkeeping = {oid::local_func2_TOT_channel_new, oid::local_tot1_unit_massflow, oid::local_tot1_unit_volflow,
                    oid::local_tot1_unit_ref_volflow},
};

// Totalizer 2 (`func3`). Its block object lies in its own range, between
// the pages and the parameters, with a fixed number. Its menus put the
// offline access first and the online access after their items, and its
// methods their label first. No refresh relation: a change of the channel
// copy does not have the host read the unit again. The block is there only
// in the manufacturer-specific ident-number selection.
inline constexpr Totalizer kTotalizer2 = {
    .firstOfPages = oid::func3,
    .firstOfParameters = oid::func3_TOT_blk_reserve,
    .firstOfLateParameters = oid::func3_TOT_channel,
    .refresh = 0,
    .block = {oid::function_block_3, {8}, true},
    .blockLabel = "Totalizer 2  |de|Summenzähler 2"_t,
    .valueLabel = "Totalizer 2 Output Value|de|Summenzähler 2 Ausgangswert"_t,
    .ton = 1095,
    .channelCopy = oid::func3_TOT_channel_new,
    .copyChannel = oid::method_integer_sync__func3_TOT_channel_WITH_func3_TOT_channel_new,
    .saveAndRestoreUnits = oid::method_save_and_restore_tot2_units,
    .alarmOverview = oid::Page_alarm_overview_func3,
    .onlineDisplayPage = oid::Page_display_func3_online,
    .simulationMenu = oid::DTM_simulation_func3_TOT,
    .onlineTab = oid::Tab_s_func3_ONLINE,
    .bookkeeping = {oid::local_func3_TOT_channel_new, oid::local_tot2_unit_massflow, oid::local_tot2_unit_volflow,
                    oid::local_tot2_unit_ref_volflow},
    .offlineAccessAt = build::MenuAccess::At::BeforeLabel,
    .onlineAccessAt = build::MenuAccess::At::AfterItems,
    .methodLabel = MethodLabel::First,
    .manufacturerSelectionOnly = true,
};

// Totalizer 3 (`func4`): as Totalizer 2 but for its builders' call orders,
// which are Totalizer 1's.
inline constexpr Totalizer kTotalizer3 = {
    .firstOfPages = oid::func4,
    .firstOfParameters = oid::func4_TOT_blk_reserve,
    .firstOfLateParameters = oid::func4_TOT_channel,
    .refresh = 0,
    .block = {oid::function_block_4, {9}, true},
    .blockLabel = "Totalizer 3  |de|Summenzähler 3"_t,
    .valueLabel = "Totalizer 3 Output Value|de|Summenzähler 3 Ausgangswert"_t,
    .ton = 1095,
    .channelCopy = oid::func4_TOT_channel_new,
    .copyChannel = oid::method_integer_sync__func4_TOT_channel_WITH_func4_TOT_channel_new,
    .saveAndRestoreUnits = oid::method_save_and_restore_tot3_units,
    .alarmOverview = oid::Page_alarm_overview_func4,
    .onlineDisplayPage = oid::Page_display_func4_online,
    .simulationMenu = oid::DTM_simulation_func4_TOT,
    .onlineTab = oid::Tab_s_func4_ONLINE,
    .bookkeeping = {oid::local_func4_TOT_channel_new, oid::local_tot3_unit_massflow, oid::local_tot3_unit_volflow,
                    oid::local_tot3_unit_ref_volflow},
    .manufacturerSelectionOnly = true,
};

// Every totalizer of the device. Lists that the host sees in an order of
// their own (the device-wide menus, the dependents table) write that order
// and are checked against this list.
inline constexpr const Totalizer* kTotalizers[] = {&kTotalizer1, &kTotalizer2, &kTotalizer3};

// The totalizer whose own object `id` is (build::notInTable for none: the
// builder table sends only the totalizers' objects).
const Totalizer& totalizerOf(int32_t id);

// Lists the builders and methods of every totalizer.
void describeTotalizers(description::Catalogue& catalogue);

// The builder of an instance's block object; the block objects that lie
// among the device-wide objects may be built with it too.
CDDObject* blockObject(AttributeCalculation& self, int context, CDDObject* object);

}  // namespace totalizer
