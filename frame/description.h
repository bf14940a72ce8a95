// The builder catalogue: where the frame finds the attribute builder of
// every object and the entry of every method, as each subsystem lists them.
#pragma once

#include "frame/attribute_calculation.h"
#include "frame/method_run.h"

#include <bitset>

namespace description {

class Catalogue {
public:
    // The builder of object `id`. An object is listed once: a second builder
    // or method of one identifier is a fault of the lists (std::logic_error
    // naming the object), not a replacement.
    void builder(int32_t id, AttributeBuilder build);
    // One builder for every row of a family table.
    template <class Row, std::size_t N>
    void family(const Row (&rows)[N], AttributeBuilder build) {
        for (const Row& row : rows) builder(row.id, build);
    }
    // One builder for the read and the write command of every parameter row.
    template <class Row, std::size_t N>
    void commands(const Row (&rows)[N], AttributeBuilder build) {
        for (const Row& row : rows)
            for (int32_t command : {row.read, row.write})
                if (command) builder(command, build);
    }
    // The builder and the entry of method `id`.
    void method(int32_t id, AttributeBuilder build, MethodEntry run);

    AttributeBuilder builderOf(int32_t id) const { return builders_[id]; }
    MethodEntry methodOf(int32_t id) const { return methods_[id]; }

private:
    void list(int32_t id);

    AttributeBuilder builders_[kTableSize] = {};
    MethodEntry methods_[kTableSize] = {};
    std::bitset<kTableSize> listed_;
};

// Every subsystem's catalogue, collected once.
const Catalogue& catalogue();

// Lists every subsystem's builders and methods into `catalogue`. Defined above
// the frame, by the list of subsystems (subsystems/all.cpp).
void describeAll(Catalogue& catalogue);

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
