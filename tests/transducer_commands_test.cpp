// The transducer block's read and write commands: every command filled with
// the host calls it makes and the blocks it deletes, the layout of all of
// them as the inspector prints it, the call order of the slot form and of a
// command on another block, independence from the host's values, and a host
// that throws or gives no block.
#include "registry/object_ids.h"
#include "tests/support/module_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include "tests/support/shell.h"
#endif

namespace {

using testsupport::LeakGuard;
using testsupport::ModuleTest;

constexpr int32_t kFirst = oid::read_trans1_access_code;
constexpr int32_t kLast = oid::write_trans1_pressure_unit;

// The relative index (the absolute one for the slot form) of every command,
// in identifier order.
constexpr int32_t kIndexes[] = {
    57, 57, 58, 58, 59, 61, 61, 11, 11, 84, 84, 65, 65, 71, 9, 9, 9, 9, 72, 72,
    62, 62, 73, 73, 74, 74, 75, 75, 76, 76, 68, 68, 69, 69, 70, 70, 71, 71, 72, 72,
    73, 73, 74, 74, 75, 75, 64, 64, 78, 78, 79, 79, 80, 80, 12, 12, 60, 60, 81, 81,
    82, 82, 83, 83, 111, 111, 41, 68, 69, 70, 142, 142, 143, 143, 147, 147, 63, 63, 25, 25,
    165, 21, 53, 142, 146, 29, 137, 137, 139, 139, 140, 140, 141, 141, 77, 77, 78, 78, 79, 79,
    80, 80, 94, 95, 96, 97, 98, 99, 99, 100, 100, 101, 101, 102, 102, 103, 103, 104, 104, 115,
    116, 117, 118, 119, 120, 90, 91, 92, 93, 143, 143, 114, 114, 107, 107, 108, 108, 109, 109, 110,
    110, 111, 111, 112, 112, 113, 113, 8, 8, 166, 166, 51, 51, 138, 138, 124, 124, 121, 121, 122,
    122, 125, 125, 123, 123,
};
static_assert(std::size(kIndexes) == kLast - kFirst + 1);

bool isSlotted(int32_t id) {
    return id == oid::read_density4_text_unit_density || id == oid::write_density4_text_unit_density;
}

// The block a command asks the host for, or "" for the slot form.
std::string blockOf(int32_t id) {
    if (isSlotted(id)) return "";
    return id == oid::read_trans1_out_value ? "physical_block" : "transducer_block_1";
}

#if !defined(_WIN32)
// The masks of a command's data items, in order: the value whole and, where
// a status byte follows, its quality and limit parts; the few commands that
// take a value under another mask.
std::vector<int32_t> masksOf(int32_t id, size_t items) {
    const std::map<int32_t, std::vector<int32_t>> other = {
        {oid::read_trans1_unit_mass, {0xFF}},
        {oid::write_trans1_unit_mass, {0xFF}},
        {oid::write_trans1_density, {-1, 0xFC, 0x03}},
        {oid::read_trans1_calc_mass_flow, {-1}},
    };
    if (other.count(id)) return other.at(id);
    return items == 3 ? std::vector<int32_t>{0, 0xFC, 0x03} : std::vector<int32_t>(items, 0);
}
#endif

class TransducerCommandTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        build();
    }
    std::vector<std::string> dumps() {
        std::vector<std::string> all;
        for (int32_t id = kFirst; id <= kLast; ++id) all.push_back(jsonOf(id));
        return all;
    }
};

// --- The whole subsystem ----------------------------------------------------------

