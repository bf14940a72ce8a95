// The totalizer block, Totalizer 1: every object filled and both methods
// run, the attributes that follow the host's current values with the reads
// they cost, the fixed families, the commands against the transaction
// hand-over, the pages with their collection member, and the descriptor
// that places an instance's objects.
#include "blocks/totalizer/totalizer.h"
#include "core/text.h"
#include "registry/object_ids.h"
#include "tests/support/built_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using testsupport::LeakGuard;

// Totalizer 1's identifiers, as testsupport::objectsIn gives them for the ranges 908 to 1035 and
// 2816 to 2821. The per-kind counts in the first test add up to 134, which is 128 + 6 with both
// ends of each range counted.
std::vector<int32_t> subsystem() { return testsupport::objectsIn({{908, 1035}, {2816, 2821}}); }

using testsupport::Filled;

// Fixture over a built module that adds one filter over an object's recorded calls.
class TotalizerTest : public testsupport::BuiltModuleTest {
protected:
    // Keeps, in their recorded order, the calls of the object that contain `fragment` anywhere; a
    // fragment found in none of them gives an empty list.
    std::vector<std::string> callsMatching(int32_t id, const std::string& fragment) {
        std::vector<std::string> calls;
        for (const std::string& call : callsOf(id))
            if (call.find(fragment) != std::string::npos) calls.push_back(call);
        return calls;
    }
};

using testsupport::position;

// --- The whole block --------------------------------------------------------------------------

TEST_F(TotalizerTest, FillsEveryObjectAndRunsBothMethodsWithoutALeak) {
    // What each object reads with every value 0: the channel copy 0 offers
    // every unit group after two reads each, a quality 0 is read twice.
    testsupport::WholeFill expected;
    // These counts match the single-object tests below. The limit's four reads are the case of
    // quality 0 (two quality reads, two mode reads), the unit's six are the case of channel copy
    // 0, and the quality's three are three target-mode reads.
    expected.reads = {
        {oid::func2_TOT_total_value, 1}, {oid::func2_TOT_total_status_quality, 3},
        {oid::func2_TOT_total_status_limit, 4}, {oid::func2_TOT_unit_tot, 6}, {oid::func2_TOT_channel, 1},
    };
    // Only the output group asks the host for collections: two collection requests and one member
    // request, the same list that TheOutputGroupTakesTheAlarmSummaryFromItsCollection spells out.
    expected.requests = {{oid::Group_display_func2_out, {.collections = 2, .members = 1}}};
    // Every text reached the library as Windows-1252: a UTF-8 "é" would show
    // here as "Ã©".
    expected.eachObject = [](int32_t, const Filled& object) {
        // Runs on every object that fillWhole fills, so one mis-encoded text anywhere in the block
        // fails with that object's JSON.
        EXPECT_EQ(std::string::npos, object.json.find("Ã")) << object.json;
    };
    // The counts sum to 134, one per identifier of subsystem(): 62 + 42 + 23 + 2 + 1 + 1 + 3.
    EXPECT_EQ((std::map<enumDDObjectKind, int>{{ddKindVariable, 62}, {ddKindCommand, 42}, {ddKindMenu, 23},
                                               {ddKindMethod, 2}, {ddKindRefresh, 1}, {ddKindUnit, 1},
                                               {ddKindCollection, 3}}),
              fillWhole(subsystem(), expected));
}

// A host that fails while a conditional builder reads: its own exception
// passes through, no value is given and nothing read is kept.
TEST_F(TotalizerTest, AHostThatFailsDuringAReadLeavesNothingBehind) {
    // The guard spans every fill in the loop, the failed ones included.
    LeakGuard guard;
    // These are the three objects whose fills read the host.
    for (int32_t id : {oid::func2_TOT_total_status_limit, oid::func2_TOT_unit_tot, oid::func2_TOT_channel}) {
        SCOPED_TRACE(nameOf(id));
        // k picks which getVariableValue request of the fill throws, from the first to the third.
        for (int k = 1; k <= 3; ++k) {
            host->throwOn("getVariableValue", k);
            std::unique_ptr<CDDObject> object(ddNewObjectOfKind(module->definition(id)));
            // The channel's fill reads phys_measid once, so a fault set for the second or third
            // read never fires and the fill completes normally.
            if (id == oid::func2_TOT_channel && k > 1) {
                module->calculateObjectAttributes(1, object.get());  // it reads once only
            } else {
                // The other two read at least three times, so each of the first three reads can
                // fail the fill. The host's own exception escapes, and the object reports no
                // attributes at all.
                EXPECT_THROW(module->calculateObjectAttributes(1, object.get()), standin::HostError) << k;
                EXPECT_FALSE(object->attributesAvailable().has_value());
            }
            // Faults are cleared before the next k, so exactly one read fails in each fill.
            host->clearFaults();
        }
        // This host gives no answer instead of throwing. The call still returns the object it was
        // given, but that object keeps no attributes.
        host->noAnswerFrom("getVariableValue");
        std::unique_ptr<CDDObject> object(ddNewObjectOfKind(module->definition(id)));
        EXPECT_EQ(object.get(), module->calculateObjectAttributes(1, object.get()));
        EXPECT_FALSE(object->attributesAvailable().has_value());
        host->clearFaults();
    }
}

// --- Value, status and unit: the conditional builders ------------------------------------------

struct ModeCase {
    // The host's value for func2_TOT_target_mode, as an integer, a double or a text.
    CDDCommonVariant targetMode;
    // Whether the builders are expected to treat that value as manual mode.
    bool manual;
};

// Only the integer 16 and the double 16.0 count as manual. The values 8, 128, 0 and 17 do not, and
// neither does the text "16", so a numeric value is compared and text is not read as a number.
const ModeCase kModeCases[] = {{16, true}, {8, false}, {128, false}, {0, false}, {17, false},
                               {CDDCommonVariant(16.0), true}, {CDDCommonVariant("16"), false}};

TEST_F(TotalizerTest, TheValueIsWritableInManualModeOnlyAfterOneRead) {
    for (const ModeCase& c : kModeCases) {
        SCOPED_TRACE(c.targetMode.toText());
        host->setValue("func2_TOT_target_mode", c.targetMode);
        Filled value = filled(oid::func2_TOT_total_value);
        // Exactly one mode read, whatever the mode's value.
        EXPECT_EQ(std::vector<std::string>{"func2_TOT_target_mode"}, value.readNames());
        EXPECT_EQ(c.manual ? "[0,1]" : "[1]", value.handling());
        // The builder first puts both handlings as false, then grants them. In manual mode it
        // grants both, otherwise only 1 (read), and handling() lists the granted ones.
        EXPECT_EQ(c.manual ? (std::vector<std::string>{"0,false", "1,false", "0,true", "1,true"})
                           : (std::vector<std::string>{"0,false", "1,false", "1,true"}),
                  [&] {
                      std::vector<std::string> calls;
                      for (const std::string& call : callsMatching(oid::func2_TOT_total_value, ".putHandling("))
                          calls.push_back(call.substr(call.find('(') + 1, call.size() - call.find('(') - 2));
                      return calls;
                  }());
        EXPECT_TRUE(value.has(R"("classes":[9,15],)"));
        EXPECT_TRUE(value.has(R"("type":{"code":0,"scalingFactor":1,"displayFormats":["%G"],"editFormats":["%G"],)"
                              R"("maxRangeNo":-1,"defaultValue":"double 0"}})"))
            << value.json;
        EXPECT_TRUE(value.has(R"("label":"Totalizer 1 Output Value|de|Summenzähler 1 Ausgangswert")"));
    }
}

