// The check a procedure makes before it changes the device, and its abort
// flag. `pre_write_upload_variables` compares the connected device's model
// variant and ident-number selection with the data set's and checks that the
// device accepts writing; each finding is a message and the flag, not an end
// of the method. `meth_abort`, registered by the procedures as their abort
// method, leaves the flag set and tells the user that settings may be
// incomplete. The host keeps the flag; nothing in the module reads it.
#include "frame/rows.h"
#include "procedures/describe.h"
#include "procedures/methods.h"
#include "validity/korvant.h"

namespace procedures {
namespace {

CDDObject* abortFlag(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    v.label("ABORT").classes(build::kLocalClass).signedInt(1).defaultValue(0);
    return v.done();
}

constexpr const char* kAborted =
    "Process was aborted,\nsettings are possibly not completed.   |de|Vorgang wurde abgebrochen,\nEinstellungen "
    "sind möglicherweise nicht   vollständig.   |fr|Le procédé a été arrêté,\nles réglages sont probablement "
    "incomplets.   |it|Interruzione dell'operazione\nprobabilmente dovuta ad impostazioni   incomplete.  "
    "|es|Procedimiento interrumpido.\nEs posible que los ajustes no estén   completos."_t;

void abortProcedure(MethodRun& run) {
    MethodRuntime& runtime = run.runtime();
    run.putInt(oid::local_abort, 1);
    run.namedValues({});
    run.displayMessage(kAborted);
    runtime.saveValues();
}

constexpr const char* kOtherDevice =
    "Device from selected DD and detected Profibus-Device are not equal. Please check Type and GSD "
    "Sel.(manuf./profil.)  |de|Ausgewähltes Gerät entspricht nicht dem über Profibus angesprochenem Gerät. Bitte "
    "Typ und GSD Sel.(Herst./Profil.) prüfen."_t;
constexpr const char* kNoAccess =
    "No access!\nAccess code required!  |de|Kein Zugriff!\nCode Eingabe erforderlich!  |fr|Pas d'entrée!\nEntrée "
    "code nécessaire!  |it|Nessun accesso!\nCodice accesso necessaria!"_t;

// The body's locals. The description declares five of them without ever
// assigning them; they start at 0, so the runtime receives a defined value.
struct CheckLocals {
    int ret = 0;
    int i = 0;
    int local_ident_number = 0;
    int local_measid = 0;
    int i_phys_measid = 0;
    int i_phys_ident_number = 0;
    int i_trans1_status_access = 0;

    void handTo(MethodRun& run) const {
        run.namedValues({{"ret", ret},
                         {"i", i},
                         {"local_ident_number", local_ident_number},
                         {"local_measid", local_measid},
                         {"i_phys_measid", i_phys_measid},
                         {"i_phys_ident_number", i_phys_ident_number},
                         {"i_trans1_status_access", i_trans1_status_access}});
    }
};

void checkDevice(MethodRun& run) {
    MethodRuntime& runtime = run.runtime();
    CheckLocals locals;
    run.addAbortMethod(oid::meth_abort);
    // The data set's selection, before the device's overwrites it.
    locals.local_ident_number = run.getInt(oid::phys_ident_number);
    locals.local_measid = run.getInt(oid::phys_measid);
    run.readCommand(oid::read_phys_software_rev);
    run.readCommand(oid::read_phys_ident_number);
    run.readCommand(oid::read_phys_measid);

    if (locals.local_measid != run.getInt(oid::phys_measid) ||
        locals.local_ident_number != run.getInt(oid::phys_ident_number)) {
        run.putInt(oid::local_abort, 1);
        run.putInt(oid::phys_measid, locals.local_measid);
        run.putInt(oid::phys_ident_number, locals.local_ident_number);
        runtime.saveValues();
        locals.handTo(run);
        run.displayMessage(kOtherDevice);
    }
    // Cleared whatever the comparison found; a refused write sets it again.
    run.putInt(oid::local_abort, 0);
    runtime.saveValues();

    if (run.getInt(oid::trans1_status_access) == korvant::access::kLocked ||
        run.getInt(oid::phys_write_locking) == 0) {
        run.putInt(oid::local_abort, 1);
        runtime.saveValues();
        locals.handTo(run);
        run.displayMessage(kNoAccess);
    }
    runtime.saveValues();
}

}  // namespace

void describeDeviceCheck(description::Catalogue& catalogue) {
    catalogue.builder(oid::local_abort, abortFlag);
    using description::entry;
    catalogue.method(oid::meth_abort, method<ddAccessOnline, 14>, entry<abortProcedure>);
    catalogue.method(oid::pre_write_upload_variables, method<ddAccessOnline, 2>, entry<checkDevice>);
}

}  // namespace procedures
