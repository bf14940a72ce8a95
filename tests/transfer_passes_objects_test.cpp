// The objects of the transfer passes, the model variant, the ident-number
// selection and the device check: every object filled and every method
// run, the selectors and their copies, the block numbers that follow the ident-number selection, the diagnostic
// read commands against the hand-over, and the two pass lists in every state
// with the host reads each fill costs.
#include "core/text.h"
#include "registry/object_ids.h"
#include "tests/support/built_module.h"
#include "tests/support/pattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace {

using testsupport::LeakGuard;

// The objects of the transfer passes, the model variant, the ident-number
// selection and the device check.
std::vector<int32_t> objects() {
    // Three id ranges, 27 objects in all, as a later check counts.
    return testsupport::objectsIn({{oid::local_abort, oid::upload_variables},
                                   {oid::pre_read_lockUnlock, oid::read_phys_write_locking_DIAGNOSTIC},
                                   {oid::function_block_2, oid::phys_ident_number}});
}

using Values = std::map<std::string, int>;

// Each test sets the data set's values, fills an object under them and compares names, reads or
// JSON attributes.
class TransferPassObjectsTest : public testsupport::BuiltModuleTest {
protected:
    // The names of a menu's items as one fill under `values` gives them.
    std::vector<std::string> items(int32_t menu, const Values& values) {
        // The reads of this one fill are kept for reads(), and only the item names are returned.
        setValues(values);
        testsupport::Filled page = filled(menu);
        reads_ = page.readNames();
        return page.itemNames();
    }

    // The variables the last fill read, in order.
    const std::vector<std::string>& reads() const { return reads_; }

private:
    // Overwritten by each items() call, so reads() describes only the latest fill.
    std::vector<std::string> reads_;
};

// The calls on a variable and on its type, without the receiver, in order:
// where an attribute goes (the variable or its type) is the library's matter.
std::vector<std::string> variableCalls(const std::vector<std::string>& calls) {
    std::vector<std::string> own;
    for (const std::string& call : calls)
        if (call.rfind("CDDVariable[", 0) == 0 || call.rfind("CDDType.", 0) == 0)
            own.push_back(call.substr(call.find("].") == std::string::npos ? 8 : call.find("].") + 2));
    return own;
}

// Duplicates collapse, so comparing its size with the list's size counts the repeated names.
std::set<std::string> distinct(const std::vector<std::string>& names) { return {names.begin(), names.end()}; }

std::vector<size_t> placesOf(const std::vector<std::string>& names, const std::string& name) {
    std::vector<size_t> places;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) places.push_back(i + 1);
    return places;
}

// --- All the objects ---------------------------------------------------------------------

TEST_F(TransferPassObjectsTest, FillsEveryObjectAndRunsEveryMethodWithoutALeak) {
    // With every value 0: what each fill reads of the host.
    testsupport::WholeFill expected;
    // The read pass costs 6 host reads and the write pass 12; each of the six blocks costs one.
    expected.reads = {
        {oid::download_variables, 6}, {oid::upload_variables, 12}, {oid::function_block_2, 1},
        {oid::function_block_6, 1},   {oid::function_block_12, 1}, {oid::function_block_13, 1},
        {oid::function_block_14, 1},  {oid::function_block_15, 1},
    };
    // The test states LOCAL 1 is meant to stop the write pass so that its abort method also runs.
    host->script().ints["phys_ident_number_LOCAL"] = 1;  // the write pass stops and writes the selection
    // Access 2 with locking 2457 matches a device-check case that is not refused.
    host->script().ints["trans1_status_access"] = 2;
    host->script().ints["phys_write_locking"] = 2457;
    // Ten methods run, the same ten the method-builder test lists.
    EXPECT_EQ(10, fillWhole(objects(), expected)[ddKindMethod]);
    EXPECT_EQ(27u, objects().size());
}

// --- Model variant and ident-number selection ---------------------------------------------

TEST_F(TransferPassObjectsTest, TheModelVariantIsReadOnlyAndDefaultsToKorvant30) {
    // Two enumerators, 4 and 8, with default int 8; handling [1] only.
    EXPECT_EQ(R"("attributesAvailable":true,"label":"Device name  |de|Gerätename  |fr|Nom appareil  )"
              R"(|it|Nome apparecchi","help":"","classes":[14],"handling":[1],"type":{"code":4,"size":1,)"
              R"("maxEnumIndex":8,"enumerators":[{"value":4,"description":"Korvant 10","help":""},)"
              R"({"value":8,"description":"Korvant 30","help":""}],"defaultValue":"int 8"}})",
              attributes(oid::phys_measid));
    // The empty help is put twice; the enumerators come before the default.
    std::vector<std::string> calls = variableCalls(callsOf(oid::phys_measid));
    // The empty help is put twice, as the existing comment says; this checks that count exactly.
    EXPECT_EQ(2, std::count(calls.begin(), calls.end(), "putHelp(\"\")"));
}