TEST_F(TotalizerTest, TheQualityFollowsTheTargetModeWithThreeReads) {
    std::vector<int32_t> all = {32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19,
                                20, 21, 22, 23, 0,  1,  2,  3,  4,  5,  6,  7};
    // Manual mode takes the quality codes 2 and 5 out of the offer; the other 23 keep their order.
    std::vector<int32_t> manual = all;
    std::erase(manual, 2);
    std::erase(manual, 5);
    for (const ModeCase& c : kModeCases) {
        SCOPED_TRACE(c.targetMode.toText());
        host->setValue("func2_TOT_target_mode", c.targetMode);
        Filled quality = filled(oid::func2_TOT_total_status_quality);
        // Three mode reads, one each for the enumerator list, the handling and the post-edit
        // actions, whatever the mode.
        EXPECT_EQ(std::vector<std::string>(3, "func2_TOT_target_mode"), quality.readNames());
        EXPECT_EQ(c.manual ? manual : all, quality.values());
        EXPECT_EQ(c.manual ? "[0,1]" : "[1]", quality.handling());
        // The status-limit method runs after an edit only in manual mode; otherwise the list is
        // empty.
        EXPECT_EQ(c.manual ? R"(["method_set_status_limit_1"])" : "[]", quality.codes("PostEdit"));
        EXPECT_TRUE(quality.has(R"(}],"defaultValue":"int 19"})")) << quality.json;
    }
    // The list is set also when it stays empty, after the enumerators and
    // before the handling.
    host->setValue("func2_TOT_target_mode", 8);
    // Mode 8 is not manual, so the action list handed over here is empty.
    std::vector<std::string> calls = callsOf(oid::func2_TOT_total_status_quality);
    // position gives an index in the recorded calls. The empty list is set on the very next call,
    // every enumerator deletion comes before the list is made, and putHandling(0,false) follows at
    // once.
    size_t list = position(calls, "new CDDDefinitionList()");
    size_t set = position(calls, "CDDVariable[func2_TOT_total_status_quality].setPostEditActions()");
    EXPECT_EQ(list + 1, set);
    EXPECT_LT(position(calls, "delete CDDEnumerator"), list);
    EXPECT_EQ(set + 1, position(calls, "CDDVariable[func2_TOT_total_status_quality].putHandling(0,false)"));
}

struct LimitCase {
    CDDCommonVariant quality;
    CDDCommonVariant targetMode;
    std::vector<int32_t> values;
    std::vector<std::string> reads;
};

// The limit reads the quality once when it equals 32. Any other value is read again for the
// comparison with 48.
TEST_F(TotalizerTest, TheLimitFollowsTheQualityAndReadsAnewForEveryComparison) {
    const std::string q = "func2_TOT_total_status_quality", m = "func2_TOT_target_mode";
    // Qualities 32 and 48, as a number or a float, offer only 0 and 3. Every other value offers
    // all four limits, including the text "32", which costs two quality reads like any value that
    // is not 32. The mode is read twice in every case.
    const LimitCase cases[] = {
        {32, 8, {0, 3}, {q, m, m}},
        {48, 8, {0, 3}, {q, q, m, m}},
        {19, 16, {0, 1, 2, 3}, {q, q, m, m}},
        {0, 8, {0, 1, 2, 3}, {q, q, m, m}},
        {16, 16, {0, 1, 2, 3}, {q, q, m, m}},
        {CDDCommonVariant(32.0f), 16, {0, 3}, {q, m, m}},
        {CDDCommonVariant("32"), 8, {0, 1, 2, 3}, {q, q, m, m}},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.quality.toText() + ", mode " + c.targetMode.toText());
        host->setValue(q, c.quality);
        host->setValue(m, c.targetMode);
        Filled limit = filled(oid::func2_TOT_total_status_limit);
        EXPECT_EQ(c.reads, limit.readNames());
        EXPECT_EQ(c.values, limit.values());
        // Only integer modes occur in these cases, so equality with the integer 16 gives the
        // expected manual case.
        bool manual = c.targetMode == CDDCommonVariant(16);
        EXPECT_EQ(manual ? "[0,1]" : "[1]", limit.handling());
        EXPECT_EQ(manual ? R"(["method_set_status_limit_1"])" : "[]", limit.codes("PostEdit"));
        // The default stays 3 whatever is offered.
        EXPECT_TRUE(limit.has(R"(}],"defaultValue":"int 3"})")) << limit.json;
    }
}

struct UnitCase {
    CDDCommonVariant channel;
    std::vector<int32_t> values;
    int reads;
};

TEST_F(TotalizerTest, TheUnitOffersTheGroupsOfTheSelectedChannel) {
    // Unit codes of the mass, volume and corrected-volume groups, in the order the builder offers
    // them.
    const std::vector<int32_t> mass = {1089, 1088, 1092, 1093, 1094, 34048};
    const std::vector<int32_t> volume = {1036,  1035,  1034,  1040,  1038,  1041,  33536, 33537, 33538, 1043, 33539,
                                         1048,  33540, 1051,  33541, 33542, 33543, 1049,  33544, 33545, 33546};
    const std::vector<int32_t> corrected = {1531, 1521, 1526, 1053};
    std::vector<int32_t> all = mass;
    all.insert(all.end(), volume.begin(), volume.end());
    all.insert(all.end(), corrected.begin(), corrected.end());
    // Channel 277 offers mass units, 273 volume units, 398 corrected-volume units, and 0 all three
    // groups in that order. The values 1 and 5 and the text "0" offer none. The three named
    // channels cost five reads; every other value costs six.
    const UnitCase cases[] = {
        {277, mass, 5},  {273, volume, 5}, {398, corrected, 5}, {0, all, 6},
        {1, {}, 6},      {5, {}, 6},       {CDDCommonVariant(277.0), mass, 5},
        {CDDCommonVariant("0"), {}, 6},
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.channel.toText());
        host->setValue("func2_TOT_channel_new", c.channel);
        Filled unit = filled(oid::func2_TOT_unit_tot);
        // Every read is of the channel copy func2_TOT_channel_new, never of the channel itself.
        EXPECT_EQ(std::vector<std::string>(c.reads, "func2_TOT_channel_new"), unit.readNames());
        EXPECT_EQ(c.values, unit.values());
        EXPECT_EQ("[0,1]", unit.handling());
        EXPECT_TRUE(unit.has(R"("defaultValue":"int 1034")"));
    }
    // 6 + 21 + 4 = 31, so channel 0 offers each unit exactly once.
    EXPECT_EQ(31u, all.size());
    // The model variant reaches the unit only through the channel copy's
    // offer: the unit's builder reads the copy and nothing else.
    for (int measid : {4, 8, 1}) {
        // Model variant 1 removes mass flow from the channel (see the channel test below), yet
        // with the copy at 398 the unit's offer and its reads stay the same.
        host->setValue("phys_measid", measid);
        host->setValue("func2_TOT_channel_new", 398);
        Filled unit = filled(oid::func2_TOT_unit_tot);
        EXPECT_EQ(corrected, unit.values()) << measid;
        EXPECT_EQ(std::vector<std::string>(5, "func2_TOT_channel_new"), unit.readNames());
    }
    // The helps go to the library as stored: dictionary references keep
    // their leading blank, the volume names their "|sp|" section.
    host->setValue("func2_TOT_channel_new", 0);
    Filled unit = filled(oid::func2_TOT_unit_tot);
    // A dictionary reference is passed on with its leading blank, " enum_tons_US_help", as stored.
    EXPECT_TRUE(unit.has(R"({"value":34048,"description":"ton","help":" enum_tons_US_help"})"));
    EXPECT_TRUE(unit.has(R"({"value":1034,"description":"m³","help":"Cubic meter  |de|Kubikmeter  )"
                         R"(|fr|Mètres cube  |sp|Metros cúbicos  |it|Metro cubo"})"));
    // SCF, the last corrected-volume unit, ends the enumerator list when the channel copy is 0.
    EXPECT_TRUE(unit.has(R"({"value":1053,"description":"SCF","help":"SCF"}],)"));
    EXPECT_TRUE(unit.has(R"x("label":"Unit (Totalizer)  |de|Einheit (Zählwerk)  |fr|Unité (compteur)  )x"
                         R"x(|it|Unità (contatore)  |es|Unidad (totalizador)","help":"Unit (Totalizer)  )x"));
}

