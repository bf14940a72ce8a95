// What the online parameter pages share: their access (0, set after the
// items), the member items of the profile parameters, the conditions on
// which pages choose their items, and the way every page goes on where the
// host gives no value or collection: a missing value fails its comparison,
// a member item of a missing collection or member stays without definition,
// description and help.
#pragma once

#include "frame/builders.h"

namespace menus::online {

using build::MenuItem;
using build::qualified;

inline constexpr build::MenuAccess kOnline = build::accessAfterItems(0);

// A member of the profile parameters as a menu item.
constexpr MenuItem profile(const char* name, int32_t qualification = 0) {
    return build::member(oid::profil_par, name, qualification);
}

// The builder of every page of the table `Rows`.
template <const auto& Rows>
CDDObject* pageOf(AttributeCalculation& self, int context, CDDObject* object) {
    return build::fixedMenuOf<Rows, NoAnswer::GoesOn>(self, context, object);
}

// The conditions of the pages.
inline constexpr conditions::Condition kKorvant10 = conditions::eq(oid::phys_measid, 4);
inline constexpr conditions::Condition kKorvant30 = conditions::eq(oid::phys_measid, 8);
inline constexpr conditions::Condition kManufacturerIdent = conditions::ne(oid::phys_ident_number, 0);
inline constexpr conditions::Condition kProfileIdent = conditions::eq(oid::phys_ident_number, 0);
inline constexpr conditions::Condition kServiceAccess = conditions::eq(oid::trans1_status_access, 2);

// A page whose items follow current values: the label and a new item list
// at once; the builder adds its items, then `done` sets access 0 and marks
// the attributes available.
class Page : public build::Menu {
public:
    Page(AttributeCalculation& self, int context, CDDObject* object, const char* label)
        : Menu(self, context, object, NoAnswer::GoesOn) {
        this->label(label).items();
    }

    CDDObject* done() {
        access(kOnline.code);
        return Menu::done();
    }
};

}  // namespace menus::online
