// The access protection of the transducer block and the system reset. A
// code typed into one of the local code variables is evaluated by its
// post-edit method into the access status (locked, customer or service
// access: validity/korvant.h), which decides what may be written and offered
// here and elsewhere. The system reset is chosen in a local selector whose
// post-edit method copies the choice to the device parameter and writes it.
#include "frame/rows.h"
#include "transducer/describe.h"
#include "validity/korvant.h"

namespace transducer {
namespace {

using build::Enumerator;
using conditions::any;

// --- Access codes --------------------------------------------------------------------

struct Code {
    int32_t id;
    build::ClassSet classes;
    const char* label;
    const char* help;
};

constexpr const char* kAccessCodeLabel = "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso"_t;
constexpr const char* kPrivateCodeLabel =
    "Define private code  |de|Kundencode  |fr|Code utilisateur  |it|Codice privato";

constexpr Code kCodes[] = {
    {oid::trans1_access_code, build::kBlockParameterClass, kAccessCodeLabel, "Access Code"},
    {oid::local_access_code, build::kLocalClass, kAccessCodeLabel, "Access Code"},
    {oid::trans1_define_private_code, build::kBlockParameterClass, kPrivateCodeLabel, "Define private code"},
    {oid::local_define_private_code, build::kLocalClass, kPrivateCodeLabel, "Define private code"},
};

// Label, help, class, a two-byte integer, then the code's own default,
// handling and actions.
CDDObject* code(AttributeCalculation& self, int context, CDDObject* object) {
    const Code& row = build::rowOf(kCodes, build::idOf(object));
    build::Variable v(self, context, object);
    v.label(row.label).help(row.help).classes(row.classes).signedInt(2);
    switch (row.id) {
        case oid::trans1_define_private_code:
            // The factory code of the model variant: 47 on Korvant 10, 59 otherwise.
            v.defaultValue(v.holds(korvant::kKorvant10) ? 47 : 59).readWrite();
            break;
        case oid::local_define_private_code:
            v.defaultValue(0).writableWhen(any(korvant::kCustomerAccess, korvant::kServiceAccess));
            v.postEditActions({oid::enter_private_code});
            break;
        case oid::local_access_code:
            v.defaultValue(0).readWrite().postEditActions({oid::enter_access_code});
            break;
        default:
            v.defaultValue(0).readWrite();
            break;
    }
    return v.done();
}

constexpr Enumerator kAccessStatus[] = {
    {korvant::access::kLocked, "Locked  |de|Verriegelt  |fr|Verrouillé  |it|Bloccato"_t},
    {korvant::access::kCustomer, "Access customer  |de|Zugriff Kunde  |fr|Accès client  |it|Accesso cliente"_t},
    {korvant::access::kService, "Access service  |de|Zugriff Service  |fr|Accès service  |it|Accesso servizio"_t},
};

// The access status and its copy kept while a read pass raises it: the only
// variables with an initial value.
CDDObject* accessStatus(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    v.label("Status access  |de|Zustand Zugriff  |fr|Accès état fonction  |it|Stato accesso"_t).help("Status access");
    v.classes(build::kLocalClass)
        .enumerated(1, 0)
        .initialValue(korvant::access::kLocked)
        .enumerators(kAccessStatus)
        .readOnly();
    return v.done();
}

// --- System reset ----------------------------------------------------------------------

constexpr Enumerator kResets[] = {
    {0, "No reset  |de|Kein Reset  |fr|No reset  |it|No reset"},
    {1, "Restart System  |de|Neustart  |fr|Démarrage à chaud  |it|Partenza a caldo"_t},
};
// Offered at service access only.
constexpr Enumerator kRestores[] = {
    {2, "Restore original sensor data  |de|Original Aufnehmerdaten"},
    {3, "Restore original transmitter data  |de|Original Umformerdaten"},
};

// The selector and the device parameter it is copied to; only the selector
// runs the post-edit method.
CDDObject* systemReset(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    v.label("System reset  |de|System Reset  |fr|Remise à zéro système  |it|Reset sistema"_t).help("System reset");
    v.classes(build::kLocalClass).enumerated(1, 0).defaultValue(0).enumerators(kResets);
    if (v.holds(korvant::kServiceAccess)) v.enumerators(kRestores);
    v.readWrite();
    if (build::idOf(object) == oid::trans1_system_reset) v.postEditActions({oid::trans1_system_reset_post_edit});
    return v.done();
}

CDDObject* systemResetMethod(AttributeCalculation& self, int context, CDDObject* object) {
    build::Method m(self, context, object);
    m.label("").methodClass(14).access(ddAccessOnline).validity();
    return m.done();
}

// A choice other than 0 goes to the device parameter and is written; the
// selector returns to 0, no reset.
void systemResetPostEdit(MethodRun& run) {
    MethodRuntime& runtime = run.runtime();
    int request = run.getInt(oid::trans1_system_reset);
    if (request == 0) return;
    run.putInt(oid::trans1_system_reset_device, request);
    runtime.saveValues();
    run.putInt(oid::trans1_system_reset, 0);
    runtime.saveValues();
    run.writeCommand(oid::write_trans1_system_reset);
}

}  // namespace

void describeAccess(description::Catalogue& catalogue) {
    catalogue.family(kCodes, code);
    catalogue.builder(oid::trans1_status_access, accessStatus);
    catalogue.builder(oid::trans1_status_access_BACKUP, accessStatus);
    catalogue.builder(oid::trans1_system_reset, systemReset);
    catalogue.builder(oid::trans1_system_reset_device, systemReset);
    catalogue.method(oid::trans1_system_reset_post_edit, systemResetMethod, description::entry<systemResetPostEdit>);
}

}  // namespace transducer
