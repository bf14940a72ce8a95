// The transducer block's objects: every object of the subsystem filled and
// every method run, the families as the description gives them, the
// attributes that follow the host's current values (with the reads they
// cost), the commands against the transaction hand-over, and the pages with
// their collection member.
#include "core/text.h"
#include "registry/object_ids.h"
#include "tests/support/built_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using testsupport::Filled;
using testsupport::LeakGuard;
using testsupport::position;
using testsupport::textOf;

// The subsystem's identifiers.
std::vector<int32_t> subsystem() { return testsupport::objectsIn({{63, 68}, {134, 295}}); }

// Fixture over the built module: the tests reach the scripted host, the module and the helpers
// filled, callsOf, attributes and nameOf through the base class, and this class adds only a way to
// pull the putHandling arguments out of one object's recorded builder trace.
class TransducerTest : public testsupport::BuiltModuleTest {
protected:
    // The putHandling calls of one fill, in order: "0,false", ...
    std::vector<std::string> handlingCalls(int32_t id) {
        std::vector<std::string> calls;
        // The prefix carries the object's own name, so putHandling calls that the same builder
        // makes on any other variable in the trace are not counted.
        std::string prefix = "CDDVariable[" + nameOf(id) + "].putHandling(";
        // rfind(prefix, 0) == 0 is a starts-with test, and the substr drops the prefix and the
        // closing parenthesis, so "CDDVariable[x].putHandling(0,false)" yields "0,false".
        for (const std::string& call : callsOf(id))
            if (call.rfind(prefix, 0) == 0) calls.push_back(call.substr(prefix.size(), call.size() - prefix.size() - 1));
        // The order is the order of the trace; the vector is empty when the builder never calls
        // putHandling on this variable.
        return calls;
    }
};


// The language tags of a multi-language text, in order: "de fr it es".
std::string tagsOf(const std::string& text) {
    // Collects the tags separated by single spaces; the conditional leaves out the space before
    // the first one.
    std::string tags;
    // Each "  |" may open a language section, and it counts only when the character five places on
    // is another bar. In "Gut  |fr|Bon", at+3 and at+4 give "fr" and at+5 is '|'. The bound check
    // stops the read past the end of the text, and the search goes on from at+3 so the same
    // separator is not found again.
    for (size_t at = text.find("  |"); at != std::string::npos; at = text.find("  |", at + 3))
        if (at + 5 < text.size() && text[at + 5] == '|') tags += (tags.empty() ? "" : " ") + text.substr(at + 3, 2);
    // A text with no separator, such as a help given in English alone, yields an empty string,
    // which is what the unit tests expect for those codes.
    return tags;
}

// --- The whole subsystem ----------------------------------------------------------

TEST_F(TransducerTest, FillsEveryObjectAndRunsEveryMethodWithoutALeak) {
    // What each object reads of the host; every other one reads nothing.
    testsupport::WholeFill expected;
    // How many host reads each object's fill costs. Two objects read twice; the later tests show
    // that the nominal diameter reads its unit and then the access status, and that the private
    // code's count depends on the access status.
    expected.reads = {
        {oid::trans1_blk_class, 1},          {oid::trans1_calibration_factor, 1},
        {oid::trans1_volume_flow_units, 1},  {oid::select_Totalizer, 1},
        {oid::trans1_define_private_code, 1}, {oid::local_define_private_code, 2},
        {oid::trans1_system_reset, 1},       {oid::trans1_system_reset_device, 1},
        {oid::trans1_nominal_diameter, 2},
    };
    // The display page is the one object that also asks the host for collections: two collection
    // lookups and one member lookup, matching the request list checked in the member-item test.
    expected.requests = {{oid::Page_display_trans1, {.collections = 2, .members = 1}}};
    // Seeds the scripted runtime's integer store, the same store that the methods' putIntValue
    // writes land in, before every method of the subsystem is run.
    host->script().ints["trans1_system_reset"] = 1;
    // fillWhole returns counts per object kind; the subsystem holds 25 methods, each one run here.
    EXPECT_EQ(25, fillWhole(subsystem(), expected)[ddKindMethod]);
}

// --- The block object and its header ----------------------------------------------------

TEST_F(TransducerTest, TheBlockObjectIsTheTransducerBlockOne) {
    // The block object's whole attribute text: block type 1, number 1, block kind 0.
    EXPECT_EQ(R"("attributesAvailable":true,"blockType":1,"number":1,"blockKind":0})",
              attributes(oid::transducer_block_1));
    // The support helper gives the builder trace that every block object is expected to produce
    // for a name, type and number.
    EXPECT_EQ(testsupport::trace::blockObject("transducer_block_1", 1, 1), callsOf(oid::transducer_block_1));
}

// Header variables are checked by fragments, so only the listed part of each object's JSON has to
// match and the label and help around it may differ.
TEST_F(TransducerTest, HeaderVariablesAreAsTheDescriptionGivesThem) {
    // Each fragment is a tail of the object's JSON, from the classes or the type up to its closing
    // braces, except the permitted mode's, which stops inside its bit list.
    const std::pair<int32_t, std::string> expected[] = {
        {oid::trans1_st_rev,
         R"("classes":[14],"handling":[1],"type":{"code":3,"size":2,"scalingFactor":1,"displayFormats":["%u"],)"
         R"("editFormats":["%u"],"maxRangeNo":-1,"defaultValue":"int 0"}})"},
        {oid::trans1_blk_dd_reference,
         R"("classes":[14],"handling":[1],"type":{"code":3,"size":4,"scalingFactor":1,"displayFormats":["%u"],)"
         R"("editFormats":["%u"],"maxRangeNo":-1}})"},
        {oid::trans1_tag_desc, R"("classes":[14],"handling":[0,1],"type":{"code":7,"size":32}})"},
        {oid::trans1_normal_mode,
         R"("classes":[14],"handling":[1],"type":{"code":4,"size":1,"maxEnumIndex":8,)"
         R"("enumerators":[{"value":8,"description":"AUTO","help":""}]}})"},
        {oid::trans1_target_mode,
         R"("classes":[14],"handling":[0,1],"type":{"code":4,"size":1,"maxEnumIndex":0,)"
         R"("enumerators":[{"value":8,"description":"AUTO","help":""},{"value":16,"description":"MAN","help":""}],)"
         R"("defaultValue":"int 8"}})"},
        {oid::trans1_blk_profile_rev,
         R"("type":{"code":4,"size":2,"maxEnumIndex":0,"enumerators":[{"value":512,"description":"2.0","help":""},)"
         R"({"value":605,"description":"2.93","help":""},{"value":607,"description":"2.95","help":""},)"
         R"({"value":768,"description":"3.0","help":""}],"defaultValue":"int 768"}})"},
        {oid::trans1_permitted_mode,
         R"("classes":[14],"handling":[1],"type":{"code":5,"size":1,"maxBitEnumIndex":0,"bitEnumerators":[)"
         R"({"mask":2,"description":"Remote Cascade (RCAS)  |de|Fernkaskade  |fr|Cascade déportée  )"
         R"(|it|Cascata remota  |es|Cascada remota ","help":"","method":""},)"
         R"({"mask":8,"description":"AUTO","help":"","method":""},{"mask":16,"description":"MAN","help":"","method":""},)"},
        {oid::trans1_disabled_state_alarm_sum,
         R"("classes":[9,14],"handling":[1],"type":{"code":5,"size":2,"maxBitEnumIndex":32768,"bitEnumerators":[)"
         R"({"mask":0,"description":"No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma",)"
         R"("help":"","method":""},{"mask":32768,"description":"Parameter modification  |de|Parametersatz-Änderung  )"
         R"(|fr|Modification du jeu de paramètres  |it|Modifica set di parametri  |es|Modificación de los parámetros",)"
         R"("help":"","method":""}]}})"},
    };
    // On failure the object's whole JSON is printed, so the differing part can be found.
    for (const auto& [id, fragment] : expected) EXPECT_TRUE(filled(id).has(fragment)) << filled(id).json;
    // The permitted mode's fragment stops inside its bit list, so its default value is checked
    // apart.
    EXPECT_TRUE(filled(oid::trans1_permitted_mode).has(R"("defaultValue":"int 8")"));

    // Only the tag, strategy, alert key and target mode may be written; every
    // header variable has a label and a help, the ones given by their
    // English section in all five languages.
    const std::set<int32_t> writable = {oid::trans1_tag_desc, oid::trans1_strategy, oid::trans1_alert_key,
                                        oid::trans1_target_mode};
    // Raw identifiers inside the header range whose help is given by its English section; only
    // these must carry a German part before the French one.
    const std::set<int32_t> englishGiven = {151, 153, 154, 155, 156, 159, 160, 163, 164, 165, 166, 168, 169, 170};
    // The loop walks every identifier from the reserve parameter to the disabled alarm summary, so
    // it relies on the header variables being numbered without gaps.
    for (int32_t id = oid::trans1_blk_reserve; id <= oid::trans1_disabled_state_alarm_sum; ++id) {
        Filled object = filled(id);
        // Only the four writable variables may have handling [0,1]; every other header variable
        // must be read-only with [1].
        EXPECT_EQ(writable.count(id) ? "[0,1]" : "[1]", object.handling()) << nameOf(id);
        // Every header variable needs a label; an empty one fails here.
        EXPECT_NE("", textOf(object.json, "label")) << nameOf(id);
        std::string help = textOf(object.json, "help");
        // Each position is npos when that section is missing.
        size_t de = help.find("  |de|"), fr = help.find("  |fr|"), it = help.find("  |it|"), es = help.find("  |es|");
        // npos is the largest size_t, so a missing French or Italian section makes one of the
        // less-than tests fail, and es must be found as well; together the three checks require
        // all three sections in this order.
        EXPECT_TRUE(fr < it && it < es && es != std::string::npos) << nameOf(id);
        if (englishGiven.count(id)) {
            // Only helps given in English are held to a German section before the French one; for
            // the others de may be npos.
            EXPECT_LT(de, fr) << nameOf(id);
        }
    }
}

