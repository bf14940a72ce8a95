// Support for tests that fill objects: one fill with the object's dump and
// the host reads it cost, and helpers to read dumps and call logs.
#pragma once

#include "tests/support/module_fixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// One fill: the object, its dump, and the values it read from the host.
struct Filled {
    std::unique_ptr<CDDObject> object;
    std::string json;
    int reads = 0;

    CDDVariable& variable() const { return dynamic_cast<CDDVariable&>(*object); }
    // The values of the variable's enumerators, in order.
    std::vector<int32_t> values() const {
        std::vector<int32_t> values;
        for (const CDDEnumerator& e : variable().getTypeInfo()->getEnumeratorSet()->items())
            values.push_back(e.getValue());
        return values;
    }
    bool has(const std::string& fragment) const { return json.find(fragment) != std::string::npos; }
    // The handling codes set true: "[1]", "[0,1]", or "none".
    std::string handling() const {
        auto start = json.find("\"handling\":");
        return start == std::string::npos ? "none" : json.substr(start + 11, json.find(']', start) - start - 10);
    }
};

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

// A built module whose objects are filled one at a time.
class FillTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        build();
    }

    Filled filled(int32_t id) {
        int before = host->count("getVariableValue");
        Filled result{fill(id), "{", 0};
        result.object->describe(result.json);
        result.json += "}";
        result.reads = host->count("getVariableValue") - before;
        return result;
    }

    // The filled object's dump from its attributes on, without its identity.
    std::string attributes(int32_t id) {
        std::string json = filled(id).json;
        return json.substr(json.find("\"attributesAvailable\""));
    }

    std::string nameOf(int32_t id) { return module->definition(id).nameBytes(); }
};

// A built module whose methods run on the scripted runtime, endMethod
// answering 42.
class MethodScriptTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        build();
        host->script().endResult = 42;
    }

    std::string nameOf(int32_t id) { return module->definition(id).nameBytes(); }

    // The runtime calls of one run (argument 5), from beginMethod to the
    // deletion.
    std::vector<std::string> run(int32_t id, bool continueOnFailure = false) {
        size_t before = host->runtimeCalls().size();
        EXPECT_EQ(42, execute(id, continueOnFailure, 5));
        return {host->runtimeCalls().begin() + before, host->runtimeCalls().end()};
    }

    // beginMethod, `body`, endMethod and the deletion.
    std::vector<std::string> framed(int32_t id, std::vector<std::string> body) {
        body.insert(body.begin(), "beginMethod(1," + nameOf(id) + ",5)");
        body.insert(body.end(), {"endMethod -> 42", "delete"});
        return body;
    }
};

}  // namespace testsupport