// --- The channel ------------------------------------------------------------------------------

TEST_F(TotalizerTest, TheChannelOffersMassFlowUnlessTheModelVariantReadsOne) {
    // Model variant 1, as an integer or a double, drops 277 from the offer. Every other value, 0
    // included, offers 0, 277 and 273.
    const std::pair<CDDCommonVariant, std::vector<int32_t>> cases[] = {
        {4, {0, 277, 273}}, {8, {0, 277, 273}}, {1, {0, 273}}, {0, {0, 277, 273}}, {CDDCommonVariant(1.0), {0, 273}},
    };
    for (const auto& [measid, values] : cases) {
        SCOPED_TRACE(measid.toText());
        host->setValue("phys_measid", measid);
        Filled channel = filled(oid::func2_TOT_channel);
        // The model variant is read once per fill.
        EXPECT_EQ(std::vector<std::string>{"phys_measid"}, channel.readNames());
        EXPECT_EQ(values, channel.values());
        EXPECT_EQ("[0,1]", channel.handling());
        // After an edit the copy is synchronised first, then the units are saved and restored.
        EXPECT_EQ(R"(["method_integer_sync__func2_TOT_channel_WITH_func2_TOT_channel_new",)"
                  R"("method_save_and_restore_tot1_units"])",
                  channel.codes("PostEdit"));
        EXPECT_TRUE(channel.has(R"("classes":[14],"handling":[0,1],"type":{"code":4,"size":2,"maxEnumIndex":0,)"));
        EXPECT_TRUE(channel.has(R"("defaultValue":"int 273")"));
    }
    // The actions go before the handling: read first, then write.
    std::vector<std::string> calls = callsOf(oid::func2_TOT_channel);
    // Three recorded calls separate setting the actions from the first granted handling. Handling
    // 1 (read) is granted before 0 (write), on the very next call.
    EXPECT_EQ(position(calls, "CDDVariable[func2_TOT_channel].setPostEditActions()") + 3,
              position(calls, "CDDVariable[func2_TOT_channel].putHandling(1,true)"));
    EXPECT_EQ(position(calls, "CDDVariable[func2_TOT_channel].putHandling(1,true)") + 1,
              position(calls, "CDDVariable[func2_TOT_channel].putHandling(0,true)"));
}

// --- The fixed families ------------------------------------------------------------------------

TEST_F(TotalizerTest, StandardParametersAreAsTheDescriptionGivesThem) {
    // An object appears twice where two separate fragments of its JSON are checked, such as the
    // start of its type and its end.
    const std::pair<int32_t, std::string> expected[] = {
        {oid::func2_TOT_blk_reserve,
         R"("classes":[14],"handling":[1],"type":{"code":3,"size":1,"scalingFactor":1,"displayFormats":["%u"],)"
         R"("editFormats":["%u"],"maxRangeNo":-1}})"},
        {oid::func2_TOT_blk_object,
         R"("type":{"code":4,"size":1,"maxEnumIndex":2,"enumerators":[{"value":2,"description":"Function Block  )"},
        {oid::func2_TOT_blk_class,
         R"("type":{"code":4,"size":1,"maxEnumIndex":8,"enumerators":[{"value":8,"description":"Totalizer  )"},
        {oid::func2_TOT_blk_profile, R"("maxEnumIndex":16514,"enumerators":[{"value":16385,)"},
        {oid::func2_TOT_blk_profile, R"(|es|PROFIBUS PA, Simple Class B","help":""}]}})"},
        {oid::func2_TOT_blk_profile_rev,
         R"("maxEnumIndex":0,"enumerators":[{"value":602,"description":"2.90","help":""},)"},
        {oid::func2_TOT_blk_profile_rev, R"({"value":768,"description":"3.0","help":""}],"defaultValue":"int 768"}})"},
        {oid::func2_TOT_st_rev, R"("handling":[1],"type":{"code":3,"size":2,)"},
        {oid::func2_TOT_st_rev, R"("maxRangeNo":-1,"defaultValue":"int 0"}})"},
        {oid::func2_TOT_tag_desc, R"("classes":[14],"handling":[0,1],"type":{"code":7,"size":32}})"},
        {oid::func2_TOT_tag_desc, R"("label":"TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG")"},
        {oid::func2_TOT_blk_dd_rev, R"("label":"DD Revision  |de|DD-Revision  |fr|Révision DD  )"
                                    R"(|it|Revisione DD  |es|Revisión DD ")"},
        {oid::func2_TOT_blk_dd_reference, R"(el número de revisión de la descripció    n del aparato")"},
        {oid::func2_TOT_target_mode,
         R"("classes":[14],"handling":[0,1],"type":{"code":4,"size":1,"maxEnumIndex":0,"enumerators":[)"
         R"({"value":8,"description":"AUTO","help":""},{"value":16,"description":"MAN","help":""},)"
         R"({"value":128,"description":"Out of Service (O/S)  |de|Außer Betrieb  |fr|Hors service  )"
         R"(|it|Fuori servizio  |es|Fuera de servicio","help":""}],"defaultValue":"int 8"}})"},
        {oid::func2_TOT_actual_mode, R"("classes":[9,14],"handling":[1],)"},
        {oid::func2_TOT_permitted_mode,
         R"("classes":[14],"handling":[1],"type":{"code":5,"size":1,"maxBitEnumIndex":0,"bitEnumerators":[)"
         R"({"mask":8,"description":"AUTO","help":"","method":""},)"},
        {oid::func2_TOT_permitted_mode, R"("method":""}],"defaultValue":"int 8"}})"},
        {oid::func2_TOT_disabled_state_alarm_sum,
         R"("classes":[9,14],"handling":[1],"type":{"code":5,"size":2,"maxBitEnumIndex":32768,"bitEnumerators":[)"
         R"({"mask":512,"description":"Upper Limit Alarm  |de|Oberer Alarmgrenzwert  )"
         R"(|fr|Limite d'alarme supérieure  |it|Valore limite superiore allarme   )"
         R"(|es|Valor límite superior de la alarma","help":"","method":""},)"},
        {oid::func2_TOT_batch_id, R"("handling":[0,1],"type":{"code":3,"size":4,)"},
        {oid::func2_TOT_batch_phase, R"("maxRangeNo":-1,"defaultValue":"int 0"}})"},
    };
    // filled(id) is called a second time only to print the JSON when the check fails.
    for (const auto& [id, fragment] : expected) EXPECT_TRUE(filled(id).has(fragment)) << filled(id).json;

    // The eight standard parameters a user may write; all others in the range below are read-only.
    const std::set<int32_t> writable = {oid::func2_TOT_tag_desc,  oid::func2_TOT_strategy,
                                        oid::func2_TOT_alert_key, oid::func2_TOT_target_mode,
                                        oid::func2_TOT_batch_id,  oid::func2_TOT_batch_unit,
                                        oid::func2_TOT_batch_operation, oid::func2_TOT_batch_phase};
    // Every identifier from blk_reserve to batch_phase counts as a standard parameter. Each is
    // writable exactly when listed above, reads nothing from the host, and carries a help key.
    for (int32_t id = oid::func2_TOT_blk_reserve; id <= oid::func2_TOT_batch_phase; ++id) {
        Filled object = filled(id);
        EXPECT_EQ(writable.count(id) ? "[0,1]" : "[1]", object.handling()) << nameOf(id);
        EXPECT_TRUE(object.readNames().empty());
        EXPECT_TRUE(object.has(R"(","help":")")) << nameOf(id);
    }
    // The alarm sums carry the five masks, class 9 before class 14.
    for (int32_t id = oid::func2_TOT_current_state_alarm_sum; id <= oid::func2_TOT_disabled_state_alarm_sum; ++id) {
        // Covers the alarm sums from the current state to the disabled state.
        std::vector<int32_t> masks;
        Filled sum = filled(id);
        // The masks come from the filled type's bit enumerator set itself, not its JSON, so their
        // order is the order in that set.
        for (const CDDBitEnumerator& bit : sum.variable().getTypeInfo()->getBitEnumeratorSet()->items())
            masks.push_back(static_cast<int32_t>(bit.getMask()));
        EXPECT_EQ((std::vector<int32_t>{0x200, 0x400, 0x800, 0x1000, 0x8000}), masks) << nameOf(id);
        std::vector<std::string> calls = callsOf(id);
        // The classes are put in that order, not merely both present.
        EXPECT_LT(position(calls, "CDDVariableClass.putClassInfo(9,true)"),
                  position(calls, "CDDVariableClass.putClassInfo(14,true)"));
    }
}

