// The methods of the transfer passes, run through executeMethod on the
// scripted runtime: the ident-number methods, the access and write-locking
// brackets, the read pass's first action, and the device check with its
// abort method, each through its paths and a failure at each device call.
#include "core/text.h"
#include "registry/object_ids.h"
#include "tests/support/built_module.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Calls = std::vector<std::string>;

// The messages, as the runtime log shows them.
const std::string kSelectionChanged =
    "abortWithMessage(\"A parameter value controlling the 'Ident Number' was changed by the user.  Downloading this "
    "parameter value causes the device to abort the communication connection.   Please re-connect to the device and "
    "start the Download again.  |de|Ein Parameterwert der 'Ident Number' des Gerätes beeinflusst wurde vom Benutzer "
    "geändert.   Das Schreiben (Download) dieses Parameterwertes führt zu einem Abbruch der Kommunikationsverbindung "
    "durch das Gerät.   Bitte stellen Sie erneut eine Verbindung zum Gerät her und starten Sie nochmals den "
    "Download-Vorgang.\")"_t;
// Shown by meth_abort after it sets the abort flag; in the runtime log it comes right before the
// communication check.
const std::string kAborted =
    "displayMessage(\"Process was aborted,\\x0Asettings are possibly not completed.   |de|Vorgang wurde "
    "abgebrochen,\\x0AEinstellungen sind möglicherweise nicht   vollständig.   |fr|Le procédé a été arrêté,\\x0Ales "
    "réglages sont probablement incomplets.   |it|Interruzione dell'operazione\\x0Aprobabilmente dovuta ad "
    "impostazioni   incomplete.  |es|Procedimiento interrumpido.\\x0AEs posible que los ajustes no estén   "
    "completos.\",0)"_t;
// Shown by the device check when the device's model variant or ident-number selection differs from
// the data set's.
const std::string kOtherDevice =
    "displayMessage(\"Device from selected DD and detected Profibus-Device are not equal. Please check Type and GSD "
    "Sel.(manuf./profil.)  |de|Ausgewähltes Gerät entspricht nicht dem über Profibus angesprochenem Gerät. Bitte Typ "
    "und GSD Sel.(Herst./Profil.) prüfen.\",0)"_t;
// Shown by the device check when it refuses the write, after it has set the abort flag again.
const std::string kNoAccess =
    "displayMessage(\"No access!\\x0AAccess code required!  |de|Kein Zugriff!\\x0ACode Eingabe erforderlich!  "
    "|fr|Pas d'entrée!\\x0AEntrée code nécessaire!  |it|Nessun accesso!\\x0ACodice accesso necessaria!\",0)"_t;

// Logged after a device call, or after a message, that succeeded; a failing call logs kFailed in
// its place.
const std::string kFine = "hasCommunicationError -> false";
const std::string kFailed = "hasCommunicationError -> true";

// Each test scripts the runtime's integers, runs one method through the built module and compares
// the runtime log entry by entry.
class TransferPassMethodTest : public testsupport::BuiltModuleTest {
protected:
    // Reads the scripted integer after a run, so a test sees what the method put back through
    // putIntValue.
    int value(const std::string& name) { return host->script().ints[name]; }

    // The named values the run handed over, one collection per line.
    std::vector<std::string> namedValues(int32_t id) {
        // The log is cleared and enabled only around this one execution, so only this method's
        // collections are gathered.
        ddlib::CallLog::clear();
        ddlib::CallLog::enable();
        execute(id);
        ddlib::CallLog::disable();
        std::vector<std::string> collections;
        for (const std::string& entry : ddlib::CallLog::entries()) {
            // Each new collection starts a new string, so the result has one entry for each
            // collection the method built.
            if (entry == "new CVBCollection()") collections.emplace_back();
            // Strips the 18-character "CVBCollection.Add(" prefix and the closing parenthesis:
            // "CVBCollection.Add(\"i\",int 0)" becomes "\"i\",int 0;".
            if (entry.rfind("CVBCollection.Add(", 0) == 0)
                collections.back() += entry.substr(18, entry.size() - 19) + ";";
        }
        // Cleared again so the entries gathered here do not reach a later run.
        ddlib::CallLog::clear();
        return collections;
    }
};

