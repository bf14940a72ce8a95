// The registry stand-in's file (KORVANT_REGISTRY_FILE) shared with other
// software: a damaged, overlarge or endless file is refused whole and left
// as it is, a write that fails part-way leaves the old file, processes that
// change one file at once lose no key, a long-lived process keeps what
// others wrote meanwhile, and an empty setting is no setting.
#if !defined(_WIN32)
#include "frame/self_registration.h"
#include "platform/port/registry_file.h"
#include "platform/port/registry_stand_in.h"
#include "platform/port/windows_functions.h"
#include "tests/support/module_fixture.h"
#include "tests/support/shell.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using port::registry_file::Key;
using self_registration::kFailure;
using self_registration::registerModule;
using self_registration::unregisterModule;

const std::string kModuleKey = "SOFTWARE\\Morphax\\PB\\DTMs\\E15\\Korvant / 30 / DP / V2.00.01...V2.02.02";

std::string contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void put(const std::string& file, const std::string& text, std::ios::openmode mode = std::ios::trunc) {
    std::ofstream(file, std::ios::binary | mode) << text;
}

bool exists(const std::string& file) {
    struct stat status {};
    return ::lstat(file.c_str(), &status) == 0;
}

// `count` keys of other software, each with a text value, as such software
// would write them.
std::string otherSoftware(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const std::string key = "SOFTWARE\\Vendor\\Product " + std::to_string(i);
        text += "K\t" + key + "\nV\t" + key + "\tVersion\t1\t" + std::to_string(30 + i % 10) + "00\n";
    }
    return text;
}

// The keys of `file` by path.
std::map<std::string, Key> keysOf(const std::string& file) {
    std::string error;
    const std::optional<std::vector<Key>> keys = port::registry_file::read(file, &error);
    EXPECT_TRUE(keys.has_value()) << error;
    std::map<std::string, Key> byPath;
    for (const Key& key : keys.value_or(std::vector<Key>{})) byPath[key.path] = key;
    return byPath;
}

// Every key that otherSoftware(count) wrote is in `keys`, with its value.
void expectOtherSoftware(const std::map<std::string, Key>& keys, int count) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        auto key = keys.find("SOFTWARE\\Vendor\\Product " + std::to_string(i));
        kept += key != keys.end() && key->second.values.count("Version") &&
                key->second.values.at("Version").data == std::vector<uint8_t>{uint8_t('0' + i % 10), 0};
    }
    EXPECT_EQ(count, kept);
}

// Creates the key at `path` below HKEY_LOCAL_MACHINE with a value, as
// another installer does.
bool createOtherKey(const std::string& path) {
    port::RegKey machine = 0, key = 0;
    if (port::connectRegistry(port::kLocalMachine, &machine) != port::kSuccess) return false;
    bool made = port::createKey(machine, path.c_str(), 0, port::kKeyWrite, &key) == port::kSuccess;
    made = made && port::setValue(key, "Version", port::kTypeString, "1", 2) == port::kSuccess;
    if (key) port::closeKey(key);
    port::closeKey(machine);
    return made;
}

// The exit status of the child process `child`; -1 where it did not exit.
int exitStatus(pid_t child) {
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The exit status of a child process that runs `body`.
int inChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(body());
    return exitStatus(child);
}

class RegistryFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        removeFiles();
        setenv("KORVANT_REGISTRY_FILE", file_.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("KORVANT_REGISTRY_FILE");
        removeFiles();
    }
    void removeFiles() {
        for (const char* suffix : {"", ".lock", ".new"}) std::remove((file_ + suffix).c_str());
    }
    const std::string file_ = testsupport::tempFile("registry_file.txt");
};

