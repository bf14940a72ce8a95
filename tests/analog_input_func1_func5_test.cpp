// The generic block func1 and the mass-flow block func5: each block filled
// whole and its check run without a leak, each compared object by object
// with the volume-flow block (the template's first) so that only the
// differences their descriptions give remain, the hysteresis default that
// func1 computes from its output range, both hysteresis checks through their
// cases, and the commands against the transaction hand-over.
#include "blocks/analog_input/instances.h"
#include "registry/object_ids.h"
#include "tests/support/analog_input_comparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <map>
#include <optional>
#include <sstream>

namespace {

using analog_input::kFunc1;
using analog_input::kFunc12;
using analog_input::kFunc5;
using testsupport::LeakGuard;

class Func1Func5Test : public testsupport::AnalogInputComparison {
protected:
    // The filled object as the inspector prints it, and the host reads of its fill.
    std::pair<std::string, int> filled(int32_t id) {
        const int before = host->count("getVariableValue");
        std::string json = jsonOf(id);
        return {json, host->count("getVariableValue") - before};
    }
    bool has(int32_t id, const std::string& fragment) {
        return filled(id).first.find(fragment) != std::string::npos;
    }
    void set(int32_t id, const CDDCommonVariant& value) { host->setValue(nameOf(id), value); }
};

// Every object of a block: its own range and its late items.
const std::vector<int32_t> kFunc1Objects =
    testsupport::objectsIn({{oid::func1_AI_blk_dd_reference, oid::write_func1_AI_out_unit_text},
                            {oid::func1_AI_out_unit, oid::func1_AI_out_upper_range_value}});
const std::vector<int32_t> kFunc5Objects = testsupport::objectsIn(
    {{oid::func5, oid::write_func5_AI_out_unit_text}, {oid::func5_AI_out_unit, oid::func5_AI_out_upper_range_value}});

// --- Each block whole ---------------------------------------------------------------

struct WholeBlock {
    const char* what;
    const std::vector<int32_t>* objects;
    const analog_input::AnalogInput* block;
    // What each object reads of the host with every value 0; the others read nothing.
    std::map<int32_t, std::optional<int>> reads;
};

TEST_F(Func1Func5Test, EveryObjectIsFilledAndTheCheckRunsWithoutALeak) {
    const WholeBlock blocks[] = {
        {"func1", &kFunc1Objects, &kFunc1,
         {{oid::func1_AI_out_value, 4}, {oid::func1_AI_out_status_quality, 3}, {oid::func1_AI_out_status_limit, 4},
          {oid::func1_AI_simulate_status_limit, 2}, {oid::func1_AI_out_unit, 1},
          // The output range (two reads), then the display format (three).
          {oid::func1_AI_alarm_hys, 5}, {oid::func1_AI_hi_hi_lim, 3}, {oid::func1_AI_hi_lim, 3},
          {oid::func1_AI_lo_lim, 3}, {oid::func1_AI_lo_lo_lim, 3}}},
        {"func5", &kFunc5Objects, &kFunc5,
         {{oid::func5_AI_out_value, 4}, {oid::func5_AI_out_status_quality, 3}, {oid::func5_AI_out_status_limit, 4},
          {oid::func5_AI_simulate_status_limit, 2}, {oid::func5_AI_out_unit, 1}, {oid::func5_AI_alarm_hys, 3},
          {oid::func5_AI_hi_hi_lim, 3}, {oid::func5_AI_hi_lim, 3}, {oid::func5_AI_lo_lim, 3},
          {oid::func5_AI_lo_lo_lim, 3}}},
    };
    host->script().endResult = 42;
    LeakGuard guard;
    for (const WholeBlock& b : blocks) {
        SCOPED_TRACE(b.what);
        testsupport::WholeFill expected;
        expected.reads = b.reads;
        expected.requests = {{b.block->menus.displayGroupOut, {.collections = 2, .members = 1}}};
        EXPECT_EQ((std::map<enumDDObjectKind, int>{{ddKindVariable, 75},
                                                   {ddKindCommand, 49},
                                                   {ddKindMenu, 25},
                                                   {ddKindMethod, 1},
                                                   {ddKindCollection, 3},
                                                   {ddKindUnit, 1},
                                                   {ddKindBlock, 1}}),
                  fillWhole(*b.objects, expected));
    }
    EXPECT_EQ(host->runtimesCreated(), host->runtimesDeleted());
}

// Both blocks number their block object 1, in every state and without a
// read: the device gives the generic block and the mass-flow block the
// same number.
TEST_F(Func1Func5Test, BothBlockObjectsCarryTheNumberOneWithoutAHostRead) {
    for (int identNumber : {0, 1}) {
        set(oid::phys_ident_number, CDDCommonVariant(identNumber));
        for (int32_t id : {oid::function_block_1, oid::function_block_5}) {
            auto [json, reads] = filled(id);
            EXPECT_EQ(0, reads) << nameOf(id);
            EXPECT_NE(std::string::npos, json.find("\"blockType\":2,\"number\":1,\"blockKind\":0")) << json;
        }
    }
    EXPECT_EQ(testsupport::trace::blockObject("function_block_1", 2, 1), callsOf(oid::function_block_1));
}

// Every command names the block's own block object at the parameter's
// index, and carries what the transaction hand-over names for it.
TEST_F(Func1Func5Test, CommandsCarryWhatTheHandOverNames) {
    std::map<int32_t, std::pair<std::vector<int32_t>, std::vector<int32_t>>> handedOver;
    for (const standin::TransactionRecord& record : host->store().transactions())
        (record.reply ? handedOver[record.command].second : handedOver[record.command].first) = record.variables;
    for (const auto* objects : {&kFunc1Objects, &kFunc5Objects}) {
        const std::string block = objects == &kFunc1Objects ? "function_block_1" : "function_block_5";
        int commands = 0;
        for (int32_t id : *objects) {
            if (module->definition(id).getKind() != ddKindCommand) continue;
            ++commands;
            SCOPED_TRACE(nameOf(id));
            std::unique_ptr<CDDObject> object = fill(id);
            auto& command = dynamic_cast<CDDCommand&>(*object);
            std::string json;
            command.writeJson(json);
            EXPECT_NE(std::string::npos, json.find("\"block\":\"" + block + "\""));
            CDDTransaction transaction(command.getTransactionSet()->items()[0]);
            const bool read = nameOf(id).rfind("read_", 0) == 0;
            std::vector<int32_t> carried;
            for (const CDDDataItem& item : (read ? transaction.getReply() : transaction.getRequest())->items())
                carried.push_back(item.reference().definition()->getID());
            EXPECT_EQ(read ? handedOver[id].second : handedOver[id].first, carried);
        }
        EXPECT_EQ(49, commands);
    }
    // The generic block's dummies carry no instance token.
    EXPECT_TRUE(has(oid::read_func1_AI_out_scale_2, "{\"kind\":1,\"variable\":\"dummy_float_value\",\"mask\":0},"
                                                     "{\"kind\":1,\"variable\":\"dummy_float_value\",\"mask\":0}"));
    EXPECT_TRUE(has(oid::read_func5_AI_out_scale, "\"dummy_2bytes_value5\""));
}

// --- Each block against the template ------------------------------------------------

TEST_F(Func1Func5Test, TheGenericBlockDiffersFromTheTemplateOnlyWhereItsDescriptionSays) {
    const auto found =
        differences(kFunc12, kFunc1, {{kFunc1.blockLabel, kFunc12.blockLabel}, {kFunc1.outValueLabel, kFunc12.outValueLabel}});
    expectOnly(found, {
                          {oid::function_block_12, "putNumber(1)"},
                          // No range; one hundredth of the output span, read from the host.
                          {oid::func12_AI_alarm_hys, "host getVariableValue func12_AI_out_lower_range_value"},
                          {oid::func12_AI_channel, "CDDType.putDefaultValue(int 273)"},
                          {oid::func12_AI_pv_ftime, "CDDType.putDefaultValue(int 1)"},
                          {oid::func12_AI_FSafeType, "CDDType.putDefaultValue(int 1)"},
                          {oid::func12_AI_pv_upper_range_value, "CDDType.putDefaultValue(int 10)"},
                          {oid::func12_AI_pv_lower_range_value, "CDDType.putDefaultValue(int 0)"},
                          {oid::func12_AI_out_upper_range_value, "CDDType.putDefaultValue(int 36)"},
                          {oid::func12_AI_out_lower_range_value, "CDDType.putDefaultValue(int 0)"},
                          {oid::func12_AI_out_unit, "CDDType.putMaxEnumIndex(0)"},
                          // Every menu sets the offline access before its label.
                          {oid::Page_diagnosis_func12, "putAccess(1)"},
                          {oid::OnlineWindow_S_alarm_func12, "putAccess(1)"},
                          {oid::Page_alarm_hi_hi_alm_func12, "putAccess(1)"},
                          {oid::Page_alarm_hi_alm_func12, "putAccess(1)"},
                          {oid::Page_alarm_lo_alm_func12, "putAccess(1)"},
                          {oid::Page_alarm_lo_lo_alm_func12, "putAccess(1)"},
                          {oid::Page_alarm_sum_func12, "putAccess(1)"},
                          {oid::OnlineDialog_simulation_func12, "putAccess(1)"},
                          {oid::Page_simulation_input_func12, "putAccess(1)"},
                          {oid::Page_simulation_output_func12, "putAccess(1)"},
                          // The channel on the parameter tab and in the input group.
                          {oid::Tab_s_func12, "new CDDMenuItem(func12_AI_channel)"},
                          {oid::Group_display_func12_in, "new CDDMenuItem(func12_AI_channel)"},
                          // The limits name the check before they set their handling.
                          {oid::func12_AI_hi_hi_lim, "new CDDDefinitionList()"},
                          {oid::func12_AI_hi_lim, "new CDDDefinitionList()"},
                          {oid::func12_AI_lo_lim, "new CDDDefinitionList()"},
                          {oid::func12_AI_lo_lo_lim, "new CDDDefinitionList()"},
                          // The check names the hysteresis alone, and its builder puts the
                          // class before the access.
                          {oid::method_check_func12_AI_alarm_hys, "named var_id = int 77"},
                      });
    const std::vector<std::string>& check = found.at("method_check_func12_AI_alarm_hys").instanceOnly;
    EXPECT_EQ(2, std::count_if(check.begin(), check.end(), [](const std::string& line) {
                  return line.rfind("order at ", 0) == 0 && line.find("].getClass()") != std::string::npos;
              }));
    // Of the fail-safe type, also its largest index, and no help at all.
    const testsupport::Difference& fsafe = found.at("func12_AI_FSafeType");
    EXPECT_NE(fsafe.instanceOnly.end(),
              std::find(fsafe.instanceOnly.begin(), fsafe.instanceOnly.end(), "CDDType.putMaxEnumIndex(0)"));
    auto helps = [](const std::vector<std::string>& lines) {
        return std::count_if(lines.begin(), lines.end(),
                             [](const std::string& line) { return line.find(".putHelp(") != std::string::npos; });
    };
    EXPECT_LT(0, helps(fsafe.templateOnly));
    EXPECT_EQ(0, helps(fsafe.instanceOnly));
}

TEST_F(Func1Func5Test, TheMassFlowBlockDiffersFromTheTemplateOnlyWhereItsDescriptionSays) {
    const auto found = differences(kFunc12, kFunc5,
                                   {{kFunc5.blockLabel, kFunc12.blockLabel},
                                    {kFunc5.outValueLabel, kFunc12.outValueLabel},
                                    {kFunc5.channel.description, kFunc12.channel.description}});
    expectOnly(found, {
                          {oid::function_block_12, "putNumber(1)"},
                          {oid::func12_AI_channel, "CDDEnumerator.putValue(277)"},
                          {oid::func12_AI_pv_upper_range_value, "CDDType.putDefaultValue(int 100)"},
                          {oid::func12_AI_pv_lower_range_value, "CDDType.putDefaultValue(int 0)"},
                          {oid::func12_AI_out_upper_range_value, "CDDType.putDefaultValue(int 100)"},
                          {oid::func12_AI_out_lower_range_value, "CDDType.putDefaultValue(int 0)"},
                          {oid::func12_AI_out_unit, "CDDType.putDefaultValue(int 1324)"},
                          // The alarm window and its pages set the online access after their items.
                          {oid::OnlineWindow_S_alarm_func12, "putAccess(0)"},
                          {oid::Page_alarm_hi_hi_alm_func12, "putAccess(0)"},
                          {oid::Page_alarm_hi_alm_func12, "putAccess(0)"},
                          {oid::Page_alarm_lo_alm_func12, "putAccess(0)"},
                          {oid::Page_alarm_lo_lo_alm_func12, "putAccess(0)"},
                          {oid::Page_alarm_sum_func12, "putAccess(0)"},
                          // The hysteresis puts its display format right after its default and
                          // then its whole range; it and the limits name the check before they
                          // set their handling; the check method puts its class before its access.
                          {oid::func12_AI_alarm_hys, "CDDType.putDefaultValue(double 0.5)"},
                          {oid::func12_AI_hi_hi_lim, "new CDDDefinitionList()"},
                          {oid::func12_AI_hi_lim, "new CDDDefinitionList()"},
                          {oid::func12_AI_lo_lim, "new CDDDefinitionList()"},
                          {oid::func12_AI_lo_lo_lim, "new CDDDefinitionList()"},
                          {oid::method_check_func12_AI_alarm_hys, "].getClass()"},
                      });
    EXPECT_NE(std::string::npos, found.at("func12_AI_out_unit").instanceOnly.front().find("putMaxEnumIndex(0)"));
}

// The extra item of the two menus, in its place.
TEST_F(Func1Func5Test, TheGenericBlockShowsItsChannelOnItsTabAndInItsInputGroup) {
    EXPECT_TRUE(has(oid::Tab_s_func1, "\"items\":[{\"item\":\"func1_AI_st_rev\"},{\"item\":\"func1_AI_channel\"},"
                                      "{\"item\":\"func1_AI_out_unit\"},{\"item\":\"func1_AI_out_unit_text\"},"
                                      "{\"item\":\"func1_AI_pv_ftime\"},{\"item\":\"Tab_s_func1_batch\"},"
                                      "{\"item\":\"Tab_s_func1_pv_range\"},{\"item\":\"Tab_s_func1_outscale\"},"
                                      "{\"item\":\"Tab_s_func1_limits\"},{\"item\":\"Tab_s_func1_FSafe\"},"
                                      "{\"item\":\"Tab_s_func1_interface\"}]"));
    EXPECT_TRUE(has(oid::Group_display_func1_in, "\"items\":[{\"item\":\"func1_AI_channel\",\"qualifications\":[1]},"
                                                 "{\"item\":\"func1_AI_simulation_enabled\",\"qualifications\":[1]}]"));
    EXPECT_TRUE(has(oid::Group_display_func5_in,
                    "\"items\":[{\"item\":\"func5_AI_simulation_enabled\",\"qualifications\":[1]}]"));
    EXPECT_TRUE(has(oid::Page_alarm_sum_func1, "\"label\":\"Alarm Summary  |de|Summenalarm  |fr|Alarme group"));
    // Access 1 first on the window and the dialog, as on every menu of the block.
    for (int32_t menu : {oid::OnlineWindow_S_alarm_func1, oid::OnlineDialog_simulation_func1}) {
        const std::vector<std::string> calls = callsOf(menu);
        EXPECT_EQ("CDDMenu[" + nameOf(menu) + "].putAccess(1)", calls.at(0));
        EXPECT_EQ(1, std::count_if(calls.begin(), calls.end(),
                                   [](const std::string& c) { return c.find("putAccess") != std::string::npos; }));
    }
}

// --- The hysteresis default of the generic block -----------------------------------------

struct SpanCase {
    const char* what;
    CDDCommonVariant lower, upper;
    const char* defaultValue;
};

// One hundredth of the output span, computed in double: integer range values
// (the block's own defaults are 0 and 36) keep their fraction.
TEST_F(Func1Func5Test, TheGenericHysteresisDefaultIsAHundredthOfTheOutputSpan) {
    const SpanCase cases[] = {
        {"the block's own defaults", CDDCommonVariant(0), CDDCommonVariant(36), "double 0.36"},
        {"a floating-point range", CDDCommonVariant(0.0f), CDDCommonVariant(100.0f), "double 1"},
        {"a negative lower value", CDDCommonVariant(-50.0), CDDCommonVariant(50.0), "double 1"},
        {"equal values", CDDCommonVariant(7), CDDCommonVariant(7), "double 0"},
        {"an inverted range", CDDCommonVariant(36), CDDCommonVariant(0), "double -0.36"},
        {"the widest integers", CDDCommonVariant(INT_MIN), CDDCommonVariant(INT_MAX), "double 42949672.95"},
    };
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(c.what);
        set(oid::func1_AI_out_lower_range_value, c.lower);
        set(oid::func1_AI_out_upper_range_value, c.upper);
        host->clearRequests();
        auto [json, reads] = filled(oid::func1_AI_alarm_hys);
        EXPECT_NE(std::string::npos, json.find("\"maxRangeNo\":-1,\"defaultValue\":\"" + std::string(c.defaultValue) + "\""))
            << json;
        EXPECT_EQ(std::string::npos, json.find("minValues"));
        // The lower value first, then the upper one, then the display format's reads.
        ASSERT_GE(host->requests().size(), 4u);
        EXPECT_EQ("getVariableValue func1_AI_out_lower_range_value", host->requests()[1]);
        EXPECT_EQ("getVariableValue func1_AI_out_upper_range_value", host->requests()[3]);
        EXPECT_EQ(5, reads);
    }
    // The mass-flow block keeps the template's range and default.
    EXPECT_TRUE(has(oid::func5_AI_alarm_hys, "\"maxRangeNo\":0,\"minValues\":{\"0\":\"double 0\"},"
                                             "\"maxValues\":{\"0\":\"double 50\"},\"defaultValue\":\"double 0.5\""));
}