// The helps the description gives only by their English section are worded
// as every other block of the device words the same profile parameter, byte
// for byte; the ones the transducer block words apart stay its own.
TEST_F(TransducerTest, HeaderHelpsAreTheTextsEveryBlockGivesTheSameParameter) {
    // Each transducer parameter is paired with the same profile parameter in other blocks of the
    // device; the zero-point units are paired with the analog input output units.
    const std::pair<int32_t, std::vector<int32_t>> sameHelp[] = {
        {oid::trans1_blk_reserve, {oid::phys_blk_reserve, oid::func1_AI_blk_reserve, oid::func2_TOT_blk_reserve}},
        {oid::trans1_blk_dd_reference, {oid::phys_blk_dd_reference, oid::func2_TOT_blk_dd_reference}},
        {oid::trans1_blk_dd_rev, {oid::phys_blk_dd_rev, oid::func2_TOT_blk_dd_rev}},
        {oid::trans1_blk_execution_time, {oid::phys_blk_execution_time, oid::func2_TOT_blk_execution_time}},
        {oid::trans1_st_rev, {oid::phys_st_rev, oid::func1_AI_st_rev, oid::func2_TOT_st_rev}},
        {oid::trans1_tag_desc, {oid::phys_tag_desc, oid::func2_TOT_tag_desc}},
        {oid::trans1_strategy, {oid::phys_strategy, oid::func2_TOT_strategy}},
        {oid::trans1_alert_key, {oid::phys_alert_key, oid::func2_TOT_alert_key}},
        {oid::trans1_actual_mode, {oid::phys_actual_mode, oid::func1_AI_actual_mode, oid::func2_TOT_actual_mode}},
        {oid::trans1_permitted_mode, {oid::phys_permitted_mode, oid::func2_TOT_permitted_mode}},
        {oid::trans1_normal_mode, {oid::phys_normal_mode, oid::func2_TOT_normal_mode}},
        {oid::trans1_zero_point_units, {oid::func12_AI_out_unit, oid::func1_AI_out_unit}},
    };
    // The other blocks' helps must equal the transducer's help byte for byte, spacing included.
    for (const auto& [id, others] : sameHelp) {
        const std::string help = textOf(filled(id).json, "help");
        for (int32_t other : others) EXPECT_EQ(textOf(filled(other).json, "help"), help) << nameOf(id);
    }
    // A spot check of the French wording of the reserve parameter's help, with the Italian section
    // starting right after it.
    EXPECT_NE(std::string::npos,
              textOf(filled(oid::trans1_blk_reserve).json, "help")
                  .find("  |fr|Le paramètre est réservé et ne contient pas de données importantes.  |it|"));
    // A spot check that the unit help carries its German section with this wording.
    EXPECT_NE(std::string::npos, textOf(filled(oid::trans1_zero_point_units).json, "help")
                                     .find("  |de|Physikal. Einheit angezeigt mit dem digitalen Wert"));
    // The parent class, the class and the number of parameters: the block's own.
    for (auto [id, other] : {std::pair{oid::trans1_blk_parent_class, oid::phys_blk_parent_class},
                             std::pair{oid::trans1_blk_class, oid::phys_blk_class},
                             std::pair{oid::trans1_blk_highest_rel_offset, oid::phys_blk_num_parameters}})
        EXPECT_NE(textOf(filled(other).json, "help"), textOf(filled(id).json, "help")) << nameOf(id);
    // The cubic foot per second as the profile's unit table words it.
    EXPECT_TRUE(filled(oid::trans1_volume_flow_units)
                    .has(R"({"value":1356,"description":"ft³/s","help":"Cubic feet per second  |de|Kubikfuss pro )"
                         R"(Sekunde  |fr|Pieds cube par seconde  |it|Piedi cubi al secondo   |es|Pies cúbicos por )"
                         R"(segundo"})"));
}

// The current alarm summary's first bit enumerator is followed through its builder calls, from
// creation to deletion.
TEST_F(TransducerTest, ABitEnumeratorNamesAnEmptyMethodThatTheBuilderDeletes) {
    std::vector<std::string> calls = callsOf(oid::trans1_current_state_alarm_sum);
    // The first bit enumerator, the one created for mask 0.
    size_t first = position(calls, "new CDDBitEnumerator(0)");
    // Guards the eight-call window taken after it, so the slice below cannot run past the trace.
    ASSERT_LT(first + 8, calls.size());
    // Each bit gets a new empty definition as its method, is added to the type's bit set and is
    // deleted, while its definition stays alive.
    EXPECT_EQ((std::vector<std::string>{"CDDBitEnumerator.putDescription(\"No Alarm  |de|Kein Alarm  "
                                        "|fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma\")",
                                        "CDDBitEnumerator.putHelp(\"\")", "new CDDDefinition()",
                                        "CDDBitEnumerator.putMethod()",
                                        "CDDVariable[trans1_current_state_alarm_sum].getTypeInfo()",
                                        "CDDType.getBitEnumeratorSet()", "CDDBitEnumeratorSet.Add()",
                                        "delete CDDBitEnumerator"}),
              std::vector<std::string>(calls.begin() + first + 1, calls.begin() + first + 9));
    // Each bit's empty method definition lives until the builder ends.
    const size_t bits = std::count(calls.begin(), calls.end(), "new CDDDefinition()");
    // Every definition created for a bit is deleted; an unequal count would mean one leaks.
    EXPECT_EQ(bits, std::count(calls.begin(), calls.end(), "delete CDDDefinition"));
    // All the definition deletions are the last calls of the trace, so they happen only when the
    // builder returns.
    EXPECT_EQ(std::vector<std::string>(bits, "delete CDDDefinition"),
              std::vector<std::string>(calls.end() - bits, calls.end()));
    // Class 9 before 14, the size and index before the bits, the handling after them.
    EXPECT_LT(position(calls, "CDDVariableClass.putClassInfo(9,true)"),
              position(calls, "CDDVariableClass.putClassInfo(14,true)"));
    // The maximum bit index is set before the first bit enumerator is created.
    EXPECT_LT(position(calls, "CDDType.putMaxBitEnumIndex(32768)"), first);
    // The handling is set only after the first bit enumerator.
    EXPECT_LT(first, position(calls, "CDDVariable[trans1_current_state_alarm_sum].putHandling(1,true)"));
}

// One host value for the parent class and what the block class must then offer.
struct ClassCase {
    const char* what;
    // A variant, so integer, float and text parent classes can be tried.
    CDDCommonVariant parentClass;
    std::vector<int32_t> values;
    // Only a prefix of the description is compared, so the translations that follow it may differ.
    const char* first;  // the description of value 1
};