TEST_F(RegistryFileTest, ADamagedFileIsRefusedWholeWithItsLineAndLeftAsItIs) {
    const std::string good = "K\tSOFTWARE\nK\tSOFTWARE\\Other\nV\tSOFTWARE\\Other\tVersion\t1\t3700\n";
    const struct {
        const char* what;
        std::string text;
        int line;
    } damaged[] = {
        {"a value cut inside its data, at an even offset", good + "V\tSOFTWARE\\Other\tName\t1\t4142", 4},
        {"a value cut inside its data, at an odd offset", good + "V\tSOFTWARE\\Other\tName\t1\t414", 4},
        {"a value cut inside its type", good + "V\tSOFTWARE\\Other\tName\t", 4},
        {"a key line cut", good + "K\tSOFTWARE\\Oth", 4},
        {"line ends of CR LF, at the first key line", "K\tSOFTWARE\r\nK\tSOFTWARE\\Other\r\n", 1},
        {"a key path holding a zero byte", good + std::string("K\tSOFT\0WARE\n", 12), 4},
        {"a value's key path holding a carriage return", "V\tSOFTWARE\r\tName\t1\t00\n" + good, 1},
        {"a value name holding a carriage return", good + "V\tSOFTWARE\\Other\tName\r\t1\t00\n", 4},
        {"a type that is no number", good + "V\tSOFTWARE\\Other\tName\tone\t00\n", 4},
        {"data that is no hexadecimal", good + "V\tSOFTWARE\\Other\tName\t1\t0g\n", 4},
        {"an empty line", "K\tSOFTWARE\n\n", 2},
        {"a line of no kind", good + "X\tSOFTWARE\n", 4},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.what);
        put(file_, c.text);
        std::string error;
        EXPECT_FALSE(port::registry_file::read(file_, &error).has_value());
        EXPECT_EQ(file_ + ":" + std::to_string(c.line) + ": not a line of the registry file", error);
        EXPECT_EQ(kFailure, registerModule());
        EXPECT_EQ(kFailure, unregisterModule());
        EXPECT_EQ(c.text, contents(file_));
    }
    // The same lines whole read, and so does an empty file.
    put(file_, good);
    EXPECT_EQ(2u, keysOf(file_).size());
    put(file_, "");
    EXPECT_TRUE(keysOf(file_).empty());
}

// What the file cannot hold is refused rather than written into a file that
// would then be refused.
TEST_F(RegistryFileTest, AKeyOrValueNameTheFileCannotHoldIsRefused) {
    put(file_, otherSoftware(3));
    const std::string before = contents(file_);
    EXPECT_FALSE(createOtherKey("SOFTWARE\\Other\r"));
    EXPECT_EQ(before, contents(file_));
    ASSERT_TRUE(createOtherKey("SOFTWARE\\Other"));
    port::RegKey machine = 0, key = 0;
    ASSERT_EQ(port::kSuccess, port::connectRegistry(port::kLocalMachine, &machine));
    ASSERT_EQ(port::kSuccess, port::openKey(machine, "SOFTWARE\\Other", port::kKeyWrite, &key));
    EXPECT_EQ(port::kAccessDenied, port::setValue(key, "Name\x01", port::kTypeString, "", 1));
    port::closeKey(key);
    port::closeKey(machine);
    EXPECT_FALSE(keysOf(file_).at("SOFTWARE\\Other").values.count("Name\x01"));
}

TEST_F(RegistryFileTest, AnEndlessOrOverlargeFileIsRefusedNotReadAndTheRegistrationFails) {
    std::string large;
    while (large.size() <= port::registry_file::kMaxBytes) large += "K\tSOFTWARE\\Other\n";
    put(file_, large);
    for (const std::string& file : {std::string("/dev/zero"), file_}) {
        SCOPED_TRACE(file);
        std::string error;
        EXPECT_FALSE(port::registry_file::read(file, &error).has_value());
        EXPECT_EQ("cannot read " + file + ": more than 8 MiB, too large for a registry file", error);
        setenv("KORVANT_REGISTRY_FILE", file.c_str(), 1);
        long registered = 0, unregistered = 0;
        EXPECT_NO_THROW(registered = registerModule());
        EXPECT_NO_THROW(unregistered = unregisterModule());
        EXPECT_EQ(kFailure, registered);
        EXPECT_EQ(kFailure, unregistered);
    }
    EXPECT_TRUE(large == contents(file_));
}

