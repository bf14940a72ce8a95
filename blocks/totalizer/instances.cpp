// The totalizer and role of an object, the block objects, and the
// registration of every totalizer's builders.
#include "profile/block_number.h"
#include "blocks/totalizer/template.h"

namespace totalizer {

namespace {

// The validity rules of a totalizer's objects; every other object of the
// block is always valid.
void describeRules(description::Catalogue& catalogue, const Totalizer& t) {
    if (!t.manufacturerSelectionOnly) return;
    for (int32_t role : {oid::func2_TOT_target_mode, oid::func2_TOT_actual_mode, oid::func2_TOT_total_value,
                         oid::func2_TOT_total_status_quality, oid::func2_TOT_total_status_limit})
        catalogue.rule(t.twin(role), validity::validInManufacturerSelection);
    catalogue.rule(t.twin(oid::OnlineDialog_simulation_func2), validity::invalidInProfileSelection);
}

}  // namespace

const Totalizer& totalizerOf(int32_t id) {
    for (const Totalizer* t : kTotalizers)
        if (t->role(id)) return *t;
    build::notInTable(id);
}

Filled::Filled(const CDDObject* object)
    : totalizer(totalizerOf(build::idOf(object))), role(totalizer.role(build::idOf(object))) {}

CDDObject* blockObject(AttributeCalculation& self, int context, CDDObject* object) {
    const int32_t id = build::idOf(object);
    for (const Totalizer* t : kTotalizers)
        if (t->block.id == id) return profile::buildBlockObject(self, context, object, t->block.number);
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
        if (t->block.built) catalogue.builder(t->block.id, blockObject);
    }
}

}  // namespace totalizer
