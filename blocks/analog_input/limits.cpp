// The alarm limits and their shared hysteresis, and the check that runs
// after an edit of any of the five: a hysteresis that is negative or not
// smaller than the span of the outer limits becomes 5 % of that span.
#include "blocks/analog_input/template.h"
#include "profile/limit_texts.h"

#include <cmath>
#include <memory>

namespace analog_input {
namespace {

struct LimitRow {
    const char* help;
    double defaultValue;
};

// By limit: hi_hi, hi, lo, lo_lo.
constexpr LimitRow kLimitRows[kLimits] = {
    {profile::kLimitHelps[HiHi], 3.4e+38},
    {profile::kLimitHelps[Hi], 3.4e+38},
    {profile::kLimitHelps[Lo], -3.4e+38},
    {profile::kLimitHelps[LoLo], -3.4e+38},
};

constexpr const char* kInvalidHysteresis =
    "The error signal hysteresis is invalid and will be set to 5 percent of the alarm limit value.  "
    "|de|Alarm-Hysterese ist ungültig und wird auf 5 Prozent der Alarmgrenzwerte eingestellt!  "
    "|fr|L'hystérésis du signal d'alarme n'est pas valide et sera réglée à 5 % de la valeur limite "
    "d'alarme.  "
    "|it|L'isteresi per l'elaborazione dell'allarme non è valida e viene, pertanto impostata al 5 % "
    "dei valori limite.  "
    "|es|La histéresis de la alarma no es válida, por lo que se ajustará al 5% de los límites de la "
    "alarma."_t;

// The named values the check hands its runtime. The runtime takes the
// collection over and may keep it after the body has returned, so the list
// of the two item identifiers that "var_id" points at lives in the
// collection itself, not among the body's locals. The entries are the
// library's long, so that the variant is built from a pointer to long (a
// pointer to another integer type would pick the variant's bool constructor
// where the library's long is not an int).
class NamedValues : public CVBCollection {
public:
    DDLong varId[2] = {};
};

// One hundredth of the output span, from the host's current output range
// values, the lower one read first. Computed in double: the range values may
// be integers (the block's own defaults are), and a span of 36 divided by
// the integer 100 would give 0, not 0.36. Equal values give 0, an upper value
// below the lower one a negative default.
build::Value outputSpanHundredth(build::Variable& v, const AnalogInput& block) {
    const double lower = v.value(block.variables.outLower).getDouble();
    const double upper = v.value(block.variables.outUpper).getDouble();
    return build::real((upper - lower) / 100.0);
}

// The check as the post-edit action and the read and write handling, in
// the block's order.
void checkAndHandling(build::Variable& v, const AnalogInput& block) {
    if (block.checkAction == CheckAction::AfterHandling)
        v.readWrite().postEditActions({block.checkMethod});
    else
        v.postEditActions({block.checkMethod}).readWrite();
}

}  // namespace

CDDObject* hysteresis(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    texts(v, block, profile::kHysteresis.label, profile::kHysteresis.help);
    v.classes(build::kBlockParameterClass);
    const bool zeroToFifty = block.hysteresisRange == HysteresisRange::ZeroToFifty;
    const bool minimumFirst = block.hysteresisMinimum == HysteresisMinimum::BeforeDefault;
    if (!zeroToFifty)
        v.floating(-1).defaultValue(outputSpanHundredth(v, block));
    else if (minimumFirst)
        v.floating(0).minValue(build::real(0.0)).defaultValue(build::real(0.5));
    else
        v.floating(0).defaultValue(build::real(0.5));
    // The display format comes after the default and before the range's
    // maximum (and its minimum, where the block does not set it first).
    decimalPointFormat(v, block);
    if (zeroToFifty && !minimumFirst) v.minValue(build::real(0.0));
    if (zeroToFifty) v.maxValue(build::real(50.0));
    checkAndHandling(v, block);
    return v.done();
}

CDDObject* limit(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    const std::size_t position = positionOf(block.variables.limits, build::idOf(object));
    const LimitRow& row = kLimitRows[position];
    build::Variable v(self, context, object);
    texts(v, block, kLimitLabels[position], row.help).classes(build::kBlockParameterClass);
    v.floating(-1).defaultValue(build::real(row.defaultValue));
    decimalPointFormat(v, block);
    checkAndHandling(v, block);
    return v.done();
}

CDDObject* checkMethod(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    build::Method m(self, context, object);
    m.label("");
    if (block.checkMethodOrder == MethodOrder::AccessThenClass)
        m.access(ddAccessOffline).methodClass(2);
    else
        m.methodClass(2).access(ddAccessOffline);
    m.validity();
    return m.done();
}

void hysteresisCheck(const AnalogInput& block, MethodRun& run) {
    const Variables& b = block.variables;
    MethodRuntime& runtime = run.runtime();
    const float hiHiLim = run.getFloat(b.limits[HiHi]);
    const float loLoLim = run.getFloat(b.limits[LoLo]);
    float fDiff = hiHiLim - loLoLim;
    const float hyst = run.getFloat(b.alarmHysteresis);
    if (fDiff < 0.0f) fDiff = -fDiff;
    // Kept: a hysteresis from 0 up to below the span. A span that is not a
    // number keeps every hysteresis that is not negative; one that is not a
    // number itself is replaced.
    const bool replace = !(hyst >= 0.0f) || (hyst >= fDiff);
    const float hystNew = static_cast<float>(fDiff * 0.05);
    // An infinite or undefined replacement is never written: the check then
    // goes on as for a valid hysteresis. A finite one is put even where it
    // lies above the hysteresis's own maximum.
    if (replace && std::isfinite(hystNew)) {
        run.putFloat(b.alarmHysteresis, hystNew);
        const int32_t hysteresisId = run.getItemId(b.alarmHysteresis);
        const int32_t unitId = run.getItemId(b.outUnit);
        auto values = std::make_unique<NamedValues>();
        values->varId[0] = hysteresisId;
        values->varId[1] = unitId;
        AutoDeleteList& owned = run.owned();
        values->Add(CStrPP("hi_hi_lim"), *owned.add(new CDDCommonVariant(hiHiLim)));
        values->Add(CStrPP("lo_lo_lim"), *owned.add(new CDDCommonVariant(loLoLim)));
        values->Add(CStrPP("hyst"), *owned.add(new CDDCommonVariant(hyst)));
        values->Add(CStrPP("hyst_new"), *owned.add(new CDDCommonVariant(hystNew)));
        values->Add(CStrPP("fDiff"), *owned.add(new CDDCommonVariant(fDiff)));
        // The item identifiers as a list, or the hysteresis's alone.
        const bool both = block.checkItemIds == CheckItemIds::HysteresisAndUnit;
        values->Add(CStrPP("var_id"), *owned.add(both ? new CDDCommonVariant(values->varId)
                                                      : new CDDCommonVariant(static_cast<int>(hysteresisId))));
        runtime.setNamedValues(values.release());
        run.displayMessage(CStrPP(kInvalidHysteresis));
    }
    runtime.saveValues();
}

}  // namespace analog_input
