// The module's identity and its menu-role tables.
#include "frame/module_information.h"
#include "tests/support/module_fixture.h"

#include <gtest/gtest.h>

namespace {

// The guard is created before the ModuleInformation, so it outlives the object and every string
// its getters return in this test. Each getter is compared with one fixed value; the numeric
// getters answer plain ints and the text getters answer CStrPP, read here through ptr().
TEST(ModuleInformation, AnswersTheIdentityNumbersAndTexts) {
    testsupport::LeakGuard guard;
    ModuleInformation info;
    EXPECT_EQ(1, info.getCode1());
    EXPECT_EQ(17, info.getManufacturerId());
    EXPECT_EQ(101, info.getCode101());
    EXPECT_EQ(103, info.getLogoBitmapId());
    EXPECT_EQ(5417, info.getIdentNumber());
    EXPECT_EQ(102, info.getIconId());
    EXPECT_EQ(104, info.getDeviceBitmapId());
    EXPECT_EQ(11, info.getCode11());
    EXPECT_STREQ("Torvani", info.getManufacturerName().ptr());
    EXPECT_STREQ("Korvant / 30 / DP / V2.00.01...V2.02.02", info.getDeviceTypeText().ptr());
    EXPECT_STREQ("Flow (Mass)", info.getDeviceDescription().ptr());
    EXPECT_STREQ("MPXTVPB15290101.html", info.getHelpFileName().ptr());
    EXPECT_STREQ("Version:", info.getVersionLabel().ptr());
    EXPECT_STREQ("1.5.153.348", info.getModuleVersion().ptr());
    EXPECT_STREQ("1.0.1", info.getShortVersion().ptr());
    EXPECT_STREQ("1:17;5417,1,1", info.getTechnicalDescription().ptr());
    EXPECT_STREQ("Wed Oct 21 15:24:19 2015", info.getGenerationTime().ptr());
}

// Roles without an entry must give an empty name, not an error: negative ones such as -1, gaps
// inside the listed range such as 3 or 10005, and roles past it such as 16 or 10008. Roles 14 and
// 10007 name the same menu, so one menu may serve more than one role.
TEST(ModuleInformation, NamesTheMenuOfEveryRoleAndEmptyForOthers) {
    ModuleInformation info;
    const std::pair<int, const char*> menus[] = {
        {0, "download_variables"}, {1, "upload_variables"}, {2, "DTM_online_root_menu"},
        {4, "DTM_offline_root_menu"}, {6, "DTM_observe_menu"}, {8, "DTM_simulation_menu"},
        {9, "DTM_diagnosis_menu"}, {14, "DTM_trend_menu"}, {15, "__MPX__CommunicationMenu"},
        {10003, "Page_system_reset"}, {10004, "OnlineDialog_write_locking"}, {10007, "DTM_trend_menu"},
        {-1, ""}, {3, ""}, {5, ""}, {7, ""}, {10, ""}, {13, ""}, {16, ""}, {10000, ""},
        {10001, ""}, {10002, ""}, {10005, ""}, {10006, ""}, {10008, ""},
    };
    // One assertion serves the whole table, so the role is streamed into the message to show which
    // entry differs.
    for (const auto& [role, name] : menus) EXPECT_STREQ(name, info.getRoleMenuName(role).ptr()) << role;
    // Item roles are a separate table from menu roles: item role 0 names the communication menu,
    // and only roles 0 to 2 have names.
    const std::pair<int, const char*> items[] = {
        {0, "__MPX__CommunicationMenu"}, {1, "__MPX__BusAddress"}, {2, "phys_tag_desc"}, {3, ""}, {-1, ""},
    };
    for (const auto& [role, name] : items) EXPECT_STREQ(name, info.getRoleItemName(role).ptr()) << role;
}

TEST(ModuleInformation, HasNoNamedValues) {
    ModuleInformation info;
    // The list of names is empty, and both an empty name and an arbitrary one look up as empty, so
    // there is no entry and no default value.
    EXPECT_STREQ("", info.getNamedValueNames().ptr());
    EXPECT_STREQ("", info.getNamedValue(CStrPP("")).ptr());
    EXPECT_STREQ("", info.getNamedValue(CStrPP("DLLPATH")).ptr());
}

// Appending to the first copy must leave the second copy and a later call unchanged, which holds
// only if each call gives its own string and not a shared buffer.
TEST(ModuleInformation, EveryTextCallGivesAStringOfItsOwn) {
    ModuleInformation info;
    CStrPP first = info.getManufacturerName();
    CStrPP second = info.getManufacturerName();
    first.AddStr(" changed");
    EXPECT_STREQ("Torvani", second.ptr());
    EXPECT_STREQ("Torvani", info.getManufacturerName().ptr());
}

}  // namespace
