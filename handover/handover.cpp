#include "handover/handover.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <span>

namespace handover {
namespace {

// Every command has exactly one transaction, numbered 0.
constexpr int kTransaction = 0;
// The dependents hand-over asks for the store once per run of this many rows
// and keeps it for the run.
constexpr size_t kDependentsPerStore = 1000;

template <class Ids>
void insertAll(const ObjectAccess& self, CDDDefinitionSet& set, const Ids& ids) {
    for (int32_t id : ids) set.Insert(self.definition(id));
}

// The three objects of one transaction record. They are created reference,
// request set, reply set, and deleted request set, reply set, reference, also
// when the host or the library throws in between.
struct TransactionObjects {
    std::unique_ptr<CDDTransactionRef> reference;
    std::unique_ptr<CDDDefinitionSet> request;
    std::unique_ptr<CDDDefinitionSet> reply;

    ~TransactionObjects() {
        request.reset();
        reply.reset();
        reference.reset();
    }
};

void handOverTransaction(const ObjectAccess& self, const TransactionRow& row) {
    TransactionObjects record;
    record.reference = std::make_unique<CDDTransactionRef>(kTransaction, self.definition(row.command));
    record.request = std::make_unique<CDDDefinitionSet>();
    record.reply = std::make_unique<CDDDefinitionSet>();
    insertAll(self, row.carriedIn == CarriedIn::request ? *record.request : *record.reply, row.variables);
    // The store is asked anew for each call; both calls are made also for an
    // empty set.
    self.store().putTransactionRequest(record.reference.get(), record.request.get());
    self.store().putTransactionReply(record.reference.get(), record.reply.get());
}

void handOverDependents(const ObjectAccess& self, ObjectStore& store, const DependentsRow& row) {
    auto dependents = std::make_unique<CDDDefinitionSet>();
    insertAll(self, *dependents, row.dependents);
    store.putVariableDependents(&self.definition(row.variable), dependents.get());
}

}  // namespace

void registerTransactionVariables(ObjectAccess& self, std::span<const TransactionRow> table) {
    for (const TransactionRow& row : table) handOverTransaction(self, row);
}

void registerVariableDependents(ObjectAccess& self, std::span<const DependentsRow> rows) {
    for (size_t first = 0; first < rows.size(); first += kDependentsPerStore) {
        ObjectStore& store = self.store();
        for (const DependentsRow& row : rows.subspan(first, std::min(kDependentsPerStore, rows.size() - first)))
            handOverDependents(self, store, row);
    }
}

}  // namespace handover
