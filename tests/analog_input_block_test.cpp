// The analog-input block template on its first instance, the volume-flow
// block: every object filled and the hysteresis check run, the commands
// against the transaction hand-over, each builder that follows the host's
// current values with the reads it costs, the pages with their access and
// order, and the check through its cases. A second descriptor on another
// block's identifiers shows that an instance is a descriptor.
#include "blocks/analog_input/describe_block.h"
#include "blocks/analog_input/instances.h"
#include "registry/object_ids.h"
#include "tests/support/analog_input_comparison.h"
#include "tests/support/built_module.h"
#include "tests/support/module_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace {

using testsupport::Filled;
using testsupport::LeakGuard;

// Fixture for the volume-flow block. set writes a host value that the next fill reads, and
// callsStarting narrows the call log of one fill to a single method's arguments.
class AnalogInputTest : public testsupport::BuiltModuleTest {
protected:
    // The host keys its values by item name, so the identifier is turned into its name first.
    void set(int32_t id, const CDDCommonVariant& value) { host->setValue(nameOf(id), value); }

    // The calls of one fill that start with `prefix`, without it.
    std::vector<std::string> callsStarting(int32_t id, const std::string& prefix) {
        std::vector<std::string> calls;
        for (const std::string& call : callsOf(id))
            if (call.rfind(prefix, 0) == 0) calls.push_back(call.substr(prefix.size()));
        return calls;
    }
};

// The block's objects, as testsupport::objectsIn returns them for the bounds func12 and
// write_func12_AI_out_unit_text. Every test below that walks the block uses this one list.
std::vector<int32_t> block() { return testsupport::objectsIn({{oid::func12, oid::write_func12_AI_out_unit_text}}); }

// --- The whole block -------------------------------------------------------------

TEST_F(AnalogInputTest, FillsEveryObjectAndRunsTheCheckWithoutALeak) {
    // What each object reads of the host; every other one reads nothing.
    // Host values 0: the output value and the limits are within the thresholds.
    testsupport::WholeFill expected;
    expected.reads = {
        {oid::func12_AI_out_value, 4},        {oid::func12_AI_out_status_quality, 3},
        {oid::func12_AI_out_status_limit, 4}, {oid::func12_AI_simulate_status_limit, 2},
        {oid::func12_AI_out_unit, 1},         {oid::func12_AI_alarm_hys, 3},
        {oid::func12_AI_hi_hi_lim, 3},        {oid::func12_AI_hi_lim, 3},
        {oid::func12_AI_lo_lim, 3},           {oid::func12_AI_lo_lo_lim, 3},
    };
    // One request entry is expected, for Group_display_func12_out: two collections and one member.
    expected.requests = {{oid::Group_display_func12_out, {.collections = 2, .members = 1}}};
    // fillWhole's result is compared as a count per kind: 75 + 49 + 25 + 1 + 3 + 1 = 154 objects,
    // 49 of them the commands the next test checks one by one.
    EXPECT_EQ((std::map<enumDDObjectKind, int>{{ddKindVariable, 75},
                                               {ddKindCommand, 49},
                                               {ddKindMenu, 25},
                                               {ddKindMethod, 1},
                                               {ddKindCollection, 3},
                                               {ddKindUnit, 1}}),
              fillWhole(block(), expected));
}

// --- Commands --------------------------------------------------------------------

