/*
 * Wraps a std::regex compiled once in the constructor, where an invalid expression throws
 * std::regex_error. The searches reuse it to test for a match, to give the groups of the first
 * match or of every non-overlapping match, or to return a copy with each match substituted.
 */
#include "tests/support/pattern.h"

#include <regex>

namespace testsupport {

struct Pattern::Compiled {
    std::regex regex;
};

namespace {

// Entry 0 is the whole match, then each capture group in order; a group that did not take part
// gives an empty string.
Pattern::Match groupsOf(const std::smatch& match) {
    Pattern::Match groups;
    for (const std::ssub_match& group : match) groups.push_back(group.str());
    return groups;
}

}  // namespace

Pattern::Pattern(const std::string& expression) : compiled_(new Compiled{std::regex(expression)}) {}

Pattern::~Pattern() = default;

bool Pattern::foundIn(const std::string& text) const { return std::regex_search(text, compiled_->regex); }

std::optional<Pattern::Match> Pattern::firstIn(const std::string& text) const {
    std::smatch match;
    if (!std::regex_search(text, match, compiled_->regex)) return std::nullopt;
    return groupsOf(match);
}

std::vector<Pattern::Match> Pattern::allIn(const std::string& text) const {
    std::vector<Match> matches;
    // A default-built iterator is the end; an empty match advances one character, so the loop
    // ends.
    for (std::sregex_iterator it(text.begin(), text.end(), compiled_->regex), end; it != end; ++it)
        matches.push_back(groupsOf(*it));
    return matches;
}

// The format uses ECMAScript syntax, so "$1" inserts group 1, and every match is replaced.
std::string Pattern::replacedIn(const std::string& text, const std::string& format) const {
    return std::regex_replace(text, compiled_->regex, format);
}

}  // namespace testsupport
