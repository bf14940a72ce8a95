// Compares a block instance with its template, object by object: each
// object of the instance is filled (or its method run) beside the
// template's object of the same role, the instance's object names are
// replaced by the template's, and what is left over is a difference. A
// test lists the differences its block's description gives and expects no
// others. The block helpers (analog_input_comparison.h,
// totalizer_comparison.h) say which objects pair up and what is run.
//
// What the mapping keeps visible: where the instance names an object of the
// template's that it should name its own of, the line keeps the template's
// name, marked as foreign ("template's <name>"); where it shows a text of
// the template's that it should show its own of, the text is marked the
// same way.
#pragma once

#include "tests/support/module_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// What one object of the instance does that its template counterpart does
// not (`instanceOnly`), and the other way round, after the mapping: lines
// of calls and requests, each list in the order they came.
struct Difference {
    std::string object;  // the template's object name
    std::vector<std::string> templateOnly, instanceOnly;
};

// One difference a block's description gives: the template's object, and
// a fragment that stands in a line only the instance has (empty: the
// instance only lacks something the template has). An object may be listed
// more than once, one fragment each.
struct ExpectedDifference {
    int32_t templateObject;
    const char* instanceFragment;
};

// A text of the instance and the template's text it stands for.
using TextPair = std::pair<const char*, const char*>;

// An object of the template and the instance's object of the same role.
using ObjectPair = std::pair<int32_t, int32_t>;

// The differences found, by the template's object name.
using Differences = std::map<std::string, Difference>;

class BlockComparison : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        build();
    }


    // Begins a comparison: in every line of the instance, the instance's
    // object of each pair stands for the template's, and the instance's text
    // of each text pair for the template's. The template's objects of the
    // pairs (unless both sides name one object), of `templateOnly`, and the
    // template's texts, are foreign to the instance.
    void pairUp(const std::vector<ObjectPair>& objects, const std::vector<TextPair>& texts = {},
                const std::vector<int32_t>& templateOnly = {}) {
        names_.clear();
        foreign_.clear();
        for (const auto& [templates, own] : objects) names_[nameOf(own)] = nameOf(templates);
        for (const auto& [own, templates] : names_)
            if (!names_.count(templates)) foreign_.insert(templates);
        for (int32_t id : templateOnly) foreign_.insert(nameOf(id));
        texts_.clear();
        for (const auto& [own, templates] : texts) texts_.emplace_back(ddlib::quote(own), ddlib::quote(templates));
    }

    // Compares the fills of the two objects under each fallback value of
    // the host, so that conditional attributes take their several roads.
    void compareFills(Differences& found, int32_t templateId, int32_t instanceId, const std::vector<int>& hostValues) {
        for (int value : hostValues) {
            host->setFallbackValue(CDDCommonVariant(value));
            compare(found, templateId, fillOf(templateId), fillOf(instanceId));
        }
        host->setFallbackValue(CDDCommonVariant(0));
    }

    // Adds to `found` what the template's lines and the instance's lines,
    // mapped, do not share.
    void compare(Differences& found, int32_t templateId, const std::vector<std::string>& ofTemplate,
                 const std::vector<std::string>& ofInstance) const {
        Difference d = diff(ofTemplate, mapped(ofInstance));
        if (d.templateOnly.empty() && d.instanceOnly.empty()) return;
        Difference& into = found[nameOf(templateId)];
        into.object = nameOf(templateId);
        into.templateOnly.insert(into.templateOnly.end(), d.templateOnly.begin(), d.templateOnly.end());
        into.instanceOnly.insert(into.instanceOnly.end(), d.instanceOnly.begin(), d.instanceOnly.end());
    }

    // Expects `found` to hold exactly the `expected` objects, each with a
    // line of the instance's own for every fragment listed for it.
    void expectOnly(const Differences& found, const std::vector<ExpectedDifference>& expected) const {
        std::multimap<std::string, std::string> wanted;
        for (const ExpectedDifference& e : expected) wanted.emplace(nameOf(e.templateObject), e.instanceFragment);
        for (const auto& [object, d] : found) {
            SCOPED_TRACE(object);
            if (!wanted.count(object)) {
                ADD_FAILURE() << "an unlisted difference\n" << show(d);
                continue;
            }
            auto [first, last] = wanted.equal_range(object);
            for (auto it = first; it != last; ++it) {
                const std::string& fragment = it->second;
                const bool shown = fragment.empty() ? d.instanceOnly.empty()
                                                    : std::any_of(d.instanceOnly.begin(), d.instanceOnly.end(),
                                                                  [&](const std::string& line) {
                                                                      return line.find(fragment) != std::string::npos;
                                                                  });
                EXPECT_TRUE(shown) << "expected \"" << fragment << "\"\n" << show(d);
            }
        }
        for (const auto& [object, fragment] : wanted)
            EXPECT_TRUE(found.count(object)) << object << " was expected to differ (" << fragment << ")";
    }

    // The library calls of one fill, then the host requests it made.
    std::vector<std::string> fillOf(int32_t id) {
        const std::size_t before = host->requests().size();
        std::vector<std::string> lines = callsOf(id);
        for (std::size_t i = before; i < host->requests().size(); ++i) lines.push_back("host " + host->requests()[i]);
        return lines;
    }

    static std::string show(const Difference& d) {
        std::ostringstream out;
        for (const std::string& line : d.templateOnly) out << "  template: " << line.substr(0, 200) << "\n";
        for (const std::string& line : d.instanceOnly) out << "  instance: " << line.substr(0, 200) << "\n";
        return out.str();
    }

