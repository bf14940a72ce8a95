// A built module on the stand-in host, its objects filled one at a time (the
// object's dump, the host requests the fill made and a menu's items) and its
// methods run on the scripted runtime; and helpers to read dumps and call
// logs.
#pragma once

#include "tests/support/module_fixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// One fill: the object, its dump, the host requests it made and, for a menu,
// its items as the library dumps them.
struct Filled {
    std::unique_ptr<CDDObject> object;
    std::string json;
    // How many values it read from the host.
    int reads = 0;
    std::vector<std::string> requests;
    std::vector<std::string> items;

    CDDVariable& variable() const { return dynamic_cast<CDDVariable&>(*object); }
    // The values of the variable's enumerators, in order.
    std::vector<int32_t> values() const {
        std::vector<int32_t> values;
        for (const CDDEnumerator& e : variable().getTypeInfo()->getEnumeratorSet()->items())
            values.push_back(e.getValue());
        return values;
    }
    bool has(const std::string& fragment) const { return json.find(fragment) != std::string::npos; }
    // A list of the dump by its key, "handling" (the codes set true) or
    // "PostEdit" (the actions): "[1]", "[0,1]", or "none".
    std::string codes(const std::string& key) const {
        const std::string marker = "\"" + key + "\":";
        auto start = json.find(marker);
        if (start == std::string::npos) return "none";
        start += marker.size();
        return json.substr(start, json.find(']', start) + 1 - start);
    }
    std::string handling() const { return codes("handling"); }
    // The variables read, in order.
    std::vector<std::string> readNames() const {
        std::vector<std::string> names;
        for (const std::string& request : requests)
            if (request.starts_with("getVariableValue ")) names.push_back(request.substr(17));
        return names;
    }
    // The names of the objects a menu's items name, in order.
    std::vector<std::string> itemNames() const {
        std::vector<std::string> names;
        const std::string marker = "{\"item\":\"";
        for (const std::string& item : items)
            names.push_back(item.starts_with(marker)
                                ? item.substr(marker.size(), item.find('"', marker.size()) - marker.size())
                                : "");
        return names;
    }
    // How often `variable` was read.
    int readsOf(const std::string& variable) const {
        auto names = readNames();
        return static_cast<int>(std::count(names.begin(), names.end(), variable));
    }
};

// A menu's items as the library dumps them; none for any other object.
std::vector<std::string> itemsOf(CDDObject& object);

// The text of a dump's first "key":"..." member, unescaped, as the dump
// gives it (UTF-8), or "(none)".
inline std::string textOf(const std::string& json, const std::string& key) {
    size_t start = json.find("\"" + key + "\":\"");
    if (start == std::string::npos) return "(none)";
    std::string text;
    for (size_t at = start + key.size() + 4; json[at] != '"'; ++at) text += json[at] == '\\' ? json[++at] : json[at];
    return text;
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

    // One fill; the host's requests are cleared before it.
    Filled filled(int32_t id);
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
