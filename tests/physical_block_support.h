// What the physical block's tests share: a module built on the stand-in
// host, and reading the inspector's dump of a filled object (numbers and
// texts by key, the language tags of a text).
#pragma once

#include "tests/support/built_module.h"
#include "tests/support/pattern.h"

#include <cstdint>
#include <string>
#include <vector>

namespace physicaltest {

// The numbers that follow `"key":` in a dump, in order.
inline std::vector<int64_t> numbersOf(const std::string& json, const std::string& key) {
    std::vector<int64_t> numbers;
    for (const auto& match : testsupport::Pattern("\"" + key + "\":(-?[0-9]+)").allIn(json))
        numbers.push_back(std::stoll(match[1]));
    return numbers;
}

// The texts that follow `"key":` in a dump, in order, their escapes undone.
inline std::vector<std::string> textsOf(const std::string& json, const std::string& key) {
    std::vector<std::string> texts;
    std::string marker = "\"" + key + "\":\"";
    for (size_t at = json.find(marker); at != std::string::npos; at = json.find(marker, at + 1)) {
        std::string text;
        for (size_t i = at + marker.size(); json[i] != '"'; ++i) {
            if (json[i] != '\\') {
                text += json[i];
                continue;
            }
            char escaped = json[++i];
            text += escaped == 'n' ? '\n' : escaped;
        }
        texts.push_back(text);
    }
    return texts;
}

// The first such text, or "(none)".
inline std::string textOf(const std::string& json, const std::string& key) {
    auto texts = textsOf(json, key);
    return texts.empty() ? "(none)" : texts.front();
}

// The language tags of a multi-language text, in order: "de fr it es".
inline std::string tagsOf(const std::string& text) {
    std::string tags;
    for (const auto& match : testsupport::Pattern(R"(\|([a-z]{2})\|)").allIn(text))
        tags += (tags.empty() ? "" : " ") + match[1];
    return tags;
}

// The text before its first language section.
inline std::string englishOf(const std::string& text) { return text.substr(0, text.find("  |")); }

class PhysicalBlockFixture : public testsupport::BuiltModuleTest {
protected:
    // The library calls of one fill that begin with `prefix`.
    std::vector<std::string> callsStartingWith(int32_t id, const std::string& prefix) {
        std::vector<std::string> calls;
        for (const std::string& call : callsOf(id))
            if (call.rfind(prefix, 0) == 0) calls.push_back(call);
        return calls;
    }
};

}  // namespace physicaltest