// Every command names the block object at the parameter's relative index and
// carries, in order, what the transaction hand-over names for it: a read in
// its reply, a write in its request, the other list empty.
TEST_F(AnalogInputTest, CommandsCarryWhatTheHandOverNamesAtTheirRelativeIndex) {
    // first holds the variables a request carries and second those of a reply; a later record for
    // the same command and side replaces the earlier list.
    std::map<int32_t, std::pair<std::vector<int32_t>, std::vector<int32_t>>> handedOver;
    for (const standin::TransactionRecord& record : host->store().transactions())
        (record.reply ? handedOver[record.command].second : handedOver[record.command].first) = record.variables;
    // A read and a write of the same parameter share its index, for example read_ and
    // write_func12_AI_tag_desc both at 2. The output scale has three commands at 12.
    const std::map<int32_t, int32_t> indexes = {
        {oid::read_func12_AI_blk, 0},          {oid::read_func12_AI_st_rev, 1},
        {oid::write_func12_AI_tag_desc, 2},    {oid::read_func12_AI_strategy, 3},
        {oid::write_func12_AI_alert_key, 4},   {oid::write_func12_AI_target_mode, 5},
        {oid::read_func12_AI_mode, 6},         {oid::read_func12_AI_alarm, 7},
        {oid::write_func12_AI_batch_information, 8}, {oid::read_func12_AI_out, 10},
        {oid::write_func12_AI_pv, 11},         {oid::read_func12_AI_out_scale, 12},
        {oid::read_func12_AI_out_scale_2, 12}, {oid::write_func12_AI_out_scale, 12},
        {oid::read_func12_AI_lin_type, 13},    {oid::write_func12_AI_channel, 14},
        {oid::read_func12_AI_pv_ftime, 16},    {oid::write_func12_AI_FSafeType, 17},
        {oid::read_func12_AI_FSafeValue, 18},  {oid::write_func12_AI_alarm_hys, 19},
        {oid::read_func12_AI_hi_hi_lim, 21},   {oid::write_func12_AI_hi_lim, 23},
        {oid::read_func12_AI_lo_lim, 25},      {oid::write_func12_AI_lo_lo_lim, 27},
        {oid::read_func12_AI_hi_hi_alm, 30},   {oid::read_func12_AI_lo_lo_alm, 33},
        {oid::write_func12_AI_simulate, 34},   {oid::read_func12_AI_out_unit_text, 35},
        {oid::read_func12_AI_tag_desc, 2},     {oid::write_func12_AI_strategy, 3},
        {oid::read_func12_AI_alert_key, 4},    {oid::read_func12_AI_target_mode, 5},
        {oid::read_func12_AI_batch_information, 8}, {oid::write_func12_AI_out, 10},
        {oid::read_func12_AI_pv, 11},          {oid::write_func12_AI_lin_type, 13},
        {oid::read_func12_AI_channel, 14},     {oid::write_func12_AI_pv_ftime, 16},
        {oid::read_func12_AI_FSafeType, 17},   {oid::write_func12_AI_FSafeValue, 18},
        {oid::read_func12_AI_alarm_hys, 19},   {oid::write_func12_AI_hi_hi_lim, 21},
        {oid::read_func12_AI_hi_lim, 23},      {oid::write_func12_AI_lo_lim, 25},
        {oid::read_func12_AI_lo_lo_lim, 27},   {oid::read_func12_AI_hi_alm, 31},
        {oid::read_func12_AI_lo_alm, 32},      {oid::read_func12_AI_simulate, 34},
        {oid::write_func12_AI_out_unit_text, 35},
    };
    // A key written twice in the initializer would collapse into one map entry, so the count of 49
    // also checks the table itself for duplicates.
    ASSERT_EQ(49u, indexes.size());
    int commands = 0, items = 0;
    for (int32_t id : block()) {
        if (module->definition(id).getKind() != ddKindCommand) continue;
        ++commands;
        SCOPED_TRACE(nameOf(id));
        // Whether a command reads is taken from its name alone. The prefix read_ expects operation
        // 2 with the reply carrying; any other name expects operation 3 with the request carrying.
        const bool read = nameOf(id).rfind("read_", 0) == 0;
        Filled object = filled(id);
        EXPECT_TRUE(object.has("\"block\":\"function_block_12\""));
        EXPECT_TRUE(object.has(read ? "\"operation\":2" : "\"operation\":3"));
        // The trailing comma keeps index 1 from matching "index":12, and the like.
        EXPECT_TRUE(object.has("\"index\":" + std::to_string(indexes.at(id)) + ","));
        auto& command = dynamic_cast<CDDCommand&>(*object.object);
        ASSERT_EQ(1u, command.getTransactionSet()->items().size());
        CDDTransaction transaction(command.getTransactionSet()->items()[0]);
        ASSERT_TRUE(transaction.getRequest() && transaction.getReply());
        // The carrying side is chosen from read; the opposite side must hold no items at all.
        const CDDDataItemList& carrying = read ? *transaction.getReply() : *transaction.getRequest();
        EXPECT_TRUE((read ? transaction.getRequest() : transaction.getReply())->items().empty());
        std::vector<int32_t> variables;
        for (const CDDDataItem& item : carrying.items()) {
            int32_t variable = item.reference().definition()->getID();
            variables.push_back(variable);
            std::string name = nameOf(variable);
            // The mask follows the variable's name. 0xFC keeps bits 2 to 7 and 0x03 keeps bits 0
            // and 1, so a quality variable and a limit variable split one byte without overlap;
            // every other variable carries mask 0.
            int32_t mask = name.ends_with("_status_quality") ? 0xFC : name.ends_with("_status_limit") ? 0x03 : 0;
            std::string json;
            item.writeJson(json);
            EXPECT_EQ("{\"kind\":1,\"variable\":\"" + name + "\",\"mask\":" + std::to_string(mask) + "}", json);
        }
        items += static_cast<int>(variables.size());
        // The carried variables must equal the hand-over's list for that side, in order, repeats
        // included.
        EXPECT_EQ(read ? handedOver[id].second : handedOver[id].first, variables);
    }
    EXPECT_EQ(49, commands);
    // items counts entries, not distinct variables, so dummy_float_value12, carried twice by
    // read_func12_AI_out_scale_2, adds two.
    EXPECT_EQ(76 + 32, items);
}

// The second read of the output scale names the float dummy twice and keeps both.
TEST_F(AnalogInputTest, TheOutputScaleIsReadByTwoCommandsAndWrittenWhole) {
    // has() matches the whole reply array, so it checks the order of the four entries and both
    // dummy copies.
    EXPECT_TRUE(filled(oid::read_func12_AI_out_scale_2)
                    .has("\"reply\":[{\"kind\":1,\"variable\":\"dummy_float_value12\",\"mask\":0},"
                         "{\"kind\":1,\"variable\":\"dummy_float_value12\",\"mask\":0},"
                         "{\"kind\":1,\"variable\":\"func12_AI_out_unit\",\"mask\":0},"
                         "{\"kind\":1,\"variable\":\"func12_AI_out_decimal_point\",\"mask\":0}]"));
    EXPECT_TRUE(filled(oid::read_func12_AI_out_scale)
                    .has("{\"kind\":1,\"variable\":\"dummy_2bytes_value12\",\"mask\":0},"
                         "{\"kind\":1,\"variable\":\"dummy_1byte_value12\",\"mask\":0}]"));
    // The write of the output scale carries no dummy at all, unlike both reads.
    EXPECT_FALSE(filled(oid::write_func12_AI_out_scale).has("dummy"));
    // The dummies: an empty label, no help, no handling.
    for (int32_t id : {oid::dummy_2bytes_value12, oid::dummy_1byte_value12, oid::dummy_float_value12}) {
        SCOPED_TRACE(nameOf(id));
        // With no putHandling call the remainder list stays empty. putLabel must have been called
        // exactly once, with an empty string.
        EXPECT_TRUE(callsStarting(id, "CDDVariable[" + nameOf(id) + "].putHandling").empty());
        EXPECT_EQ(std::vector<std::string>{"(\"\")"}, callsStarting(id, "CDDVariable[" + nameOf(id) + "].putLabel"));
        EXPECT_FALSE(filled(id).has("\"help\""));
    }
}

// --- Builders that follow the host's current values -------------------------------

