// The device-wide procedures' objects: every object filled
// and every method run under a leak check with the host requests each fill
// costs; the channel selectors under every model variant; the diagnostic
// copies; the commands by block and by slot, against the hand-over; the unit
// memories; the unit relations for every assignment of the low-flow cut-off;
// and the methods' attributes with the order of their calls.
#include "blocks/totalizer/totalizer.h"
#include "core/text.h"
#include "procedures/totalizers.h"
#include "registry/object_ids.h"
#include "tests/support/built_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using testsupport::LeakGuard;
using Calls = std::vector<std::string>;
namespace trace = testsupport::trace;

// The device-wide procedures' objects: 106.
std::vector<int32_t> objects() {
    // The list opens with thirteen objects that lie outside any contiguous id range; the ranges
    // are appended after them. The first test checks that the list has 106 entries and that all of
    // them are distinct, so moving a range bound or repeating a single id fails there.
    std::vector<int32_t> ids = {oid::method_set_status_limit_1,
                                oid::meth_set_unit_to_bus,
                                oid::std_NodeAddress,
                                oid::std_LoadinDevice,
                                oid::std_LoadinPC,
                                oid::std_Funktionsleiste,
                                oid::std_Statuszeile,
                                oid::std_Update,
                                oid::method_set,
                                oid::method_Diameter_replace,
                                oid::read_trans1_assign_low_flow_cutoff,
                                oid::trans1_shot_time,
                                oid::Bug_No_1948};
    // Appends every id from first to last, both included. This relies on the registry numbering
    // each named range without gaps. A range whose last id is below its first adds nothing and
    // does not raise an error.
    auto range = [&ids](int32_t first, int32_t last) {
        for (int32_t id = first; id <= last; ++id) ids.push_back(id);
    };
    // The ranges are appended in the order listed. Only the first test depends on the list, and it
    // checks the count and uniqueness rather than the order.
    range(oid::method_uebertragen_ref_Dichte, oid::method_uebertragen_trans1_zero_point_adjust);
    range(oid::read_oscill_frequency, oid::gain_amplifier);
    range(oid::trans1_mode_dens_adjust, oid::write_trans1_service_testpoint_2_assign);
    range(oid::TB_UNIT_volume_flow_unit, oid::TB_UNIT_temperature);
    range(oid::func2_TOT_channel_new, oid::local_tot3_unit_ref_volflow);
    range(oid::read_func2_TOT_channel_new, oid::read_func4_TOT_channel_new_DIAGNOSTIC);
    range(oid::func2_TOT_channel_new_DIAGNOSTIC, oid::func4_TOT_channel_new_DIAGNOSTIC);
    range(oid::Meth_CR_1940_Tot2_WRITE, oid::phys_pa_set_unit_to_bus_online);
    return ids;
}

// The fixture adds two views on what the host recorded: the requests one fill made, and the
// transaction sets a command's hand-over gave the host.
class DeviceProcedureObjectsTest : public testsupport::BuiltModuleTest {
protected:
    // The host requests of one fill besides the store, in order.
    std::vector<std::string> requestsOf(int32_t id) {
        // The requests come from a single fill of the object. Each call to this helper fills the
        // object again, so the result never mixes in requests from earlier fills.
        std::vector<std::string> requests = filled(id).requests;
        // std::erase removes every element equal to "getObjectStore", not just the first one. The
        // expectations can then list only the value and block lookups, with no store lookups in
        // between.
        std::erase(requests, std::string("getObjectStore"));
        return requests;
    }

    // The transaction sets the hand-over gave the host for `command`.
    std::map<bool, std::vector<int32_t>> handedOver(int32_t command) {
        // The map is keyed by the transaction's reply flag: false holds the request variables and
        // true holds the reply variables. For a write of the selector, for example, the result is
        // {false: [selector], true: []}.
        std::map<bool, std::vector<int32_t>> sets;
        // Every transaction in the host's store is scanned. A later record for the same command
        // and flag replaces an earlier one, so the last hand-over wins.
        for (const standin::TransactionRecord& record : host->store().transactions())
            if (record.command == command) sets[record.reply] = record.variables;
        return sets;
    }
};

// Concatenates the call lists in the order given. The method-order test uses it to assemble label,
// class, access and end fragments into one expected sequence, where only the order of the
// fragments differs between cases.
Calls join(std::initializer_list<Calls> catalogue) {
    Calls all;
    for (const Calls& part : catalogue) trace::append(all, part);
    return all;
}

// --- All the objects -----------------------------------------------------------------------

TEST_F(DeviceProcedureObjectsTest, FillsEveryObjectAndRunsEveryMethodWithoutALeak) {
    // What each fill asks of the host besides the store.
    std::map<int32_t, std::pair<int, int>> asked;  // values, blocks
    // Each channel selector reads exactly one value and looks up no block. The enumeration test
    // later shows that this value is phys_measid.
    for (int32_t selector : {oid::func2_TOT_channel_new, oid::func3_TOT_channel_new, oid::func4_TOT_channel_new})
        asked[selector] = {1, 0};
    // The low-flow cut-off relation reads the assignment value once, and nothing else.
    asked[oid::Bug_No_1942] = {1, 0};
    // Every read and write command from the first selector's read through the last diagnostic
    // copy's read looks up one block and reads no value. The channel-command test shows that this
    // block is the command's function block.
    for (int32_t id = oid::read_func2_TOT_channel_new; id <= oid::read_func4_TOT_channel_new_DIAGNOSTIC; ++id)
        asked[id] = {0, 1};
    // The two unit-to-bus commands and the read of the cut-off assignment also each look up
    // exactly one block.
    for (int32_t id : {oid::read_phys_pa_set_unit_to_bus, oid::write_phys_pa_set_unit_to_bus,
                       oid::read_trans1_assign_low_flow_cutoff})
        asked[id] = {0, 1};

    host->script().ints["phys_ident_number"] = 1;  // every block takes part in the unit-to-bus transfer
    // 277 is the mass-flow value in kChannels, so the edited long the host hands back during the
    // runs is one that the selectors offer.
    host->script().editedLong = 277;
    // The scripted failure stays in force for every run below. Both the result 42 and the balanced
    // runtime counts must hold with it in place, in both continueOnFailure modes.
    host->script().failingCalls = {2};
    // Counts the objects whose definition is a method. The count must reach 33, the same number as
    // the rows in the methods' attribute test.
    int methods = 0;
    // The guard lives for the whole loop, so the leak check covers every fill and every method run
    // together.
    LeakGuard guard;
    for (int32_t id : objects()) {
        SCOPED_TRACE(nameOf(id));
        // The counters are snapshotted before the fill so that the differences below count this
        // fill alone. For a selector, for example, getVariableValue rises by 1 and getBlock by 0.
        int values = host->count("getVariableValue"), blocks = host->count("getBlock");
        // The filled object is owned by a unique_ptr and freed at the end of each iteration, which
        // is inside the guard's scope.
        std::unique_ptr<CDDObject> object = fill(id);
        // An engaged true means the object was filled. The last test shows that an unfilled object
        // leaves the optional empty.
        EXPECT_EQ(std::optional<bool>(true), object->attributesAvailable());
        // Any object missing from `asked` must ask the host for no value and no block. count() is
        // checked first so a missing id does not add an entry to the map.
        const std::pair<int, int> expected = asked.count(id) ? asked[id] : std::pair{0, 0};
        EXPECT_EQ(expected.first, host->count("getVariableValue") - values);
        EXPECT_EQ(expected.second, host->count("getBlock") - blocks);
        // Variables, units and commands stop here; only methods are executed.
        if (module->definition(id).getKind() != ddKindMethod) continue;
        ++methods;
        // Each method runs twice, once with continueOnFailure false and once with it true. After
        // each run the created and deleted runtimes must balance, so a run that leaves a runtime
        // alive fails even when it returns 42.
        for (bool continueOnFailure : {false, true}) {
            EXPECT_EQ(42, execute(id, continueOnFailure));
            EXPECT_EQ(host->runtimesCreated(), host->runtimesDeleted());
        }
    }
    // The list is rebuilt because the loop consumed a temporary. The set collapses duplicates, so
    // equal sizes mean no id appears in two ranges or twice among the singles.
    const std::vector<int32_t> ids = objects();
    EXPECT_EQ(106u, ids.size());
    EXPECT_EQ(106u, std::set<int32_t>(ids.begin(), ids.end()).size());
    EXPECT_EQ(33, methods);
    // After all 106 fills and 66 runs, the host's log must contain no messages.
    EXPECT_TRUE(host->log().messages().empty());
}

