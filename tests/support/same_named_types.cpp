// See same_named_types.h. Compiled with KORVANT_SAME_NAMES_BY_CLANG by
// clang++, without it by the build's compiler.
#include "tests/support/same_named_types.h"

#include <cxxabi.h>

#include <typeinfo>

#if defined(KORVANT_SAME_NAMES_BY_CLANG)
namespace {
#else
// Not `namespace {`: GCC names that `_GLOBAL__N_1` too, and its types would
// be of internal linkage, their names marked.
namespace _GLOBAL__N_1 {
#endif

struct HostCannotAnswer {};
struct WiringFault {
    long code;
};
struct BodyEnds {};

}  // namespace

#if !defined(KORVANT_SAME_NAMES_BY_CLANG)
using namespace _GLOBAL__N_1;
#endif

static void raiseNamed(testsupport::SameName name, long code) {
    switch (name) {
        case testsupport::SameName::HostCannotAnswer: throw HostCannotAnswer{};
        case testsupport::SameName::WiringFault: throw WiringFault{code};
        case testsupport::SameName::BodyEnds: throw BodyEnds{};
    }
}

static const std::type_info& typeOf(testsupport::SameName name) {
    switch (name) {
        case testsupport::SameName::HostCannotAnswer: return typeid(HostCannotAnswer);
        case testsupport::SameName::WiringFault: return typeid(WiringFault);
        case testsupport::SameName::BodyEnds: break;
    }
    return typeid(BodyEnds);
}

static bool handlingNamed(testsupport::SameName name, long* code) {
    if (abi::__cxa_current_exception_type() != &typeOf(name)) return false;
    if (name == testsupport::SameName::WiringFault) {
        try {
            throw;
        } catch (const WiringFault& fault) {
            *code = fault.code;
        }
    }
    return true;
}

#if defined(KORVANT_SAME_NAMES_BY_CLANG)
const testsupport::SameNamedTypes& testsupport::sameNamedTypesOfClang() {
    static const SameNamedTypes types{"clang++, an anonymous namespace", raiseNamed, handlingNamed};
    return types;
}
#else
const testsupport::SameNamedTypes& testsupport::sameNamedTypesOfTheBuildsCompiler() {
    static const SameNamedTypes types{"the build's compiler, namespace _GLOBAL__N_1", raiseNamed, handlingNamed};
    return types;
}
#endif
