// The device-wide procedures' methods, run through
// executeMethod on the scripted runtime: the totalizers' unit bookkeeping as
// one table of scenarios, the unit correction after a channel edit with a
// failure at each command, the unit-to-bus transfer online and offline, the
// re-read after the cut-off's assignment, the adjustment transfers, the
// nominal-diameter replacement, the status-limit reset and the empty
// methods, each through its paths.
#include "core/text.h"
#include "procedures/totalizers.h"
#include "registry/object_ids.h"
#include "tests/support/built_module.h"
#include "tests/support/pattern.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Calls = std::vector<std::string>;
using Longs = std::map<std::string, int32_t>;

// These are the two forms the scripted runtime logs for a communication check, one after each
// command is sent.
const std::string kFine = "hasCommunicationError -> false";
const std::string kFailed = "hasCommunicationError -> true";

// This is what a run logs after a failed check when it does not continue: the failed check, then
// failMethod(0), then abortMethod(-2); no saveValues follows.
Calls failedEnd() { return {kFailed, "failMethod(0)", "abortMethod(-2)"}; }

// Concatenates the parts in the order given.
Calls join(std::initializer_list<Calls> catalogue) {
    Calls all;
    for (const Calls& part : catalogue) all.insert(all.end(), part.begin(), part.end());
    return all;
}

using DeviceProcedureMethodTest = testsupport::BuiltModuleTest;

// The sends of a run: each command, then its check.
Calls sent(std::initializer_list<std::string> commands) {
    // Interleaves each command with a passing check: sent({"a","b"}) gives a, fine, b, fine.
    Calls calls;
    for (const std::string& command : commands) {
        calls.push_back(command);
        calls.push_back(kFine);
    }
    return calls;
}

// `calls` with the k-th check (1-based) failing; ended there unless the run continues.
Calls failingAt(const Calls& sends, int k, bool continueOnFailure) {
    // The first 2k-1 entries run through the k-th command but stop before its check. With k=2 on
    // a,F,b,F,c,F this keeps a,F,b; stopping adds failedEnd, while continuing adds the failed
    // check and resumes at index 2k, giving a,F,b,failed,c,F.
    Calls calls(sends.begin(), sends.begin() + 2 * k - 1);
    if (!continueOnFailure) return join({calls, failedEnd()});
    calls.push_back(kFailed);
    calls.insert(calls.end(), sends.begin() + 2 * k, sends.end());
    return calls;
}

// --- Unit bookkeeping -----------------------------------------------------------------------

// Totalizer 1's names in the tables below, as another totalizer has them.
std::string forTotalizer(std::string name, int totalizer) {
    // The totalizer index is 0-based: 0 leaves names unchanged, 1 turns func2 into func3 and tot1
    // into tot2, and 2 gives func4 and tot3, so local_tot1_unit_volflow becomes
    // local_tot3_unit_volflow.
    name = testsupport::Pattern("func2").replacedIn(name, "func" + std::to_string(totalizer + 2));
    return testsupport::Pattern("tot1").replacedIn(name, "tot" + std::to_string(totalizer + 1));
}

// The host's state: the selector, the unit, the remembered channel and the
// three unit memories at their defaults, with `changes`.
Longs state(const Longs& changes) {
    // The defaults are selector 273, unit 1038, remembered channel 1 and the memories 1092 (mass
    // flow), 1034 (volume flow) and 1521 (corrected volume flow); each entry in changes overrides
    // its default or adds a name.
    Longs values = {{"func2_TOT_channel_new", 273},     {"func2_TOT_unit_tot", 1038},
                    {"local_func2_TOT_channel_new", 1}, {"local_tot1_unit_massflow", 1092},
                    {"local_tot1_unit_volflow", 1034},  {"local_tot1_unit_ref_volflow", 1521}};
    for (const auto& [name, value] : changes) values[name] = value;
    return values;
}

// Save and Restore run a totalizer's method of that name, and EditChannel runs its
// save-and-restore method after setting the selector.
enum class Run { Save, Restore, EditChannel };

// One step: an edit of the block's channel puts the new channel into the
// selector (as the channel's first post-edit action does) and then runs
// save-and-restore.
struct Step {
    Run method;
    // Read only by EditChannel, which uses it as the new selector value.
    int32_t channel = 0;
};