// Totalizer 1's row names what its descriptor names.
TEST_F(DeviceProcedureObjectsTest, TotalizerOnesRowAgreesWithItsDescriptor) {
    // Row 0 of the table belongs to totalizer 1. Its fields must equal the descriptor's fields one
    // by one, across the outside objects, the variables, the commands and the bookkeeping.
    const totalizer::Totalizer& d = totalizer::kTotalizer1;
    const procedures::TotalizerObjects& t = procedures::kTotalizerObjects[0];
    EXPECT_EQ(d.outside.channelCopy, t.selector);
    EXPECT_EQ(d.outside.saveAndRestoreUnits, t.saveAndRestore);
    EXPECT_EQ(d.outside.blockObject, t.block);
    EXPECT_EQ(d.variables.unit, t.unit);
    EXPECT_EQ(d.commands.readUnit, t.readUnit);
    EXPECT_EQ(d.commands.writeUnit, t.writeUnit);
    EXPECT_EQ(d.bookkeeping.channel, t.bookkeeping.channel);
    EXPECT_EQ(d.bookkeeping.massFlowUnit, t.bookkeeping.massFlowUnit);
    EXPECT_EQ(d.bookkeeping.volumeFlowUnit, t.bookkeeping.volumeFlowUnit);
    EXPECT_EQ(d.bookkeeping.correctedVolumeFlowUnit, t.bookkeeping.correctedVolumeFlowUnit);
    // Every row's objects carry the names of its totalizer.
    const char* tokens[][2] = {{"func2", "tot1"}, {"func3", "tot2"}, {"func4", "tot3"}};
    // Row i carries the block token func(i+2) and the count token tot(i+1). For i = 1, for
    // example, that gives func3 and tot2, the method Meth_CR_1940_Tot3 and the block
    // function_block_3.
    for (size_t i = 0; i < 3; ++i) {
        const procedures::TotalizerObjects& row = procedures::kTotalizerObjects[i];
        const std::string block = tokens[i][0], count = tokens[i][1];
        // Only a substring match is required: each object named after the block must contain the
        // func token somewhere in its name.
        for (int32_t id : {row.selector, row.diagnosticCopy, row.readSelector, row.writeSelector,
                           row.readDiagnosticCopy, row.unit, row.readUnit, row.writeUnit, row.afterRead,
                           row.bookkeeping.channel, row.flags[0], row.flags[1], row.flags[2]})
            EXPECT_NE(std::string::npos, nameOf(id).find(block)) << nameOf(id);
        // The save and restore methods and the three bookkeeping units are named after the count,
        // so they must contain the tot token instead.
        for (int32_t id : {row.save, row.restore, row.saveAndRestore, row.bookkeeping.massFlowUnit,
                           row.bookkeeping.volumeFlowUnit, row.bookkeeping.correctedVolumeFlowUnit})
            EXPECT_NE(std::string::npos, nameOf(id).find(count)) << nameOf(id);
        // Unlike the substring checks above, the unit-correction method and the block object must
        // match their names exactly.
        EXPECT_EQ("Meth_CR_1940_Tot" + std::to_string(i + 2), nameOf(row.correctUnit));
        EXPECT_EQ("function_block_" + std::to_string(i + 2), nameOf(row.block));
    }
}

// --- The channel selectors and their diagnostic copies -----------------------------------------

const std::string kChannelHelp =
    "The number of the channel that is connected to this function   block. It defines the associated transducer "
    "block.  |de|Die Nummer des Kanals der mit diesem Funktionsblock verbunden   ist. Sie bestimmt den zugehörigen "
    "Transducer Block.  |fr|Numéro de la voie du matériel associé à ce bloc fonctionnel. Il détermine   le bloc "
    "transmetteur correspondant.  |it|Il numero del canale collegato a questo blocco funzionale.   Il numero del "
    "canale determina il blocco trasduttore.  |es|El número del canal que esta conectado con este bloque   de "
    "funciones. Define el bloque transductor correspondiente. "_t;

// Pairs an enumerator value with the description text that the trace records for it.
struct Channel {
    int value;
    std::string text;
};
// The entries follow the order in which the enumerators are put. Selectors take the first four,
// ending at 398, while the diagnostic copies take all ten.
const Channel kChannels[] = {
    {0, "Off  |de|Aus  |fr|fermé  |it|Più distante"_t},
    {277, "Mass flow  |de|Massefluss  |fr|Débit masse  |it|Portata massa"_t},
    {273, "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica"_t},
    {398, "cor. volume flow  |de|Normvolumenfluss"},
    {1164, "|en|Targ.mass flow|de|Ziel Massefluss|fr|Targ.mass flow|it|Port.mass.target"},
    {1167, "|en|Targ.vol.flow|de|Ziel Vol. Fluss|fr|Targ.vol.flow|it|Port.vol.target"},
    {1169, "|en|Cor.targ.v.fl.|de|Ziel N. Vol. Fl.|fr|Cor.targ.v.fl.|it|Por.vol.cor.targ"},
    {1170, "|en|Carr.mass flow|de|Träger Masse Fl.|fr|Carr.mass flow|it|Port.massa carr"_t},
    {1172, "|en|Carr.vol.flow|de|Träger Vol Fluss|fr|Carr.vol.flow|it|Port.volum.carr."_t},
    {1174, "|en|Cor.carr.v.fl|de|Träger N. Vol Fl|fr|Cor.carr.v.fl|it|Por.vol.cor.carr"_t},
};

