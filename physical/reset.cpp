// The physical block's page of the diagnosis window, the reset page, and the
// methods that reset the device through the profile's factory reset
// parameter: code 1 restores the factory settings, 2506 makes a warm start,
// 2712 resets the bus address to 126, and the device-specific reset sends
// the code the user enters.
#include "frame/rows.h"
#include "frame/method_run.h"
#include "physical/describe.h"
#include "physical/texts.h"

namespace physical {
namespace {

CDDObject* diagnosisPage(AttributeCalculation& self, int context, CDDObject* object) {
    build::Menu m(self, context, object);
    m.label(kPhysicalBlock);
    m.items({oid::phys_blk_object, oid::phys_blk_parent_class, oid::phys_blk_class, oid::phys_blk_dd_reference,
             oid::phys_blk_dd_rev, oid::phys_blk_profile, oid::phys_blk_profile_rev, oid::phys_st_rev,
             oid::phys_actual_mode});
    m.access(ddAccessOnline);
    return m.done();
}

CDDObject* resetPage(AttributeCalculation& self, int context, CDDObject* object) {
    build::Menu m(self, context, object);
    m.label("Master Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset maestro"_t);
    m.help("Commands the field device electronics to reset.  "
           "|de|Befiehlt der Elektronik des Feldgeräts das Rücksetzen.  "
           "|fr|Commande la remise à zéro de l'électronique de l'appareil de terrain.  "
           "|it|Comanda il reset dell'elettronica dell'apparecchio da campo.  "
           "|es|Ordena el reset de la electrónica del aparato de campo."_t);
    m.items({oid::phys_diagnosis, oid::method_phys_factory_reset_params, oid::method_phys_factory_reset_warm,
             oid::method_phys_factory_reset_address});
    m.access(ddAccessOnline);
    return m.done();
}

// --- The reset methods ----------------------------------------------------------------

struct ResetMethod {
    int32_t id;
    const char* label;
};

constexpr ResetMethod kResetMethods[] = {
    {oid::method_phys_factory_reset_params, kFactoryReset},
    {oid::method_phys_factory_reset_warm,
     "Warm start  |de|Warmstart  |fr|Démarrage à chaud  |it|Avvio a caldo  |es|Arranque en caliente"_t},
    {oid::method_phys_factory_reset_address,
     "Reset Address to '126'  |de|Rücksetzen der Adresse auf '126'  |fr|Remise de l'adresse à '126'  "
     "|it|Riportare l'indirizzo su '126'  |es|Reponer dirección a '126'"_t},
    {oid::method_phys_factory_reset_device_specific,
     "Reset (device specific)  |de|Rücksetzen (Gerätespezifisch)  |fr|Remise à zéro (spécifique à l'appareil)  "
     "|it|Reset (specifico per il tipo di dispositivo)  |es|Reset (específ. aparato)"_t},
};

// Class, access, the one label, validity.
CDDObject* resetMethod(AttributeCalculation& self, int context, CDDObject* object) {
    const ResetMethod& row = build::rowOf(kResetMethods, build::idOf(object));
    build::Method m(self, context, object);
    m.methodClass(14).access(ddAccessOnline).label(row.label).validity();
    return m.done();
}

// The reset codes of the profile.
constexpr int kFactorySettings = 1;
constexpr int kWarmStart = 2506;
constexpr int kResetAddress = 2712;

constexpr const char* kWarmStartMessage =
    "Warm start|de|Warmstart|fr|Démarrage à chaud|it|Avvio a caldo|sp|Arranque en caliente"_t;
constexpr const char* kResetPrompt = "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset"_t;

// What editVariable answers when the user confirmed the edit.
constexpr int kEdited = 0;

void putResetCode(MethodRun& run, int code) {
    run.putInt(oid::phys_factory_reset, code);
}

// The end of every reset: the reset code goes to the device (unless `send`
// is false), then the values are saved, twice: the second save changes
// nothing, but the runtime sees it, so it stays.
void finishReset(MethodRun& run, bool send = true) {
    if (send) run.writeCommand(oid::write_phys_factory_reset);
    run.runtime().saveValues();
    run.runtime().saveValues();
}

void resetToFactorySettings(MethodRun& run) {
    run.namedValues({});
    run.displayMessage(CStrPP(kFactoryReset));
    putResetCode(run, kFactorySettings);
    finishReset(run);
}

void warmStart(MethodRun& run) {
    const int iLen = 512;  // the size of the message buffer sz
    const char* sz = kWarmStartMessage;
    run.namedValues({{"sz", sz}, {"iLen", iLen}});
    run.displayMessage(CStrPP(sz));
    putResetCode(run, kWarmStart);
    finishReset(run);
}

void resetAddress(MethodRun& run) {
    putResetCode(run, kResetAddress);
    finishReset(run);
}

// The user enters the code into the factory reset parameter itself, which
// the write command carries. A reset the user did not confirm must not reach
// the device: when the edit fails or is cancelled, or the check after it
// finds a communication error (the run continuing on failure), the method
// ends without the write.
void deviceSpecificReset(MethodRun& run) {
    run.namedValues({{"sz", ""}});
    int edited = run.editVariable(CStrPP(kResetPrompt), oid::phys_factory_reset);
    finishReset(run, edited == kEdited && !run.communicationFailed());
}

}  // namespace

void describeResetPages(description::Catalogue& catalogue) {
    catalogue.builder(oid::Page_diagnosis_phys_block, diagnosisPage);
    catalogue.builder(oid::Page_reset, resetPage);
    catalogue.method(oid::method_phys_factory_reset_params, resetMethod, description::entry<resetToFactorySettings>);
    catalogue.method(oid::method_phys_factory_reset_warm, resetMethod, description::entry<warmStart>);
    catalogue.method(oid::method_phys_factory_reset_address, resetMethod, description::entry<resetAddress>);
    catalogue.method(oid::method_phys_factory_reset_device_specific, resetMethod,
                 description::entry<deviceSpecificReset>);
}

}  // namespace physical
