// Texts that several objects of the physical block share.
#pragma once

#include "core/text.h"

namespace physical {

// The block's own name: a page's label and the block object's enumerator.
constexpr const char* kPhysicalBlock =
    "Physical Block  |de|Physical Block  |fr|Bloc physique  |it|Blocco fisico  |es|Bloque físico"_t;

// The factory reset: the parameter's label, the reset method's label and the
// message that method shows.
constexpr const char* kFactoryReset =
    "Factory Reset  |de|Rücksetzen in Auslieferzustand  |fr|Remise à l'état de livraison  "
    "|it|Reset allo stato d fornitura  |es|Reposición al estado original de suministro"_t;

// The software revision, read as one text and as its characters.
constexpr const char* kSoftwareRevision =
    "Software Revision  |de|Software-Revision  |fr|Révision logiciel  |it|Versione software  "
    "|es|Revisión de software"_t;

// The I/O module's type, and its placeholder in the local operating matrix.
constexpr const char* kIoTypeLabel = "I/O Type  |de|I/O Typ  |fr|Type E/S  |it|Tipo I/O";

// The write locking: the parameter's label and help, which its kept copies
// and the write-locking dialog carry too.
constexpr const char* kWriteLockingLabel =
    "Write Locking  |de|Schreibverriegelung  |fr|Verrouillage de sécurité  |it|Chiusura di sicurezza  "
    "|es|Cierre de seguridad"_t;
constexpr const char* kWriteLockingHelp =
    "Storage location for a password used by the host software to check   if the device parameters are accessible.  "
    "|de|Speicherstelle für ein Paßwort zur Verwendung für den Host, dient   zur Überprüfung der Zugriffsrechte.  "
    "|fr|Emplacement de mémoire pour le mot de passe utilisé par le logiciel   hôte pour vérifier les droits "
    "d'accès.  "
    "|it|Luogo di memoria per una parola d'ordine per l'uso in un host, serve   per il controllo dei diritti di "
    "accesso.  "
    "|es|Posición de memoria para una contraseña destinada al host; sirve   para verificar los derechos de acceso. "_t;

// The PROFIBUS ident-number selection's help, which its shortcut variable
// carries too.
constexpr const char* kIdentNumberHelp =
    "Each PROFIBUS-DP /EN50170/ device shall have an Ident_Number provided   by the PNO. There are profile "
    "specific Ident_Numbers. A device may   have a profile specific one and the manufacturer specific one. The   "
    "user is able to chose one of both using this parameters."
    "  |de|Jedes PROFIBUS-DP /EN50170/ Gerät muss eine, von der PNO zugewiesene,   Ident_Nummer haben. Es gibt "
    "profil-spezifische Ident Nummern. Ein   Gerät kann eine Profil-spezifische oder eine Hersteller-spezifische   "
    "haben.Der Benutzer kann eine davon auswählen."
    "  |fr|Un des numéros d'identification de la PTO doit être affecté à chaque   appareil PROFIBUS-DP /EN50170/. "
    "Il existe des numéros d'identification   spécifiques à un profil. Un appareil peut avoir un numéro spécifique   "
    "au profil ou au constructeur. L'utilisateur peut choisir l'un des deux."
    "  |it|Tutti i dispositivi PROFIBUS-DP /EN50170/ devono essere dotati di   un numero di identificazione "
    "assegnatogli dal PTO (Organizzazione   utenti PROFIBUS). Esistono numeri di identificazione specifici per   "
    "il profilo. Un dispositivo può essere dotato di un numero specifico   di profilo o di un numero specifico del "
    "costruttore. L'utente puó   scegliere tra i due"
    "  |es|Todo aparato PROFIBUS-DP /EN50170/ tiene que poseer un código de   identificación asignado por la PNO. "
    "Existen códigos específicos del   perfil. Un aparato puede poseer un código de identificación específico   "
    "del perfil o del fabricante. El usuario puede elegir uno de ambos."_t;

}  // namespace physical
