// Texts that several objects of the physical block share.
#pragma once

#include "frame/text.h"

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

// The reserved code 250 of the profile's enumerations.
constexpr const char* kNotUsed =
    "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado"_t;

}  // namespace physical
