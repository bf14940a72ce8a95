// The two exceptions the module raises for itself and catches again before a
// request of the host ends: a host that gives no answer where it must give an
// object (no host, no store, no value), and a wiring fault of the module's
// own (a builder, rule or method body reached with an object its table
// lacks, build::notInTable; a decision built wrong; a catalogue listed
// wrong). Their types are private to core/own_exceptions.cpp, of internal
// linkage: the C++ runtime matches an exception's type across shared objects
// by the type's name, but a type of internal linkage only by its identity. So
// nothing a host throws, whatever it names its types, is taken for one of
// them, and no code outside that file can catch them by their type.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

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
}  // namespace own_exceptions

// Runs `work()`: None where it returns, HostCannotAnswer or WiringFault where
// one of the module's own exceptions ends it; a wiring fault's text is handed
// to `onWiringFault(const char*)` first. Every other exception, the host's of
// any type and the library's, passes on untouched (a thread's cancellation
// too).
template <class Work, class OnWiringFault>
OwnException catchOwnExceptions(Work&& work, OnWiringFault&& onWiringFault) {
    using W = std::remove_reference_t<Work>;
    using F = std::remove_reference_t<OnWiringFault>;
    return own_exceptions::run([](void* w) { (*static_cast<W*>(w))(); },
                               const_cast<void*>(static_cast<const void*>(std::addressof(work))),
                               [](void* f, const char* what) { (*static_cast<F*>(f))(what); },
                               const_cast<void*>(static_cast<const void*>(std::addressof(onWiringFault))));
}