// The tail of a run whose scripted device call fails without continuing: the check reports true,
// then failMethod(0) and abortMethod(-2) end the method.
Calls failedEnd() { return {kFailed, "failMethod(0)", "abortMethod(-2)"}; }

// Concatenates the parts in the order given, keeping duplicates; the tests use it to assemble
// expected logs piece by piece.
Calls join(std::initializer_list<Calls> catalogue) {
    Calls all;
    for (const Calls& part : catalogue) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// --- The ident-number selection -----------------------------------------------------------

TEST_F(TransferPassMethodTest, TheSelectionIsRememberedWithoutReachingTheDevice) {
    // LOCAL starts at 7 so that each selection, 5417 included, is seen to overwrite it.
    for (int selection : {0, 1, 5417}) {
        script({{"phys_ident_number", selection}, {"phys_ident_number_LOCAL", 7}});
        const std::string s = std::to_string(selection);
        // The selection is read and copied into LOCAL, then saved. No device call is made, so no
        // communication check is logged.
        EXPECT_EQ((Calls{"getIntValue(phys_ident_number) -> " + s, "putIntValue(phys_ident_number_LOCAL," + s + ")",
                         "saveValues"}),
                  run(oid::method_phys_ident_number_remember));
        EXPECT_EQ(selection, value("phys_ident_number_LOCAL"));
    }
}

// remembered goes into phys_ident_number_LOCAL, device into phys_ident_number_DIAGNOSTIC.
struct Selections {
    int remembered, device;
};

TEST_F(TransferPassMethodTest, AChangedSelectionStopsTheWritePassAndLeavesTheWriteToItsAbortMethod) {
    // Besides the four 0/1 pairs, 2 against 1 and -1 against 0 show that any inequality stops the
    // pass, not only a change between 0 and 1.
    for (const Selections& s : {Selections{1, 1}, Selections{0, 0}, Selections{1, 0}, Selections{0, 1},
                                Selections{2, 1}, Selections{-1, 0}}) {
        // The log is the same with and without continuing, because the method makes no device call
        // the flag could act on.
        for (bool continueOnFailure : {false, true}) {
            SCOPED_TRACE(std::to_string(s.remembered) + " " + std::to_string(s.device));
            script({{"phys_ident_number_LOCAL", s.remembered}, {"phys_ident_number_DIAGNOSTIC", s.device}});
            Calls reads = {"getIntValue(phys_ident_number_LOCAL) -> " + std::to_string(s.remembered),
                           "getIntValue(phys_ident_number_DIAGNOSTIC) -> " + std::to_string(s.device)};
            // No communication check, no save: the abort ends the method at once.
            Calls expected = s.remembered == s.device
                                 ? reads
                                 : join({reads, {"addAbortMethod(method_write_phys_ident_number)", kSelectionChanged,
                                                 "abortMethod(-2)"}});
            EXPECT_EQ(expected, run(oid::method_WriteToDevice_PRE_WRITE, continueOnFailure));
        }
    }
}

// The abort method writes LOCAL into the selection and sends it with one write command; unlike the
// other methods it ends without saveValues.
TEST_F(TransferPassMethodTest, TheAbortMethodWritesTheRememberedSelectionAndSavesNothing) {
    const Calls body = {"getIntValue(phys_ident_number_LOCAL) -> 0", "putIntValue(phys_ident_number,0)",
                        "writeCommand(write_phys_ident_number)"};
    script({{"phys_ident_number_LOCAL", 0}, {"phys_ident_number", 1}});
    // On success the selection goes from 1 to the remembered 0 and the log ends with the check.
    EXPECT_EQ(join({body, {kFine}}), run(oid::method_write_phys_ident_number));
    EXPECT_EQ(0, value("phys_ident_number"));
    // failingCalls = {1} makes the write command, the only device call, fail; without continuing
    // the run ends with failedEnd.
    script({{"phys_ident_number_LOCAL", 0}}).failingCalls = {1};
    EXPECT_EQ(join({body, failedEnd()}), run(oid::method_write_phys_ident_number));
    script({{"phys_ident_number_LOCAL", 0}}).failingCalls = {1};
    // Continuing after the failed write leaves only kFailed, since nothing follows the write in
    // this method.
    EXPECT_EQ(join({body, {kFailed}}), run(oid::method_write_phys_ident_number, true));
}

// A write pass after an edit of the selection: remembered on the edit, the
// pass stops, the abort method writes; after reconnecting the pass goes on.
TEST_F(TransferPassMethodTest, AnEditedSelectionReachesTheDeviceLastAndAlone) {
    // The device reports 1, and the first remember copies 1 into LOCAL, so read pass and device
    // agree at first.
    script({{"phys_ident_number", 1}, {"phys_ident_number_DIAGNOSTIC", 1}});
    run(oid::method_phys_ident_number_remember);  // the last read pass
    host->script().ints["phys_ident_number"] = 0;   // the user's edit
    // After the edit LOCAL holds 0 while DIAGNOSTIC still says 1, so the next write pass must
    // stop.
    run(oid::method_phys_ident_number_remember);
    Calls stop = run(oid::method_WriteToDevice_PRE_WRITE);
    // The mismatch ends the pre-write method with abortMethod(-2) as its last entry.
    EXPECT_EQ("abortMethod(-2)", stop.back());
    Calls write = run(oid::method_write_phys_ident_number);
    // Entry 0 is the read of LOCAL and entry 1 the put of the remembered 0 into the selection.
    EXPECT_EQ("putIntValue(phys_ident_number,0)", write[1]);
    host->script().ints["phys_ident_number_DIAGNOSTIC"] = 0;  // read after reconnecting
    // With DIAGNOSTIC read as 0 after reconnecting, both values agree and only the two reads are
    // logged.
    EXPECT_EQ(2u, run(oid::method_WriteToDevice_PRE_WRITE).size());
}

// --- The brackets of the two passes -------------------------------------------------------

TEST_F(TransferPassMethodTest, AReadPassRunsAtServiceAccessAndEndsAtTheUsersAccess) {
    // Access 2 is the value the pre-read bracket sets; 0 and 1 show that the user's value comes
    // back after the pass.
    for (int access : {0, 1, 2}) {
        const std::string a = std::to_string(access);
        script({{"trans1_status_access", access}});
        // The pre-read bracket keeps the user's access in the _BACKUP variable, sets access 2 and
        // saves.
        EXPECT_EQ(
            (Calls{"getIntValue(trans1_status_access) -> " + a, "putIntValue(trans1_status_access_BACKUP," + a + ")",
                   "putIntValue(trans1_status_access,2)", "saveValues"}),
            run(oid::pre_read_lockUnlock));
        // During the pass the access stays at 2, whatever it was before.
        EXPECT_EQ(2, value("trans1_status_access"));
        // The post-read bracket makes no device call, so continuing changes nothing; it only
        // restores the backup and saves.
        EXPECT_EQ((Calls{"getIntValue(trans1_status_access_BACKUP) -> " + a,
                         "putIntValue(trans1_status_access," + a + ")", "saveValues"}),
                  run(oid::post_read_lockUnlock, true));
        EXPECT_EQ(access, value("trans1_status_access"));
    }
}

// Locking 0 and 2457 are both backed up and restored unchanged, whichever of the two the device
// reports.
TEST_F(TransferPassMethodTest, AWritePassUnlocksTheDeviceAndLocksItAgainAsItWas) {
    for (int locking : {0, 2457}) {
        const std::string l = std::to_string(locking);
        // The data set's own locking plays no part.
        script({{"phys_write_locking_DIAGNOSTIC", locking}, {"phys_write_locking", 0}});
        // Pre-write: back up the device's locking, put 2457, send it with the write command,
        // check, save.
        EXPECT_EQ((Calls{"getIntValue(phys_write_locking_DIAGNOSTIC) -> " + l,
                         "putIntValue(phys_write_locking_BACKUP," + l + ")", "putIntValue(phys_write_locking,2457)",
                         "writeCommand(write_phys_write_locking)", kFine, "saveValues"}),
                  run(oid::meth_pre_write_lock));
        // Post-write: put the backup back and send it; this bracket logs no saveValues.
        EXPECT_EQ((Calls{"getIntValue(phys_write_locking_BACKUP) -> " + l, "putIntValue(phys_write_locking," + l + ")",
                         "writeCommand(write_phys_write_locking)", kFine}),
                  run(oid::meth_post_write_lock));
        // After the post-write bracket the data set holds the locking the device had before the
        // pass.
        EXPECT_EQ(locking, value("phys_write_locking"));
    }
}

TEST_F(TransferPassMethodTest, AFailedLockingWriteEndsTheBracketUnlessItContinues) {
    for (bool continueOnFailure : {false, true}) {
        // The first counted device call in each bracket is its write command, so {1} fails exactly
        // that call.
        script({{"phys_write_locking_DIAGNOSTIC", 0}}).failingCalls = {1};
        Calls unlock = run(oid::meth_pre_write_lock, continueOnFailure);
        const Calls afterWrite = continueOnFailure ? Calls{kFailed, "saveValues"} : failedEnd();
        // Four entries come before the write's check (read, backup put, put, write command).
        // Continuing still saves; otherwise failedEnd.
        EXPECT_EQ(afterWrite, Calls(unlock.begin() + 4, unlock.end()));
        host->script().failingCalls = {1};
        Calls relock = run(oid::meth_post_write_lock, continueOnFailure);
        // The re-lock has three entries before the check (read, put, write command) and nothing
        // after it except failedEnd.
        const Calls afterRewrite = continueOnFailure ? Calls{kFailed} : failedEnd();
        EXPECT_EQ(afterRewrite, Calls(relock.begin() + 3, relock.end()));
    }
}

// --- The read pass's first action ---------------------------------------------------------

TEST_F(TransferPassMethodTest, TheReadPassClearsTheAbortFlagAndReadsTheIdentification) {
    // The four identification reads, in the order the method sends them.
    const Calls reads[] = {{"readCommand(read_phys_measid)"},
                           {"readCommand(read_phys_device_id)"},
                           {"readCommand(read_phys_ident_number)"},
                           {"readCommand(read_phys_sw_rev_amp)"}};
    const Calls start = {"putIntValue(local_abort,0)"};
    script({{"local_abort", 1}});
    // One flag clear, four reads each followed by kFine, then one save: ten entries in all.
    EXPECT_EQ(join({start, reads[0], {kFine}, reads[1], {kFine}, reads[2], {kFine}, reads[3], {kFine}, {"saveValues"}}),
              run(oid::pre_read_download_variables));
    // The flag set to 1 in the script is cleared by the pass's first action.
    EXPECT_EQ(0, value("local_abort"));
    // A failure at each read: the flag is cleared already, nothing after it runs.
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        script({{"local_abort", 1}}).failingCalls = {k};
        Calls expected = start;
        // The reads before the k-th succeed and each logs kFine; the k-th read is then followed by
        // failedEnd.
        for (int i = 1; i < k; ++i) expected = join({expected, reads[i - 1], {kFine}});
        EXPECT_EQ(join({expected, reads[k - 1], failedEnd()}), run(oid::pre_read_download_variables));
        // The clear comes before any read, so even a failure at the first read leaves the flag at
        // 0.
        EXPECT_EQ(0, value("local_abort"));
        // Continuing passes over the failed read.
        script().failingCalls = {k};
        Calls continued = run(oid::pre_read_download_variables, true);
        // Continuing keeps the ten-entry length, because kFailed takes the place of kFine.
        EXPECT_EQ(10u, continued.size());
        // Read i sits at entry 2i-1 and its check at 2i: for k = 1 the clear is entry 0, the read
        // entry 1 and kFailed entry 2.
        EXPECT_EQ(kFailed, continued[2 * k]);
        EXPECT_EQ("saveValues", continued.back());
    }
}

