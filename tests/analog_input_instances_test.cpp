// The analog-input blocks func13 (corrected volume flow), func14 (density),
// func15 (reference density) and func6 (temperature): each is the template
// with a descriptor of its own. Every object of each block is compared with
// the template's volume-flow block after mapping identifiers, and only the
// differences each block's description gives may show; each block is filled
// whole and its check run without a leak; its commands name its own block
// object and are handed over as the template's are; and the differences
// whose effect is more than one call are tested on their own.
#include "blocks/analog_input/instances.h"
#include "registry/object_ids.h"
#include "tests/support/analog_input_comparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using analog_input::AnalogInput;
using analog_input::kFunc12;
using analog_input::kFunc13;
using analog_input::kFunc14;
using analog_input::kFunc15;
using analog_input::kFunc6;
using testsupport::LeakGuard;

class AnalogInstancesTest : public testsupport::AnalogInputComparison {
protected:
    // The calls of one fill on the object and its type, without the type and
    // class lookups and the flags cleared before they are set.
    std::vector<std::string> ownCalls(int32_t id) {
        std::vector<std::string> calls;
        for (const std::string& call : callsOf(id))
            if (call.find(".getTypeInfo()") == std::string::npos && call.find(".getClass()") == std::string::npos &&
                call.find(",false)") == std::string::npos)
                calls.push_back(call);
        return calls;
    }
    std::vector<int32_t> enumeratorValues(int32_t id) {
        std::unique_ptr<CDDObject> object = fill(id);
        std::vector<int32_t> values;
        for (const CDDEnumerator& e : dynamic_cast<CDDVariable&>(*object).getTypeInfo()->getEnumeratorSet()->items())
            values.push_back(e.getValue());
        return values;
    }
    std::string json(int32_t id) {
        std::string text = "{";
        fill(id)->writeJson(text);
        return text + "}";
    }
};

// --- Each block against the template ----------------------------------------------
//
// The block's label is exchanged for the template's: it must stand exactly
// where the template's stands. Every block here puts the online access on
// its alarm window and pages after their items, where the template puts
// none; whatever else differs is listed, with a line the instance has in its
// place. Their hysteresis, limits and check keep the template's order.

class AgainstTemplateTest : public AnalogInstancesTest {
protected:
    std::map<std::string, testsupport::Difference> against(const AnalogInput& block) {
        std::map<std::string, testsupport::Difference> found =
            differences(kFunc12, block, {{block.blockLabel, kFunc12.blockLabel}});
        for (int32_t menu : {oid::OnlineWindow_S_alarm_func12, oid::Page_alarm_hi_hi_alm_func12,
                             oid::Page_alarm_hi_alm_func12, oid::Page_alarm_lo_alm_func12,
                             oid::Page_alarm_lo_lo_alm_func12, oid::Page_alarm_sum_func12}) {
            const std::string name = nameOf(menu);
            const std::string access = "CDDMenu[" + name + "].putAccess(0)";
            EXPECT_TRUE(found.count(name)) << name;
            EXPECT_TRUE(found[name].templateOnly.empty()) << name;
            // Once on each of the two fills.
            EXPECT_EQ(std::vector<std::string>(2, access), found[name].instanceOnly);
            found.erase(name);
        }
        return found;
    }
};

TEST_F(AgainstTemplateTest, TheCorrectedVolumeFlowBlockDiffersOnlyWhereItsDescriptionSays) {
    expectOnly(against(kFunc13),
               {{oid::func12_AI_out_value, "\"Cor. volume flow output value|de|Kor. Volumenfluss Ausgangswert\""},
                {oid::func12_AI_channel, "putValue(398)"},
                {oid::func12_AI_out_unit, "putValue(1522)"},
                // It asks for the unit's item identifier but hands over the hysteresis's alone.
                {oid::method_check_func12_AI_alarm_hys, "named var_id = int 77"}});
}

