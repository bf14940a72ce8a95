// What a full validity pass costs: every variable, method and menu asked once
// through the validity operation of its kind, on the stand-in host.
#include "frame/attribute_calculation.h"
#include "host/stand_in_host.h"
#include "registry/object_table.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

static void BM_ValidityPass(benchmark::State& state) {
    standin::StandInHost host;
    AttributeCalculation module;
    host.attachModule(&module);
    module.init(&host);
    module.buildAll();
    host.store().clearReceived();
    // Korvant 10, manufacturer-specific ident number, service access: the
    // rules that read take their longer paths.
    host.setValue("phys_measid", CDDCommonVariant(4));
    host.setValue("phys_ident_number", CDDCommonVariant(1));
    host.setValue("trans1_status_access", CDDCommonVariant(2));

    std::vector<std::unique_ptr<CDDObject>> objects;
    for (const registry::ObjectRow& row : registry::kObjectTable)
        if (row.kind == ddKindVariable || row.kind == ddKindMethod || row.kind == ddKindMenu)
            objects.emplace_back(ddNewObjectOfKind(module.definition(row.id)));

    for (auto _ : state) {
        int valid = 0;
        for (const auto& object : objects) {
            switch (object->getcDefinition()->getKind()) {
                case ddKindVariable: valid += module.calculateVariableValidity(1, object.get()); break;
                case ddKindMethod: valid += module.calculateMethodValidity(1, object.get()); break;
                default: valid += module.calculateMenuValidity(1, object.get()); break;
            }
        }
        benchmark::DoNotOptimize(valid);
        host.clearRequests();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(objects.size()));
}
BENCHMARK(BM_ValidityPass)->Unit(benchmark::kMicrosecond);