// The block class reads the parent class from the host and offers the group that belongs to it.
TEST_F(TransducerTest, TheBlockClassOffersTheGroupOfTheParentClassTheHostHolds) {
    // Float 3.0 gives the same group as integer 3; class 5, class 7, the unknown 252 and the text
    // "3" all fall back to the group whose value 1 is "Standard"; every group ends with 250 to
    // 253.
    const ClassCase cases[] = {
        {"pressure", 1, {1, 2, 3, 250, 251, 252, 253}, "Differential"},
        {"temperature", 2, {1, 2, 3, 16, 17, 18, 250, 251, 252, 253}, "Thermocouple (TC)"},
        {"flow", 3, {1, 2, 3, 4, 5, 250, 251, 252, 253}, "Electromagnetic Flow"},
        {"flow, as a float", CDDCommonVariant(3.0f), {1, 2, 3, 4, 5, 250, 251, 252, 253}, "Electromagnetic Flow"},
        {"level", 4, {1, 2, 4, 250, 251, 252, 253}, "Hydrostatic Level Meter"},
        {"binary I/O, the default", 6, {1, 250, 251, 252, 253}, " trans_DI_blk_class_IO"},
        {"no class 5", 5, {1, 250, 251, 252, 253}, "Standard"},
        {"analyser", 7, {1, 250, 251, 252, 253}, "Standard"},
        {"unknown", 252, {1, 250, 251, 252, 253}, "Standard"},
        {"a text", CDDCommonVariant("3"), {1, 250, 251, 252, 253}, "Standard"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The host value changes before every fill, so each case sees only its own parent class.
        host->setValue("trans1_blk_parent_class", c.parentClass);
        Filled object = filled(oid::trans1_blk_class);
        EXPECT_EQ(c.values, object.values());
        // Exactly one host read per fill: the parent class.
        EXPECT_EQ(1, object.reads);
        EXPECT_TRUE(object.has(std::string("{\"value\":1,\"description\":\"") + c.first)) << object.json;
        // The default 252 follows the last enumerator in every group.
        EXPECT_TRUE(object.has(R"(}],"defaultValue":"int 252"}})")) << object.json;
        // The block class stays read-only whatever the parent class.
        EXPECT_EQ("[1]", object.handling());
    }
    // The parent class itself: no class 5, default 6.
    Filled parent = filled(oid::trans1_blk_parent_class);
    // The parent class offers 1 to 7 without 5, then 252.
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 4, 6, 7, 252}), parent.values());
    EXPECT_TRUE(parent.has(R"("defaultValue":"int 6")"));
}

// --- Commands -------------------------------------------------------------------------

// The commands of the subsystem carry, in order, the variables the
// transaction hand-over names for them, with the status masks on the status
// parts; a read in its reply, a write in its request; on the transducer
// block, one block from the host per fill.
TEST_F(TransducerTest, CommandsCarryWhatTheHandOverNamesOnTheTransducerBlock) {
    // The host's transaction hand-over, by command: request variables in first, reply variables in
    // second.
    std::map<int32_t, std::pair<std::vector<int32_t>, std::vector<int32_t>>> handedOver;
    for (const standin::TransactionRecord& record : host->store().transactions())
        (record.reply ? handedOver[record.command].second : handedOver[record.command].first) = record.variables;
    // Counts the commands met, so a change in the subsystem's command total is caught.
    int commands = 0;
    // The guard spans all the fills, so a leak in any command builder fails the test.
    LeakGuard guard;
    for (int32_t id : subsystem()) {
        // Only commands are checked here; every other kind is skipped.
        if (module->definition(id).getKind() != ddKindCommand) continue;
        ++commands;
        SCOPED_TRACE(nameOf(id));
        // A name starting with "read_" makes a read; every other command is taken as a write.
        bool read = nameOf(id).rfind("read_", 0) == 0;
        Filled object = filled(id);
        EXPECT_TRUE(object.has(std::string("\"block\":\"transducer_block_1\",\"index\":")));
        // Operation 2 for a read, 3 for a write.
        EXPECT_TRUE(object.has(read ? "\"operation\":2" : "\"operation\":3"));
        // A reference dynamic_cast throws std::bad_cast when the object is not a command, which
        // ends the test with an error.
        auto& command = dynamic_cast<CDDCommand&>(*object.object);
        // Exactly one transaction per command; the ASSERT stops before items()[0] on an empty set.
        ASSERT_EQ(1u, command.getTransactionSet()->items().size());
        CDDTransaction transaction(command.getTransactionSet()->items()[0]);
        // The single transaction is number 0.
        EXPECT_EQ(0, transaction.getNumber());
        // Both lists must exist even though one of them stays empty.
        ASSERT_TRUE(transaction.getRequest() && transaction.getReply());
        // A read carries its variables in the reply, a write in the request.
        const CDDDataItemList& carrying = read ? *transaction.getReply() : *transaction.getRequest();
        // The other side must hold no items.
        EXPECT_TRUE((read ? transaction.getRequest() : transaction.getReply())->items().empty());
        std::vector<int32_t> variables;
        for (const CDDDataItem& item : carrying.items()) {
            // The variable each data item references.
            int32_t variable = item.reference().definition()->getID();
            variables.push_back(variable);
            std::string name = nameOf(variable);
            // A quality status keeps the upper six bits with 0xFC, a limit status the lower two
            // with 0x03, and any other variable has mask 0. For
            // "trans1_volume_flow_status_quality" the JSON must show "mask":252.
            int32_t mask = name.ends_with("_status_quality") ? 0xFC : name.ends_with("_status_limit") ? 0x03 : 0;
            std::string json;
            item.writeJson(json);
            // Every item is of kind 1 and names its variable by name.
            EXPECT_EQ("{\"kind\":1,\"variable\":\"" + name + "\",\"mask\":" + std::to_string(mask) + "}", json);
        }
        // The carried variables must equal the hand-over's list for that command, in the same
        // order.
        EXPECT_EQ(read ? handedOver[id].second : handedOver[id].first, variables);
    }
    EXPECT_EQ(12 + 44, commands);
}

TEST_F(TransducerTest, CommandsAddressTheirParameterByItsRelativeIndex) {
    // Relative indexes of a sample of the commands, reads and writes alike.
    const std::pair<int32_t, int32_t> indexes[] = {
        {oid::read_trans1_blk, 0},
        {oid::read_trans1_st_rev, 1},
        {oid::write_trans1_alert_key, 4},
        {oid::write_trans1_target_mode, 5},
        {oid::read_trans1_mode, 6},
        {oid::read_trans1_alarm, 7},
        {oid::read_trans1_calibration_factor, 8},
        {oid::write_trans1_zero_point_adjust, 13},
        {oid::write_trans1_nominal_size, 15},
        {oid::write_trans1_nominal_size_units, 16},
        {oid::read_trans1_volume_flow_lower_limit, 19},
        {oid::read_trans1_volume_flow_upper_limit, 20},
        {oid::read_trans1_mass_flow_lo_limit, 23},
        {oid::read_trans1_mass_flow_hi_limit, 24},
        {oid::write_trans1_density_lo_limit, 27},
        {oid::write_trans1_density_hi_limit, 28},
        {oid::read_trans1_temperature_lo_limit, 31},
        {oid::read_trans1_temperature_hi_limit, 32},
        {oid::read_trans1_sampling_freq_value, 41},
        {oid::read_trans1_volume_flow, 53},
        {oid::read_trans1_volume_flow_units, 54},
    };
    // The comma after the number keeps index 1 from matching inside 13 or 15.
    for (const auto& [id, index] : indexes)
        EXPECT_TRUE(filled(id).has("\"index\":" + std::to_string(index) + ",")) << nameOf(id);
    // A write addresses the index of its read.
    std::map<std::string, int> readIndexes;
    // Writes are kept as pairs rather than a map, so two writes of the same parameter would both
    // be checked.
    std::vector<std::pair<std::string, int>> writeIndexes;
    for (int32_t id : subsystem()) {
        if (module->definition(id).getKind() != ddKindCommand) continue;
        // Commands only; each is filled and its JSON searched for the index.
        std::string name = nameOf(id), json = filled(id).json;
        // stoi reads from just after "\"index\":" (eight characters) and stops at the comma, so
        // "\"index\":13," gives 13.
        int index = std::stoi(json.substr(json.find("\"index\":") + 8));
        // The parameter is the name without its prefix: "read_" is five characters, "write_" six,
        // so write_trans1_alert_key gives trans1_alert_key.
        if (name.starts_with("read_")) readIndexes[name.substr(5)] = index;
        else writeIndexes.emplace_back(name.substr(6), index);
    }
    // 24 write commands are expected.
    EXPECT_EQ(4u + 20u, writeIndexes.size());
    // at() throws std::out_of_range when a write has no read of the same parameter, which ends the
    // test with an error instead of a comparison.
    for (const auto& [parameter, index] : writeIndexes) EXPECT_EQ(readIndexes.at(parameter), index) << parameter;
}

