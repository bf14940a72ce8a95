// The block's output: the output value, the two halves of its status byte
// and the decimal point, with the two rules that other roles share: the
// decimal-point display rule and the manual-mode rule.
#include "blocks/analog_input/template.h"
#include "profile/modes.h"
#include "profile/status_byte.h"

namespace analog_input {

using conditions::any;
using conditions::eq;
using conditions::gt;
using conditions::lt;
using conditions::on;
using conditions::otherwise;
using conditions::set;

namespace {

// The display formats by decimal point 0 to 7 and any other value (last),
// for a value beyond the thresholds and for one within them.
constexpr const char* kBeyondFormats[] = {".1g", ".2g", ".3g", ".4g", ".5g", ".6g", ".7g", ".8g", "8.4g"};
// Both tables are indexed by the same row number, so each needs nine entries. Entry 8 is the
// fallback for any decimal point outside 0 to 7.
constexpr const char* kWithinFormats[] = {".0f", ".1f", ".2f", ".3f", ".4f", ".5f", ".6f", ".7f", "7.4f"};
// A value counts as beyond only when it is strictly above 999999999 or strictly below its
// negation. So 999999999 still gets a fixed-point format, and 1000000000 gets a general one.
constexpr int32_t kThreshold = 999999999;

// These are the eight choices offered for the decimal point, each shown as its own digit. They
// match the eight explicit cases in decimalPointFormat.
constexpr build::DedicatedValue kDecimalPoints[] = {
    {build::integer(0), "0"}, {build::integer(1), "1"}, {build::integer(2), "2"}, {build::integer(3), "3"},
    {build::integer(4), "4"}, {build::integer(5), "5"}, {build::integer(6), "6"}, {build::integer(7), "7"},
};

}  // namespace

// Returns the first override whose variable matches id, so a later duplicate is never used. With
// no match it returns the given help, which may be null.
const char* helpOf(const AnalogInput& block, int32_t id, const char* help) {
    for (const Help& own : block.helps)
        if (own.variable == id) return own.text;
    return help;
}

build::Variable& texts(build::Variable& v, const AnalogInput& block, const char* label, const char* help) {
    v.label(label);
    // The override is looked up by the id of the object being built. When both the override and
    // the default are null, no help is set.
    if (const char* shown = helpOf(block, build::idOf(&v.object()), help)) v.help(shown);
    return v;
}

void decimalPointFormat(build::Variable& v, const AnalogInput& block) {
    const int32_t own = build::idOf(&v.object());
    const bool beyond = v.holds(any(gt(own, kThreshold), lt(own, -kThreshold)));
    const int32_t row = v.choose(conditions::caseOf(block.variables.decimalPoint, on(0, set(0)), on(1, set(1)),
                                                    on(2, set(2)), on(3, set(3)), on(4, set(4)), on(5, set(5)),
                                                    on(6, set(6)), on(7, set(7)), otherwise(set(8))));
    v.displayFormat((beyond ? kBeyondFormats : kWithinFormats)[row]);
}

// Returns a condition and does not evaluate it. outValue, outQuality and outLimit use it for
// writability, and the two status halves also use it for their post-edit actions.
conditions::Condition manualMode(const AnalogInput& block) {
    return eq(block.variables.modes.target, profile::kModeManual);
}

CDDObject* outValue(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    texts(v, block, block.outValueLabel, kOutputValueHelp).classes(build::kOutputClasses);
    v.floating(-1).defaultValue(build::real(0.0));
    decimalPointFormat(v, block);
    v.writableWhen(manualMode(block));
    return v.done();
}

// Manual mode yields the kSetStatusLimit action. Otherwise it returns an empty span, so no
// post-edit action is attached.
build::Ints statusActions(build::Variable& v, const AnalogInput& block) {
    if (v.holds(manualMode(block))) return kSetStatusLimit;
    return std::span<const int32_t>();
}

CDDObject* outQuality(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    texts(v, block, profile::kQualityLabel, profile::kOutputStatusHelp).classes(build::kOutputClasses);
    v.enumerated(1, 0).defaultValue(build::integer(0));
    // The qualities offered depend on whether manual mode holds.
    profile::addQualities(v, v.holds(manualMode(block)));
    v.postEditActions(statusActions(v, block));
    v.writableWhen(manualMode(block));
    return v.done();
}

CDDObject* outLimit(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    texts(v, block, profile::kLimitLabel, profile::kOutputStatusHelp).classes(build::kOutputClasses);
    // Unlike outQuality, this sets no default value and passes 3 rather than 0 as the second
    // argument. Its limit entries are added with reference to outQuality.
    v.enumerated(1, 3);
    profile::addLimits(v, block.variables.outQuality);
    v.postEditActions(statusActions(v, block));
    v.writableWhen(manualMode(block));
    return v.done();
}

CDDObject* decimalPoint(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    texts(v, block, "Decimal Point  |de|Dezimalpunkt  |fr|Point décimal  |it|Punto decimale  |es|Punto decimal"_t,
          "The number of digits to the right of the decimal point.  "
          "|de|Die Stellenanzahl nach dem Dezimalpunkt.  |fr|Nombre de positions à droite du point décimal.  "
          "|it|Cifre dopo la virgola.  |es|El número de dígitos a la derecha del punto decimal. "_t);
    // This is a signed one-byte value defaulting to 2, so a new block shows values within the
    // threshold as ".2f". The type allows values above 7, and decimalPointFormat maps those to its
    // last format.
    v.classes(build::kBlockParameterClass)
        .signedInt(1)
        .defaultValue(build::integer(2))
        .dedicatedValues(kDecimalPoints)
        .readWrite();
    return v.done();
}

}  // namespace analog_input