// --- The device check and its abort method ------------------------------------------------

TEST_F(TransferPassMethodTest, TheAbortMethodSetsTheFlagBeforeItsMessage) {
    // meth_abort sets the flag, hands over its named values and shows kAborted. The message is its
    // only counted call, then it saves.
    script({{"local_abort", 0}});
    EXPECT_EQ((Calls{"putIntValue(local_abort,1)", "setNamedValues", kAborted, kFine, "saveValues"}),
              run(oid::meth_abort));
    // One collection is built and nothing is added to it, so the result is one empty string.
    EXPECT_EQ((std::vector<std::string>{""}), namedValues(oid::meth_abort));  // no locals
    // Failing call 1 is the message itself, so kFailed follows kAborted and no saveValues is
    // logged.
    script().failingCalls = {1};
    EXPECT_EQ((Calls{"putIntValue(local_abort,1)", "setNamedValues", kAborted, kFailed, "failMethod(0)",
                     "abortMethod(-2)"}),
              run(oid::meth_abort));
    // The flag was set before the failing message, so it stays 1.
    EXPECT_EQ(1, value("local_abort"));
}

// The data set's selection, and what the device brings on the reads.
struct DeviceCase {
    // Used only as the trace label of the case.
    const char* name;
    // What read_phys_measid and read_phys_ident_number bring into the data set.
    int measid, ident;              // the device's
    int access, locking;            // the data set's
    // Whether kOtherDevice and kNoAccess are expected in the log.
    bool mismatch, refused;         // the messages shown
    // The variables read again after the three reads, in order; after a model-variant mismatch the
    // ident number is not read.
    std::vector<std::string> reads;  // the values compared after the reads
};

