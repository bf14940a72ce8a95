// What a host pays for the module, through its exports: loading and
// building, filling objects, asking validity, running methods.
#include "bench/loaded_module.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace {

using bench::LoadedModule;

// Loading the module's file, init and buildAll (the registration of every
// object and the hand-over), then unloading it.
void BM_LoadAndBuildAll(benchmark::State& state) {
    for (auto _ : state) {
        LoadedModule loaded;
        benchmark::DoNotOptimize(loaded.host().store().objects().size());
    }
}
BENCHMARK(BM_LoadAndBuildAll)->Unit(benchmark::kMillisecond);

// Every object the module announced, filled once through its kind's slot.
void BM_FillEveryObject(benchmark::State& state) {
    LoadedModule loaded;
    const auto definitions = loaded.announced();
    for (auto _ : state) {
        for (const CDDDefinition* definition : definitions) benchmark::DoNotOptimize(loaded.fill(*definition));
        loaded.host().clearRequests();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(definitions.size()));
}
BENCHMARK(BM_FillEveryObject)->Unit(benchmark::kMillisecond);

// One object of each kind, filled on demand: the first object of the kind
// that the module announced.
void BM_FillOneOfKind(benchmark::State& state) {
    LoadedModule loaded;
    const CDDDefinition* chosen = nullptr;
    for (const CDDDefinition* definition : loaded.announced())
        if (definition->getKind() == state.range(0)) {
            chosen = definition;
            break;
        }
    if (!chosen) {
        state.SkipWithError("the module announces no object of this kind");
        return;
    }
    state.SetLabel(chosen->nameBytes());
    for (auto _ : state) {
        benchmark::DoNotOptimize(loaded.fill(*chosen));
        loaded.host().clearRequests();
    }
}
BENCHMARK(BM_FillOneOfKind)
    ->ArgName("kind")
    ->Arg(ddKindVariable)
    ->Arg(ddKindCommand)
    ->Arg(ddKindMenu)
    ->Arg(ddKindMethod)
    ->Arg(ddKindRefresh)
    ->Arg(ddKindUnit)
    ->Arg(ddKindCollection)
    ->Arg(ddKindBlock)
    ->Unit(benchmark::kMicrosecond);

// Every validity question a host can ask: every variable, method and menu
// once, under values that make the rules that read take their longer paths.
void BM_ValidityPass(benchmark::State& state) {
    LoadedModule loaded;
    loaded.setLongPathValues();
    int64_t asked = 0;
    for (const auto& object : loaded.host().store().objects()) {
        const enumDDObjectKind kind = object->getcDefinition()->getKind();
        asked += kind == ddKindVariable || kind == ddKindMethod || kind == ddKindMenu;
    }
    for (auto _ : state) {
        int valid = 0;
        for (const auto& object : loaded.host().store().objects()) valid += loaded.validity(*object);
        benchmark::DoNotOptimize(valid);
        loaded.host().clearRequests();
    }
    state.SetItemsProcessed(state.iterations() * asked);
}
BENCHMARK(BM_ValidityPass)->Unit(benchmark::kMicrosecond);

// Every method run once on the scripted runtime, which answers every call
// with success.
void BM_RunEveryMethod(benchmark::State& state) {
    LoadedModule loaded;
    std::vector<const CDDDefinition*> methods;
    for (const CDDDefinition* definition : loaded.announced())
        if (definition->getKind() == ddKindMethod) methods.push_back(definition);
    for (auto _ : state) {
        int results = 0;
        for (const CDDDefinition* method : methods) results += loaded.run(*method);
        benchmark::DoNotOptimize(results);
        loaded.host().clearRequests();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(methods.size()));
}
BENCHMARK(BM_RunEveryMethod)->Unit(benchmark::kMillisecond);

}  // namespace
