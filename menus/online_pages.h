// What the online parameter pages share beyond what every page shares
// (menus/page_items.h): their online access, set after the items, and the way
// every page goes on where the host gives no value or collection: a missing
// value fails its comparison, a member item of a missing collection or
// member stays without definition, description and help.
#pragma once

#include "frame/rows.h"
#include "menus/page_items.h"

namespace menus::online {

using build::MenuItem;
using build::qualified;

inline constexpr build::MenuAccess kOnline = build::accessAfterItems(ddAccessOnline);

// The builder of every page of the table `Rows`.
template <const auto& Rows>
CDDObject* pageOf(AttributeCalculation& self, int context, CDDObject* object) {
    return build::fixedMenuOf<Rows, NoAnswer::GoesOn>(self, context, object);
}

// A page whose items follow current values, with the online access.
using Page = MatrixPage<kOnline.code>;

}  // namespace menus::online