// --- Both hysteresis checks -------------------------------------------------------------

constexpr float kInf = std::numeric_limits<float>::infinity();

using testsupport::CheckCase;

struct Check {
    const analog_input::AnalogInput* block;
    // What the check hands the runtime as var_id with every item identifier 77.
    const char* varId;
};

const Check kChecks[] = {{&kFunc1, "int 77"}, {&kFunc5, "longptr 77"}};

using Func1Func5CheckTest = Func1Func5Test;

TEST_F(Func1Func5CheckTest, EachCheckReplacesAnInvalidHysteresisByFivePercentOfTheSpan) {
    const CheckCase cases[] = {
        {"a valid hysteresis", 100, 0, 0.5f, std::nullopt},
        {"zero below a positive span", 100, 0, 0, std::nullopt},
        {"swapped limits", 20, 100, 90, 4.0f},
        {"equal to the span", 60, 0, 60, 3.0f},
        {"negative", 100, 0, -1, 5.0f},
        {"negative with equal limits", 7, 7, -1, 0.0f},
        {"zero with equal limits", 7, 7, 0, 0.0f},
        {"the default limits: an infinite span", 3.4e38f, -3.4e38f, 1, std::nullopt},
        {"infinite under an infinite span", kInf, 0, kInf, std::nullopt},
    };
    LeakGuard guard;
    for (const Check& check : kChecks)
        for (const CheckCase& c : cases) expectCheck(*check.block, c, check.varId);
    EXPECT_EQ(host->runtimesCreated(), host->runtimesDeleted());
}

// A failed item lookup of the hysteresis ends the run before the unit's
// lookup: no named values, no message, no save.
TEST_F(Func1Func5CheckTest, AFailedFirstLookupEndsTheRun) {
    for (const Check& check : kChecks) {
        const analog_input::AnalogInput& block = *check.block;
        SCOPED_TRACE(nameOf(block.checkMethod));
        host->script().failingCalls = {1};
        const std::vector<std::string> calls = runCheck(block, 100, 0, 150);
        EXPECT_EQ(0, std::count(calls.begin(), calls.end(), "getItemId(" + nameOf(block.variables.outUnit) + ") -> 77"));
        EXPECT_EQ(0, std::count(calls.begin(), calls.end(), "setNamedValues"));
        EXPECT_EQ((std::vector<std::string>{"hasCommunicationError -> true", "failMethod(0)", "abortMethod(-2)",
                                            "endMethod -> 42", "delete"}),
                  std::vector<std::string>(calls.end() - 5, calls.end()));
        const std::vector<std::string> continued = runCheck(block, 100, 0, 150, true);
        EXPECT_EQ("saveValues", continued[continued.size() - 3]);
    }
}

}  // namespace
