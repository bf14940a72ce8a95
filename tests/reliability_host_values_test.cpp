// A host's values at the limits of their kinds: every conversion of the
// library's variant gives its stated result (saturation to the 32-bit range,
// NaN to 0, an infinity beyond the float's range), and the module reads such
// values through the methods that convert them and through a whole pass over
// the description without undefined behaviour (the sanitizer builds check
// float-cast-overflow) and without leaving anything behind.
#include "registry/object_ids.h"
#include "registry/object_table.h"
#include "tests/support/built_module.h"
#include "tests/support/full_pass.h"
#include "tests/support/fuzz_driver.h"
#include "tests/support/shell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

using testsupport::LeakGuard;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr float kFloatInfinity = std::numeric_limits<float>::infinity();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

struct Conversion {
    const char* what;
    CDDCommonVariant value;
    int asInt;
    float asFloat;  // compared bit for bit; NaN with any NaN
    bool asBool;
};

TEST(HostValues, EveryConversionOfTheVariantHasItsStatedResult) {
    const float floatMax = std::numeric_limits<float>::max();
    const Conversion cases[] = {
        {"huge", 1e308, kIntMax, kFloatInfinity, true},
        {"hugely negative", -1e20, kIntMin, -1e20f, true},
        {"NaN", kNaN, 0, std::numeric_limits<float>::quiet_NaN(), true},
        {"infinity", kInfinity, kIntMax, kFloatInfinity, true},
        {"minus infinity", -kInfinity, kIntMin, -kFloatInfinity, true},
        {"just below the int's top", 2147483647.9, kIntMax, 2147483648.0f, true},
        {"the int's top plus one", 2147483648.0, kIntMax, 2147483648.0f, true},
        {"just above the int's bottom", -2147483648.9, kIntMin, -2147483648.0f, true},
        {"the int's bottom minus one", -2147483649.0, kIntMin, -2147483648.0f, true},
        {"truncated toward zero", -3.9, -3, -3.9f, true},
        {"a float at its limit", floatMax, kIntMax, floatMax, true},
        {"beyond the float's range", 1e39, kIntMax, kFloatInfinity, true},
        {"rounds to the float's largest", 0x1.fffffefffp127, kIntMax, floatMax, true},
        {"rounds to infinity", 0x1.ffffffp127, kIntMax, kFloatInfinity, true},
        {"below the float's smallest", 1e-50, 0, 0.0f, true},
        {"minus zero", -0.0, 0, -0.0f, false},
        {"an int at its bottom", CDDCommonVariant(kIntMin), kIntMin, -2147483648.0f, true},
        {"an int at its top", CDDCommonVariant(kIntMax), kIntMax, 2147483648.0f, true},
        {"a float", CDDCommonVariant(2.5f), 2, 2.5f, true},
        {"bool", CDDCommonVariant(true), 1, 1.0f, true},
        {"a text beyond the int's range", CDDCommonVariant("99999999999"), kIntMax, 99999999999.0f, true},
        {"a text beyond it below", CDDCommonVariant("-99999999999"), kIntMin, -99999999999.0f, true},
        {"a text beyond every integer", CDDCommonVariant("1e400"), 1, kFloatInfinity, true},
        {"a text with digits first", CDDCommonVariant(CStrPP("12abc")), 12, 12.0f, true},
        {"an empty text", CDDCommonVariant(""), 0, 0.0f, false},
        {"empty", CDDCommonVariant(), 0, 0.0f, false},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.asInt, c.value.getInt());
        EXPECT_EQ(c.asInt, c.value.getLong());
        const float got = c.value.getFloat();
        if (std::isnan(c.asFloat)) EXPECT_TRUE(std::isnan(got)) << got;
        else EXPECT_EQ(std::bit_cast<uint32_t>(c.asFloat), std::bit_cast<uint32_t>(got)) << got;
        EXPECT_EQ(c.asBool, c.value.getBool());
    }
    // Arithmetic on two integers wraps as a 32-bit int does.
    EXPECT_EQ(kIntMin, (CDDCommonVariant(kIntMin) / CDDCommonVariant(-1)).getInt());
    EXPECT_EQ(1, (CDDCommonVariant(kIntMax) * CDDCommonVariant(kIntMax)).getInt());
    EXPECT_EQ(kIntMax, (CDDCommonVariant(kIntMin) - CDDCommonVariant(1)).getInt());
}

class HostValueMethodTest : public testsupport::BuiltModuleTest {};

