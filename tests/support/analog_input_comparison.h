// Compares an analog-input block with the template's first block, object by
// object: each object of the instance is filled (and its check run) beside
// the template's object of the same role, the instance's object names are
// mapped to the template's, the texts in which the blocks are known to
// differ are exchanged, and what is left over is a difference. A test lists
// the differences its block's description gives and expects no others:
//
//     class Func13Test : public testsupport::AnalogInputComparison {};
//     TEST_F(Func13Test, DiffersFromTheTemplateOnlyWhereTheDescriptionSays) {
//         auto found = differences(kFunc12, kFunc13, {{kFunc13.blockLabel, kFunc12.blockLabel}});
//         expectOnly(found, {{oid::func12_AI_channel, "putValue(398)"}, ...});
//     }
//
// What is compared for every object: the library calls of its fill and the
// host requests the fill makes, once with every host value 0 and once with
// every host value 16 (manual mode, a quality of 16, a decimal point beyond
// 7), so that conditional attributes take both roads. The check method is
// compared by its runs: the runtime calls and the named values it hands over.
#pragma once

#include "blocks/analog_input/descriptor.h"
#include "tests/support/block_comparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

// Every object of a block by role, in one order for every block: the
// variables, commands and menus of its descriptor, then its unit relation,
// check method, block object and alarm overview page.
inline std::vector<int32_t> idsByRole(const analog_input::AnalogInput& block) {
    std::vector<int32_t> ids;
    auto append = [&ids](const auto& roles) {
        static_assert(sizeof(roles) % sizeof(int32_t) == 0, "a role table holds identifiers only");
        const std::size_t first = ids.size();
        ids.resize(first + sizeof(roles) / sizeof(int32_t));
        std::memcpy(ids.data() + first, &roles, sizeof(roles));
    };
    append(block.variables);
    append(block.commands);
    append(block.menus);
    ids.insert(ids.end(), {block.unitRelation, block.checkMethod, block.outside.blockObject,
                           block.outside.alarmOverview});
    return ids;
}

// One case of a block's hysteresis check: the limits and the hysteresis the
// runtime answers, and the hysteresis put (none where it is kept).
struct CheckCase {
    const char* what;
    float hiHi, loLo, hysteresis;
    std::optional<float> put;
};

class AnalogInputComparison : public BlockComparison {
protected:
    // The objects of `instance` whose fills or check runs differ from those
    // of `templateBlock`, by the template's object name. `texts` are the
    // instance's texts exchanged for the template's before comparing.
    Differences differences(const analog_input::AnalogInput& templateBlock, const analog_input::AnalogInput& instance,
                            const std::vector<TextPair>& texts = {}) {
        const std::vector<int32_t> templateIds = idsByRole(templateBlock), instanceIds = idsByRole(instance);
        std::vector<ObjectPair> pairs;
        for (std::size_t i = 0; i < templateIds.size(); ++i)
            if (templateIds[i] && instanceIds[i]) pairs.emplace_back(templateIds[i], instanceIds[i]);
        pairUp(pairs, texts);

        Differences found;
        for (const auto& [t, own] : pairs) {
            if (t == templateBlock.outside.alarmOverview) continue;
            // The block object is the block's only where one of the two builds its own.
            if (t == templateBlock.outside.blockObject && !templateBlock.buildsBlockObject && !instance.buildsBlockObject)
                continue;
            compareFills(found, t, own, {0, 16});
        }
        for (const CheckRun& run : kCheckRuns)
            compare(found, templateBlock.checkMethod, checkOf(templateBlock, run), checkOf(instance, run));
        return found;
    }

    // One run of the block's check with the runtime answering these limits
    // and this hysteresis, every item identifier 77 and endMethod 42: the
    // runtime calls the run made.
    std::vector<std::string> runCheck(const analog_input::AnalogInput& block, float hiHi, float loLo, float hysteresis,
                                      bool continueOnFailure = false) {
        standin::RuntimeScript& script = host->script();
        script.floats[nameOf(block.variables.limits[analog_input::HiHi])] = hiHi;
        script.floats[nameOf(block.variables.limits[analog_input::LoLo])] = loLo;
        script.floats[nameOf(block.variables.alarmHysteresis)] = hysteresis;
        script.itemId = 77;
        script.endResult = 42;
        const std::size_t before = host->runtimeCalls().size();
        EXPECT_EQ(42, execute(block.checkMethod, continueOnFailure));
        return {host->runtimeCalls().begin() + static_cast<long>(before), host->runtimeCalls().end()};
    }