struct FormatCase {
    const char* what;
    int32_t variable;
    double value;
    int decimalPoint;
    const char* format;
    int reads;
};

// The decimal-point display rule: the own value once when above 999999999,
// else twice; the decimal point once; the edit format stays "%G".
TEST_F(AnalogInputTest, TheDisplayFormatFollowsTheValueAndTheDecimalPoint) {
    // Traced: 999999936 is not above 999999999, so it gets .2f with two reads of its own value.
    // 2e9 is above, so it gets .3g with one read. -2e9 also gets .3g but reads its own value
    // twice, since only values above the threshold are read once. func12_AI_out_value reads one
    // more than a limit in the same position: 3 against 2 above the threshold, 4 against 3 below
    // it.
    const FormatCase cases[] = {
        {"largest float below 1e9", oid::func12_AI_out_value, 999999936.0, 2, ".2f", 4},
        {"beyond above", oid::func12_AI_out_value, 2e9, 2, ".3g", 3},
        {"beyond below", oid::func12_AI_out_value, -2e9, 2, ".3g", 4},
        {"below the negative threshold", oid::func12_AI_out_value, -999999936.0, 2, ".2f", 4},
        {"no digits", oid::func12_AI_out_value, 5.0, 0, ".0f", 4},
        {"seven digits", oid::func12_AI_out_value, 5.0, 7, ".7f", 4},
        {"another decimal point", oid::func12_AI_out_value, 5.0, 8, "7.4f", 4},
        {"a negative decimal point", oid::func12_AI_out_value, 2e9, -1, "8.4g", 3},
        {"the limit default", oid::func12_AI_hi_hi_lim, 3.4e38, 2, ".3g", 2},
        {"the negative limit default", oid::func12_AI_lo_lo_lim, -3.4e38, 2, ".3g", 3},
        {"the hysteresis", oid::func12_AI_alarm_hys, 0.5, 2, ".2f", 3},
        {"a warning limit", oid::func12_AI_lo_lim, 1.0, 0, ".0f", 3},
    };
    // Below the threshold, decimal points 0 to 7 give .0f to .7f, for example 5.0 with 7 gives
    // .7f; 8 and -1 give the other formats the cases list.
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.what);
        set(c.variable, CDDCommonVariant(c.value));
        set(oid::func12_AI_out_decimal_point, CDDCommonVariant(c.decimalPoint));
        Filled object = filled(c.variable);
        EXPECT_TRUE(object.has(std::string("\"displayFormats\":[\"%G\",\"") + c.format + "\"],\"editFormats\":[\"%G\"]"));
        EXPECT_EQ(c.reads, object.reads);
        // Values are cleared after each case, so a value set by one case is not read by the next.
        host->clearValues();
    }
    // The alarm values and the fail-safe value keep "%G".
    set(oid::func12_AI_out_decimal_point, CDDCommonVariant(0));
    // With the decimal point at 0, these three still carry only %G and read nothing, so no
    // decimal-point rule applies to them.
    for (int32_t id : {oid::func12_AI_hi_hi_alm_value, oid::func12_AI_FSafeValue, oid::func12_AI_simulate_value}) {
        Filled object = filled(id);
        EXPECT_TRUE(object.has("\"displayFormats\":[\"%G\"],")) << nameOf(id);
        EXPECT_EQ(0, object.reads);
    }
}

struct ModeCase {
    int targetMode;
    bool manual;
};

// The manual-mode rule, read anew for every attribute it decides.
TEST_F(AnalogInputTest, InManualModeTheOutputMayBeWrittenAndItsQualitiesAreReduced) {
    // Among these cases only 16 counts as manual. 24 is 16 + 8 and does not, so the rule does not
    // test the 16 bit alone.
    for (ModeCase c : {ModeCase{16, true}, ModeCase{8, false}, ModeCase{128, false}, ModeCase{24, false}}) {
        SCOPED_TRACE(c.targetMode);
        set(oid::func12_AI_target_mode, CDDCommonVariant(c.targetMode));
        const char* handling = c.manual ? "\"handling\":[0,1]" : "\"handling\":[1]";
        const char* actions = c.manual ? "\"actions\":{\"PostEdit\":[\"method_set_status_limit_1\"]}"
                                       : "\"actions\":{\"PostEdit\":[]}";
        EXPECT_TRUE(filled(oid::func12_AI_out_value).has(handling));
        Filled quality = filled(oid::func12_AI_out_status_quality);
        std::vector<int32_t> qualities = quality.values();
        // Manual mode offers 23 qualities, none of them 2; otherwise there are 25, with 2 among
        // them. The quality reads three times in either mode.
        EXPECT_EQ(c.manual ? 23u : 25u, qualities.size());
        EXPECT_EQ(c.manual, std::count(qualities.begin(), qualities.end(), 2) == 0);
        EXPECT_EQ(3, quality.reads);
        EXPECT_TRUE(quality.has(handling));
        EXPECT_TRUE(quality.has(actions));
        // The limit half takes the same handling and the same post-edit action as the quality
        // half.
        Filled limit = filled(oid::func12_AI_out_status_limit);
        EXPECT_TRUE(limit.has(handling));
        EXPECT_TRUE(limit.has(actions));
    }
}

struct LimitCase {
    int32_t quality;
    int32_t limit;
    int qualityValue;
    std::vector<int32_t> limits;
    int reads;
};