// start and end list only what differs from the defaults; both go through state, so end describes
// the host's entire long map after the steps.
struct Scenario {
    const char* name;
    Longs start;
    std::vector<Step> steps;
    Longs end;
};

// By the save cases, 273 uses the volume-flow memory, 277 the mass-flow one and 398 the corrected
// one, while 0 touches none. In the case of going to volume flow and back, the start is 277 with
// unit 1089: the edit to 273 saves 1089 into the mass-flow memory and restores 1034, then the edit
// back to 277 saves 1034 into the volume-flow memory and restores 1089 from the mass-flow memory.
const Scenario kScenarios[] = {
    {"save on channel 0 writes no memory",
     {{"func2_TOT_channel_new", 0}},
     {{Run::Save}},
     {{"func2_TOT_channel_new", 0}}},
    {"save on volume flow",
     {{"func2_TOT_unit_tot", 1036}},
     {{Run::Save}},
     {{"local_tot1_unit_volflow", 1036}, {"func2_TOT_unit_tot", 1036}}},
    {"save on mass flow",
     {{"func2_TOT_channel_new", 277}, {"func2_TOT_unit_tot", 1089}},
     {{Run::Save}},
     {{"func2_TOT_channel_new", 277}, {"func2_TOT_unit_tot", 1089}, {"local_tot1_unit_massflow", 1089}}},
    {"save on corrected volume flow",
     {{"func2_TOT_channel_new", 398}, {"func2_TOT_unit_tot", 1531}},
     {{Run::Save}},
     {{"func2_TOT_channel_new", 398}, {"func2_TOT_unit_tot", 1531}, {"local_tot1_unit_ref_volflow", 1531}}},
    {"save leaves the remembered channel",
     {{"func2_TOT_channel_new", 277}},
     {{Run::Save}},
     {{"func2_TOT_channel_new", 277}, {"local_tot1_unit_massflow", 1038}}},
    {"restore on corrected volume flow takes its memory",
     {{"func2_TOT_channel_new", 398}},
     {{Run::Restore}},
     {{"func2_TOT_channel_new", 398}, {"func2_TOT_unit_tot", 1521}}},
    {"restore on volume flow", {}, {{Run::Restore}}, {{"func2_TOT_unit_tot", 1034}}},
    {"restore on mass flow",
     {{"func2_TOT_channel_new", 277}},
     {{Run::Restore}},
     {{"func2_TOT_channel_new", 277}, {"func2_TOT_unit_tot", 1092}}},
    {"restore on channel 0 writes nothing",
     {{"func2_TOT_channel_new", 0}},
     {{Run::Restore}},
     {{"func2_TOT_channel_new", 0}}},
    {"an unchanged channel writes nothing",
     {{"local_func2_TOT_channel_new", 273}},
     {{Run::EditChannel, 273}},
     {{"local_func2_TOT_channel_new", 273}}},
    {"the first exchange after the defaults counts as a change",
     {},
     {{Run::EditChannel, 273}},
     {{"local_func2_TOT_channel_new", 273}, {"local_tot1_unit_massflow", 1038}, {"func2_TOT_unit_tot", 1034}}},
    {"to volume flow and back to mass flow: the unit comes back",
     {{"func2_TOT_channel_new", 277}, {"func2_TOT_unit_tot", 1089}},
     {{Run::EditChannel, 273}, {Run::EditChannel, 277}},
     {{"func2_TOT_channel_new", 277},
      {"func2_TOT_unit_tot", 1089},
      {"local_func2_TOT_channel_new", 277},
      {"local_tot1_unit_massflow", 1089},
      {"local_tot1_unit_volflow", 1034}}},
    {"off only remembers the channel",
     {{"func2_TOT_channel_new", 277}, {"local_func2_TOT_channel_new", 277}, {"func2_TOT_unit_tot", 1089}},
     {{Run::EditChannel, 0}},
     {{"func2_TOT_channel_new", 0}, {"local_func2_TOT_channel_new", 0}, {"func2_TOT_unit_tot", 1089}}},
    // Kept: the unit in use counts as the other kind's, whatever the old channel.
    {"from corrected volume flow to volume flow the unit goes to the mass-flow memory",
     {{"local_func2_TOT_channel_new", 398}, {"func2_TOT_unit_tot", 1531}},
     {{Run::EditChannel, 273}},
     {{"local_func2_TOT_channel_new", 273}, {"local_tot1_unit_massflow", 1531}, {"func2_TOT_unit_tot", 1034}}},
    {"the selector's edit: saved, then the block's channel edited back",
     {{"func2_TOT_channel_new", 277}, {"local_func2_TOT_channel_new", 277}, {"func2_TOT_unit_tot", 1090}},
     {{Run::Save}, {Run::EditChannel, 273}, {Run::EditChannel, 277}},
     {{"func2_TOT_channel_new", 277},
      {"func2_TOT_unit_tot", 1090},
      {"local_func2_TOT_channel_new", 277},
      {"local_tot1_unit_massflow", 1090},
      {"local_tot1_unit_volflow", 1034}}},
};