// Follows one write command's transaction build from setRequest onwards.
TEST_F(TransducerTest, AWriteCommandFillsItsRequestBeforeItSetsItsReply) {
    std::vector<std::string> calls = callsOf(oid::write_trans1_alert_key);
    // The index of setRequest in the trace; the request's filling follows it.
    size_t request = position(calls, "CDDTransaction.setRequest()");
    // Guards the twelve-call window read after it.
    ASSERT_LT(request + 13, calls.size());
    // The data item is built, added to the request and deleted before an empty reply list is set;
    // the transaction then goes into the command's set at position 0.
    EXPECT_EQ((std::vector<std::string>{"new CDDDataItem()", "CDDDataItem.putKind(1)", "CDDDataItem.getReference()",
                                        "CDDReference.putDefinition(trans1_alert_key)", "CDDDataItem.putMask(0)",
                                        "CDDTransaction.getRequest()", "CDDDataItemList.Add(-1,-1)",
                                        "delete CDDDataItem",
                                        "new CDDDataItemList()", "CDDTransaction.setReply()",
                                        "CDDCommand[write_trans1_alert_key].getTransactionSet()",
                                        "CDDTransactionSet.Insert(0)"}),
              std::vector<std::string>(calls.begin() + request + 1, calls.begin() + request + 13));
    // Deleting the block is the builder's last call, so the block object lives until the command
    // is complete.
    EXPECT_EQ("delete CDDBlock[transducer_block_1]", calls.back());
}

// --- Measuring parameters --------------------------------------------------------------

TEST_F(TransducerTest, TheCalibrationFactorIsWritableAtServiceAccessOnly) {
    // Access status and the handling it gives: only status 2 makes the calibration factor
    // writable.
    const std::pair<int, const char*> cases[] = {{0, "[1]"}, {1, "[1]"}, {2, "[0,1]"}, {3, "[1]"}};
    for (const auto& [status, handling] : cases) {
        // The fill reads the access status, so setting it before each fill selects the case.
        host->setValue("trans1_status_access", status);
        Filled object = filled(oid::trans1_calibration_factor);
        EXPECT_EQ(handling, object.handling()) << status;
        // One read per fill: the access status.
        EXPECT_EQ(1, object.reads);
        // The type does not depend on the access status: range 0.1 to 9.9, default 1, with a
        // second display and edit format after "%G".
        EXPECT_TRUE(object.has(R"("type":{"code":0,"scalingFactor":1,"displayFormats":["%G",".6f"],)"
                               R"("editFormats":["%G","8.6f"],"maxRangeNo":0,"minValues":{"0":"double 0.1"},)"
                               R"("maxValues":{"0":"double 9.9"},"defaultValue":"double 1"},)"))
            << object.json;
    }
    // At status 2 the handling flags are first both put false and then both put true, in this
    // order.
    host->setValue("trans1_status_access", 2);
    EXPECT_EQ((std::vector<std::string>{"0,false", "1,false", "0,true", "1,true"}),
              handlingCalls(oid::trans1_calibration_factor));
    // Its own edit format goes before its own display format.
    std::vector<std::string> calls = callsOf(oid::trans1_calibration_factor);
    // The maximum value is set before the variable's own edit format.
    EXPECT_LT(position(calls, "CDDType.putMaxValues(0,double 9.9)"), position(calls, "CDDType.putEditFormat(\"8.6f\")"));
    // Its own edit format goes before its own display format.
    EXPECT_LT(position(calls, "CDDType.putEditFormat(\"8.6f\")"), position(calls, "CDDType.putDisplayFormat(\".6f\")"));
}

TEST_F(TransducerTest, MeasuringParametersAreAsTheDescriptionGivesThem) {
    // Some variables appear twice so that two separate parts of their JSON are checked without
    // matching what lies between.
    const std::pair<int32_t, std::string> expected[] = {
        {oid::trans1_low_flow_cutoff,
         R"("classes":[14],"type":{"code":0,"scalingFactor":1,"displayFormats":["%G"],"editFormats":["%G"],)"
         R"("maxRangeNo":0,"minValues":{"0":"double 0"},"defaultValue":"double 0"},"actions":{"PostEdit":)"
         R"(["method_float_sync__trans1_on_value_low_flow_cutoff_WITH_trans1_low_flow_cutoff"]}})"},
        {oid::trans1_zero_point,
         R"("classes":[14],"handling":[1],"type":{"code":0,"scalingFactor":1,"displayFormats":["%G","4.3f"],)"
         R"("editFormats":["%G"],"maxRangeNo":0,"minValues":{"0":"int -1000"},"maxValues":{"0":"int 1000"}},)"
         R"("actions":{"PostEdit":["method_float_sync__trans1_zero_point_WITH_trans1_zero_point_tv"]}})"},
        {oid::trans1_volume_flow_lower_limit, R"("classes":[11,14],"handling":[1],)"},
        {oid::trans1_volume_flow_lower_limit, R"("maxRangeNo":-1,"defaultValue":"double -26397.9"}})"},
        {oid::trans1_volume_flow_upper_limit, R"("maxRangeNo":-1,"defaultValue":"double 26397.9"}})"},
        {oid::trans1_mass_flow_hi_limit, R"("classes":[14],"handling":[0,1],)"},
        {oid::trans1_mass_flow_hi_limit, R"("maxRangeNo":-1}})"},
        {oid::trans1_temperature_hi_limit, R"("maxRangeNo":-1,"defaultValue":"int 100"}})"},
        {oid::trans1_temperature_lo_limit, R"("maxRangeNo":-1,"defaultValue":"int 0"}})"},
        {oid::trans1_density_hi_limit, R"("maxRangeNo":-1,"defaultValue":"int 1"}})"},
        {oid::trans1_nominal_size, R"("handling":[0,1],)"},
        {oid::trans1_nominal_size, R"("maxRangeNo":-1,"defaultValue":"double 50"}})"},
        {oid::trans1_sampling_freq_value, R"("classes":[9,14],"handling":[1],)"},
        {oid::trans1_flow_direction,
         R"("classes":[14],"type":{"code":4,"size":1,"maxEnumIndex":0,"enumerators":[{"value":0,"description":)"
         R"("Positive  |de|Positiv","help":""},{"value":1,"description":"Negative  |de|Negativ","help":""}],)"
         R"("defaultValue":"int 0"},"actions":{"PostEdit":)"
         R"(["method_integer_sync__trans1_flow_direction_WITH_trans1_install_direction_sensor"]}})"},
        {oid::trans1_zero_point_adjust,
         R"("handling":[0,1],"type":{"code":4,"size":1,"maxEnumIndex":0,"enumerators":[{"value":1,"description":)"
         R"("Start  |de|Start","help":""},{"value":0,"description":"abort  |de|abbrechen","help":""}],)"
         R"("defaultValue":"int 1"},"actions":{"PreWrite":)"
         R"(["method_integer_sync__trans1_zero_point_adjust_WITH_local_trans1_zero_point_adjust"]}})"},
        {oid::trans1_measurement_mode, R"("handling":[0,1],)"},
    };
    // Containment check per fragment, printing the whole JSON on failure.
    for (const auto& [id, fragment] : expected) EXPECT_TRUE(filled(id).has(fragment)) << filled(id).json;
    // The upper and lower limits share their two pairs of texts.
    auto texts = [&](int32_t id) {
        // The part from "label" up to "classes" holds the label and the help.
        std::string json = filled(id).json;
        return json.substr(json.find("\"label\""), json.find("\"classes\"") - json.find("\"label\""));
    };
    // The three upper limits must show the volume-flow upper limit's label and help exactly.
    for (int32_t id : {oid::trans1_mass_flow_hi_limit, oid::trans1_temperature_hi_limit, oid::trans1_density_hi_limit})
        EXPECT_EQ(texts(oid::trans1_volume_flow_upper_limit), texts(id));
    // The three lower limits likewise match the volume-flow lower limit.
    for (int32_t id : {oid::trans1_mass_flow_lo_limit, oid::trans1_temperature_lo_limit, oid::trans1_density_lo_limit})
        EXPECT_EQ(texts(oid::trans1_volume_flow_lower_limit), texts(id));
    // The Spanish label ends with a space before its closing quote.
    EXPECT_TRUE(filled(oid::trans1_volume_flow_lower_limit).has("|es|Valor inicial mín. \",\"help\""));
    // No variable of these sets an initial value.
    for (int32_t id = oid::trans1_calibration_factor; id <= oid::trans1_density_lo_limit; ++id)
        EXPECT_FALSE(filled(id).has("initialValue")) << nameOf(id);
}