TEST_F(AgainstTemplateTest, TheDensityBlockDiffersOnlyWhereItsDescriptionSays) {
    expectOnly(against(kFunc14), {{oid::func12_AI_out_value, "\"Density output value|de|Dichte Ausgangswert\""},
                                  {oid::func12_AI_channel, "putValue(281)"},
                                  {oid::func12_AI_out_unit, "putDefaultValue(int 1103)"}});
}

TEST_F(AgainstTemplateTest, TheReferenceDensityBlockDiffersOnlyWhereItsDescriptionSays) {
    expectOnly(against(kFunc15),
               {{oid::func12_AI_out_value, "\"Ref. density output value|de|Ref. Dichte Ausgangswert\""},
                // Its channel is described without the label's full stop.
                {oid::func12_AI_channel, "putDescription(\"Ref Density  |de|Normdichte\")"},
                {oid::func12_AI_out_unit, "putValue(34405)"}});
}

TEST_F(AgainstTemplateTest, TheTemperatureBlockDiffersOnlyWhereItsDescriptionSays) {
    expectOnly(against(kFunc6), {{oid::func12_AI_out_value, "\"Temperature output value|de|Temperatur Ausgangswert\""},
                                 {oid::func12_AI_channel, "putValue(285)"},
                                 {oid::func12_AI_pv_ftime, "putDefaultValue(int 1)"},
                                 {oid::func12_AI_out_unit, "putDefaultValue(int 1001)"},
                                 {oid::func12_AI_current_state_alarm_sum, "putClassInfo(14,true)"},
                                 {oid::func12_AI_unacknowledged_state_alarm_sum, "putClassInfo(14,true)"},
                                 {oid::func12_AI_unreported_state_alarm_sum, "putClassInfo(14,true)"},
                                 {oid::func12_AI_disabled_state_alarm_sum, "putClassInfo(14,true)"}});
}

// --- Every block whole --------------------------------------------------------------

struct Instance {
    const char* name;
    const AnalogInput* block;
};
void PrintTo(const Instance& instance, std::ostream* out) { *out << instance.name; }

