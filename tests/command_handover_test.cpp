// The transaction variable table is collected from the command rows that the
// builders fill from: every command of the description is handed over
// exactly once, with the variables that its filled object's transaction 0
// carries, variable by variable, in order, repeats kept, constants left out.
// (The order of the records and of their calls: handover_test.cpp.)
#include "frame/description.h"
#include "registry/object_ids.h"
#include "registry/object_table.h"
#include "tests/support/description_counts.h"
#include "tests/support/module_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Ids = std::vector<int32_t>;

// A command's two sets as names: "cmd request [ a b ] reply [ c ]".
std::string carried(int32_t command, const Ids& request, const Ids& reply) {
    std::string text = std::string(registry::findRow(command)->name) + " request [";
    for (int32_t id : request) text += std::string(" ") + registry::findRow(id)->name;
    text += " ] reply [";
    for (int32_t id : reply) text += std::string(" ") + registry::findRow(id)->name;
    return text + " ]";
}

Ids variablesOf(const CDDDataItemList* items) {
    Ids ids;
    if (!items) return ids;
    for (const CDDDataItem& item : items->items())
        if (item.kind() != ddDataItemConstant) ids.push_back(item.reference().definition()->getID());
    return ids;
}

class CommandHandOverTest : public testsupport::ModuleTest {};

TEST_F(CommandHandOverTest, EveryCommandIsHandedOverOnceWithWhatItsFilledObjectCarries) {
    build();
    // What the store received of each command, and how often.
    std::map<int32_t, std::pair<Ids, Ids>> handedOver;
    std::map<int32_t, int> requests, replies;
    for (const standin::TransactionRecord& record : host->store().transactions()) {
        ASSERT_EQ(0, record.transaction);
        ++(record.reply ? replies : requests)[record.command];
        (record.reply ? handedOver[record.command].second : handedOver[record.command].first) = record.variables;
    }

    Ids commands;
    for (const registry::ObjectRow& row : registry::kObjectTable)
        if (row.kind == ddKindCommand) commands.push_back(row.id);
    ASSERT_EQ(size_t{testsupport::kDescriptionCommands}, commands.size());
    // Nothing but the commands, each once.
    EXPECT_EQ(2 * commands.size(), host->store().transactions().size());

    testsupport::LeakGuard guard;
    for (int32_t id : commands) {
        SCOPED_TRACE(registry::findRow(id)->name);
        EXPECT_EQ(1, requests[id]);
        EXPECT_EQ(1, replies[id]);
        std::unique_ptr<CDDObject> object = fill(id);
        auto& command = dynamic_cast<CDDCommand&>(*object);
        ASSERT_NE(nullptr, command.getTransactionSet());
        ASSERT_EQ(1u, command.getTransactionSet()->items().size());
        CDDTransaction transaction(command.getTransactionSet()->items()[0]);
        EXPECT_EQ(0, transaction.getNumber());
        ASSERT_NE(nullptr, transaction.getRequest());
        ASSERT_NE(nullptr, transaction.getReply());
        const auto& [request, reply] = handedOver[id];
        EXPECT_EQ(carried(id, request, reply),
                  carried(id, variablesOf(transaction.getRequest()), variablesOf(transaction.getReply())));
    }
}

// What a command row gives the table: its variables on the side of its
// operation, in item order with repeats, masks ignored, constants left out;
// the table ascends by identifier whatever the order of listing.
TEST(CommandCatalogue, ListsEachCommandWithTheVariablesOfItsRows) {
    using build::DataItem;
    static constexpr DataItem kStatus[] = {
        {oid::trans1_volume_flow_value}, {oid::never_used, 0xFC}, {oid::never_used, 0x03}};
    static constexpr DataItem kConstantFirst[] = {build::constantItem(build::integer(1)), {oid::phys_tag_desc}};
    static constexpr build::BlockParameter kParameters[] = {
        {2, kConstantFirst, oid::read_phys_tag_desc, oid::write_phys_tag_desc},
        {53, kStatus, oid::read_trans1_volume_flow},
    };
    static constexpr build::FixedCommand kCommands[] = {
        {oid::write_trans1_tag_desc, ddOperationWrite, build::onBlock(oid::transducer_block_1, 2), kStatus},
        {oid::read_trans1_tag_desc, ddOperationRead, build::onBlock(oid::transducer_block_1, 2), {}},
    };
    auto catalogue = std::make_unique<description::Catalogue>();
    catalogue->commands(kParameters, nullptr);
    catalogue->commands(kCommands, nullptr);

    std::vector<std::string> table;
    for (const handover::TransactionRow& row : catalogue->transactions()) {
        const Ids variables(row.variables.begin(), row.variables.end());
        table.push_back(row.carriedIn == handover::CarriedIn::request ? carried(row.command, variables, {})
                                                                      : carried(row.command, {}, variables));
    }
    EXPECT_EQ((std::vector<std::string>{
                  "read_trans1_tag_desc request [ ] reply [ ]",
                  "write_trans1_tag_desc request [ trans1_volume_flow_value never_used never_used ] reply [ ]",
                  "read_trans1_volume_flow request [ ] reply [ trans1_volume_flow_value never_used never_used ]",
                  "read_phys_tag_desc request [ ] reply [ phys_tag_desc ]",
                  "write_phys_tag_desc request [ phys_tag_desc ] reply [ ]",
              }),
              table);
}

}  // namespace