TEST_F(TransferPassObjectsTest, TheSelectionAndItsTwoCopiesDifferOnlyInTheirClass) {
    const std::string selection = attributes(oid::phys_ident_number);
    EXPECT_NE(std::string::npos,
              selection.find(R"("label":"PROFIBUS Ident Number  |fr|Numéro d'indentification PROFIBUS  )"
                             R"(|it|Numero di identificazione PROFIBUS  |es|Nº de identificación PROFIBUS")"));
    EXPECT_NE(std::string::npos, selection.find(R"("help":"Each PROFIBUS-DP /EN50170/ device shall have an )"
                                                R"(Ident_Number provided   by the PNO.)"));
    EXPECT_NE(std::string::npos, selection.find(R"(El usuario puede elegir uno de ambos.","classes":[14],)"
                                                R"("handling":[0,1],"type":{"code":4,"size":1,"maxEnumIndex":0,)"
                                                R"("enumerators":[{"value":0,"description":"Profile specific  )"));
    EXPECT_NE(std::string::npos,
              selection.find(R"("defaultValue":"int 1"},"actions":{"PostEdit":["method_phys_ident_number_remember"],)"
                             R"("PreEdit":["method_phys_ident_number_remember"]}})"));
    // The two copies carry classes 12 and 10 where the selection has 14; everything else must be
    // identical.
    for (const auto& [id, classes] : {std::pair{oid::phys_ident_number_LOCAL, "[12]"},
                                      std::pair{oid::phys_ident_number_DIAGNOSTIC, "[10]"}}) {
        std::string copy = attributes(id);
        // `"classes":[12]` is 14 characters, as is the [10] form, so the replacement swaps exactly
        // the class list.
        copy.replace(copy.find(std::string("\"classes\":") + classes), 14, "\"classes\":[14]");
        EXPECT_EQ(selection, copy) << nameOf(id);
    }
    // Handling before the type, the default before the enumerators, the
    // pre-edit before the post-edit action.
    std::vector<std::string> calls = variableCalls(callsOf(oid::phys_ident_number));
    const std::vector<std::string> own = {"putLabel(\"\")", "putHelp(\"\")", "putHandling(0,false)",
                                          "putHandling(1,false)", "putHandling(1,true)", "putHandling(0,true)",
                                          "setTypeInfo(CDDType(4))", "putDefaultValue(int 1)",
                                          "setPreEditActions()", "setPostEditActions()",
                                          "putAttributesAvailable(true)"};
    std::vector<std::string> seen;
    // Filters the trace down to the listed calls. Equality then means each appears exactly once
    // and in this order, with other calls free to interleave.
    for (const std::string& call : calls)
        if (std::find(own.begin(), own.end(), call) != own.end()) seen.push_back(call);
    EXPECT_EQ(own, seen);
}

TEST_F(TransferPassObjectsTest, TheDiagnosticReadsAddressThePhysicalBlockAsTheHandOverSays) {
    // Both diagnostic reads address physical_block with operation 2 and a single reply-only
    // transaction; they differ only in index, 24 or 18, and in variable.
    EXPECT_EQ(R"("attributesAvailable":true,"block":"physical_block","index":24,"operation":2,"transactions":[)"
              R"({"number":0,"request":[],"reply":[{"kind":1,"variable":"phys_ident_number_DIAGNOSTIC","mask":0}]}]})",
              attributes(oid::read_phys_ident_number_DIAGNOSTIC));
    EXPECT_EQ(R"("attributesAvailable":true,"block":"physical_block","index":18,"operation":2,"transactions":[)"
              R"({"number":0,"request":[],"reply":[{"kind":1,"variable":"phys_write_locking_DIAGNOSTIC","mask":0}]}]})",
              attributes(oid::read_phys_write_locking_DIAGNOSTIC));
    for (const auto& [command, variable] :
         {std::pair{oid::read_phys_ident_number_DIAGNOSTIC, oid::phys_ident_number_DIAGNOSTIC},
          std::pair{oid::read_phys_write_locking_DIAGNOSTIC, oid::phys_write_locking_DIAGNOSTIC}}) {
        // Keyed by the reply flag; a later record of the same command and flag overwrites an
        // earlier one.
        std::map<bool, std::vector<int32_t>> handedOver;
        for (const standin::TransactionRecord& record : host->store().transactions())
            if (record.command == command) handedOver[record.reply] = record.variables;
        // Both sides must be recorded: the request side empty, the reply side holding only the
        // diagnostic variable.
        EXPECT_EQ((std::map<bool, std::vector<int32_t>>{{false, {}}, {true, {variable}}}), handedOver);
    }
}

// --- Block numbers ------------------------------------------------------------------------