// The generic synchronisation methods convert their operands: the value of
// a variable a named parameter names (read from the host), or a parameter's
// own value. Whatever the value, the run begins and ends as usual, reads
// what it reads, and leaves nothing behind.
TEST_F(HostValueMethodTest, GenericSynchronisationConvertsValuesAtEveryLimit) {
    const CDDCommonVariant limits[] = {1e308,
                                       -1e20,
                                       kNaN,
                                       kInfinity,
                                       -kInfinity,
                                       CDDCommonVariant(std::numeric_limits<float>::max()),
                                       CDDCommonVariant(kIntMin),
                                       CDDCommonVariant(kIntMax),
                                       CDDCommonVariant("-99999999999"),
                                       CDDCommonVariant(""),
                                       CDDCommonVariant()};
    for (int32_t id : {oid::method_integer_sync, oid::method_integer_sync_fx, oid::method_float_sync}) {
        for (const CDDCommonVariant& limit : limits) {
            SCOPED_TRACE(nameOf(id) + " with " + limit.toText());
            {
                ddlib::CallLog::Suppress hostsOwnWork;
                host->setValue("trans1_density", limit);
            }
            // A parameter that names the variable, one whose own value is the
            // limit, and one whose identifier is the limit (which names no
            // variable: nothing is read for it).
            for (const auto& [name, value] :
                 std::vector<std::pair<std::string, CDDCommonVariant>>{{"a", CDDCommonVariant(oid::trans1_density)},
                                                                      {"", limit},
                                                                      {"b", limit}}) {
                CDDDefinition definition(module->definition(id));
                definition.getNamedParameters()->Add(CDDNamedVariant(CStrPP(name.c_str()), value));
                definition.getNamedParameters()->Add(CDDNamedVariant(CStrPP("c"), limit));
                CDDMethod method(definition);
                host->clearRequests();
                LeakGuard guard;
                EXPECT_EQ(42, module->executeMethod(1, &method, 5, false));
                const auto reads = std::count(host->requests().begin(), host->requests().end(),
                                              std::string("getVariableValue trans1_density"));
                EXPECT_EQ(name == "a" ? 1 : 0, reads);
            }
        }
    }
}

// Every variable of the description at one of the limits, in turn (the
// host's answer for each variable), twice with the limits shifted: every
// object filled, every validity asked and every method run, as a host does,
// with no exception and nothing left.
TEST(HostValues, AWholePassReadsEveryVariableAtTheLimits) {
    const CDDCommonVariant limits[] = {1e308, -1e20, kNaN, CDDCommonVariant("-99999999999")};
    auto pass = [&](size_t shift) {
        std::unique_ptr<AttributeCalculationInterface> module = testsupport::newModule(KORVANT_MODULE_PATH);
        standin::StandInHost host;
        host.attachModule(module.get());
        {
            ddlib::CallLog::Suppress hostsOwnWork;
            size_t i = shift;
            for (const registry::ObjectRow& row : registry::kObjectTable)
                if (row.kind == ddKindVariable) host.setValue(row.name, limits[i++ % std::size(limits)]);
        }
        const testsupport::PassOutcome outcome = testsupport::fullPass(*module, host, false);
        module.reset();
        EXPECT_EQ(host.runtimesCreated(), host.runtimesDeleted());
        EXPECT_EQ(std::vector<std::string>{}, outcome.wiringFaults);
        return outcome.caught;
    };
    // The first pass of the process also makes what the module makes once
    // per process: the second is checked for leaks.
    EXPECT_EQ(std::vector<std::string>{}, pass(0));
    LeakGuard guard;
    EXPECT_EQ(std::vector<std::string>{}, pass(1));
}

// The fuzz target's seed corpus (tests/fuzz/seeds): host values of every
// kind at their limits. Each seed runs clean, and the files in the tree are
// the seeds the driver writes (KORVANT_WRITE_FUZZ_SEEDS=1 writes them anew).
TEST(HostValues, TheFuzzSeedsRunCleanAndAreInTheTree) {
    const std::vector<std::pair<std::string, std::string>> seeds = testsupport::fuzzSeeds();
    EXPECT_LE(20u, seeds.size());
    for (const auto& [name, input] : seeds) {
        SCOPED_TRACE(name);
        EXPECT_EQ("", testsupport::fuzzOne(reinterpret_cast<const uint8_t*>(input.data()), input.size()));
    }
    testsupport::fuzzTearDown();
#if !defined(_WIN32)
    const std::filesystem::path folder = std::filesystem::path(__FILE__).parent_path() / "fuzz" / "seeds";
    const char* write = std::getenv("KORVANT_WRITE_FUZZ_SEEDS");
    if (write && std::string(write) == "1") {
        std::filesystem::create_directories(folder);
        for (const auto& [name, input] : seeds) std::ofstream(folder / name, std::ios::binary) << input;
    }
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(seeds.size(), files);
    for (const auto& [name, input] : seeds) {
        EXPECT_EQ(input, testsupport::fileText(folder / name)) << name;
    }
#endif
}

}  // namespace