class AnalogInstanceBlockTest : public AnalogInstancesTest, public ::testing::WithParamInterface<Instance> {
protected:
    const AnalogInput& block() const { return *GetParam().block; }
    // The block's own objects: every role of its descriptor but the block
    // object and the alarm overview page, which lie among the device-wide ones.
    std::vector<int32_t> ownObjects() const {
        std::vector<int32_t> ids = testsupport::idsByRole(block());
        ids.resize(ids.size() - 2);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Each object of the block, to the template's object of the same role.
    std::map<int32_t, int32_t> counterparts() const {
        const std::vector<int32_t> own = testsupport::idsByRole(block()), templates = testsupport::idsByRole(kFunc12);
        std::map<int32_t, int32_t> counterpart;
        for (std::size_t i = 0; i < own.size(); ++i) counterpart[own[i]] = templates[i];
        return counterpart;
    }
};

// The objects lie in one run of identifiers from the first collection to the
// last command, each of the kind of the template's object of its role and
// filled by the block's builder (with every host value 0: the output value
// and the limits within the thresholds); the check runs on both of its roads.
TEST_P(AnalogInstanceBlockTest, FillsEveryObjectOfItsRangeAndRunsItsCheckWithoutALeak) {
    const AnalogInput& b = block();
    const analog_input::Variables& v = b.variables;
    std::vector<int32_t> ids = ownObjects();
    ASSERT_EQ(154u, ids.size());
    EXPECT_EQ(b.menus.collection, ids.front());
    EXPECT_EQ(b.commands.writeUnitText, ids.back());
    EXPECT_EQ(ids.front() + 153, ids.back());
    EXPECT_EQ(ids.end(), std::adjacent_find(ids.begin(), ids.end()));

    const std::map<int32_t, int> reads = {
        {v.outValue, 4},      {v.outQuality, 3},       {v.outLimit, 4},          {v.simulateLimit, 2},
        {v.outUnit, 1},       {v.alarmHysteresis, 3},  {v.limits[0], 3},         {v.limits[1], 3},
        {v.limits[2], 3},     {v.limits[3], 3},
    };
    const std::map<int32_t, int32_t> counterpart = counterparts();
    host->script().endResult = 42;
    LeakGuard guard;
    for (int32_t id : ids) {
        SCOPED_TRACE(nameOf(id));
        const enumDDObjectKind kind = module->definition(id).getKind();
        EXPECT_EQ(module->definition(counterpart.at(id)).getKind(), kind);
        const int before = host->count("getVariableValue"), blocks = host->count("getBlock");
        std::unique_ptr<CDDObject> object = fill(id);
        EXPECT_EQ(std::optional<bool>(true), object->attributesAvailable());
        EXPECT_EQ(reads.count(id) ? reads.at(id) : 0, host->count("getVariableValue") - before);
        EXPECT_EQ(kind == ddKindCommand ? 1 : 0, host->count("getBlock") - blocks);
    }
    for (float hysteresis : {5.0f, 500.0f}) {
        host->script().floats[nameOf(v.limits[analog_input::HiHi])] = 100.0f;
        host->script().floats[nameOf(v.alarmHysteresis)] = hysteresis;
        for (bool continueOnFailure : {false, true}) EXPECT_EQ(42, execute(b.checkMethod, continueOnFailure));
    }
    EXPECT_EQ(host->runtimesCreated(), host->runtimesDeleted());
    EXPECT_TRUE(host->log().messages().empty());
}

// Every command names the block's own object, and the transaction hand-over
// gives the host what it gives for the template's command of the same role
// (whose commands carry what the hand-over names; the comparison above shows
// that the block's commands carry what the template's do).
TEST_P(AnalogInstanceBlockTest, CommandsNameTheBlocksObjectAndAreHandedOverAsTheTemplatesAre) {
    std::map<int32_t, std::vector<int32_t>> handedOver;
    for (const standin::TransactionRecord& record : host->store().transactions())
        if (!record.variables.empty()) handedOver[record.command] = record.variables;
    const std::map<int32_t, int32_t> counterpart = counterparts();
    const std::string blockName = "\"block\":\"" + nameOf(block().outside.blockObject) + "\"";
    int commands = 0;
    for (int32_t id : ownObjects()) {
        if (module->definition(id).getKind() != ddKindCommand) continue;
        ++commands;
        SCOPED_TRACE(nameOf(id));
        std::string text = "{";
        fill(id)->writeJson(text);
        EXPECT_NE(std::string::npos, text.find(blockName));
        std::vector<int32_t> mapped;
        for (int32_t variable : handedOver[id]) mapped.push_back(counterpart.at(variable));
        EXPECT_FALSE(mapped.empty());
        EXPECT_EQ(handedOver[counterpart.at(id)], mapped);
    }
    EXPECT_EQ(49, commands);
}

// The alarm window and its five pages put the online access once, after
// their last item.
TEST_P(AnalogInstanceBlockTest, TheAlarmWindowAndItsPagesPutOnlineAccessAfterTheirItems) {
    const analog_input::Menus& m = block().menus;
    for (int32_t menu : {m.alarmWindow, m.alarmPages[0], m.alarmPages[1], m.alarmPages[2], m.alarmPages[3],
                         m.alarmSumPage}) {
        SCOPED_TRACE(nameOf(menu));
        const std::vector<std::string> calls = callsOf(menu);
        const std::string prefix = "CDDMenu[" + nameOf(menu) + "].";
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(prefix + "putAccess(0)", calls[calls.size() - 2]);
        EXPECT_EQ(prefix + "putAttributesAvailable(true)", calls.back());
        EXPECT_EQ(1, std::count_if(calls.begin(), calls.end(), [](const std::string& c) {
                      return c.find("putAccess") != std::string::npos;
                  }));
    }
}

// The check names the block's own limits, hysteresis and unit (the
// corrected-volume-flow block hands over the hysteresis's item identifier
// alone), and never writes a replacement that is not finite: under an
// infinite span a negative hysteresis is left as it is, without a message.
TEST_P(AnalogInstanceBlockTest, TheCheckNamesTheBlocksOwnVariablesAndWritesNoReplacementThatIsNotFinite) {
    const float infinity = std::numeric_limits<float>::infinity();
    const testsupport::CheckCase cases[] = {
        {"a valid hysteresis", 100, 0, 5, std::nullopt},
        {"too large", 100, 0, 150, 5.0f},
        {"negative under an infinite span", infinity, 0, -1, std::nullopt},
    };
    const bool alone = block().checkItemIds == analog_input::CheckItemIds::HysteresisOnly;
    LeakGuard guard;
    for (const testsupport::CheckCase& c : cases) expectCheck(block(), c, alone ? "int 77" : "longptr 77");
    EXPECT_EQ(host->runtimesCreated(), host->runtimesDeleted());
}

INSTANTIATE_TEST_SUITE_P(Blocks, AnalogInstanceBlockTest,
                         ::testing::Values(Instance{"func13", &kFunc13}, Instance{"func14", &kFunc14},
                                           Instance{"func15", &kFunc15}, Instance{"func6", &kFunc6}),
                         [](const ::testing::TestParamInfo<Instance>& info) { return std::string(info.param.name); });

// --- The differences ------------------------------------------------------------------

struct UnitCase {
    const AnalogInput* block;
    std::size_t rows;
    int32_t defaultCode, maxIndex;
    // The codes around the rows of the block's own, and the last codes.
    std::vector<int32_t> around, last;
};

// Each output unit: the shared rows with the block's own inserted after 1520
// or appended after the unit-text row, its default and largest index; the
// unit-text row described by the block's own unit text, read once.
TEST_F(AnalogInstancesTest, EachOutputUnitHasTheSharedRowsWithTheBlocksOwn) {
    const UnitCase cases[] = {
        {&kFunc13, 546, 1524, 0, {1520, 1522, 1523, 1524, 1525, 1551}, {1996, 1998, 1999, 1997, 1995}},
        {&kFunc14, 542, 1103, 1999, {1519, 1520, 1551, 1552}, {1996, 1998, 1999, 1997, 1995}},
        {&kFunc15, 543, 34405, 0, {1519, 1520, 1551, 1552}, {1998, 1999, 1997, 1995, 34405}},
        {&kFunc6, 542, 1001, 1999, {1519, 1520, 1551, 1552}, {1996, 1998, 1999, 1997, 1995}},
    };
    for (const UnitCase& c : cases) {
        const analog_input::Variables& v = c.block->variables;
        SCOPED_TRACE(nameOf(v.outUnit));
        host->setValue(nameOf(v.outUnitText), CDDCommonVariant("own unit"));
        const int before = host->count("getVariableValue");
        const std::vector<int32_t> values = enumeratorValues(v.outUnit);
        EXPECT_EQ(1, host->count("getVariableValue") - before);
        ASSERT_EQ(c.rows, values.size());
        auto at = std::find(values.begin(), values.end(), c.around.front());
        ASSERT_LE(static_cast<std::size_t>(values.end() - at), values.size());
        EXPECT_EQ(c.around, std::vector<int32_t>(at, at + static_cast<long>(c.around.size())));
        EXPECT_EQ(c.last, std::vector<int32_t>(values.end() - static_cast<long>(c.last.size()), values.end()));
        std::string text = "{";
        fill(v.outUnit)->writeJson(text);
        EXPECT_NE(std::string::npos, text.find("\"maxEnumIndex\":" + std::to_string(c.maxIndex) + ","));
        EXPECT_NE(std::string::npos, text.find("\"defaultValue\":\"int " + std::to_string(c.defaultCode) + "\""));
        EXPECT_NE(std::string::npos, text.find("{\"value\":1995,\"description\":\"own unit\",\"help\":\"\"}"));
    }
    // The rows of the blocks' own, as the description gives them.
    std::string text = "{";
    fill(kFunc13.variables.outUnit)->writeJson(text);
    EXPECT_NE(std::string::npos, text.find("{\"value\":1524,\"description\":\"Nm³/h\",\"help\":\" unit_1524_help\"}"));
    text = "{";
    fill(kFunc15.variables.outUnit)->writeJson(text);
    EXPECT_NE(std::string::npos, text.find("{\"value\":34405,\"description\":\"kg/Nl\",\"help\":\"\"}"));
}

// The comparison with the template exchanges each block's label for the
// template's and looks for one fragment of each listed difference, so a
// label or a channel worded otherwise would pass it. Here the texts and
// constants stand as the blocks' descriptions word them: the label on the
// four members of the first collection and on seven menus and nowhere else,
// the output value's label, the one channel (its largest index its value, no
// default) and the filter time's default with its kind.
TEST_F(AnalogInstancesTest, EachBlockCarriesItsLabelChannelAndFilterTimeAsItsDescriptionWordsThem) {
    struct Own {
        const AnalogInput* block;
        const char *label, *outValueLabel;
        int32_t channel;
        const char *channelText, *filterTimeDefault;
    };
    const Own cases[] = {
        {&kFunc13, "cor. volume flow  |de|Normvolumenfluss",
         "Cor. volume flow output value|de|Kor. Volumenfluss Ausgangswert", 398,
         "cor. volume flow  |de|Normvolumenfluss", "int 0"},
        {&kFunc14, "Density  |de|Dichte", "Density output value|de|Dichte Ausgangswert", 281, "Density  |de|Dichte",
         "int 0"},
        {&kFunc15, "Ref. Density  |de|Normdichte", "Ref. density output value|de|Ref. Dichte Ausgangswert", 402,
         "Ref Density  |de|Normdichte", "int 0"},
        {&kFunc6, "Temperature  |de|Temperatur", "Temperature output value|de|Temperatur Ausgangswert", 285,
         "Temperature  |de|Temperatur", "int 1"},
    };
    const auto occurrences = [](const std::string& text, const std::string& part) {
        int n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    };
    for (const Own& c : cases) {
        const analog_input::Variables& v = c.block->variables;
        const analog_input::Menus& m = c.block->menus;
        SCOPED_TRACE(nameOf(m.collection));
        const std::string label = "\"label\":\"" + std::string(c.label) + "\"";
        const std::vector<int32_t> labelled = {m.valueDisplay, m.diagnosisPage,    m.alarmWindow, m.displayPage,
                                               m.displayGroup, m.simulationDialog, m.tab};
        std::vector<int32_t> ids = testsupport::idsByRole(*c.block);
        ids.resize(ids.size() - 2);  // without the block object and the alarm overview page
        for (int32_t id : ids) {
            const std::string text = json(id);
            const bool menu = std::count(labelled.begin(), labelled.end(), id) > 0;
            EXPECT_EQ(menu ? 1 : 0, occurrences(text, label)) << nameOf(id);
            if (id == m.collection) {
                EXPECT_EQ(4, occurrences(text, "\"description\":\"" + std::string(c.label) + "\",\"help\":\"\"}"));
            }
        }
        EXPECT_NE(std::string::npos, json(v.outValue).find("\"label\":\"" + std::string(c.outValueLabel) + "\""));
        const std::string channel = std::to_string(c.channel);
        EXPECT_NE(std::string::npos,
                  json(v.channel).find("\"type\":{\"code\":4,\"size\":2,\"maxEnumIndex\":" + channel +
                                       ",\"enumerators\":[{\"value\":" + channel + ",\"description\":\"" +
                                       c.channelText + "\",\"help\":\"\"}]}"));
        EXPECT_NE(std::string::npos,
                  json(v.filterTime).find("\"defaultValue\":\"" + std::string(c.filterTimeDefault) + "\""));
    }
}

// The temperature block's alarm sums make a first pass, the empty label and
// class 14 alone, before their texts and classes.
TEST_F(AnalogInstancesTest, TheTemperatureBlocksAlarmSumsPutAnEmptyLabelAndClassFourteenFirst) {
    for (int32_t id : {oid::func6_AI_current_state_alarm_sum, oid::func6_AI_disabled_state_alarm_sum}) {
        SCOPED_TRACE(nameOf(id));
        const std::string v = "CDDVariable[" + nameOf(id) + "].";
        std::vector<std::string> calls = ownCalls(id);
        ASSERT_GE(calls.size(), 9u);
        EXPECT_EQ((std::vector<std::string>{v + "putLabel(\"\")", "CDDVariableClass.putClassInfo(14,true)",
                                            v + "putLabel(\"\")"}),
                  std::vector<std::string>(calls.begin(), calls.begin() + 3));
        EXPECT_EQ(0u, calls[3].rfind(v + "putLabel(\"" + (id == oid::func6_AI_current_state_alarm_sum ? "Current" : "Disabled"), 0));
        EXPECT_EQ((std::vector<std::string>{"CDDVariableClass.putClassInfo(9,true)",
                                            "CDDVariableClass.putClassInfo(14,true)", "new CDDType(5)"}),
                  std::vector<std::string>(calls.begin() + 6, calls.begin() + 9));
        // Both passes clear the ten classes.
        const std::vector<std::string> all = callsOf(id);
        EXPECT_EQ(20, std::count_if(all.begin(), all.end(), [](const std::string& c) {
                      return c.rfind("CDDVariableClass.putClassInfo(", 0) == 0 && c.find(",false)") != std::string::npos;
                  }));
    }
    // The other blocks' alarm sums make one pass.
    const std::vector<std::string> once = ownCalls(oid::func15_AI_current_state_alarm_sum);
    EXPECT_EQ(1, std::count(once.begin(), once.end(), "CDDVariableClass.putClassInfo(14,true)"));
}

// The hysteresis and the limits of these blocks: the range's minimum before
// the default, the display format after it, then the maximum, the handling
// and the check.
TEST_F(AnalogInstancesTest, HysteresisAndLimitsPutRangeFormatHandlingAndCheckInTheirOrder) {
    for (const AnalogInput* b : {&kFunc13, &kFunc14, &kFunc15, &kFunc6}) {
        const analog_input::Variables& v = b->variables;
        SCOPED_TRACE(nameOf(v.alarmHysteresis));
        const std::string h = "CDDVariable[" + nameOf(v.alarmHysteresis) + "].";
        std::vector<std::string> calls = ownCalls(v.alarmHysteresis);
        auto from = std::find(calls.begin(), calls.end(), "CDDType.putMaxRangeNo(0)");
        ASSERT_NE(calls.end(), from);
        EXPECT_EQ((std::vector<std::string>{"CDDType.putMaxRangeNo(0)", "CDDType.putMinValues(0,double 0)",
                                            "CDDType.putDefaultValue(double 0.5)", "CDDType.putDisplayFormat(\".0f\")",
                                            "CDDType.putMaxValues(0,double 50)", h + "putHandling(1,true)",
                                            h + "putHandling(0,true)", "new CDDDefinitionList()",
                                            "CDDDefinitionList.Add(" + nameOf(b->checkMethod) + ",-1,-1)",
                                            h + "setPostEditActions()", h + "putAttributesAvailable(true)"}),
                  std::vector<std::string>(from, calls.end()));
        const std::string l = "CDDVariable[" + nameOf(v.limits[analog_input::Lo]) + "].";
        calls = ownCalls(v.limits[analog_input::Lo]);
        from = std::find(calls.begin(), calls.end(), "CDDType.putMaxRangeNo(-1)");
        ASSERT_NE(calls.end(), from);
        EXPECT_EQ((std::vector<std::string>{"CDDType.putMaxRangeNo(-1)", "CDDType.putDefaultValue(double -3.4e+38)",
                                            "CDDType.putDisplayFormat(\".0f\")"}),
                  std::vector<std::string>(from, from + 3));
        EXPECT_EQ(l + "putHandling(1,true)", *(from + 3));
        EXPECT_EQ(l + "setPostEditActions()", *(calls.end() - 2));
    }
}

}  // namespace