TEST_F(TransferPassObjectsTest, TheSixBlocksTakeTheirNumbersFromTheIdentNumberSelection) {
    const int32_t blocks[] = {oid::function_block_2,  oid::function_block_6,  oid::function_block_12,
                              oid::function_block_13, oid::function_block_14, oid::function_block_15};
    // Selection 0 gives the profile numbers and any other selection the manufacturer's; both lists
    // are permutations of 2 to 7.
    const std::vector<int> profile = {4, 3, 5, 6, 2, 7}, manufacturer = {7, 6, 2, 3, 4, 5};
    for (int selection : {0, 1, 2, -1, 5417}) {
        SCOPED_TRACE(selection);
        // The model variant plays no part.
        for (int measid : {4, 8}) {
            setValues({{"phys_ident_number", selection}, {"phys_measid", measid}});
            std::vector<int> numbers;
            for (int32_t block : blocks) {
                // Requests are cleared per block so that each fill's own requests are compared.
                host->clearRequests();
                std::string json = attributes(block);
                // Each block fill asks for the object store and reads phys_ident_number once,
                // never phys_measid.
                EXPECT_EQ((std::vector<std::string>{"getObjectStore", "getVariableValue phys_ident_number"}),
                          host->requests());
                const std::optional<testsupport::Pattern::Match> number =
                    testsupport::Pattern(R"("number":(\d+))").firstIn(json);
                ASSERT_TRUE(number.has_value());
                // The number is the only variable part: the whole JSON must match this shape
                // exactly.
                EXPECT_EQ(R"("attributesAvailable":true,"blockType":2,"number":)" + (*number)[1] +
                              R"(,"blockKind":0})",
                          json);
                numbers.push_back(std::stoi((*number)[1]));
            }
            EXPECT_EQ(selection == 0 ? profile : manufacturer, numbers);
            // With the fixed numbers of function blocks 5, 3 and 4: 1 to 9, once each.
            std::set<int> all(numbers.begin(), numbers.end());
            // Profile {4,3,5,6,2,7} or manufacturer {7,6,2,3,4,5}, joined with 1, 8 and 9, gives 1
            // to 9 each time.
            all.insert({1, 8, 9});
            EXPECT_EQ((std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}), all);
        }
    }
    // Checked after the loop, whose last setValues left a nonzero selection and measid 8.
    EXPECT_EQ(testsupport::trace::blockObject("function_block_14", 2, 4), callsOf(oid::function_block_14));
}

// The host's blocks are the module's: a command of a selectable block gets
// the number of the moment.
TEST_F(TransferPassObjectsTest, TheStandInHostBuildsTheBlocksThroughTheModule) {
    // function_block_12 is third in the block list: profile number 5 for selection 0, manufacturer
    // number 2 for 1.
    for (const auto& [selection, number] : {std::pair{0, 5}, std::pair{1, 2}}) {
        setValues({{"phys_ident_number", selection}});
        std::unique_ptr<CDDBlock> block(host->store().getBlock(1, &module->definition(oid::function_block_12)));
        ASSERT_TRUE(block);
        std::string json;
        block->writeJson(json);
        // The number in the block's JSON follows the selection at the moment of the getBlock call.
        EXPECT_NE(std::string::npos, json.find("\"number\":" + std::to_string(number))) << json;
    }
}

// --- Write locking ------------------------------------------------------------------------

TEST_F(TransferPassObjectsTest, TheKeptAndDiagnosticLockingsUnlockAt2457) {
    const std::string backup = attributes(oid::phys_write_locking_BACKUP);
    // Class 12, two-byte enumerated type with 2457 described as Off and 0 as On, default int 2457.
    EXPECT_EQ(R"("attributesAvailable":true,"label":"Write Locking  |de|Schreibverriegelung  )"
              R"(|fr|Verrouillage de sécurité  |it|Chiusura di sicurezza  |es|Cierre de seguridad",)"
              R"("help":"Storage location for a password used by the host software to check   if the device )"
              R"(parameters are accessible.  |de|Speicherstelle für ein Paßwort zur Verwendung für den Host, dient   )"
              R"(zur Überprüfung der Zugriffsrechte.  |fr|Emplacement de mémoire pour le mot de passe utilisé par )"
              R"(le logiciel   hôte pour vérifier les droits d'accès.  |it|Luogo di memoria per una parola )"
              R"(d'ordine per l'uso in un host, serve   per il controllo dei diritti di accesso.  |es|Posición de )"
              R"(memoria para una contraseña destinada al host; sirve   para verificar los derechos de acceso. ",)"
              R"("classes":[12],"handling":[0,1],"type":{"code":4,"size":2,"maxEnumIndex":0,"enumerators":[)"
              R"({"value":2457,"description":"Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off","help":""},)"
              R"({"value":0,"description":"On  |de|Ein  |fr|Activé  |it|Attivato","help":""}],)"
              R"("defaultValue":"int 2457"}})",
              backup);
    std::string diagnostic = attributes(oid::phys_write_locking_DIAGNOSTIC);
    // Swaps class 10 for 12 in the 14-character class entry; the diagnostic copy must otherwise
    // equal the backup.
    diagnostic.replace(diagnostic.find("\"classes\":[10]"), 14, "\"classes\":[12]");
    EXPECT_EQ(backup, diagnostic);
    // The default before the enumerators, the handling last.
    std::vector<std::string> calls =
        variableCalls(callsOf(oid::phys_write_locking_BACKUP));
    // The last seven variable calls: type and enumerator set fetched, then the four handling puts,
    // then availability.
    EXPECT_EQ((std::vector<std::string>{"getTypeInfo()", "getEnumeratorSet()", "putHandling(0,false)",
                                        "putHandling(1,false)", "putHandling(1,true)", "putHandling(0,true)",
                                        "putAttributesAvailable(true)"}),
              std::vector<std::string>(calls.end() - 7, calls.end()));
    // The default is put before the enumerator set is fetched.
    EXPECT_LT(std::find(calls.begin(), calls.end(), "putDefaultValue(int 2457)"),
              std::find(calls.begin(), calls.end(), "getEnumeratorSet()"));
}

