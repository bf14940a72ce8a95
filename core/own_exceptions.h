// The two exceptions the module raises for itself and catches again before a
// request of the host ends: a host that gives no answer where it must give an
// object (no host, no store, no value), and a wiring fault of the module's
// own (a builder, rule or method body reached with an object its table
// lacks, build::notInTable; a decision built wrong; a catalogue listed
// wrong). Their types are private to core/own_exceptions.cpp, of internal
// linkage, so that no code outside that file can throw them.
//
// Internal linkage alone does not keep a host's exception out of their
// handlers: the C++ runtime (libstdc++, on Linux and in MinGW alike) matches
// a thrown type with a caught one by the types' names, and by the identity
// of their type_info only where both names bear GCC's mark of internal
// linkage. A host built with clang that has its own
// `namespace { struct HostCannotAnswer {}; }`, or one built with GCC that
// puts such a type in a namespace named as GCC names an anonymous one
// (`_GLOBAL__N_1`), throws a type of the same name without the mark, and a
// handler of the module's type of that name catches it (as a handler of
// such a host type would catch the module's, which never leaves the
// module). So every handler of one of the module's own types (here and the
// method body's end in frame/method_run.cpp) checks first that what it
// caught is its type itself (caughtOwn) and throws anything else on
// untouched.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

// Ends the work where the host gives no answer (HostCannotAnswer): the
// operation the host called answers neutrally.
[[noreturn]] void raiseHostCannotAnswer();

// Ends the work where the module's wiring is wrong, never the host's doing
// (WiringFault): `what` names the fault. The operation the host called
// writes it to the host's message log and answers as for a host that gives
// no answer; the tests fail on that line.
[[noreturn]] void raiseWiringFault(const std::string& what);

// How work ended that catchOwnExceptions ran.
enum class OwnException : uint8_t { None, HostCannotAnswer, WiringFault };

namespace own_exceptions {
OwnException run(void (*work)(void*), void* workObject, void (*onWiringFault)(void*, const char*),
                 void* faultObject);
// Whether the exception being handled was thrown as the type whose type_info
// is `type` itself: the object, compared by its address, never by its name.
bool handling(const std::type_info& type) noexcept;
}  // namespace own_exceptions

// Called in a handler of `Own`, a type of internal linkage of the caller's
// file: whether the exception it caught is of that type itself. The type_info
// of such a type is an object of that file alone, which no host can make,
// whatever it names its types; false where the handler caught a host's type
// of the same name, which the handler then throws on (`throw;`) without
// touching it. It costs nothing where nothing is thrown.
template <class Own>
bool caughtOwn() noexcept {
    return own_exceptions::handling(typeid(Own));
}

// Runs `work()`: None where it returns, HostCannotAnswer or WiringFault where
// one of the module's own exceptions ends it; a wiring fault's text is handed
// to `onWiringFault(const char*)` first. Every other exception, the host's of
// any type and name and the library's, passes on untouched (a thread's
// cancellation too).
template <class Work, class OnWiringFault>
OwnException catchOwnExceptions(Work&& work, OnWiringFault&& onWiringFault) {
    using W = std::remove_reference_t<Work>;
    using F = std::remove_reference_t<OnWiringFault>;
    return own_exceptions::run([](void* w) { (*static_cast<W*>(w))(); },
                               const_cast<void*>(static_cast<const void*>(std::addressof(work))),
                               [](void* f, const char* what) { (*static_cast<F*>(f))(what); },
                               const_cast<void*>(static_cast<const void*>(std::addressof(onWiringFault))));
}
