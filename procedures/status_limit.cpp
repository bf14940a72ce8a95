// The reset of a status limit. A status byte is split over a quality and a
// limit, and a limit other than 0 and 3 is not offered while the quality is
// 32 or 48: this method sets such a limit back to 0. It is the post-edit
// action of the status variables of every function block, yet it acts on the
// temperature block's items alone (its simulation status, and its output
// status while the block is in MAN), whichever status was edited: the
// device description's behaviour, kept as hosts have it.
#include "frame/builders.h"
#include "procedures/analog_inputs.h"
#include "procedures/methods.h"
#include "procedures/subsystems.h"

namespace procedures {
namespace {

constexpr int kMan = 16;

bool limitsRestricted(int quality) { return quality == 32 || quality == 48; }

void resetStatusLimit(MethodRun& run) {
    MethodRuntime& runtime = run.runtime();
    if (limitsRestricted(run.getInt(kTemperature.simulateQuality))) run.putInt(kTemperature.simulateLimit, 0);
    const int targetMode = run.getInt(kTemperature.targetMode);
    const int quality = run.getInt(kTemperature.outQuality);
    if (targetMode == kMan && limitsRestricted(quality)) run.putInt(kTemperature.outLimit, 0);
    runtime.saveValues();
}

}  // namespace

void describeStatusLimit(description::Catalogue& catalogue) {
    catalogue.method(oid::method_set_status_limit_1, method<kOnline, 2>, description::entry<resetStatusLimit>);
}

}  // namespace procedures
