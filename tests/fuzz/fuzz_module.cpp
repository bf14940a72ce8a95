// The libFuzzer target: every input is a script of a host's requests, run on
// the module by the fuzz driver (tests/support/fuzz_driver.h). A crash, a
// sanitizer report, a leak or a module that answers otherwise afterwards
// stops the run with the input.
#include "tests/support/fuzz_driver.h"

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string problem = testsupport::fuzzOne(data, size);
    if (!problem.empty()) {
        std::fprintf(stderr, "korvant_fuzz: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