// The limit half of a status byte offers only OK and constant while its
// quality is 32 or 48: one read for 32, two otherwise (the output limit
// reads the target mode twice more).
TEST_F(AnalogInputTest, AStatusLimitFollowsItsOwnQuality) {
    // 33 differs from 32 only in bit 0, yet it offers all four limits, so the quality is matched
    // by its whole value. The simulated limit reads no target mode, hence 1 and 2 reads against 3
    // and 4.
    const LimitCase cases[] = {
        {oid::func12_AI_out_status_quality, oid::func12_AI_out_status_limit, 32, {0, 3}, 3},
        {oid::func12_AI_out_status_quality, oid::func12_AI_out_status_limit, 48, {0, 3}, 4},
        {oid::func12_AI_out_status_quality, oid::func12_AI_out_status_limit, 33, {0, 1, 2, 3}, 4},
        {oid::func12_AI_simulate_status_quality, oid::func12_AI_simulate_status_limit, 32, {0, 3}, 1},
        {oid::func12_AI_simulate_status_quality, oid::func12_AI_simulate_status_limit, 48, {0, 3}, 2},
        {oid::func12_AI_simulate_status_quality, oid::func12_AI_simulate_status_limit, 0, {0, 1, 2, 3}, 2},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(nameOf(c.limit) + " " + std::to_string(c.qualityValue));
        set(c.quality, CDDCommonVariant(c.qualityValue));
        Filled limit = filled(c.limit);
        EXPECT_EQ(c.limits, limit.values());
        EXPECT_EQ(c.reads, limit.reads);
        // No case gives a limit a default value, whether its list is reduced or not.
        EXPECT_FALSE(limit.has("defaultValue"));
        host->clearValues();
    }
    // The simulated status: the reduced qualities, the status method and
    // writable in every mode, reading nothing.
    set(oid::func12_AI_target_mode, CDDCommonVariant(8));
    Filled quality = filled(oid::func12_AI_simulate_status_quality);
    EXPECT_EQ((std::vector<int32_t>{32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19, 20, 21, 22, 23, 0, 1, 3, 4, 6, 7}),
              quality.values());
    EXPECT_EQ(0, quality.reads);
    EXPECT_TRUE(quality.has("\"actions\":{\"PostEdit\":[\"method_set_status_limit_1\"]}"));
    EXPECT_TRUE(quality.has("\"classes\":[11,14],\"handling\":[0,1]"));
}

// --- Fixed attributes that are easy to get wrong ------------------------------------

TEST_F(AnalogInputTest, DefaultsAndRangesKeepTheKindTheDescriptionWrote) {
    // The JSON writes each value's kind, so int and double differ here even within one range; a
    // builder that turned every bound into one kind would fail these.
    EXPECT_TRUE(filled(oid::func12_AI_pv_ftime)
                    .has("\"maxRangeNo\":0,\"minValues\":{\"0\":\"double 0\"},\"maxValues\":{\"0\":\"int 300\"}"));
    EXPECT_TRUE(filled(oid::func12_AI_pv_ftime).has("\"defaultValue\":\"int 0\""));
    EXPECT_TRUE(filled(oid::func12_AI_pv_ftime).has("\"constantUnit\":\"s\""));
    EXPECT_TRUE(filled(oid::func12_AI_FSafeValue).has("\"defaultValue\":\"int 0\""));
    EXPECT_TRUE(filled(oid::func12_AI_pv_upper_range_value).has("\"defaultValue\":\"double 100\""));
    EXPECT_TRUE(filled(oid::func12_AI_out_lower_range_value).has("\"defaultValue\":\"double 0\""));
    EXPECT_TRUE(filled(oid::func12_AI_hi_hi_lim).has("\"defaultValue\":\"double 3.4e+38\""));
    EXPECT_TRUE(filled(oid::func12_AI_alarm_hys)
                    .has("\"maxRangeNo\":0,\"minValues\":{\"0\":\"double 0\"},\"maxValues\":{\"0\":\"double 50\"}"));
    EXPECT_TRUE(filled(oid::func12_AI_alarm_hys).has("\"actions\":{\"PostEdit\":[\"method_check_func12_AI_alarm_hys\"]}"));
    Filled channel = filled(oid::func12_AI_channel);
    EXPECT_TRUE(channel.has("\"maxEnumIndex\":273"));
    EXPECT_EQ(std::vector<int32_t>{273}, channel.values());
    EXPECT_FALSE(channel.has("defaultValue"));
    EXPECT_TRUE(filled(oid::func12_AI_blk_profile_rev).has("\"code\":4,\"size\":2,\"maxEnumIndex\":0"));
    EXPECT_TRUE(filled(oid::func12_AI_blk_profile_rev).has("\"defaultValue\":\"int 768\""));
    EXPECT_TRUE(filled(oid::func12_AI_blk_profile).has("\"maxEnumIndex\":16514"));
    EXPECT_TRUE(filled(oid::func12_AI_permitted_mode).has("\"maxBitEnumIndex\":0"));
    EXPECT_TRUE(filled(oid::func12_AI_current_state_alarm_sum).has("\"maxBitEnumIndex\":32768"));
    // The help text is a single space, not an empty string.
    EXPECT_TRUE(filled(oid::func12_AI_hi_alm_unacknowledged).has("\"help\":\" \""));
    EXPECT_TRUE(filled(oid::func12_AI_lo_alm_time_stamp).has("\"type\":{\"code\":18}"));
    Filled decimalPoint = filled(oid::func12_AI_out_decimal_point);
    EXPECT_TRUE(decimalPoint.has("\"defaultValue\":\"int 2\""));
    EXPECT_TRUE(decimalPoint.has("{\"value\":\"int 7\",\"description\":\"7\",\"help\":\"\"}]"));
}