TEST_F(TotalizerTest, ControlParametersAreAlwaysWritable) {
    const std::pair<int32_t, std::string> expected[] = {
        {oid::func2_TOT_set_tot,
         R"("classes":[9,14],"handling":[0,1],"type":{"code":4,"size":1,"maxEnumIndex":0,"enumerators":[)"
         R"({"value":0,"description":"Totalize  |de|Zählen  |fr|Compter  |it|Contatore","help":""},)"
         R"({"value":1,"description":"Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset","help":""},)"
         R"({"value":2,"description":"Preset  |de|Vorladen  |fr|Initialiser  |it|Preimposta  |es|Predeterminar",)"
         R"("help":""}],"defaultValue":"int 0"}})"},
        // No default, and 3 as the largest index.
        {oid::func2_TOT_mode_tot, R"("classes":[9,14],"handling":[0,1],"type":{"code":4,"size":1,"maxEnumIndex":3,)"},
        {oid::func2_TOT_mode_tot, R"(|es|Suspender conteo","help":""}]}})"},
        {oid::func2_TOT_mode_tot, R"("label":"Mode  |de|Betriebsart  |fr|Mode   |it|Modo  |es|Modo")"},
        {oid::func2_TOT_fail_tot, R"("classes":[14],"handling":[0,1],"type":{"code":4,"size":1,"maxEnumIndex":0,)"},
        {oid::func2_TOT_fail_tot, R"(|es|Seguridad","help":""}],"defaultValue":"int 0"}})"},
        {oid::func2_TOT_preset_tot,
         R"("classes":[14],"handling":[0,1],"type":{"code":0,"scalingFactor":1,"displayFormats":["%G"],)"
         R"("editFormats":["%G"],"maxRangeNo":-1,"defaultValue":"double 0"}})"},
    };
    // Each control parameter is fixed: its fragment holds whatever the host holds, and the fill
    // reads nothing.
    for (const auto& [id, fragment] : expected) {
        Filled object = filled(id);
        EXPECT_TRUE(object.has(fragment)) << object.json;
        EXPECT_TRUE(object.readNames().empty());
    }
}

TEST_F(TotalizerTest, AlarmRecordsAreReadOnlyAndTheirTimeStampsHaveATypeAndNothingMore) {
    const char* records[] = {"hi_hi_alm", "hi_alm", "lo_alm", "lo_lo_alm"};
    for (int r = 0; r < 4; ++r) {
        // Each record's five objects are consecutive (unacknowledged, state, time stamp, subcode,
        // value), and records are five identifiers apart. For r = 2 the first object is
        // hi_hi_alm_unacknowledged + 10, lo_alm's.
        const int32_t first = oid::func2_TOT_hi_hi_alm_unacknowledged + 5 * r;
        // hi_hi and lo_lo are alarms, hi and lo are warnings, and this changes the labels and the
        // state descriptions.
        const bool alarm = r == 0 || r == 3;
        SCOPED_TRACE(records[r]);
        Filled unacknowledged = filled(first), state = filled(first + 1), stamp = filled(first + 2),
               subcode = filled(first + 3), value = filled(first + 4);
        // Confirms the layout assumed above: the fifth object of each group is
        // func2_TOT_<record>_value.
        EXPECT_EQ(std::string("func2_TOT_") + records[r] + "_value", nameOf(first + 4));
        for (const Filled* f : {&unacknowledged, &state, &stamp, &subcode, &value}) {
            EXPECT_TRUE(f->has(R"("classes":[9,14],"handling":[1],)")) << f->json;
            // No record object asks the host anything.
            EXPECT_TRUE(f->requests.empty());
        }
        // The unacknowledged field's help is a single blank, not empty.
        EXPECT_TRUE(unacknowledged.has(R"(","help":" ","classes")"));
        EXPECT_TRUE(unacknowledged.has(alarm ? "\"label\":\"Unacknowledged Alarms"
                                             : "\"label\":\"Unacknowledged Warnings"));
        EXPECT_TRUE(unacknowledged.has(R"("type":{"code":3,"size":1,"scalingFactor":1,"displayFormats":["%u"],)"
                                       R"("editFormats":["%u"],"maxRangeNo":-1}})"));
        EXPECT_EQ((std::vector<int32_t>{0, 1}), state.values());
        EXPECT_TRUE(
            state.has(R"("type":{"code":4,"size":1,"maxEnumIndex":0,"enumerators":[{"value":0,"description":)"));
        EXPECT_TRUE(state.has(alarm ? "\"description\":\"No Alarm " : "\"description\":\"No Warning "));
        EXPECT_TRUE(state.has(R"(","help":""}],"defaultValue":"int 0"}})"));
        // The time stamp's type carries only its code, 18.
        EXPECT_TRUE(stamp.has(R"("type":{"code":18}})")) << stamp.json;
        EXPECT_TRUE(subcode.has(R"("type":{"code":3,"size":2,)"));
        EXPECT_TRUE(value.has(R"("type":{"code":0,"scalingFactor":1,"displayFormats":["%G"],"editFormats":["%G"],)"
                              R"("maxRangeNo":-1}})"));
        EXPECT_TRUE(value.has(alarm ? "\"label\":\"Alarm Output Value" : "\"label\":\"Warning Output Value"));
        // A time stamp's builder touches its type only to hand it over.
        for (const std::string& call : callsOf(first + 2)) EXPECT_EQ(std::string::npos, call.find("CDDType.")) << call;
    }
    // The four time stamps are alike; the subcodes differ in their helps only.
    auto attributes = [&](int32_t id) {
        // Compares from "attributesAvailable" onwards, leaving out the id, name, kind and class,
        // which differ between any two objects.
        std::string json = filled(id).json;
        return json.substr(json.find("\"attributesAvailable\""));
    };
    // Time stamps are compared alarm with alarm and warning with warning; the subcodes must
    // differ.
    EXPECT_EQ(attributes(oid::func2_TOT_hi_hi_alm_time_stamp), attributes(oid::func2_TOT_lo_lo_alm_time_stamp));
    EXPECT_EQ(attributes(oid::func2_TOT_hi_alm_time_stamp), attributes(oid::func2_TOT_lo_alm_time_stamp));
    EXPECT_NE(attributes(oid::func2_TOT_hi_alm_subcode), attributes(oid::func2_TOT_lo_alm_subcode));
}