TEST_F(TransferPassMethodTest, TheDeviceCheckReportsAnotherDeviceAndARefusedWrite) {
    // The data set always holds measid 8 and ident 1. In these cases a write is refused when
    // access is 0, or when access is nonzero and the locking is 0.
    const DeviceCase cases[] = {
        {"same device, customer access", 8, 1, 1, 2457, false, false, {"phys_measid", "phys_ident_number"}},
        {"same device, service access", 8, 1, 2, 7395, false, false, {"phys_measid", "phys_ident_number"}},
        {"other model variant", 4, 1, 1, 2457, true, false, {"phys_measid"}},
        {"other model variant, locked", 4, 0, 0, 2457, true, true, {"phys_measid"}},
        {"other selection", 8, 0, 2, 2457, true, false, {"phys_measid", "phys_ident_number"}},
        {"access locked", 8, 1, 0, 2457, false, true, {"phys_measid", "phys_ident_number"}},
        {"write locking on", 8, 1, 1, 0, false, true, {"phys_measid", "phys_ident_number"}},
    };
    for (const DeviceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The data set's values before the reads; the reads then overwrite measid and ident with
        // the device's.
        standin::RuntimeScript& s = script({{"phys_measid", 8}, {"phys_ident_number", 1},
                                            {"trans1_status_access", c.access}, {"phys_write_locking", c.locking}});
        s.replies["read_phys_measid"]["phys_measid"] = c.measid;
        s.replies["read_phys_ident_number"]["phys_ident_number"] = c.ident;
        // The abort method is registered first, then the data set's selection is read before the
        // three reads, each checked.
        Calls expected = {"addAbortMethod(meth_abort)", "getIntValue(phys_ident_number) -> 1",
                          "getIntValue(phys_measid) -> 8", "readCommand(read_phys_software_rev)", kFine,
                          "readCommand(read_phys_ident_number)", kFine, "readCommand(read_phys_measid)", kFine};
        // After the reads the variables hold the device's values, so the comparison reads log
        // those.
        const std::map<std::string, int> device = {{"phys_measid", c.measid}, {"phys_ident_number", c.ident}};
        for (const std::string& read : c.reads)
            expected.push_back("getIntValue(" + read + ") -> " + std::to_string(device.at(read)));
        // On a mismatch the flag is set, the data set's 8 and 1 are put back and saved, and the
        // locals are handed over before the message.
        if (c.mismatch)
            expected =
                join({expected,
                      {"putIntValue(local_abort,1)", "putIntValue(phys_measid,8)", "putIntValue(phys_ident_number,1)",
                       "saveValues", "setNamedValues", kOtherDevice, kFine}});
        // The flag is then cleared and saved, whether or not there was a mismatch, before the
        // access is read.
        expected = join({expected,
                         {"putIntValue(local_abort,0)", "saveValues"},
                         {"getIntValue(trans1_status_access) -> " + std::to_string(c.access)}});
        // With access 0 the locking is not read at all.
        if (c.access != 0) expected.push_back("getIntValue(phys_write_locking) -> " + std::to_string(c.locking));
        // A refusal sets the flag again, saves and hands over the locals before kNoAccess.
        if (c.refused)
            expected =
                join({expected, {"putIntValue(local_abort,1)", "saveValues", "setNamedValues", kNoAccess, kFine}});
        // Every path ends with one final save.
        expected.push_back("saveValues");
        EXPECT_EQ(expected, run(oid::pre_write_upload_variables));
        // A mismatch puts the data set's selection back over the device's.
        EXPECT_EQ(c.mismatch ? 8 : c.measid, value("phys_measid"));
        EXPECT_EQ(c.mismatch ? 1 : c.ident, value("phys_ident_number"));
        // The flag is cleared after a mismatch; only a refused write leaves it set.
        EXPECT_EQ(c.refused ? 1 : 0, value("local_abort"));
    }
}