// The helps given by their English section go on in German, French, Italian
// and Spanish, in this order.
TEST_F(TransducerTest, HelpsGivenInEnglishGoOnInFourLanguages) {
    // The one English unit help shared by the three unit variables; the runs of three spaces are
    // part of the text and must be kept.
    const std::string unitHelp =
        "Engineering unit to be displayed with the Digital Value representation,   Minimum Span, Upper Range Value, "
        "Lower Range Value, Lower Sensor   Limit, and Upper Sensor Limit.";
    // Each variable's English text, which its help must start with.
    const std::pair<int32_t, std::string> english[] = {
        {oid::trans1_calibration_factor,
         "Gain compensation value for the flow sensor, so that flow indication   is accurate as specified by the "
         "manufacturer."},
        {oid::trans1_low_flow_cutoff,
         "Low flow threshold value underneath which the transmitter indicates   zero flow."},
        {oid::trans1_zero_point,
         "Offset compensation value for the flow sensor so that true zero flow   value can be indicated during no "
         "flow condition."},
        {oid::trans1_zero_point_units, unitHelp},
        {oid::trans1_volume_flow_units, unitHelp},
        {oid::trans1_temperature_units, unitHelp},
        {oid::trans1_nominal_size_units,
         "Unit for the ideal size of the measuring pipe, or process pipe size   for insertion type flow "
         "transmitter."},
    };
    // Each help must start with the English text and then carry exactly the four other languages.
    for (const auto& [id, text] : english) {
        std::string help = textOf(filled(id).json, "help");
        // The German separator must follow the English text right away, so a change in its spacing
        // fails here.
        EXPECT_TRUE(help.starts_with(text + "  |de|")) << nameOf(id) << ": " << help;
        // tagsOf finds the sections in order; "de fr it es" rules out a missing, extra or
        // reordered language.
        EXPECT_EQ("de fr it es", tagsOf(help)) << nameOf(id);
    }
}

// --- Units ----------------------------------------------------------------------------

TEST_F(TransducerTest, TheVolumeFlowOffersTheSpecialUnitOnlyWhileTheModelVariantIsTwo) {
    // Model variants 4, 8 and 0 give the same list; only 2 adds the code 1998 at the end.
    for (int measid : {4, 8, 0, 2}) {
        // The unit fill reads phys_measid, so setting it before each fill selects the case.
        host->setValue("phys_measid", measid);
        Filled units = filled(oid::trans1_volume_flow_units);
        std::vector<int32_t> values = units.values();
        // One read per fill: the model variant.
        EXPECT_EQ(1, units.reads);
        // The ASSERT stops before back() is called on a list of the wrong length.
        ASSERT_EQ(measid == 2 ? 85u : 84u, values.size()) << measid;
        EXPECT_EQ(measid == 2 ? 1998 : 32814, values.back());
        // The first code is 1511 for every variant.
        EXPECT_EQ(1511, values.front());
    }
    // A variant other than 2, so the list has 84 codes.
    host->setValue("phys_measid", 8);
    Filled units = filled(oid::trans1_volume_flow_units);
    // Code 1355 puts Spanish, tagged "sp", before Italian.
    EXPECT_TRUE(units.has(R"({"value":1355,"description":"ml/d","help":"Milliliters per day  |de|Milliliter pro Tag  )"
                          R"(|fr|Millilitre par jour  |sp|Milílitros por día  |it|Millilitri al giorno"})"));
    // Codes from 32768 on are present too; only their start is checked.
    EXPECT_TRUE(units.has(R"({"value":32775,"description":"Ml/d",)"));
    // The last code's help is English alone.
    EXPECT_TRUE(units.has(R"j({"value":32814,"description":"Imp bbl/d PETR.","help":"Imp barrel/d (petrochemicals)"})j"));
    // A profile code with all five languages.
    EXPECT_TRUE(units.has(R"({"value":1349,"description":"m³/h","help":"Cubic meter per hour  |de|Kubikmeter pro )"
                          R"(Stunde  |fr|Mètres cube par heure  |it|Metri cubi all'ora  |es|Metros cúbicos por hora"})"));
    // Every unit has its name as help; the profile's codes in five languages.
    for (const CDDEnumerator& unit : units.variable().getTypeInfo()->getEnumeratorSet()->items()) {
        // Each unit's help, read as raw bytes.
        std::string help = unit.getHelp().bytes();
        EXPECT_FALSE(help.empty()) << unit.getValue();
        // Codes from 32768 on and 1355 are left out of the language count.
        bool profileCode = unit.getValue() < 32768 && unit.getValue() != 1355;
        // Codes 1466 to 1478 carry no German section.
        bool german = !(unit.getValue() >= 1466 && unit.getValue() <= 1478);
        // Each "|xx|" tag has two bars, so half the bar count is the number of other languages:
        // the help of 1349 has eight bars, giving 4, and a help without German has six, giving 3.
        if (profileCode) {
            EXPECT_EQ(german ? 4 : 3, std::count(help.begin(), help.end(), '|') / 2) << unit.getValue();
        }
    }
}

// The volume-flow units name their unit in the languages, and the order, of
// their group: Spanish before Italian under the codes 32768 to 32786 and 1355,
// no German under 1466 to 1478, English alone under 32787 to 32814.
TEST_F(TransducerTest, VolumeFlowUnitHelpsCarryTheirLanguagesInTheirGroupsOrder) {
    // Variant 2 makes the list include 1998, so 85 codes are checked.
    host->setValue("phys_measid", 2);
    // The tags of a code's help, by its group.
    auto tags = [](int32_t code) -> std::string {
        // Spanish before Italian under 32768 to 32786 and under 1355.
        if ((code >= 32768 && code <= 32786) || code == 1355) return "de fr sp it";
        // No separator at all under 32787 to 32814.
        if (code >= 32787 && code <= 32814) return "";  // English alone
        // No German under 1466 to 1478.
        if (code >= 1466 && code <= 1478) return "fr it es";
        if (code == 1998) return "";  // the special unit, whose help is empty
        // Every other code carries all four in the usual order.
        return "de fr it es";
    };
    // The unit list filled after variant 2 is set.
    Filled units = filled(oid::trans1_volume_flow_units);
    size_t checked = 0;
    for (const CDDEnumerator& unit : units.variable().getTypeInfo()->getEnumeratorSet()->items()) {
        // The tags each help really carries must equal the tags of its code's group.
        EXPECT_EQ(tags(unit.getValue()), tagsOf(unit.getHelp().bytes())) << unit.getValue();
        ++checked;
    }
    // Every one of the 85 codes was looked at.
    EXPECT_EQ(85u, checked);
}

TEST_F(TransducerTest, UnitVariablesDefaultToOneOfTheirOwnUnits) {
    // Each unit variable's default code and the number of codes it offers.
    const std::map<int32_t, std::pair<int, size_t>> defaults = {
        {oid::trans1_zero_point_units, {1062, 1}}, {oid::trans1_nominal_size_units, {1013, 2}},
        {oid::trans1_volume_flow_units, {1349, 84}}, {oid::trans1_temperature_units, {1001, 4}},
        {oid::trans1_mass_flow_units, {1324, 24}}, {oid::trans1_density_units, {1103, 20}},
        {oid::trans1_sampling_freq_units, {1077, 1}},
    };
    // All codes met, to find codes shared between enumerations.
    std::set<int32_t> codes;
    size_t offered = 0;
    for (const auto& [id, expected] : defaults) {
        SCOPED_TRACE(nameOf(id));
        Filled units = filled(id);
        std::vector<int32_t> values = units.values();
        // The number of codes offered must match exactly.
        EXPECT_EQ(expected.second, values.size());
        // The default must be one of the variable's own codes.
        EXPECT_NE(values.end(), std::find(values.begin(), values.end(), expected.first));
        EXPECT_TRUE(units.has("\"defaultValue\":\"int " + std::to_string(expected.first) + "\""));
        // Every unit variable is writable and has the same kind of two-byte enumeration.
        EXPECT_TRUE(units.has(R"("classes":[14],"handling":[0,1],"type":{"code":4,"size":2,"maxEnumIndex":0,)"));
        // Only the nominal-size units carry actions.
        EXPECT_EQ(id == oid::trans1_nominal_size_units, units.has("\"actions\""));
        // A code offered by two variables enters the set once but is counted twice in offered.
        codes.insert(values.begin(), values.end());
        offered += values.size();
    }
    // No code occurs in two of the enumerations.
    EXPECT_EQ(offered, codes.size());
    // The nominal-size units' one post-edit action.
    EXPECT_TRUE(filled(oid::trans1_nominal_size_units).has(R"("actions":{"PostEdit":["method_Diameter_replace"]})"));
}