TEST_F(TransferPassObjectsTest, TheAbortFlagIsAHostSideIntegerStartingAt0) {
    // Class 12 with no handling entry, type code 2, one byte, %d formats, maxRangeNo -1, default
    // int 0.
    EXPECT_EQ(R"("attributesAvailable":true,"label":"ABORT","classes":[12],"type":{"code":2,"size":1,)"
              R"("scalingFactor":1,"displayFormats":["%d"],"editFormats":["%d"],"maxRangeNo":-1,)"
              R"("defaultValue":"int 0"}})",
              attributes(oid::local_abort));
}

TEST_F(TransferPassObjectsTest, MethodBuildersPutAnEmptyLabelTheirClassAndAccess) {
    // Pairs of class and access; only method_phys_ident_number_remember has access 1.
    const std::map<int32_t, std::pair<int, int>> methods = {
        {oid::meth_abort, {14, 0}},
        {oid::pre_read_download_variables, {2, 0}},
        {oid::pre_write_upload_variables, {2, 0}},
        {oid::method_phys_ident_number_remember, {14, 1}},
        {oid::method_write_phys_ident_number, {14, 0}},
        {oid::method_WriteToDevice_PRE_WRITE, {14, 0}},
        {oid::pre_read_lockUnlock, {2, 0}},
        {oid::post_read_lockUnlock, {2, 0}},
        {oid::meth_pre_write_lock, {14, 0}},
        {oid::meth_post_write_lock, {14, 0}},
    };
    // Each method builder must produce exactly this sequence: empty label, the helper's class
    // trace, access, validity, availability.
    for (const auto& [id, classAndAccess] : methods) {
        SCOPED_TRACE(nameOf(id));
        const std::string method = "CDDMethod[" + nameOf(id) + "].";
        std::vector<std::string> expected = {method + "putLabel(\"\")"};
        testsupport::trace::append(expected, testsupport::trace::methodClass(nameOf(id), classAndAccess.first));
        expected.push_back(method + "putAccess(" + std::to_string(classAndAccess.second) + ")");
        expected.push_back(method + "putValidity(true)");
        expected.push_back(method + "putAttributesAvailable(true)");
        EXPECT_EQ(expected, callsOf(id));
    }
}

// --- The read pass ------------------------------------------------------------------------

struct ReadState {
    // Values for phys_ident_number, trans1_gas_mode, trans1_service_pressure_mode and
    // trans1_pressure_mode.
    int ident, gas, servicePressure, pressure;
    size_t size;
};

