// The test support's one way to run a program and read what it printed: a
// word quoted once reaches the program byte for byte, whatever it holds
// (the paths of a checkout, a build or a temporary folder may hold any of
// these), and a file reads back as written.
#include <gtest/gtest.h>

#include "tests/support/shell.h"
#include "tests/support/temp_files.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kHostileWords = {
    "plain",
    "a space",
    "it's",
    "'",
    "''",
    "a \"double\" quote",
    "$HOME ${HOME} $(id) `id`",
    "back\\slash\\",
    "tab\there",
    "new\nline",
    "; exit 3 & | > < * ? [a] ~ # !",
    "-n",
    "",
    "\xFF\xC3(\xC3\xBC",
};

#if !defined(_WIN32)

// Each word, quoted, is one argument to the program, unchanged; a second
// word after it stays apart.
TEST(TestShell, AQuotedWordReachesTheProgramByteForByte) {
    for (const std::string& word : kHostileWords) {
        SCOPED_TRACE(word);
        int status = -1;
        EXPECT_EQ(word + "|" + word + "|",
                  testsupport::shellOutput("printf '%s|' " + testsupport::quoted(word) + " " +
                                               testsupport::quoted(word),
                                           status));
        EXPECT_EQ(0, status);
    }
}

// A run's standard output and error come apart, with its status; one that
// ends by a signal has none.
TEST(TestShell, ARunsOutputErrorAndStatusComeApart) {
    const testsupport::ShellRun run =
        testsupport::shellRun("printf out; printf err >&2; exit 3", testsupport::tempFile("shell.err"));
    EXPECT_EQ(3, run.status);
    EXPECT_EQ("out", run.out);
    EXPECT_EQ("err", run.err);
    EXPECT_EQ(-1, testsupport::shellRun("kill -KILL $$", testsupport::tempFile("shell.err")).status);
}

#endif

// A file's bytes read back unchanged (a NUL, a carriage return, no line
// feed at the end), and its lines are the text's lines.
TEST(TestShell, AFileReadsBackAsWritten) {
    const testsupport::TempFolder folder("shell_files");
    for (const std::string& word : kHostileWords) {
        SCOPED_TRACE(word);
        const std::string text = word + std::string("\0\r\n", 3) + word;
        std::ofstream(folder / "file", std::ios::binary) << text;
        EXPECT_EQ(text, testsupport::fileText(folder / "file"));
    }
    EXPECT_EQ("", testsupport::fileText(folder / "absent"));
    EXPECT_EQ((std::vector<std::string>{"a", "", "b\r", "c"}), testsupport::linesOf("a\n\nb\r\nc"));
    EXPECT_EQ((std::vector<std::string>{"a"}), testsupport::linesOf("a\n"));
    EXPECT_TRUE(testsupport::linesOf("").empty());
}

}  // namespace