// Every scenario runs once for each of the three totalizers, with the names rewritten for that
// totalizer both in the seeded state and in the expected end.
TEST_F(DeviceProcedureMethodTest, TheUnitBookkeepingKeepsEachTotalizersUnitsAcrossChannelChanges) {
    for (int i = 0; i < 3; ++i) {
        const procedures::TotalizerObjects& t = procedures::kTotalizerObjects[i];
        for (const Scenario& scenario : kScenarios) {
            SCOPED_TRACE(std::string(scenario.name) + ", totalizer " + std::to_string(i + 1));
            // A fresh script is taken and only then seeded with the renamed start state.
            script();
            for (const auto& [name, value] : state(scenario.start)) host->script().longs[forTotalizer(name, i)] = value;
            for (const Step& step : scenario.steps) {
                Calls calls;
                switch (step.method) {
                    case Run::Save: calls = run(t.save); break;
                    case Run::Restore: calls = run(t.restore); break;
                    case Run::EditChannel:
                        host->script().longs[nameOf(t.selector)] = step.channel;
                        // Only the second totalizer passes true as run's second argument, so both
                        // settings of that argument must meet the same expectations.
                        calls = run(t.saveAndRestore, i == 1);
                        break;
                }
                // Every run ends with saveValues and contains only long reads, long writes and
                // that save: the bookkeeping sends no commands and makes no communication checks.
                EXPECT_EQ("saveValues", calls.back());
                for (const std::string& call : calls)
                    EXPECT_TRUE(call.rfind("getLongValue(", 0) == 0 || call.rfind("putLongValue(", 0) == 0 ||
                                call == "saveValues")
                        << call;
            }
            Longs expected;
            for (const auto& [name, value] : state(scenario.end)) expected[forTotalizer(name, i)] = value;
            // The whole long map is compared, so a write to any name the scenario does not expect
            // fails.
            EXPECT_EQ(expected, host->script().longs);
        }
    }
}

// All reads come before the first write, in the order each method names them.
TEST_F(DeviceProcedureMethodTest, TheBookkeepingReadsEverythingBeforeItWrites) {
    // On channel 398 the save reads the selector and the unit, then writes only the
    // corrected-volume-flow memory.
    script().longs = {{"func3_TOT_channel_new", 398}, {"func3_TOT_unit_tot", 1530}};
    EXPECT_EQ((Calls{"getLongValue(func3_TOT_channel_new) -> 398", "getLongValue(func3_TOT_unit_tot) -> 1530",
                     "putLongValue(local_tot2_unit_ref_volflow,1530)", "saveValues"}),
              run(oid::method_save_tot2_units));
    script().longs = {{"func4_TOT_channel_new", 277},
                      {"local_tot3_unit_volflow", 1034},
                      {"local_tot3_unit_massflow", 1092},
                      {"local_tot3_unit_ref_volflow", 1521}};
    // Restore reads all three memories even though channel 277 uses only the mass-flow one (1092).
    EXPECT_EQ(
        (Calls{"getLongValue(func4_TOT_channel_new) -> 277", "getLongValue(local_tot3_unit_volflow) -> 1034",
               "getLongValue(local_tot3_unit_massflow) -> 1092", "getLongValue(local_tot3_unit_ref_volflow) -> 1521",
               "putLongValue(func4_TOT_unit_tot,1092)", "saveValues"}),
        run(oid::method_restore_tot3_units));
    // Save-and-restore reads the remembered channel, the selector, both memories it may need and
    // the unit, then writes the remembered channel, saves the unit in use (1089) into the
    // mass-flow memory and restores 1036 from the volume-flow memory.
    script().longs = {{"local_func2_TOT_channel_new", 277},
                      {"func2_TOT_channel_new", 273},
                      {"local_tot1_unit_massflow", 1092},
                      {"local_tot1_unit_volflow", 1036},
                      {"func2_TOT_unit_tot", 1089}};
    EXPECT_EQ(
        (Calls{"getLongValue(local_func2_TOT_channel_new) -> 277", "getLongValue(func2_TOT_channel_new) -> 273",
               "getLongValue(local_tot1_unit_massflow) -> 1092", "getLongValue(local_tot1_unit_volflow) -> 1036",
               "getLongValue(func2_TOT_unit_tot) -> 1089", "putLongValue(local_func2_TOT_channel_new,273)",
               "putLongValue(local_tot1_unit_massflow,1089)", "putLongValue(func2_TOT_unit_tot,1036)", "saveValues"}),
        run(oid::method_save_and_restore_tot1_units, true));
}