TEST_F(TotalizerTest, LimitsAndHysteresisAreWritableAndShowTwoDecimals) {
    // Each limit's default as its JSON shows it; the hysteresis defaults to 0.5.
    const std::pair<int32_t, const char*> defaults[] = {
        {oid::func2_TOT_lo_lo_lim, "double -3.4e+38"}, {oid::func2_TOT_lo_lim, "double -3.4e+38"},
        {oid::func2_TOT_hi_lim, "double 3.4e+38"},     {oid::func2_TOT_hi_hi_lim, "double 3.4e+38"},
        {oid::func2_TOT_alarm_hys, "double 0.5"},
    };
    for (const auto& [id, value] : defaults) {
        Filled limit = filled(id);
        EXPECT_TRUE(limit.has(std::string(R"("classes":[14],"handling":[0,1],"type":{"code":0,"scalingFactor":1,)"
                                          R"("displayFormats":["%G",".2f"],"editFormats":["%G"],"maxRangeNo":-1,)"
                                          R"("defaultValue":")") +
                              value + "\"}}"))
            << limit.json;
        // The default and not the largest float, then the second display format.
        std::vector<std::string> calls = callsMatching(id, "CDDType.put");
        // The default is the call just before the second display format, and that format is the
        // last CDDType.put call.
        EXPECT_EQ(position(calls, std::string("CDDType.putDefaultValue(") + value + ")") + 1,
                  position(calls, "CDDType.putDisplayFormat(\".2f\")"));
        EXPECT_EQ(calls.size(), position(calls, "CDDType.putDisplayFormat(\".2f\")") + 1);
    }
    // The literal 3.4e38 is not representable as a float: converted to float and back, it becomes
    // another double.
    EXPECT_NE(3.4e38, static_cast<double>(3.4e38f));
}

// --- Commands -----------------------------------------------------------------------------

struct CommandCase {
    int32_t id;
    int index;
};

TEST_F(TotalizerTest, CommandsCarryWhatTheHandOverNamesOnTheTotalizerBlock) {
    // Maps a command's identifier to the variables the hand-over gives for its request (first) and
    // its reply (second).
    std::map<int32_t, std::pair<std::vector<int32_t>, std::vector<int32_t>>> handedOver;
    // A record with a reply fills the second list, any other fills the first. A later record for
    // the same command and side replaces an earlier one.
    for (const standin::TransactionRecord& record : host->store().transactions())
        (record.reply ? handedOver[record.command].second : handedOver[record.command].first) = record.variables;
    // A parameter name mapped to its record index in function_block_2; index 9 appears in no
    // entry.
    const std::map<std::string, int> indexes = {
        {"blk", 0},         {"st_rev", 1},     {"tag_desc", 2},  {"strategy", 3},          {"alert_key", 4},
        {"target_mode", 5}, {"mode", 6},       {"alarm", 7},     {"batch_information", 8}, {"total", 10},
        {"unit_tot", 11},   {"channel", 12},   {"set_tot", 13},  {"mode_tot", 14},         {"fail_tot", 15},
        {"preset_tot", 16}, {"alarm_hys", 17}, {"hi_hi_lim", 18}, {"hi_lim", 19},          {"lo_lim", 20},
        {"lo_lo_lim", 21},  {"hi_hi_alm", 22}, {"hi_alm", 23},   {"lo_alm", 24},           {"lo_lo_alm", 25},
    };
    std::set<std::string> written;
    int commands = 0;
    LeakGuard guard;
    // The range holds both read and write commands, 42 in all.
    for (int32_t id = oid::read_func2_TOT_blk; id <= oid::read_func2_TOT_lo_lo_alm; ++id) {
        ++commands;
        SCOPED_TRACE(nameOf(id));
        bool read = nameOf(id).rfind("read_", 0) == 0;
        // Strips "read_func2_TOT_" (15 characters) or "write_func2_TOT_" (16) to leave the
        // parameter, so "write_func2_TOT_hi_lim" gives "hi_lim".
        std::string parameter = nameOf(id).substr(read ? 15 : 16);
        if (!read) written.insert(parameter);
        Filled object = filled(id);
        // Each command looks up its block through the object store and reads nothing else.
        EXPECT_EQ((std::vector<std::string>{"getObjectStore", "getBlock function_block_2"}), object.requests);
        // Operation 2 reads the record and 3 writes it, at the index the table above gives.
        EXPECT_TRUE(object.has("\"block\":\"function_block_2\",\"index\":" + std::to_string(indexes.at(parameter)) +
                               ",\"operation\":" + (read ? "2" : "3") + ","))
            << object.json;
        auto& command = dynamic_cast<CDDCommand&>(*object.object);
        // Exactly one transaction, numbered 0, with both a request and a reply.
        ASSERT_EQ(1u, command.getTransactionSet()->items().size());
        CDDTransaction transaction(command.getTransactionSet()->items()[0]);
        EXPECT_EQ(0, transaction.getNumber());
        ASSERT_TRUE(transaction.getRequest() && transaction.getReply());
        // A read sends nothing and receives the variables; a write sends the variables and
        // receives nothing.
        EXPECT_TRUE((read ? transaction.getRequest() : transaction.getReply())->items().empty());
        std::vector<int32_t> variables;
        for (const CDDDataItem& item : (read ? transaction.getReply() : transaction.getRequest())->items()) {
            std::string name = nameOf(item.reference().definition()->getID());
            variables.push_back(item.reference().definition()->getID());
            // Status quality and status limit take complementary bits of one value, 0xFC | 0x03 =
            // 0xFF. Every other item has mask 0.
            int32_t mask = name.ends_with("_status_quality") ? 0xFC : name.ends_with("_status_limit") ? 0x03 : 0;
            std::string json;
            item.writeJson(json);
            EXPECT_EQ("{\"kind\":1,\"variable\":\"" + name + "\",\"mask\":" + std::to_string(mask) + "}", json);
        }
        // The variables must equal what the hand-over names for that side, and in the same order.
        EXPECT_EQ(read ? handedOver[id].second : handedOver[id].first, variables);
        EXPECT_FALSE(variables.empty());
    }
    // 42 commands, the same number the whole-block fill counts for ddKindCommand; 17 of them are
    // writes.
    EXPECT_EQ(42, commands);
    // No write for the block record, the static revision, the mode record,
    // the alarm summary and the four alarm records.
    EXPECT_EQ(17u, written.size());
    for (const char* readOnly : {"blk", "st_rev", "mode", "alarm", "hi_hi_alm", "hi_alm", "lo_alm", "lo_lo_alm"})
        EXPECT_EQ(0u, written.count(readOnly)) << readOnly;
}