// The hysteresis puts its range's minimum before its default and its maximum
// after its display format; it and the limits set their handling before they
// name the check, and the check method puts its access before its class: the
// template's order, which the blocks that repeat it call by call keep.
TEST_F(AnalogInputTest, TheHysteresisTheLimitsAndTheCheckPutTheirAttributesInTheTemplatesOrder) {
    // Drops the lookups of the type and class objects and every class flag written false. What
    // remains are the attribute writes and the class flags set true, whose order is what the test
    // compares.
    auto own = [this](int32_t id) {
        std::vector<std::string> calls = callsOf(id);
        std::erase_if(calls, [](const std::string& call) {
            return call.find(".getTypeInfo()") != std::string::npos || call.find(".getClass()") != std::string::npos ||
                   (call.find("ClassInfo(") != std::string::npos && call.find(",false)") != std::string::npos);
        });
        return calls;
    };
    const std::string h = "CDDVariable[func12_AI_alarm_hys].";
    std::vector<std::string> calls = own(oid::func12_AI_alarm_hys);
    // Only the calls from putMaxRangeNo(0) onward are compared; earlier calls may come in any
    // order.
    auto from = std::find(calls.begin(), calls.end(), "CDDType.putMaxRangeNo(0)");
    ASSERT_NE(calls.end(), from);
    // Both handling flags are cleared and then set, 1 before 0. The check's definition list is
    // built before setPostEditActions is called.
    EXPECT_EQ((std::vector<std::string>{"CDDType.putMaxRangeNo(0)", "CDDType.putMinValues(0,double 0)",
                                        "CDDType.putDefaultValue(double 0.5)", "CDDType.putDisplayFormat(\".0f\")",
                                        "CDDType.putMaxValues(0,double 50)", h + "putHandling(0,false)",
                                        h + "putHandling(1,false)", h + "putHandling(1,true)", h + "putHandling(0,true)",
                                        "new CDDDefinitionList()",
                                        "CDDDefinitionList.Add(method_check_func12_AI_alarm_hys,-1,-1)",
                                        h + "setPostEditActions()", h + "putAttributesAvailable(true)"}),
              std::vector<std::string>(from, calls.end()));
    // Each of the four limits has the same tail from its display format onward, and it names the
    // hysteresis's check rather than a check of its own.
    for (int32_t limit : {oid::func12_AI_hi_hi_lim, oid::func12_AI_hi_lim, oid::func12_AI_lo_lim, oid::func12_AI_lo_lo_lim}) {
        SCOPED_TRACE(nameOf(limit));
        const std::string l = "CDDVariable[" + nameOf(limit) + "].";
        calls = own(limit);
        from = std::find(calls.begin(), calls.end(), "CDDType.putDisplayFormat(\".0f\")");
        ASSERT_NE(calls.end(), from);
        EXPECT_EQ((std::vector<std::string>{"CDDType.putDisplayFormat(\".0f\")", l + "putHandling(0,false)",
                                            l + "putHandling(1,false)", l + "putHandling(1,true)",
                                            l + "putHandling(0,true)", "new CDDDefinitionList()",
                                            "CDDDefinitionList.Add(method_check_func12_AI_alarm_hys,-1,-1)",
                                            l + "setPostEditActions()", l + "putAttributesAvailable(true)"}),
                  std::vector<std::string>(from, calls.end()));
    }
    const std::string m = "CDDMethod[method_check_func12_AI_alarm_hys].";
    // An empty label comes first and putAttributesAvailable(true) last, with validity just before
    // it.
    EXPECT_EQ((std::vector<std::string>{m + "putLabel(\"\")", m + "putAccess(1)", "CDDMethodClass.putClassInfo(2,true)",
                                        m + "putValidity(true)", m + "putAttributesAvailable(true)"}),
              own(oid::method_check_func12_AI_alarm_hys));
}

// --- Pages -----------------------------------------------------------------------

struct AccessCase {
    int32_t menu;
    // The position of putAccess among the menu's calls: before the label,
    // after the items, or none.
    enum { BeforeLabel, AfterItems, None } where;
    int access;
};

// A table that lacks the object a builder is asked for is a fault of the
// module's wiring: a logic error, not the host's missing answer.
TEST(AnalogInputWiring, AnObjectMissingFromItsTableIsALogicErrorNotAHostWithoutAnswer) {
    // The checks run on kFunc13's descriptor against rows keyed by kTemplateBlock's identifiers.
    const analog_input::AnalogInput& block = analog_input::kFunc13;
    struct Row {
        int32_t id;
    };
    // A one-row table holding only the template's target mode. kFunc13's target mode maps onto it
    // through roleOf, while its actual mode finds no row.
    constexpr Row rows[] = {{analog_input::kTemplateBlock.variables.modes.target}};
    EXPECT_EQ(&rows[0], &build::templateRow(rows, analog_input::roleOf(block, block.variables.modes.target)));
    EXPECT_THROW(build::templateRow(rows, analog_input::roleOf(block, block.variables.modes.actual)), std::logic_error);
    // An identifier outside the block, here phys_measid, has no role at all.
    EXPECT_THROW(analog_input::roleOf(block, oid::phys_measid), std::logic_error);
    // The generic block has no simulation menu among the device-wide objects.
    EXPECT_THROW(analog_input::twin(analog_input::kFunc1, analog_input::kTemplateBlock.outside.simulationMenu),
                 std::logic_error);
    // positionOf returns the element's index in the list: 2 for the Lo limit. For the channel,
    // which is not among the limits, it throws.
    EXPECT_EQ(2u, analog_input::positionOf(block.variables.limits, block.variables.limits[analog_input::Lo]));
    EXPECT_THROW(analog_input::positionOf(block.variables.limits, block.variables.channel), std::logic_error);
}

