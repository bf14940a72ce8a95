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
#include "tests/support/module_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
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

// What one object of the instance does that its template counterpart does
// not (`instanceOnly`), and the other way round, after the mapping: lines
// of calls and requests, each list in the order they came.
struct Difference {
    std::string object;  // the template's object name
    std::vector<std::string> templateOnly, instanceOnly;
};

// One difference a block's description gives: the template's object, and
// a fragment that stands in a line only the instance has (empty: the
// instance only lacks something the template has).
struct ExpectedDifference {
    int32_t templateObject;
    const char* instanceFragment;
};

// A text of the instance and the template's text it stands for.
using TextPair = std::pair<const char*, const char*>;

// One case of a block's hysteresis check: the limits and the hysteresis the
// runtime answers, and the hysteresis put (none where it is kept).
struct CheckCase {
    const char* what;
    float hiHi, loLo, hysteresis;
    std::optional<float> put;
};

class AnalogInputComparison : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        build();
    }

    std::string nameOf(int32_t id) const { return module->definition(id).nameBytes(); }

    // The objects of `instance` whose fills or check runs differ from those
    // of `templateBlock`, by the template's object name. `texts` are the
    // instance's texts exchanged for the template's before comparing.
    std::map<std::string, Difference> differences(const analog_input::AnalogInput& templateBlock,
                                                  const analog_input::AnalogInput& instance,
                                                  const std::vector<TextPair>& texts = {}) {
        const std::vector<int32_t> templateIds = idsByRole(templateBlock), instanceIds = idsByRole(instance);
        names_.clear();
        for (std::size_t i = 0; i < templateIds.size(); ++i)
            if (templateIds[i] && instanceIds[i]) names_[nameOf(instanceIds[i])] = nameOf(templateIds[i]);
        texts_.clear();
        for (const auto& [own, templates] : texts) texts_.emplace_back(ddlib::quote(own), ddlib::quote(templates));

        std::map<std::string, Difference> found;
        auto compare = [&](int32_t templateId, const std::vector<std::string>& ofTemplate,
                           const std::vector<std::string>& ofInstance) {
            Difference d = diff(ofTemplate, ofInstance);
            if (d.templateOnly.empty() && d.instanceOnly.empty()) return;
            Difference& into = found[nameOf(templateId)];
            into.object = nameOf(templateId);
            into.templateOnly.insert(into.templateOnly.end(), d.templateOnly.begin(), d.templateOnly.end());
            into.instanceOnly.insert(into.instanceOnly.end(), d.instanceOnly.begin(), d.instanceOnly.end());
        };
        for (std::size_t i = 0; i < templateIds.size(); ++i) {
            const int32_t t = templateIds[i], own = instanceIds[i];
            if (!t || !own || t == templateBlock.outside.alarmOverview) continue;
            // The block object is the block's only where one of the two builds its own.
            if (t == templateBlock.outside.blockObject && !templateBlock.blockNumber && !instance.blockNumber)
                continue;
            for (int value : {0, 16}) {
                host->setFallbackValue(CDDCommonVariant(value));
                compare(t, fillOf(t), mapped(fillOf(own)));
            }
            host->setFallbackValue(CDDCommonVariant(0));
        }
        for (const CheckRun& run : kCheckRuns)
            compare(templateBlock.checkMethod, checkOf(templateBlock, run), mapped(checkOf(instance, run)));
        return found;
    }

    // Expects `found` to hold exactly the `expected` objects, each with a
    // line of the instance's own that holds its fragment.
    void expectOnly(const std::map<std::string, Difference>& found, std::initializer_list<ExpectedDifference> expected) {
        std::map<std::string, const char*> wanted;
        for (const ExpectedDifference& e : expected) wanted[nameOf(e.templateObject)] = e.instanceFragment;
        for (const auto& [object, d] : found) {
            SCOPED_TRACE(object);
            auto it = wanted.find(object);
            if (it == wanted.end()) {
                ADD_FAILURE() << "an unlisted difference\n" << show(d);
                continue;
            }
            const std::string fragment = it->second;
            const bool shown = fragment.empty() ? d.instanceOnly.empty()
                                                : std::any_of(d.instanceOnly.begin(), d.instanceOnly.end(),
                                                              [&](const std::string& line) {
                                                                  return line.find(fragment) != std::string::npos;
                                                              });
            EXPECT_TRUE(shown) << "expected \"" << fragment << "\"\n" << show(d);
        }
        for (const auto& [object, fragment] : wanted)
            EXPECT_TRUE(found.count(object)) << object << " was expected to differ (" << fragment << ")";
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

    // The library calls of one fill, then the host requests it made.
    std::vector<std::string> fillOf(int32_t id) {
        const std::size_t before = host->requests().size();
        std::vector<std::string> lines = callsOf(id);
        for (std::size_t i = before; i < host->requests().size(); ++i) lines.push_back("host " + host->requests()[i]);
        return lines;
    }

    // The runtime calls of one run of the block's check, then the named values.
    std::vector<std::string> checkOf(const analog_input::AnalogInput& block, const CheckRun& run) {
        const std::size_t named = host->namedValues().size();
        std::vector<std::string> lines = runCheck(block, run.hiHi, run.loLo, run.hysteresis);
        for (std::size_t i = named; i < host->namedValues().size(); ++i)
            for (const auto& [name, value] : host->namedValues()[i]) lines.push_back("named " + name + " = " + value);
        return lines;
    }

    // Every object name of the instance replaced by the template's, and the
    // instance's known texts by the template's.
    std::vector<std::string> mapped(std::vector<std::string> lines) const {
        for (std::string& line : lines) {
            for (const auto& [own, templates] : texts_)
                for (std::size_t at = line.find(own); at != std::string::npos; at = line.find(own, at + templates.size()))
                    line.replace(at, own.size(), templates);
            std::string out;
            for (std::size_t i = 0; i < line.size();) {
                const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
                if (!word(line[i])) {
                    out += line[i++];
                    continue;
                }
                std::size_t end = i;
                while (end < line.size() && word(line[end])) ++end;
                const std::string token = line.substr(i, end - i);
                auto name = names_.find(token);
                out += name == names_.end() ? token : name->second;
                i = end;
            }
            line = out;
        }
        return lines;
    }

    // The lines of each side that the other lacks, as multisets, in order.
    static Difference diff(const std::vector<std::string>& ofTemplate, const std::vector<std::string>& ofInstance) {
        Difference d;
        if (ofTemplate == ofInstance) return d;
        std::map<std::string, int> count;
        for (const std::string& line : ofInstance) ++count[line];
        for (const std::string& line : ofTemplate)
            if (count[line]-- <= 0) d.templateOnly.push_back(line);
        count.clear();
        for (const std::string& line : ofTemplate) ++count[line];
        for (const std::string& line : ofInstance)
            if (count[line]-- <= 0) d.instanceOnly.push_back(line);
        // The same lines in another order.
        if (d.templateOnly.empty() && d.instanceOnly.empty()) {
            for (std::size_t i = 0; i < ofTemplate.size(); ++i)
                if (ofTemplate[i] != ofInstance[i]) {
                    d.templateOnly.push_back("order at " + std::to_string(i) + ": " + ofTemplate[i]);
                    d.instanceOnly.push_back("order at " + std::to_string(i) + ": " + ofInstance[i]);
                    break;
                }
        }
        return d;
    }

    static std::string show(const Difference& d) {
        std::ostringstream out;
        for (const std::string& line : d.templateOnly) out << "  template: " << line.substr(0, 200) << "\n";
        for (const std::string& line : d.instanceOnly) out << "  instance: " << line.substr(0, 200) << "\n";
        return out.str();
    }

    std::map<std::string, std::string> names_;
    std::vector<std::pair<std::string, std::string>> texts_;
};

}  // namespace testsupport
