// The manufacturer's special parameters page and the service values beside
// the profile's parameters: the bus address, the PA input value with its
// status, the overflow counters of the three totalizers, the operating hours
// and the troubleshooting selection, with the local operating matrix's
// placeholder of the "Set Unit to Bus" function.
#include "frame/rows.h"
#include "physical/describe.h"
#include "profile/status_byte.h"

namespace physical {
namespace {

using build::Enumerator;
using build::FixedMenu;
using build::FixedVariable;
using build::Handling;
using build::integer;
using build::MenuItem;
using build::real;

// The placeholder stands before the bus address.
constexpr MenuItem kSpecialParameters[] = {oid::phys_actual_error_code, oid::std_DevMat_V6H2, oid::phys_bus_address,
                                           oid::phys_measid};
constexpr FixedMenu kPages[] = {
    {oid::Tab_spec_parameter, "Manufacturer Specific Parameter  |de|Herstellerspezifische Parameter",
     kSpecialParameters},
};

using build::kBlockParameterClass;
using build::kDynamicParameterClasses;
using build::kLocalClass;
using build::kServiceClass;

// Row 6, column 2 of the local operating matrix.
constexpr Enumerator kSetUnitToBus[] = {
    {0, "see Menu Device: Set Unit To Bus  |de|s. Menü Gerät: Set Unit To Bus  "
        "|fr|voir menu Appareil : Set Unit To Bus  |it|vedi menu Dispositivo: Set Unit To Bus"_t},
};

// The device's function groups.
constexpr Enumerator kFunctionGroups[] = {
    {0, "Cancel|de|Abbrechen"},
    {1, "Measuring values  |de|Messwerte"},
    {2, "System units  |de|Systemeinheiten"},
    {3, "Density param.  |de|Dichteparam."},
    {4, "Quick setup  |de|Quick Setup"},
    {5, "User interface  |de|Anzeige"},
    {6, "Totalizer  |de|Summenzähler"_t},
    {7, "Current Output  |de|Stromausgang"},
    {8, "Puls/freq.out.  |de|Puls/Freq.ausg."},
    {9, "Relay output  |de|Relaisausgang"},
    {10, "Status Input  |de|Statuseingang"},
    {11, "Current input  |de|Stromeingang"},
    {12, "Communication  |de|Kommunikation"},
    {13, "Processparameter  |de|Prozessparameter"},
    {14, "Systemparameter  |de|Systemparameter"},
    {15, "Sensor data  |de|Aufnehmerdaten"},
    {16, "Batch Funktion  |de|Batch Funktion"},
    {17, "Advan. diagnosis  |de|Erw. Diagnose"},
    {18, "Amp parameters  |de|Verstärkerparameter"_t},
    {19, "Supervision  |de|Überwachung"_t},
    {20, "Version info  |de|Version-Info"},
    {21, "Service & Analysis  |de|Service & Analyse"},
    {22, "Product info  |de|Produktinfo"},
    {23, "filter parameter  |de|Filterparameter"},
};

constexpr const char* kOverflow = "Overflow  |de|Überlauf"_t;
constexpr const char* kOverflowHelp = "overflows above 9,999,999  |de|Überläufe über 9.999.999"_t;

// The bus address and the PA input value set their help to the empty text
// twice (kept: the library sees both calls); the placeholder and the
// troubleshooting set none.
constexpr FixedVariable kServiceValues[] = {
    {oid::phys_bus_address, "Instrument Addresse  |de|Geräteadresse"_t, "", kBlockParameterClass, ddTypeUnsigned, 1, 0,
     integer(0)},
    {oid::std_DevMat_V6H2, "Set Unit to Bus  |de|Set Unit to Bus  |fr|Set Unit to Bus  |it|Set Unit to Bus", nullptr,
     kLocalClass, ddTypeEnumerated, 1, 0, integer(0), Handling::ReadOnly, kSetUnitToBus},
    {oid::phys_pa_input_value, "Display value  |de|Display value  |fr|Display value  |it|Display value", "",
     kDynamicParameterClasses, ddTypeFloat, 0, 0, real(0.0)},
    // The counters are read only, although each has a write command.
    {oid::TOT1_overflow, kOverflow, kOverflowHelp, kBlockParameterClass, ddTypeUnsigned, 2, 0, integer(0)},
    {oid::TOT2_overflow, kOverflow, kOverflowHelp, kBlockParameterClass, ddTypeUnsigned, 2, 0, integer(0)},
    {oid::TOT3_overflow, kOverflow, kOverflowHelp, kBlockParameterClass, ddTypeUnsigned, 2, 0, integer(0)},
    {oid::phys_troubleshooting, "Troubleshooting  |de|Fehlerbehebung", nullptr, kServiceClass, ddTypeEnumerated, 1, 0,
     integer(0), Handling::ReadWrite, kFunctionGroups},
};

// The sensor's operating hours: no default; the unit follows the handling.
CDDObject* operatingHours(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    v.label("Operating hours   |de|Betriebsstundenzähler "_t);
    v.help("Value of engine-hour indicator for the sensor.   |de|Wert des Betriebsstundenzählers des Aufnehmers."_t);
    v.classes(kBlockParameterClass).floating().readOnly().constantUnit("h");
    return v.done();
}

}  // namespace

void describeServiceValues(description::Catalogue& catalogue) {
    catalogue.family(kPages, build::fixedMenuOf<kPages>);
    catalogue.family(kServiceValues, build::fixedVariableOf<kServiceValues>);
    catalogue.builder(oid::phys_pa_input_value_quality, profile::statusQuality);
    catalogue.builder(oid::phys_pa_input_value_limit, profile::statusLimit);
    catalogue.builder(oid::phys_operating_hours, operatingHours);
}

}  // namespace physical
