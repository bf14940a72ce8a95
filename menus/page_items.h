// What the pages of the online and offline parameter views share: the
// member items of the profile parameter collection, and the device states
// that choose a page's items or label (model variant, ident number, access
// status). Each test reads its variable anew where a page evaluates it.
#pragma once

#include "frame/builders.h"
#include "validity/korvant.h"

namespace menus {

// A member of the profile parameter collection as a page item: the
// variable that the member names, under the member's description and help.
constexpr build::MenuItem par(const char* member, int32_t qualification = 0) {
    return build::member(oid::profil_par, member, qualification);
}

// The model variants, the ident-number selections and service access.
using korvant::kKorvant10;
using korvant::kKorvant30;
using korvant::kManufacturerIdent;
using korvant::kProfileIdent;
using korvant::kServiceAccess;

}  // namespace menus
