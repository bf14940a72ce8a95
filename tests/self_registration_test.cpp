// Entering the module into the registry and removing it, on the stand-in
// registry, including a registry that refuses.
#if !defined(_WIN32)
#include "frame/identity.h"
#include "frame/self_registration.h"
#include "platform/port/registry_file.h"
#include "platform/port/registry_stand_in.h"
#include "platform/port/windows_functions.h"
#include "tests/support/temp_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using port::standin::RegistryOperation;

// The parent key, which unregistering must leave in place; the tests check that it survives.
const std::string kParent = "SOFTWARE\\Morphax\\PB\\DTMs\\E15";
// The module's own subkey under kParent: registering writes the five values here, and
// unregistering deletes only this key.
const std::string kKey = kParent + "\\Korvant / 30 / DP / V2.00.01...V2.02.02";

// Copies the text together with its terminating NUL (strlen + 1), so "ab" gives three bytes; a
// stored string value matches only if it carries that NUL.
std::vector<uint8_t> textBytes(const char* text) {
    return std::vector<uint8_t>(text, text + std::strlen(text) + 1);
}

// The four bytes of value in the host's byte order, copied by memcpy; on a little-endian host
// dword(1) is 01 00 00 00.
std::vector<uint8_t> dword(uint32_t value) {
    std::vector<uint8_t> bytes(4);
    std::memcpy(bytes.data(), &value, 4);
    return bytes;
}

class SelfRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        port::standin::resetFailures();
        port::standin::clearRegistry();
        identity::setModulePath(CStrPP("C:\\Program Files\\Morphax\\MPXTVPB15290101.dll"),
                                CStrPP("C:\\Program Files\\Morphax\\MPXTVPB15290101"));
    }
    // Clears the failures and the registry again, so a test that stopped early leaves nothing
    // behind for the next one.
    void TearDown() override {
        port::standin::resetFailures();
        port::standin::clearRegistry();
    }
    // Asserts that kKey holds exactly five values, each with the expected type and bytes; a failed
    // ASSERT here ends only this helper, not the calling test.
    void expectFullKey() {
        auto values = port::standin::keyValues(kKey);
        ASSERT_TRUE(values.has_value());
        ASSERT_EQ(5u, values->size());
        const std::map<std::string, port::standin::RegistryValue> expected = {
            {"DLLPATH", {port::kTypeString, textBytes("C:\\Program Files\\Morphax\\MPXTVPB15290101.dll")}},
            {"Description", {port::kTypeString, textBytes("Flow (Mass)")}},
            {"TechnicalDescription", {port::kTypeString, textBytes("1:17;5417,1,1")}},
            {"BottomBarStyle", {port::kTypeDword, dword(1)}},
            {"WriteNotAvailableVariablesToDevice", {port::kTypeDword, dword(1)}},
        };
        // Streaming the name into each check makes a failure report which value differed.
        for (const auto& [name, value] : expected) {
            ASSERT_TRUE(values->count(name)) << name;
            EXPECT_EQ(value.type, values->at(name).type) << name;
            EXPECT_EQ(value.data, values->at(name).data) << name;
        }
    }
};

// Registering a second time must still leave exactly five values, so registerModule overwrites the
// values rather than adding to them.
TEST_F(SelfRegistrationTest, WritesTheKeyWithItsFiveValuesAndTwiceLeavesOneKey) {
    EXPECT_EQ(0, self_registration::registerModule());
    expectFullKey();
    EXPECT_EQ(0, self_registration::registerModule());
    expectFullKey();
}

TEST_F(SelfRegistrationTest, UnregisteringRemovesTheSubkeyAndKeepsTheKeysAbove) {
    ASSERT_EQ(0, self_registration::registerModule());
    EXPECT_EQ(0, self_registration::unregisterModule());
    EXPECT_FALSE(port::standin::keyExists(kKey));
    EXPECT_TRUE(port::standin::keyExists(kParent));
    EXPECT_TRUE(port::standin::keyExists("SOFTWARE\\Morphax"));
}

