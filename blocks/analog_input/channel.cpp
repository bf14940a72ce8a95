// How the block takes its input and what its output carries on a fault: the
// filter time constant, the channel and the fail-safe default value. The
// channel's value is the block's own.
#include "blocks/analog_input/template.h"

namespace analog_input {
namespace {


}  // namespace

CDDObject* filterTime(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    texts(v, block, "Filter Time Const  |de|Filterzeitkonstante  |fr|Constante de temps de filtre  "
                    "|it|Costante tempo filtro  |es|Constante de periodo de filtro",
          "This parameter contains the time constant for the rise time of the   output up to a value of "
          "63.21% resulting from a jump at the filter   input. The engineering unit of this parameter is "
          "always seconds.  "
          "|de|Zeitdauer für einen 63.21% Anstieg des Ausgangs als Folge einer Sprungänderung   am "
          "Filtereingang. Die Angabe erfolgt immer in Sekunden.  "
          "|fr|Temps requis pour que la sortie passe de 0 à 63.21% après la spécification   d'un nouvel "
          "échelon à l'entrée du filtre. Cette valeur est toujours   affichée en secondes.  "
          "|it|Questo parametro determina la costante del tempo per l'aumento da   0 a 63,21% della "
          "velocità d'uscita in seguito ad un cambiamento repentino   all'ingresso del filtro. "
          "L'informazione avviene sempre in secondi.  "
          "|es|Duración para un incremento de 63,21% de la salida como consecuencia   de un salto en la "
          "entrada del filtro. La unidad física en este caso   se expresa siempre en segundos "_t);
    v.classes(build::kBlockParameterClass).floating(0).defaultValue(block.filterTimeDefault);
    v.minValue(build::real(0.0)).maxValue(build::integer(300)).constantUnit("s").readWrite();
    return v.done();
}

// One value, the block's own, which is also the largest index unless the
// block gives another; a default where the block gives one.
CDDObject* channel(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    texts(v, block, profile::kChannelLabel, profile::kChannelHelp);
    v.classes(build::kBlockParameterClass).enumerated(2, block.channelMaxIndex.value_or(block.channel.value));
    v.defaultValue(block.channelDefault).enumerator(block.channel).readWrite();
    return v.done();
}

// Keeps "%G" whatever the decimal point: it does not follow the output value's format.
CDDObject* fsafeValue(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    texts(v, block, "Fail Safe Default Value  |de|Sicherheits-Vorgabewert  |fr|Valeur de sécurité par défaut  "
                    "|it|Valore di sicurezza prefissato  |es|Valor predeterminado de autoprotección"_t,
          "Default value for the OUT parameter, if sensor or sensor electronic   fault is detected. The "
          "unit of this parameter is the same as the OUT one.  "
          "|de|Der Vorgabe-Wert für den Parameter, wenn ein Sensor- oder Sensor-   Elektronik-Fehler "
          "entdeckt wurde. Die Einheit dieses Parameters ist   dieselbe wie die von OUT.   "
          "|fr|Valeur par défaut pour le paramètre de sortie si une défaillance   du capteur ou du "
          "capteur électrique est détectée. L'unité de ce paramètre   est la même que celle du paramètre "
          "de sortie.  "
          "|it|Valori di default per il paremetro d'uscita, se il guasto del trasduttore   o dei "
          "componenti elettronici è stato individuato. L'unità di questo   parametro è la stessa del "
          "parametro d'uscita"_t);
    v.classes(build::kBlockParameterClass).floating(-1).defaultValue(build::integer(0)).readWrite();
    return v.done();
}

}  // namespace analog_input
