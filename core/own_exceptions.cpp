#include "core/own_exceptions.h"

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

OwnException run(void (*work)(void*), void* workObject, void (*onWiringFault)(void*, const char*),
                 void* faultObject) {
    try {
        work(workObject);
        return OwnException::None;
    } catch (const HostCannotAnswer&) {
        return OwnException::HostCannotAnswer;
    } catch (const WiringFault& fault) {
        onWiringFault(faultObject, fault.what());
        return OwnException::WiringFault;
    }
}

}  // namespace own_exceptions
