// Every command that has a builder carries the variables that the
// transaction hand-over gives the host for it: the same transaction 0, the
// same request and reply, variable by variable, in order, repeats kept. The
// test covers each command as soon as its builder is listed.
#include "frame/description.h"
#include "registry/object_ids.h"
#include "registry/object_table.h"
#include "tests/support/module_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Ids = std::vector<int32_t>;

// A transaction's two sets as names: "request [ a b ] reply [ c ]".
std::string carried(const Ids& request, const Ids& reply) {
    std::string text = "request [";
    for (int32_t id : request) text += std::string(" ") + registry::findRow(id)->name;
    text += " ] reply [";
    for (int32_t id : reply) text += std::string(" ") + registry::findRow(id)->name;
    return text + " ]";
}

Ids variablesOf(const CDDDataItemList* items) {
    Ids ids;
    if (!items) return ids;
    // A constant carries no variable.
    for (const CDDDataItem& item : items->items())
        if (item.kind() != ddDataItemConstant) ids.push_back(item.reference().definition()->getID());
    return ids;
}

class CommandHandOverTest : public testsupport::ModuleTest {};

TEST_F(CommandHandOverTest, EveryBuiltCommandCarriesItsHandedOverVariablesInOrder) {
    build();
    std::map<int32_t, std::pair<Ids, Ids>> handedOver;
    for (const standin::TransactionRecord& record : host->store().transactions()) {
        ASSERT_EQ(0, record.transaction);
        (record.reply ? handedOver[record.command].second : handedOver[record.command].first) = record.variables;
    }

    Ids built;
    testsupport::LeakGuard guard;
    for (const registry::ObjectRow& row : registry::kObjectTable) {
        if (row.kind != ddKindCommand || !description::catalogue().builderOf(row.id)) continue;
        SCOPED_TRACE(row.name);
        built.push_back(row.id);
        std::unique_ptr<CDDObject> object = fill(row.id);
        auto& command = dynamic_cast<CDDCommand&>(*object);
        ASSERT_NE(nullptr, command.getTransactionSet());
        ASSERT_EQ(1u, command.getTransactionSet()->items().size());
        CDDTransaction transaction(command.getTransactionSet()->items()[0]);
        EXPECT_EQ(0, transaction.getNumber());
        EXPECT_NE(nullptr, transaction.getRequest());
        EXPECT_NE(nullptr, transaction.getReply());
        ASSERT_EQ(1u, handedOver.count(row.id));
        const auto& [request, reply] = handedOver[row.id];
        EXPECT_EQ(carried(request, reply),
                  carried(variablesOf(transaction.getRequest()), variablesOf(transaction.getReply())));
    }

    // The identity reads, the transducer block's first commands and all of
    // its read and write commands at least; more as the other blocks come.
    EXPECT_LE(4u + 56u + 165u, built.size());
    for (int32_t id = oid::read_trans1_access_code; id <= oid::write_trans1_pressure_unit; ++id)
        EXPECT_TRUE(std::find(built.begin(), built.end(), id) != built.end()) << id;
}

}  // namespace
