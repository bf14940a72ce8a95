// The transfer methods that end the adjustment dialogs of the transducer
// block (density and zero point): each sends the write command of the value
// its dialog sets, with whatever value the host holds, and saves the values.
// The density adjustment first copies the dialog's local choice into the
// device variable. The measurement of the second fluid is not available over
// PROFIBUS and sends nothing. `method_set`, with the same label and a help,
// does nothing at all.
#include "frame/builders.h"
#include "procedures/describe.h"
#include "procedures/methods.h"

namespace procedures {
namespace {

constexpr const char* kTransfer = "Transfer  |de|Übertragen"_t;

constexpr const char* kTransferHelp =
    "Transfer: Transfers the inputs to the field device  |de|Übertragen: Überträgt die Eingaben an das Feldgerät  "
    "|fr|Transférer: Transfère les entrées vers l'appareil de terrain  |it|Trasferisci: Trasferisce gli "
    "inserimenti al dispositivo da campo  |es|Transferir: Transfiere las entradas al aparato de campo"_t;

// Access 1, class 14, the label, a help for `method_set` alone.
CDDObject* transferMethod(AttributeCalculation& self, int context, CDDObject* object) {
    build::Method m(self, context, object);
    m.access(ddAccessOffline).methodClass(14).label(kTransfer);
    if (build::idOf(object) == oid::method_set) m.help(kTransferHelp);
    m.validity();
    return m.done();
}

// The write command of the dialog's value, then the save.
template <int32_t Command>
void send(MethodRun& run) {
    run.writeCommand(Command);
    run.runtime().saveValues();
}

// The dialog's choice becomes the device variable's, sent even when both hold
// the same value.
void sendDensityAdjustment(MethodRun& run) {
    copyInt(run, oid::local_trans1_density_adjust_assign, oid::trans1_density_adjust_assign);
    send<oid::write_trans1_density_adjust_assign>(run);
}

// The second fluid cannot be measured over PROFIBUS: nothing to send.
void sendNothing(MethodRun& run) { run.runtime().saveValues(); }

struct Transfer {
    int32_t id;
    MethodEntry run;
};

constexpr Transfer kTransfers[] = {
    {oid::method_uebertragen_ref_Dichte, description::entry<send<oid::write_trans1_density_ref_value>>},
    // The second density set point goes to the device as the first does.
    {oid::method_uebertragen_ref_2_Dichte, description::entry<send<oid::write_trans1_density_ref_2_value>>},
    {oid::method_uebertragen_Dichte_abgleich, description::entry<sendDensityAdjustment>},
    {oid::method_uebertragen_messtoff_ausmessen, description::entry<send<oid::write_trans1_service_testpoint_assign>>},
    {oid::method_uebertragen_messtoff_ausmessen_2, description::entry<sendNothing>},
    {oid::method_uebertragen_original_wiederherstellen, description::entry<send<oid::write_trans1_restore_origin>>},
    {oid::method_uebertragen_trans1_zero_point_adjust, description::entry<send<oid::write_trans1_zero_point_adjust>>},
    // No object names it; it ends without saving.
    {oid::method_set, description::entry<description::emptyBody>},
};

}  // namespace

void describeAdjustments(description::Catalogue& catalogue) {
    for (const Transfer& row : kTransfers) catalogue.method(row.id, transferMethod, row.run);
}

}  // namespace procedures
