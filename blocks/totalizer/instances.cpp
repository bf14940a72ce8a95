// The totalizer and role of an object, the block objects, and the
// registration of every totalizer's builders.
#include "profile/block_number.h"
#include "blocks/totalizer/template.h"

#include <cstddef>
#include <optional>

namespace totalizer {

namespace {

// The validity rules of a totalizer's objects; every other object of the
// block is always valid.
void describeRules(description::Catalogue& catalogue, const Totalizer& t) {
    if (!t.manufacturerSelectionOnly) return;
    const Variables& v = t.variables;
    for (int32_t id : {v.modes.target, v.modes.actual, v.totalValue, v.totalQuality, v.totalLimit})
        catalogue.rule(id, validity::validInManufacturerSelection);
    catalogue.rule(t.menus.simulationDialog, validity::invalidInProfileSelection);
}

// Every totalizer's objects, indexed for the searches at run time.
constexpr build::InstanceIndex kIndex{kTotalizers};

// The objects of a totalizer that lie in the block: all of objectsOf but the
// objects outside, its last group.
constexpr std::size_t kInBlock =
    build::kRolesOf<Totalizer>.size() - build::identifiersOf(kTemplateBlock.outside).size();
static_assert(build::kRolesOf<Totalizer>[kInBlock] == kTemplateBlock.outside.blockObject);

// Whether the template builds object `id` of `t`: one of its variables,
// commands, menus and methods, its relations, and its block object where it
// builds its own.
bool builds(const Totalizer& t, int32_t id) {
    const std::optional<std::size_t> at = kIndex.positionOf(t, id);
    return (at && *at < kInBlock) || (t.buildsBlockObject && id == t.outside.blockObject);
}

}  // namespace

int32_t twinAtRunTime(const Totalizer& t, int32_t role) { return kIndex.twin(t, role); }
int32_t roleAtRunTime(const Totalizer& t, int32_t id) { return kIndex.roleOf(t, id); }

const Totalizer& totalizerOf(int32_t id) {
    for (const Totalizer* t : kTotalizers)
        if (builds(*t, id)) return *t;
    build::notInTable(id);
}

Filled::Filled(const CDDObject* object)
    : totalizer(totalizerOf(build::idOf(object))), role(roleOf(totalizer, build::idOf(object))) {}

CDDObject* blockObject(AttributeCalculation& self, int context, CDDObject* object) {
    const int32_t id = build::idOf(object);
    for (const Totalizer* t : kTotalizers)
        if (t->outside.blockObject == id) return profile::buildBlockObject(self, context, object, t->blockNumber);
    build::notInTable(id);
}

void describeTotalizers(description::Catalogue& catalogue) {
    for (const Totalizer* t : kTotalizers) {
        describePages(catalogue, *t);
        describeMethods(catalogue, *t);
        describeParameters(catalogue, *t);
        describeValues(catalogue, *t);
        describeLimits(catalogue, *t);
        describeCollections(catalogue, *t);
        describeCommands(catalogue, *t);
        describeRelations(catalogue, *t);
        describeRules(catalogue, *t);
        if (t->buildsBlockObject) catalogue.builder(t->outside.blockObject, blockObject);
    }
}

}  // namespace totalizer
