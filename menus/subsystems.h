// The menus of the description: the menus that the module names for the
// host's menu roles, the pages and menus below them, the shortcut variables
// and the user role, the alarm overview page of every function block, and
// the online parameter pages, the tool's menu bar with its windows and
// dialogs, the offline matrix pages and the profile parameter collection.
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

// The offline tool menus and matrix pages.
void describeToolMenuBar(description::Parts& parts);
void describeAdjustmentDialogs(description::Parts& parts);
void describeToolWindows(description::Parts& parts);
void describeOfflineMatrix(description::Parts& parts);
void describeOfflineMatrixPages(description::Parts& parts);
void describeConfigurationPages(description::Parts& parts);
void describeProfileParameters(description::Parts& parts);

}  // namespace menus
