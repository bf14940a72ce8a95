// The menus of the description: the menus that the module names for the
// host's menu roles, the pages and menus below them, the shortcut variables
// and the user role, the alarm overview page of every function block, and
// the online parameter pages.
#pragma once

#include "frame/description.h"

namespace menus {

void describeMeasuredValuePages(description::Parts& parts);
void describeRoleMenus(description::Parts& parts);
void describeSimulationMenus(description::Parts& parts);
void describeShortcuts(description::Parts& parts);
void describeAlarmOverviews(description::Parts& parts);
void describeOnlineTabs(description::Parts& parts);
void describeOnlineBlockPages(description::Parts& parts);
void describeOnlinePages(description::Parts& parts);

}  // namespace menus
