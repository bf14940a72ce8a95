// The module's identity as the host reads it: ModuleInformationInterface with
// its 23 operations in their fixed order, and ModuleInformation, which
// answers them from constants, the menu-role tables and the module path.
#pragma once

#include "platform/ddlib/ddlib.h"

// The order of the declarations fixes each operation's place, numbered in the trailing comments
// with the destructor at 0. Adding, removing or moving a declaration shifts every later number, so
// a new operation belongs after the last one.
class ModuleInformationInterface {
public:
    // Virtual so that deleting a ModuleInformation through this interface runs the derived
    // destructor.
    virtual ~ModuleInformationInterface() = default;               // 0
    virtual int getCode1() = 0;                                     // 1
    virtual int getManufacturerId() = 0;                            // 2
    virtual int getCode101() = 0;                                   // 3
    virtual int getLogoBitmapId() = 0;                              // 4
    virtual CStrPP getManufacturerName() = 0;                       // 5
    virtual int getIdentNumber() = 0;                               // 6
    virtual int getIconId() = 0;                                    // 7
    virtual int getDeviceBitmapId() = 0;                            // 8
    virtual CStrPP getDeviceTypeText() = 0;                         // 9
    virtual CStrPP getDeviceDescription() = 0;                      // 10
    virtual int getCode11() = 0;                                    // 11
    virtual CStrPP getHelpFileName() = 0;                           // 12
    // The menu that serves a host menu role, or an empty string for a role that no menu serves.
    virtual CStrPP getRoleMenuName(int role) = 0;                   // 13
    // A comma-separated list holding only the names whose value is not empty; getNamedValue takes
    // one of them.
    virtual CStrPP getNamedValueNames() = 0;                        // 14
    virtual CStrPP getNamedValue(const CStrPP& name) = 0;           // 15
    virtual CStrPP getRoleItemName(int role) = 0;                   // 16
    // Both path answers stay empty until the module path has been computed and stored through
    // identity::setModulePath.
    virtual CStrPP getModulePathWithoutExtension() = 0;             // 17
    virtual CStrPP getModulePath() = 0;                             // 18
    virtual CStrPP getVersionLabel() = 0;                           // 19
    virtual CStrPP getModuleVersion() = 0;                          // 20
    virtual CStrPP getShortVersion() = 0;                           // 21
    virtual CStrPP getTechnicalDescription() = 0;                   // 22
    virtual CStrPP getGenerationTime() = 0;                         // 23
};

// Holds no state of its own. Every answer comes from identity's constants and strings or from the
// tables in module_information.cpp, so any number of instances give the same answers.
class ModuleInformation : public ModuleInformationInterface {
public:
    int getCode1() override;
    int getManufacturerId() override;
    int getCode101() override;
    int getLogoBitmapId() override;
    CStrPP getManufacturerName() override;
    int getIdentNumber() override;
    int getIconId() override;
    int getDeviceBitmapId() override;
    CStrPP getDeviceTypeText() override;
    CStrPP getDeviceDescription() override;
    int getCode11() override;
    CStrPP getHelpFileName() override;
    CStrPP getRoleMenuName(int role) override;
    CStrPP getNamedValueNames() override;
    CStrPP getNamedValue(const CStrPP& name) override;
    CStrPP getRoleItemName(int role) override;
    CStrPP getModulePathWithoutExtension() override;
    CStrPP getModulePath() override;
    CStrPP getVersionLabel() override;
    CStrPP getModuleVersion() override;
    CStrPP getShortVersion() override;
    CStrPP getTechnicalDescription() override;
    CStrPP getGenerationTime() override;
};