// Expected calls for a type of code 4: size 2, max enum index 0 and default 273, followed by one
// enumerator for each of the first `channels` entries of kChannels. For example, channelType(v, 4)
// yields the enumerators 0, 277, 273 and 398. `channels` must not exceed 10.
Calls channelType(const std::string& v, size_t channels) {
    Calls calls = {"new CDDType(4)", "CDDVariable[" + v + "].setTypeInfo(CDDType(4))"};
    trace::append(calls, trace::onType(v, {"putSize(2)", "putMaxEnumIndex(0)", "putDefaultValue(int 273)"}));
    for (size_t i = 0; i < channels; ++i)
        trace::append(calls, trace::enumerator(v, kChannels[i].value, kChannels[i].text));
    return calls;
}

// A fresh definition list receives the single method at position -1,-1 and is then set on the
// variable. For example, "PreEdit" produces setPreEditActions().
Calls actionList(const std::string& v, const std::string& list, const std::string& method) {
    return {"new CDDDefinitionList()", "CDDDefinitionList.Add(" + method + ",-1,-1)",
            "CDDVariable[" + v + "].set" + list + "Actions()"};
}

// The order checked here is: label, help, classes, type, handling, then the action lists in the
// order PreEdit, PostEdit, PostRead and, where present, PostWrite.
TEST_F(DeviceProcedureObjectsTest, TheSelectorsCallsComeInTheirOrderWithTheirTotalizersActions) {
    struct Selector {
        int32_t id;
        const char* save;
        const char* correct;
        const char* sync;
        const char* afterWrite;
    };
    const Selector selectors[] = {
        {oid::func2_TOT_channel_new, "method_save_tot1_units", "Meth_CR_1940_Tot2",
         "method_integer_sync_fx__func2_TOT_channel_WITH_func2_TOT_channel_new", "Meth_CR_1940_Tot2_WRITE"},
        {oid::func3_TOT_channel_new, "method_save_tot2_units", "Meth_CR_1940_Tot3",
         "method_integer_sync_fx__func3_TOT_channel_WITH_func3_TOT_channel_new", nullptr},
        {oid::func4_TOT_channel_new, "method_save_tot3_units", "Meth_CR_1940_Tot4",
         "method_integer_sync_fx__func4_TOT_channel_WITH_func4_TOT_channel_new", nullptr},
    };
    // With phys_measid set to 8, the selectors offer four channels, including 398. This is why
    // channelType is given 4 below.
    setValues({{"phys_measid", 8}});
    for (const Selector& s : selectors) {
        const std::string v = nameOf(s.id), on = "CDDVariable[" + v + "].";
        // Both the label and the help are put twice, first with an empty text and then with the
        // real one.
        Calls expected = {on + "putLabel(\"\")",
                          on + "putLabel(\"Channel  |de|Kanal  |fr|Voie  |it|Canale  |es|Canal\")",
                          on + "putHelp(\"\")", on + "putHelp(" + ddlib::quote(kChannelHelp) + ")"};
        trace::append(expected, trace::variableClasses(v, {14}));
        trace::append(expected, channelType(v, 4));
        // The handling is put four times in this exact order, ending with (0,true).
        trace::append(expected, {on + "putHandling(0,false)", on + "putHandling(1,false)", on + "putHandling(1,true)",
                                 on + "putHandling(0,true)"});
        trace::append(expected, actionList(v, "PreEdit", s.save));
        trace::append(expected, actionList(v, "PostEdit", s.correct));
        trace::append(expected, actionList(v, "PostRead", s.sync));
        if (s.afterWrite) trace::append(expected, actionList(v, "PostWrite", s.afterWrite));
        expected.push_back(on + "putAttributesAvailable(true)");
        EXPECT_EQ(expected, callsOf(s.id)) << v;
    }
}

// The enumeration follows the model variant alone, read once per fill.
TEST_F(DeviceProcedureObjectsTest, OnlyTheKorvant30OffersCorrectedVolumeFlow) {
    // The loops cover 3 selectors × 6 model values × 3 own values, giving 54 cases. The selector's
    // own value is varied to show that it has no effect on the enumeration.
    for (int32_t selector : {oid::func2_TOT_channel_new, oid::func3_TOT_channel_new, oid::func4_TOT_channel_new}) {
        for (int measid : {4, 8, 0, 1, 2, -8}) {
            for (int own : {0, 273, 398}) {
                SCOPED_TRACE(nameOf(selector) + " " + std::to_string(measid) + " " + std::to_string(own));
                setValues({{"phys_measid", measid}, {nameOf(selector), own}});
                // The fill's only host request is the single read of phys_measid, whatever the own
                // value is.
                EXPECT_EQ((std::vector<std::string>{"getVariableValue phys_measid"}), requestsOf(selector));
                const std::string json = attributes(selector);
                // The corrected volume flow is recognised by "value":398 appearing anywhere in the
                // dump. Of 4, 8, 0, 1, 2 and -8, only 8 produces it.
                const bool corrected = json.find("\"value\":398") != std::string::npos;
                EXPECT_EQ(measid == 8, corrected);
                // The enumeration always opens with the Off value, 0.
                EXPECT_NE(std::string::npos, json.find(R"("enumerators":[{"value":0,)"));
                // Mass flow (277) precedes volume flow (273), whatever the model.
                EXPECT_LT(json.find("\"value\":277"), json.find("\"value\":273"));
                // Without 398, the volume flow's Italian text closes the enumerator array. With
                // 398, another entry follows it, so this pattern does not appear.
                EXPECT_EQ(!corrected, json.find(R"(Portata volumetrica","help":""}])") != std::string::npos);
            }
        }
    }
}

// The diagnostic copy always lists all ten channels and asks the host for nothing, whichever model
// is set.
TEST_F(DeviceProcedureObjectsTest, TheDiagnosticCopyIsReadOnlyKnowsEveryChannelAndReadsNothing) {
    for (int32_t copy : {oid::func2_TOT_channel_new_DIAGNOSTIC, oid::func3_TOT_channel_new_DIAGNOSTIC,
                         oid::func4_TOT_channel_new_DIAGNOSTIC}) {
        const std::string v = nameOf(copy), on = "CDDVariable[" + v + "].";
        // Handling before the classes; no help; no actions.
        Calls expected = {on + "putLabel(\"\")", on + "putHandling(0,false)", on + "putHandling(1,false)",
                          on + "putHandling(1,true)"};
        trace::append(expected, trace::variableClasses(v, {14}));
        trace::append(expected, channelType(v, 10));
        expected.push_back(on + "putAttributesAvailable(true)");
        // Model values 4 and 8 give identical traces, which shows that the copy never consults
        // phys_measid.
        for (int measid : {4, 8}) {
            setValues({{"phys_measid", measid}});
            EXPECT_EQ(expected, callsOf(copy)) << v;
            EXPECT_TRUE(requestsOf(copy).empty());
        }
    }
}