TEST_F(AnalogInputTest, MenusPutTheirAccessWhereTheDescriptionDoes) {
    const AccessCase cases[] = {
        {oid::Val_func12_out_display, AccessCase::BeforeLabel, 1},
        {oid::Page_display_func12, AccessCase::BeforeLabel, 1},
        {oid::Group_simulate_input_func12, AccessCase::BeforeLabel, 1},
        {oid::Tab_s_func12_limits, AccessCase::BeforeLabel, 1},
        {oid::Page_diagnosis_func12, AccessCase::AfterItems, 0},
        {oid::OnlineDialog_simulation_func12, AccessCase::AfterItems, 0},
        {oid::Page_simulation_output_func12, AccessCase::AfterItems, 0},
        {oid::OnlineWindow_S_alarm_func12, AccessCase::None, 0},
        {oid::Page_alarm_lo_lo_alm_func12, AccessCase::None, 0},
        {oid::Page_alarm_sum_func12, AccessCase::None, 0},
    };
    for (const AccessCase& c : cases) {
        SCOPED_TRACE(nameOf(c.menu));
        std::vector<std::string> calls = callsOf(c.menu);
        const std::string prefix = "CDDMenu[" + nameOf(c.menu) + "].";
        // at gives the index of the first call that starts with prefix + call, or calls.size()
        // when there is none.
        auto at = [&](const std::string& call) {
            return std::find_if(calls.begin(), calls.end(),
                                [&](const std::string& s) { return s.rfind(prefix + call, 0) == 0; }) -
                   calls.begin();
        };
        auto access = at("putAccess");
        if (c.where == AccessCase::None) {
            // The None case holds when at reaches the end, meaning putAccess was never called. The
            // cast matches the difference type at returns.
            EXPECT_EQ(static_cast<long>(calls.size()), access);
            continue;
        }
        EXPECT_EQ(prefix + "putAccess(" + std::to_string(c.access) + ")", calls[access]);
        // BeforeLabel only needs putAccess somewhere before putLabel; AfterItems needs it directly
        // before putAttributesAvailable(true).
        if (c.where == AccessCase::BeforeLabel)
            EXPECT_LT(access, at("putLabel"));
        else
            EXPECT_EQ(prefix + "putAttributesAvailable(true)", calls[access + 1]);
    }
}

TEST_F(AnalogInputTest, PagesShowTheBlocksObjectsInTheirOrder) {
    // Each has() takes the whole item array, so it checks both membership and order.
    EXPECT_TRUE(filled(oid::Tab_s_func12)
                    .has("[{\"item\":\"func12_AI_st_rev\"},{\"item\":\"func12_AI_out_unit\"},"
                         "{\"item\":\"func12_AI_out_unit_text\"},{\"item\":\"func12_AI_pv_ftime\"},"
                         "{\"item\":\"Tab_s_func12_batch\"},{\"item\":\"Tab_s_func12_pv_range\"},"
                         "{\"item\":\"Tab_s_func12_outscale\"},{\"item\":\"Tab_s_func12_limits\"},"
                         "{\"item\":\"Tab_s_func12_FSafe\"},{\"item\":\"Tab_s_func12_interface\"}]"));
    EXPECT_TRUE(filled(oid::Tab_s_func12_limits)
                    .has("[{\"item\":\"func12_AI_lo_lo_lim\"},{\"item\":\"func12_AI_lo_lim\"},"
                         "{\"item\":\"func12_AI_hi_lim\"},{\"item\":\"func12_AI_hi_hi_lim\"},"
                         "{\"item\":\"func12_AI_alarm_hys\"}]"));
    // The limit on an alarm page carries qualification 1; the page's other items carry none.
    EXPECT_TRUE(filled(oid::Page_alarm_hi_alm_func12)
                    .has("[{\"item\":\"func12_AI_hi_alm_unacknowledged\"},{\"item\":\"func12_AI_hi_alm_state\"},"
                         "{\"item\":\"func12_AI_hi_alm_subcode\"},{\"item\":\"func12_AI_hi_lim\",\"qualifications\":[1]},"
                         "{\"item\":\"func12_AI_hi_alm_value\"}]"));
    EXPECT_TRUE(filled(oid::OnlineWindow_S_alarm_func12)
                    .has("[{\"item\":\"Page_alarm_overview_func12\"},{\"item\":\"Page_alarm_sum_func12\"},"
                         "{\"item\":\"Page_alarm_hi_hi_alm_func12\"},{\"item\":\"Page_alarm_hi_alm_func12\"},"
                         "{\"item\":\"Page_alarm_lo_alm_func12\"},{\"item\":\"Page_alarm_lo_lo_alm_func12\"}]"));
    Filled blank = filled(oid::func12_blank);
    std::string names;
    // Each member name is joined with a trailing space, so the expected string ends with one too.
    for (const CDDMember& m : dynamic_cast<CDDCollection&>(*blank.object).getMemberSet()->items())
        names += m.name().bytes() + " ";
    EXPECT_EQ("actual_mode simulation_enabled out lo_lo_alm_state lo_alm_state hi_alm_state hi_hi_alm_state "
              "lo_lo_alm_value lo_alm_value hi_alm_value hi_hi_alm_value ",
              names);
    // The member item takes its object and texts from the short collection.
    EXPECT_TRUE(filled(oid::Group_display_func12_out)
                    .has("{\"item\":\"func12_AI_current_state_alarm_sum\",\"description\":\"Alarm Summary  "));
    EXPECT_TRUE(filled(oid::BarVal_out_display_func12).has("\"help\":\"Output Value: Process variable"));
}

// --- The hysteresis check ------------------------------------------------------------

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

using testsupport::CheckCase;

// run passes the case's outer limits and hysteresis to runCheck on kFunc12 and returns the call
// log. continueOnFailure lets the run go on after a failure.
class HysteresisCheckTest : public testsupport::AnalogInputComparison {
protected:
    std::vector<std::string> run(const CheckCase& c, bool continueOnFailure = false) {
        return runCheck(analog_input::kFunc12, c.hiHi, c.loLo, c.hysteresis, continueOnFailure);
    }
};

