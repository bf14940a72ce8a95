#include "tests/support/temp_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#if defined(_WIN32)
#include <direct.h>
#else
#include <sys/stat.h>
#endif

namespace testsupport {
namespace {

void setVariable(const char* name, const std::string& value) {
#if defined(_WIN32)
    ::_putenv_s(name, value.c_str());
#else
    ::setenv(name, value.c_str(), 1);
#endif
}

// Makes the folder `path`, readable and writable by this user alone; false
// where something lies there already or it cannot be made.
bool makeFolder(const std::string& path) {
#if defined(_WIN32)
    return ::_mkdir(path.c_str()) == 0;
#else
    return ::mkdir(path.c_str(), 0700) == 0;
#endif
}

class TestFolder : public ::testing::Environment {
public:
    // The folder, with its separator at the end; made (or, in a death test's
    // child, taken from the parent) on first use.
    const std::string& path() {
        if (path_.empty()) open();
        return path_;
    }
    void SetUp() override { path(); }
    void TearDown() override {
        if (!own_) return;
        namespace fs = std::filesystem;
        const fs::path folder(path_);
        std::string left;
        std::error_code error;
        for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
            left += "\n  " + entry->path().filename().string();
        if (!left.empty()) ADD_FAILURE() << "the tests left in their folder " << path_ << ":" << left;
        fs::remove_all(folder, error);
        if (error) ADD_FAILURE() << "cannot remove the tests' folder " << path_ << ": " << error.message();
        path_.clear();
        own_ = false;
    }

private:
    void open() {
        // A new run of the program that a death test started finds its
        // parent's folder as its temporary folder.
        if (!GTEST_FLAG_GET(internal_run_death_test).empty()) {
            path_ = ::testing::TempDir();
            return;
        }
        if (base_.empty()) base_ = ::testing::TempDir();
        std::random_device random;
        char name[32];
        // A name that is taken already is tried again, with another; any
        // other failure ends the program.
        int failure = EEXIST;
        for (int attempt = 0; attempt < 100 && failure == EEXIST; ++attempt) {
            std::snprintf(name, sizeof name, "korvant_tests-%08x%08x", random(), random());
            if (makeFolder(base_ + name)) {
                path_ = base_ + name;
                break;
            }
            failure = errno;
        }
        if (path_.empty()) {
            std::fprintf(stderr, "cannot make a folder for the tests in %s: %s\n", base_.c_str(), std::strerror(failure));
            std::exit(1);
        }
        own_ = true;
        setVariable("TEST_TMPDIR", path_);
        setVariable("TMPDIR", path_);
        path_ += base_.back();
    }

    std::string base_;  // the temporary folder the program was started with
    std::string path_;
    bool own_ = false;
};

TestFolder* const testFolder = static_cast<TestFolder*>(::testing::AddGlobalTestEnvironment(new TestFolder));

}  // namespace

std::string tempFile(const std::string& name) { return testFolder->path() + name; }

TempFolder::TempFolder(const std::string& name) : path_(tempFile(name)) {
    std::error_code error;
    if (!std::filesystem::create_directory(path_, error))
        ADD_FAILURE() << "cannot make the folder " << path_ << ": " << (error ? error.message() : "it exists");
}

TempFolder::~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
    if (error) ADD_FAILURE() << "cannot remove the folder " << path_ << ": " << error.message();
}

std::string TempFolder::operator/(const std::string& name) const { return path_ + testFolder->path().back() + name; }

}  // namespace testsupport