// Per totalizer, the selector's read and write and the copy's read all address index 12 of
// function_block_2, 3 or 4. A read uses operation 2 and a write uses operation 3.
TEST_F(DeviceProcedureObjectsTest, TheNineChannelCommandsAddressTheBlocksChannelParameter) {
    const char* blocks[] = {"function_block_2", "function_block_3", "function_block_4"};
    for (size_t i = 0; i < 3; ++i) {
        const procedures::TotalizerObjects& t = procedures::kTotalizerObjects[i];
        const struct {
            int32_t command;
            int operation;
            int32_t variable;
        } commands[] = {{t.readSelector, 2, t.selector},
                        {t.writeSelector, 3, t.selector},
                        {t.readDiagnosticCopy, 2, t.diagnosticCopy}};
        for (const auto& c : commands) {
            SCOPED_TRACE(nameOf(c.command));
            // One data item of kind 1 on the variable with mask 0. A write puts it in the request,
            // and a read puts it in the reply.
            const std::string item = R"([{"kind":1,"variable":")" + nameOf(c.variable) + R"(","mask":0}])";
            EXPECT_EQ(std::string(R"("attributesAvailable":true,"block":")") + blocks[i] +
                          R"(","index":12,"operation":)" + std::to_string(c.operation) +
                          R"(,"transactions":[{"number":0,"request":)" + (c.operation == 3 ? item : "[]") +
                          R"(,"reply":)" + (c.operation == 2 ? item : "[]") + "}]}",
                      attributes(c.command));
            // The only request is the lookup of the command's own block.
            EXPECT_EQ((std::vector<std::string>{std::string("getBlock ") + blocks[i]}), requestsOf(c.command));
            // The hand-over must match the dump. For example, writeSelector gives {false:
            // [selector], true: []}, and readDiagnosticCopy gives {false: [], true:
            // [diagnosticCopy]}.
            EXPECT_EQ((std::map<bool, std::vector<int32_t>>{
                          {false, c.operation == 3 ? std::vector<int32_t>{c.variable} : std::vector<int32_t>{}},
                          {true, c.operation == 2 ? std::vector<int32_t>{c.variable} : std::vector<int32_t>{}}}),
                      handedOver(c.command));
        }
    }
}

// --- The unit memories --------------------------------------------------------------------------

TEST_F(DeviceProcedureObjectsTest, TheUnitMemoriesAreLocalsWithTheirSizesAndDefaults) {
    // Per totalizer: three flags, the remembered channel, the units t, m³, Nm³.
    const std::pair<int, int> memories[] = {{1, 0}, {1, 0}, {1, 0}, {2, 1}, {2, 1092}, {2, 1034}, {2, 1521}};
    // The seven memories of each totalizer are walked by incrementing the id, so 21 consecutive
    // ids are checked against the table in order.
    int32_t id = oid::local_func2_TOT_volflow_unit_is_no_longer_default;
    for (int totalizer = 0; totalizer < 3; ++totalizer) {
        // Each entry gives a size and a default. The fourth entry, {2, 1}, expects size 2 and
        // "defaultValue":"int 1".
        for (const auto& [size, value] : memories) {
            SCOPED_TRACE(nameOf(id));
            // Apart from the size and the default, every memory shares the same dump: class 12,
            // code 3, scaling factor 1, %u formats and maxRangeNo -1.
            EXPECT_EQ(R"("attributesAvailable":true,"label":"","classes":[12],"type":{"code":3,"size":)" +
                          std::to_string(size) +
                          R"(,"scalingFactor":1,"displayFormats":["%u"],"editFormats":["%u"],"maxRangeNo":-1,)"
                          R"("defaultValue":"int )" +
                          std::to_string(value) + "\"}}",
                      attributes(id));
            // The memories are locals, so filling them must ask the host for nothing.
            EXPECT_TRUE(requestsOf(id).empty());
            ++id;
        }
    }
    // The walk must end exactly one past local_tot3_unit_ref_volflow. This proves the 21 ids form
    // the whole block, with nothing between them and nothing beyond them.
    EXPECT_EQ(oid::local_tot3_unit_ref_volflow + 1, id);
    // One memory is traced call by call: the type is created and set on the variable before its
    // size, formats and default are put on it.
    const std::string v = "local_func3_TOT_channel_new", on = "CDDVariable[" + v + "].";
    Calls expected = {on + "putLabel(\"\")"};
    trace::append(expected, trace::variableClasses(v, {12}));
    trace::append(expected, {"new CDDType(3)", on + "setTypeInfo(CDDType(3))"});
    trace::append(expected, trace::onType(v, {"putSize(2)", "putScalingFactor(1)", "putDisplayFormat(\"%u\")",
                                              "putEditFormat(\"%u\")", "putMaxRangeNo(-1)", "putDefaultValue(int 1)"}));
    expected.push_back(on + "putAttributesAvailable(true)");
    EXPECT_EQ(expected, callsOf(oid::local_func3_TOT_channel_new));
}

// --- Unit relations -------------------------------------------------------------------------------

TEST_F(DeviceProcedureObjectsTest, TheFixedUnitRelationsNameTheirUnitAndWhatToReadAgain) {
    // Each fixed relation names its unit and then the variables to read again, in the order they
    // are inserted.
    const std::pair<int32_t, std::string> relations[] = {
        {oid::TB_UNIT_volume_flow_unit,
         R"("unit":"trans1_volume_flow_units","reread":["trans1_volume_flow_value","trans1_volume_flow_lower_limit",)"
         R"("trans1_volume_flow_upper_limit"])"},
        {oid::TB_UNIT_MASSFLOW,
         R"("unit":"trans1_mass_flow_units","reread":["trans1_calc_mass_flow","trans1_mass_flow_value"])"},
        {oid::TB_UNIT_CORR_VOL_FLOW, R"("unit":"trans1_unit_corr_vol_flow","reread":["trans1_corr_vol_flow_value"])"},
        {oid::TB_UNIT_ref_density,
         R"("unit":"trans1_unit_ref_density","reread":["trans1_ref_density_value","trans1_fix_ref_density"])"},
        {oid::TB_UNIT_temperature,
         R"("unit":"trans1_temperature_units","reread":["trans1_temperature_value","trans1_meas_tube_temp_min",)"
         R"("trans1_meas_tube_temp_max","trans1_carrier_temp_min","trans1_carrier_temp_max",)"
         R"("trans1_ref_temperature"])"},
        {oid::Bug_No_1948,
         R"("unit":"trans1_mass_flow_units","reread":["trans1_mass_flow_hi_limit","trans1_mass_flow_lo_limit"])"},
    };
    for (const auto& [id, json] : relations) {
        // The fixed relations are built without any host request.
        EXPECT_EQ(R"("attributesAvailable":true,)" + json + "}", attributes(id));
        EXPECT_TRUE(requestsOf(id).empty()) << nameOf(id);
    }
    // No label: the unit, a new set, each variable inserted, available.
    const Calls expected = {"CDDUnit[Bug_No_1948].putUnit(trans1_mass_flow_units)",
                            "new CDDVariableDefinitionSet()",
                            "CDDUnit[Bug_No_1948].setReread()",
                            "CDDUnit[Bug_No_1948].getReread()",
                            "CDDVariableDefinitionSet.Insert(trans1_mass_flow_hi_limit)",
                            "CDDUnit[Bug_No_1948].getReread()",
                            "CDDVariableDefinitionSet.Insert(trans1_mass_flow_lo_limit)",
                            "CDDUnit[Bug_No_1948].putAttributesAvailable(true)"};
    // getReread is called again before each insert, so a relation with n reread variables produces
    // n getReread calls after the single setReread.
    EXPECT_EQ(expected, callsOf(oid::Bug_No_1948));
}