TEST_F(TransducerCommandTest, FillsEveryCommandAskingOnlyForItsBlockAndDeletesEveryBlock) {
    int blocks = 0, slots = 0;
    LeakGuard guard;
    ddlib::CallLog::clear();
    ddlib::CallLog::enable();
    for (int32_t id = kFirst; id <= kLast; ++id) {
        SCOPED_TRACE(nameOf(id));
        ASSERT_EQ(ddKindCommand, module->definition(id).getKind());
        const size_t before = host->requests().size();
        const int64_t liveBlocks = ddlib::LiveCount::of("CDDBlock");
        std::unique_ptr<CDDObject> command = fill(id);
        EXPECT_EQ(std::optional<bool>(true), command->attributesAvailable());
        // Nothing but the block, once, and it is gone when the builder returns.
        const std::vector<std::string> requests(host->requests().begin() + before, host->requests().end());
        const std::string block = blockOf(id);
        std::vector<std::string> expected;
        if (!block.empty()) expected = {"getObjectStore", "getBlock " + block};
        EXPECT_EQ(expected, requests);
        EXPECT_EQ(liveBlocks, ddlib::LiveCount::of("CDDBlock"));
        (block.empty() ? slots : blocks) += 1;
    }
    ddlib::CallLog::disable();
    const std::vector<std::string> calls = ddlib::CallLog::entries();
    auto counted = [&](const std::string& prefix) {
        return std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.starts_with(prefix); });
    };
    EXPECT_EQ(163, blocks);
    EXPECT_EQ(2, slots);
    EXPECT_EQ(163, host->count("getBlock"));
    EXPECT_EQ(162, counted("delete CDDBlock[transducer_block_1]"));
    EXPECT_EQ(1, counted("delete CDDBlock[physical_block]"));
    EXPECT_EQ(2, counted("new CDDSlot(4)"));
    EXPECT_EQ(165, counted("new CDDIndex("));
    EXPECT_EQ(181, std::count(calls.begin(), calls.end(), "new CDDDataItem()"));
    EXPECT_EQ(181, std::count(calls.begin(), calls.end(), "CDDDataItem.putKind(1)"));
    EXPECT_EQ(181, std::count(calls.begin(), calls.end(), "delete CDDDataItem"));
    EXPECT_EQ(0, host->count("getVariableValue"));
    EXPECT_TRUE(host->log().messages().empty());
}

// Every command as the inspector prints it: its block (or slot), index,
// operation and data items, the variables in the order the hand-over gives
// them, under their masks.
#if !defined(_WIN32)
TEST_F(TransducerCommandTest, TheInspectorShowsEveryCommandWithItsAddressOperationAndItems) {
    std::map<int32_t, const standin::TransactionRecord*> request, reply;
    for (const standin::TransactionRecord& record : host->store().transactions())
        (record.reply ? reply : request)[record.command] = &record;

    int status = -1;
    std::istringstream in(testsupport::shellOutput(testsupport::quoted(KORVANT_DTMHOST_PATH) + " dump", status));
    ASSERT_EQ(0, status);
    std::map<int32_t, std::string> printed;
    for (std::string line; std::getline(in, line);) {
        int32_t id = std::stoi(line.substr(6));
        if (id >= kFirst && id <= kLast) printed[id] = line;
    }
    ASSERT_EQ(165u, printed.size());

    int reads = 0, writes = 0;
    for (int32_t id = kFirst; id <= kLast; ++id) {
        const std::string name = nameOf(id);
        const bool read = name.starts_with("read_");
        EXPECT_TRUE(read || name.starts_with("write_")) << name;
        (read ? reads : writes) += 1;
        const std::vector<int32_t>& variables = (read ? reply : request).at(id)->variables;
        const std::vector<int32_t> masks = masksOf(id, variables.size());
        ASSERT_EQ(masks.size(), variables.size()) << name;
        std::string items;
        for (size_t i = 0; i < variables.size(); ++i)
            items += std::string(i ? "," : "") + R"({"kind":1,"variable":")" + nameOf(variables[i]) +
                     R"(","mask":)" + std::to_string(masks[i]) + "}";
        const std::string index = std::to_string(kIndexes[id - kFirst]);
        const std::string address = isSlotted(id) ? R"("index":)" + index + R"(,"slot":4)"
                                                  : R"("block":")" + blockOf(id) + R"(","index":)" + index;
        EXPECT_EQ(R"({"id":)" + std::to_string(id) + R"(,"name":")" + name +
                      R"(","kind":1,"class":"CDDCommand","attributesAvailable":true,)" + address +
                      R"(,"operation":)" + (read ? "2" : "3") + R"(,"transactions":[{"number":0,"request":[)" +
                      (read ? "" : items) + R"(],"reply":[)" + (read ? items : "") + "]}]}",
                  printed[id]);
    }
    EXPECT_EQ(95, reads);
    EXPECT_EQ(70, writes);
}
#endif

// --- The layout, call by call ---------------------------------------------------------