TEST_F(RegistryFileTest, AHundredThousandKeysAreReadInLinearTime) {
    std::string text;
    for (int i = 0; i < 100000; ++i) text += "K\tSOFTWARE\\Vendor\\Key " + std::to_string(i) + "\n";
    put(file_, text);
    const auto start = std::chrono::steady_clock::now();
    std::string error;
    const std::optional<std::vector<Key>> keys = port::registry_file::read(file_, &error);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(keys.has_value()) << error;
    EXPECT_EQ(100000u, keys->size());
    EXPECT_EQ("SOFTWARE\\Vendor\\Key 99999", keys->back().path);
    // Read in linear time this takes under a second in a debug build, even
    // with the address sanitizer; a search through the keys read so far for
    // every line took two minutes there.
    EXPECT_LT(took.count(), 5.0);
}

TEST_F(RegistryFileTest, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
    put(file_, otherSoftware(200));
    const std::string before = contents(file_);
    // A child process whose files may not grow to half of the file's size:
    // its registration's first write fails part-way.
    const int status = inChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{before.size() / 2, before.size() / 2};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        return registerModule() == kFailure ? 0 : 1;
    });
    EXPECT_EQ(0, status);
    const std::string after = contents(file_);
    EXPECT_EQ(before.size(), after.size());
    EXPECT_TRUE(before == after);
    EXPECT_FALSE(exists(file_ + ".new"));
    ASSERT_EQ(0, registerModule());
    const std::map<std::string, Key> keys = keysOf(file_);
    expectOtherSoftware(keys, 200);
    EXPECT_EQ(5u, keys.at(kModuleKey).values.size());
}

TEST_F(RegistryFileTest, ProcessesChangingOneFileAtOnceLoseNoKey) {
    put(file_, otherSoftware(200));
    constexpr int kProcesses = 4, kRounds = 6;
    // Each process waits until the gate closes, so that they start together.
    int gate[2];
    ASSERT_EQ(0, ::pipe(gate));
    std::vector<pid_t> children;
    for (int process = 0; process < kProcesses; ++process) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(gate[1]);
            char byte;
            while (::read(gate[0], &byte, 1) > 0) {
            }
            // A registration may fail where another process removes the
            // key between its creation and its values, as in the registry;
            // a key of a process's own may not.
            int failures = 0;
            for (int round = 0; round < kRounds; ++round) {
                registerModule();
                failures += !createOtherKey("SOFTWARE\\Installer " + std::to_string(process) + "\\Round " +
                                            std::to_string(round));
                unregisterModule();
            }
            ::_exit(failures ? 1 : 0);
        }
        children.push_back(child);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    for (pid_t child : children) EXPECT_EQ(0, exitStatus(child));
    const std::map<std::string, Key> keys = keysOf(file_);
    expectOtherSoftware(keys, 200);
    int made = 0;
    for (int process = 0; process < kProcesses; ++process)
        for (int round = 0; round < kRounds; ++round)
            made += keys.count("SOFTWARE\\Installer " + std::to_string(process) + "\\Round " + std::to_string(round));
    EXPECT_EQ(kProcesses * kRounds, made);
    // Every process unregistered last.
    EXPECT_FALSE(keys.count(kModuleKey));
    EXPECT_TRUE(keys.count("SOFTWARE\\Morphax\\PB\\DTMs\\E15"));
}

