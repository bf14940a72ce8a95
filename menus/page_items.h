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

// A page of the service matrix whose items follow current values, online
// (ddAccessOnline) or offline (ddAccessOffline): the label and a new item
// list at once; the builder adds its items, then `done` sets the access and
// marks the attributes available. A value the host does not give fails its
// comparison, a member item of a missing collection or member stays without
// definition, description and help.
template <enumDDAccessType Access>
class MatrixPage : public build::Menu {
public:
    MatrixPage(AttributeCalculation& self, int context, CDDObject* object, const char* label)
        : Menu(self, context, object, NoAnswer::GoesOn) {
        this->label(label).items();
    }

    CDDObject* done() {
        access(Access);
        return Menu::done();
    }
};

}  // namespace menus
