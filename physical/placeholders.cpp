// The placeholders of the local operating matrix that refer the user to the
// tool's menus (the I/O type, the ident-number selection, the simulation),
// and the device identifier of the physical block (relative index 11).
#include "frame/identity.h"
#include "frame/rows.h"
#include "physical/describe.h"
#include "physical/texts.h"

namespace physical {
namespace {

using build::Enumerator;
using build::FixedVariable;
using build::Handling;
using build::integer;
using build::text;

using build::kLocalClass;
using build::kBlockParameterClass;

// Shared by both ident-number rows below, phys_ident_number_verweis and
// phys_ident_number_verweis_VH, so they show the same help in every language and change together.
constexpr const char* kIdentNumberHelp =
    "Each PROFIBUS-DP /EN50170/ device shall have an Ident_Number provided   by the PNO. There are profile specific "
    "Ident_Numbers. A device may   have a profile specific one and the manufacturer specific one. The   user is "
    "able to chose one of both using this parameters.  "
    "|de|Jedes PROFIBUS-DP /EN50170/ Gerät muss eine, von der PNO zugewiesene,   Ident_Nummer haben. Es gibt "
    "profil-spezifische Ident Nummern. Ein   Gerät kann eine Profil-spezifische oder eine Hersteller-spezifische   "
    "haben.Der Benutzer kann eine davon auswählen.  "
    "|fr|Un des numéros d'identification de la PTO doit être affecté à chaque   appareil PROFIBUS-DP /EN50170/. Il "
    "existe des numéros d'identification   spécifiques à un profil. Un appareil peut avoir un numéro spécifique   "
    "au profil ou au constructeur. L'utilisateur peut choisir l'un des deux.  "
    "|it|Tutti i dispositivi PROFIBUS-DP /EN50170/ devono essere dotati di   un numero di identificazione "
    "assegnatogli dal PTO (Organizzazione   utenti PROFIBUS). Esistono numeri di identificazione specifici per   il "
    "profilo. Un dispositivo può essere dotato di un numero specifico   di profilo o di un numero specifico del "
    "costruttore. L'utente puó   scegliere tra i due  "
    "|es|Todo aparato PROFIBUS-DP /EN50170/ tiene que poseer un código de   identificación asignado por la PNO. "
    "Existen códigos específicos del   perfil. Un aparato puede poseer un código de identificación específico   del "
    "perfil o del fabricante. El usuario puede elegir uno de ambos."_t;

// One enumerator, code 1, which matches the default integer(1) of both ident-number rows. Their
// only value is therefore this pointer to the tool's Selection GSD menu, and both rows are
// read-only.
constexpr Enumerator kSelectionGsd[] = {
    {1, "see Menu View: Device, 'Selection GSD'  |de|s. Menü Ansicht: Gerät, 'Selection GSD'"_t},
};

// The label is the enumerator's whole description.
constexpr const char* kSimulation = "see Menu Device: Simulation  |de|s. Menü Gerät: Simulation"_t;
// Code 0 matches the default integer(0) of std_simulate. kSimulation serves as both the row's
// label and this enumerator's text, so the same reference to the Simulation menu appears as label
// and value.
constexpr Enumerator kSimulations[] = {{0, kSimulation}};

// Five rows. The four placeholders are local-class enumerated values of size 1, whose defaults
// select their only entry, or no entry for the I/O type. The device identifier is the only block
// parameter here. Its size and default both come from identity (kTextSize and kDeviceId), so its
// length and text are kept in one header. The I/O type and device identifier rows pass no handling
// and get whatever FixedVariable holds when it is omitted.
constexpr FixedVariable kPlaceholders[] = {
    // The I/O type has no enumerator: its default names none.
    {oid::std_phys_io_type, kIoTypeLabel, nullptr, kLocalClass, ddTypeEnumerated, 1, 0, integer(0)},
    {oid::phys_ident_number_verweis,
     "PROFIBUS Ident Number  |fr|Numéro d'indentification PROFIBUS  |it|Numero di identificazione PROFIBUS  "
     "|es|Nº de identificación PROFIBUS"_t,
     kIdentNumberHelp, kLocalClass, ddTypeEnumerated, 1, 0, integer(1), Handling::ReadOnly, kSelectionGsd},
    {oid::phys_ident_number_verweis_VH, "V6H1   Selection GSD", kIdentNumberHelp, kLocalClass, ddTypeEnumerated, 1, 0,
     integer(1), Handling::ReadOnly, kSelectionGsd},
    {oid::std_simulate, kSimulation, nullptr, kLocalClass, ddTypeEnumerated, 1, 0, integer(0), Handling::ReadOnly,
     kSimulations},
    // The device identifier this description is made for, without the
    // blanks that fill the parameter.
    {oid::phys_device_id,
     "Product designation  |de|Produktname  |fr|Nom de l'appareil  |it|Nome prodotto  |es|Nombre del aparato",
     "References the type of Field Device, usually an advertised model   number, that is unique to a single "
     "manufacturer.  "
     "|de|Bezeichnet den Typ des Feldgeräts, meist eine veröffentlichte   Modellnummer, die für einen Hersteller "
     "eindeutig ist.  "
     "|fr|Désigne le type d'appareil de terrain, en général un numéro de modèle   publié, unique pour un fabricant.  "
     "|it|Indica il tipo di apparecchio da campo, di solito un numero di modello   pubblicato, univoco per un "
     "costruttore.  "
     "|es|Hace referencia al tipo de aparato de campo, normalmente un número de modelo   publicado, unívoco para un "
     "fabricante."_t,
     kBlockParameterClass, ddTypeString, identity::kTextSize, 0, text(identity::kDeviceId)},
};

}  // namespace

// Registers the five rows through one family call. phys_device_id, registered here, is also listed
// in the Device tab of the identification tabs, beside phys_device_man_id.
void describePlaceholders(description::Catalogue& catalogue) {
    catalogue.family(kPlaceholders, build::fixedVariableOf<kPlaceholders>);
}

}  // namespace physical