TEST_F(TransferPassObjectsTest, TheReadPassHasTheSizeOfItsStateAndReadsEachConditionAfresh) {
    // Ident 0 gives 274 items and any other ident 374. Gas mode 2 adds 3, gas mode 3 adds 1 plus 1
    // with service pressure mode 1, pressure mode 1 adds 1. So (1,2,0,1) gives 374+3+1 = 378;
    // pressure mode 2 adds nothing.
    const ReadState states[] = {
        {0, 0, 0, 0, 274}, {1, 0, 0, 0, 374}, {7, 1, 1, 2, 374}, {-1, 0, 0, 0, 374},
        {0, 2, 1, 0, 277}, {0, 3, 0, 0, 275}, {0, 3, 1, 0, 276}, {1, 3, 1, 1, 377},
        {0, 0, 0, 1, 275}, {1, 2, 0, 1, 378}, {0, 2, 1, 1, 278}, {1, 1, 1, 1, 375},
    };
    for (const ReadState& s : states) {
        SCOPED_TRACE(std::to_string(s.ident) + " " + std::to_string(s.gas) + " " +
                     std::to_string(s.servicePressure) + " " + std::to_string(s.pressure));
        std::vector<std::string> names =
            items(oid::download_variables, {{"phys_ident_number", s.ident},
                                            {"trans1_gas_mode", s.gas},
                                            {"trans1_service_pressure_mode", s.servicePressure},
                                            {"trans1_pressure_mode", s.pressure}});
        EXPECT_EQ(s.size, names.size());
        // The service pressure mode only behind a gas mode of 3.
        std::vector<std::string> expectedReads = {"trans1_gas_mode", "trans1_gas_mode", "trans1_gas_mode",
                                                  "trans1_pressure_mode", "phys_ident_number", "phys_ident_number"};
        // The service pressure mode read goes in fourth place, right after the three gas mode
        // reads.
        if (s.gas == 3) expectedReads.insert(expectedReads.begin() + 3, "trans1_service_pressure_mode");
        EXPECT_EQ(expectedReads, reads());
        EXPECT_EQ("phys_tag_desc", names.front());
        EXPECT_EQ("gain_amplifier", names.back());
        EXPECT_TRUE(placesOf(names, "func3_TOT_lo_lim").empty());
        // Eleven variables stand twice, in every state.
        EXPECT_EQ(names.size() - 11, distinct(names).size());
        // These positions are the same in all twelve states.
        EXPECT_EQ((std::vector<size_t>{95, 98}), placesOf(names, "phys_sw_rev_io"));
        EXPECT_EQ((std::vector<size_t>{97, 99}), placesOf(names, "phys_io_type"));
        EXPECT_EQ((std::vector<size_t>{85, 154}), placesOf(names, "phys_hw_rev_sensor"));
        EXPECT_EQ(2u, placesOf(names, "func1_AI_out_unit").size());
    }
}

TEST_F(TransferPassObjectsTest, TheReadPassPlacesTheGasAndPressureItemsAndTheBlocksOfTheSelection) {
    // Up to count names after the first occurrence of name, fewer if the list ends sooner.
    auto after = [](const std::vector<std::string>& names, const std::string& name, size_t count) {
        auto at = std::find(names.begin(), names.end(), name);
        return std::vector<std::string>(at + 1, std::min(at + 1 + count, names.end()));
    };
    const Values off = {{"phys_ident_number", 0}};
    std::vector<std::string> names = items(oid::download_variables, off);
    // With gas and pressure modes at 0, only the pressure mode stands between the operating hours
    // and block 1.
    EXPECT_EQ((std::vector<std::string>{"trans1_pressure_mode", "func1_AI_st_rev"}),
              after(names, "phys_operating_hours", 2));
    EXPECT_EQ((std::vector<size_t>{153, 169}), placesOf(names, "func1_AI_out_unit"));
    // Under selection 0 the blocks follow in the order 14, 6, 5, then oscill_frequency.
    EXPECT_EQ((std::vector<std::string>{"func14_AI_st_rev"}), after(names, "TOT1_overflow", 1));
    EXPECT_EQ((std::vector<std::string>{"func6_AI_st_rev"}), after(names, "func14_AI_batch_phase", 1));
    EXPECT_EQ((std::vector<std::string>{"func5_AI_st_rev"}), after(names, "func6_AI_batch_phase", 1));
    EXPECT_EQ((std::vector<std::string>{"oscill_frequency"}), after(names, "func5_AI_batch_phase", 1));

    names = items(oid::download_variables, {{"phys_ident_number", 1}});
    std::vector<std::string> runs;
    for (const std::string& name : names)
        if (name.ends_with("_st_rev") || name.ends_with("_overflow")) runs.push_back(name);
    // The revision and overflow names give the order of the blocks under selection 1, totalizers
    // followed by their overflow.
    EXPECT_EQ((std::vector<std::string>{"phys_st_rev", "trans1_st_rev", "func1_AI_st_rev", "func2_TOT_st_rev",
                                        "TOT1_overflow", "func12_AI_st_rev", "func13_AI_st_rev", "func14_AI_st_rev",
                                        "func15_AI_st_rev", "func6_AI_st_rev", "func3_TOT_st_rev", "TOT2_overflow",
                                        "func4_TOT_st_rev", "TOT3_overflow", "func5_AI_st_rev"}),
              runs);
    // Totalizer 2 has its preset before its failure mode, totalizer 3 before its mode.
    EXPECT_EQ((std::vector<std::string>{"func3_TOT_preset_tot", "func3_TOT_fail_tot"}),
              after(names, "func3_TOT_mode_tot", 2));
    EXPECT_EQ((std::vector<std::string>{"func4_TOT_mode_tot"}), after(names, "func4_TOT_preset_tot", 1));

    const std::vector<std::string> gas = {"trans1_gas_type", "trans1_sonic_velocity",
                                          "trans1_temp_coeff_sonic_velocity", "trans1_pressure_mode"};
    // Gas mode 2 brings three gas items before the pressure mode; the service pressure mode set to
    // 1 adds nothing here.
    EXPECT_EQ(gas, after(items(oid::download_variables, {{"trans1_gas_mode", 2}, {"trans1_service_pressure_mode", 1}}),
                         "phys_operating_hours", 4));
    // Gas mode 3 with service pressure 1 puts the service pressure pair before the pressure pair.
    EXPECT_EQ((std::vector<std::string>{"trans1_service_pressure_mode", "trans1_service_pressure",
                                        "trans1_pressure_mode", "trans1_pressure", "func1_AI_st_rev"}),
              after(items(oid::download_variables,
                          {{"trans1_gas_mode", 3}, {"trans1_service_pressure_mode", 1}, {"trans1_pressure_mode", 1}}),
                    "phys_operating_hours", 5));
}

