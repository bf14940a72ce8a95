// ObjectAccess: what the registration, the validity rules, the conditions and
// the hand-over reach of the module's objects: the definition of an object by
// its identifier, the host's store, and the current value of a variable.
// AttributeCalculation implements it; the code below the frame knows only this.
#pragma once

#include "core/auto_delete_list.h"
#include "core/host_interfaces.h"
#include "core/own_exceptions.h"

#include <cstdint>

// What a builder does where the host gives no value or no collection: stop
// (HostCannotAnswer; the object stays unfinished), or go on without it (a
// comparison whose value is missing fails, a member item whose collection is
// missing is one whose member the host cannot find).
enum class NoAnswer : uint8_t { Stops, GoesOn };

class ObjectAccess {
public:
    // The host's store, asked anew on every call; HostCannotAnswer when there
    // is no host or it gives none.
    virtual ObjectStore& store() const = 0;
    // The definition of object `id` once it is registered; HostCannotAnswer
    // where there is none.
    virtual const CDDDefinition& definition(int32_t id) const = 0;
    // Stores the definition of object `id`, deleting one it replaces.
    virtual void storeDefinition(int32_t id, CDDDefinition* definition) = 0;
    // The current value of variable `id`, read from the host and owned by
    // `owned` (every mention of a variable is a read of its own).
    virtual CDDCommonVariant& readValue(int context, int32_t id, AutoDeleteList& owned) const = 0;
    // The same read, null where the host gives no value.
    virtual CDDCommonVariant* readValueIfAny(int context, int32_t id, AutoDeleteList& owned) const = 0;

protected:
    ~ObjectAccess() = default;
};
