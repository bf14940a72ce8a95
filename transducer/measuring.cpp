// The flow sensor's measuring and configuration parameters (gain
// compensation, low-flow cut-off, flow direction and measurement mode, zero
// point and its adjustment, nominal size, the limits of volume flow, mass
// flow, temperature and density, the sampling frequency) and the commands
// that read and write them and their units on the transducer block.
#include "frame/rows.h"
#include "profile/status_byte.h"
#include "transducer/describe.h"
#include "validity/korvant.h"

namespace transducer {
namespace {

using build::Enumerator;
using profile::withStatus;
using build::integer;
using build::real;

// How a parameter may be handled: not set at all, read only, read and
// write, or written only at service access.
enum class Access { None, Read, ReadWrite, Service };

// Applies one Access value to a variable under construction. None calls nothing, so the variable
// keeps whatever access the builder gives by default; the low-flow cut-off and the flow direction
// use it. Service makes the variable writable only under korvant::kServiceAccess; the gain
// compensation factor uses it.
void handling(build::Variable& v, Access access) {
    // The switch has no default, so a new Access value without a case here would build its
    // variables with no access call at all.
    switch (access) {
        case Access::None: break;
        case Access::Read: v.readOnly(); break;
        case Access::ReadWrite: v.readWrite(); break;
        case Access::Service: v.writableWhen(korvant::kServiceAccess); break;
    }
}

using build::kBlockParameterClass;
using build::kDynamicParameterClasses;

// --- Floating-point parameters ------------------------------------------------------

struct FloatParameter {
    // floatParameter looks its row up by comparing this id with build::idOf(object), so it must be
    // the id of the object being built.
    int32_t id;
    // Passed straight to classes(). The two volume-flow limits use the output-setting classes, the
    // sampling frequency uses the dynamic classes, and every other row uses the block-parameter
    // class.
    build::ClassSet classes;
    // Passed to floating() as the range number. It is 0 for the gain factor, the low-flow cut-off
    // and the zero point, and -1 for every other row.
    int32_t maxRange;
    // Given to defaultValue() even when empty, whereas minimum and maximum are tested first. The
    // zero point and both mass-flow limits leave it as {}.
    build::Value defaultValue;
    // Set only when the Value tests true, so {} means no limit at that end. The gain factor is
    // bounded to 0.1–9.9 and the zero point to the integers -1000–1000. The low-flow cut-off has a
    // minimum of 0.0 and no maximum.
    build::Value minimum;
    build::Value maximum;
    // Applied through handling() after the limits and formats have been set.
    Access access;
    const char* label;
    const char* help;
    // Null leaves the format unset. Only the gain factor sets both formats ("8.6f" for editing,
    // ".6f" for display); the zero point sets only a display format, "4.3f".
    const char* editFormat = nullptr;
    const char* displayFormat = nullptr;
    // Method ids that run after an edit. The empty default means no post-edit actions are
    // attached.
    std::span<const int32_t> postEdit = {};
};

// Shared by four rows: the volume-flow upper limit and the mass-flow, temperature and density high
// limits. All four show the same label whatever their quantity, so changing it changes each of
// them.
constexpr const char* kUpperLabel = "Upper Value Max  |de|Endwert Max  |fr|Valeur finale max.  |it|Valore finale max  "
                                    "|es|Valor final máx"_t;
// Paired with kUpperLabel on the same four rows.
constexpr const char* kUpperHelp =
    "Defines the maximum usable value for the measuring range (sensor).  "
    "|de|Bestimmt den max. nutzbaren Wert für den Meßbereich (Sensor).  "
    "|fr|Définit la valeur max. utilisable pour l'étendue de mesure (capteur).  "
    "|it|Determina il valore massimo utilizzabile per il campo di misura.   (trasduttore).  "
    "|es|Determina el máximo valor utilizable para el rango de medida (sensor)."_t;
// Counterpart of kUpperLabel, used by the volume-flow lower limit and by the mass-flow,
// temperature and density low limits.
constexpr const char* kLowerLabel = "Lower Value Min  |de|Anfangswert Min  |fr|Valeur initiale min.  "
                                    "|it|Valore iniziale min  |es|Valor inicial mín. "_t;
// Paired with kLowerLabel on the same four rows.
constexpr const char* kLowerHelp =
    "Defines the minimum usable value for the measuring range (sensor).  "
    "|de|Bestimmt den min. nutzbaren Wert für den Meßbereich (Sensor).  "
    "|fr|Définit la valeur min. utilisable pour l'étendue de mesure (capteur).  "
    "|it|Determina il valore minimo utilizzabile per il campo di misura (trasduttore).  "
    "|es|Define el valor mínimo utilizable para el rango de medida (sensor)"_t;

// Both sync methods are attached to the gain compensation factor, so a single edit of it triggers
// both.
constexpr int32_t kCalibrationFactorEdited[] = {
    oid::method_float_sync__trans1_k_factor_positive_WITH_trans1_calibration_factor,
    oid::method_float_sync__trans1_k_factor_WITH_trans1_calibration_factor};
// Post-edit action for the low-flow cut-off row. That row has Access::None, so handling() sets no
// access call for it.
constexpr int32_t kLowFlowCutoffEdited[] = {
    oid::method_float_sync__trans1_on_value_low_flow_cutoff_WITH_trans1_low_flow_cutoff};
// Post-edit action for the zero-point row. That row has Access::Read and a display format of its
// own.
constexpr int32_t kZeroPointEdited[] = {oid::method_float_sync__trans1_zero_point_WITH_trans1_zero_point_tv};

// One row per floating-point variable, thirteen in all. floatParameter finds rows by id, and
// describeMeasuring registers this table whole, so adding a row needs no other step in this file.
constexpr FloatParameter kFloatParameters[] = {
    {oid::trans1_calibration_factor, kBlockParameterClass, 0, real(1.0), real(0.1), real(9.9), Access::Service,
     "Gain Compensation Factor  |de|Kompensationsfaktor  |fr|Facteur de compensation  "
     "|it|Fattore di compensazione  |es|Factor de compensación"_t,
     "Gain compensation value for the flow sensor, so that flow indication   is accurate as specified by the "
     "manufacturer.  "
     "|de|Kompensationswert für den Durchflusssensor, damit die Durchflussanzeige so genau ist, wie vom "
     "Hersteller angegeben.  "
     "|fr|Valeur de compensation pour le capteur de débit, afin que l'indication du débit ait la précision "
     "indiquée par le fabricant.  "
     "|it|Valore di compensazione per il sensore di portata, affinché l'indicazione della portata sia precisa "
     "come specificato dal costruttore.  "
     "|es|Valor de compensación para el sensor de caudal, para que la indicación del caudal tenga la precisión "
     "especificada por el fabricante."_t,
     "8.6f", ".6f", kCalibrationFactorEdited},
    {oid::trans1_low_flow_cutoff,
     kBlockParameterClass,
     0,
     real(0.0),
     real(0.0),
     {},
     Access::None,
     "Low Flow Cut Off  |de|Einpkt. Schleichm.  |it|Soppressione delle quantità diffuse  "
     "|es|Supresión de flujo lento"_t,
     "Low flow threshold value underneath which the transmitter indicates   zero flow.  "
     "|de|Schwellwert für Schleichmengen, unterhalb dessen der Messumformer den Durchfluss Null anzeigt.  "
     "|fr|Seuil de débit de fuite en dessous duquel le transmetteur indique un débit nul.  "
     "|it|Soglia di portata minima al di sotto della quale il trasmettitore indica portata zero.  "
     "|es|Valor umbral de flujo lento por debajo del cual el transmisor indica caudal cero."_t,
     nullptr,
     nullptr,
     kLowFlowCutoffEdited},
    {oid::trans1_zero_point,
     kBlockParameterClass,
     0,
     {},
     integer(-1000),
     integer(1000),
     Access::Read,
     "Zero Point Offset  |de|Nullpunkt Offset  |fr|Offset point zéro  |it|Offset punto zero  "
     "|es|Offset punto cero"_t,
     "Offset compensation value for the flow sensor so that true zero flow   value can be indicated during no "
     "flow condition.  "
     "|de|Offset-Kompensationswert für den Durchflusssensor, damit bei Stillstand der wahre Nullwert angezeigt "
     "wird.  "
     "|fr|Valeur de compensation d'offset pour le capteur de débit, afin que le vrai zéro soit indiqué en "
     "l'absence de débit.  "
     "|it|Valore di compensazione dell'offset per il sensore di portata, affinché in assenza di portata venga "
     "indicato il vero valore zero.  "
     "|es|Valor de compensación del offset para el sensor de caudal, para que en ausencia de caudal se indique "
     "el verdadero valor cero."_t,
     nullptr,
     "4.3f",
     kZeroPointEdited},
    {oid::trans1_nominal_size,
     kBlockParameterClass,
     -1,
     real(50.0),
     {},
     {},
     Access::ReadWrite,
     "Nominal size  |de|Istwert Durchmesser",
     "Ideal size of the measuring pipe, or process pipe size for insertion type flow transmitter.  "
     "|de|Ideale Grösse der Messröhre, oder Arbeitsröhrengrösse des eingesetzten Durchflussmessers."_t},
    {oid::trans1_volume_flow_lower_limit,
     build::kOutputSettingClasses,
     -1,
     real(-26397.9),
     {},
     {},
     Access::Read,
     kLowerLabel,
     kLowerHelp},
    {oid::trans1_volume_flow_upper_limit,
     build::kOutputSettingClasses,
     -1,
     real(26397.9),
     {},
     {},
     Access::Read,
     kUpperLabel,
     kUpperHelp},
    {oid::trans1_mass_flow_hi_limit, kBlockParameterClass, -1, {}, {}, {}, Access::ReadWrite, kUpperLabel, kUpperHelp},
    {oid::trans1_mass_flow_lo_limit, kBlockParameterClass, -1, {}, {}, {}, Access::ReadWrite, kLowerLabel, kLowerHelp},
    {oid::trans1_temperature_hi_limit,
     kBlockParameterClass,
     -1,
     integer(100),
     {},
     {},
     Access::ReadWrite,
     kUpperLabel,
     kUpperHelp},
    {oid::trans1_temperature_lo_limit,
     kBlockParameterClass,
     -1,
     integer(0),
     {},
     {},
     Access::ReadWrite,
     kLowerLabel,
     kLowerHelp},
    {oid::trans1_density_hi_limit,
     kBlockParameterClass,
     -1,
     integer(1),
     {},
     {},
     Access::ReadWrite,
     kUpperLabel,
     kUpperHelp},
    {oid::trans1_density_lo_limit,
     kBlockParameterClass,
     -1,
     integer(0),
     {},
     {},
     Access::ReadWrite,
     kLowerLabel,
     kLowerHelp},
    {oid::trans1_sampling_freq_value,
     kDynamicParameterClasses,
     -1,
     real(0.0),
     {},
     {},
     Access::Read,
     "Sampling frequency  |de|Abtastfrequenz",
     "Indicates the field frequency of the sensor."},
};

// Label, help, classes; the type with its formats and range number; the
// default; the limits of range 0; the formats of its own (edit, then
// display); the handling; the post-edit actions.
CDDObject* floatParameter(AttributeCalculation& self, int context, CDDObject* object) {
    // Only ids registered from this same table reach this builder through describeMeasuring, so
    // the lookup is against rows that exist.
    const FloatParameter& row = build::rowOf(kFloatParameters, build::idOf(object));
    build::Variable v(self, context, object);
    // Every row gets label, help, classes, range number and default here. The calls below are
    // optional and are skipped when their field is empty.
    v.label(row.label).help(row.help).classes(row.classes).floating(row.maxRange).defaultValue(row.defaultValue);
    // Example: the zero-point row gets -1000 and 1000. The nominal-size row has {} at both ends
    // and gets neither call.
    if (row.minimum) v.minValue(row.minimum);
    if (row.maximum) v.maxValue(row.maximum);
    // Example: the gain factor gets "8.6f" and ".6f", while the zero point gets only "4.3f" as its
    // display format.
    if (row.editFormat) v.editFormat(row.editFormat);
    if (row.displayFormat) v.displayFormat(row.displayFormat);
    // Access comes after the limits and formats. For Access::None nothing is called.
    handling(v, row.access);
    if (!row.postEdit.empty()) v.postEditActions(row.postEdit);
    return v.done();
}

// --- Enumerated parameters ------------------------------------------------------------

struct Choice {
    // Matched against build::idOf(object) in choice() to select the row.
    int32_t id;
    // Enumerator value chosen by default: 0 (Positive) for the flow direction, 1 (Start) for the
    // zero-point adjustment, and 1 (Bidirectional) for the measurement mode.
    int32_t defaultValue;
    std::span<const Enumerator> enumerators;
    Access access;
    const char* label;
    const char* help;
    std::span<const int32_t> postEdit = {};
    // Method ids run before a write. Only the zero-point adjustment sets any, and that row has no
    // post-edit actions.
    std::span<const int32_t> preWrite = {};
};

constexpr Enumerator kFlowDirections[] = {{0, "Positive  |de|Positiv"}, {1, "Negative  |de|Negativ"}};
// Start is listed first but carries the value 1. The row's default of 1 therefore selects Start,
// not the first value 0.
constexpr Enumerator kZeroPointAdjustments[] = {{1, "Start  |de|Start"}, {0, "abort  |de|abbrechen"}};
constexpr Enumerator kMeasurementModes[] = {{0, "Unidirectional  |de|Unidirektional"},
                                            {1, "Bidirectional  |de|Bidirektional"}};

// The flow direction syncs into the sensor's install direction, and installation.cpp's
// install-direction variable runs the reverse sync. Editing either one therefore updates the
// other.
constexpr int32_t kFlowDirectionEdited[] = {
    oid::method_integer_sync__trans1_flow_direction_WITH_trans1_install_direction_sensor};
// Attached as a pre-write action, not a post-edit action. It syncs the adjustment with a variable
// named for a local copy of it.
constexpr int32_t kZeroPointAdjustWritten[] = {
    oid::method_integer_sync__trans1_zero_point_adjust_WITH_local_trans1_zero_point_adjust};

// Every choice gets the block-parameter class and enumerated(1, 0) from choice(); only the fields
// listed here differ between rows.
constexpr Choice kChoices[] = {
    {oid::trans1_flow_direction, 0, kFlowDirections, Access::None,
     "Flow Direction  |de|Durchflußrichtung  |fr|Sens de débit  |it|Direzione della portata  "
     "|es|Sentido del flujo"_t,
     "Assigns an arbitrary positive or negative sign to the measured Flow   Rate value.  "
     "|de|Stellt dem Meßwert Durchfluß ein positives oder negatives Vorzeichen voran.  "
     "|fr|Assigne un signe positif ou négatif à la valeur de mesure du débit.  "
     "|it|Pone davanti al valore di misura della portata il segno positivo   o negativo.  "
     "|es|Asigna un signo positivo a negativo al valor medido de la velocidad de flujo"_t,
     kFlowDirectionEdited},
    {oid::trans1_zero_point_adjust, 1, kZeroPointAdjustments, Access::ReadWrite,
     "Zeropoint adjust  |de|Nullpunkt abgl.", " trans_zeropoint_adjust_help", {}, kZeroPointAdjustWritten},
    {oid::trans1_measurement_mode, 1, kMeasurementModes, Access::ReadWrite,
     "Mode  |de|Modus  |fr|Mode  |it|Modo  |es|Modo",
     "Mode of flow measurement, either unidirectional or bidirectional   measurement.  "
     "|de|Art der Durchflußmessung, unidirektionale oder bidirektionale Messung.  "
     "|fr|Type de mesure de débit, mesure unidirectionnelle ou bidirectionnelle.  "
     "|it|Tipo di misurazione della portata, unidirezionale o bidirezionale.  "
     "|es|Modo de medición de caudal, bien unidireccional o bidireccional. "_t},
};

// Builds any enumerated variable from its kChoices row. Unlike floatParameter, the classes are
// fixed in code, so a choice needing different classes means adding a field to Choice.
CDDObject* choice(AttributeCalculation& self, int context, CDDObject* object) {
    const Choice& row = build::rowOf(kChoices, build::idOf(object));
    build::Variable v(self, context, object);
    v.label(row.label)
        .help(row.help)
        .classes(build::kBlockParameterClass)
        .enumerated(1, 0)
        .defaultValue(row.defaultValue);
    v.enumerators(row.enumerators);
    handling(v, row.access);
    // Post-edit actions are attached before pre-write actions, and each is skipped when its span
    // is empty.
    if (!row.postEdit.empty()) v.postEditActions(row.postEdit);
    if (!row.preWrite.empty()) v.preWriteActions(row.preWrite);
    return v.done();
}

// --- Commands -------------------------------------------------------------------------

using build::whole;

// Command rows for the transducer block. Each row gives a number, the variables carried (whole<>
// for one variable, withStatus<> for a value together with its status-quality and status-limit
// variables), a read command and, where writing is allowed, a write command. The rows numbered 19,
// 20, 41 and 53 have no write command. This matches Access::Read on the volume-flow limits and on
// the sampling frequency in kFloatParameters.
constexpr build::BlockParameter kParameters[] = {
    {8, whole<oid::trans1_calibration_factor>, oid::read_trans1_calibration_factor,
     oid::write_trans1_calibration_factor},
    {9, whole<oid::trans1_low_flow_cutoff>, oid::read_trans1_low_flow_cutoff, oid::write_trans1_low_flow_cutoff},
    {10, whole<oid::trans1_measurement_mode>, oid::read_trans1_measurement_mode,
     oid::write_trans1_measurement_mode},
    {11, whole<oid::trans1_flow_direction>, oid::read_trans1_flow_direction, oid::write_trans1_flow_direction},
    {12, whole<oid::trans1_zero_point>, oid::read_trans1_zero_point, oid::write_trans1_zero_point},
    {13, whole<oid::trans1_zero_point_adjust>, oid::read_trans1_zero_point_adjust,
     oid::write_trans1_zero_point_adjust},
    {14, whole<oid::trans1_zero_point_units>, oid::read_trans1_zero_point_units, oid::write_trans1_zero_point_units},
    {15, whole<oid::trans1_nominal_size>, oid::read_trans1_nominal_size, oid::write_trans1_nominal_size},
    {16, whole<oid::trans1_nominal_size_units>, oid::read_trans1_nominal_size_units,
     oid::write_trans1_nominal_size_units},
    {19, whole<oid::trans1_volume_flow_lower_limit>, oid::read_trans1_volume_flow_lower_limit},
    {20, whole<oid::trans1_volume_flow_upper_limit>, oid::read_trans1_volume_flow_upper_limit},
    {22, whole<oid::trans1_mass_flow_units>, oid::read_trans1_mass_flow_units, oid::write_trans1_mass_flow_units},
    {23, whole<oid::trans1_mass_flow_lo_limit>, oid::read_trans1_mass_flow_lo_limit,
     oid::write_trans1_mass_flow_lo_limit},
    {24, whole<oid::trans1_mass_flow_hi_limit>, oid::read_trans1_mass_flow_hi_limit,
     oid::write_trans1_mass_flow_hi_limit},
    {26, whole<oid::trans1_density_units>, oid::read_trans1_density_units, oid::write_trans1_density_units},
    {27, whole<oid::trans1_density_lo_limit>, oid::read_trans1_density_lo_limit, oid::write_trans1_density_lo_limit},
    {28, whole<oid::trans1_density_hi_limit>, oid::read_trans1_density_hi_limit, oid::write_trans1_density_hi_limit},
    {30, whole<oid::trans1_temperature_units>, oid::read_trans1_temperature_units,
     oid::write_trans1_temperature_units},
    {31, whole<oid::trans1_temperature_lo_limit>, oid::read_trans1_temperature_lo_limit,
     oid::write_trans1_temperature_lo_limit},
    {32, whole<oid::trans1_temperature_hi_limit>, oid::read_trans1_temperature_hi_limit,
     oid::write_trans1_temperature_hi_limit},
    {41,
     withStatus<oid::trans1_sampling_freq_value, oid::trans1_sampling_freq_status_quality,
                oid::trans1_sampling_freq_status_limit>,
     oid::read_trans1_sampling_freq_value},
    {42, whole<oid::trans1_sampling_freq_units>, oid::read_trans1_sampling_freq_units,
     oid::write_trans1_sampling_freq_units},
    {53,
     withStatus<oid::trans1_volume_flow_value, oid::trans1_volume_flow_status_quality,
                oid::trans1_volume_flow_status_limit>,
     oid::read_trans1_volume_flow},
    {54, whole<oid::trans1_volume_flow_units>, oid::read_trans1_volume_flow_units,
     oid::write_trans1_volume_flow_units},
};

}  // namespace

// Registers the floating-point variables, the enumerated variables and the block commands, each
// straight from its own table.
void describeMeasuring(description::Catalogue& catalogue) {
    catalogue.family(kFloatParameters, floatParameter);
    catalogue.family(kChoices, choice);
    // parameterCommandOf is instantiated on oid::transducer_block_1 and on kParameters itself,
    // which binds every command in the table to that block.
    catalogue.commands(kParameters, build::parameterCommandOf<oid::transducer_block_1, kParameters>);
}

}  // namespace transducer