TEST_F(TransferPassObjectsTest, TheReadPassBuilderPutsItsAccessAndActionsBeforeItsItems) {
    // All values 0, the state the whole-fill test calls every value 0.
    setValues({});
    std::vector<std::string> calls = callsOf(oid::download_variables);
    const std::string menu = "CDDMenu[download_variables].";
    // The first 17 builder calls: labels, access, both action lists, then the first menu item.
    EXPECT_EQ((std::vector<std::string>{menu + "putLabel(\"\")",
                                        menu + "putLabel(\"&Upload Menu  |de|&Uploadmenü  |fr|Menu &Upload  "
                                               "|it|Menu Cari&ca  |es|&Menú Cargar\")"_t,
                                        menu + "putAccess(0)", "new CDDDefinitionList()",
                                        "CDDDefinitionList.Add(pre_read_download_variables,-1,-1)",
                                        "CDDDefinitionList.Add(pre_read_lockUnlock,-1,-1)",
                                        menu + "setPreReadActions()", "new CDDDefinitionList()",
                                        "CDDDefinitionList.Add(post_read_lockUnlock,-1,-1)",
                                        "CDDDefinitionList.Add(method_phys_ident_number_remember,-1,-1)",
                                        menu + "setPostReadActions()", "new CDDMenuItemList()",
                                        menu + "setMenuItems()", "new CDDMenuItem(phys_tag_desc)",
                                        menu + "getMenuItems()", "CDDMenuItemList.Add(phys_tag_desc,-1,-1)",
                                        "delete CDDMenuItem"}),
              std::vector<std::string>(calls.begin(), calls.begin() + 17));
    EXPECT_EQ(menu + "putAttributesAvailable(true)", calls.back());
    EXPECT_NE(std::string::npos,
              jsonOf(oid::download_variables)
                  .find(R"("actions":{"PostRead":["post_read_lockUnlock","method_phys_ident_number_remember"],)"
                        R"("PreRead":["pre_read_download_variables","pre_read_lockUnlock"]}})"));
}

// --- The write pass -----------------------------------------------------------------------

struct WriteState {
    // off and on are the item counts with the four conditions off or on.
    int measid, ident;
    size_t off, on;
};

TEST_F(TransferPassObjectsTest, TheWritePassHasTheSizeOfItsStateAndReadsEachConditionAfresh) {
    // Measid 1 and 2 are not among the model variant's enumerators, and (1,1) and (2,9) give the
    // same 62 and 68.
    const WriteState states[] = {
        {4, 0, 120, 126}, {4, 1, 139, 145}, {8, 0, 143, 151}, {8, 1, 230, 238},
        {1, 0, 119, 125}, {1, 1, 62, 68},   {2, 9, 62, 68},
    };
    for (const WriteState& s : states)
        for (bool on : {false, true}) {
            SCOPED_TRACE(std::to_string(s.measid) + " " + std::to_string(s.ident) + (on ? " on" : " off"));
            std::vector<std::string> names =
                items(oid::upload_variables, {{"phys_measid", s.measid},
                                              {"phys_ident_number", s.ident},
                                              {"trans1_assign_low_flow_cutoff", on ? 3 : 0},
                                              {"trans1_empty_pipe_detection", on ? 1 : 2},
                                              {"trans1_corr_vol_calc_mode", on ? 0 : 1},
                                              {"trans1_pressure_mode", on ? 1 : 0}});
            EXPECT_EQ(on ? s.on : s.off, names.size());
            // Unlike the read pass, no name appears twice in the write pass.
            EXPECT_EQ(names.size(), distinct(names).size());
            EXPECT_EQ("phys_ident_number_LOCAL", names.front());
            // The selection stands at place 11 under measid 8 and place 10 otherwise.
            EXPECT_EQ((std::vector<size_t>{s.measid == 8 ? 11u : 10u}), placesOf(names, "phys_ident_number"));
            std::vector<std::string> read = reads();
            EXPECT_EQ(8, std::count(read.begin(), read.end(), "phys_measid"));
            EXPECT_EQ(s.measid == 4 || s.measid == 8 ? 2 : 1,
                      std::count(read.begin(), read.end(), "phys_ident_number"));
            EXPECT_EQ(s.measid == 8 ? 1 : 0, std::count(read.begin(), read.end(), "trans1_corr_vol_calc_mode"));
            for (const char* once : {"trans1_assign_low_flow_cutoff", "trans1_empty_pipe_detection",
                                     "trans1_pressure_mode"})
                EXPECT_EQ(1, std::count(read.begin(), read.end(), once)) << once;
            // Under measid 8 a fill reads 8+2+1+3 = 14 values; under measid 0 it reads 8+1+0+3 =
            // 12, the count of the whole-fill test.
            EXPECT_EQ(8u + (s.measid == 4 || s.measid == 8 ? 2 : 1) + (s.measid == 8 ? 1 : 0) + 3, read.size());
        }
}

