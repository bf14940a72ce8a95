// A host's own exception types under the names the module gives its own
// (HostCannotAnswer {}, WiringFault { long code; }, BodyEnds {}), in a file
// of their own, tests/support/same_named_types.cpp, compiled twice: by the
// build's compiler with the types in `namespace _GLOBAL__N_1` (the name GCC
// gives an anonymous namespace, of external linkage here), and by clang++
// with the types in an anonymous namespace (where clang++ is found and the
// build is not cross-compiled; else tests/CMakeLists.txt defines
// KORVANT_CLANG_SAME_NAMED_TYPES_ABSENT to the reason). Neither type's name
// bears GCC's mark of internal linkage, so the C++ runtime matches each with
// the module's type of the same name. No other file can name them: each
// compilation throws its types and tells them again by their identity.
#pragma once

namespace testsupport {

// The names, and each in words.
enum class SameName { HostCannotAnswer, BodyEnds, WiringFault };
inline constexpr SameName kSameNames[] = {SameName::HostCannotAnswer, SameName::BodyEnds, SameName::WiringFault};
inline constexpr const char* kSameNameWords[] = {"HostCannotAnswer", "BodyEnds", "WiringFault"};

struct SameNamedTypes {
    // The compiler and the namespace, in words.
    const char* compiledAs;
    // Throws this file's type of that name, a WiringFault with `code`.
    void (*raise)(SameName name, long code);
    // Called in a handler: whether the exception being handled is of this
    // file's type of that name itself (its type_info, by address), and for
    // a WiringFault its code.
    bool (*isHandling)(SameName name, long* code);
};

// The build's compiler, `namespace _GLOBAL__N_1`.
const SameNamedTypes& sameNamedTypesOfTheBuildsCompiler();
// clang++, an anonymous namespace (unless KORVANT_CLANG_SAME_NAMED_TYPES_ABSENT).
const SameNamedTypes& sameNamedTypesOfClang();

}  // namespace testsupport
