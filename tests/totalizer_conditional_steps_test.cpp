// The conditional builders of Totalizer 1 step by step: where each builder
// reads the host, what it decides from the value just read, and where that
// decision lands among its other calls, for a table of host values.
#include "registry/object_ids.h"
#include "tests/support/built_module.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using testsupport::LeakGuard;
using Steps = std::vector<std::string>;

// The steps of a fill: the host's reads, the default, the enumerators, the
// action list and its entries, the handling and the end; every other call
// (texts, classes, the type's other attributes) left out.
Steps steps(const std::vector<std::string>& calls) {
    Steps steps;
    auto inside = [](const std::string& call, const std::string& open) {
        size_t at = call.find(open) + open.size();
        return call.substr(at, call.rfind(')') - at);
    };
    for (const std::string& call : calls) {
        if (call.rfind("host: getVariableValue ", 0) == 0) steps.push_back("read " + call.substr(23));
        else if (call.find("CDDType.putDefaultValue(") == 0) steps.push_back("default " + inside(call, "("));
        else if (call.find("CDDEnumerator.putValue(") == 0) steps.push_back("enum " + inside(call, "("));
        else if (call == "new CDDDefinitionList()") steps.push_back("list");
        else if (call.find("CDDDefinitionList.Add(") == 0) steps.push_back("action " + inside(call, "Add("));
        else if (call.find(".setPostEditActions()") != std::string::npos) steps.push_back("post-edit");
        else if (call.find(".putHandling(") != std::string::npos) steps.push_back("handling " + inside(call, "putHandling("));
        else if (call.find(".putAttributesAvailable(true)") != std::string::npos) steps.push_back("done");
    }
    return steps;
}