TEST_F(TotalizerTest, TheAlarmRecordCommandsCarryTheFiveFieldsInOrder) {
    // fill, not filled, gives the object itself, so its transaction can be read directly.
    CDDTransaction transaction(
        dynamic_cast<CDDCommand&>(*fill(oid::read_func2_TOT_lo_alm)).getTransactionSet()->items()[0]);
    std::vector<int32_t> variables;
    for (const CDDDataItem& item : transaction.getReply()->items())
        variables.push_back(item.reference().definition()->getID());
    // The reply holds the five fields of the record in identifier order.
    EXPECT_EQ((std::vector<int32_t>{oid::func2_TOT_lo_alm_unacknowledged, oid::func2_TOT_lo_alm_state,
                                    oid::func2_TOT_lo_alm_time_stamp, oid::func2_TOT_lo_alm_subcode,
                                    oid::func2_TOT_lo_alm_value}),
              variables);
    // Among the limits the identifiers fall as the indices rise.
    EXPECT_TRUE(filled(oid::write_func2_TOT_hi_hi_lim).has(R"("index":18,)"));
    EXPECT_TRUE(filled(oid::write_func2_TOT_hi_hi_lim).has(R"("variable":"func2_TOT_hi_hi_lim")"));
    EXPECT_TRUE(filled(oid::read_func2_TOT_lo_lo_lim).has(R"("variable":"func2_TOT_lo_lo_lim")"));
    EXPECT_TRUE(filled(oid::read_func2_TOT_lo_lo_lim).has(R"("index":21,)"));
    // The same command whatever the ident-number selection.
    host->setValue("phys_ident_number", 0);
    // Whatever the ident number, the set_tot write produces the same JSON.
    std::string profile = filled(oid::write_func2_TOT_set_tot).json;
    host->setValue("phys_ident_number", 1);
    EXPECT_EQ(profile, filled(oid::write_func2_TOT_set_tot).json);
}

// --- Collections and relations -------------------------------------------------------------------

TEST_F(TotalizerTest, CollectionsNameTheirMembersWithEmptyHelps) {
    // The full JSON of the main collection, with exactly two members.
    EXPECT_EQ(
        R"({"id":908,"name":"func2","kind":9,"class":"CDDCollection","attributesAvailable":true,"label":"",)"
        R"("members":[{"name":"actual_mode","item":"func2_TOT_actual_mode","description":"Totalizer 1  )"
        R"(|de|Summenzähler 1","help":""},{"name":"out","item":"func2_TOT_total_value","description":)"
        R"("Totalizer 1  |de|Summenzähler 1","help":""}]})",
        filled(oid::func2).json);
    EXPECT_EQ(R"({"id":909,"name":"func2_short","kind":9,"class":"CDDCollection","attributesAvailable":true,)"
              R"("label":"","members":[{"name":"alarm_sum","item":"func2_TOT_current_state_alarm_sum",)"
              R"("description":"Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  )"
              R"(|es|Alarma agrupada","help":""}]})",
              filled(oid::func2_short).json);
    Filled blank = filled(oid::func2_blank);
    std::vector<std::pair<std::string, std::string>> members;
    // Reads the members from the filled collection; every help must be empty.
    for (const CDDMember& member : dynamic_cast<CDDCollection&>(*blank.object).getMemberSet()->items()) {
        members.emplace_back(member.name().bytes(), nameOf(member.definition()->getID()));
        EXPECT_EQ("", member.getHelp().bytes());
    }
    // Ten members in this order: the mode, the output, then the four states and the four values,
    // each from lo_lo to hi_hi.
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{
                  {"actual_mode", "func2_TOT_actual_mode"},
                  {"out", "func2_TOT_total_value"},
                  {"lo_lo_alm_state", "func2_TOT_lo_lo_alm_state"},
                  {"lo_alm_state", "func2_TOT_lo_alm_state"},
                  {"hi_alm_state", "func2_TOT_hi_alm_state"},
                  {"hi_hi_alm_state", "func2_TOT_hi_hi_alm_state"},
                  {"lo_lo_alm_value", "func2_TOT_lo_lo_alm_value"},
                  {"lo_alm_value", "func2_TOT_lo_alm_value"},
                  {"hi_alm_value", "func2_TOT_hi_alm_value"},
                  {"hi_hi_alm_value", "func2_TOT_hi_hi_alm_value"},
              }),
              members);
    EXPECT_TRUE(blank.has(R"(|it|Valore di uscita superiore  avviso  |es|)"));
    EXPECT_TRUE(blank.has(R"("description":"Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  )"));
    // One label, the empty text, and nothing asked of the host.
    EXPECT_EQ(std::vector<std::string>{"CDDCollection[func2_blank].putLabel(\"\")"},
              callsMatching(oid::func2_blank, "putLabel"));
    EXPECT_TRUE(blank.requests.empty());
}