TEST_F(TransferPassObjectsTest, TheWritePassNestsTheReferenceDensityInTheKorvant30AndEndsWithItsBlocks) {
    // The items between trans1_alarm_delay and trans1_density_damping under measid 8 and selection
    // 1.
    auto row12 = [&](int calcMode) {
        std::vector<std::string> names =
            items(oid::upload_variables,
                  {{"phys_measid", 8}, {"phys_ident_number", 1}, {"trans1_corr_vol_calc_mode", calcMode}});
        auto at = std::find(names.begin(), names.end(), "trans1_alarm_delay");
        EXPECT_EQ("func4_TOT_lo_lim", names.back());
        return std::vector<std::string>(at + 1, std::find(at, names.end(), "trans1_density_damping"));
    };
    // Calculation mode 1 brings the fixed reference density; mode 0 brings the two coefficients
    // and the reference temperature.
    EXPECT_EQ((std::vector<std::string>{"trans1_unit_corr_vol_flow", "trans1_corr_vol_calc_mode",
                                        "trans1_fix_ref_density", "trans1_pressure_shock_surpres"}),
              row12(1));
    EXPECT_EQ((std::vector<std::string>{"trans1_unit_corr_vol_flow", "trans1_corr_vol_calc_mode",
                                        "trans1_exp_coeff_lin", "trans1_exp_coeff_quad", "trans1_ref_temperature",
                                        "trans1_pressure_shock_surpres"}),
              row12(0));
    // Under measid 4 and selection 0 the pass ends with block 5 and has phys_hmi_assign_line_2
    // once.
    std::vector<std::string> names = items(oid::upload_variables, {{"phys_measid", 4}, {"phys_ident_number", 0}});
    EXPECT_EQ("func5_AI_batch_phase", names.back());
    EXPECT_EQ(1u, placesOf(names, "phys_hmi_assign_line_2").size());
    // Totalizer 1 writes its batch unit before its totalizer unit, 2 and 3 the other way round.
    names = items(oid::upload_variables, {{"phys_measid", 8}, {"phys_ident_number", 1}});
    for (const char* totalizer : {"func2", "func3", "func4"}) {
        std::string t = totalizer;
        // Only totalizer 1, named func2, has its batch unit first.
        bool batchFirst = t == "func2";
        EXPECT_EQ(batchFirst, placesOf(names, t + "_TOT_batch_unit")[0] < placesOf(names, t + "_TOT_unit_tot")[0]) << t;
    }
}

TEST_F(TransferPassObjectsTest, TheWritePassActionsDoNotFollowTheValues) {
    for (int measid : {4, 8}) {
        // The actions are the same for both model variants.
        setValues({{"phys_measid", measid}, {"phys_ident_number", measid == 4 ? 0 : 1}});
        EXPECT_NE(std::string::npos,
                  jsonOf(oid::upload_variables)
                      .find(R"("actions":{"PostWrite":["meth_post_write_lock"],)"
                            R"("PreWrite":["meth_pre_write_lock","method_WriteToDevice_PRE_WRITE"]}})"));
    }
    std::vector<std::string> calls = callsOf(oid::upload_variables);
    const std::string menu = "CDDMenu[upload_variables].";
    // Calls 2 to 12 of the builder: access, the pre-write pair, the post-write method, then the
    // first item LOCAL.
    EXPECT_EQ((std::vector<std::string>{menu + "putAccess(0)", "new CDDDefinitionList()",
                                        "CDDDefinitionList.Add(meth_pre_write_lock,-1,-1)",
                                        "CDDDefinitionList.Add(method_WriteToDevice_PRE_WRITE,-1,-1)",
                                        menu + "setPreWriteActions()", "new CDDDefinitionList()",
                                        "CDDDefinitionList.Add(meth_post_write_lock,-1,-1)",
                                        menu + "setPostWriteActions()", "new CDDMenuItemList()",
                                        menu + "setMenuItems()", "new CDDMenuItem(phys_ident_number_LOCAL)"}),
              std::vector<std::string>(calls.begin() + 2, calls.begin() + 13));
}

