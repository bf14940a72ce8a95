// The limit supervision that the PA profile gives every function block: its
// four limits, and everything that comes in fours with them, in the order
// hi_hi, hi, lo, lo_lo, and the five variables of each limit's alarm record.
// The block templates' descriptors name their blocks' objects in these
// shapes.
#pragma once

#include <cstdint>

namespace profile {

enum Limit { HiHi, Hi, Lo, LoLo, kLimits };

struct AlarmRecord {
    int32_t unacknowledged, state, timeStamp, subcode, value;
};

}  // namespace profile
