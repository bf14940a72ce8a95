// Registration on the real Windows registry (wine's, in its prefix, when the
// tests run under wine): the module's key with its five values, and what
// unregistering removes and keeps.
#include "frame/module_information.h"
#include "frame/self_registration.h"
#include "tests/windows/windows_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using windows_test::number;
using windows_test::readKey;
using windows_test::text;

// Every test starts and ends with the vendor's tree deleted; a failure of the delete is ignored.
const std::string kVendorKey = "SOFTWARE\\Morphax";
const std::string kParentKey = "SOFTWARE\\Morphax\\PB\\DTMs\\E15";
// The slashes sit inside one key name; only a backslash separates keys.
const std::string kModuleKey = kParentKey + "\\Korvant / 30 / DP / V2.00.01...V2.02.02";

class Registration : public ::testing::Test {
protected:
    void SetUp() override { RegDeleteTreeA(HKEY_LOCAL_MACHINE, kVendorKey.c_str()); }
    void TearDown() override { RegDeleteTreeA(HKEY_LOCAL_MACHINE, kVendorKey.c_str()); }

    // The path the loaded module reports, which the DLLPATH value must carry.
    std::string modulePath() {
        std::unique_ptr<ModuleInformationInterface> info(module.getInformation());
        return info->getModulePath().ptr();
    }

    // A key of its own below the device types' key, created by someone else.
    static void createKey(const std::string& path, DWORD options) {
        HKEY key = nullptr;
        // The options decide whether the key lasts; the volatile case drives the refusal test.
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, options, KEY_WRITE,
                                                 nullptr, &key, nullptr));
        RegCloseKey(key);
    }

    standin::ModuleLoader module{windows_test::builtModule()};
};

TEST_F(Registration, WritesTheModuleKeyWithItsFiveValues) {
    // 0 is the success result of registration.
    ASSERT_EQ(0, module.dllRegisterServer());

    EXPECT_EQ(windows_test::builtModule(), modulePath());
    // The text values include their terminating zero, and the numbers are four-byte REG_DWORDs, as
    // readKey returns them.
    std::map<std::string, windows_test::RegistryValue> expected = {
        {"DLLPATH", text(modulePath())},
        {"Description", text("Flow (Mass)")},
        {"TechnicalDescription", text("1:17;5417,1,1")},
        {"BottomBarStyle", number(1)},
        {"WriteNotAvailableVariablesToDevice", number(1)},
    };
    // Comparing whole maps also fails on any extra value in the key.
    EXPECT_EQ(expected, readKey(kModuleKey));
}

TEST_F(Registration, RegisteringTwiceLeavesOneKeyWithTheSameValues) {
    ASSERT_EQ(0, module.dllRegisterServer());
    auto once = readKey(kModuleKey);
    ASSERT_EQ(0, module.dllRegisterServer());
    EXPECT_EQ(once, readKey(kModuleKey));
    // A second registration reuses the key instead of adding a sibling.
    EXPECT_EQ(1u, windows_test::subkeyCount(kParentKey));
}

TEST_F(Registration, UnregisteringRemovesTheModuleKeyAndKeepsTheKeysAbove) {
    createKey(kParentKey + "\\Another device", REG_OPTION_NON_VOLATILE);
    ASSERT_EQ(0, module.dllRegisterServer());
    ASSERT_TRUE(windows_test::keyExists(kModuleKey));

    EXPECT_EQ(0, module.dllUnregisterServer());
    EXPECT_FALSE(windows_test::keyExists(kModuleKey));
    EXPECT_TRUE(windows_test::keyExists(kParentKey));
    EXPECT_TRUE(windows_test::keyExists(kParentKey + "\\Another device"));
}

TEST_F(Registration, UnregisteringWhatWasNeverRegisteredSucceedsAndChangesNothing) {
    EXPECT_EQ(0, module.dllUnregisterServer());
    // Unregistering must not create the keys above the module's key.
    EXPECT_FALSE(windows_test::keyExists(kVendorKey));

    createKey(kParentKey, REG_OPTION_NON_VOLATILE);
    EXPECT_EQ(0, module.dllUnregisterServer());
    EXPECT_TRUE(windows_test::keyExists(kParentKey));
    EXPECT_EQ(0u, windows_test::subkeyCount(kParentKey));
}

TEST_F(Registration, AKeyThatTheRegistryRefusesIsReportedAsAFailure) {
    // Below a volatile key, the registry refuses the module's lasting key.
    createKey(kParentKey, REG_OPTION_VOLATILE);
    EXPECT_EQ(self_registration::kFailure, module.dllRegisterServer());
    EXPECT_FALSE(windows_test::keyExists(kModuleKey));
}

}  // namespace
