// The standard entries of the tool's device and view menus: setting the
// address, loading into the device or into the PG/PC, the toolbar, the
// status bar and the update. The module carries out none of them: each
// method's run only begins and ends a runtime; the host tells the entry by
// the method's name.
#include "frame/rows.h"
#include "procedures/describe.h"

namespace procedures {
namespace {

constexpr build::FixedMethod kToolMethods[] = {
    {oid::std_NodeAddress, "Set Address...  |de|Adresse vergeben...  |fr|Attribuer adresse...  "
                           "|it|Assegna indirizzo ...  |es|&Asignar dirección..."_t},
    {oid::std_LoadinDevice, "Load to &Device  |de|Laden in &Gerät  |fr|Charger dans l'&appareil  "
                            "|it|&Carica nel dispositivo  |es|Cargar en &aparato"_t},
    {oid::std_LoadinPC, "Load to &PG/PC  |de|Laden in &PG/PC  |fr|Charger dans &PG/PC  |it|Carica &nel PG/PC  "
                        "|es|Cargar en &PG/PC"},
    {oid::std_Funktionsleiste, "&Toolbar  |de|&Funktionsleiste  |fr|Barre d'o&utils  |it|&Barra degli strumenti  "
                               "|es|Barra de &herramientas"},
    {oid::std_Statuszeile, "&Status Bar  |de|&Statuszeile  |fr|Ba&rre d'état  |it|Barra di st&ato  "
                           "|es|Barra de &estado"_t},
    {oid::std_Update, "&Update\tF5  |de|A&ktualisieren\tF5  |fr|A&ctualiser\tF5  |it|&Aggiorna\tF5  "
                      "|es|A&ctualizar\tF5"},
};

}  // namespace

void describeToolMenuMethods(description::Catalogue& catalogue) {
    for (const build::FixedMethod& row : kToolMethods)
        catalogue.method(row.id, build::fixedMethodOf<kToolMethods>, description::entry<description::emptyBody>);
}

}  // namespace procedures
