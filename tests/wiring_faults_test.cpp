// A builder, rule or method body reached with an object its table lacks is a
// fault of the module's own wiring, never of the host: every lookup ends in
// one WiringFault that names the object, and the frame answers it as it
// answers a host that gives no answer, writing the fault to the host's log,
// on which every module test fails.
#include "blocks/totalizer/totalizer.h"
#include "frame/description.h"
#include "procedures/totalizers.h"
#include "registry/object_ids.h"
#include "tests/support/full_pass.h"
#include "tests/support/module_fixture.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using testsupport::ModuleTest;

const procedures::TotalizerObjects& kTotalizer1Objects = procedures::kTotalizerObjects[0];

class WiringFaultTest : public ModuleTest {
protected:
    // What the wiring fault that `reach` raises says, or what it does instead.
    std::string faultOf(const std::function<void()>& reach) {
        std::string fault;
        try {
            switch (catchOwnExceptions(reach, [&](const char* what) { fault = what; })) {
                case OwnException::WiringFault: return fault;
                case OwnException::HostCannotAnswer: return "(the answer to a host that gives none)";
                case OwnException::None: break;
            }
        } catch (const std::exception& error) {
            return std::string("(another exception: ") + error.what() + ")";
        }
        return "(no fault)";
    }
    std::string named(int32_t id) const { return "object " + registry::objectInWords(id) + " is not in the table"; }
};

TEST_F(WiringFaultTest, EveryLookupThatFailsNamesTheObjectItsTableLacks) {
    build();
    // Object `from`'s builder, reached with object `foreign`.
    struct Case {
        const char* lookup;
        int32_t from;
        int32_t foreign = oid::phys_measid;
    };
    const Case cases[] = {
        {"a family table's row", oid::_MPXGSD_ChannelSetup06},
        {"a slot's protection", oid::_MPXGSD_ChannelProtectionSlot06},
        {"a block parameter's command", oid::read_trans1_st_rev},
        {"a slot parameter's command", oid::read_oscill_frequency},
        {"an analog-input block's online sub-page", oid::Tab_s_func5_batch_ONLINE},
        {"a totalizer block's online sub-page", oid::Tab_s_func2_tot_batch_info_ONLINE},
        {"the totalizer whose channel an object is", kTotalizer1Objects.readSelector},
        {"a totalizer's channel command", kTotalizer1Objects.readSelector, kTotalizer1Objects.selector},
        {"a totalizer's unit memory", kTotalizer1Objects.flags[0], kTotalizer1Objects.selector},
        {"an analog-input block's role", oid::func12_AI_unacknowledged_state_alarm_sum},
        {"an analog-input alarm record", oid::func12_AI_hi_alm_unacknowledged},
        {"a totalizer's role", totalizer::kTotalizer2.variables.unit},
        {"a totalizer's block object", totalizer::kTotalizer2.outside.blockObject},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lookup);
        const AttributeBuilder builder = description::catalogue().builderOf(c.from);
        ASSERT_NE(nullptr, builder);
        std::unique_ptr<CDDObject> object(ddNewObjectOfKind(module->definition(c.foreign)));
        EXPECT_EQ(named(c.foreign), faultOf([&] { builder(*module, 1, object.get()); }));
    }
    // A method body that finds its totalizer by the method it runs.
    for (int32_t from : {kTotalizer1Objects.copyChannel, totalizer::kTotalizer2.methods.reset}) {
        SCOPED_TRACE(nameOf(from));
        const MethodEntry entry = description::catalogue().methodOf(from);
        ASSERT_NE(nullptr, entry);
        CDDMethod method(module->definition(oid::std_Save));
        EXPECT_EQ(named(oid::std_Save), faultOf([&] { entry(*module, 1, &method, 0, false); }));
        EXPECT_EQ(host->runtimesCreated(), host->runtimesDeleted());
    }
}

// A module wired by the test: a builder, a method entry and a validity rule
// listed under objects they do not serve.
class MisWiredModuleTest : public WiringFaultTest {
protected:
    void SetUp() override {
        WiringFaultTest::SetUp();
        const description::Catalogue& listed = description::catalogue();
        wiring->builder(oid::phys_measid, listed.builderOf(oid::_MPXGSD_ChannelSetup06));
        const int32_t copyChannel = kTotalizer1Objects.copyChannel;
        wiring->method(oid::std_Save, listed.builderOf(copyChannel), listed.methodOf(copyChannel));
        wiring->rule(oid::phys_ident_number, kConditionAsRule);
        module = std::make_unique<AttributeCalculation>(*wiring);
        host->attachModule(module.get());
        build();
    }

    // Asks `request` of the module and checks that its fault reached the
    // host's log as one line, which the module tests fail on.
    void expectLogged(const std::string& line, const std::function<void()>& request) {
        host->log().clear();
        request();
        EXPECT_EQ(std::vector<std::string>{line}, host->log().messages());
        EXPECT_NONFATAL_FAILURE(testsupport::expectNoWiringFault(host->log()), line);
        host->log().clear();
    }

    // A condition where a statement belongs.
    static constexpr conditions::Statement kConditionAsRule{korvant::kKorvant30.nodes};
    std::unique_ptr<description::Catalogue> wiring = std::make_unique<description::Catalogue>();
};

TEST_F(MisWiredModuleTest, TheHostGetsTheAnswerOfAHostThatGivesNoneAndTheFaultInItsLog) {
    const std::string prefix = ":   0,  0 : wiring fault (";
    CDDVariable variable(module->definition(oid::phys_measid));
    expectLogged(prefix + "calculate attributes) for object " + registry::objectInWords(oid::phys_measid) + ": " +
                     named(oid::phys_measid),
                 [&] { EXPECT_EQ(&variable, module->calculateVariableAttributes(1, &variable)); });
    EXPECT_FALSE(variable.attributesAvailable().has_value());

    CDDMethod method(module->definition(oid::std_Save));
    expectLogged(prefix + "execute) for object " + registry::objectInWords(oid::std_Save) + ": " +
                     named(oid::std_Save),
                 [&] { EXPECT_EQ(-1, module->executeMethod(1, &method, 0, false)); });
    EXPECT_EQ(1, host->runtimesCreated());
    EXPECT_EQ(1, host->runtimesDeleted());

    CDDVariable ident(module->definition(oid::phys_ident_number));
    expectLogged(prefix + "calculate validity) for object " + registry::objectInWords(oid::phys_ident_number) +
                     ": a condition where a statement belongs",
                 [&] { EXPECT_FALSE(module->calculateVariableValidity(1, &ident)); });
}

}  // namespace