// A host that fails in the middle of a list: its exception passes through,
// no value is kept, and a value it does not give leaves the list unfinished.
TEST_F(TransferPassObjectsTest, AHostFailingMidListLeavesNothingBehind) {
    LeakGuard guard;
    // The failure is placed at each of the 6 or 12 host reads in turn.
    for (const auto& [menu, reads] : {std::pair{oid::download_variables, 6}, std::pair{oid::upload_variables, 12}}) {
        for (int k = 1; k <= reads; ++k) {
            SCOPED_TRACE(nameOf(menu) + " " + std::to_string(k));
            // The k-th getVariableValue throws; the fill must let the HostError pass and keep no
            // value.
            host->throwOn("getVariableValue", k);
            EXPECT_THROW(fill(menu), standin::HostError);
            host->clearFaults();
        }
        // Without an answer the menu and block 15 come back with no availability set.
        host->noAnswerFrom("getVariableValue");
        EXPECT_FALSE(fill(menu)->attributesAvailable().has_value());
        EXPECT_FALSE(fill(oid::function_block_15)->attributesAvailable().has_value());
        host->clearFaults();
        // Once the faults are cleared the same menu fills completely again.
        EXPECT_EQ(std::optional<bool>(true), fill(menu)->attributesAvailable());
    }
}

// --- How the two lists relate -------------------------------------------------------------

TEST_F(TransferPassObjectsTest, ThePassListsMeetTheCommandsAndEachOther) {
    std::set<std::string> read, written;
    for (int ident : {0, 1})
        for (const Values& v : {Values{{"trans1_gas_mode", 2}, {"trans1_pressure_mode", 1}},
                                Values{{"trans1_gas_mode", 3}, {"trans1_service_pressure_mode", 1}}}) {
            Values values = v;
            values["phys_ident_number"] = ident;
            std::set<std::string> one = distinct(items(oid::download_variables, values));
            // Under gas 2 with pressure 1, four gas and pressure names are removed; under gas 3
            // with service pressure 1, two.
            EXPECT_EQ(ident ? 363u : 263u, one.size() - (v.count("trans1_pressure_mode") ? 4 : 2));
            read.insert(one.begin(), one.end());
        }
    // The union over both selections and both gas settings holds 369 names.
    EXPECT_EQ(369u, read.size());
    for (int measid : {4, 8})
        for (int ident : {0, 1})
            for (int calcMode : {0, 1}) {
                std::vector<std::string> one = items(oid::upload_variables, {{"phys_measid", measid},
                                                                             {"phys_ident_number", ident},
                                                                             {"trans1_assign_low_flow_cutoff", 1},
                                                                             {"trans1_empty_pipe_detection", 1},
                                                                             {"trans1_corr_vol_calc_mode", calcMode},
                                                                             {"trans1_pressure_mode", 1}});
                written.insert(one.begin(), one.end());
            }
    // Over both model variants, both selections and both calculation modes the write pass names
    // 240 variables.
    EXPECT_EQ(240u, written.size());

    std::set<std::string> writtenOnly, readOnly;
    std::set_difference(written.begin(), written.end(), read.begin(), read.end(),
                        std::inserter(writtenOnly, writtenOnly.end()));
    std::set_difference(read.begin(), read.end(), written.begin(), written.end(),
                        std::inserter(readOnly, readOnly.end()));
    // Only three variables are written and never read: func3_TOT_lo_lim, phys_hmi_assign_line_2
    // and phys_ident_number_LOCAL.
    EXPECT_EQ((std::set<std::string>{"func3_TOT_lo_lim", "phys_hmi_assign_line_2", "phys_ident_number_LOCAL"}),
              writtenOnly);
    EXPECT_EQ(132u, readOnly.size());
    EXPECT_TRUE(readOnly.count("phys_measid"));

    // What the hand-over says the read commands bring and the write commands send.
    std::set<std::string> replied, requested;
    // Reply records of read_ commands give what a read brings, request records of write_ commands
    // what a write sends.
    for (const standin::TransactionRecord& record : host->store().transactions()) {
        const std::string command = nameOf(record.command);
        for (int32_t variable : record.variables) {
            if (record.reply && command.starts_with("read_")) replied.insert(nameOf(variable));
            if (!record.reply && command.starts_with("write_")) requested.insert(nameOf(variable));
        }
    }
    // Each name of the read pass must come back in some read command's reply.
    for (const std::string& name : read) EXPECT_TRUE(replied.count(name)) << name << " is read by no command";
    // Each written name except phys_ident_number_LOCAL is sent by a write command; LOCAL must be
    // sent by none.
    for (const std::string& name : written)
        EXPECT_EQ(name != "phys_ident_number_LOCAL", requested.count(name) == 1) << name;
}

}  // namespace
