// What the pages of the online and offline parameter views share: the
// member items of the profile parameter collection, and the device states
// that choose a page's items or label (model variant, ident number, access
// status). Each test reads its variable anew where a page evaluates it.
#pragma once

#include "frame/builders.h"

namespace menus {

// A member of the profile parameter collection as a page item: the
// variable that the member names, under the member's description and help.
constexpr build::MenuItem par(const char* member, int32_t qualification = 0) {
    return build::member(oid::profil_par, member, qualification);
}

// The model variants Korvant 10 and Korvant 30.
inline constexpr conditions::Condition kKorvant10 = conditions::eq(oid::phys_measid, 4);
inline constexpr conditions::Condition kKorvant30 = conditions::eq(oid::phys_measid, 8);
// The manufacturer's ident number (any selection but the profile's, 0).
inline constexpr conditions::Condition kManufacturerIdent = conditions::ne(oid::phys_ident_number, 0);
inline constexpr conditions::Condition kProfileIdent = conditions::eq(oid::phys_ident_number, 0);
// Service access.
inline constexpr conditions::Condition kServiceAccess = conditions::eq(oid::trans1_status_access, 2);

}  // namespace menus
