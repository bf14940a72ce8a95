// A built module on the stand-in host, its objects filled one at a time and
// its methods run on the scripted runtime; and helpers to read dumps and call
// logs.
#pragma once

#include "tests/support/module_fixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// The text of a dump's first "key":"..." member, unescaped, as the dump
// gives it (UTF-8), or "(none)".
inline std::string textOf(const std::string& json, const std::string& key) {
    size_t start = json.find("\"" + key + "\":\"");
    if (start == std::string::npos) return "(none)";
    std::string text;
    for (size_t at = start + key.size() + 4; json[at] != '"'; ++at) text += json[at] == '\\' ? json[++at] : json[at];
    return text;
}

// `text` as it stands inside a JSON text's quotes: a quote and a backslash
// escaped (a path of the tests' may hold them), other bytes as they are.
inline std::string jsonEscaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '"' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// Where `call` stands in `calls` (their size where it does not).
inline size_t position(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) - calls.begin();
}

// A built module whose objects are filled one at a time and whose methods
// run on the scripted runtime, endMethod answering 42.
class BuiltModuleTest : public ModuleTest {
protected:
    void SetUp() override;

    // The filled object's dump from its attributes on, without its identity.
    std::string attributes(int32_t id);

    // Clears the host's values, then gives it each of `values`, by name.
    void setValues(const std::map<std::string, CDDCommonVariant>& values) { setValues<>(values); }
    template <typename Values>
    void setValues(const Values& values) {
        host->clearValues();
        for (const auto& [name, value] : values) host->setValue(name, CDDCommonVariant(value));
    }

    // A fresh script with the runtime's integer values; endMethod answers 42.
    standin::RuntimeScript& script(std::map<std::string, int> ints = {});
    // The runtime calls of one run with the argument 3, between beginMethod
    // and endMethod, checking that the run began, ended, returned endMethod's
    // answer and deleted its runtime.
    std::vector<std::string> run(int32_t id, bool continueOnFailure = false);
};

}  // namespace testsupport
