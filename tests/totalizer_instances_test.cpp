// Totalizer 2 (func3) and Totalizer 3 (func4), the two instances of the
// totalizer template: every object of both filled and both methods run, each
// block against Totalizer 1 object by object with only the differences their
// descriptions give, the call orders in which Totalizer 2's menus and
// methods differ, their block objects, commands, validity, the absence of a
// refresh relation, and the inspector running their methods.
#include "blocks/totalizer/totalizer.h"
#include "core/text.h"
#include "registry/object_ids.h"
#include "registry/object_table.h"
#include "tests/support/built_module.h"
#include "tests/support/description_counts.h"
#include "tests/support/totalizer_comparison.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#if !defined(_WIN32)
#include "tests/support/shell.h"
#endif

namespace {

using testsupport::ExpectedDifference;
using testsupport::LeakGuard;
using testsupport::position;
using totalizer::Totalizer;

// The descriptors and their twins serve tables made at compile time.
static_assert(totalizer::twin(totalizer::kTotalizer3, oid::func2_TOT_unit_tot) == oid::func4_TOT_unit_tot);
static_assert(totalizer::roleOf(totalizer::kTotalizer2, oid::function_block_3) == oid::function_block_2);

const Totalizer& kFunc2 = totalizer::kTotalizer1;
const Totalizer& kFunc3 = totalizer::kTotalizer2;
const Totalizer& kFunc4 = totalizer::kTotalizer3;

// The instance's own objects, in identifier order: 128 from its collection
// `func3` or `func4` on, and six from its channel on.
std::vector<int32_t> instanceObjects(const Totalizer& t) {
    const bool second = &t == &totalizer::kTotalizer2;
    const int32_t first = second ? oid::func3 : oid::func4;
    const int32_t channel = second ? oid::func3_TOT_channel : oid::func4_TOT_channel;
    std::vector<int32_t> ids;
    for (int32_t id = first; id < first + 128; ++id) ids.push_back(id);
    for (int32_t id = channel; id < channel + 6; ++id) ids.push_back(id);
    return ids;
}

// The template's menus, in identifier order.
const std::vector<int32_t> kMenuRoles = [] {
    std::vector<int32_t> menus;
    for (int32_t role : testsupport::totalizerRoles())
        if (registry::isOfKind(role, ddKindMenu)) menus.push_back(role);
    return menus;
}();

// The eight menus that carry the block's name as their label.
constexpr int32_t kNamedMenus[] = {
    oid::Val_func2_out_display, oid::Page_diagnosis_func2, oid::OnlineWindow_S_alarm_func2,
    oid::Page_reset_func2,      oid::Page_display_func2,   oid::Group_display_func2,
    oid::OnlineDialog_simulation_func2, oid::Tab_s_func2,
};

class TotalizerInstancesTest : public testsupport::TotalizerComparison {
protected:
    // The instance token, as it stands in the objects' names: the name of
    // the instance's first object, its block collection.
    std::string tokenOf(const Totalizer& t) { return nameOf(t.menus.collection); }

    // What both instances have of their own, beside the instance token:
    // the block object's number, the code of "ton", the unit exchange
    // method of the channel, and the totalizer's number in the block's name
    // (eight menus, both members of the block collection) and in the label
    // of the totalized value.
    static std::vector<ExpectedDifference> ownDifferences(const char* number, const char* exchange,
                                                          const char* blockName, const char* valueLabel) {
        std::vector<ExpectedDifference> expected = {
            {oid::function_block_2, number},
            {oid::func2_TOT_unit_tot, "CDDEnumerator.putValue(1095)"},
            {oid::func2_TOT_channel, exchange},
            {oid::func2, blockName},
            {oid::func2_TOT_total_value, valueLabel},
        };
        for (int32_t menu : kNamedMenus) expected.push_back({menu, blockName});
        return expected;
    }

