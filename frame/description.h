// The builder catalogue: where the frame finds the attribute builder of
// every object, the entry of every method, the validity rule of every
// variable, method and menu that has one, and the variables that every
// command carries, as each subsystem lists them.
#pragma once

#include "frame/attribute_calculation.h"
#include "frame/rows.h"
#include "frame/method_run.h"
#include "handover/rows.h"
#include "validity/validity.h"

#include <bitset>
#include <span>
#include <type_traits>
#include <vector>

namespace description {

class Catalogue {
public:
    // The builder of object `id`. An object is listed once: a second builder
    // or method of one identifier is a fault of the lists (a WiringFault
    // naming the object), not a replacement.
    void builder(int32_t id, AttributeBuilder build);
    // One builder for every row of a family table.
    template <class Row, std::size_t N>
    void family(const Row (&rows)[N], AttributeBuilder build) {
        static_assert(!std::is_same_v<Row, build::FixedCommand>, "a command is listed with its items: commands()");
        for (const Row& row : rows) builder(row.id, build);
    }
    // The builder of command `id` and the data items its one transaction
    // carries (the reply of a read, the request of a write): the variables
    // of the transaction variable table.
    void command(int32_t id, AttributeBuilder build, enumDDCommandOperationType operation,
                 std::span<const build::DataItem> items);
    // One builder for every row of a command table: a row of one command
    // (`id`, `operation`), or a parameter row with its read and its write
    // command (0 where there is none); each command with the row's items.
    template <class Row, std::size_t N>
    void commands(const Row (&rows)[N], AttributeBuilder build) {
        for (const Row& row : rows) {
            if constexpr (requires(const Row& r) { r.operation; }) {
                command(row.id, build, row.operation, row.items);
            } else {
                if (row.read) command(row.read, build, ddOperationRead, row.items);
                if (row.write) command(row.write, build, ddOperationWrite, row.items);
            }
        }
    }
    // The builder and the entry of method `id`.
    void method(int32_t id, AttributeBuilder build, MethodEntry run);
    // The validity rule of variable, method or menu `id`: a decision that is
    // not always valid (validity/validity.h). The catalogue keeps it by
    // reference, so it is a constant of the program, never a temporary. An
    // object has one rule at most; one without is valid and reads nothing.
    void rule(int32_t id, const conditions::Statement& body);
    void rule(int32_t id, const conditions::Statement&& body) = delete;
    // Every rule of a constant table.
    void rules(std::span<const validity::Rule> table);

    AttributeBuilder builderOf(int32_t id) const { return builders_[id]; }
    MethodEntry methodOf(int32_t id) const { return methods_[id]; }
    // The rule of object `id`, or null where it is always valid.
    const conditions::Statement* ruleOf(int32_t id) const { return rules_[id]; }
    // The transaction variable table: every command listed with its items,
    // in ascending identifier, and the variables it carries (valid while
    // the catalogue is).
    std::vector<handover::TransactionRow> transactions() const;

private:
    // Where the variables of a command's transaction stand in `carried_`.
    struct Carried {
        uint32_t first = 0;
        uint16_t count = 0;
        handover::CarriedIn in = handover::CarriedIn::request;
        bool listed = false;
    };

    void list(int32_t id);

    AttributeBuilder builders_[kTableSize] = {};
    MethodEntry methods_[kTableSize] = {};
    const conditions::Statement* rules_[kTableSize] = {};
    std::bitset<kTableSize> listed_;
    Carried carriedBy_[kTableSize] = {};
    std::vector<int32_t> carried_;
};

// Every subsystem's catalogue, collected once.
const Catalogue& catalogue();

// Lists every subsystem's builders and methods into `catalogue`. Defined above
// the frame, by the list of subsystems (subsystems/all.cpp).
void describeAll(Catalogue& catalogue);

// The variable dependents table: every variable once, in the order the host
// receives them, with its dependents. Defined above the frame, where the
// blocks' descriptors give their variables (subsystems/dependents.cpp).
std::span<const handover::DependentsRow> dependentsTable();

// The entry of method `id`, or null where the description has none.
MethodEntry methodEntry(int32_t id);

// A method entry that runs `Body` with the run protocol.
template <MethodBody Body>
int entry(AttributeCalculation& self, int context, CDDMethod* method, int argument, bool continueOnFailure) {
    return runMethod(self, context, method, argument, continueOnFailure, self.host(), Body);
}

// The body of a method whose statement block is empty.
inline void emptyBody(MethodRun&) {}

}  // namespace description