// --- Unit correction after an edit of the selector ---------------------------------------------

TEST_F(DeviceProcedureMethodTest, TheEditedChannelGetsItsKindsFixedUnitAndTotalizerOneSendsIt) {
    // Each channel is paired with the fixed unit of its kind; 0, 1164 and -1 have none, so nothing
    // is written and the unit stays at 1038.
    const std::pair<int32_t, int> channels[] = {{277, 1089}, {273, 1036}, {398, 1531}, {0, 0}, {1164, 0}, {-1, 0}};
    for (const procedures::TotalizerObjects& t : procedures::kTotalizerObjects) {
        for (const auto& [channel, unit] : channels) {
            SCOPED_TRACE(nameOf(t.correctUnit) + " " + std::to_string(channel));
            // The edited channel is what getEditedLongValue returns, and the unit starts at 1038
            // in the int values.
            script({{nameOf(t.unit), 1038}}).editedLong = channel;
            // The channel the selector held before plays no part.
            host->script().longs[nameOf(t.selector)] = 277;
            Calls expected = {"getEditedLongValue -> " + std::to_string(channel)};
            if (unit) expected.push_back("putIntValue(" + nameOf(t.unit) + "," + std::to_string(unit) + ")");
            expected.push_back("saveValues");
            // Only totalizers whose correctionSends is set go on, after saving, to send the
            // channel, read the unit and write it back, each followed by a check.
            if (t.correctionSends)
                expected = join({expected, sent({"writeCommand(write_func2_TOT_channel_new)",
                                                 "readCommand(read_func2_TOT_unit_tot)",
                                                 "writeCommand(write_func2_TOT_unit_tot)"})});
            EXPECT_EQ(expected, run(t.correctUnit));
            // The unit ends as the fixed unit when there is one, otherwise untouched at 1038.
            EXPECT_EQ(unit ? unit : 1038, host->script().ints[nameOf(t.unit)]);
        }
    }
    // After the selector is written: nothing, whatever was written.
    script().editedLong = 398;
    // The method run after the selector is written logs no call at all, with or without
    // continuing.
    EXPECT_TRUE(run(oid::Meth_CR_1940_Tot2_WRITE).empty());
    EXPECT_TRUE(run(oid::Meth_CR_1940_Tot2_WRITE, true).empty());
}

// The unit is saved before the first command: it stays set when one fails.
TEST_F(DeviceProcedureMethodTest, AFailedSendEndsTotalizerOnesCorrectionUnlessItContinues) {
    // Channel 398 gets the corrected-volume-flow unit 1531, which is put and saved before any
    // command.
    const Calls start = {"getEditedLongValue -> 398", "putIntValue(func2_TOT_unit_tot,1531)", "saveValues"};
    const Calls sends = sent({"writeCommand(write_func2_TOT_channel_new)", "readCommand(read_func2_TOT_unit_tot)",
                              "writeCommand(write_func2_TOT_unit_tot)"});
    for (int k = 1; k <= 3; ++k) {
        for (bool continueOnFailure : {false, true}) {
            SCOPED_TRACE(std::to_string(k) + (continueOnFailure ? " continuing" : ""));
            script().editedLong = 398;
            // The k-th communication check fails: 1 fails after the channel write, 3 after the
            // unit write.
            host->script().failingCalls = {k};
            EXPECT_EQ(join({start, failingAt(sends, k, continueOnFailure)}),
                      run(oid::Meth_CR_1940_Tot2, continueOnFailure));
            // Because the unit is saved first, it holds 1531 whether the run stops or continues.
            EXPECT_EQ(1531, host->script().ints["func2_TOT_unit_tot"]);
        }
    }
}

