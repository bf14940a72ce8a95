// What the parts of the totalizer template share: the object a builder
// fills with its totalizer and role, and each part's describe function.
#pragma once

#include "blocks/totalizer/totalizer.h"
#include "frame/rows.h"

#include <array>
#include <span>

namespace totalizer {

// The classes of a block parameter, and of one that the device changes by itself.
using build::kBlockParameterClass;
using build::kDynamicParameterClasses;

// The object a builder fills: its totalizer and its role.
struct Filled {
    const Totalizer& totalizer;
    int32_t role;

    explicit Filled(const CDDObject* object);
    int32_t twin(int32_t role) const { return totalizer::twin(totalizer, role); }
};

// Registers `build` at the instance's object of every row's role.
template <class Row, std::size_t N>
void family(description::Catalogue& catalogue, const Totalizer& t, const Row (&rows)[N], AttributeBuilder build) {
    for (const Row& row : rows) catalogue.builder(twin(t, row.id), build);
}

// The builder of every variable of `Rows`, a table of fixed variables by role.
template <const auto& Rows>
CDDObject* fixedVariableOf(AttributeCalculation& self, int context, CDDObject* object) {
    return build::fixedVariable(self, context, object, build::templateRow(Rows, Filled(object).role));
}

// The instance's objects of a list of roles, for a library call that takes
// a list (held for the length of the call).
template <std::size_t N>
class Twins {
public:
    Twins(const Totalizer& t, const int32_t (&roles)[N]) {
        for (std::size_t i = 0; i < N; ++i) ids_[i] = twin(t, roles[i]);
    }
    operator build::Ints() const { return std::span<const int32_t>(ids_); }  // NOLINT: a list

private:
    std::array<int32_t, N> ids_{};
};

// The catalogue, each listing its builders for one totalizer.
void describeParameters(description::Catalogue& catalogue, const Totalizer& t);
void describeValues(description::Catalogue& catalogue, const Totalizer& t);
void describeLimits(description::Catalogue& catalogue, const Totalizer& t);
void describeCommands(description::Catalogue& catalogue, const Totalizer& t);
void describeMethods(description::Catalogue& catalogue, const Totalizer& t);
void describeCollections(description::Catalogue& catalogue, const Totalizer& t);
void describePages(description::Catalogue& catalogue, const Totalizer& t);
void describeRelations(description::Catalogue& catalogue, const Totalizer& t);

}  // namespace totalizer
