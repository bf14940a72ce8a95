// The block modes: the target mode the operator sets and the actual,
// permitted and normal mode the block reports. Every attribute is fixed.
#include "blocks/analog_input/template.h"

namespace analog_input {
namespace {

constexpr build::Enumerator kModes[] = {
    {8, "AUTO"},
    {16, "MAN"},
    {128, "Out of Service (O/S)  |de|Außer Betrieb  |fr|Hors service  |it|Fuori servizio  |es|Fuera de servicio"_t},
};
constexpr build::BitEnumerator kModeBits[] = {
    {0x08, "AUTO"},
    {0x10, "MAN"},
    {0x80, "Out of Service (O/S)  |de|Außer Betrieb  |fr|Hors service  |it|Fuori servizio  |es|Fuera de servicio"_t},
};

struct ModeRow {
    VariableRole role;
    const char* label;
    const char* help;
    int32_t classes[2];
    bool bits;
    bool writable;
};

constexpr ModeRow kModeRows[] = {
    {&Variables::targetMode,
     "Target Mode  |de|Zielmodus  |fr|Mode cible  |it|Modo di destinazione  |es|Modo de destino",
     "Defines the target mode of the block.  |de|Einstellbarer Modus für den Block.  "
     "|fr|Mode pouvant être défini pour un bloc.  |it|Modo operativo per il blocco.  "
     "|es|Modos de destino: Modo ajustable para el bloque."_t,
     {14}, false, true},
    {&Variables::actualMode,
     kActualModeLabel,
     "The actual mode attribute reflects the mode of operation it is able   to achieve. Comparison "
     "of the actual with the target indicates whether   the target was achieved. The actual mode is "
     "set by the block.  "
     "|de|Der aktuelle Modus zeigt an welcher Betriebsmodus erreicht werden   kann. Der Vergleich "
     "des aktuellen Modus mit dem Zielmodus zeigt ob   der Zielmodus erreicht wurde. Der aktuelle "
     "Modus wird durch den Block gesetzt.  "
     "|fr|Le mode actuel indique le mode de fonctionnement qui peut être réalisé.   La comparaison "
     "entre le mode actuel et le mode cible indique si le   mode cible a été atteint. Le mode actuel "
     "est activé par le bloc.  "
     "|it|Il modo attuale indica il modo operativo in corso. Il confronto tra   modo attuale e modo "
     "di destinazione indica se il modo di destinazione   è stato raggiunto. Il modo attuale viene "
     "impostato dal gruppo.  "
     "|es|El modo actual indica el modo de operación que se puede alcanzar.   La comparación del "
     "modo actual con el modo de destino indica si ha   sido alcanzado el modo de destino. El modo "
     "actual lo establece el bloque. "_t,
     {9, 14}, false, false},
    {&Variables::permittedMode,
     "Permitted Mode  |de|Erlaubter Modus  |fr|Mode autorisé  |it|Modo permesso  |es|Modo permitido"_t,
     "The permitted mode attribute is the part of the mode parameter that   indicates what mode of "
     "operation is allowed for the block.  "
     "|de|Dieser Teil des Modusparameters zeigt an, welcher Modus für den Block   möglich ist.  "
     "|fr|Cette partie du paramètre de mode indique le mode possible pour le bloc.  "
     "|it|Questa parte del parametro indica il modo consentito per il gruppo.  "
     "|es|El atributo de modo permitido es la parte del parámetro que indica   cuál de los modos de "
     "servicio es compatible con el bloque. "_t,
     {14}, true, false},
    {&Variables::normalMode,
     "Normal Mode  |de|Normalmodus  |fr|Mode normal  |it|Modo normale  |es|Modo normal",
     "To help an operator select the normal mode of operation from those   available, a normal mode "
     "attribute is provided in the mode parameter.   This attribute may be used by a human interface "
     "application to help   guide the operator in setting the operation mode of a block. The   "
     "normal mode is the desired operating mode of the block.  "
     "|de|Um dem Operator eine Hilfe bei der Auswahl des normalen Beriebsmodus   geben zu können, "
     "wird ein entsprechendes Attribut im Modus-Parameter   zur Verfügung gestellt. Der Normalmodus "
     "stellt den gewünschten Betriebsmodus dar.  "
     "|fr|Pour assister l'opérateur lors de la sélection du mode de fonctionnement   normal, "
     "l'attribut correspondant est fourni dans le paramètre de   mode. Le mode normal représente le "
     "mode de fonctionnement souhaité.  "
     "|it|Per supportare l'operatore nella scelta del modo operativo normale,   nel parametro di "
     "modo viene messo a disposizione un relativo attributo.   Il modo normale rappresenta il modo "
     "operativo desiderato.  "
     "|es|Para ayudar al operador a seleccionar el modo normal de operación,   en el parámetro de "
     "modos se suministra el atributo correspondiente.   El modo normal constituye el modo de "
     "operación deseado. "_t,
     {14}, false, false},
};

}  // namespace

CDDObject* mode(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    const ModeRow& row = rowOfRole(kModeRows, block, build::idOf(object));
    build::Variable v(self, context, object);
    texts(v, block, row.label, row.help).classes(std::span<const int32_t>(row.classes, row.classes[1] ? 2 : 1));
    if (row.bits)
        v.bitEnumerated(1, 0).defaultValue(build::integer(8)).bitEnumerators(kModeBits);
    else
        v.enumerated(1, 0).defaultValue(build::integer(8)).enumerators(kModes);
    row.writable ? v.readWrite() : v.readOnly();
    return v.done();
}

}  // namespace analog_input