TEST_F(TransducerTest, UnitRelationsReadTheirVariablesAgainInOrder) {
    // Each unit relation names its unit variable and the variables to read again, in order.
    const std::pair<int32_t, std::string> expected[] = {
        {oid::TB_NOMINAL_SIZE_UNITS,
         R"("unit":"trans1_nominal_size_units","reread":["trans1_nominal_size","trans1_actual_diameter"]})"},
        {oid::TB_ZERO_POINT_UNIT, R"("unit":"trans1_zero_point_units","reread":["trans1_zero_point"]})"},
        {oid::TB_SAMPLING_FREQ_UNITS,
         R"("unit":"trans1_sampling_freq_units","reread":["trans1_sampling_freq_value"]})"},
        {oid::TB_PRESSURE_UNIT, R"("unit":"trans1_pressure_unit","reread":["trans1_pressure","trans1_service_pressure"]})"},
    };
    // The relation's whole attribute text, so nothing beyond the unit and reread list may appear.
    for (const auto& [id, fragment] : expected)
        EXPECT_EQ(std::string(R"("attributesAvailable":true,)") + fragment, attributes(id));
    // The builder puts the unit, creates the reread set, hands it to the relation, then fetches it
    // again before each insertion, in the order of the reread list.
    EXPECT_EQ((std::vector<std::string>{"CDDUnit[TB_PRESSURE_UNIT].putUnit(trans1_pressure_unit)",
                                        "new CDDVariableDefinitionSet()", "CDDUnit[TB_PRESSURE_UNIT].setReread()",
                                        "CDDUnit[TB_PRESSURE_UNIT].getReread()",
                                        "CDDVariableDefinitionSet.Insert(trans1_pressure)",
                                        "CDDUnit[TB_PRESSURE_UNIT].getReread()",
                                        "CDDVariableDefinitionSet.Insert(trans1_service_pressure)",
                                        "CDDUnit[TB_PRESSURE_UNIT].putAttributesAvailable(true)"}),
              callsOf(oid::TB_PRESSURE_UNIT));
}

// --- Status bytes ---------------------------------------------------------------------

TEST_F(TransducerTest, BothStatusBytesShowTheSameQualitiesAndLimits) {
    // The pairs differ in their names only.
    EXPECT_EQ(attributes(oid::trans1_volume_flow_status_quality), attributes(oid::trans1_sampling_freq_status_quality));
    // Same attributes for both limit variables as well.
    EXPECT_EQ(attributes(oid::trans1_volume_flow_status_limit), attributes(oid::trans1_sampling_freq_status_limit));

    // The quality enumeration's values are status bytes divided by four, so 0x80 shows as 32.
    Filled quality = filled(oid::trans1_sampling_freq_status_quality);
    std::vector<int32_t> values = quality.values();
    // 25 quality values; the ASSERT keeps front() and back() from running on an empty list.
    ASSERT_EQ(25u, values.size());
    EXPECT_EQ(32, values.front());  // a status byte of 0x80
    EXPECT_EQ(7, values.back());    // 0x1C
    // Codes that must be absent: 0xC0/4 is 48 and 0x9C/4 is 39.
    for (int32_t none : {0xC0 / 4, 0x9C / 4, 8, 15, 24, 31, 42, 63})
        EXPECT_EQ(values.end(), std::find(values.begin(), values.end(), none)) << none;
    // Quality is read-only, in classes 9 and 14.
    EXPECT_TRUE(quality.has(R"("classes":[9,14],"handling":[1],"type":{"code":4,"size":1,"maxEnumIndex":0,)"));
    // The default 0 follows the last enumerator.
    EXPECT_TRUE(quality.has(R"(}],"defaultValue":"int 0"}})"));
    // The text is checked with its trailing space.
    EXPECT_TRUE(quality.has(R"({"value":32,"description":"Good  |de|Gut  |fr|Bon  |it|Buono  |es|Bueno ","help":""})"));

    // The limit takes the low two bits, so it offers 0 to 3.
    Filled limit = filled(oid::trans1_volume_flow_status_limit);
    EXPECT_EQ((std::vector<int32_t>{0, 1, 2, 3}), limit.values());
    // Unlike the quality, the limit's maximum enumerator index is 3.
    EXPECT_TRUE(limit.has(R"("classes":[9,14],"handling":[1],"type":{"code":4,"size":1,"maxEnumIndex":3,)"));
    // The limit has no default value.
    EXPECT_FALSE(limit.has("defaultValue"));
    // The limit's "OK" has no German section.
    EXPECT_TRUE(limit.has(R"({"value":0,"description":"OK  |fr|OK  |it|OK  |es|OK","help":""})"));
    // The limit carries the quality's help.
    EXPECT_EQ(textOf(quality.json, "help"), textOf(limit.json, "help"));
}

// --- Pages ----------------------------------------------------------------------------

std::string items(std::initializer_list<std::string> entries) {
    // Builds the expected items array: an entry starting with '{' is a whole item already, any
    // other is a plain name wrapped as {"item":"name"}; items({"a", q1("b")}) gives
    // "items":[{"item":"a"},{"item":"b","qualifications":[1]}].
    std::string list;
    for (const std::string& entry : entries)
        list += (list.empty() ? "" : ",") +
                (entry.front() == '{' ? entry : std::string("{\"item\":\"") + entry + "\"}");
    // Entries are joined by commas with no leading one.
    return "\"items\":[" + list + "]";
}

// An item carrying qualification 1.
std::string q1(const std::string& item) { return "{\"item\":\"" + item + "\",\"qualifications\":[1]}"; }

// Pages keep their items, texts and access whatever the host holds, and read nothing to build
// them.
TEST_F(TransducerTest, PagesShowTheirItemsWhateverTheDeviceHolds) {
    // The member item's description, taken from the collection member, has no Spanish section and
    // an empty help.
    const std::string member = "{\"item\":\"phys_actual_error_code\",\"description\":\"Act.Sys.Condition  "
                               "|de|Akt.Syst.Zustand  |fr|Condition système actuel  |it|Condizioni attuale sistema\","
                               "\"help\":\"\"}";
    // Each page's expected item list, in order.
    const std::pair<int32_t, std::string> expected[] = {
        {oid::Tab_s_trans1,
         items({"trans1_st_rev", "trans1_low_flow_cutoff", "trans1_measurement_mode", "trans1_flow_direction",
                "Tab_s_control_param_trans1", "Tab_s_measrange_trans1", "Tab_s_temperature_trans1",
                "Tab_s_density_trans1"})},
        {oid::Tab_s_control_param_trans1,
         items({q1("trans1_calibration_factor"), "trans1_zero_point_units", "trans1_zero_point",
                q1("trans1_nominal_size"), "trans1_nominal_size_units"})},
        {oid::Tab_s_measrange_trans1,
         items({"trans1_mass_flow_units", q1("trans1_mass_flow_hi_limit"), q1("trans1_mass_flow_lo_limit")})},
        {oid::Tab_s_temperature_trans1,
         items({"trans1_temperature_units", q1("trans1_temperature_hi_limit"), q1("trans1_temperature_lo_limit")})},
        {oid::Tab_s_density_trans1, items({"trans1_density_units", "trans1_density_hi_limit", "trans1_density_lo_limit"})},
        {oid::Page_diagnosis_trans1,
         items({"trans1_blk_object", "trans1_blk_parent_class", "trans1_blk_class", "trans1_blk_dd_reference",
                "trans1_blk_dd_rev", "trans1_blk_profile", "trans1_blk_profile_rev", "trans1_st_rev",
                "trans1_actual_mode"})},
        {oid::Page_display_trans1,
         items({"Val_volume_flow_display", "Val_corr_vol_flow_value", "Val_mass_flow_display", "Val_density_display",
                "Val_ref_density_value", "Val_temperature_display", member})},
        {oid::Tab_s_trans1_input_meassurelimit,
         items({"trans1_volume_flow_units", "trans1_volume_flow_lower_limit", "trans1_volume_flow_upper_limit"})},
        {oid::Tab_s_control_parameter,
         items({"trans1_zero_point", "trans1_zero_point_adjust", "trans1_zero_point_units",
                "trans1_nominal_size_units", "trans1_nominal_size"})},
    };
    // Each page's JSON before the host values change, to compare after.
    std::map<int32_t, std::string> before;
    for (const auto& [id, list] : expected) {
        Filled page = filled(id);
        // The access and the item list must be the last attributes of the page, as the closing
        // brace follows.
        EXPECT_TRUE(page.has("\"access\":1," + list + "}")) << page.json;
        // Pages cost no host reads.
        EXPECT_EQ(0, page.reads);
        // Kept for the comparison after the host values change.
        before[id] = page.json;
    }
    // The display page's label has three spaces before the Italian tag.
    EXPECT_TRUE(before[oid::Page_display_trans1].find("|fr|Valeur de mesure   |it|") != std::string::npos);
    // Two pages share their label text.
    EXPECT_EQ(textOf(before[oid::Tab_s_control_param_trans1], "label"),
              textOf(before[oid::Tab_s_control_parameter], "label"));
    EXPECT_EQ(textOf(before[oid::Tab_s_measrange_trans1], "label"),
              textOf(before[oid::Tab_s_trans1_input_meassurelimit], "label"));
    // Changes the values that other objects of the subsystem read: model variant, identity number
    // and access status.
    host->setValue("phys_measid", 8);
    host->setValue("phys_ident_number", 1);
    host->setValue("trans1_status_access", 2);
    // Every page's JSON must be byte for byte what it was.
    for (const auto& [id, json] : before) EXPECT_EQ(json, filled(id).json) << nameOf(id);
}