TEST_F(RegistryFileTest, WhatAnotherWriterChangedBetweenRegisteringAndUnregisteringStays) {
    put(file_, otherSoftware(2));
    ASSERT_EQ(0, registerModule());
    // Another installer adds a key and changes a value meanwhile.
    put(file_, "K\tSOFTWARE\\Other\nV\tSOFTWARE\\Other\tVersion\t1\t3700\n", std::ios::app);
    put(file_, "V\tSOFTWARE\\Vendor\\Product 0\tVersion\t1\t3900\n", std::ios::app);
    ASSERT_EQ(0, unregisterModule());
    const std::map<std::string, Key> keys = keysOf(file_);
    EXPECT_FALSE(keys.count(kModuleKey));
    ASSERT_TRUE(keys.count("SOFTWARE\\Other"));
    EXPECT_EQ((std::vector<uint8_t>{'7', 0}), keys.at("SOFTWARE\\Other").values.at("Version").data);
    EXPECT_EQ((std::vector<uint8_t>{'9', 0}), keys.at("SOFTWARE\\Vendor\\Product 0").values.at("Version").data);
    EXPECT_EQ((std::vector<uint8_t>{'1', 0}), keys.at("SOFTWARE\\Vendor\\Product 1").values.at("Version").data);
}

// The file is replaced by a new one at each change: a file reached through
// a symbolic link is replaced where it lies, and the link stays.
TEST_F(RegistryFileTest, AFileReachedThroughASymbolicLinkIsChangedWhereItLies) {
    const std::string target = testsupport::tempFile("registry_file_target.txt");
    put(target, otherSoftware(2));
    ASSERT_EQ(0, ::symlink(target.c_str(), file_.c_str()));
    ASSERT_EQ(0, registerModule());
    struct stat status {};
    ASSERT_EQ(0, ::lstat(file_.c_str(), &status));
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(5u, keysOf(target).at(kModuleKey).values.size());
    for (const char* suffix : {"", ".lock"}) std::remove((target + suffix).c_str());
}

// Anything but a plain file (a device such as /dev/null, a folder) is
// refused rather than replaced by a file, and nothing is made beside it.
TEST_F(RegistryFileTest, WhatIsNoPlainFileIsNotReplaced) {
    const std::string folder = testsupport::tempFile("registry_folder");
    ASSERT_EQ(0, ::mkdir(folder.c_str(), 0700));
    std::string error;
    EXPECT_FALSE(port::registry_file::update(folder, [](std::vector<Key>&) { return true; }, &error));
    EXPECT_EQ("cannot write " + folder + ": not a regular file", error);
    EXPECT_FALSE(exists(folder + ".lock"));
    EXPECT_FALSE(exists(folder + ".new"));
    ::rmdir(folder.c_str());
}

// KORVANT_REGISTRY_FILE set but empty names no file: the stand-in's keys
// live in the process, as without it, for the module and for the inspector.
TEST(RegistryFileSetting, AnEmptySettingIsNoSetting) {
    setenv("KORVANT_REGISTRY_FILE", "", 1);
    EXPECT_FALSE(port::registry_file::fromEnvironment().has_value());
    port::standin::clearRegistry();
    EXPECT_EQ(0, registerModule());
    EXPECT_TRUE(port::standin::keyExists(kModuleKey));
    EXPECT_EQ(0, unregisterModule());
    EXPECT_FALSE(port::standin::keyExists(kModuleKey));
    unsetenv("KORVANT_REGISTRY_FILE");

    const std::string dtmhost = KORVANT_DTMHOST_PATH;
    int status = -1;
    const std::string inMemory =
        "registry in memory only, gone when dtmhost ends: KORVANT_REGISTRY_FILE=FILE keeps it in a file\n";
    EXPECT_EQ("register 0\n" + inMemory,
              testsupport::shellOutput("KORVANT_REGISTRY_FILE= " + dtmhost + " register 2>&1", status));
    EXPECT_EQ(0, status);
    EXPECT_EQ("unregister 0\n" + inMemory,
              testsupport::shellOutput("KORVANT_REGISTRY_FILE= " + dtmhost + " unregister 2>&1", status));
    EXPECT_EQ(0, status);
    const std::string unset =
        testsupport::shellOutput("env -u KORVANT_REGISTRY_FILE " + dtmhost + " register --registry 2>&1", status);
    EXPECT_EQ(2, status);
    EXPECT_EQ(unset, testsupport::shellOutput("KORVANT_REGISTRY_FILE= " + dtmhost + " register --registry 2>&1", status));
    EXPECT_EQ(2, status);
}

}  // namespace
#endif
