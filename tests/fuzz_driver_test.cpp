// The fuzz driver on seeded random inputs, in every build (the libFuzzer
// target runs it guided by coverage where the compiler is clang): requests
// of any kind, values of every kind, method runs and faults leave nothing
// behind and the module answers as before.
#include "tests/support/fuzz_driver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// KORVANT_FUZZ_RUNS and KORVANT_FUZZ_SEED set the number of inputs and
// the seed.
unsigned long setting(const char* name, unsigned long routine) {
    const char* text = std::getenv(name);
    if (!text || !*text) return routine;
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    return *end == '\0' ? value : routine;
}

TEST(FuzzDriver, SeededRandomInputsLeaveNothingBehind) {
    const unsigned long runs = setting("KORVANT_FUZZ_RUNS", 300);
    std::mt19937 random(static_cast<std::mt19937::result_type>(setting("KORVANT_FUZZ_SEED", 28)));
    int failed = 0;
    for (unsigned long run = 0; run < runs; ++run) {
        std::vector<uint8_t> input(random() % 2048);
        for (uint8_t& byte : input) byte = static_cast<uint8_t>(random());
        const std::string problem = testsupport::fuzzOne(input.data(), input.size());
        if (problem.empty() || ++failed > 10) continue;
        std::string hex;
        for (uint8_t byte : input) {
            char two[3];
            std::snprintf(two, sizeof two, "%02x", byte);
            hex += two;
        }
        ADD_FAILURE() << "input " << run << ": " << problem << "\n" << hex;
    }
    testsupport::fuzzTearDown();
}

}  // namespace