// The whole layout of a write of three items: the block, the index, the
// operation, the transaction set; the request set and filled item by item
// (the value under the mask of all bits, then its status byte's catalogue), the
// empty reply set after it; the transaction copied into the command's set.
TEST_F(TransducerCommandTest, AWriteFillsItsRequestItemByItemBeforeItSetsItsReply) {
    auto item = [](const char* variable, const char* mask) {
        return std::vector<std::string>{"new CDDDataItem()",
                                        "CDDDataItem.putKind(1)",
                                        "CDDDataItem.getReference()",
                                        std::string("CDDReference.putDefinition(") + variable + ")",
                                        std::string("CDDDataItem.putMask(") + mask + ")",
                                        "CDDTransaction.getRequest()",
                                        "CDDDataItemList.Add(-1,-1)",
                                        "delete CDDDataItem"};
    };
    std::vector<std::string> expected = {
        "CDDCommand[write_trans1_density].putBlock(transducer_block_1)",
        "new CDDIndex(25)",
        "CDDCommand[write_trans1_density].setIndex(25)",
        "CDDCommand[write_trans1_density].putOperation(3)",
        "new CDDTransactionSet()",
        "CDDCommand[write_trans1_density].setTransactionSet()",
        "new CDDTransaction(0)",
        "new CDDDataItemList()",
        "CDDTransaction.setRequest()",
    };
    for (const auto& [variable, mask] : {std::pair{"trans1_density", "-1"}, {"used_for_density_1", "252"},
                                         {"used_for_density_2", "3"}}) {
        std::vector<std::string> calls = item(variable, mask);
        expected.insert(expected.end(), calls.begin(), calls.end());
    }
    expected.insert(expected.end(), {
                                        "new CDDDataItemList()",
                                        "CDDTransaction.setReply()",
                                        "CDDCommand[write_trans1_density].getTransactionSet()",
                                        "CDDTransactionSet.Insert(0)",
                                        "delete CDDTransaction",
                                        "delete CDDDataItemList",
                                        "delete CDDDataItemList",
                                        "CDDCommand[write_trans1_density].putAttributesAvailable(true)",
                                        "delete CDDBlock[transducer_block_1]",
                                    });
    std::vector<std::string> calls = callsOf(oid::write_trans1_density);
    // The calls of the block that the host builds for the command come first.
    auto own = std::find(calls.begin(), calls.end(), expected.front());
    EXPECT_EQ(expected, std::vector<std::string>(own, calls.end()));
}

// The slot form changes only the address: a new slot where the block form
// asks for its block; from the operation on, the calls are those of a block
// command of one item, and no block is deleted at the end.
TEST_F(TransducerCommandTest, TheSlotFormSetsASlotAndAnAbsoluteIndexWithoutAskingTheHost) {
    host->clearRequests();
    LeakGuard guard;
    std::vector<std::string> slotted = callsOf(oid::read_density4_text_unit_density);
    EXPECT_TRUE(host->requests().empty());
    ASSERT_LT(4u, slotted.size());
    EXPECT_EQ((std::vector<std::string>{"new CDDSlot(4)", "CDDCommand[read_density4_text_unit_density].setSlot(4)",
                                        "new CDDIndex(51)",
                                        "CDDCommand[read_density4_text_unit_density].setIndex(51)"}),
              std::vector<std::string>(slotted.begin(), slotted.begin() + 4));

    // The block command's own calls begin where it puts the block the host built.
    std::vector<std::string> onBlock = callsOf(oid::read_trans1_access_code);
    auto put = std::find(onBlock.begin(), onBlock.end(),
                         "CDDCommand[read_trans1_access_code].putBlock(transducer_block_1)");
    ASSERT_LT(3, onBlock.end() - put);
    EXPECT_EQ("delete CDDBlock[transducer_block_1]", onBlock.back());
    auto sameShape = [](std::string call) {
        for (const std::string name : {"read_density4_text_unit_density", "read_trans1_access_code",
                                       "density4_text_unit_density", "trans1_access_code"})
            if (size_t at = call.find(name); at != std::string::npos) call.replace(at, name.size(), "X");
        return call;
    };
    std::vector<std::string> slottedRest, blockRest;
    std::transform(slotted.begin() + 4, slotted.end(), std::back_inserter(slottedRest), sameShape);
    std::transform(put + 3, onBlock.end() - 1, std::back_inserter(blockRest), sameShape);
    EXPECT_EQ(blockRest, slottedRest);
    EXPECT_EQ("CDDCommand[X].putOperation(2)", slottedRest.front());
    EXPECT_EQ("CDDCommand[X].putAttributesAvailable(true)", slottedRest.back());

    // The write, with its variable read only, is built all the same.
    EXPECT_NE(std::string::npos,
              jsonOf(oid::write_density4_text_unit_density)
                  .find(R"("index":51,"slot":4,"operation":3,"transactions":[{"number":0,"request":[{"kind":1,)"
                        R"("variable":"density4_text_unit_density","mask":0}],"reply":[]}]})"));
}