// One read of the assignment; a value the assignment does not offer shows
// the switch-on value without a unit, as while the cut-off is off.
TEST_F(DeviceProcedureObjectsTest, TheCutOffsUnitFollowsItsAssignmentForEveryValue) {
    // Values 1 to 3 select a real unit. Every other value, including 4, -1 and 255, selects
    // dummy_cr_1942. For example, 2 selects trans1_volume_flow_units.
    const std::pair<int, const char*> assignments[] = {
        {0, "dummy_cr_1942"},
        {1, "trans1_mass_flow_units"},
        {2, "trans1_volume_flow_units"},
        {3, "trans1_unit_corr_vol_flow"},
        {4, "dummy_cr_1942"},
        {-1, "dummy_cr_1942"},
        {255, "dummy_cr_1942"},
    };
    for (const auto& [assignment, unit] : assignments) {
        SCOPED_TRACE(assignment);
        // The assignment is set before each fill, because the fill reads it.
        setValues({{"trans1_assign_low_flow_cutoff", assignment}});
        EXPECT_EQ(std::string(R"("attributesAvailable":true,"unit":")") + unit +
                      R"(","reread":["trans1_on_value_low_flow_cutoff"]})",
                  attributes(oid::Bug_No_1942));
        EXPECT_EQ((std::vector<std::string>{"getVariableValue trans1_assign_low_flow_cutoff"}),
                  requestsOf(oid::Bug_No_1942));
        // The value is read before the relation is filled.
        const Calls calls = callsOf(oid::Bug_No_1942);
        // putUnit is the first call on the relation. This shows that the value was read before
        // anything was put on the relation.
        EXPECT_EQ(std::string("CDDUnit[Bug_No_1942].putUnit(") + unit + ")", calls.front());
    }
    // The placeholder unit: one value without a text; the label's empty text twice.
    const std::string on = "CDDVariable[dummy_cr_1942].";
    // The placeholder is an enumeration of size 1 whose single value, 0, has an empty text.
    Calls expected = {on + "putLabel(\"\")", on + "putLabel(\"\")"};
    trace::append(expected, trace::variableClasses("dummy_cr_1942", {12}));
    trace::append(expected, {"new CDDType(4)", on + "setTypeInfo(CDDType(4))"});
    trace::append(expected, trace::onType("dummy_cr_1942", {"putSize(1)", "putMaxEnumIndex(0)"}));
    trace::append(expected, trace::enumerator("dummy_cr_1942", 0, ""));
    expected.push_back(on + "putAttributesAvailable(true)");
    EXPECT_EQ(expected, callsOf(oid::dummy_cr_1942));
    // The assignment's read command.
    EXPECT_EQ(R"("attributesAvailable":true,"block":"transducer_block_1","index":71,"operation":2,"transactions":[)"
              R"({"number":0,"request":[],"reply":[{"kind":1,"variable":"trans1_assign_low_flow_cutoff","mask":0}]}]})",
              attributes(oid::read_trans1_assign_low_flow_cutoff));
}

// --- Commands in slot 1 ---------------------------------------------------------------------------

TEST_F(DeviceProcedureObjectsTest, TheSlotCommandsAskForNothingAndSetBothListsBeforeTheItem) {
    // A command in slot 1: its parameter index and the variable it reads or writes.
    struct SlotCommand {
        int32_t id;
        int index;
        int32_t variable;
    };
    const SlotCommand commands[] = {
        {oid::read_oscill_frequency, 175, oid::oscill_frequency},
        {oid::read_exciter_curr, 176, oid::exciter_curr},
        {oid::read_carr_tube_temp, 184, oid::carr_tube_temp},
        {oid::read_monit_mode, 177, oid::monit_mode},
        {oid::write_monit_mode, 177, oid::monit_mode},
        {oid::read_monit_osc_amplitude, 178, oid::osc_amplitude},
        {oid::write_monit_osc_amplitude, 178, oid::osc_amplitude},
        {oid::read_monit_gain_amplifier, 179, oid::gain_amplifier},
        {oid::write_monit_gain_amplifier, 179, oid::gain_amplifier},
        {oid::read_trans1_mode_dens_adjust, 220, oid::trans1_mode_dens_adjust},
        {oid::write_trans1_mode_dens_adjust, 220, oid::trans1_mode_dens_adjust},
        {oid::read_trans1_density_ref_2_value, 221, oid::trans1_density_ref_2_value},
        {oid::write_trans1_density_ref_2_value, 221, oid::trans1_density_ref_2_value},
        {oid::read_trans1_service_testpoint_2_assign, 222, oid::trans1_service_testpoint_2_assign},
        {oid::write_trans1_service_testpoint_2_assign, 222, oid::trans1_service_testpoint_2_assign},
    };
    // Pins one command to its registry id, so any renumbering of that range shows up here.
    EXPECT_EQ(2457, oid::write_monit_gain_amplifier);
    for (const SlotCommand& c : commands) {
        const std::string name = nameOf(c.id), on = "CDDCommand[" + name + "].", index = std::to_string(c.index);
        SCOPED_TRACE(name);
        // rfind at position 0 tests whether the name starts with "write_". A write puts operation
        // 3 and places the item in the request; a read puts operation 2 and places it in the
        // reply.
        const bool write = name.rfind("write_", 0) == 0;
        // The slot, index, operation and transaction set come first. Then transaction 0 gets both
        // empty lists before its item is added.
        Calls expected = {"new CDDSlot(1)",
                          on + "setSlot(1)",
                          "new CDDIndex(" + index + ")",
                          on + "setIndex(" + index + ")",
                          on + "putOperation(" + (write ? "3" : "2") + ")",
                          "new CDDTransactionSet()",
                          on + "setTransactionSet()",
                          "new CDDTransaction(0)",
                          "new CDDDataItemList()",
                          "CDDTransaction.setRequest()",
                          "new CDDDataItemList()",
                          "CDDTransaction.setReply()"};
        // The item goes into the reply list for a read and into the request list for a write. The
        // handedOver check below repeats this split.
        trace::append(expected, trace::dataItem(nameOf(c.variable), 0, !write));
        // The transaction is inserted as number 0 only after its item is in place. Then the
        // transaction and both lists are deleted before the command is marked available.
        trace::append(expected,
                      {on + "getTransactionSet()", "CDDTransactionSet.Insert(0)", "delete CDDTransaction",
                       "delete CDDDataItemList", "delete CDDDataItemList", on + "putAttributesAvailable(true)"});
        EXPECT_EQ(expected, callsOf(c.id));
        // Slot commands need no block lookup, so they ask nothing.
        EXPECT_TRUE(requestsOf(c.id).empty());
        EXPECT_EQ((std::map<bool, std::vector<int32_t>>{
                      {false, write ? std::vector<int32_t>{c.variable} : std::vector<int32_t>{}},
                      {true, write ? std::vector<int32_t>{} : std::vector<int32_t>{c.variable}}}),
                  handedOver(c.id));
    }
}