// --- Unit to bus ----------------------------------------------------------------------------

const std::string kApplyTheUnit =
    "displayMessage(\"Apply the unit!  |de|Übernehmen Sie die Einheit, \\x0Aindem Sie 'OK' drücken!\",0)"_t;

TEST_F(DeviceProcedureMethodTest, SetUnitToBusConfirmsThenSetsTheParameterAndSendsNothing) {
    // Every run of this method begins by registering its abort method, setting named values and
    // showing the confirmation message.
    const Calls start = {"addAbortMethod(meth_abort)", "setNamedValues", kApplyTheUnit};
    script({{"phys_pa_set_unit_to_bus", 0}});
    // After the message comes one passing check, then the parameter is set to 1 and saved; no
    // command goes out.
    EXPECT_EQ(join({start, {kFine, "putIntValue(phys_pa_set_unit_to_bus,1)", "saveValues"}}),
              run(oid::meth_set_unit_to_bus));
    EXPECT_EQ(1, host->script().ints["phys_pa_set_unit_to_bus"]);
    // The last named values the host received carry ret as int 0.
    EXPECT_EQ((standin::StandInHost::NamedValues{{"ret", "int 0"}}), host->namedValues().back());
    // A failure after the message: nothing set, nothing saved; or, continuing, set all the same.
    script({{"phys_pa_set_unit_to_bus", 0}}).failingCalls = {1};
    // Stopping at the failed check leaves the parameter at 0.
    EXPECT_EQ(join({start, failedEnd()}), run(oid::meth_set_unit_to_bus));
    EXPECT_EQ(0, host->script().ints["phys_pa_set_unit_to_bus"]);
    script().failingCalls = {1};
    // Continuing after the failed check sets and saves the parameter just as a passing run does.
    EXPECT_EQ(join({start, {kFailed, "putIntValue(phys_pa_set_unit_to_bus,1)", "saveValues"}}),
              run(oid::meth_set_unit_to_bus, true));
}

// The two reads of each block's output scaling: unit and decimal point, then the range.
Calls scaleReads(std::initializer_list<const char*> blocks) {
    // Each block is read twice, out_scale_2 (unit and decimal point) before out_scale (range), and
    // each read is followed by a passing check.
    Calls calls;
    for (const char* block : blocks) {
        for (const std::string& read : {std::string("readCommand(read_") + block + "_AI_out_scale_2)",
                                        std::string("readCommand(read_") + block + "_AI_out_scale)"}) {
            calls.push_back(read);
            calls.push_back(kFine);
        }
    }
    return calls;
}

TEST_F(DeviceProcedureMethodTest, OnlineTheDeviceTransfersAndTheBlocksScalingIsReadBack) {
    const Calls write = sent({"writeCommand(write_phys_pa_set_unit_to_bus)"});
    // Zero and the nonzero values 1, 2 and -1 take different paths; any nonzero value adds the
    // reads of func12, func13 and func15.
    for (int selection : {0, 1, 2, -1}) {
        SCOPED_TRACE(selection);
        script({{"phys_ident_number", selection}});
        // The ident number is read after func5's two reads, since it decides whether the middle
        // blocks are read.
        const Calls reading = {"getIntValue(phys_ident_number) -> " + std::to_string(selection)};
        Calls expected = join({write, scaleReads({"func5"}), reading});
        if (selection != 0) expected = join({expected, scaleReads({"func12", "func13", "func15"})});
        expected = join({expected, scaleReads({"func14", "func6"})});
        EXPECT_EQ(expected, run(oid::set_unit_to_bus_online_post_edit));  // no save
        // A failure at each command.
        const Calls sends =
            join({write, scaleReads({"func5"}), selection ? scaleReads({"func12", "func13", "func15"}) : Calls{},
                  scaleReads({"func14", "func6"})});
        // One write plus two reads per block: 1+2*3 = 7 commands for selection 0 and 1+2*6 = 13
        // otherwise.
        const int commands = selection ? 13 : 7;
        for (int k = 1; k <= commands; ++k) {
            for (bool continueOnFailure : {false, true}) {
                script({{"phys_ident_number", selection}}).failingCalls = {k};
                Calls calls = run(oid::set_unit_to_bus_online_post_edit, continueOnFailure);
                // The ident read is removed so that the remaining calls line up with sends, which
                // holds only commands and checks.
                calls.erase(std::remove(calls.begin(), calls.end(), reading.front()), calls.end());
                EXPECT_EQ(failingAt(sends, k, continueOnFailure), calls) << k;
            }
        }
    }
}