// The locals that nothing assigns reach the runtime as 0; the two the body
// takes hold the data set's selection.
TEST_F(TransferPassMethodTest, TheDeviceCheckHandsOverItsLocalsBeforeEachMessage) {
    // Device measid 8 against the data set's 4 gives a mismatch, and access 0 gives a refusal, so
    // two messages are shown.
    standin::RuntimeScript& s = script({{"phys_measid", 4}, {"phys_ident_number", 0}, {"trans1_status_access", 0}});
    s.replies["read_phys_measid"]["phys_measid"] = 8;
    // local_measid holds the data set's 4 and local_ident_number its 0; every other local reaches
    // the runtime as 0.
    const std::string locals =
        "\"ret\",int 0;\"i\",int 0;\"local_ident_number\",int 0;\"local_measid\",int 4;"
        "\"i_phys_measid\",int 0;\"i_phys_ident_number\",int 0;\"i_trans1_status_access\",int 0;";
    // The same seven locals are handed over before each of the two messages, so one collection is
    // built per message.
    EXPECT_EQ((std::vector<std::string>{locals, locals}), namedValues(oid::pre_write_upload_variables));
}

TEST_F(TransferPassMethodTest, AFailureAtEachDeviceCallEndsTheDeviceCheckThere) {
    // Another device and no access: three reads and two messages reach the device or the user.
    auto prepare = [&](int failing) {
        // local_abort starts at 5, so every put of the flag shows in the final value.
        standin::RuntimeScript& s = script({{"phys_measid", 8}, {"phys_ident_number", 1}, {"trans1_status_access", 0},
                                            {"local_abort", 5}});
        // Device measid 4 against 8 means a mismatch; access 0 means a refusal.
        s.replies["read_phys_measid"]["phys_measid"] = 4;
        s.failingCalls = {failing};
    };
    // Call 0 matches no counted call, so this run has no failure and serves as the reference log.
    prepare(0);
    const Calls whole = run(oid::pre_write_upload_variables);
    // The five counted calls in their order: three reads, then the two messages.
    const std::string calls[] = {"readCommand(read_phys_software_rev)", "readCommand(read_phys_ident_number)",
                                 "readCommand(read_phys_measid)", kOtherDevice, kNoAccess};
    // A failing read leaves the flag at 5, since it is set only later. A failing message finds it
    // already set to 1 just before that message.
    const int flagAfter[] = {5, 5, 5, 1, 1};
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        // Position of the k-th counted call in the reference log; the assertion fails if that call
        // is missing.
        size_t at = std::find(whole.begin(), whole.end(), calls[k - 1]) - whole.begin();
        ASSERT_LT(at, whole.size());
        prepare(k);
        // Without continuing, the run keeps the reference log up to and including the failing
        // call, then ends with failedEnd.
        EXPECT_EQ(join({Calls(whole.begin(), whole.begin() + at + 1), failedEnd()}),
                  run(oid::pre_write_upload_variables));
        EXPECT_EQ(flagAfter[k - 1], value("local_abort"));
        prepare(k);
        Calls continued = run(oid::pre_write_upload_variables, true);
        // Continuing keeps the length of the reference log, because kFailed replaces kFine right
        // after the failing call.
        EXPECT_EQ(whole.size(), continued.size());
        EXPECT_EQ(kFailed, continued[at + 1]);
    }
}

}  // namespace