// The replacement is 5 % of the span of the outer limits; it is written
// only when it is finite, and then even above the hysteresis's maximum.
TEST_F(HysteresisCheckTest, TheCheckReplacesAnInvalidHysteresisByFivePercentOfTheSpan) {
    // Traced: a span of |100 - 0| = 100 gives 5 %, which is 5, and swapped limits 0 and 100 give 5
    // too. 10 below 30 gives |10 - 30| * 0.05 = 1. 2000 and 0 give 100, written even though the
    // maximum is 50. The default limits span 6.8e38, beyond the largest float (about 3.4e38), so
    // nothing is written even for -1.
    const CheckCase cases[] = {
        {"a valid hysteresis", 100, 0, 5, std::nullopt},
        {"zero below a positive span", 100, 0, 0, std::nullopt},
        {"too large", 100, 0, 150, 5.0f},
        {"swapped limits", 0, 100, 150, 5.0f},
        {"upper limit below the lower", 10, 30, 25, 1.0f},
        {"equal to the span", 100, 0, 100, 5.0f},
        {"negative", 100, 0, -1, 5.0f},
        {"equal limits", 7, 7, 0, 0.0f},
        {"a replacement above the maximum", 2000, 0, 3000, 100.0f},
        {"a hysteresis that is no number", 100, 0, kNaN, 5.0f},
        {"a span that is no number", kNaN, 0, 1, std::nullopt},
        {"the default limits: an infinite span", 3.4e38f, -3.4e38f, 1, std::nullopt},
        {"negative under an infinite span", 3.4e38f, -3.4e38f, -1, std::nullopt},
        {"infinite under an infinite span", kInf, 0, kInf, std::nullopt},
        {"negative under a span that is no number", kNaN, 0, -1, std::nullopt},
    };
    LeakGuard guard;
    for (const CheckCase& c : cases) expectCheck(analog_input::kFunc12, c, "longptr 77");
    // Every runtime the host created, failing cases included, must have been deleted.
    EXPECT_EQ(host->runtimesCreated(), host->runtimesDeleted());
}

// A failed item lookup ends the run after the put: no message, no save.
TEST_F(HysteresisCheckTest, AFailedItemLookupEndsTheRunWithoutTheMessage) {
    const CheckCase tooLarge = {"too large", 100, 0, 150, 5.0f};
    for (int failing : {1, 2, 3}) {
        SCOPED_TRACE(failing);
        // failingCalls names the single scripted call that fails: the first, second or third item
        // lookup in turn.
        host->script().failingCalls = {failing};
        std::vector<std::string> calls = run(tooLarge);
        // The put of 5 happens exactly once in every case, so each failure comes after it.
        EXPECT_EQ(1, std::count(calls.begin(), calls.end(), "putFloatValue(func12_AI_alarm_hys,5)"));
        EXPECT_EQ(0, std::count(calls.begin(), calls.end(), "saveValues"));
        EXPECT_EQ((std::vector<std::string>{"hasCommunicationError -> true", "failMethod(0)", "abortMethod(-2)",
                                            "endMethod -> 42", "delete"}),
                  std::vector<std::string>(calls.end() - 5, calls.end()));
        // setNamedValues is reached only when the third lookup fails, so it runs between the
        // second and the third lookup.
        EXPECT_EQ(failing == 3 ? 1 : 0, std::count(calls.begin(), calls.end(), "setNamedValues"));
        // Going on after the failure: every step runs.
        std::vector<std::string> continued = run(tooLarge, true);
        // With continueOnFailure set, saveValues runs and stands third from the end.
        EXPECT_EQ("saveValues", continued[continued.size() - 3]);
    }
    EXPECT_EQ(host->runtimesCreated(), host->runtimesDeleted());
}

// --- A second instance is a descriptor ------------------------------------------------

// The template on the identifiers of the corrected-volume-flow block, with a
// channel, range defaults, unit rows and alarm-page access of its own. The
// identifiers below are the volume-flow block's moved by `d`; the objects the
// checks below do not fill keep the corrected-volume-flow block's own, since
// the builder catalogue takes no object the table lacks.
constexpr build::Enumerator kNormalCubic[] = {{1522, "Nm\xB3/s", " unit_1522_help"}, {1523, "Nm\xB3/min", ""}};
// The one unit appended after the list's end. kNormalCubic's rows go inside the list instead, and
// the unit test below finds them at positions 521 and 522.
constexpr build::Enumerator kAppended[] = {{34405, "kg/Nl"}};

