// What the registration and the hand-over cost: buildAll on the stand-in host.
#include "frame/attribute_calculation.h"
#include "host/stand_in_host.h"

#include <benchmark/benchmark.h>

static void BM_BuildAll(benchmark::State& state) {
    for (auto _ : state) {
        standin::StandInHost host;
        AttributeCalculation module;
        host.attachModule(&module);
        module.init(&host);
        module.buildAll();
        benchmark::DoNotOptimize(host.store().objects().size());
        host.store().clearReceived();
    }
}
BENCHMARK(BM_BuildAll)->Unit(benchmark::kMillisecond);
