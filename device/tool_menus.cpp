// The tool's File, Help and Options menus and their standard methods. The
// module carries out none of these commands: each method's run only begins
// and ends a runtime; the host tells the command by the method's name.
#include "device/describe.h"
#include "frame/rows.h"

namespace device {
namespace {

// One row per standard method: its object id and a label that holds every language at once, each
// translation after a "|de|", "|fr|", "|it|" or "|es|" marker. In each label "&" marks the access
// letter and "\t" sets the shortcut text apart. The separator row is a row like the others, so it
// is registered as a method too.
constexpr build::FixedMethod kToolMethods[] = {
    {oid::std_Save, "&Save \tCtrl+S  |de|&Speichern\tStrg+S  |fr|&Enregistrer\tCtrl+S  |it|Sal&va\tCtrl+S  "
                    "|es|&Guardar\tCtrl+S"_t},
    {oid::SEPARATOR, " "},
    {oid::std_Eigenschaften, "&Properties...  |de|&Eigenschaften...  |fr|&Propriétés...  |it|&Proprietà...  "
                             "|es|&Propiedades..."_t},
    {oid::std_Comparison, "&Value comparison...  |de|&Wertevergleich...  |fr|&Comparaison de valeurs...  "
                          "|it|Co&nfronta valori...  |es|&Comparar valores..."_t},
    {oid::std_Print, "&Print...\tCtrl+P  |de|&Drucken...\tStrg+P  |fr|&Imprimer...\tCtrl+P  "
                     "|it|&Stampa...\tCtrl+P  |es|&Imprimir...\tCtrl+P"_t},
    {oid::std_PrintPreview, "Print Pre&view  |de|Sei&tenansicht  |fr|Aperçu a&vant impression  "
                            "|it|Antepri&ma di stampa  |es|&Presentación preliminar"_t},
    {oid::std_PrintSetup, "Pr&int Setup...  |de|Drucker einri&chten...  |fr|C&onfiguration de l'imprimante...  "
                          "|it|Imposta s&tampante...  |es|Con&figurar impresora..."_t},
    {oid::std_PageSetup, "Pa&ge Setup...  |de|Seite ein&richten...  |fr|&Mise en page...  |it|Imp&osta pagina...  "
                         "|es|Pr&eparar página..."_t},
    {oid::std_Schriftfelder, "&Labels...  |de|Schr&iftfelder...  |fr|En-têtes et &bas de page...  "
                             "|it|Campi di scritt&ura...  |es|Encabe&zado/Pie de página..."_t},
    {oid::std_Exit, "E&xit  |de|&Beenden  |fr|&Quitter  |it|&Esci  |es|&Salir"},
    {oid::std_HilfeGeraet, "Device &Parameter Help ...  |de|Hilfe zu Geräte&parameter ...  |fr|Aide a&ppareil...  "
                           "|it|Guida al &dispositivo ...  |es|Ayuda del a&parato ..."_t},
    {oid::std_Hilfethemen, "&Help Topics  |de|&Hilfethemen...  |fr|&Rubriques d'aide...  "
                           "|it|&Argomenti della Guida...  |es|Temas de &Ayuda..."_t},
    {oid::std_HilfeKontext, "Conte&xt Help\tF1  |de|Hilfe zum &Kontext\tF1  |fr|Aide conte&xtuelle\tF1  "
                            "|it|&Guida al contesto\tF1  |es|Ayuda conte&xtual\tF1"_t},
    {oid::std_HilfeEinfuehrung, "&Introduction  |de|&Einführung  |fr|&Introduction  |it|&Introduzione  "
                                "|es|&Introducción"_t},
    {oid::std_HilfeErsteSchritte, "&Getting Started  |de|Erste &Schritte  |fr|&Mise en route  |it|&Primi passi  "
                                  "|es|&Primeros pasos"_t},
    {oid::std_Hilfebenutzen, "&Using Help  |de|Hilfe &benutzen  |fr|&Utiliser l'aide  |it|&Uso della Guida  "
                             "|es|&Uso de la Ayuda"_t},
    {oid::std_Info, "&About...  |de|Inf&o...  |fr|&A propos de...  |it|Inf&ormazioni su...  |es|&Acerca de..."_t},
    {oid::std_Einstellungen, "Customi&ze...  |de|&Einstellungen...  |fr|&Paramètres...  |it|&Impostazioni...  "
                             "|es|&Preferencias..."_t},
    {oid::std_Untereintraege, "&Subitems  |de|&Untereinträge anzeigen  |fr|Afficher les &sous-entrées  "
                              "|it|&Contenuto cartelle  |es|&Visualizar subentradas"_t},
};

// The Options label is shared by the three Options menus below, so this one constant keeps their
// titles identical in every language.
constexpr const char* kOptionsLabel = "&Options  |de|&Extras  |fr|&Outils  |it|&Strumenti  |es|&Herramientas";

// The File menu's items are listed by object id. Each has a row in kToolMethods, so the loop in
// describeToolMenus registers it as a method. The separator row is not in this list.
constexpr build::MenuItem kFileItems[] = {oid::std_Save,         oid::std_Eigenschaften, oid::std_Comparison,
                                          oid::std_Print,        oid::std_PrintPreview,  oid::std_PrintSetup,
                                          oid::std_PageSetup,    oid::std_Schriftfelder, oid::std_Exit};
// The Help menu's items. std_HilfeEinfuehrung and std_HilfeErsteSchritte have rows in kToolMethods
// but appear in no menu list here, so they are registered as methods without being offered in any
// of these menus.
constexpr build::MenuItem kHelpItems[] = {oid::std_Hilfethemen, oid::std_HilfeKontext, oid::std_HilfeGeraet,
                                          oid::std_Hilfebenutzen, oid::std_Info};
// This one item list is used by both Menu_Options and Menu_S_Options, so a change here shows in
// both menus.
constexpr build::MenuItem kOptionsItems[] = {oid::std_Einstellungen, oid::std_Untereintraege};

// There are five menus, each with an id, a label and an item list. Menu_M_Options carries the
// Options title but an empty item list.
constexpr build::FixedMenu kToolMenus[] = {
    {oid::Menu_File, "&File  |de|&Datei  |fr|&Fichier  |it|&File  |es|&Archivo", kFileItems},
    {oid::Menu_Help, "&Help  |de|&Hilfe  |fr|&?  |it|&?  |es|Ay&uda", kHelpItems},
    {oid::Menu_Options, kOptionsLabel, kOptionsItems},
    {oid::Menu_S_Options, kOptionsLabel, kOptionsItems},
    {oid::Menu_M_Options, kOptionsLabel, {}},
};

}  // namespace

// Methods are registered first, then the menu family whose items refer to those method ids.
void describeToolMenus(description::Catalogue& catalogue) {
    // Every row, the separator included, gets the same builder over kToolMethods and the same
    // empty-bodied entry, so running any of these methods does nothing of its own in this module.
    for (const build::FixedMethod& row : kToolMethods)
        catalogue.method(row.id, build::fixedMethodOf<kToolMethods>, description::entry<description::emptyBody>);
    catalogue.family(kToolMenus, build::fixedMenuOf<kToolMenus>);
}

}  // namespace device
