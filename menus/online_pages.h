// What the online parameter pages share beyond what every page shares
// (menus/page_items.h): their access (0, set after the items), and the way
// every page goes on where the host gives no value or collection: a missing
// value fails its comparison, a member item of a missing collection or
// member stays without definition, description and help.
#pragma once

#include "menus/page_items.h"

namespace menus::online {

using build::MenuItem;
using build::qualified;

inline constexpr build::MenuAccess kOnline = build::accessAfterItems(0);

// The builder of every page of the table `Rows`.
template <const auto& Rows>
CDDObject* pageOf(AttributeCalculation& self, int context, CDDObject* object) {
    return build::fixedMenuOf<Rows, NoAnswer::GoesOn>(self, context, object);
}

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