TEST_F(TotalizerTest, TheRelationsRereadTheValuesInTheUnitAndTheUnitOnAChannelChange) {
    Filled relation = filled(oid::func2_tot_unit_relation);
    // A change of unit rereads the output value, the preset, the four limits and the hysteresis.
    EXPECT_TRUE(relation.has(R"("unit":"func2_TOT_unit_tot","reread":["func2_TOT_total_value","func2_TOT_preset_tot",)"
                             R"("func2_TOT_lo_lo_lim","func2_TOT_lo_lim","func2_TOT_hi_lim","func2_TOT_hi_hi_lim",)"
                             R"("func2_TOT_alarm_hys"]})"))
        << relation.json;
    EXPECT_TRUE(relation.requests.empty());
    // The unit's enumerators follow the channel copy, which the refresh
    // relation has the host watch; each set is handed over before it is filled.
    for (int measid : {4, 8}) {
        host->setValue("phys_measid", measid);
        host->setValue("func2_TOT_channel_new", 398);
        Filled refresh = filled(oid::CR_1940_Tot2);
        EXPECT_TRUE(refresh.has(R"("reread":["func2_TOT_unit_tot"],"changed":["func2_TOT_channel_new"]})"))
            << refresh.json;
        EXPECT_TRUE(refresh.requests.empty());
    }
    // The refresh's calls in full. Each insert is made on the set the refresh returns through its
    // getter, and attributes are declared available last.
    EXPECT_EQ((std::vector<std::string>{"new CDDVariableDefinitionSet()", "CDDRefresh[CR_1940_Tot2].setReread()",
                                        "CDDRefresh[CR_1940_Tot2].getReread()",
                                        "CDDVariableDefinitionSet.Insert(func2_TOT_unit_tot)",
                                        "new CDDVariableDefinitionSet()", "CDDRefresh[CR_1940_Tot2].setChanged()",
                                        "CDDRefresh[CR_1940_Tot2].getChanged()",
                                        "CDDVariableDefinitionSet.Insert(func2_TOT_channel_new)",
                                        "CDDRefresh[CR_1940_Tot2].putAttributesAvailable(true)"}),
              callsOf(oid::CR_1940_Tot2));
}

// --- Pages ------------------------------------------------------------------------------------

TEST_F(TotalizerTest, PagesSetTheirLabelBeforeTheirAccessAndHoldFixedItems) {
    const std::string block = "Totalizer 1  |de|Summenzähler 1";
    // Eight menus whose label is the block's own name; the others must not carry it.
    const std::set<int32_t> blockLabelled = {oid::Val_func2_out_display, oid::Page_diagnosis_func2,
                                             oid::OnlineWindow_S_alarm_func2, oid::Page_reset_func2,
                                             oid::Page_display_func2, oid::Group_display_func2,
                                             oid::OnlineDialog_simulation_func2, oid::Tab_s_func2};
    // Online menus get access 0; all others get 1.
    const std::set<int32_t> online = {oid::Page_diagnosis_func2,       oid::OnlineWindow_S_alarm_func2,
                                      oid::Page_alarm_hi_hi_alm_func2, oid::Page_alarm_hi_alm_func2,
                                      oid::Page_alarm_lo_alm_func2,    oid::Page_alarm_lo_lo_alm_func2,
                                      oid::Page_alarm_sum_func2,       oid::Page_reset_func2,
                                      oid::OnlineDialog_simulation_func2};
    std::vector<int32_t> menus;
    for (int32_t id : subsystem())
        if (module->definition(id).getKind() == ddKindMenu) menus.push_back(id);
    // 23 menus, the same count the whole-block fill gives for ddKindMenu.
    ASSERT_EQ(23u, menus.size());
    int qualified = 0;
    for (int32_t id : menus) {
        SCOPED_TRACE(nameOf(id));
        Filled menu = filled(id);
        EXPECT_TRUE(menu.has(std::string("\"access\":") + (online.count(id) ? "0" : "1")));
        EXPECT_EQ(blockLabelled.count(id) != 0, menu.has("\"label\":\"" + block + "\""));
        const std::string prefix = "CDDMenu[" + nameOf(id) + "].";
        std::vector<std::string> calls = callsOf(id);
        ASSERT_LT(3u, calls.size());
        // Each menu first clears its label, then puts its own, then its access, and only then
        // makes its item list.
        EXPECT_EQ(prefix + "putLabel(\"\")", calls[0]);
        EXPECT_EQ(0u, calls[1].rfind(prefix + "putLabel(\""));
        EXPECT_EQ(prefix + "putAccess(" + (online.count(id) ? "0" : "1") + ")", calls[2]);
        EXPECT_EQ("new CDDMenuItemList()", calls[3]);
        // Counts qualification 1 across all 23 menus; 14 are expected in total.
        for (const std::string& call : calls) qualified += call.find("putQualification(1,true)") != std::string::npos;
        // The same menu whatever the device holds.
        host->setValue("phys_measid", 4);
        // Along with phys_measid 4 set above, these values would change the menu if it depended on
        // them.
        host->setValue("phys_ident_number", 0);
        host->setValue("func2_TOT_target_mode", 16);
        EXPECT_EQ(menu.json, filled(id).json);
        // Values are cleared so that the next menu is filled with none set.
        host->clearValues();
    }
    EXPECT_EQ(14, qualified);
}

TEST_F(TotalizerTest, PagesNameTheirItemsInOrder) {
    // The reset page holds the totalizer's values and mode, then both methods, which carry no
    // qualification.
    EXPECT_TRUE(filled(oid::Page_reset_func2)
                    .has(R"("items":[{"item":"func2_TOT_total_value","qualifications":[1]},)"
                         R"({"item":"func2_TOT_preset_tot"},)"
                         R"({"item":"func2_TOT_total_status_quality","qualifications":[1]},)"
                         R"({"item":"func2_TOT_total_status_limit","qualifications":[1]},)"
                         R"({"item":"func2_TOT_mode_tot","qualifications":[1]},)"
                         R"({"item":"func2_TOT_channel","qualifications":[1]},{"item":"func2_reset_totalizer"},)"
                         R"({"item":"func2_preset_totalizer"}]})"));
    // The settings tab holds parameters, then two sub-menus, the batch information and the limits.
    EXPECT_TRUE(filled(oid::Tab_s_func2)
                    .has(R"("items":[{"item":"func2_TOT_st_rev"},{"item":"func2_TOT_channel_new"},)"
                         R"({"item":"func2_TOT_unit_tot"},{"item":"func2_TOT_mode_tot"},)"
                         R"({"item":"func2_TOT_preset_tot"},)"
                         R"({"item":"func2_TOT_fail_tot"},{"item":"Tab_s_func2_tot_batch_info"},)"
                         R"({"item":"Tab_s_func2_tot_limits"}]})"));
    // The alarm window opens with the overview, then the summary, then the four records from hi_hi
    // to lo_lo.
    EXPECT_TRUE(filled(oid::OnlineWindow_S_alarm_func2)
                    .has(R"("items":[{"item":"Page_alarm_overview_func2"},{"item":"Page_alarm_sum_func2"},)"
                         R"({"item":"Page_alarm_hi_hi_alm_func2"},{"item":"Page_alarm_hi_alm_func2"},)"
                         R"({"item":"Page_alarm_lo_alm_func2"},{"item":"Page_alarm_lo_lo_alm_func2"}]})"));
    // A record's page shows all of it but the time stamp, its limit qualified before its value.
    Filled page = filled(oid::Page_alarm_lo_alm_func2);
    EXPECT_TRUE(page.has(R"("label":"Lower Limit Warning  |de|Warngrenze Unten  |fr|Limite d'avertissement )"
                         R"(inférieure  |it|Limite di avviso inferiore  |es|Límite inferior de advertencia",)"));
    EXPECT_TRUE(page.has(R"("items":[{"item":"func2_TOT_lo_alm_unacknowledged"},{"item":"func2_TOT_lo_alm_state"},)"
                         R"({"item":"func2_TOT_lo_alm_subcode"},{"item":"func2_TOT_lo_lim","qualifications":[1]},)"
                         R"({"item":"func2_TOT_lo_alm_value"}]})"));
    // The simulation dialog has access 1 and one page.
    EXPECT_TRUE(filled(oid::OnlineDialog_simulation_func2_TOT)
                    .has(R"("access":1,"items":[{"item":"Page_simulation_output_func2_TOT"}]})"));
    // The input group shows only the channel, with qualification 1.
    EXPECT_TRUE(filled(oid::Group_display_func2_in)
                    .has(R"("items":[{"item":"func2_TOT_channel","qualifications":[1]}]})"));
}

TEST_F(TotalizerTest, TheOutputGroupTakesTheAlarmSummaryFromItsCollection) {
    LeakGuard guard;
    Filled group = filled(oid::Group_display_func2_out);
    EXPECT_TRUE(group.has(R"({"item":"func2_TOT_current_state_alarm_sum","description":"Alarm Summary  )"
                          R"(|de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada",)"
                          R"("help":""}]})"))
        << group.json;
    // The group asks for the collection, then its alarm_sum member, then the collection again,
    // each lookup starting with getObjectStore.
    EXPECT_EQ((std::vector<std::string>{"getObjectStore", "getCollection func2_short", "getObjectStore",
                                        "getCollectionMember func2_short alarm_sum", "getObjectStore",
                                        "getCollection func2_short"}),
              group.requests);
}

