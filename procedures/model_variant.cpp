// The two selectors that shape the whole description: the model variant
// `phys_measid`, read from the device only, and the PROFIBUS ident-number
// selection `phys_ident_number` (their codes: validity/korvant.h). The
// device drops its connection when it receives a new selection, so a changed
// selection is written last: the selection is remembered after every read
// pass and edit, and the write pass stops before its first item when the
// remembered selection differs from the device's; its abort method then
// writes the new selection alone.
#include "frame/rows.h"
#include "physical/texts.h"
#include "procedures/describe.h"
#include "procedures/methods.h"
#include "validity/korvant.h"

namespace procedures {
namespace {

using build::Enumerator;

constexpr Enumerator kModelVariants[] = {{korvant::measid::kKorvant10, "Korvant 10"},
                                         {korvant::measid::kKorvant30, "Korvant 30"}};

CDDObject* modelVariant(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    v.label("Device name  |de|Gerätename  |fr|Nom appareil  |it|Nome apparecchi"_t).help("");
    v.classes(build::kBlockParameterClass).enumerated(1, korvant::measid::kKorvant30).enumerators(kModelVariants);
    v.defaultValue(korvant::measid::kKorvant30).readOnly();
    return v.done();
}

// The selection, the remembered selection (a host-side variable) and the
// diagnostic copy (what the device holds): one variable, three classes.
struct Selection {
    int32_t id;
    build::ClassSet classes;
};

constexpr Selection kSelections[] = {
    {oid::phys_ident_number, build::kBlockParameterClass},
    {oid::phys_ident_number_LOCAL, build::kLocalClass},
    {oid::phys_ident_number_DIAGNOSTIC, build::kDiagnosticClass},
};

constexpr Enumerator kIdentNumbers[] = {
    {0, "Profile specific  |de|Profil-spezifisch  |fr|Spécifique au profil  |it|Specifico del profilo  "
        "|es|Específico del perfil"_t},
    {1, "Manufacturer specific  |de|Hersteller-spezifisch  |fr|Spécifique au constructeur  "
        "|it|Specifico del costruttore  |es|Específico del fabricante"_t},
};

using physical::kIdentNumberHelp;

// Every edit of any of the three remembers the selection before and after.
CDDObject* selection(AttributeCalculation& self, int context, CDDObject* object) {
    const Selection& row = build::rowOf(kSelections, build::idOf(object));
    build::Variable v(self, context, object);
    v.label("PROFIBUS Ident Number  |fr|Numéro d'indentification PROFIBUS  |it|Numero di identificazione "
            "PROFIBUS  |es|Nº de identificación PROFIBUS"_t)
        .help(kIdentNumberHelp);
    v.classes(row.classes).readWrite().enumerated(1, 0).defaultValue(1).enumerators(kIdentNumbers);
    v.preEditActions({oid::method_phys_ident_number_remember});
    v.postEditActions({oid::method_phys_ident_number_remember});
    return v.done();
}

// The diagnostic copy's own read of the selection parameter; no method sends it.
constexpr build::BlockParameter kDiagnosticRead[] = {
    {24, build::whole<oid::phys_ident_number_DIAGNOSTIC>, oid::read_phys_ident_number_DIAGNOSTIC},
};

// --- Methods ---------------------------------------------------------------------------

// The data set's selection becomes the remembered one.
void remember(MethodRun& run) {
    copyInt(run, oid::phys_ident_number, oid::phys_ident_number_LOCAL);
    run.runtime().saveValues();
}

constexpr const char* kSelectionChanged =
    "A parameter value controlling the 'Ident Number' was changed by the user.  Downloading this parameter value "
    "causes the device to abort the communication connection.   Please re-connect to the device and start the "
    "Download again.  |de|Ein Parameterwert der 'Ident Number' des Gerätes beeinflusst wurde vom Benutzer "
    "geändert.   Das Schreiben (Download) dieses Parameterwertes führt zu einem Abbruch der "
    "Kommunikationsverbindung durch das Gerät.   Bitte stellen Sie erneut eine Verbindung zum Gerät her und "
    "starten Sie nochmals den Download-Vorgang."_t;

// Before a write pass: a remembered selection that the device does not hold
// stops the pass, and the abort method writes it. Nothing here reaches the
// device, so nothing asks for a communication error.
void stopOnChangedSelection(MethodRun& run) {
    int remembered = run.getInt(oid::phys_ident_number_LOCAL);
    int device = run.getInt(oid::phys_ident_number_DIAGNOSTIC);
    if (remembered == device) return;
    run.addAbortMethod(oid::method_write_phys_ident_number);
    run.abortWithMessage(kSelectionChanged);
}

// The abort method: the remembered selection goes to the device; no save.
void writeSelection(MethodRun& run) {
    copyInt(run, oid::phys_ident_number_LOCAL, oid::phys_ident_number);
    run.writeCommand(oid::write_phys_ident_number);
}

}  // namespace

void describeModelVariant(description::Catalogue& catalogue) {
    catalogue.builder(oid::phys_measid, modelVariant);
    catalogue.family(kSelections, selection);
    catalogue.commands(kDiagnosticRead, build::parameterCommandOf<oid::physical_block, kDiagnosticRead>);
    using description::entry;
    catalogue.method(oid::method_phys_ident_number_remember, method<ddAccessOffline, 14>, entry<remember>);
    catalogue.method(oid::method_write_phys_ident_number, method<ddAccessOnline, 14>, entry<writeSelection>);
    catalogue.method(oid::method_WriteToDevice_PRE_WRITE, method<ddAccessOnline, 14>, entry<stopOnChangedSelection>);
}

}  // namespace procedures
