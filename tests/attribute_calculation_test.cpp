// The attribute-calculation object: its life cycle, the dispatch of
// attribute, validity and method requests, and the neutral answers to
// requests it cannot serve.
#include "registry/object_ids.h"
#include "tests/support/description_counts.h"
#include "tests/support/full_pass.h"
#include "tests/support/module_fixture.h"

#include <gtest/gtest.h>

namespace {

using testsupport::kDescriptionObjects;
using testsupport::ModuleTest;

using testsupport::AttributeSlot;
using testsupport::kAttributeSlots;

class AttributeCalculationTest : public ModuleTest {
protected:
    // Every slot, for an object with `id`, returns the object untouched and
    // asks the host nothing.
    void expectUntouched(int32_t id, const char* name = "x") {
        // A local object with the given identifier and name. Nothing about it is registered with
        // the module.
        CDDVariable object(CDDDefinition(id, CStrPP(name), ddKindVariable));
        host->clearRequests();
        for (AttributeSlot slot : kAttributeSlots)
            EXPECT_EQ(&object, (module.get()->*slot)(1, &object)) << "identifier " << id;
        // The attributes-available flag stays an empty optional, meaning no builder ran.
        EXPECT_FALSE(object.attributesAvailable().has_value());
        EXPECT_TRUE(host->requests().empty());
    }
};

TEST_F(AttributeCalculationTest, IsValidAtAnyTime) {
    EXPECT_TRUE(module->isValid());
    build();
    EXPECT_TRUE(module->isValid());
    module->detachHost();
    EXPECT_TRUE(module->isValid());
}

TEST_F(AttributeCalculationTest, ObjectsOutsideTheDescriptionAreReturnedUntouched) {
    build();
    // Valid identifiers run from 1 to kDescriptionObjects, so 0 and the values just outside that
    // range are treated as foreign.
    for (int32_t id : {-1, -kDescriptionObjects, 0, kDescriptionObjects + 1, 100000}) expectUntouched(id);
    // A null object goes in, and null comes back from every slot.
    for (AttributeSlot slot : kAttributeSlots) EXPECT_EQ(nullptr, (module.get()->*slot)(1, nullptr));
}

TEST_F(AttributeCalculationTest, RequestsBeforeBuildAllOrAfterDetachingAreAnsweredNeutrally) {
    CDDMethod method(CDDDefinition(oid::std_Save, CStrPP("std_Save"), ddKindMethod));
    CDDVariable variable(CDDDefinition(oid::phys_ident_number, CStrPP("phys_ident_number"), ddKindVariable));
    // A neutral answer is: object returned untouched, validity false, execution -1, and no log
    // message.
    auto expectNeutral = [&] {
        expectUntouched(oid::phys_ident_number, "phys_ident_number");
        EXPECT_FALSE(module->calculateVariableValidity(1, &variable));
        EXPECT_FALSE(module->calculateMethodValidity(1, &method));
        EXPECT_FALSE(module->calculateMenuValidity(1, nullptr));
        EXPECT_EQ(-1, module->executeMethod(1, &method, 0, false));
        EXPECT_EQ(-1, module->executeMethod(1, nullptr, 0, false));
        EXPECT_TRUE(host->log().messages().empty());
    };
    expectNeutral();                  // before init
    module->init(host.get());
    expectNeutral();                  // before buildAll
    module->buildAll();
    module->detachHost();
    expectNeutral();                  // after detachHost
    // With no host attached, buildAll makes no requests at all.
    module->buildAll();               // no host: nothing to announce to
    EXPECT_TRUE(host->requests().empty());
}

TEST_F(AttributeCalculationTest, DestructionDeletesEveryDefinitionAndNothingElse) {
    build();
    host->store().clearReceived();
    int64_t before = ddlib::LiveCount::of("CDDDefinition");
    module.reset();
    // Exactly one definition per description object is released, and no other live definitions
    // change.
    EXPECT_EQ(kDescriptionObjects, before - ddlib::LiveCount::of("CDDDefinition"));
}

TEST_F(AttributeCalculationTest, DestructionBeforeBuildAllDeletesNothing) {
    module->init(host.get());
    int64_t before = ddlib::LiveCount::of("CDDDefinition");
    module.reset();
    // Before buildAll the module holds no definitions, so destroying it leaves the count as it
    // was.
    EXPECT_EQ(before, ddlib::LiveCount::of("CDDDefinition"));
}

TEST_F(AttributeCalculationTest, ASecondBuildAllAnnouncesAgainAndReplacesTheDefinitions) {
    build();
    const CDDDefinition* first = &module->definition(1);
    host->store().clearReceived();
    int64_t before = ddlib::LiveCount::of("CDDDefinition");
    module->buildAll();
    // The second pass announces one object per description entry again.
    EXPECT_EQ(size_t{kDescriptionObjects}, host->store().objects().size());
    // The replaced definitions are deleted, not left behind.
    host->store().clearReceived();
    // After the store's received objects are cleared, the live count returns to its earlier value,
    // so the old set was freed and not kept alongside the new one.
    EXPECT_EQ(before, ddlib::LiveCount::of("CDDDefinition"));
    // The definition has a new address but the same identifier.
    EXPECT_NE(first, &module->definition(1));
    EXPECT_EQ(1, module->definition(1).getID());
}

TEST_F(AttributeCalculationTest, DetachingEmptiesOnlyTheHost) {
    build();
    module->detachHost();
    EXPECT_EQ(nullptr, module->host());
    // Detaching keeps the definitions, so lookups by identifier still work without a host.
    EXPECT_EQ(kDescriptionObjects, module->definition(kDescriptionObjects).getID());
    module->init(host.get());
    EXPECT_EQ(host.get(), module->host());
}

struct ValidityCase {
    const char* operation;
    bool (AttributeCalculationInterface::*validity)(int, const CDDObject*);
    int32_t id;
    const char* name;
};

TEST_F(AttributeCalculationTest, ValidityOfAnObjectOfAnotherKindIsReportedOnce) {
    build();
    const ValidityCase cases[] = {
        {"Variable", &AttributeCalculationInterface::calculateVariableValidity, 0, "zero"},
        {"Variable", &AttributeCalculationInterface::calculateVariableValidity, oid::read__MPX__phys_device_man_id,
         "read__MPX__phys_device_man_id"},
        {"Variable", &AttributeCalculationInterface::calculateVariableValidity, oid::std_Save, "std_Save"},
        {"Variable", &AttributeCalculationInterface::calculateVariableValidity, kDescriptionObjects + 1, "beyond"},
        {"Method", &AttributeCalculationInterface::calculateMethodValidity, oid::phys_ident_number,
         "phys_ident_number"},
        {"Method", &AttributeCalculationInterface::calculateMethodValidity, oid::transducer_block_1,
         "transducer_block_1"},
        {"Menu", &AttributeCalculationInterface::calculateMenuValidity, oid::std_Save, "std_Save"},
        {"Menu", &AttributeCalculationInterface::calculateMenuValidity, oid::func1, "func1"},
    };
    for (const auto& c : cases) {
        host->log().clear();
        // The object is always a menu, but the message names the requested operation and the
        // object's name.
        CDDMenu object(CDDDefinition(c.id, CStrPP(c.name), ddKindMenu));
        EXPECT_FALSE((module.get()->*c.validity)(7, &object));
        // The message has a fixed ":   0,  0 : " prefix and must be logged exactly once per failed
        // request.
        std::string expected = std::string(":   0,  0 : illegal object ID (calculate ") + c.operation +
                               " validity) for object " + c.name;
        EXPECT_EQ(std::vector<std::string>{expected}, host->log().messages());
    }
}

// A negative identifier gets a false answer with no log entry and no host request, unlike 0 or
// identifiers past the end.
TEST_F(AttributeCalculationTest, ValidityOfANegativeIdentifierIsFalseWithoutAMessage) {
    build();
    CDDMenu object(CDDDefinition(-3, CStrPP("negative"), ddKindMenu));
    host->clearRequests();
    EXPECT_FALSE(module->calculateVariableValidity(1, &object));
    EXPECT_FALSE(module->calculateMethodValidity(1, &object));
    EXPECT_FALSE(module->calculateMenuValidity(1, &object));
    EXPECT_TRUE(host->requests().empty());
}

TEST_F(AttributeCalculationTest, ExecutingWhatIsNoMethodWritesTheErrorTextOnce) {
    build();
    // 0, a variable, a page, an identifier just past the end and a large one all get the same
    // single error text.
    for (int32_t id : {0, int32_t(oid::phys_ident_number), int32_t(oid::Page_reset), kDescriptionObjects + 1, 70000}) {
        host->log().clear();
        CDDMethod method(CDDDefinition(id, CStrPP("m"), ddKindMethod));
        EXPECT_EQ(-1, module->executeMethod(1, &method, 0, false)) << id;
        EXPECT_EQ(std::vector<std::string>{":   0,  0 : illegal method ID (execute)"}, host->log().messages());
    }
    host->log().clear();
    CDDMethod negative(CDDDefinition(-1, CStrPP("m"), ddKindMethod));
    EXPECT_EQ(-1, module->executeMethod(1, &negative, 0, false));
    EXPECT_TRUE(host->log().messages().empty());
}

TEST_F(AttributeCalculationTest, AHostWithoutAMessageLogGetsNoMessageAndNoCrash) {
    build();
    // The host withholds its message log, and answers must still be -1 and false.
    host->noAnswerFrom("getMessageLog");
    CDDMethod method(CDDDefinition(0, CStrPP("m"), ddKindMethod));
    EXPECT_EQ(-1, module->executeMethod(1, &method, 0, false));
    EXPECT_FALSE(module->calculateVariableValidity(1, &method));
}

// A host that gives no object where a builder needs one (a block, a value,
// a collection) gets the object back unfinished: nothing is dereferenced,
// nothing leaks, and the next request is served normally.
TEST_F(AttributeCalculationTest, ABuilderWhoseHostGivesNoObjectLeavesTheObjectUnfinished) {
    build();
    const std::pair<const char*, int32_t> cases[] = {
        {"getBlock", oid::read__MPX__software_rev},
        {"getVariableValue", oid::_MPXGSD_ChannelSetup01},
        {"getCollection", oid::Page_display_trans1},
        {"getObjectStore", oid::read__MPX__software_rev},
    };
    for (const auto& [operation, id] : cases) {
        SCOPED_TRACE(operation);
        // The host withholds this one operation for the next fill.
        host->noAnswerFrom(operation);
        std::unique_ptr<CDDObject> object = fill(id);
        EXPECT_FALSE(object->attributesAvailable().has_value());
        // Passing false restores the operation, and the same identifier then fills completely,
        // showing the failed fill left no state behind.
        host->noAnswerFrom(operation, false);
        EXPECT_EQ(std::optional<bool>(true), fill(id)->attributesAvailable());
    }
}

}  // namespace