TEST_F(TransducerTest, TheMemberItemTakesItsObjectAndTextsFromTheCollection) {
    // Clears earlier requests so only this fill's are compared.
    host->clearRequests();
    std::vector<std::string> calls = callsOf(oid::Page_display_trans1);
    // Two collection lookups and one member lookup, each preceded by fetching the object store.
    EXPECT_EQ((std::vector<std::string>{"getObjectStore", "getCollection profil_par", "getObjectStore",
                                        "getCollectionMember profil_par std_phys_actual_error_code", "getObjectStore",
                                        "getCollection profil_par"}),
              host->requests());
    // Index of the only menu item created for the member.
    size_t item = position(calls, "new CDDMenuItem()");
    // The item must exist before its following calls are read.
    ASSERT_LT(item, calls.size());
    // Guards the window up to item+9.
    ASSERT_LT(item + 9, calls.size());
    // The item gets its definition from the member variable, then the builder looks up the member
    // in the collection and reads its description.
    EXPECT_EQ((std::vector<std::string>{"CDDVariable[phys_actual_error_code].getDefinition()",
                                        "CDDMenuItem.putDefinition(phys_actual_error_code)",
                                        "CDDCollection[profil_par].getMemberSet()",
                                        "CDDMemberSet.getItem(\"std_phys_actual_error_code\")",
                                        "CDDMember.getDescription()"}),
              std::vector<std::string>(calls.begin() + item + 1, calls.begin() + item + 6));
    // The call at item+6 is left unchecked; the member's help is read next and put on the item as
    // empty.
    EXPECT_EQ("CDDMember.getHelp()", calls[item + 7]);
    EXPECT_EQ("CDDMenuItem.putHelp(\"\")", calls[item + 8]);
    // The second collection goes before the item is added; the first and the
    // member object when the builder returns.
    EXPECT_LT(position(calls, "delete CDDCollection[profil_par]"),
              position(calls, "CDDMenuItemList.Add(phys_actual_error_code,-1,-1)"));
    // The member object goes with the type its own builder gave it.
    EXPECT_EQ((std::vector<std::string>{"CDDMenu[Page_display_trans1].putAttributesAvailable(true)",
                                        "delete CDDVariable[phys_actual_error_code]", "delete CDDType",
                                        "delete CDDCollection[profil_par]", "delete CDDMemberSet"}),
              std::vector<std::string>(calls.end() - 5, calls.end()));
}

// A member that the host cannot find is not looked into: the item names no
// object and keeps no description and no help; the page is filled whole.
TEST_F(TransducerTest, AMemberTheHostCannotFindLeavesTheItemWithoutTexts) {
    // The host then reports the member as not found.
    host->hideCollectionMember("profil_par", "std_phys_actual_error_code");
    // The guard makes sure the path without a member leaks nothing.
    LeakGuard guard;
    Filled page = filled(oid::Page_display_trans1);
    // The page still reports its attributes available.
    EXPECT_EQ(std::optional<bool>(true), page.object->attributesAvailable());
    // The last item has an empty name.
    EXPECT_TRUE(page.has(R"({"item":"Val_temperature_display"},{"item":""}]})")) << page.json;
    std::vector<std::string> calls = callsOf(oid::Page_display_trans1);
    // No call on the trace may put a description, help or definition on an item.
    for (const std::string& call : calls) {
        EXPECT_EQ(std::string::npos, call.find("CDDMenuItem.putDescription")) << call;
        EXPECT_EQ(std::string::npos, call.find("CDDMenuItem.putHelp")) << call;
        EXPECT_EQ(std::string::npos, call.find("CDDMenuItem.putDefinition")) << call;
    }
    // All seven items are still added to the page's list.
    EXPECT_EQ(7, std::count_if(calls.begin(), calls.end(),
                               [](const std::string& call) { return call.starts_with("CDDMenuItemList.Add("); }));
}

// --- Selectors, access codes, system reset, installation ----------------------------------

TEST_F(TransducerTest, TheTotalizerSelectionOffersTotalizersTwoAndThreeOnKorvantThirtyOnly) {
    // Variant to offered totalizers: only variant 8 offers 1, 2 and 3.
    const std::pair<int, std::vector<int32_t>> cases[] = {{4, {1}}, {8, {1, 2, 3}}, {0, {1}}, {2, {1}}};
    for (const auto& [measid, values] : cases) {
        // The selection reads the model variant on each fill.
        host->setValue("phys_measid", measid);
        Filled selection = filled(oid::select_Totalizer);
        EXPECT_EQ(values, selection.values()) << measid;
        EXPECT_EQ(1, selection.reads);
        // The selection is writable in every case.
        EXPECT_EQ("[0,1]", selection.handling());
        // Default 1 after the last enumerator.
        EXPECT_TRUE(selection.has(R"(}],"defaultValue":"int 1"}})"));
    }
}

TEST_F(TransducerTest, SelectorsAreAsTheDescriptionGivesThem) {
    // The adjustment references carry their one text as label too.
    for (int32_t id = oid::std_adjustment_enum; id <= oid::std_adjustment_restore_ori_enum; ++id) {
        // Each adjustment reference between the two identifiers.
        Filled placeholder = filled(id);
        // The label text follows "\"label\":" (eight characters).
        std::string label = placeholder.json.substr(placeholder.json.find("\"label\":") + 8);
        // Cuts at the first quote-and-comma and keeps the closing quote, so
        // "\"label\":\"Adjust\",..." yields "\"Adjust\"".
        label = label.substr(0, label.find("\",") + 1);
        // The one enumerator, value 0, describes itself with the label text, and the default is 0.
        EXPECT_TRUE(placeholder.has("\"enumerators\":[{\"value\":0,\"description\":" + label + ",\"help\":\"\"}],"
                                    "\"defaultValue\":\"int 0\"}}"))
            << placeholder.json;
        // No help may start with a lowercase s.
        EXPECT_FALSE(placeholder.has("\"help\":\"s")) << placeholder.json;
    }
    // The device-adjust pointer has an empty label and a single enumerator.
    EXPECT_EQ(R"("attributesAvailable":true,"label":"","classes":[12],"handling":[1],"type":{"code":4,"size":1,)"
              R"("maxEnumIndex":0,"enumerators":[{"value":0,"description":"see Menu Device: Adjust  )"
              R"(|de|s. Menü Gerät: Abgleich","help":""}],"defaultValue":"int 0"}})",
              attributes(oid::std_menu_device_adjust));
    // The assignment line is an integer variable with no range.
    EXPECT_EQ(R"("attributesAvailable":true,"label":"Add. Line  |de| Zusatzzeile","help":" trans1_hmi_assign_line_2_help",)"
              R"("classes":[12],"handling":[1],"type":{"code":2,"size":1,"scalingFactor":1,"displayFormats":["%d"],)"
              R"("editFormats":["%d"],"maxRangeNo":-1}})",
              attributes(oid::std_Zuordnung_Zeile2));
    // The menu tree selection offers 0 to 2, defaults to 2 and is writable.
    Filled tree = filled(oid::menutree_selection);
    EXPECT_EQ((std::vector<int32_t>{0, 1, 2}), tree.values());
    EXPECT_TRUE(tree.has(R"(}],"defaultValue":"int 2"}})"));
    EXPECT_EQ("[0,1]", tree.handling());
}

TEST_F(TransducerTest, TheFactoryPrivateCodeFollowsTheModelVariant) {
    // Variant to default private code: 4 gives 47, 8 and 0 give 59.
    const std::pair<int, int> cases[] = {{4, 47}, {8, 59}, {0, 59}};
    for (const auto& [measid, code] : cases) {
        host->setValue("phys_measid", measid);
        // The default is the last entry of the type.
        Filled privateCode = filled(oid::trans1_define_private_code);
        EXPECT_TRUE(privateCode.has("\"maxRangeNo\":-1,\"defaultValue\":\"int " + std::to_string(code) + "\"}}"))
            << privateCode.json;
        // One read: the model variant.
        EXPECT_EQ(1, privateCode.reads);
        // Writable whatever the variant.
        EXPECT_EQ("[0,1]", privateCode.handling());
    }
}