// --- The unit-to-bus objects ----------------------------------------------------------------------

TEST_F(DeviceProcedureObjectsTest, TheUnitToBusWriteCarriesTheConstantOneAndNeverTheVariable) {
    // The write's request holds a constant item of kind 0 carrying int 1, and its reply is empty.
    EXPECT_EQ(R"("attributesAvailable":true,"block":"physical_block","index":40,"operation":3,"transactions":[)"
              R"({"number":0,"request":[{"kind":0,"constant":"int 1"}],"reply":[]}]})",
              attributes(oid::write_phys_pa_set_unit_to_bus));
    // The constant: its kind and value, no reference, no mask.
    const Calls calls = callsOf(oid::write_phys_pa_set_unit_to_bus);
    // These six calls must appear together in this order. std::search returns end() when they are
    // not found as a contiguous run.
    const Calls item = {"new CDDDataItem()", "CDDDataItem.putKind(0)", "CDDDataItem.putConstantValue(int 1)",
                        "CDDTransaction.getRequest()", "CDDDataItemList.Add(-1,-1)", "delete CDDDataItem"};
    EXPECT_NE(calls.end(), std::search(calls.begin(), calls.end(), item.begin(), item.end()));
    EXPECT_EQ(R"("attributesAvailable":true,"block":"physical_block","index":40,"operation":2,"transactions":[)"
              R"({"number":0,"request":[],"reply":[{"kind":1,"variable":"phys_pa_set_unit_to_bus","mask":0}]}]})",
              attributes(oid::read_phys_pa_set_unit_to_bus));
    // The constant is not a variable, so the write hands over no variable in either set.
    EXPECT_EQ((std::map<bool, std::vector<int32_t>>{{false, {}}, {true, {}}}),
              handedOver(oid::write_phys_pa_set_unit_to_bus));
    // The write's trace is the same for the values 0, 1 and 7 of phys_pa_set_unit_to_bus, so the
    // fill never reads the variable.
    for (int setting : {0, 1, 7}) {
        setValues({{"phys_pa_set_unit_to_bus", setting}});
        EXPECT_EQ(calls, callsOf(oid::write_phys_pa_set_unit_to_bus));
    }

    // The variable itself is a two-value enumeration of class 14 with handling [1].
    EXPECT_EQ(R"("attributesAvailable":true,"label":"","classes":[14],"handling":[1],"type":{"code":4,"size":1,)"
              R"("maxEnumIndex":1,"enumerators":[{"value":0,"description":"0","help":""},)"
              R"({"value":1,"description":"1","help":""}]}})",
              attributes(oid::phys_pa_set_unit_to_bus));
    // The offline and online starters share every attribute except the method in their PostEdit
    // list.
    for (const auto& [starter, method] :
         {std::pair{oid::phys_pa_set_unit_to_bus_offline, "set_unit_to_bus_offline_post_edit"},
          std::pair{oid::phys_pa_set_unit_to_bus_online, "set_unit_to_bus_online_post_edit"}}) {
        EXPECT_EQ(R"("attributesAvailable":true,"label":"Set unit to bus  |de|Setze Einheit",)"
                  R"("help":"Set unit to bus  |de|Setze Einheit","classes":[12],"handling":[0,1],)"
                  R"("type":{"code":4,"size":1,"maxEnumIndex":1,"enumerators":[{"value":1,)"
                  R"("description":"confirm|de|Bestätigen","help":""}]},"actions":{"PostEdit":[")" +
                      std::string(method) + "\"]}}",
                  attributes(starter));
    }
}

// --- Density adjustment and service items -----------------------------------------------------------

