// What the documents promise about the tests themselves, held to the tests'
// sources: docs/reliability.md lists the tests that skip themselves under
// the sanitizers, and cites what they check as run by the debug build; a
// test that starts or stops skipping there changes the list.

#include "tests/support/pattern.h"
#include "tests/support/shell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using testsupport::Pattern;

const fs::path kRoot = fs::path(__FILE__).parent_path().parent_path();

// The tests of the suite's sources that skip themselves in a sanitizer
// build: those whose body skips where KORVANT_SANITIZED_BUILD is defined,
// and those that skip where the test program's own operator new cannot make
// an allocation fail (under the sanitizers, whose own operator new is used).
std::set<std::string> testsSkippedUnderTheSanitizers() {
    static const Pattern head(R"(^TEST(?:_F|_P)?\((\w+), (\w+)\) \{$)");
    std::set<std::string> skipped;
    for (const fs::directory_entry& entry : fs::directory_iterator(kRoot / "tests")) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with("_test.cpp")) continue;
        std::istringstream lines(testsupport::fileText(entry.path()));
        std::string test, body;
        for (std::string line; std::getline(lines, line);) {
            if (auto match = head.firstIn(line)) {
                test = (*match)[1] + "." + (*match)[2];
                body.clear();
            } else if (!test.empty() && line == "}") {
                const bool sanitized = body.find("#if defined(KORVANT_SANITIZED_BUILD)") != std::string::npos;
                const bool ownAllocator = body.find("if (!testsupport::failHeapAllocationAt(0)) GTEST_SKIP()") !=
                                          std::string::npos;
                if (sanitized || ownAllocator) skipped.insert(test);
                test.clear();
            } else if (!test.empty()) {
                body += line + "\n";
            }
        }
    }
    return skipped;
}

TEST(Documents, TheReliabilityPageNamesEveryTestTheSanitizersSkip) {
    const std::string page = testsupport::fileText(kRoot / "docs" / "reliability.md");
    const std::string title = "## What the sanitizer builds skip\n";
    const size_t start = page.find(title);
    ASSERT_NE(std::string::npos, start) << "docs/reliability.md has no section \"" << title << "\"";
    const std::string section = page.substr(start, page.find("\n## ", start + 1) - start);

    static const Pattern row(R"(^\| `(\w+\.\w+)` \|)");
    std::set<std::string> listed;
    std::istringstream lines(section);
    for (std::string line; std::getline(lines, line);)
        if (auto match = row.firstIn(line)) listed.insert((*match)[1]);

    const std::set<std::string> skipped = testsSkippedUnderTheSanitizers();
    EXPECT_EQ(skipped, listed);
    // The count in words, as the section's first sentence gives it.
    static const char* const kWords[] = {"none", "one", "two", "three", "four", "five",
                                         "six", "seven", "eight", "nine", "ten"};
    ASSERT_LT(skipped.size(), std::size(kWords));
    EXPECT_NE(std::string::npos, section.find(std::string("every test but ") + kWords[skipped.size()] + ","))
        << section;
}

}  // namespace
