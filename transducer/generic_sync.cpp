// The synchronisation methods that close the family: the three generic
// forms, which take their two operands from named parameters of the
// method's definition.
#include "registry/object_table.h"
#include "transducer/describe.h"
#include "transducer/sync_methods.h"

#include <type_traits>

namespace transducer {
namespace {

template <class T>
T as(const CDDCommonVariant& value) {
    if constexpr (std::is_same_v<T, float>) return value.getFloat();
    else return value.getInt();
}

// The value of one named parameter: without a name, the parameter's own
// value; with a name, the current value of the variable whose identifier it
// holds, read from the host once. A parameter the definition does not
// give, or one whose identifier names no variable, is 0 and costs no read.
template <class T>
T operand(AttributeCalculation& self, int context, const CDDNamedVariant* parameter) {
    if (!parameter) return T{};
    if (!parameter->getName().notEmpty()) return as<T>(*parameter);
    int32_t variable = parameter->getInt();
    if (!registry::isOfKind(variable, ddKindVariable)) return T{};
    AutoDeleteList owned;
    return as<T>(self.readValue(context, variable, owned));
}

// Resolves the first two named parameters, then runs the body, which only
// begins and ends its run: no object of the description names these
// methods, and what they would do with their operands is not given.
template <class T>
int genericSync(AttributeCalculation& self, int context, CDDMethod* method, int argument, bool continueOnFailure) {
    // The list keeps its parameters one after the other; only as many as it
    // holds are read.
    CDDNamedVariantList& parameters = *method->getDefinition()->getNamedParameters();
    int count = parameters.getCount();
    const CDDNamedVariant* first = count >= 1 ? parameters.getBegin() : nullptr;
    const CDDNamedVariant* second = count >= 2 ? first + 1 : nullptr;
    [[maybe_unused]] T firstOperand = operand<T>(self, context, first);
    [[maybe_unused]] T secondOperand = operand<T>(self, context, second);
    return description::entry<description::emptyBody>(self, context, method, argument, continueOnFailure);
}

// No label text, class 14, then offline access.
constexpr BlockMethod kGenericSyncMethods[] = {
    {oid::method_integer_sync, genericSync<int>},
    {oid::method_integer_sync_fx, genericSync<int>},
    {oid::method_float_sync, genericSync<float>},
};

}  // namespace

void describeGenericSyncMethods(description::Catalogue& catalogue) { describeBlockMethods<kGenericSyncMethods>(catalogue); }

}  // namespace transducer