    // Runs one case of the block's check and expects its calls: where the
    // hysteresis is kept, the save right after the three reads; where it is
    // replaced, the put, the two item lookups, the six named values (var_id
    // as `varId`, with every item identifier 77), the message and the save.
    void expectCheck(const analog_input::AnalogInput& block, const CheckCase& c, const std::string& varId) {
        SCOPED_TRACE(nameOf(block.checkMethod) + ": " + c.what);
        const std::string hysteresis = nameOf(block.variables.alarmHysteresis);
        const std::size_t named = host->namedValues().size();
        const std::vector<std::string> calls = runCheck(block, c.hiHi, c.loLo, c.hysteresis);
        ASSERT_GE(calls.size(), 7u);
        EXPECT_EQ("beginMethod(1," + nameOf(block.checkMethod) + ",0)", calls[0]);
        EXPECT_EQ(0u, calls[3].rfind("getFloatValue(" + hysteresis + ")", 0));
        EXPECT_EQ(c.put.has_value(), std::count(calls.begin(), calls.end(), "setNamedValues") == 1);
        auto put = std::find_if(calls.begin(), calls.end(),
                                [](const std::string& s) { return s.rfind("putFloatValue", 0) == 0; });
        if (!c.put) {
            EXPECT_EQ(calls.end(), put);
            EXPECT_EQ("saveValues", calls[4]);
            EXPECT_EQ(named, host->namedValues().size());
            return;
        }
        ASSERT_NE(calls.end(), put);
        ASSERT_GE(calls.end() - put, 9);
        std::ostringstream value;
        value << *c.put;
        EXPECT_EQ("putFloatValue(" + hysteresis + "," + value.str() + ")", *put);
        EXPECT_EQ((std::vector<std::string>{"getItemId(" + hysteresis + ") -> 77", "hasCommunicationError -> false",
                                            "getItemId(" + nameOf(block.variables.outUnit) + ") -> 77",
                                            "hasCommunicationError -> false", "setNamedValues"}),
                  std::vector<std::string>(put + 1, put + 6));
        EXPECT_EQ(0u, (put + 6)->rfind("displayMessage(\"The error signal hysteresis is invalid", 0));
        EXPECT_EQ("saveValues", *(put + 8));
        // The runtime reads the named values only when it ends, after the body returned.
        ASSERT_EQ(named + 1, host->namedValues().size());
        const standin::StandInHost::NamedValues& values = host->namedValues().back();
        ASSERT_EQ(6u, values.size());
        EXPECT_EQ("hi_hi_lim", values[0].first);
        EXPECT_EQ(std::make_pair(std::string("hyst_new"), "float " + value.str()), values[3]);
        EXPECT_EQ(std::make_pair(std::string("var_id"), varId), values[5]);
    }

private:
    struct CheckRun {
        float hiHi, loLo, hysteresis;
    };
    // A valid hysteresis, and one that is replaced.
    static constexpr CheckRun kCheckRuns[] = {{100.0f, 0.0f, 5.0f}, {60.0f, 0.0f, 60.0f}};

    // The runtime calls of one run of the block's check, then the named values.
    std::vector<std::string> checkOf(const analog_input::AnalogInput& block, const CheckRun& run) {
        const std::size_t named = host->namedValues().size();
        std::vector<std::string> lines = runCheck(block, run.hiHi, run.loLo, run.hysteresis);
        for (std::size_t i = named; i < host->namedValues().size(); ++i)
            for (const auto& [name, value] : host->namedValues()[i]) lines.push_back("named " + name + " = " + value);
        return lines;
    }
};

}  // namespace testsupport