TEST_F(DeviceProcedureObjectsTest, TheDensityAndServiceVariablesCarryTheirAttributesAndNoHandlingWhereNoneIsGiven) {
    const std::pair<int32_t, std::string> variables[] = {
        {oid::trans1_mode_dens_adjust,
         R"("label":"Dens.Adj.Mode  |de|Mode Dichteabgleich","classes":[14],"type":{"code":4,"size":1,)"
         R"("maxEnumIndex":1,"enumerators":[{"value":0,"description":"Cancel|de|Abbrechen","help":""},)"
         R"({"value":1,"description":"1-Point|de|1-Punkt","help":""}]}})"},
        {oid::trans1_shot_time,
         R"("label":"Overvolt.time  |de|Übersp.Zeit Feld  |fr|Temps surtension champ  |it|Tempo pulizia",)"
         R"("help":"Overvoltage time","classes":[14],"handling":[0,1],"type":{"code":0,"scalingFactor":1,)"
         R"("displayFormats":["%G"],"editFormats":["%G"],"maxRangeNo":0,"minValues":{"0":"double 0"},)"
         R"("maxValues":{"0":"double 100"},"defaultValue":"int 1"},"constantUnit":"ms"})"},
        {oid::oscill_frequency,
         R"("label":"Oscill. Freq.","classes":[14],"handling":[1],"type":{"code":0,"scalingFactor":1,)"
         R"("displayFormats":["%G"],"editFormats":["%G"],"maxRangeNo":-1},"constantUnit":"Hz"})"},
        {oid::exciter_curr,
         R"("label":"Exciter Curr.","classes":[14],"handling":[1],"type":{"code":0,"scalingFactor":1,)"
         R"("displayFormats":["%G"],"editFormats":["%G"],"maxRangeNo":-1},"constantUnit":"mA"})"},
        {oid::carr_tube_temp,
         R"("label":"Carr.Tube Temp","classes":[14],"handling":[1],"type":{"code":0,"scalingFactor":1,)"
         R"("displayFormats":["%G"],"editFormats":["%G"],"maxRangeNo":-1}})"},
        {oid::monit_mode,
         R"("label":"Monitoring mode","classes":[14],"type":{"code":4,"size":1,"maxEnumIndex":1,"enumerators":[)"
         R"({"value":0,"description":"Off","help":""},{"value":1,"description":"On","help":""}]}})"},
        {oid::osc_amplitude,
         R"("label":"Osc. Amplitude","classes":[14],"type":{"code":0,"scalingFactor":1,"displayFormats":["%G"],)"
         R"("editFormats":["%G"],"maxRangeNo":0,"minValues":{"0":"double 25"},"maxValues":{"0":"double 150"}}})"},
        {oid::gain_amplifier,
         R"("label":"Gain Amplifier","classes":[14],"type":{"code":0,"scalingFactor":1,"displayFormats":["%G"],)"
         R"("editFormats":["%G"],"maxRangeNo":0,"minValues":{"0":"double 50"},"maxValues":{"0":"double 150"}}})"},
    };
    // The two values are set so that a lookup would have something to return. Every variable must
    // still ask the host for nothing.
    setValues({{"monit_mode", 1}, {"phys_measid", 8}});
    for (const auto& [id, json] : variables) {
        EXPECT_EQ(R"("attributesAvailable":true,)" + json, attributes(id)) << nameOf(id);
        EXPECT_TRUE(requestsOf(id).empty());
        const Calls calls = callsOf(id);
        // A handling entry in the dump must go with a putHandling(0,false) in the trace.
        // monit_mode, osc_amplitude and gain_amplifier have neither.
        EXPECT_EQ(json.find("\"handling\"") != std::string::npos,
                  std::find(calls.begin(), calls.end(), "CDDVariable[" + nameOf(id) + "].putHandling(0,false)") !=
                      calls.end());
    }
    // The overvoltage time: the default after the range number and before
    // the limits; the unit before the handling.
    const std::string on = "CDDVariable[trans1_shot_time].";
    // The overvoltage time traces the label and help twice, then class 14, a code 0 type and the
    // two constant-unit calls. Only after those does the four-step handling follow.
    Calls expected = {on + "putLabel(\"\")",
                      on + "putLabel(\"Overvolt.time  |de|Übersp.Zeit Feld  |fr|Temps surtension champ  "
                           "|it|Tempo pulizia\")"_t,
                      on + "putHelp(\"\")", on + "putHelp(\"Overvoltage time\")"};
    trace::append(expected, trace::variableClasses("trans1_shot_time", {14}));
    trace::append(expected, {"new CDDType(0)", on + "setTypeInfo(CDDType(0))"});
    trace::append(expected, trace::onType("trans1_shot_time",
                                          {"putScalingFactor(1)", "putDisplayFormat(\"%G\")", "putEditFormat(\"%G\")",
                                           "putMaxRangeNo(0)", "putDefaultValue(int 1)", "putMinValues(0,double 0)",
                                           "putMaxValues(0,double 100)"}));
    trace::append(expected, {on + "putConstantUnit(\"\")", on + "putConstantUnit(\"ms\")", on + "putHandling(0,false)",
                             on + "putHandling(1,false)", on + "putHandling(1,true)", on + "putHandling(0,true)",
                             on + "putAttributesAvailable(true)"});
    EXPECT_EQ(expected, callsOf(oid::trans1_shot_time));
    // A read-only test point: handling before its unit.
    const Calls frequency = callsOf(oid::oscill_frequency);
    // Only the last four calls are compared: the final handling step, the empty unit, "Hz", and
    // availability.
    EXPECT_EQ((Calls{"CDDVariable[oscill_frequency].putHandling(1,true)",
                     "CDDVariable[oscill_frequency].putConstantUnit(\"\")",
                     "CDDVariable[oscill_frequency].putConstantUnit(\"Hz\")",
                     "CDDVariable[oscill_frequency].putAttributesAvailable(true)"}),
              Calls(frequency.end() - 4, frequency.end()));
}

// --- The methods' attributes --------------------------------------------------------------------

// A text as the dump shows it: quoted, a tab escaped.
std::string jsonText(const std::string& text) {
    // Only the tab is escaped. Every other character is copied as it is, so "&Update\tF5" becomes
    // "&Update\\tF5" in quotes. The labels used here contain no quote or backslash.
    std::string quoted = "\"";
    for (char c : text) quoted += c == '\t' ? std::string("\\t") : std::string(1, c);
    return quoted + "\"";
}

TEST_F(DeviceProcedureObjectsTest, EveryMethodHasItsLabelAccessClassAndHelp) {
    // Rows default to class 14 and no help. Only rows that differ name these fields.
    struct MethodRow {
        int32_t id;
        std::string label;
        int access;
        int methodClass = 14;
        std::string help = "";
    };
    const std::string transfer = "Transfer  |de|Übertragen", unitToBus = "Set unit to bus  |de|Setze Einheit";
    // Twelve explicit rows, the transfer range, method_set, twelve totalizer rows and one write
    // method make 33. This means the transfer range holds seven methods.
    std::vector<MethodRow> rows = {
        {oid::method_set_status_limit_1, "", 0, 2},
        {oid::meth_set_unit_to_bus, "Set Unit to Bus  |de|Set Unit to Bus  |fr|Set Unit to Bus  |it|Set Unit to Bus",
         0},
        {oid::set_unit_to_bus_offline_post_edit, unitToBus, 1},
        {oid::set_unit_to_bus_online_post_edit, unitToBus, 0},
        {oid::std_NodeAddress,
         "Set Address...  |de|Adresse vergeben...  |fr|Attribuer adresse...  |it|Assegna indirizzo ...  "
         "|es|&Asignar dirección...",
         1},
        {oid::std_LoadinDevice,
         "Load to &Device  |de|Laden in &Gerät  |fr|Charger dans l'&appareil  |it|&Carica nel dispositivo  "
         "|es|Cargar en &aparato",
         1},
        {oid::std_LoadinPC,
         "Load to &PG/PC  |de|Laden in &PG/PC  |fr|Charger dans &PG/PC  |it|Carica &nel PG/PC  |es|Cargar en &PG/PC",
         1},
        {oid::std_Funktionsleiste,
         "&Toolbar  |de|&Funktionsleiste  |fr|Barre d'o&utils  |it|&Barra degli strumenti  |es|Barra de &herramientas",
         1},
        {oid::std_Statuszeile,
         "&Status Bar  |de|&Statuszeile  |fr|Ba&rre d'état  |it|Barra di st&ato  |es|Barra de &estado", 1},
        {oid::std_Update,
         "&Update\tF5  |de|A&ktualisieren\tF5  |fr|A&ctualiser\tF5  |it|&Aggiorna\tF5  |es|A&ctualizar\tF5", 1},
        {oid::method_Diameter_replace, "method_Diameter_replace", 1},
        {oid::Meth_CR_1942, "", 1},
    };
    for (int32_t id = oid::method_uebertragen_ref_Dichte; id <= oid::method_uebertragen_trans1_zero_point_adjust; ++id)
        rows.push_back({id, transfer, 1});
    // method_set is the only row with help, and in the dump its help sits between the label and
    // the access.
    rows.push_back({oid::method_set, transfer, 1, 14,
                    "Transfer: Transfers the inputs to the field device  |de|Übertragen: Überträgt die Eingaben an "
                    "das Feldgerät  |fr|Transférer: Transfère les entrées vers l'appareil de terrain  "
                    "|it|Trasferisci: Trasferisce gli inserimenti al dispositivo da campo  |es|Transferir: "
                    "Transfiere las entradas al aparato de campo"});
    // Per totalizer, save, restore and unit correction have access 1, while save-and-restore has
    // access 0.
    for (const procedures::TotalizerObjects& t : procedures::kTotalizerObjects) {
        rows.push_back({t.save, "", 1});
        rows.push_back({t.restore, "", 1});
        rows.push_back({t.saveAndRestore, "", 0});
        rows.push_back({t.correctUnit, "", 1});
    }
    rows.push_back({oid::Meth_CR_1940_Tot2_WRITE, "", 1});
    EXPECT_EQ(33u, rows.size());
    for (const MethodRow& row : rows) {
        // The expected dump order is: label, help if any, access, the single class, then validity
        // true.
        std::string json = R"("attributesAvailable":true,"label":)" + jsonText(row.label);
        if (!row.help.empty()) json += R"(,"help":)" + jsonText(row.help);
        json += R"(,"access":)" + std::to_string(row.access) + R"(,"classes":[)" + std::to_string(row.methodClass) +
                R"(],"validity":true})";
        EXPECT_EQ(json, attributes(row.id)) << nameOf(row.id);
        EXPECT_TRUE(requestsOf(row.id).empty());
    }
}