Steps operator+(Steps a, const Steps& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Steps repeat(const std::string& step, int times) { return Steps(times, step); }

Steps enums(const std::vector<int>& values) {
    Steps steps;
    for (int value : values) steps.push_back("enum " + std::to_string(value));
    return steps;
}

const std::string kMode = "read func2_TOT_target_mode";
const std::string kQuality = "read func2_TOT_total_status_quality";
const std::string kCopy = "read func2_TOT_channel_new";

// After the handling flags are cleared: writable while the target mode reads 16.
Steps handlingByMode(bool manual) {
    Steps cleared = {"handling 0,false", "handling 1,false", kMode};
    return cleared + (manual ? Steps{"handling 0,true", "handling 1,true"} : Steps{"handling 1,true"});
}
const Steps kReadWrite = {"handling 0,false", "handling 1,false", "handling 1,true", "handling 0,true"};

// An empty list, then the target mode read, then the status-limit reset
// while it reads 16: set either way.
Steps statusAction(bool manual) {
    return Steps{"list", kMode} + (manual ? Steps{"action method_set_status_limit_1,-1,-1"} : Steps{}) +
           Steps{"post-edit"};
}

class TotalizerStepsTest : public testsupport::BuiltModuleTest {
protected:
    // The library calls and the host's requests of one fill, in order.
    Steps stepsOf(int32_t id, const std::map<std::string, int>& values) {
        host->clearValues();
        for (const auto& [name, value] : values) host->setValue(name, value);
        std::unique_ptr<CDDObject> object(ddNewObjectOfKind(module->definition(id)));
        ddlib::CallLog::clear();
        ddlib::CallLog::enable();
        module->calculateObjectAttributes(1, object.get());
        ddlib::CallLog::disable();
        Steps timeline = ddlib::CallLog::timeline();
        ddlib::CallLog::clear();
        host->clearValues();
        return steps(timeline);
    }
};

TEST_F(TotalizerStepsTest, TheValueAndItsStatusReadTheTargetModeWhereEachDecides) {
    const std::vector<int> qualities = {32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19,
                                        20, 21, 22, 23, 0,  1,  2,  3,  4,  5,  6,  7};
    const std::vector<int> manualQualities = {32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17,
                                              18, 19, 20, 21, 22, 23, 0,  1,  3,  4,  6,  7};
    LeakGuard guard;
    for (int mode : {16, 8, 128, 0, 17, 144}) {
        const bool manual = mode == 16;
        SCOPED_TRACE(mode);
        const std::map<std::string, int> values = {{"func2_TOT_target_mode", mode}};
        EXPECT_EQ(Steps{"default double 0"} + handlingByMode(manual) + Steps{"done"},
                  stepsOf(oid::func2_TOT_total_value, values));
        EXPECT_EQ((Steps{"default int 19", kMode} + enums(manual ? manualQualities : qualities) + statusAction(manual) +
                   handlingByMode(manual) + Steps{"done"}),
                  stepsOf(oid::func2_TOT_total_status_quality, values));
        // The quality first (32, then anew 48), the target mode after the enumerators.
        const std::pair<int, Steps> limits[] = {
            {32, Steps{kQuality} + enums({0, 3})},
            {48, Steps{kQuality, kQuality} + enums({0, 3})},
            {19, Steps{kQuality, kQuality} + enums({0, 1, 2, 3})},
            {16, Steps{kQuality, kQuality} + enums({0, 1, 2, 3})},
            {0, Steps{kQuality, kQuality} + enums({0, 1, 2, 3})},
        };
        for (const auto& [quality, decided] : limits) {
            const std::map<std::string, int> both = {{"func2_TOT_target_mode", mode},
                                                     {"func2_TOT_total_status_quality", quality}};
            EXPECT_EQ(Steps{"default int 3"} + decided + statusAction(manual) + handlingByMode(manual) + Steps{"done"},
                      stepsOf(oid::func2_TOT_total_status_limit, both))
                << quality;
        }
    }
}

TEST_F(TotalizerStepsTest, TheUnitReadsTheChannelCopyAnewForEachGroupAfterItsDefault) {
    const Steps mass = enums({1089, 1088, 1092, 1093, 1094, 34048});
    const Steps volume = enums({1036, 1035, 1034, 1040, 1038, 1041, 33536, 33537, 33538, 1043, 33539, 1048, 33540,
                                1051, 33541, 33542, 33543, 1049, 33544, 33545, 33546});
    const Steps corrected = enums({1531, 1521, 1526, 1053});
    // Per group: the copy compared with the group's channel and, only where
    // that fails, read again and compared with 0 (off: every group).
    const std::pair<int, Steps> cases[] = {
        {277, Steps{kCopy} + mass + Steps{kCopy, kCopy} + Steps{kCopy, kCopy}},
        {273, Steps{kCopy, kCopy} + Steps{kCopy} + volume + Steps{kCopy, kCopy}},
        {398, Steps{kCopy, kCopy} + Steps{kCopy, kCopy} + Steps{kCopy} + corrected},
        {0, Steps{kCopy, kCopy} + mass + Steps{kCopy, kCopy} + volume + Steps{kCopy, kCopy} + corrected},
        {1, repeat(kCopy, 6)},
        {1034, repeat(kCopy, 6)},
    };
    LeakGuard guard;
    for (const auto& [channel, decided] : cases) {
        SCOPED_TRACE(channel);
        // The model variant changes nothing here: the unit reads the copy alone.
        for (int measid : {4, 8, 1}) {
            const std::map<std::string, int> values = {{"func2_TOT_channel_new", channel}, {"phys_measid", measid}};
            EXPECT_EQ(Steps{"default int 1034"} + decided + kReadWrite + Steps{"done"},
                      stepsOf(oid::func2_TOT_unit_tot, values))
                << measid;
        }
    }
}

TEST_F(TotalizerStepsTest, TheChannelReadsTheModelVariantBetweenOffAndVolumeFlow) {
    const Steps actions = {"list", "action method_integer_sync__func2_TOT_channel_WITH_func2_TOT_channel_new,-1,-1",
                           "action method_save_and_restore_tot1_units,-1,-1", "post-edit"};
    LeakGuard guard;
    for (const auto& [measid, massFlow] : {std::pair{4, true}, std::pair{8, true}, std::pair{1, false},
                                           std::pair{0, true}}) {
        SCOPED_TRACE(measid);
        const std::map<std::string, int> values = {{"phys_measid", measid}, {"func2_TOT_channel_new", 277}};
        EXPECT_EQ((Steps{"default int 273", "enum 0", "read phys_measid"} + (massFlow ? enums({277}) : Steps{}) +
                   enums({273}) + actions + kReadWrite + Steps{"done"}),
                  stepsOf(oid::func2_TOT_channel, values));
    }
}

// The other variables of the block read nothing, whatever the host holds,
// and those with actions or handling put them in the same place.
TEST_F(TotalizerStepsTest, NoOtherObjectOfTheBlockReadsTheHost) {
    const std::map<std::string, int> busy = {{"func2_TOT_target_mode", 16},
                                             {"func2_TOT_total_status_quality", 32},
                                             {"func2_TOT_channel_new", 277},
                                             {"phys_measid", 1},
                                             {"phys_ident_number", 0}};
    const std::set<int32_t> conditional = {oid::func2_TOT_total_value, oid::func2_TOT_total_status_quality,
                                           oid::func2_TOT_total_status_limit, oid::func2_TOT_unit_tot,
                                           oid::func2_TOT_channel};
    int fixed = 0;
    for (int32_t id = oid::func2; id <= oid::CR_1940_Tot2 + 6; ++id) {
        const int32_t object = id > oid::CR_1940_Tot2 ? oid::func2_TOT_channel + (id - oid::CR_1940_Tot2 - 1) : id;
        if (conditional.count(object)) continue;
        ++fixed;
        Steps quiet = stepsOf(object, {});
        EXPECT_EQ(quiet, stepsOf(object, busy)) << nameOf(object);
        for (const std::string& step : quiet) EXPECT_NE(0u, step.rfind("read ", 0)) << nameOf(object) << ": " << step;
    }
    EXPECT_EQ(134 - 5, fixed);
}

}  // namespace