    // The access code a menu of the template puts.
    int accessOf(int32_t menu) {
        for (const std::string& call : callsOf(menu)) {
            const std::size_t at = call.find(".putAccess(");
            if (at != std::string::npos) return std::stoi(call.substr(at + 11));
        }
        return -1;
    }
};

// --- The whole blocks ---------------------------------------------------------------------------

TEST_F(TotalizerInstancesTest, FillsEveryObjectOfBothBlocksAndRunsTheirMethodsWithoutALeak) {
    const std::map<enumDDObjectKind, int> expectedKinds = {
        {ddKindCollection, 3}, {ddKindMenu, 23},    {ddKindMethod, 2},   {ddKindBlock, 1},
        {ddKindVariable, 62},  {ddKindUnit, 1},     {ddKindCommand, 42},
    };
    LeakGuard guard;
    for (const Totalizer* t : {&kFunc3, &kFunc4}) {
        SCOPED_TRACE(tokenOf(*t));
        std::map<enumDDObjectKind, int> kinds;
        for (int32_t id : instanceObjects(*t)) {
            const std::string name = nameOf(id);
            SCOPED_TRACE(name);
            EXPECT_TRUE(name.find(tokenOf(*t)) != std::string::npos || id == t->outside.blockObject);
            EXPECT_EQ(t, &totalizer::totalizerOf(id));
            EXPECT_EQ(id, totalizer::twin(*t, totalizer::roleOf(*t, id)));
            enumDDObjectKind kind = module->definition(id).getKind();
            ++kinds[kind];
            for (int value : kHostValues) {
                host->setFallbackValue(CDDCommonVariant(value));
                std::unique_ptr<CDDObject> object = fill(id);
                ASSERT_EQ(std::optional<bool>(true), object->attributesAvailable());
            }
            host->setFallbackValue(CDDCommonVariant(0));
            if (kind == ddKindMethod)
                for (int failingCall : {0, 1, 2, 3, 4})
                    for (bool continueOnFailure : {false, true}) runOf(id, failingCall, continueOnFailure);
        }
        EXPECT_EQ(expectedKinds, kinds);
        EXPECT_EQ(t->outside.blockObject, totalizer::twin(*t, oid::func2_TOT_blk_reserve) - 1);
    }
    EXPECT_EQ(host->runtimesCreated(), host->runtimesDeleted());
    EXPECT_TRUE(host->log().messages().empty());
}

// The host asks again for an object whose controlling values have changed:
// the fill starts the object's type, action lists, items, members and
// transactions afresh, so that nothing of the earlier fill stays (no repeated
// enumerator, no post-edit action of the manual mode, no unit of the earlier
// channel) and the object is what a first fill under the new values gives.
TEST_F(TotalizerInstancesTest, FillingAnObjectAgainGivesWhatAFirstFillGives) {
    // In turn: manual mode with all units off, automatic mode with every
    // unit, mass flow dropped from the channel, quality 32, the mass units.
    const int values[] = {16, 0, 1, 32, 277, 16};
    LeakGuard guard;
    for (const Totalizer* t : {&kFunc3, &kFunc4}) {
        for (int32_t id : instanceObjects(*t)) {
            SCOPED_TRACE(nameOf(id));
            std::unique_ptr<CDDObject> object(ddNewObjectOfKind(module->definition(id)));
            for (int value : values) {
                host->setFallbackValue(CDDCommonVariant(value));
                ASSERT_EQ(object.get(), module->calculateObjectAttributes(1, object.get()));
                std::string again = "{";
                object->writeJson(again);
                EXPECT_EQ(jsonOf(id), again + "}") << "after the host's values turned to " << value;
            }
        }
    }
    host->setFallbackValue(CDDCommonVariant(0));
}

// The host has no members of its own for any collection: what it hands out
// is what the module's builder puts, the blank collections of the
// totalizers, whose alarm members the alarm overview pages show, included.
TEST_F(TotalizerInstancesTest, TheHostHandsOutEveryCollectionAsTheModuleFillsIt) {
    LeakGuard guard;
    int collections = 0;
    for (int32_t id = 1; id < kTableSize; ++id) {
        if (!registry::isOfKind(id, ddKindCollection)) continue;
        ++collections;
        SCOPED_TRACE(nameOf(id));
        std::unique_ptr<CDDCollection> handed(host->store().getCollection(1, &module->definition(id)));
        ASSERT_TRUE(handed && handed->getMemberSet());
        std::string json = "{";
        handed->writeJson(json);
        EXPECT_EQ(jsonOf(id), json + "}");
    }
    EXPECT_EQ(testsupport::kDescriptionCollections, collections);
    for (const Totalizer* t : {&kFunc3, &kFunc4}) {
        std::unique_ptr<CDDCollection> blank(
            host->store().getCollection(1, &module->definition(totalizer::twin(*t, oid::func2_blank))));
        ASSERT_EQ(10u, blank->getMemberSet()->items().size());
        for (const char* member : {"hi_hi_alm_state", "hi_alm_value", "lo_alm_state", "lo_lo_alm_value"}) {
            std::unique_ptr<CDDObject> named(host->store().getCollectionMember(1, blank.get(), CStrPP(member)));
            ASSERT_TRUE(named) << member;
            EXPECT_EQ(tokenOf(*t) + "_TOT_" + member, named->getcDefinition()->nameBytes());
        }
    }
}

// --- Each block against Totalizer 1 -------------------------------------------------------------

TEST_F(TotalizerInstancesTest, TotalizerTwoDiffersFromTheTemplateOnlyWhereItsDescriptionSays) {
    std::vector<ExpectedDifference> expected =
        ownDifferences("putNumber(8)", "Add(method_save_and_restore_tot2_units,",
                       "\"Totalizer 2  |de|Summenzähler 2\""_t,
                       "\"Totalizer 2 Output Value|de|Summenzähler 2 Ausgangswert\""_t);
    // Every menu puts an offline access before its label and an online
    // access after its items; both methods put their label first.
    for (int32_t menu : kMenuRoles) expected.push_back({menu, "order at "});
    expected.push_back({oid::func2_reset_totalizer, ".putLabel(\"Reset  |de|"});
    expected.push_back({oid::func2_preset_totalizer, ".putLabel(\"Preset  |de|"});
    expectOnly(differences(kFunc3), expected);
}

TEST_F(TotalizerInstancesTest, TotalizerThreeDiffersFromTheTemplateOnlyWhereItsDescriptionSays) {
    expectOnly(differences(kFunc4),
               ownDifferences("putNumber(9)", "Add(method_save_and_restore_tot3_units,",
                              "\"Totalizer 3  |de|Summenzähler 3\""_t,
                              "\"Totalizer 3 Output Value|de|Summenzähler 3 Ausgangswert\""_t));
}

// Where the comparison saw only another order, the places themselves.
TEST_F(TotalizerInstancesTest, TotalizerTwoPutsItsMenuAccessByCodeAndItsMethodLabelFirst) {
    for (const Totalizer* t : {&kFunc3, &kFunc4}) {
        const bool own = t == &kFunc3;
        for (int32_t role : kMenuRoles) {
            const int32_t menu = totalizer::twin(*t, role);
            SCOPED_TRACE(nameOf(menu));
            const int access = accessOf(role);
            ASSERT_TRUE(access == 0 || access == 1);
            const std::vector<std::string> calls = callsOf(menu);
            const std::string put = "CDDMenu[" + nameOf(menu) + "].putAccess(" + std::to_string(access) + ")";
            const std::string label = "CDDMenu[" + nameOf(menu) + "].putLabel(\"\")";
            ASSERT_EQ(1, std::count(calls.begin(), calls.end(), put));
            const std::size_t at = position(calls, put);
            if (!own) EXPECT_EQ(position(calls, label) + 2, at);  // right after the label
            else if (access == 1) EXPECT_EQ(0u, at);                           // first of all
            else EXPECT_EQ(calls.size() - 2, at);                              // after the last item
        }
        for (int32_t role : {oid::func2_reset_totalizer, oid::func2_preset_totalizer}) {
            const int32_t method = totalizer::twin(*t, role);
            SCOPED_TRACE(nameOf(method));
            const std::vector<std::string> calls = callsOf(method);
            ASSERT_LE(3u, calls.size());
            const std::string first = "CDDMethod[" + nameOf(method) + "]." + (own ? "putLabel(" : "getClass()");
            EXPECT_EQ(0u, calls[0].rfind(first, 0)) << calls[0];
            EXPECT_EQ(1, std::count_if(calls.begin(), calls.end(), [](const std::string& c) {
                          return c.find(".putLabel(") != std::string::npos;
                      }));
        }
    }
}

// --- Block objects and commands -----------------------------------------------------------------

TEST_F(TotalizerInstancesTest, EachBlockHasItsOwnFixedBlockObjectAndEveryCommandNamesIt) {
    std::map<int32_t, std::pair<std::vector<int32_t>, std::vector<int32_t>>> handedOver;
    for (const standin::TransactionRecord& record : host->store().transactions())
        (record.reply ? handedOver[record.command].second : handedOver[record.command].first) = record.variables;
    for (const auto& [t, number] : {std::pair{&kFunc3, 8}, std::pair{&kFunc4, 9}}) {
        SCOPED_TRACE(tokenOf(*t));
        const std::string block = nameOf(t->outside.blockObject);
        EXPECT_EQ("function_block_" + std::to_string(number - 5), block);
        for (int identNumber : {0, 1}) {
            host->setValue("phys_ident_number", identNumber);
            const std::size_t before = host->requests().size();
            EXPECT_NE(std::string::npos, jsonOf(t->outside.blockObject).find("\"blockType\":2,\"number\":" +
                                                                    std::to_string(number) + ",\"blockKind\":0"));
            EXPECT_EQ(before, host->requests().size());
        }
        int commands = 0;
        for (int32_t id : instanceObjects(*t)) {
            if (module->definition(id).getKind() != ddKindCommand) continue;
            ++commands;
            SCOPED_TRACE(nameOf(id));
            const std::size_t before = host->requests().size();
            std::unique_ptr<CDDObject> object = fill(id);
            EXPECT_EQ((std::vector<std::string>{"getObjectStore", "getBlock " + block}),
                      std::vector<std::string>(host->requests().begin() + static_cast<long>(before),
                                               host->requests().end()));
            auto& command = dynamic_cast<CDDCommand&>(*object);
            CDDTransaction transaction(command.getTransactionSet()->items()[0]);
            const bool read = nameOf(id).rfind("read_", 0) == 0;
            std::vector<int32_t> carried;
            for (const CDDDataItem& item : (read ? transaction.getReply() : transaction.getRequest())->items()) {
                carried.push_back(item.reference().definition()->getID());
                EXPECT_EQ(t, &totalizer::totalizerOf(carried.back()));
            }
            EXPECT_EQ(read ? handedOver[id].second : handedOver[id].first, carried);
        }
        EXPECT_EQ(42, commands);
    }
}

// --- Validity -------------------------------------------------------------------------------------

// Six objects of each instance are valid only while the ident number is
// not profile-specific; every other object is valid when its counterpart is.
TEST_F(TotalizerInstancesTest, SixObjectsFollowTheIdentNumberAndEveryOtherIsValidAsItsCounterpart) {
    const std::set<int32_t> followIdentNumber = {
        oid::OnlineDialog_simulation_func2, oid::func2_TOT_target_mode,           oid::func2_TOT_actual_mode,
        oid::func2_TOT_total_value,         oid::func2_TOT_total_status_quality, oid::func2_TOT_total_status_limit,
    };
    auto validity = [this](int32_t id) {
        std::unique_ptr<CDDObject> object = fill(id);
        switch (module->definition(id).getKind()) {
            case ddKindVariable: return module->calculateVariableValidity(1, object.get());
            case ddKindMenu: return module->calculateMenuValidity(1, object.get());
            default: return module->calculateMethodValidity(1, object.get());
        }
    };
    for (const Totalizer* t : {&kFunc3, &kFunc4}) {
        for (int32_t role : testsupport::totalizerRoles()) {
            const enumDDObjectKind kind = module->definition(role).getKind();
            if (kind != ddKindVariable && kind != ddKindMenu && kind != ddKindMethod) continue;
            SCOPED_TRACE(nameOf(totalizer::twin(*t, role)));
            for (int identNumber : {0, 1}) {
                host->setValue("phys_ident_number", identNumber);
                const bool expected = followIdentNumber.count(role) ? identNumber != 0 : validity(role);
                EXPECT_EQ(expected, validity(totalizer::twin(*t, role)));
            }
        }
    }
}

// --- No refresh relation ------------------------------------------------------------------------

// Without a refresh relation the host is not told to read the unit again
// when the channel copy changes; only Totalizer 1 has one.
TEST_F(TotalizerInstancesTest, NoRelationHasTheHostReadTheUnitAgainWhenTheChannelCopyChanges) {
    std::vector<int32_t> refreshes;
    for (int32_t id = 1; id < kTableSize; ++id)
        if (registry::isOfKind(id, ddKindRefresh)) refreshes.push_back(id);
    EXPECT_EQ(std::vector<int32_t>{kFunc2.refreshRelation}, refreshes);
    EXPECT_EQ(0, kFunc3.refreshRelation);
    EXPECT_EQ(0, kFunc4.refreshRelation);
    EXPECT_EQ(std::string::npos, jsonOf(kFunc2.refreshRelation).find("func3"));
    EXPECT_EQ(std::string::npos, jsonOf(kFunc2.refreshRelation).find("func4"));
    for (const Totalizer* t : {&kFunc3, &kFunc4}) {
        EXPECT_THROW(totalizer::twin(*t, kFunc2.refreshRelation), std::logic_error);
        for (const standin::DependentsRecord& record : host->store().dependents()) {
            if (record.variable != t->outside.channelCopy) continue;
            for (int32_t dependent : record.dependents)
                EXPECT_FALSE(registry::isOfKind(dependent, ddKindRefresh)) << tokenOf(*t);
        }
    }
}

// --- The device-wide objects each totalizer names -----------------------------------------------

TEST_F(TotalizerInstancesTest, EachDescriptorNamesItsOwnDeviceWideObjects) {
    for (const auto& [t, token, number] : {std::tuple{&kFunc3, "func3", "2"}, std::tuple{&kFunc4, "func4", "3"}}) {
        SCOPED_TRACE(token);
        const std::string tot = std::string("tot") + number;
        const std::pair<int32_t, std::string> named[] = {
            {t->outside.channelCopy, std::string(token) + "_TOT_channel_new"},
            {t->outside.copyChannel,
             std::string("method_integer_sync__") + token + "_TOT_channel_WITH_" + token + "_TOT_channel_new"},
            {t->outside.saveAndRestoreUnits, "method_save_and_restore_" + tot + "_units"},
            {t->outside.alarmOverview, std::string("Page_alarm_overview_") + token},
            {t->bookkeeping.channel, std::string("local_") + token + "_TOT_channel_new"},
            {t->bookkeeping.massFlowUnit, "local_" + tot + "_unit_massflow"},
            {t->bookkeeping.volumeFlowUnit, "local_" + tot + "_unit_volflow"},
            {t->bookkeeping.correctedVolumeFlowUnit, "local_" + tot + "_unit_ref_volflow"},
        };
        for (const auto& [id, name] : named) EXPECT_EQ(name, nameOf(id));
        EXPECT_EQ(token, tokenOf(*t));
    }
}

// --- The inspector --------------------------------------------------------------------------------

#if !defined(_WIN32)
// The inspector runs each method of both blocks on its own block's set
// switch and write command, to the end or to the failed write.
TEST_F(TotalizerInstancesTest, TheInspectorRunsTheResetAndPresetOfBothBlocks) {
    struct Method {
        int32_t role;
        const char* message;  // as the inspector prints it
        int setting;
    };
    const Method methods[] = {
        {oid::func2_reset_totalizer, "\"Reset|de|Rücksetzen|fr|Remise à zéro|it|Reset|sp|Reset\"", 1},
        {oid::func2_preset_totalizer, "\"Preset|de|Vorladen|fr|Initialiser|it|Preimposta|sp|Predeterminar\"", 2},
    };
    for (const Totalizer* t : {&kFunc3, &kFunc4}) {
        const std::string token = tokenOf(*t);
        for (const Method& m : methods) {
            const std::string name = nameOf(totalizer::twin(*t, m.role)), message = m.message;
            const std::vector<std::string> named = {"setNamedValues", "named sz chars " + message,
                                                    "named iLen int 250"};
            std::vector<std::string> expected = {"beginMethod(1," + name + ",0)"};
            expected.insert(expected.end(), named.begin(), named.end());
            expected.insert(expected.end(), {"displayMessage(" + message + ",0)", "hasCommunicationError -> false",
                                             "putIntValue(" + token + "_TOT_set_tot," + std::to_string(m.setting) + ")",
                                             "writeCommand(write_" + token + "_TOT_set_tot)"});
            std::vector<std::string> failed = expected;
            failed.insert(failed.end(), {"hasCommunicationError -> true", "failMethod(0)", "abortMethod(-2)"});
            expected.push_back("hasCommunicationError -> false");
            expected.insert(expected.end(), named.begin(), named.end());
            expected.insert(expected.end(), {"delayWithMessage(1," + message + ",0)", "hasCommunicationError -> false",
                                             "putIntValue(" + token + "_TOT_set_tot,0)",
                                             "writeCommand(write_" + token + "_TOT_set_tot)",
                                             "hasCommunicationError -> false", "saveValues"});
            for (std::vector<std::string>* run : {&expected, &failed})
                run->insert(run->end(), {"endMethod -> 42", "delete", "result 42"});
            // How each run ended, and the setting it left in the data set.
            expected.insert(expected.end(), {"outcome completed code 42", "data " + token + "_TOT_set_tot int 0"});
            failed.insert(failed.end(), {"outcome failed code 0",
                                         "data " + token + "_TOT_set_tot int " + std::to_string(m.setting)});
            for (const auto& [option, lines] : {std::pair{"", &expected}, std::pair{" --fail 2", &failed}}) {
                SCOPED_TRACE(name + option);
                int status = -1;
                std::istringstream output(testsupport::shellOutput(
                    testsupport::quoted(KORVANT_DTMHOST_PATH) + " run " + name + " --result 42" + option, status));
                ASSERT_EQ(0, status);
                std::vector<std::string> printed;
                for (std::string line; std::getline(output, line);) printed.push_back(line);
                EXPECT_EQ(*lines, printed);
            }
        }
    }
}
#endif

}  // namespace
