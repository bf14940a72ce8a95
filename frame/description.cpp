#include "frame/description.h"

#include "registry/object_table.h"

#include <array>

namespace description {
namespace {

// The subsystems' builder tables, joined as they are built.
constexpr std::array<std::span<const BuilderRow>, 0> kBuilderTables = {};
// The subsystems' method tables.
constexpr std::array<std::span<const MethodRow>, 0> kMethodTables = {};

struct MethodIndex {
    MethodEntry entries[kTableSize] = {};
    MethodIndex() {
        for (const auto& table : kMethodTables)
            for (const MethodRow& row : table)
                if (registry::isOfKind(row.id, ddKindMethod)) entries[row.id] = row.run;
    }
};

}  // namespace

std::span<const std::span<const BuilderRow>> builderTables() { return kBuilderTables; }

MethodEntry methodEntry(int32_t id) {
    static const MethodIndex index;
    return registry::isOfKind(id, ddKindMethod) ? index.entries[id] : nullptr;
}

}  // namespace description
