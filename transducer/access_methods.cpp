// The methods that keep the access status: an entered code opens customer
// access (the device's private code) or service access (the fixed service
// code); a new private code is stored and written to the device; and the
// status can be read from the device. The entered codes stay on the host
// side: no method writes the access code to the device.
#include "transducer/describe.h"
#include "transducer/sync_methods.h"
#include "validity/korvant.h"

namespace transducer {
namespace {

constexpr int kServiceCode = 7519;

// Compares the entered code with the device's current private code (read
// first) and then with the service code; the private code wins where both
// match. The entry field is cleared whatever the outcome.
void enterAccessCode(MethodRun& run) {
    MethodRuntime& runtime = run.runtime();
    run.readCommand(oid::read_trans1_define_private_code);
    int entered = run.getInt(oid::local_access_code);
    run.putInt(oid::trans1_access_code, entered);
    run.putInt(oid::local_access_code, 0);
    int code = run.getInt(oid::trans1_access_code);
    int privateCode = run.getInt(oid::trans1_define_private_code);
    using namespace korvant::access;
    int status = code == privateCode ? kCustomer : code == kServiceCode ? kService : kLocked;
    run.putInt(oid::trans1_status_access, status);
    runtime.saveValues();
}

// The new private code becomes the current access code too; the access
// status stays as it is.
void enterPrivateCode(MethodRun& run) {
    MethodRuntime& runtime = run.runtime();
    int code = run.getInt(oid::local_define_private_code);
    run.putInt(oid::trans1_define_private_code, code);
    run.putInt(oid::trans1_access_code, code);
    run.writeCommand(oid::write_trans1_define_private_code);
    run.putInt(oid::local_define_private_code, 0);
    runtime.saveValues();
}

void readAccessStatus(MethodRun& run) { run.readCommand(oid::read_trans1_status_access); }

using description::entry;

// Online, the access after the class.
constexpr BlockMethod kAccessMethods[] = {
    {oid::enter_access_code, entry<enterAccessCode>, false, "Set Access Code", ddAccessOnline},
    {oid::enter_private_code, entry<enterPrivateCode>, false, "Set Private Code", ddAccessOnline},
    {oid::meth_pre_read_status_access, entry<readAccessStatus>, false, "", ddAccessOnline},
};

}  // namespace

void describeAccessMethods(description::Catalogue& catalogue) { describeBlockMethods<kAccessMethods>(catalogue); }

}  // namespace transducer
