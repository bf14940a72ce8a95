// The three collections of the totalizer block and its two relations. The
// collections give some of the block's variables a member name, by which the
// pages find them, and a description of their own: the block (`func2`), the
// alarm summary (`func2_short`), and the mode, the output and the four alarm
// records (`func2_blank`). The unit relation has the host read the values
// expressed in the totalizer unit again when the unit changes; the refresh
// relation, where the instance has one, the unit when the channel copy does.
#include "blocks/totalizer/texts.h"
#include "profile/limit_texts.h"
#include "profile/texts.h"

#include <array>

namespace totalizer {
namespace {

// Roles: Totalizer 1's objects (totalizer.h).
constexpr const Variables& v = kTemplateBlock.variables;
constexpr const Menus& m = kTemplateBlock.menus;

// A member: its name, the role of what it names, its description (null:
// the instance's block label). Every member help is empty.
struct MemberRow {
    const char* name;
    int32_t item;
    const char* description;
};

constexpr MemberRow kBlockMembers[] = {
    {"actual_mode", v.modes.actual, nullptr},
    {"out", v.totalValue, nullptr},
};
constexpr MemberRow kShortMembers[] = {{"alarm_sum", v.alarmSums.current, kAlarmSummaryLabel}};
// The mode, the output, the four alarm states from low-low to high-high,
// then the four alarm values in the same order.
using profile::alarm_record::kRecords;
constexpr MemberRow kBlankMembers[] = {
    {"actual_mode", v.modes.actual, profile::kActualMode.label},
    {"out", v.totalValue, kOutputValueLabel},
    {"lo_lo_alm_state", v.records[LoLo].state, kRecords[LoLo].stateDescription},
    {"lo_alm_state", v.records[Lo].state, kRecords[Lo].stateDescription},
    {"hi_alm_state", v.records[Hi].state, kRecords[Hi].stateDescription},
    {"hi_hi_alm_state", v.records[HiHi].state, kRecords[HiHi].stateDescription},
    {"lo_lo_alm_value", v.records[LoLo].value, kRecords[LoLo].valueDescription},
    {"lo_alm_value", v.records[Lo].value, kRecords[Lo].valueDescription},
    {"hi_alm_value", v.records[Hi].value, kRecords[Hi].valueDescription},
    {"hi_hi_alm_value", v.records[HiHi].value, kRecords[HiHi].valueDescription},
};

struct CollectionRow {
    int32_t id;
    std::span<const MemberRow> members;
};

constexpr CollectionRow kCollections[] = {
    {m.collection, kBlockMembers},
    {m.shortCollection, kShortMembers},
    {m.blankCollection, kBlankMembers},
};

constexpr std::size_t kMostMembers = std::size(kBlankMembers);

// An empty label (a collection has no other), then the members.
CDDObject* collection(AttributeCalculation& self, int context, CDDObject* object) {
    const Filled f(object);
    const CollectionRow& row = build::templateRow(kCollections, f.role);
    std::array<build::Member, kMostMembers> members{};
    for (std::size_t i = 0; i < row.members.size(); ++i) {
        const MemberRow& member = row.members[i];
        members.at(i) = {member.name, f.twin(member.item),
                         member.description ? member.description : f.totalizer.blockLabel};
    }
    build::Collection c(self, context, object);
    c.label().members({members.data(), row.members.size()});
    return c.done();
}

// --- Relations ------------------------------------------------------------------------

// The values expressed in the totalizer unit.
constexpr int32_t kInUnit[] = {
    v.totalValue, v.presetTotal, v.limits[LoLo], v.limits[Lo], v.limits[Hi], v.limits[HiHi], v.alarmHysteresis,
};

CDDObject* unitRelation(AttributeCalculation& self, int context, CDDObject* object) {
    const Filled f(object);
    build::Unit u(self, context, object);
    u.unit(f.totalizer.variables.unit).reread(Twins(f.totalizer, kInUnit));
    return u.done();
}

// The unit's enumerators follow the channel copy: its change has the host
// read the unit again.
CDDObject* refreshRelation(AttributeCalculation& self, int context, CDDObject* object) {
    const Filled f(object);
    build::Refresh r(self, context, object);
    r.reread({f.totalizer.variables.unit}).changed({f.totalizer.outside.channelCopy});
    return r.done();
}

}  // namespace

void describeCollections(description::Catalogue& catalogue, const Totalizer& t) {
    family(catalogue, t, kCollections, collection);
}

void describeRelations(description::Catalogue& catalogue, const Totalizer& t) {
    catalogue.builder(t.unitRelation, unitRelation);
    if (t.refreshRelation) catalogue.builder(t.refreshRelation, refreshRelation);
}

}  // namespace totalizer
