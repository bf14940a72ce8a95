// The transducer block's parameter rows (build::FixedVariable, whose
// builder puts every attribute a row gives in one order), its local
// placeholders, and the texts and classes that several of them share.
#pragma once

#include "frame/rows.h"

#include <span>

namespace transducer {

using build::FixedVariable;
using build::Handling;
using build::kBlockParameterClass;
using build::kDynamicParameterClasses;
using build::kLocalClass;
using build::kServiceClass;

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
