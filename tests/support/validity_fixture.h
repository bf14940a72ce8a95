// Test support for the validity rules and the condition vocabulary: a built
// module on the stand-in host, current values by name, and what one
// question asked of the host.
#pragma once

#include "registry/object_table.h"
#include "tests/support/module_fixture.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Current values of controlling variables, by name.
using Values = std::vector<std::pair<const char*, int>>;

class ValidityTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        build();
    }

    void setValues(const Values& values) {
        host->clearValues();
        for (const auto& [name, value] : values) host->setValue(name, CDDCommonVariant(value));
    }

    // The variables read since the last call, in order.
    std::vector<std::string> takeReads() {
        std::vector<std::string> reads;
        const std::string prefix = "getVariableValue ";
        for (const std::string& request : host->requests())
            if (request.rfind(prefix, 0) == 0) reads.push_back(request.substr(prefix.size()));
        host->clearRequests();
        return reads;
    }

    // The validity operation of the object's kind, on a variable, method or
    // menu object of that identifier.
    bool askValidity(int32_t id) {
        const registry::ObjectRow& row = *registry::findRow(id);
        CDDDefinition definition(id, CStrPP(row.name), row.kind);
        switch (row.kind) {
            case ddKindVariable: {
                CDDVariable object(definition);
                return module->calculateVariableValidity(kContext, &object);
            }
            case ddKindMethod: {
                CDDMethod object(definition);
                return module->calculateMethodValidity(kContext, &object);
            }
            default: {
                CDDMenu object(definition);
                return module->calculateMenuValidity(kContext, &object);
            }
        }
    }

    static constexpr int kContext = 7;
};

// Identifiers of the objects that have a validity rule: every variable,
// method and menu.
inline std::vector<int32_t> ruleIdentifiers() {
    std::vector<int32_t> ids;
    for (const registry::ObjectRow& row : registry::kObjectTable)
        if (row.kind == ddKindVariable || row.kind == ddKindMethod || row.kind == ddKindMenu) ids.push_back(row.id);
    return ids;
}

}  // namespace testsupport