private:
    // Every object name of the instance replaced by the template's, and the
    // instance's known texts by the template's; what is the template's own
    // is marked.
    std::vector<std::string> mapped(std::vector<std::string> lines) const {
        for (std::string& line : lines) {
            for (const auto& [own, templates] : texts_) {
                replaceAll(line, templates, "template's " + templates);
                replaceAll(line, own, templates);
            }
            std::string out;
            for (std::size_t i = 0; i < line.size();) {
                const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
                if (!word(line[i])) {
                    out += line[i++];
                    continue;
                }
                std::size_t end = i;
                while (end < line.size() && word(line[end])) ++end;
                const std::string token = line.substr(i, end - i);
                auto name = names_.find(token);
                if (name != names_.end()) out += name->second;
                else out += foreign_.count(token) ? "template's " + token : token;
                i = end;
            }
            line = out;
        }
        return lines;
    }

    static void replaceAll(std::string& line, const std::string& what, const std::string& by) {
        for (std::size_t at = line.find(what); at != std::string::npos; at = line.find(what, at + by.size()))
            line.replace(at, what.size(), by);
    }

    // The lines of each side that the other lacks, as multisets, in order;
    // then the first place where the lines both have stand in another order.
    static Difference diff(const std::vector<std::string>& ofTemplate, const std::vector<std::string>& ofInstance) {
        Difference d;
        if (ofTemplate == ofInstance) return d;
        const std::vector<std::string> sharedByTemplate = sharedLines(ofTemplate, ofInstance, d.templateOnly);
        const std::vector<std::string> sharedByInstance = sharedLines(ofInstance, ofTemplate, d.instanceOnly);
        for (std::size_t i = 0; i < sharedByTemplate.size(); ++i)
            if (sharedByTemplate[i] != sharedByInstance[i]) {
                d.templateOnly.push_back("order at " + std::to_string(i) + ": " + sharedByTemplate[i]);
                d.instanceOnly.push_back("order at " + std::to_string(i) + ": " + sharedByInstance[i]);
                break;
            }
        return d;
    }

    // The lines of `lines` that `other` has too, in their order; the rest
    // go to `only`.
    static std::vector<std::string> sharedLines(const std::vector<std::string>& lines,
                                                const std::vector<std::string>& other, std::vector<std::string>& only) {
        std::map<std::string, int> count;
        for (const std::string& line : other) ++count[line];
        std::vector<std::string> shared;
        for (const std::string& line : lines) (count[line]-- > 0 ? shared : only).push_back(line);
        return shared;
    }

    std::map<std::string, std::string> names_;
    std::set<std::string> foreign_;
    std::vector<std::pair<std::string, std::string>> texts_;
};

}  // namespace testsupport
