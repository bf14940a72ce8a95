/*
 * Answers the host's identity queries for ModuleInformation. Numbers come straight from the
 * identity.h constants, texts are copies of identity's process-wide strings, and role queries
 * search two constant tables. Named values sit in a table closed by a pair with an empty name.
 * While the table holds only that closing pair, the list of names is empty and every named-value
 * query returns an empty string.
 */
#include "frame/module_information.h"

#include "frame/identity.h"

namespace {

struct RoleName {
    int role;
    const char* name;
};

// The menu that serves each menu role of the host.
constexpr RoleName kRoleMenus[] = {
    {0, "download_variables"},
    {1, "upload_variables"},
    {2, "DTM_online_root_menu"},
    {4, "DTM_offline_root_menu"},
    {6, "DTM_observe_menu"},
    {8, "DTM_simulation_menu"},
    {9, "DTM_diagnosis_menu"},
    {14, "DTM_trend_menu"},
    {15, "__MPX__CommunicationMenu"},
    {10003, "Page_system_reset"},
    {10004, "OnlineDialog_write_locking"},
    {10007, "DTM_trend_menu"},
};

// The item that serves each item role.
constexpr RoleName kRoleItems[] = {
    {0, "__MPX__CommunicationMenu"},
    {1, "__MPX__BusAddress"},
    {2, "phys_tag_desc"},
};

struct NamedValue {
    const char* name;
    const char* value;
};

// Named values, closed by the pair with the empty name. This module has none.
constexpr NamedValue kNamedValues[] = {
    {"", ""},
};

// Reads the rows in order and returns the name of the first row whose role matches. A role absent
// from the table, such as 3 for menus, gives an empty CStrPP. Two roles may share one name, as 14
// and 10007 both name DTM_trend_menu.
template <size_t N>
CStrPP lookUp(const RoleName (&table)[N], int role) {
    for (const auto& row : table)
        if (row.role == role) return CStrPP(row.name);
    return CStrPP();
}

}  // namespace

int ModuleInformation::getCode1() { return identity::kCode1; }
int ModuleInformation::getManufacturerId() { return identity::kManufacturerId; }
int ModuleInformation::getCode101() { return identity::kCode101; }
int ModuleInformation::getLogoBitmapId() { return identity::kLogoBitmapId; }
CStrPP ModuleInformation::getManufacturerName() { return identity::manufacturerName(); }
int ModuleInformation::getIdentNumber() { return identity::kIdentNumber; }
int ModuleInformation::getIconId() { return identity::kIconGroupId; }
int ModuleInformation::getDeviceBitmapId() { return identity::kDeviceBitmapId; }
CStrPP ModuleInformation::getDeviceTypeText() { return identity::deviceTypeText(); }
CStrPP ModuleInformation::getDeviceDescription() { return identity::description(); }
int ModuleInformation::getCode11() { return identity::kCode11; }
CStrPP ModuleInformation::getHelpFileName() { return identity::helpFileName(); }
CStrPP ModuleInformation::getRoleMenuName(int role) { return lookUp(kRoleMenus, role); }

// Joins the names with commas and skips any pair whose value is empty, stopping at the closing
// pair. With pairs a=x, b="" and c=y the result would be a,c.
CStrPP ModuleInformation::getNamedValueNames() {
    CStrPP result;
    for (const NamedValue* pair = kNamedValues; pair->name[0] != '\0'; ++pair) {
        if (pair->value[0] == '\0') continue;
        if (result.Length() != 0) result.AddStr(",");
        result.AddStr(pair->name);
    }
    return result;
}

// Returns the value of the first pair whose name strCompare finds equal. The closing pair is never
// compared, so asking for the empty name gives an empty string, as any unknown name does.
CStrPP ModuleInformation::getNamedValue(const CStrPP& name) {
    for (const NamedValue* pair = kNamedValues; pair->name[0] != '\0'; ++pair)
        if (CStrPP::strCompare(CStrPP(pair->name), name) == 0) return CStrPP(pair->value);
    return CStrPP();
}

CStrPP ModuleInformation::getRoleItemName(int role) { return lookUp(kRoleItems, role); }
CStrPP ModuleInformation::getModulePathWithoutExtension() { return identity::modulePathWithoutExtension(); }
CStrPP ModuleInformation::getModulePath() { return identity::modulePath(); }
CStrPP ModuleInformation::getVersionLabel() { return identity::versionLabel(); }
CStrPP ModuleInformation::getModuleVersion() { return identity::moduleVersion(); }
CStrPP ModuleInformation::getShortVersion() { return identity::shortVersion(); }
CStrPP ModuleInformation::getTechnicalDescription() { return identity::technicalDescription(); }
CStrPP ModuleInformation::getGenerationTime() { return identity::generationTime(); }