// Being constexpr, the descriptor is computed at compile time, which lets kOtherBlock serve as
// describeBlock's template argument.
constexpr analog_input::AnalogInput offsetBlock(int32_t d) {
    analog_input::AnalogInput block = analog_input::kFunc13;
    // Every identifier of the volume-flow block, moved by `d`.
    int32_t next = oid::func12_AI_blk_reserve + d;
    analog_input::Variables& v = block.variables;
    profile::BlockHeader& h = v.header;
    for (int32_t* id : {&h.blkReserve, &h.blkObject, &h.blkParentClass, &h.blkClass, &h.blkDdReference,
                        &h.blkDdRevision, &h.blkProfile, &h.blkProfileRevision, &h.blkExecutionTime,
                        &h.blkNumParameters, &h.blkIndexView1, &h.blkNumViewLists, &h.staticRevision, &h.tagDesc,
                        &h.strategy, &h.alertKey})
        *id = next++;
    block.checkMethod = oid::method_check_func12_AI_alarm_hys + d;
    v.alarmHysteresis = oid::func12_AI_alarm_hys + d;
    // Limit i takes func12_AI_hi_hi_lim + d + i, so the four limits lie consecutively.
    for (int i = 0; i < analog_input::kLimits; ++i) v.limits[i] = oid::func12_AI_hi_hi_lim + d + i;
    v.filterTime = oid::func12_AI_pv_ftime + d;
    v.channel = oid::func12_AI_channel + d;
    v.modes.target = oid::func12_AI_target_mode + d;
    v.outValue = oid::func12_AI_out_value + d;
    v.outQuality = oid::func12_AI_out_status_quality + d;
    v.outUnit = oid::func12_AI_out_unit + d;
    v.outUnitText = oid::func12_AI_out_unit_text + d;
    v.decimalPoint = oid::func12_AI_out_decimal_point + d;
    v.pvUpper = oid::func12_AI_pv_upper_range_value + d;
    for (int i = 0; i < analog_input::kLimits; ++i) {
        // Each limit's alarm record is five consecutive identifiers, with limit i starting 5 * i
        // past the first: limit 2 starts at hi_hi_alm_unacknowledged + d + 10.
        int32_t first = oid::func12_AI_hi_hi_alm_unacknowledged + d + 5 * i;
        v.records[i] = {first, first + 1, first + 2, first + 3, first + 4};
    }
    v.alarmSums.current = oid::func12_AI_current_state_alarm_sum + d;
    // The three other alarm sums follow the current one directly.
    v.alarmSums.unacknowledged = v.alarmSums.current + 1;
    v.alarmSums.unreported = v.alarmSums.current + 2;
    v.alarmSums.disabled = v.alarmSums.current + 3;
    block.menus.alarmWindow = oid::OnlineWindow_S_alarm_func12 + d;
    for (int i = 0; i < analog_input::kLimits; ++i) block.menus.alarmPages[i] = oid::Page_alarm_hi_hi_alm_func12 + d + i;
    block.menus.alarmSumPage = oid::Page_alarm_sum_func12 + d;
    // The alarm overview is not moved; the window below names func13's own overview.
    block.outside.alarmOverview = oid::Page_alarm_overview_func13;
    block.blockLabel = "cor. volume flow  |de|Normvolumenfluss";
    block.channel = {398, "cor. volume flow  |de|Normvolumenfluss"};
    block.pvUpperDefault = build::integer(10);
    // Output units: default 1524, maximum index 0, the two inserted rows and the one appended row.
    block.outputUnits = {.defaultCode = 1524, .maxIndex = 0, .inserted = kNormalCubic, .appended = kAppended};
    block.alarmPagesAccess = build::accessAfterItems(ddAccessOnline);
    return block;
}
// d is the distance between the two blocks' hysteresis identifiers, so alarmHysteresis comes out
// exactly func13_AI_alarm_hys. The fills below use func13 names for the moved identifiers.
constexpr analog_input::AnalogInput kOtherBlock = offsetBlock(oid::func13_AI_alarm_hys - oid::func12_AI_alarm_hys);

TEST_F(AnalogInputTest, AnotherBlockIsTheTemplateWithItsOwnDescriptor) {
    description::Catalogue catalogue;
    analog_input::describeBlock<kOtherBlock>(catalogue);
    // Creates a new object of the definition's kind and fills it with the builder this catalogue
    // holds for the identifier, which must return that same object. reads counts the host's
    // getVariableValue calls made during the fill.
    auto fillOther = [&](int32_t id) {
        Filled result;
        result.object.reset(ddNewObjectOfKind(module->definition(id)));
        result.json = "{";
        int before = host->count("getVariableValue");
        EXPECT_EQ(result.object.get(), catalogue.builderOf(id)(*module, 1, result.object.get()));
        result.object->writeJson(result.json);
        result.json += "}";
        result.reads = host->count("getVariableValue") - before;
        return result;
    };
    // The unit text's host value becomes the description of unit 1995, and decimal point 1 reaches
    // the limits as .1f.
    host->setValue("func13_AI_out_unit_text", CDDCommonVariant("own"));
    set(oid::func13_AI_out_decimal_point, CDDCommonVariant(1));
    LeakGuard guard;
    Filled unit = fillOther(oid::func13_AI_out_unit);
    std::vector<int32_t> values = unit.values();
    // There are 545 unit values: the two inserted rows sit at 521 and 522, right after 1520, and
    // 34405 is the last.
    ASSERT_EQ(545u, values.size());
    EXPECT_EQ((std::vector<int32_t>{1520, 1522, 1523, 1551}), std::vector<int32_t>(values.begin() + 520, values.begin() + 524));
    EXPECT_EQ((std::vector<int32_t>{1996, 1998, 1999, 1997, 1995, 34405}), std::vector<int32_t>(values.end() - 6, values.end()));
    EXPECT_TRUE(unit.has("\"maxEnumIndex\":0"));
    EXPECT_TRUE(unit.has("\"defaultValue\":\"int 1524\""));
    EXPECT_TRUE(unit.has("{\"value\":1995,\"description\":\"own\",\"help\":\"\"}"));
    // Filling the unit makes exactly one host read.
    EXPECT_EQ(1, unit.reads);

    Filled channel = fillOther(oid::func13_AI_channel);
    EXPECT_EQ(std::vector<int32_t>{398}, channel.values());
    // The channel descriptor's code, 398, is both the only value and the maximum index.
    EXPECT_TRUE(channel.has("\"maxEnumIndex\":398"));
    EXPECT_TRUE(fillOther(oid::func13_AI_pv_upper_range_value).has("\"defaultValue\":\"int 10\""));
    Filled window = fillOther(oid::OnlineWindow_S_alarm_func13);
    // func12's alarm window calls no putAccess, but this one carries access 0 right after its
    // label.
    EXPECT_TRUE(window.has("\"label\":\"cor. volume flow  |de|Normvolumenfluss\",\"access\":0,"));
    EXPECT_TRUE(window.has("{\"item\":\"Page_alarm_overview_func13\"}"));
    EXPECT_TRUE(fillOther(oid::Page_alarm_lo_alm_func13).has("{\"item\":\"func13_AI_lo_lim\",\"qualifications\":[1]}"));
    // The limits name the block's own check and decimal point.
    Filled limit = fillOther(oid::func13_AI_hi_lim);
    // The post-edit check and the .1f format come from the descriptor's moved checkMethod and
    // decimalPoint.
    EXPECT_TRUE(limit.has("\"actions\":{\"PostEdit\":[\"method_check_func13_AI_alarm_hys\"]}"));
    EXPECT_TRUE(limit.has("\".1f\""));
}

}  // namespace