// Runs first on an empty registry, then again after the parent alone has been created through the
// port calls.
TEST_F(SelfRegistrationTest, UnregisteringWhatWasNeverRegisteredSucceedsAndChangesNothing) {
    EXPECT_EQ(0, self_registration::unregisterModule());
    EXPECT_TRUE(port::standin::keys().empty());
    // The parent exists, the subkey does not.
    port::RegKey machine = 0, key = 0;
    ASSERT_EQ(port::kSuccess, port::connectRegistry(port::kLocalMachine, &machine));
    ASSERT_EQ(port::kSuccess, port::createKey(machine, kParent.c_str(), 0, port::kKeyWrite, &key));
    port::closeKey(key);
    port::closeKey(machine);
    EXPECT_EQ(0, self_registration::unregisterModule());
    EXPECT_TRUE(port::standin::keyExists(kParent));
}

// Refuses Connect, then Create, one at a time; resetFailures at the end of each pass keeps the
// next pass's operation the only one refused.
TEST_F(SelfRegistrationTest, AFailureOfTheRegistryIsReported) {
    const RegistryOperation refused[] = {RegistryOperation::Connect, RegistryOperation::Create};
    for (RegistryOperation operation : refused) {
        port::standin::failOperation(operation, port::kAccessDenied);
        EXPECT_EQ(self_registration::kFailure, self_registration::registerModule());
        EXPECT_FALSE(port::standin::keyExists(kKey));
        port::standin::resetFailures();
    }
}

// The registry kept in a file: each change is written at once, and one
// that the file cannot keep is refused and changes nothing.
TEST_F(SelfRegistrationTest, AChangeTheFileCannotKeepIsRefusedAndChangesNothing) {
    const testsupport::TempFolder folder("self_registration");
    const std::string file = folder / "registry.txt";
    setenv("KORVANT_REGISTRY_FILE", file.c_str(), 1);
    ASSERT_EQ(0, self_registration::registerModule());
    expectFullKey();
    std::string error;
    const auto written = port::registry_file::read(file, &error);
    ASSERT_TRUE(written.has_value()) << error;
    // kKey has six path components (SOFTWARE, Morphax, PB, DTMs, E15 and the module's name), so
    // the file holds six keys, with SOFTWARE first and kKey last.
    ASSERT_EQ(6u, written->size());
    EXPECT_EQ("SOFTWARE", written->front().path);
    EXPECT_EQ(kKey, written->back().path);
    EXPECT_EQ(textBytes("Flow (Mass)"), written->back().values.at("Description").data);

    // The directory does not exist, so the change cannot be kept: registering fails and no key
    // exists. Pointing back at the first file then shows its full key again.
    setenv("KORVANT_REGISTRY_FILE", "/nonexistent-directory/registry.txt", 1);
    EXPECT_EQ(self_registration::kFailure, self_registration::registerModule());
    EXPECT_TRUE(port::standin::keys().empty());
    setenv("KORVANT_REGISTRY_FILE", file.c_str(), 1);
    expectFullKey();
    unsetenv("KORVANT_REGISTRY_FILE");
}

// Only Description is refused, so registering reports failure but still writes the other four
// values.
TEST_F(SelfRegistrationTest, AFailedValueIsReportedAndTheOthersAreStillWritten) {
    port::standin::failValue("Description", port::kAccessDenied);
    EXPECT_EQ(self_registration::kFailure, self_registration::registerModule());
    auto values = port::standin::keyValues(kKey);
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(4u, values->size());
    EXPECT_FALSE(values->count("Description"));
    EXPECT_TRUE(values->count("WriteNotAvailableVariablesToDevice"));
}

// Refuses Open, Delete and Connect in turn; after the refused Delete, kKey must still exist.
TEST_F(SelfRegistrationTest, UnregisteringReportsARegistryThatRefuses) {
    ASSERT_EQ(0, self_registration::registerModule());
    port::standin::failOperation(RegistryOperation::Open, port::kAccessDenied);
    EXPECT_EQ(self_registration::kFailure, self_registration::unregisterModule());
    port::standin::resetFailures();
    port::standin::failOperation(RegistryOperation::Delete, port::kAccessDenied);
    EXPECT_EQ(self_registration::kFailure, self_registration::unregisterModule());
    EXPECT_TRUE(port::standin::keyExists(kKey));
    port::standin::resetFailures();
    port::standin::failOperation(RegistryOperation::Connect, port::kAccessDenied);
    EXPECT_EQ(self_registration::kFailure, self_registration::unregisterModule());
}

}  // namespace
#endif
