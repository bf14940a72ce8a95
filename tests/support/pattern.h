// A regular expression for reading texts in tests (dumps, names, the
// inspector's lines): std::regex's ECMAScript grammar and results, compiled
// once per pattern. Its matching code is compiled once too, in the support
// library: std::regex's templates cost every file that uses them more than a
// second to compile.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

class Pattern {
public:
    // One match: [0] the whole match, then each group; a group that took no
    // part in the match is empty.
    using Match = std::vector<std::string>;

    explicit Pattern(const std::string& expression);
    ~Pattern();

    // Whether it matches somewhere in `text` (std::regex_search).
    bool foundIn(const std::string& text) const;
    // Its first match in `text`, if any.
    std::optional<Match> firstIn(const std::string& text) const;
    // Every match in `text`, in order, as std::sregex_iterator finds them.
    std::vector<Match> allIn(const std::string& text) const;
    // `text` with every match replaced by `format`, whose $1, $2 ... stand
    // for the groups (std::regex_replace).
    std::string replacedIn(const std::string& text, const std::string& format) const;

private:
    struct Compiled;
    std::unique_ptr<const Compiled> compiled_;
};

}  // namespace testsupport