// Four orders of a method builder's calls.
TEST_F(DeviceProcedureObjectsTest, TheMethodBuildersCallsComeInTheirOrder) {
    // Each fragment builds one call. The order in which join assembles them is what the cases
    // below distinguish.
    auto label = [](const std::string& m, const std::string& text) {
        return Calls{"CDDMethod[" + m + "].putLabel(" + ddlib::quote(text) + ")"};
    };
    auto access = [](const std::string& m, int a) {
        return Calls{"CDDMethod[" + m + "].putAccess(" + std::to_string(a) + ")"};
    };
    auto end = [](const std::string& m) {
        return Calls{"CDDMethod[" + m + "].putValidity(true)", "CDDMethod[" + m + "].putAttributesAvailable(true)"};
    };
    // The empty label, the class, the access.
    for (const auto& [id, a] :
         {std::pair{oid::method_save_tot2_units, 1}, std::pair{oid::Meth_CR_1940_Tot4, 1},
          std::pair{oid::Meth_CR_1942, 1}, std::pair{oid::method_save_and_restore_tot3_units, 0}}) {
        const std::string name = nameOf(id);
        EXPECT_EQ(join({label(name, ""), trace::methodClass(name, 14), access(name, a), end(name)}), callsOf(id));
    }
    // Same order as above, but with class 2 and access 0.
    EXPECT_EQ(join({label("method_set_status_limit_1", ""), trace::methodClass("method_set_status_limit_1", 2),
                    access("method_set_status_limit_1", 0), end("method_set_status_limit_1")}),
              callsOf(oid::method_set_status_limit_1));
    // The class, the label, the access.
    EXPECT_EQ(join({trace::methodClass("method_Diameter_replace", 14),
                    label("method_Diameter_replace", "method_Diameter_replace"), access("method_Diameter_replace", 1),
                    end("method_Diameter_replace")}),
              callsOf(oid::method_Diameter_replace));
    EXPECT_EQ(join({trace::methodClass("set_unit_to_bus_offline_post_edit", 14),
                    label("set_unit_to_bus_offline_post_edit", "Set unit to bus  |de|Setze Einheit"),
                    access("set_unit_to_bus_offline_post_edit", 1), end("set_unit_to_bus_offline_post_edit")}),
              callsOf(oid::set_unit_to_bus_offline_post_edit));
    // The access, the class, the label (and the help).
    EXPECT_EQ(
        join({access("method_uebertragen_ref_2_Dichte", 1), trace::methodClass("method_uebertragen_ref_2_Dichte", 14),
              label("method_uebertragen_ref_2_Dichte", "Transfer  |de|Übertragen"_t),
              end("method_uebertragen_ref_2_Dichte")}),
        callsOf(oid::method_uebertragen_ref_2_Dichte));
    // method_set's label must be call 14 and its help call 15. The fourteen earlier calls are not
    // checked here.
    const Calls methodSet = callsOf(oid::method_set);
    EXPECT_EQ(0u, methodSet[14].rfind("CDDMethod[method_set].putLabel(", 0));
    EXPECT_EQ(0u, methodSet[15].rfind("CDDMethod[method_set].putHelp(\"Transfer: Transfers", 0));
    // The tabs stay raw in the call trace. Only the dump escapes them.
    EXPECT_EQ(join({access("std_Update", 1), trace::methodClass("std_Update", 14),
                    label("std_Update",
                          "&Update\tF5  |de|A&ktualisieren\tF5  |fr|A&ctualiser\tF5  |it|&Aggiorna\tF5  "
                          "|es|A&ctualizar\tF5"),
                    end("std_Update")}),
              callsOf(oid::std_Update));
}

}  // namespace

// The fills that ask the host: a host that throws passes its exception
// through, one that gives nothing leaves the object unfilled; nothing leaks.
TEST_F(DeviceProcedureObjectsTest, AHostThatFailsOrGivesNothingLeavesNoFillBehind) {
    // These are the objects the first test counts as asking the host, each paired with the
    // operation it calls.
    std::vector<std::pair<int32_t, std::string>> asking = {{oid::Bug_No_1942, "getVariableValue"},
                                                           {oid::read_phys_pa_set_unit_to_bus, "getBlock"},
                                                           {oid::write_phys_pa_set_unit_to_bus, "getBlock"},
                                                           {oid::read_trans1_assign_low_flow_cutoff, "getBlock"}};
    // Each totalizer adds its selector's value read and its three commands' block lookups, giving
    // 16 cases in all.
    for (const procedures::TotalizerObjects& t : procedures::kTotalizerObjects) {
        asking.emplace_back(t.selector, "getVariableValue");
        for (int32_t command : {t.readSelector, t.writeSelector, t.readDiagnosticCopy})
            asking.emplace_back(command, "getBlock");
    }
    // The guard also covers the fills that end in an exception, so an object left behind by a
    // throw would be reported.
    LeakGuard guard;
    for (const auto& [id, operation] : asking) {
        SCOPED_TRACE(nameOf(id));
        // With the host throwing on this operation, the HostError must reach the caller of fill.
        host->throwOn(operation, 1);
        EXPECT_THROW(fill(id), standin::HostError);
        host->clearFaults();
        // When the host gives nothing, the fill returns an object whose attributesAvailable is
        // empty rather than false.
        host->noAnswerFrom(operation);
        EXPECT_FALSE(fill(id)->attributesAvailable().has_value());
        host->clearFaults();
        // After clearFaults, a third fill must succeed, which shows that neither fault carries
        // over into the next fill.
        EXPECT_EQ(std::optional<bool>(true), fill(id)->attributesAvailable());
    }
}
