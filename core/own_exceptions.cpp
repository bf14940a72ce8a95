#include "core/own_exceptions.h"

#include <cxxabi.h>

#include <stdexcept>

namespace {

// Of internal linkage, so that they can be thrown and caught in this file
// alone (core/own_exceptions.h).
struct HostCannotAnswer {};

struct WiringFault : std::logic_error {
    using std::logic_error::logic_error;
};

}  // namespace

void raiseHostCannotAnswer() { throw HostCannotAnswer{}; }

void raiseWiringFault(const std::string& what) { throw WiringFault(what); }

namespace own_exceptions {

bool handling(const std::type_info& type) noexcept { return abi::__cxa_current_exception_type() == &type; }

OwnException run(void (*work)(void*), void* workObject, void (*onWiringFault)(void*, const char*),
                 void* faultObject) {
    // A handler here may hold a host's exception whose type has the name of
    // one of these (core/own_exceptions.h): only the type's identity tells
    // the module's own, before anything of it is read.
    try {
        work(workObject);
        return OwnException::None;
    } catch (const HostCannotAnswer&) {
        if (!caughtOwn<HostCannotAnswer>()) throw;
        return OwnException::HostCannotAnswer;
    } catch (const WiringFault& fault) {
        if (!caughtOwn<WiringFault>()) throw;
        onWiringFault(faultObject, fault.what());
        return OwnException::WiringFault;
    }
}

}  // namespace own_exceptions