// --- The descriptor ----------------------------------------------------------------------------

TEST_F(TotalizerTest, TotalizerOneIsItsOwnTwinAndNamesItsDeviceWideObjects) {
    const totalizer::Totalizer& t = totalizer::kTotalizer1;
    // For Totalizer 1, every object is its own twin and its own role, and every object belongs to
    // Totalizer 1.
    for (int32_t id : subsystem()) {
        EXPECT_EQ(id, totalizer::twin(t, id));
        EXPECT_EQ(id, totalizer::roleOf(t, id));
        EXPECT_EQ(&t, &totalizer::totalizerOf(id));
    }
    // Built with the device-wide objects, not by the template.
    EXPECT_THROW(totalizer::totalizerOf(oid::function_block_2), std::logic_error);
    // func3 belongs to Totalizer 2: roleOf under Totalizer 1 throws, while totalizerOf names
    // Totalizer 2.
    EXPECT_THROW(totalizer::roleOf(t, oid::func3), std::logic_error);
    EXPECT_EQ(&totalizer::kTotalizer2, &totalizer::totalizerOf(oid::func3));
    // phys_measid belongs to no totalizer.
    EXPECT_THROW(totalizer::totalizerOf(oid::phys_measid), std::logic_error);
    EXPECT_THROW(totalizer::twin(t, oid::phys_measid), std::logic_error);
    // The descriptor's identifiers, checked by name: the device-wide objects, the local
    // bookkeeping variables and the refresh relation.
    const std::pair<int32_t, const char*> named[] = {
        {t.outside.blockObject, "function_block_2"},
        {t.outside.channelCopy, "func2_TOT_channel_new"},
        {t.outside.copyChannel, "method_integer_sync__func2_TOT_channel_WITH_func2_TOT_channel_new"},
        {t.outside.saveAndRestoreUnits, "method_save_and_restore_tot1_units"},
        {t.outside.alarmOverview, "Page_alarm_overview_func2"},
        {t.bookkeeping.channel, "local_func2_TOT_channel_new"},
        {t.bookkeeping.massFlowUnit, "local_tot1_unit_massflow"},
        {t.bookkeeping.volumeFlowUnit, "local_tot1_unit_volflow"},
        {t.bookkeeping.correctedVolumeFlowUnit, "local_tot1_unit_ref_volflow"},
        {t.refreshRelation, "CR_1940_Tot2"},
    };
    for (const auto& [id, name] : named) EXPECT_EQ(name, nameOf(id));
}

// The other two totalizers lie in three ranges of their own, the block
// object between the first two: their descriptors find every object's twin
// by its name.
TEST_F(TotalizerTest, ThreeRangesPlaceTheObjectsOfEveryTotalizer) {
    const totalizer::Totalizer& func3 = totalizer::kTotalizer2;
    const totalizer::Totalizer& func4 = totalizer::kTotalizer3;
    for (const auto& [t, token] : {std::pair{&func3, "func3"}, std::pair{&func4, "func4"}}) {
        SCOPED_TRACE(token);
        int objects = 0;
        for (int32_t role : subsystem()) {
            // The refresh relation has no twin; the other descriptors throw for it, as checked
            // below.
            if (role == oid::CR_1940_Tot2) continue;
            std::string name = nameOf(role);
            // The twin's name is the role's with its first "func2" replaced by the token, so
            // "func2_TOT_channel" becomes "func3_TOT_channel".
            name.replace(name.find("func2"), 5, token);
            EXPECT_EQ(name, nameOf(totalizer::twin(*t, role)));
            // roleOf undoes twin for each object.
            EXPECT_EQ(role, totalizer::roleOf(*t, totalizer::twin(*t, role)));
            ++objects;
        }
        // 133 is the 134 identifiers of subsystem() minus the skipped refresh relation.
        EXPECT_EQ(133, objects);
        // Each block object's role is function_block_2, and the instance's first standard
        // parameter comes right after it.
        EXPECT_EQ(oid::function_block_2, totalizer::roleOf(*t, t->outside.blockObject));
        EXPECT_EQ(t->outside.blockObject + 1, totalizer::twin(*t, oid::func2_TOT_blk_reserve));
        EXPECT_THROW(totalizer::roleOf(*t, oid::CR_1940_Tot2), std::logic_error);
        EXPECT_THROW(totalizer::twin(*t, oid::CR_1940_Tot2), std::logic_error);
    }
}

// Totalizer 1's block object lies among the device-wide objects, which
// build it; the descriptor's rule builds the same block.
TEST_F(TotalizerTest, TheDescriptorsBlockRuleBuildsTheBlockTheDeviceWideObjectsBuild) {
    // Ident number 0 gives block number 4, while 1 and 2 both give 7.
    for (const auto& [identNumber, number] : {std::pair{0, 4}, std::pair{1, 7}, std::pair{2, 7}}) {
        SCOPED_TRACE(identNumber);
        host->setValue("phys_ident_number", identNumber);
        Filled registered = filled(oid::function_block_2);
        // A fresh block of kind 0 for the descriptor's rule to fill.
        CDDBlock block(module->definition(oid::function_block_2), static_cast<enumDDBlockKind>(0));
        // Marks the end of the host's request list, so that only the rule's own requests are
        // compared.
        size_t before = host->requests().size();
        // The rule returns the block it was given, after asking the host exactly what the
        // registered fill asked.
        EXPECT_EQ(&block, totalizer::blockObject(*module, 1, &block));
        EXPECT_EQ(registered.requests, std::vector<std::string>(host->requests().begin() + before,
                                                                host->requests().end()));
        EXPECT_EQ((std::vector<std::string>{"getObjectStore", "getVariableValue phys_ident_number"}),
                  registered.requests);
        // Wraps the block's JSON in braces so that it compares with the registered fill's whole
        // text.
        std::string json = "{";
        block.writeJson(json);
        EXPECT_EQ(registered.json, json + "}");
        EXPECT_TRUE(registered.has(R"("blockType":2,"number":)" + std::to_string(number) + R"(,"blockKind":0})"));
    }
}

}  // namespace