TEST_F(TransducerCommandTest, TheOutputValueIsReadFromThePhysicalBlockWithItsStatusByte) {
    host->clearRequests();
    const std::vector<std::string> calls = callsOf(oid::read_trans1_out_value);
    EXPECT_EQ((std::vector<std::string>{"getObjectStore", "getBlock physical_block"}), host->requests());
    // After the calls of the block that the host builds for the command.
    auto put = std::find(calls.begin(), calls.end(), "CDDCommand[read_trans1_out_value].putBlock(physical_block)");
    ASSERT_LT(3, calls.end() - put);
    EXPECT_EQ("CDDCommand[read_trans1_out_value].setIndex(41)", put[2]);
    std::vector<std::string> items;
    for (const std::string& call : calls)
        if (call.starts_with("CDDReference.putDefinition(") || call.starts_with("CDDDataItem.putMask(")) {
            items.push_back(call);
        }
    EXPECT_EQ((std::vector<std::string>{
                  "CDDReference.putDefinition(trans1_out_value)", "CDDDataItem.putMask(0)",
                  "CDDReference.putDefinition(trans1_out_value_status_quality)", "CDDDataItem.putMask(252)",
                  "CDDReference.putDefinition(trans1_out_value_status_limit)", "CDDDataItem.putMask(3)"}),
              items);
    EXPECT_EQ("delete CDDBlock[physical_block]", calls.back());
}

// The commands are the same whatever the host holds: model variant, access
// status, gas and pressure modes, the calculation mode.
TEST_F(TransducerCommandTest, EveryCommandIsTheSameWhateverTheHostHolds) {
    const std::vector<std::string> atZero = dumps();
    struct Values {
        const char* what;
        std::vector<std::pair<const char*, CDDCommonVariant>> values;
    };
    const Values cases[] = {
        {"Korvant 10, locked", {{"phys_measid", 4}, {"trans1_status_access", 0}}},
        {"Korvant 30, service, gas mode 2",
         {{"phys_measid", 8}, {"trans1_status_access", 2}, {"trans1_gas_mode", 2}, {"trans1_corr_vol_calc_mode", 1}}},
        {"service, gas mode 3, fixed pressures",
         {{"trans1_status_access", 2}, {"trans1_gas_mode", 3}, {"trans1_pressure_mode", 1},
          {"trans1_service_pressure_mode", 1}, {"trans1_assign_low_flow_cutoff", 1}}},
    };
    for (const Values& c : cases) {
        SCOPED_TRACE(c.what);
        host->clearValues();
        for (const auto& [name, value] : c.values) host->setValue(name, value);
        EXPECT_EQ(atZero, dumps());
    }
    EXPECT_EQ(0, host->count("getVariableValue"));
}

// --- Failures ---------------------------------------------------------------------

TEST_F(TransducerCommandTest, AHostThatThrowsOrGivesNoBlockLeavesNothingBehind) {
    const std::pair<int32_t, const char*> commands[] = {
        {oid::write_trans1_access_code, "transducer_block_1"},
        {oid::read_trans1_out_value, "physical_block"},
        {oid::write_trans1_density, "transducer_block_1"},
    };
    for (const auto& [id, block] : commands) {
        SCOPED_TRACE(nameOf(id));
        host->clearRequests();
        {
            // The host's exception passes through; the builder has made nothing yet.
            LeakGuard guard;
            host->throwOn("getBlock", 1);
            EXPECT_THROW(fill(id), standin::HostError);
            host->clearFaults();
        }
        for (const char* silent : {"getBlock", "getObjectStore"}) {
            // No block, or no store to ask: the command comes back unfinished.
            LeakGuard guard;
            host->noAnswerFrom(silent);
            std::unique_ptr<CDDObject> command = fill(id);
            host->clearFaults();
            EXPECT_FALSE(command->attributesAvailable().has_value()) << silent;
            EXPECT_EQ(R"({"id":)" + std::to_string(id) + R"(,"name":")" + nameOf(id) +
                          R"(","kind":1,"class":"CDDCommand"})",
                      [&] {
                          std::string json = "{";
                          command->writeJson(json);
                          return json + "}";
                      }());
        }
        // A store that is not there is asked for no block.
        EXPECT_EQ(2, std::count(host->requests().begin(), host->requests().end(), std::string("getBlock ") + block));
    }
    // The slot form asks for nothing, so a missing store does not touch it.
    host->noAnswerFrom("getObjectStore");
    LeakGuard guard;
    EXPECT_EQ(std::optional<bool>(true), fill(oid::write_density4_text_unit_density)->attributesAvailable());
}

}  // namespace
