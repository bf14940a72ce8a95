// The flow sensor's measuring settings on the transducer block: positive
// zero return, pressure-shock suppression, the low-flow cut-off, empty-pipe
// detection with its adjust values, electrode cleaning, damping, the
// k-factors, the device's own zero point, the alarm delay, the simulation of
// a measured variable, and four service values of the sensor.
#include "transducer/describe.h"
#include "transducer/parameter.h"
#include "validity/korvant.h"

namespace transducer {
namespace {

using build::Enumerator;
using build::integer;
using build::real;
using conditions::any;
using conditions::caseOf;
using conditions::eq;
using conditions::ifElse;
using conditions::on;
using conditions::otherwise;
using conditions::set;

// Shared On text, used by both the On-first and the Off-first lists; the zero-return choice
// carries an On text of its own instead.
constexpr const char* kOn = "On  |de|Ein  |fr|Activé  |it|Attivato"_t;
// Off text for the zero-return choice and for value 0 of the low-flow cut-off assignment, where it
// means the cut-off is assigned to no measured variable; every other Off choice in this file uses
// kOff.
constexpr const char* kOffClosed = "Off  |de|Aus  |fr|fermé  |it|Più distante"_t;
using korvant::measurand::kMassFlow;
using korvant::measurand::kVolumeFlow;
using korvant::measurand::kCorrectedVolumeFlow;

// Electrode cleaning uses this order and defaults to 1, so On is both the first entry and the
// default.
constexpr Enumerator kOnFirst[] = {{1, kOn}, {0, kOff}};
// The same two pairs as kOnFirst in the other order; empty-pipe detection uses it with default 0,
// so Off comes first and is the default.
constexpr Enumerator kOffFirst[] = {{0, kOff}, {1, kOn}};
// Exactly two entries, matching the parameter's maxIndex of 1; value 1 is On and value 0 is Off,
// so the default of 0 leaves zero return off.
constexpr Enumerator kZeroReturn[] = {{1, "On  |de|Ein  |fr|allumé  |it|acceso"_t}, {0, kOffClosed}};
// Values 0 to 3 name the measured variable the cut-off acts on; the parameter defaults to 1, so a
// new block cuts off on mass flow.
constexpr Enumerator kLowFlowCutoffAssignments[] = {
    {0, kOffClosed}, {1, kMassFlow}, {2, kVolumeFlow}, {3, kCorrectedVolumeFlow}};
// Values 0 to 4; 1 and 2 start the empty- and full-pipe adjustments, whose results land in the two
// coefficient rows that are writable only while detection is on.
constexpr Enumerator kEpdAdjustments[] = {
    {0, kOff},
    {1, "Empty pipe adjustment  |de|Leerrohrabgleich  |fr|Réglage tube vide  |it|Calibrazione tubo vuoto"_t},
    {2, "Full pipe adjustment  |de|Vollrohrabgleich  |fr|Réglage tube plein  |it|Calibrazione tubo pieno"_t},
    {3, "OED full Value  |de|OED full Value"},
    {4, "OED empty Value  |de|OED empty Value"},
};
// Value 0, Positive, is the default polarity of the electrode-cleaning pulse.
constexpr Enumerator kPolarities[] = {
    {0, "Positive  |de|Positiv  |fr|Positif  |it|Positivo  |es|Positivo"},
    {1, "Negative  |de|Negativ  |fr|Négatif  |it|Negativo  |es|Negativo"_t},
};

// The measured variables a simulation can stand for: Korvant 10 has no
// corrected volume flow and no reference density.
constexpr const char* kDensity = "Density  |de|Dichte";
// Shared by both measurand lists, so both variants show the same temperature text.
constexpr const char* kTemperature = "Temperature  |de|Temperatur";
// The numbers skip 3 and 5 instead of closing the gap, so a given value means the same measurand
// on both variants: 4 is density and 6 is temperature on either.
constexpr Enumerator kKorvant10Measurands[] = {
    {0, kOff}, {1, kMassFlow}, {2, kVolumeFlow}, {4, kDensity}, {6, kTemperature}};
// The full set 0 to 6; values 3 and 5 exist only here.
constexpr Enumerator kKorvant30Measurands[] = {
    {0, kOff},     {1, kMassFlow}, {2, kVolumeFlow}, {3, kCorrectedVolumeFlow},
    {4, kDensity}, {5, "Ref Density  |de|Normdichte"}, {6, kTemperature},
};

// The empty-pipe values may be written while the detection is on.
constexpr conditions::Condition kDetectionOn = eq(oid::trans1_empty_pipe_detection, 1);
// The simulation may be written at customer or service access.
using korvant::kAnyAccess;
// The device's zero point: on Korvant 30 at service access only, on any
// other model variant at customer or service access (the status read again
// for the second test).
constexpr conditions::Statement kZeroPointAccess =
    caseOf(oid::phys_measid, on(korvant::measid::kKorvant30, ifElse(korvant::kServiceAccess, set(1), set(0))),
           otherwise(ifElse(any(korvant::kCustomerAccess, korvant::kServiceAccess), set(1), set(0))));

// Each list names the methods run after the user edits the row that carries it; editing the
// cut-off assignment runs this one method.
constexpr int32_t kAfterAssignment[] = {oid::Meth_CR_1942};
// Shared by both on-value rows through onValue below.
constexpr int32_t kAfterOnValue[] = {
    oid::method_float_sync__trans1_low_flow_cutoff_WITH_trans1_on_value_low_flow_cutoff};
// Only the positive k-factor triggers a synchronisation after editing; the negative row has no
// postEdit.
constexpr int32_t kAfterKFactorPositive[] = {
    oid::method_float_sync__trans1_calibration_factor_WITH_trans1_k_factor_positive};
// Runs after each edit of the zero point, once kZeroPointAccess has allowed the write.
constexpr int32_t kAfterZeroPoint[] = {oid::method_float_sync__trans1_zero_point_tv_WITH_trans1_zero_point};

// The two on-values of the low-flow cut-off are twins but for their names.
constexpr FixedVariable onValue(int32_t id) {
    // Only the id differs, so both rows also share kAfterOnValue: editing the mass on-value runs
    // the same synchronisation as the plain on-value.
    return {.id = id,
            .label = "ON-Val.LF-Cutoff  |de|Einpkt Schleichm  |fr|Valeur on débit fuite  |it|Valore ecc.t.b.por."_t,
            .help = "On value low flow cut off",
            .defaultValue = real(0.0),
            .handling = Handling::ReadWrite,
            .displayFormat = ".5f",
            .postEdit = kAfterOnValue};
}

// Registered as one family by describeFlowParameters; each row's id selects its entry. Rows
// without a handling field, such as the two pipe coefficients, the EPD response time, the zero
// point and the simulated value, get their write permission from writableWhen or writableBy
// instead. Where a row gives minimum and maximum, those bound what may be entered; the off value
// of the cut-off has no bounds in this table, only its percent unit.
constexpr FixedVariable kFlowParameters[] = {
    {.id = oid::trans1_positive_zero_return,
     .label = "Positive zero return  |de|Messwertunterdr.  |fr|Blocage mesure  |it|Sistema inattesa",
     .help = "Positive zero return",
     .type = ddTypeEnumerated,
     .maxIndex = 1,
     .defaultValue = integer(0),
     .handling = Handling::ReadWrite,
     .enumerators = kZeroReturn},
    {.id = oid::trans1_pressure_shock_surpres,
     .label = "Press.Shock.Supp.  |de|Druckst. Unterdr.",
     .help = " trans_pressure_shock_surpres_help",
     .defaultValue = real(0.0),
     .handling = Handling::ReadWrite,
     .maxRange = 0,
     .displayFormat = "5.2f",
     .editFormat = "5.2f",
     .minimum = real(0.0),
     .maximum = real(100.0),
     .unit = "s"},
    {.id = oid::trans1_assign_low_flow_cutoff,
     .label = "Assign LF-Cutoff  |de|Zuord.Schleichm.  |fr|Affectation débit fuite  |it|Ass. tag. bas. por."_t,
     .help = "Assign low flow cut off",
     .type = ddTypeEnumerated,
     .defaultValue = integer(1),
     .handling = Handling::ReadWrite,
     .enumerators = kLowFlowCutoffAssignments,
     .postEdit = kAfterAssignment},
    onValue(oid::trans1_on_value_low_flow_cutoff),
    onValue(oid::trans1_on_value_low_flow_cutoff_mass),
    {.id = oid::trans1_off_value_low_flow_cutoff,
     .label = "OffVal.LF-Cutoff  |de|Auspkt Schleichm  |fr|Valeur off débit fuite  |it|Valore disec.t.b.p"_t,
     .help = "Off value low flow cut off",
     .defaultValue = integer(50),
     .handling = Handling::ReadWrite,
     .unit = "%"},
    {.id = oid::trans1_empty_pipe_detection,
     .label = "Empty pipe detection  |de|MSÜ"_t,
     .help = "Empty pipe detection",
     .type = ddTypeEnumerated,
     .defaultValue = integer(0),
     .handling = Handling::ReadWrite,
     .enumerators = kOffFirst},
    {.id = oid::trans1_empty_pipe_adjust_value,
     .label = "Empty pipe coefficient  |de|Leerrohr Wert  |fr|Coefficient tube vide  |it|Coefficiente tubo vuoto",
     .help = "Empty pipe coefficient",
     .defaultValue = real(0.0),
     .writableWhen = &kDetectionOn},
    {.id = oid::trans1_full_pipe_adjust_value,
     .label = "Full pipe coefficient  |de|Vollrohr Abgleichwert  |fr|Coefficient tube plein  "
              "|it|Coefficiente tubo pieno",
     .help = "Full pipe coefficient",
     .defaultValue = real(0.0),
     .writableWhen = &kDetectionOn},
    {.id = oid::trans1_epd_adjustment,
     .label = "EPD adjustment  |de|MSÜ Abgleich  |fr|Réglage DPP  |it|Calibrazione tubo vuoto"_t,
     .help = "EPD adjustment",
     .type = ddTypeEnumerated,
     .defaultValue = integer(0),
     .handling = Handling::ReadWrite,
     .enumerators = kEpdAdjustments},
    {.id = oid::trans1_epd_response_time,
     .label = "EPD Response time  |de|MSÜ Ansprechzeit  |fr|Temps reponse DPP  |it|Tempo risponde tubo vuoto"_t,
     .help = "EPD Response time",
     .defaultValue = real(1.0),
     .maxRange = 0,
     .displayFormat = "2.1f",
     .minimum = real(1.0),
     .maximum = real(60.0),
     .unit = "s",
     .writableWhen = &kDetectionOn},
    {.id = oid::trans1_epd_periode,
     .label = "EPD Period  |de|MSÜ Periode  |fr|Periode DPP  |it|Periodo tubo vuoto"_t,
     .help = "EPD Period",
     .defaultValue = real(2.0),
     .handling = Handling::ReadWrite,
     .maxRange = 0,
     .displayFormat = "2.0f",
     .minimum = real(1.0),
     .maximum = real(10.0),
     .unit = "ms"},
    // Electrode cleaning: each label begins with the position in the
    // device's operating matrix, row 5.
    {.id = oid::trans1_ecc,
     .label = "V5H0   ECC  |de|V5H0   ECC  |fr|V5H0   ECC  |it|V5H0   ECC pulizia elet",
     .help = "ECC",
     .type = ddTypeEnumerated,
     .defaultValue = integer(1),
     .handling = Handling::ReadWrite,
     .enumerators = kOnFirst},
    {.id = oid::trans1_ecc_duration,
     .label = "V5H1   ECC Duration  |de|V5H1   ECC Reinigungsdauer  |fr|V5H1   Temps fonction ECC   "
              "|it|V5H1   Durata ciclio ECC",
     .help = "ECC  Duration",
     .defaultValue = real(2.0),
     .handling = Handling::ReadWrite,
     .maxRange = 0,
     .displayFormat = "2.2f",
     .minimum = real(0.01),
     .maximum = real(30.0),
     .unit = "s"},
    {.id = oid::trans1_ecc_recovery_time,
     .label = "V5H2   ECC Recovery time  |de|V5H2   ECC Erholzeit  |fr|V5H2   Temps recouvren. ECC  "
              "|it|V5H2   Ripristino t ECC",
     .help = "ECC Recovery time",
     .defaultValue = real(5.0),
     .handling = Handling::ReadWrite,
     .maxRange = 0,
     .displayFormat = "3.0f",
     .minimum = real(1.0),
     .maximum = real(600.0),
     .unit = "s"},
    {.id = oid::trans1_ecc_cleaning_cycle,
     .label = "V5H3   ECC Cleaning cycle  |de|V5H3   ECC Reinigungszyklus  |fr|V5H3   Cycle ECC  "
              "|it|V5H3   Cycle ECC",
     .help = "ECC Cleaning cycle",
     .defaultValue = real(30.0),
     .handling = Handling::ReadWrite,
     .maxRange = 0,
     .displayFormat = "5.0f",
     .minimum = real(30.0),
     .maximum = real(10080.0),
     .unit = "min  |de|Min.  |fr|min  |it|Minuti  |es|Min"},
    {.id = oid::trans1_ecc_polarity,
     .label = "V5H4   ECC Polarity  |de|V5H4   ECC Polarität  |fr|V5H4   Polarité ECC  |it|V5H4   Polarità ECC"_t,
     .help = "ECC Polarity",
     .type = ddTypeEnumerated,
     .defaultValue = integer(0),
     .handling = Handling::ReadWrite,
     .enumerators = kPolarities},
    {.id = oid::trans1_system_damping,
     .label = "Flow damping  |de|Durchfluss Dämpfung"_t,
     .help = "System damping",
     .defaultValue = real(0.0),
     .handling = Handling::ReadWrite,
     .maxRange = 0,
     .displayFormat = ".2f",
     .minimum = real(0.0),
     .maximum = real(100.0),
     .unit = "s"},
    {.id = oid::trans1_measuring_periode,
     .label = "Measuring period  |de|Messperiode  |fr|Periode mesure  |it|Periodo misura",
     .help = "Measuring period",
     .defaultValue = real(60.0),
     .handling = Handling::ReadWrite,
     .maxRange = 0,
     .minimum = real(0.0),
     .maximum = real(1000.0),
     .unit = "ms"},
    {.id = oid::trans1_k_factor_positive,
     .label = "K-Factor pos.  |de|K-Faktor positiv  |fr|Facteur K positive  |it|K-Fattore positivo",
     .help = "K-Factor positive",
     .defaultValue = real(1.0),
     .handling = Handling::ReadWrite,
     .maxRange = 0,
     .displayFormat = "1.4f",
     .minimum = real(0.5),
     .maximum = real(2.0),
     .postEdit = kAfterKFactorPositive},
    {.id = oid::trans1_k_factor_negative,
     .label = "K-Factor neg.  |de|K-Faktor negativ  |fr|Facteur K negative  |it|K-Fattore negativo",
     .help = "K-Factor negative",
     .defaultValue = real(1.0),
     .handling = Handling::ReadWrite,
     .maxRange = 0,
     .displayFormat = "1.4f",
     .minimum = real(0.5),
     .maximum = real(2.0)},
    {.id = oid::trans1_zero_point_tv,
     .label = "Zeropoint  |de|Nullpunkt  |fr|Zero  |it|Punto di zero",
     .help = "Zero point",
     .defaultValue = real(0.0),
     .maxRange = 0,
     .displayFormat = "4.3f",
     .minimum = integer(-1000),
     .maximum = integer(1000),
     .writableBy = &kZeroPointAccess,
     .postEdit = kAfterZeroPoint},
    {.id = oid::trans1_alarm_delay,
     .label = "Alarm delay  |de|Alarm Verzöger.  |fr|Temporisation alarm  |it|Ritardo allarme"_t,
     .help = "Alarm delay",
     .defaultValue = integer(0),
     .handling = Handling::ReadWrite,
     .maxRange = 0,
     .displayFormat = "3.0f",
     .minimum = integer(0),
     .maximum = integer(100),
     .unit = "s"},
    {.id = oid::trans1_value_simulation_measurand,
     .label = "Value simulation measurand  |de|Wert Simulation Messgröße  |fr|Simulation valeur mesurée  "
              "|it|Valore misura simulazione"_t,
     .help = "Value simulation measurand",
     .defaultValue = real(0.0),
     .maxRange = 0,
     .displayFormat = "10.3f",
     .minimum = integer(-99999),
     .maximum = integer(99999),
     .writableWhen = &kAnyAccess},
    // Service values of the sensor, named by the host's text dictionary.
    {.id = oid::trans1_carr_tube_temp,
     .label = " trans_carr_tube_temp",
     .help = " trans_carr_tube_temp_help",
     .handling = Handling::ReadWrite},
    {.id = oid::trans1_supervision_mode,
     .label = " trans_supervision_mode",
     .help = " trans_supervision_mode_help",
     .type = ddTypeUnsigned,
     .handling = Handling::ReadWrite},
    {.id = oid::trans1_osc_amplitude,
     .label = " trans_osc_amplitude",
     .help = " trans_osc_amplitude_help",
     .handling = Handling::ReadWrite},
    {.id = oid::trans1_amp_gain,
     .label = " trans_amp_gain",
     .help = " trans_amp_gain_help",
     .handling = Handling::ReadWrite},
};

// The measured variable to simulate, offered as the model variant has it:
// each variant's test reads the variant anew, and a variant that is neither
// offers nothing.
CDDObject* simulationMeasurand(AttributeCalculation& self, int context, CDDObject* object) {
    // Built on demand rather than from the fixed table, because its enumerators depend on the
    // model variant that the host reports when the attribute is calculated.
    build::Variable v(self, context, object);
    // Same text in every variant; only the choices below change.
    v.label("Sim. measurand  |de|Sim.Messgrösse  |fr|Simulation grandeur mesurée  "
            "|it|Simulazione misura attuale"_t);
    // A default of 0 is Off in both measurand lists, so the default stays valid whichever list is
    // attached.
    v.help("Simulation measurand").classes(kBlockParameterClass).enumerated(1, 0).defaultValue(0);
    // Korvant 10 gets the list without corrected volume flow and reference density.
    if (v.holds(korvant::kKorvant10)) v.enumerators(kKorvant10Measurands);
    // Tested on its own rather than as an else branch, so a variant that is neither Korvant 10 nor
    // Korvant 30 ends with no enumerators at all.
    if (v.holds(korvant::kKorvant30)) v.enumerators(kKorvant30Measurands);
    // The same condition as the simulated value row in the table, so the measurand and its value
    // are writable under the same access levels.
    v.writableWhen(kAnyAccess);
    return v.done();
}

}  // namespace

// Registers this file's flow settings: the fixed rows as one family, and the simulation measurand
// through its own builder.
void describeFlowParameters(description::Catalogue& catalogue) {
    // fixedVariableOf is instantiated on the table itself, so adding a row to kFlowParameters is
    // enough to register it.
    catalogue.family(kFlowParameters, build::fixedVariableOf<kFlowParameters>);
    // Registered by single id, since its attributes are computed by simulationMeasurand rather
    // than read from a table row.
    catalogue.builder(oid::trans1_simulation_measurand, simulationMeasurand);
}

}  // namespace transducer