TEST_F(DeviceProcedureMethodTest, OfflineTheUnitsAndRangesAreCopiedAmongTheHostsValues) {
    const char* blocks[] = {"func5", "func6", "func14", "func12", "func13", "func15"};
    const char* units[] = {"trans1_mass_flow_units",   "trans1_temperature_units",  "trans1_density_units",
                           "trans1_volume_flow_units", "trans1_unit_corr_vol_flow", "trans1_unit_ref_density"};
    // Selection 0 copies the first three blocks (func5, func6, func14); any nonzero value copies
    // all six.
    for (int selection : {0, 1, 7}) {
        SCOPED_TRACE(selection);
        standin::RuntimeScript& s = script({{"phys_ident_number", selection}});
        for (int b = 0; b < 6; ++b) {
            // Distinct values per block, 1000+b for the unit and -0.5-b and 100.25+b for the
            // range, show which source went to which block.
            s.ints[units[b]] = 1000 + b;
            s.floats[std::string(blocks[b]) + "_AI_pv_lower_range_value"] = -0.5f - b;
            s.floats[std::string(blocks[b]) + "_AI_pv_upper_range_value"] = 100.25f + b;
        }
        // Only selection 7 continues on failure; no check is made either way, as the last loop
        // confirms.
        const Calls calls = run(oid::set_unit_to_bus_offline_post_edit, selection == 7);
        const int copied = selection ? 6 : 3;
        // Six calls per copied block (the unit's get and put and two float get-and-put pairs),
        // plus the ident read and the save: 20 calls for selection 0 and 38 otherwise.
        EXPECT_EQ(static_cast<size_t>(6 * copied + 2), calls.size());
        // The ident read comes after the first three blocks' 18 calls.
        EXPECT_EQ("getIntValue(phys_ident_number) -> " + std::to_string(selection), calls[18]);
        EXPECT_EQ("saveValues", calls.back());
        for (int b = 0; b < 6; ++b) {
            const std::string block = blocks[b];
            const bool taken = b < copied;
            // A block that is not copied keeps 0, the value that the map's operator[] inserts for
            // a missing name.
            EXPECT_EQ(taken ? 1000 + b : 0, s.ints[block + "_AI_out_unit"]) << block;
            EXPECT_EQ(taken ? -0.5f - b : 0.0f, s.floats[block + "_AI_out_lower_range_value"]) << block;
            EXPECT_EQ(taken ? 100.25f + b : 0.0f, s.floats[block + "_AI_out_upper_range_value"]) << block;
            if (!taken) continue;
            // Blocks from the fourth on are shifted by one past the ident read, so func12 (b=3)
            // starts at 6*3+1 = 19.
            const size_t at = 6 * b + (b >= 3 ? 1 : 0);
            EXPECT_EQ((Calls{std::string("getIntValue(") + units[b] + ") -> " + std::to_string(1000 + b),
                             "putIntValue(" + block + "_AI_out_unit," + std::to_string(1000 + b) + ")"}),
                      Calls(calls.begin() + at, calls.begin() + at + 2));
            // The float calls are matched only by prefix, so the printed float format is not
            // pinned down here.
            EXPECT_EQ(0u, calls[at + 2].rfind("getFloatValue(" + block + "_AI_pv_lower_range_value)", 0));
            EXPECT_EQ(0u, calls[at + 3].rfind("putFloatValue(" + block + "_AI_out_lower_range_value,", 0));
        }
        for (const std::string& call : calls) EXPECT_EQ(std::string::npos, call.find("hasCommunicationError"));
    }
}

// --- The cut-off's re-read -------------------------------------------------------------------

