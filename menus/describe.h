// The menus of the description: the menus that the module names for the
// host's menu roles, the pages and menus below them, the shortcut variables
// and the user role, the alarm overview page of every function block, and
// the online parameter pages, the tool's menu bar with its windows and
// dialogs, the offline matrix pages and the profile parameter collection.
#pragma once

#include "frame/description.h"

namespace menus {

void describeMeasuredValuePages(description::Catalogue& catalogue);
void describeRoleMenus(description::Catalogue& catalogue);
void describeSimulationMenus(description::Catalogue& catalogue);
void describeShortcuts(description::Catalogue& catalogue);
void describeAlarmOverviews(description::Catalogue& catalogue);
void describeOnlineTabs(description::Catalogue& catalogue);
void describeOnlineBlockPages(description::Catalogue& catalogue);
void describeOnlinePages(description::Catalogue& catalogue);

// The offline tool menus and matrix pages.
void describeToolMenuBar(description::Catalogue& catalogue);
void describeAdjustmentDialogs(description::Catalogue& catalogue);
void describeToolWindows(description::Catalogue& catalogue);
void describeOfflineMatrix(description::Catalogue& catalogue);
void describeOfflineMatrixPages(description::Catalogue& catalogue);
void describeConfigurationPages(description::Catalogue& catalogue);
void describeProfileParameters(description::Catalogue& catalogue);

}  // namespace menus
