// The quality and limit variables of the transducer block's own status bytes.
#include "profile/status_byte.h"
#include "transducer/describe.h"

namespace transducer {

using profile::statusLimit;
using profile::statusQuality;

void describeStatusBytes(description::Catalogue& catalogue) {
    catalogue.builder(oid::trans1_volume_flow_status_quality, statusQuality);
    catalogue.builder(oid::trans1_volume_flow_status_limit, statusLimit);
    catalogue.builder(oid::trans1_sampling_freq_status_quality, statusQuality);
    catalogue.builder(oid::trans1_sampling_freq_status_limit, statusLimit);
}

}  // namespace transducer