TEST_F(DeviceProcedureMethodTest, AfterTheAssignmentTheFlowUnitsAndTheSwitchOnValueAreReadAgain) {
    // The same four reads go out whatever the assignment is, each followed by a check.
    const Calls sends =
        sent({"readCommand(read_trans1_mass_flow_units)", "readCommand(read_trans1_volume_flow_units)",
              "readCommand(read_trans1_unit_corr_vol_flow)", "readCommand(read_trans1_on_value_low_flow_cutoff)"});
    for (int assignment : {0, 1, 2, 3}) {
        script({{"trans1_assign_low_flow_cutoff", assignment}});
        // The calls end with the last check; no saveValues follows.
        EXPECT_EQ(sends, run(oid::Meth_CR_1942));  // no save
    }
    for (int k = 1; k <= 4; ++k)
        for (bool continueOnFailure : {false, true}) {
            script().failingCalls = {k};
            EXPECT_EQ(failingAt(sends, k, continueOnFailure), run(oid::Meth_CR_1942, continueOnFailure)) << k;
        }
}

// --- Adjustment transfers ----------------------------------------------------------------------

TEST_F(DeviceProcedureMethodTest, EachTransferSendsItsDialogsValueAndSavesUnlessTheSendFailed) {
    // method is the transfer to run, before holds the calls expected ahead of the send, and
    // command is the single command it writes.
    struct Transfer {
        int32_t method;
        Calls before;
        const char* command;
    };
    const Transfer transfers[] = {
        {oid::method_uebertragen_ref_Dichte, {}, "write_trans1_density_ref_value"},
        {oid::method_uebertragen_ref_2_Dichte, {}, "write_trans1_density_ref_2_value"},
        // Copied and sent even when both hold the same value.
        {oid::method_uebertragen_Dichte_abgleich,
         {"getIntValue(local_trans1_density_adjust_assign) -> 1", "putIntValue(trans1_density_adjust_assign,1)"},
         "write_trans1_density_adjust_assign"},
        {oid::method_uebertragen_messtoff_ausmessen, {}, "write_trans1_service_testpoint_assign"},
        {oid::method_uebertragen_original_wiederherstellen, {}, "write_trans1_restore_origin"},
        {oid::method_uebertragen_trans1_zero_point_adjust, {}, "write_trans1_zero_point_adjust"},
    };
    for (const Transfer& t : transfers) {
        SCOPED_TRACE(nameOf(t.method));
        const Calls send = {std::string("writeCommand(") + t.command + ")"};
        // Both assignment values are seeded in every run, including for transfers that never read
        // them.
        const std::map<std::string, int> values = {{"local_trans1_density_adjust_assign", 1},
                                                   {"trans1_density_adjust_assign", 1}};
        script(values);
        // A passing check is followed by saveValues.
        EXPECT_EQ(join({t.before, send, {kFine, "saveValues"}}), run(t.method));
        script(values).failingCalls = {1};
        // A failed check ends the run with no save.
        EXPECT_EQ(join({t.before, send, failedEnd()}), run(t.method));
        script(values).failingCalls = {1};
        // When continuing, the failed check is still followed by saveValues.
        EXPECT_EQ(join({t.before, send, {kFailed, "saveValues"}}), run(t.method, true));
    }
    // The second fluid is not measured over PROFIBUS: saved, nothing sent.
    for (bool continueOnFailure : {false, true}) {
        script();
        EXPECT_EQ((Calls{"saveValues"}), run(oid::method_uebertragen_messtoff_ausmessen_2, continueOnFailure));
        // method_set logs no call at all, in either mode.
        EXPECT_TRUE(run(oid::method_set, continueOnFailure).empty());
    }
}

// --- Nominal diameter and status limits ----------------------------------------------------------

