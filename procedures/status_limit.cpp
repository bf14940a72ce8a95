// The reset of a status limit. A status byte is split over a quality and a
// limit, and a limit other than OK and constant is not offered while the
// quality is good (profile/status_byte.h): this method sets such a limit
// back to OK. It is the post-edit action of the status variables of every
// function block, yet it acts on the temperature block's items alone (its
// simulation status, and its output status while the block is in MAN),
// whichever status was edited: the device description's behaviour, kept as
// hosts have it.
#include "frame/builders.h"
#include "procedures/analog_inputs.h"
#include "procedures/describe.h"
#include "procedures/methods.h"
#include "profile/modes.h"
#include "profile/status_byte.h"

namespace procedures {
namespace {

void resetStatusLimit(MethodRun& run) {
    MethodRuntime& runtime = run.runtime();
    if (profile::restrictsLimits(run.getInt(kTemperature.simulateQuality)))
        run.putInt(kTemperature.simulateLimit, profile::kLimitOk);
    const int targetMode = run.getInt(kTemperature.modes.target);
    const int quality = run.getInt(kTemperature.outQuality);
    if (targetMode == profile::kModeManual && profile::restrictsLimits(quality))
        run.putInt(kTemperature.outLimit, profile::kLimitOk);
    runtime.saveValues();
}

}  // namespace

void describeStatusLimit(description::Catalogue& catalogue) {
    catalogue.method(oid::method_set_status_limit_1, method<ddAccessOnline, 2>, description::entry<resetStatusLimit>);
}

}  // namespace procedures
