// The transducer block's parameters as rows of a table: every attribute a
// parameter gives, in the kind the description wrote it, and one builder
// that puts them in one order. Conditional write access names a condition
// (or a decision) read from the host each time the attributes are built.
//
// The builder's order: the label (the empty text alone where a parameter
// has no label text), the help where there is one, the classes, the type
// with its size or scaling and formats, its own formats, the limits, the
// default, the enumerators, the constant unit, the handling and the action
// lists. A row marked `classesFirst` puts the classes before the label and
// the handling and the constant unit before the type.
#pragma once

#include "frame/builders.h"

#include <span>

namespace transducer {

enum class ParameterType : uint8_t { Float, Enumerated, Unsigned, Signed };
// Handling where no condition decides it.
enum class Handling : uint8_t { None, Read, ReadWrite };

inline constexpr int32_t kBlockParameterClass[] = {14};
inline constexpr int32_t kDynamicClasses[] = {9, 14};
inline constexpr int32_t kLocalClass[] = {12};
inline constexpr int32_t kServiceClass[] = {2};

struct Parameter {
    int32_t id;
    const char* label = nullptr;
    const char* help = nullptr;
    std::span<const int32_t> classes = kBlockParameterClass;
    bool classesFirst = false;
    ParameterType type = ParameterType::Float;
    // Enumerated and integer types.
    int32_t size = 1;
    int32_t maxIndex = 0;
    // Floating-point types: -1 no range, 0 one range.
    int32_t maxRange = -1;
    // Formats of the parameter's own, set after those of its type.
    const char* displayFormat = nullptr;
    const char* editFormat = nullptr;
    build::Value minimum{};
    build::Value maximum{};
    build::Value defaultValue{};
    std::span<const build::Enumerator> enumerators = {};
    // The constant unit, the empty text included; null sets none.
    const char* unit = nullptr;
    Handling handling = Handling::ReadWrite;
    // Write access, read anew on every fill: a condition, or a decision
    // whose outcome 1 makes the parameter writable.
    const conditions::Condition* writableWhen = nullptr;
    const conditions::Statement* writableBy = nullptr;
    std::span<const int32_t> postEdit = {};
    std::span<const int32_t> postRead = {};
    std::span<const int32_t> preWrite = {};
    std::span<const int32_t> postWrite = {};
};

CDDObject* parameter(AttributeCalculation& self, int context, CDDObject* object, const Parameter& row);

template <const auto& Rows>
CDDObject* parameterOf(AttributeCalculation& self, int context, CDDObject* object) {
    return parameter(self, context, object, build::rowOf(Rows, build::idOf(object)));
}

// A local enumeration that the host keeps and no command carries: one byte,
// read only, class 12, default 0, the label and the help where given, and
// one enumerator 0 whose text tells where the function is reached, or none.
struct Placeholder {
    int32_t id;
    const char* label;
    const char* help = nullptr;
    const char* pointer = nullptr;
};

CDDObject* placeholder(AttributeCalculation& self, int context, CDDObject* object, const Placeholder& row);

template <const auto& Rows>
CDDObject* placeholderOf(AttributeCalculation& self, int context, CDDObject* object) {
    return placeholder(self, context, object, build::rowOf(Rows, build::idOf(object)));
}

// Texts that several parameters share.
inline constexpr const char* kOff = "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off"_t;
inline constexpr const char* kNotAvailable = "Not available for PROFIBUS  |de|Über PROFIBUS nicht verfügbar"_t;
inline constexpr const char* kCalculatedMassFlowLabel =
    "V0H1   Calculated mass flow  |de|V0H1   Berechneter Massefluss  |fr|V0H1   Débit masse calc.  "
    "|sp|V0H1   Caudal másico  |it|V0H1   Portata massa calc."_t;
inline constexpr const char* kCalculatedMassFlowHelp =
    "Calculated mass flow.  |de|Zeigt den berechneten Massedurchfluss.  |fr|indique le débit massique calculé.  "
    "|sp|indica el flujo de masa computado.  |it|Mostra la portata di massa calcolata."_t;
inline constexpr const char* kRestoreOriginHelp =
    "Restore the Factory calibration for density  |de|Werkseinstellungen für die Dichte wiederherstellen"_t;

}  // namespace transducer