TEST_F(DeviceProcedureMethodTest, TheDiameterCodes33And38AreReplacedAsTheUnitSays) {
    // written is the diameter value expected to be put; empty means the diameter is left as it is.
    struct Case {
        int diameter, unit;
        std::vector<int> written;
    };
    // By these cases, 33 always becomes 32, even with unit 0, and 38 becomes 37 only with unit
    // 1019; every other code is left unchanged.
    const Case cases[] = {{33, 1013, {32}}, {33, 1019, {32}}, {38, 1019, {37}}, {38, 1013, {}},
                          {37, 1019, {}},   {4, 1019, {}},    {20, 1013, {}},   {33, 0, {32}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.diameter) + " " + std::to_string(c.unit));
        script({{"trans1_nominal_diameter", c.diameter}, {"trans1_nominal_size_units", c.unit}});
        Calls expected = {"getIntValue(trans1_nominal_diameter) -> " + std::to_string(c.diameter)};
        // The 33 replacement is written before the unit is read, so it does not depend on the
        // unit.
        if (c.diameter == 33) expected.push_back("putIntValue(trans1_nominal_diameter,32)");
        expected.push_back("getIntValue(trans1_nominal_size_units) -> " + std::to_string(c.unit));
        if (c.diameter == 38 && !c.written.empty()) expected.push_back("putIntValue(trans1_nominal_diameter,37)");
        expected.push_back("saveValues");
        EXPECT_EQ(expected, run(oid::method_Diameter_replace));
        // The stored diameter is the written value when there is one, otherwise the starting
        // value.
        EXPECT_EQ(c.written.empty() ? c.diameter : c.written.front(), host->script().ints["trans1_nominal_diameter"]);
    }
}

// Whichever status was edited, the temperature block's limits are reset.
TEST_F(DeviceProcedureMethodTest, TheStatusLimitResetActsOnTheTemperatureBlocksLimitsAlone) {
    struct Case {
        int simulationQuality, targetMode, outputQuality;
        bool simulationReset, outputReset;
    };
    // By these cases, the simulation limit is reset when its quality is 32 or 48, whatever the
    // mode, and the output limit only when the target mode is 16 and the output quality is 32 or
    // 48; mode 8 or 4, or quality 0 or 128, leave it as it is.
    const Case cases[] = {
        {32, 16, 32, true, true},  {48, 16, 48, true, true},   {32, 8, 32, true, false},   {0, 16, 32, false, true},
        {64, 16, 0, false, false}, {128, 4, 48, false, false}, {48, 16, 128, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.simulationQuality) + " " + std::to_string(c.targetMode) + " " +
                     std::to_string(c.outputQuality));
        script({{"func6_AI_simulate_status_quality", c.simulationQuality},
                {"func6_AI_simulate_status_limit", 3},
                {"func6_AI_target_mode", c.targetMode},
                {"func6_AI_out_status_quality", c.outputQuality},
                {"func6_AI_out_status_limit", 2},
                {"func12_AI_out_status_limit", 2}});
        Calls expected = {"getIntValue(func6_AI_simulate_status_quality) -> " + std::to_string(c.simulationQuality)};
        if (c.simulationReset) expected.push_back("putIntValue(func6_AI_simulate_status_limit,0)");
        expected.push_back("getIntValue(func6_AI_target_mode) -> " + std::to_string(c.targetMode));
        expected.push_back("getIntValue(func6_AI_out_status_quality) -> " + std::to_string(c.outputQuality));
        if (c.outputReset) expected.push_back("putIntValue(func6_AI_out_status_limit,0)");
        expected.push_back("saveValues");
        EXPECT_EQ(expected, run(oid::method_set_status_limit_1));
        EXPECT_EQ(c.simulationReset ? 0 : 3, host->script().ints["func6_AI_simulate_status_limit"]);
        EXPECT_EQ(c.outputReset ? 0 : 2, host->script().ints["func6_AI_out_status_limit"]);
        // func12's limit is seeded at 2 and must stay at 2, since only func6's limits are touched.
        EXPECT_EQ(2, host->script().ints["func12_AI_out_status_limit"]);
    }
}

// --- The tool menus' entries -------------------------------------------------------------------

TEST_F(DeviceProcedureMethodTest, TheToolMenuEntriesOnlyBeginAndEnd) {
    // Each tool-menu entry logs no call in either mode and leaves the ident number as seeded.
    for (int32_t id : {oid::std_NodeAddress, oid::std_LoadinDevice, oid::std_LoadinPC, oid::std_Funktionsleiste,
                       oid::std_Statuszeile, oid::std_Update})
        for (bool continueOnFailure : {false, true}) {
            script({{"phys_ident_number", 1}});
            EXPECT_TRUE(run(id, continueOnFailure).empty()) << nameOf(id);
            EXPECT_EQ((std::map<std::string, int>{{"phys_ident_number", 1}}), host->script().ints);
        }
}

}  // namespace
