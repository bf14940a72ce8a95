// The test program's own temporary folder. Each run of a test program works
// in a folder of its own, made under the temporary folder (TEST_TMPDIR, else
// TMPDIR, else /tmp; TEST_TMPDIR, else TEMP on Windows) with a random name
// as the program's tests start, so that runs side by side (another
// checkout's suite, ctest -j, the same test started twice) share no file.
// The program then points TEST_TMPDIR and TMPDIR at that folder, so that
// testing::TempDir() and every POSIX program a test starts (scripts, mktemp)
// make their files there too (a Windows program's TEMP is left as it is).
// When the tests end the folder must be empty: what a test left there fails
// the program, with its names, and the folder is removed whole. A death
// test's child, which GoogleTest starts as a new run of the program, works
// in its parent's folder (TEST_TMPDIR as the parent set it) and leaves its
// removal to the parent.
#pragma once

#include <string>

namespace testsupport {

// `name` in this test program's own folder; the file is not made. Every file
// and folder a test makes is named so, and removed by the test that made it.
std::string tempFile(const std::string& name);

// A folder `name` in the test program's own folder: made empty as it is
// constructed, and removed with everything in it as it goes, also where the
// test stopped half-way (an ASSERT that failed).
class TempFolder {
public:
    explicit TempFolder(const std::string& name);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder, without a separator at the end.
    const std::string& path() const { return path_; }
    // `name` in the folder.
    std::string operator/(const std::string& name) const;

private:
    std::string path_;
};

}  // namespace testsupport
