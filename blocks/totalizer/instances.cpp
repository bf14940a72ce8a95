// The totalizers of the device, and how the template finds an instance's
// objects. Adding a totalizer is adding its descriptor here and to the list.
#include "blocks/totalizer/template.h"

namespace totalizer {

const Totalizer kTotalizer1 = {
    .token = "func2",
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
    .bookkeeping = {oid::local_func2_TOT_channel_new, oid::local_tot1_unit_massflow, oid::local_tot1_unit_volflow,
                    oid::local_tot1_unit_ref_volflow},
};

// Its block object lies in its own range, between the pages and the
// parameters, with a fixed number. Its menus put the offline access first
// and the online access after their items, and its methods their label
// first. No refresh relation: a change of the channel copy does not have
// the host read the unit again.
const Totalizer kTotalizer2 = {
    .token = "func3",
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
    .bookkeeping = {oid::local_func3_TOT_channel_new, oid::local_tot2_unit_massflow, oid::local_tot2_unit_volflow,
                    oid::local_tot2_unit_ref_volflow},
    .menuAccess = MenuAccess::OfflineFirstOnlineLast,
    .methodLabel = MethodLabel::First,
};

// As Totalizer 2 but for its builders' call orders, which are Totalizer 1's.
const Totalizer kTotalizer3 = {
    .token = "func4",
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
    .bookkeeping = {oid::local_func4_TOT_channel_new, oid::local_tot3_unit_massflow, oid::local_tot3_unit_volflow,
                    oid::local_tot3_unit_ref_volflow},
};

namespace {

constexpr const Totalizer* kTotalizers[] = {&kTotalizer1, &kTotalizer2, &kTotalizer3};

}  // namespace

std::span<const Totalizer* const> totalizers() { return kTotalizers; }

int32_t Totalizer::twin(int32_t role) const {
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
        default: break;
    }
    throw HostCannotAnswer{};  // the template names no other object of an instance
}

int32_t Totalizer::role(int32_t id) const {
    for (const RoleRange& range : kRoleRanges) {
        int32_t first = this->*range.instanceFirst;
        if (id >= first && id <= first + (range.last - range.first)) return range.first + (id - first);
    }
    if (refresh && id == refresh) return oid::CR_1940_Tot2;
    if (block.built && id == block.id) return oid::function_block_2;
    return 0;
}

const Totalizer& totalizerOf(int32_t id) {
    for (const Totalizer* t : kTotalizers)
        if (t->role(id)) return *t;
    throw HostCannotAnswer{};
}

Filled::Filled(const CDDObject* object)
    : totalizer(totalizerOf(build::idOf(object))), role(totalizer.role(build::idOf(object))) {}

CDDObject* blockObject(AttributeCalculation& self, int context, CDDObject* object) {
    const int32_t id = build::idOf(object);
    for (const Totalizer* t : kTotalizers) {
        if (t->block.id != id) continue;
        const BlockNumber& rule = t->block.number;
        build::Block b(self, context, object);
        b.type(ddBlockFunction);
        b.number(rule.profileSpecific != -1 && b.holds(conditions::eq(oid::phys_ident_number, 0))
                     ? rule.profileSpecific
                     : rule.number);
        b.kind(0);
        return b.done();
    }
    throw HostCannotAnswer{};
}

void describeTotalizers(description::Parts& parts) {
    for (const Totalizer* t : kTotalizers) {
        describePages(parts, *t);
        describeMethods(parts, *t);
        describeParameters(parts, *t);
        describeValues(parts, *t);
        describeLimits(parts, *t);
        describeCollections(parts, *t);
        describeCommands(parts, *t);
        describeRelations(parts, *t);
        if (t->block.built) parts.builder(t->block.id, blockObject);
    }
}

}  // namespace totalizer