// An access status, the handling it gives and the host reads it costs.
struct AccessCase {
    int status;
    const char* handling;
    int reads;
};

TEST_F(TransducerTest, ThePrivateCodeIsWritableAtCustomerOrServiceAccess) {
    // Status 1 costs one read, the others two; statuses 1 and 2 make the code writable.
    const AccessCase cases[] = {{0, "[1]", 2}, {1, "[0,1]", 1}, {2, "[0,1]", 2}, {3, "[1]", 2}};
    for (const auto& c : cases) {
        // The access status is set before each fill.
        host->setValue("trans1_status_access", c.status);
        Filled code = filled(oid::local_define_private_code);
        EXPECT_EQ(c.handling, code.handling()) << c.status;
        EXPECT_EQ(c.reads, code.reads) << c.status;
        // The default and the post-edit action do not depend on the access status.
        EXPECT_TRUE(code.has(R"("defaultValue":"int 0"},"actions":{"PostEdit":["enter_private_code"]}})")) << code.json;
    }
    // The action list comes after the handling.
    std::vector<std::string> calls = callsOf(oid::local_define_private_code);
    // The handling is put before the post-edit actions.
    EXPECT_LT(position(calls, "CDDVariable[local_define_private_code].putHandling(1,true)"),
              position(calls, "CDDVariable[local_define_private_code].setPostEditActions()"));
    // The two codes differ from their local inputs in class and action only.
    EXPECT_TRUE(filled(oid::local_access_code).has(R"("actions":{"PostEdit":["enter_access_code"]})"));
    // The device's access code and its local input.
    std::string device = attributes(oid::trans1_access_code), local = attributes(oid::local_access_code);
    // The device code is in class 14.
    EXPECT_NE(std::string::npos, device.find(R"("classes":[14],"handling":[0,1],)"));
    // The local input is in class 12.
    EXPECT_NE(std::string::npos, local.find(R"("classes":[12],"handling":[0,1],)"));
    size_t handling = device.find("\"handling\""), localHandling = local.find("\"handling\"");
    // Everything before the classes, the label and help, is the same for both.
    EXPECT_EQ(device.substr(0, device.find("\"classes\"")), local.substr(0, local.find("\"classes\"")));
    // Past the handling the device's text equals the local one cut before its actions, with the
    // closing brace added back.
    EXPECT_EQ(device.substr(handling),
              local.substr(localHandling, local.find(",\"actions\"") - localHandling) + "}");
}

TEST_F(TransducerTest, TheAccessStatusAndItsBackupStartLocked) {
    // The access status and its backup must give identical attributes.
    std::string status = attributes(oid::trans1_status_access);
    EXPECT_EQ(status, attributes(oid::trans1_status_access_BACKUP));
    // Read-only, in class 12.
    EXPECT_TRUE(status.find(R"("classes":[12],"handling":[1],)") != std::string::npos);
    // They start at initial value 0, not at a default.
    EXPECT_TRUE(status.ends_with(R"(}],"initialValue":"int 0"}})")) << status;
    // No default value at all.
    EXPECT_EQ(std::string::npos, status.find("defaultValue"));
}

TEST_F(TransducerTest, TheSystemResetOffersTheRestoresAtServiceAccessOnly) {
    // Statuses 0, 1 and 2; only 2 is service access.
    for (int status : {0, 1, 2}) {
        host->setValue("trans1_status_access", status);
        // Both reset variables follow the same rule.
        for (int32_t id : {oid::trans1_system_reset, oid::trans1_system_reset_device}) {
            Filled reset = filled(id);
            // At service access the restores 2 and 3 are offered too.
            const std::vector<int32_t> offered = status == 2 ? std::vector<int32_t>{0, 1, 2, 3} : std::vector<int32_t>{0, 1};
            EXPECT_EQ(offered, reset.values());
            // One read: the access status.
            EXPECT_EQ(1, reset.reads);
            EXPECT_EQ("[0,1]", reset.handling());
            // Only the system reset carries the post-edit action.
            EXPECT_EQ(id == oid::trans1_system_reset,
                      reset.has(R"("actions":{"PostEdit":["trans1_system_reset_post_edit"]})"));
        }
    }
}

// A nominal-size unit and the description expected for diameter value 0.
struct DiameterCase {
    CDDCommonVariant unit;
    // Null means the unit offers no enumerators.
    const char* first;  // the description of value 0, none for no enumerator
};

TEST_F(TransducerTest, TheNominalDiameterIsOfferedInTheCurrentLengthUnit) {
    // Units 1019 and 1013 offer diameters, 0 and 1000 none; the expected text holds an escaped
    // quote.
    const DiameterCase cases[] = {{1019, "1/24\\\""}, {1013, "DN 1"}, {0, nullptr}, {1000, nullptr}};
    // The fourteen diameter codes offered in either unit.
    const std::vector<int32_t> values = {0, 1, 4, 6, 8, 9, 11, 12, 14, 15, 16, 17, 19, 20};
    for (const auto& c : cases) {
        // toText shows the unit in the trace.
        SCOPED_TRACE(c.unit.toText());
        host->setValue("trans1_nominal_size_units", c.unit);
        Filled diameter = filled(oid::trans1_nominal_diameter);
        // An empty list when the unit gives no enumerators.
        EXPECT_EQ(c.first ? values : std::vector<int32_t>{}, diameter.values());
        if (c.first) {
            EXPECT_TRUE(diameter.has(std::string("{\"value\":0,\"description\":\"") + c.first + "\""));
        }
        // The default 11 stays even with no enumerators.
        EXPECT_TRUE(diameter.has(R"("defaultValue":"int 11")"));
        // Two reads per fill: the unit and the access status.
        EXPECT_EQ(2, diameter.reads);
    }
    host->setValue("trans1_nominal_size_units", 1019);
    // Code 15 in the inch list has an escaped quote in its description.
    EXPECT_TRUE(filled(oid::trans1_nominal_diameter).has(R"({"value":15,"description":"1 1/2\" FB","help":""})"));
    host->setValue("trans1_nominal_size_units", 1013);
    // Code 20 in the metric list.
    EXPECT_TRUE(filled(oid::trans1_nominal_diameter).has(R"({"value":20,"description":"DN 100","help":""})"));
    // The unit is read before the access status, which alone decides the handling.
    for (int status : {0, 1, 2}) {
        // The access status alone decides the handling.
        host->setValue("trans1_status_access", status);
        // Clears requests so only the next fill's reads are compared.
        host->clearRequests();
        // Writable only at status 2.
        EXPECT_EQ(status == 2 ? "[0,1]" : "[1]", filled(oid::trans1_nominal_diameter).handling());
        // Unit first, then access status, each preceded by fetching the object store.
        EXPECT_EQ((std::vector<std::string>{"getObjectStore", "getVariableValue trans1_nominal_size_units",
                                            "getObjectStore", "getVariableValue trans1_status_access"}),
                  host->requests());
        // The installation direction is writable whatever the access status.
        EXPECT_EQ("[0,1]", filled(oid::trans1_install_direction_sensor).handling());
        // So is the actual diameter.
        EXPECT_EQ("[0,1]", filled(oid::trans1_actual_diameter).handling());
    }
}

TEST_F(TransducerTest, InstallationVariablesAreAsTheDescriptionGivesThem) {
    // The actual diameter: class 14, writable, a float with default int 0.
    EXPECT_TRUE(filled(oid::trans1_actual_diameter)
                    .has(R"("help":" trans_actual_diameter_help","classes":[14],"handling":[0,1],"type":{"code":0,)"
                         R"("scalingFactor":1,"displayFormats":["%G"],"editFormats":["%G"],"maxRangeNo":-1,)"
                         R"("defaultValue":"int 0"}})"));
    // The installation direction hands over its action before its handling,
    // the nominal diameter too.
    for (int32_t id : {oid::trans1_install_direction_sensor, oid::trans1_nominal_diameter}) {
        std::vector<std::string> calls = callsOf(id);
        // The post-edit actions are set before the first handling call.
        EXPECT_LT(position(calls, "CDDVariable[" + nameOf(id) + "].setPostEditActions()"),
                  position(calls, "CDDVariable[" + nameOf(id) + "].putHandling(0,false)"));
    }
    // The installation direction's one action syncs it with the flow direction.
    EXPECT_TRUE(filled(oid::trans1_install_direction_sensor)
                    .has(R"("actions":{"PostEdit":)"
                         R"(["method_integer_sync__trans1_install_direction_sensor_WITH_trans1_flow_direction"]})"));
}

}  // namespace
