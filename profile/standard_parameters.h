// The standard parameters that every function block of the PA profile
// starts with, as a block template's descriptor names their objects (their
// texts are in profile/texts.h), by relative index: the block header, the
// modes, the alarm summary and the batch record. The block templates'
// descriptors hold one of each.
#pragma once

#include <cstdint>

namespace profile {

// The block object record (0), value by value, in record order; the static
// revision, the tag, the strategy and the alert key (1 to 4).
struct BlockHeader {
    int32_t blkReserve, blkObject, blkParentClass, blkClass, blkDdReference, blkDdRevision, blkProfile,
        blkProfileRevision, blkExecutionTime, blkNumParameters, blkIndexView1, blkNumViewLists;
    int32_t staticRevision, tagDesc, strategy, alertKey;
};

// The target mode (5) and the mode record's three values (6).
struct BlockModes {
    int32_t target, actual, permitted, normal;
};

// The alarm summary's four alarm sums (7).
struct AlarmSums {
    int32_t current, unacknowledged, unreported, disabled;
};

// The batch record's four values (8).
struct Batch {
    int32_t id, unit, operation, phase;
};

}  // namespace profile
