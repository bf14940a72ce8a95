// The hand-over that ends buildAll, as the host receives it: the variables of
// every command's transaction, and the relations computed from each variable.
#include "frame/description.h"
#include "handover/handover.h"
#include "registry/object_ids.h"
#include "registry/object_table.h"
#include "tests/support/description_counts.h"
#include "tests/support/module_fixture.h"
#include "tests/support/pattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include "tests/support/shell.h"
#endif

namespace {

using testsupport::kDescriptionCommands;
using testsupport::kDescriptionObjects;
using testsupport::kDescriptionReadCommands;
using testsupport::kDescriptionVariables;
using testsupport::kDescriptionWriteCommands;
using testsupport::kHandedOverVariables;
using Ids = std::vector<int32_t>;

// The name the registration gives object `id`.
std::string registeredName(int32_t id) { return registry::findRow(id)->name; }
// A command counts as a read only by the "read_" prefix of its registered name; a name with
// neither prefix is neither a read nor a write, which the test at 192 rejects.
bool isRead(int32_t command) { return registeredName(command).starts_with("read_"); }
bool isWrite(int32_t command) { return registeredName(command).starts_with("write_"); }

// Collects the ids in the order of kObjectTable, so the comparisons at 203 and 497 expect the
// hand-over to follow that table's order.
Ids idsOfKind(enumDDObjectKind kind) {
    Ids ids;
    for (const registry::ObjectRow& row : registry::kObjectTable)
        if (row.kind == kind) ids.push_back(row.id);
    return ids;
}

// One command's record: both calls of the store, joined.
struct Record {
    // The command's object id; tests look records up by it with find.
    int32_t command;
    // The variable ids handed over with putTransactionRequest, in the order the store received
    // them.
    Ids request;
    // The variable ids handed over with putTransactionReply, in received order.
    Ids reply;
    // The defaulted comparison checks both lists element by element, so order and repeated ids
    // both count.
    bool operator==(const Record&) const = default;
};

// Lets gtest print a mismatching Record by registered names instead of raw ids.
std::ostream& operator<<(std::ostream& out, const Record& record) {
    auto list = [&](const Ids& ids) {
        out << "[";
        for (int32_t id : ids) out << " " << registeredName(id);
        out << " ]";
    };
    out << registeredName(record.command) << " request ";
    list(record.request);
    out << " reply ";
    list(record.reply);
    return out;
}

// The transaction hand-over as buildAll runs it, on the catalogue's table.
void handOverTransactions(ObjectAccess& self) {
    // Tests call this directly after build to rerun the transaction hand-over alone, against the
    // same catalogue table buildAll uses.
    handover::registerTransactionVariables(self, description::catalogue().transactions());
}
// The dependents hand-over as buildAll runs it.
void handOverDependents(ObjectAccess& self) {
    // Reruns only the dependents part of the hand-over, on the table buildAll uses.
    handover::registerVariableDependents(self, description::dependentsTable());
}

// The fixture's host and store keep everything the module handed over, so each test first runs
// build() and then reads the received calls.
class HandOverTest : public testsupport::ModuleTest {
protected:
    // The transaction records the store received; every putTransactionRequest
    // must be followed by the putTransactionReply of the same command, both
    // of transaction 0.
    std::vector<Record> records() const {
        const auto& received = host->store().transactions();
        std::vector<Record> result;
        // Pairs entries two at a time; `i + 1 < size` stops before a lone trailing request, so
        // with 7 received calls the pairs are 0-1, 2-3 and 4-5 and entry 6 is dropped.
        for (size_t i = 0; i + 1 < received.size(); i += 2) {
            const standin::TransactionRecord& request = received[i];
            const standin::TransactionRecord& reply = received[i + 1];
            EXPECT_FALSE(request.reply) << i;
            EXPECT_TRUE(reply.reply) << i;
            EXPECT_EQ(request.command, reply.command) << i;
            // Every hand-over uses transaction 0, the same number the call log shows in "new
            // CDDTransactionRef(0,...)".
            EXPECT_EQ(0, request.transaction) << i;
            EXPECT_EQ(0, reply.transaction) << i;
            result.push_back({request.command, request.variables, reply.variables});
        }
        return result;
    }

    // Returns the first record of `command`, or nullptr; the pointer refers into `all` and is
    // valid only while that vector is unchanged.
    const Record* find(const std::vector<Record>& all, int32_t command) const {
        auto it = std::find_if(all.begin(), all.end(), [&](const Record& r) { return r.command == command; });
        return it == all.end() ? nullptr : &*it;
    }
};

// --- The transaction variable table ------------------------------------------

TEST_F(HandOverTest, EveryCommandHandsOverOneRecordInIdentifierOrder) {
    build();
    // Two store calls per command, a request and a reply, even when both sets are empty.
    ASSERT_EQ(size_t{2 * kDescriptionCommands}, host->store().transactions().size());
    std::vector<Record> all = records();

    // Commands in hand-over order, every variable carried, commands whose set names one variable
    // twice, and commands with both sets empty.
    Ids commands, carried, repeating, bothEmpty;
    size_t reads = 0, writes = 0;
    for (const Record& record : all) {
        SCOPED_TRACE(registeredName(record.command));
        commands.push_back(record.command);
        // A read carries its variables in the reply, a write in the request.
        if (isRead(record.command)) {
            ++reads;
            EXPECT_TRUE(record.request.empty());
        } else {
            ASSERT_TRUE(isWrite(record.command));
            ++writes;
            EXPECT_TRUE(record.reply.empty());
        }
        // Takes whichever side is filled; when both are empty it takes the empty reply, so nothing
        // is carried.
        const Ids& variables = record.request.empty() ? record.reply : record.request;
        for (int32_t id : variables) EXPECT_TRUE(registry::isOfKind(id, ddKindVariable)) << id;
        carried.insert(carried.end(), variables.begin(), variables.end());
        // A set smaller than the list means some variable appears more than once in this record.
        if (std::set<int32_t>(variables.begin(), variables.end()).size() != variables.size())
            repeating.push_back(record.command);
        if (record.request.empty() && record.reply.empty()) bothEmpty.push_back(record.command);
    }
    // Equal only if every command is handed over once, in the order of the object table.
    EXPECT_EQ(idsOfKind(ddKindCommand), commands);  // all of them, ascending, each once
    EXPECT_EQ(size_t{kDescriptionReadCommands}, reads);
    EXPECT_EQ(size_t{kDescriptionWriteCommands}, writes);
    EXPECT_EQ(size_t{kHandedOverVariables}, carried.size());
    EXPECT_EQ(size_t{testsupport::kHandedOverDistinctVariables},
              std::set<int32_t>(carried.begin(), carried.end()).size());
    // The records that repeat a variable, such as the profile-revision read with its repeated
    // dummies, or the reads holding two never_used.
    EXPECT_EQ((Ids{oid::read__MPX__profile_rev, oid::read_trans1_mass_flow_value, oid::read_trans1_volume_flow_value,
                   oid::read_corr_vol_flow_value, oid::read_trans1_ref_density_value,
                   oid::read_trans1_temperature_value, oid::read_func1_AI_out_scale_2,
                   oid::read_func12_AI_out_scale_2, oid::read_func13_AI_out_scale_2,
                   oid::read_func14_AI_out_scale_2, oid::read_func15_AI_out_scale_2,
                   oid::read_func5_AI_out_scale_2, oid::read_func6_AI_out_scale_2}),
              repeating);
    EXPECT_EQ(Ids{oid::write_phys_pa_set_unit_to_bus}, bothEmpty);
    // Counted over all records together, so a repeat inside one record, such as the two in
    // read_trans1_mass_flow_value, counts twice.
    EXPECT_EQ(10, std::count(carried.begin(), carried.end(), oid::never_used));
}

TEST_F(HandOverTest, EachRangeOfCommandsCarriesItsCounts) {
    build();
    std::vector<Record> all = records();
    struct Range {
        int32_t first, last;
        size_t records, reads, writes, entries;
    };
    // Marks a count the range does not check.
    constexpr size_t any = SIZE_MAX;
    // Bounds are inclusive ids. The eleven rows before 2 to 1866 add up to its 594 records, 355
    // reads and 239 writes, so the ids between them carry no command; likewise 99 + 99 + 68 = 266
    // records and 217 + 149 + 67 = 433 entries for 1867 to 2860.
    const Range ranges[] = {
        {2, 267, 60, 36, 24, 91},          // identity and transducer parameters
        {401, 481, 81, 43, 38, 87},        // transducer settings
        {482, 565, 84, 52, 32, 94},        // transducer measurements and service
        {680, 757, 36, 26, 10, any},       // physical block, first commands
        {809, 907, 49, 29, 20, 108},       // analog input func1
        {993, 1251, 86, 52, 34, any},      // totalizers func2, func3, func4 begun
        {1252, 1291, 40, 23, 17, 71},      // totalizer func4 continued
        {1342, 1445, 49, 29, 20, 108},     // analog input func12
        {1496, 1599, 49, 29, 20, 108},     // analog input func13
        {1650, 1753, 49, 29, 20, 108},     // analog input func14
        {1804, 1866, 11, 7, 4, 22},        // analog input func15 begun
        {2, 1866, 594, 355, 239, 1036},
        {1867, 2171, 99, any, any, 217},
        {2172, 2287, 99, any, any, 149},
        {2288, 2860, 68, any, any, 67},
        {1867, 2860, 266, any, any, 433},
        {2, kDescriptionObjects, kDescriptionCommands, kDescriptionReadCommands, kDescriptionWriteCommands,
         kHandedOverVariables},
    };
    for (const Range& range : ranges) {
        SCOPED_TRACE(std::to_string(range.first) + " to " + std::to_string(range.last));
        size_t records = 0, reads = 0, writes = 0, entries = 0;
        for (const Record& record : all) {
            // Keeps only commands inside the inclusive range.
            if (record.command < range.first || record.command > range.last) continue;
            ++records;
            // The bool adds 0 or 1.
            reads += isRead(record.command);
            writes += isWrite(record.command);
            // An entry is one variable id in either set, repeats included.
            entries += record.request.size() + record.reply.size();
        }
        EXPECT_EQ(range.records, records);
        // Compares each stated count with its tally unless it is `any`.
        for (auto [stated, counted] : {std::pair{range.reads, reads}, {range.writes, writes}, {range.entries, entries}}) {
            if (stated != any) {
                EXPECT_EQ(stated, counted);
            }
        }
    }
}

TEST_F(HandOverTest, SampleRecordsCarryTheirVariablesInDataItemOrder) {
    using namespace oid;
    // Each list is expected in full and in order, so a repeated dummy must appear as often as
    // written.
    const Record expected[] = {
        // Identity reads carry variables not named like the command.
        {read__MPX__phys_device_man_id, {}, {__MPX__phys_device_man_id}},
        {read__MPX__software_rev, {}, {__MPX__phys_software_rev}},
        // The physical block header read into dummies of the fields' widths.
        {read__MPX__profile_rev, {}, {__MPX__dummy__8bit, __MPX__dummy__8bit, __MPX__dummy__8bit, __MPX__dummy__8bit,
                                      __MPX__dummy__32bit, __MPX__dummy__16bit, __MPX__dummy__16bit,
                                      __MPX__phys_profile_rev, __MPX__dummy__8bit, __MPX__dummy__16bit,
                                      __MPX__dummy__16bit, __MPX__dummy__8bit}},
        {read_trans1_blk, {}, {trans1_blk_reserve, trans1_blk_object, trans1_blk_parent_class, trans1_blk_class,
                               trans1_blk_dd_reference, trans1_blk_dd_rev, trans1_blk_profile, trans1_blk_profile_rev,
                               trans1_blk_execution_time, trans1_blk_highest_rel_offset, trans1_blk_index_view_1,
                               trans1_blk_num_view_lists}},
        {write_trans1_tag_desc, {trans1_tag_desc}, {}},
        // Status pairs: the quality and the limit half of one byte, no masks.
        {read_trans1_volume_flow, {}, {trans1_volume_flow_value, trans1_volume_flow_status_quality,
                                       trans1_volume_flow_status_limit}},
        {read_trans1_out_value, {}, {trans1_out_value, trans1_out_value_status_quality, trans1_out_value_status_limit}},
        {write_trans1_density, {trans1_density, used_for_density_1, used_for_density_2}, {}},
        {read_trans1_mass_flow_value, {}, {trans1_mass_flow_value, never_used, never_used}},
        {read_corr_vol_flow_value, {}, {trans1_corr_vol_flow_value, never_used, never_used}},
        {write_trans1_system_reset, {trans1_system_reset_device}, {}},
        {write_trans1_assign_low_flow_cutoff, {trans1_assign_low_flow_cutoff}, {}},
        {read_trans1_assign_low_flow_cutoff, {}, {trans1_assign_low_flow_cutoff}},
        {read_density4_text_unit_density, {}, {density4_text_unit_density}},
        {read_phys_software_rev_numeric, {}, {phys_software_rev_000, phys_software_rev_001, phys_software_rev_002,
                                              phys_software_rev_003, phys_software_rev_004, phys_software_rev_005,
                                              phys_software_rev_rest}},
        {read_phys_device_id, {}, {phys_device_id}},
        {write_phys_ident_number, {phys_ident_number}, {}},
        // Analog-input records: header fields, the scale with its dummies.
        {read_func1_AI_blk, {}, {func1_AI_blk_reserve, func1_AI_blk_object, func1_AI_blk_parent_class,
                                 func1_AI_blk_class, func1_AI_blk_dd_reference, func1_AI_blk_dd_rev,
                                 func1_AI_blk_profile, func1_AI_blk_profile_rev, func1_AI_blk_execution_time,
                                 func1_AI_blk_num_parameters, func1_AI_blk_index_view_1,
                                 func1_AI_blk_num_view_lists}},
        {read_func1_AI_pv, {}, {func1_AI_pv_upper_range_value, func1_AI_pv_lower_range_value}},
        {read_func1_AI_out_scale, {}, {func1_AI_out_upper_range_value, func1_AI_out_lower_range_value,
                                       dummy_2bytes_value, dummy_1byte_value}},
        {read_func1_AI_out_scale_2, {}, {dummy_float_value, dummy_float_value, func1_AI_out_unit,
                                         func1_AI_out_decimal_point}},
        {write_func1_AI_out_scale, {func1_AI_out_upper_range_value, func1_AI_out_lower_range_value, func1_AI_out_unit,
                                    func1_AI_out_decimal_point}, {}},
        {write_func12_AI_simulate, {func12_AI_simulate_status_quality, func12_AI_simulate_status_limit,
                                    func12_AI_simulate_value, func12_AI_simulation_enabled}, {}},
        {read_func15_AI_out, {}, {func15_AI_out_value, func15_AI_out_status_quality, func15_AI_out_status_limit}},
        {read_func6_AI_out_scale_2, {}, {dummy_float_value6, dummy_float_value6, func6_AI_out_unit,
                                         func6_AI_out_decimal_point}},
        // Totalizer records: the total's status pair also in the write.
        {write_func2_TOT_total, {func2_TOT_total_value, func2_TOT_total_status_quality, func2_TOT_total_status_limit},
         {}},
        {read_func2_TOT_channel, {}, {func2_TOT_channel}},
        {write_func3_TOT_alarm_hys, {func3_TOT_alarm_hys}, {}},
        {read_func4_TOT_lo_lo_alm, {}, {func4_TOT_lo_lo_alm_unacknowledged, func4_TOT_lo_lo_alm_state,
                                        func4_TOT_lo_lo_alm_time_stamp, func4_TOT_lo_lo_alm_subcode,
                                        func4_TOT_lo_lo_alm_value}},
        // The later physical and transducer commands.
        {read_phys_pa_input_value, {}, {phys_pa_input_value, phys_pa_input_value_quality, phys_pa_input_value_limit}},
        {read_phys_phys_troubleshooting, {}, {phys_troubleshooting}},
        {write_monit_osc_amplitude, {osc_amplitude}, {}},
        {read_monit_gain_amplifier, {}, {gain_amplifier}},
        {read_TOT1_overflow, {}, {TOT1_overflow}},
        // The constant-only write: both calls, both sets empty.
        {write_phys_pa_set_unit_to_bus, {}, {}},
    };
    build();
    std::vector<Record> all = records();
    for (const Record& record : expected) {
        // Looks each expected command up by id, since the samples do not follow hand-over order.
        const Record* received = find(all, record.command);
        ASSERT_NE(nullptr, received) << registeredName(record.command);
        EXPECT_EQ(record, *received);
    }
    // The first five hand-over records are the lowest command ids, in ascending order.
    EXPECT_EQ((Ids{2, 5, 8, 14, 175}), (Ids{all[0].command, all[1].command, all[2].command, all[3].command,
                                             all[4].command}));
}

// Every block instance hands over its block type's records in one run, in the
// same order, with its own names: the instance token, and the dummies'
// instance number.
TEST_F(HandOverTest, EveryBlockInstanceRepeatsItsBlockTypesRecords) {
    build();
    std::vector<Record> all = records();
    // The instance's run of `count` records, each with the instance's names
    // made generic.
    auto run = [&](const std::string& token, const char* type, size_t count) {
        // Matches the commands of one instance, e.g. "read_func12_AI_...".
        const testsupport::Pattern command("^(read|write)_" + token + "_" + type + "_");
        // Catches the instance token with or without a read_ or write_ prefix, keeping the prefix
        // as $1.
        const testsupport::Pattern instance("^(read_|write_)?" + token + "_");
        // The dummies of func1 carry no instance number.
        const testsupport::Pattern dummy("^(dummy_(2bytes|1byte|float)_value)" +
                                         (token == "func1" ? "" : token.substr(4)) + "$");
        auto generic = [&](int32_t id) {
            // The token becomes funcN and then the dummy suffix becomes N:
            // read_func6_AI_out_scale_2 turns into read_funcN_AI_out_scale_2, and
            // dummy_float_value6 into dummy_float_valueN, the same as func1's dummy_float_value.
            return dummy.replacedIn(instance.replacedIn(registeredName(id), "$1funcN_"), "$1N");
        };
        // The run starts at the instance's first command; if none matches, `first` is the end and
        // the count check at 373 fails.
        auto first = std::find_if(all.begin(), all.end(),
                                  [&](const Record& r) { return command.foundIn(registeredName(r.command)); });
        std::vector<std::string> lines;
        // Takes `count` consecutive records; the check on each one means the instance's commands
        // must not be interleaved with others.
        for (auto it = first; it != all.end() && lines.size() < count; ++it) {
            EXPECT_TRUE(command.foundIn(registeredName(it->command))) << registeredName(it->command);
            std::string line = generic(it->command) + " request";
            for (int32_t id : it->request) line += " " + generic(id);
            line += " reply";
            for (int32_t id : it->reply) line += " " + generic(id);
            lines.push_back(line);
        }
        EXPECT_EQ(count, lines.size()) << token;
        return lines;
    };
    // func1's 49 analog-input records are the reference the other six instances must equal line
    // for line.
    const std::vector<std::string> analogInput = run("func1", "AI", 49);
    for (const char* token : {"func12", "func13", "func14", "func15", "func5", "func6"})
        EXPECT_EQ(analogInput, run(token, "AI", 49)) << token;
    // Totalizers have 42 records each, with func2 as the reference.
    const std::vector<std::string> totalizer = run("func2", "TOT", 42);
    for (const char* token : {"func3", "func4"}) EXPECT_EQ(totalizer, run(token, "TOT", 42)) << token;
}

// --- The calls, in order -------------------------------------------------------

// Forwards to the stand-in host and writes each store request and hand-over
// call into the library's call log, so that one log shows the module's
// library calls and host calls interleaved.
class TracingStore : public ObjectStore {
public:
    // Holds a reference to the wrapped store, which must outlive this object.
    explicit TracingStore(ObjectStore& store) : store_(store) {}
    void addObject(CDDObject* object) override { store_.addObject(object); }
    void putTransactionRequest(CDDTransactionRef* transaction, CDDDefinitionSet* variables) override {
        // Logged before forwarding, so the call appears in the log even if the wrapped store
        // throws.
        ddlib::CallLog::record("putTransactionRequest");
        // Remembers the request's transaction so the reply can be checked against it.
        lastRequest_ = transaction;
        store_.putTransactionRequest(transaction, variables);
    }
    void putTransactionReply(CDDTransactionRef* transaction, CDDDefinitionSet* variables) override {
        // The expected log only has "putTransactionReply", so a reply carrying a different
        // transaction object than the last request shows up as a mismatch.
        ddlib::CallLog::record(transaction == lastRequest_ ? "putTransactionReply" : "putTransactionReply (other)");
        store_.putTransactionReply(transaction, variables);
    }
    void putVariableDependents(const CDDDefinition* variable, CDDDefinitionSet* dependents) override {
        // Logs the variable by name so the log lines match those the test builds from registered
        // names.
        ddlib::CallLog::record("putVariableDependents(" + variable->nameBytes() + ")");
        store_.putVariableDependents(variable, dependents);
    }
    // The getters are forwarded without logging; the hand-over is expected not to call them, and
    // they would not show in the log.
    CDDBlock* getBlock(int c, const CDDDefinition* d) override { return store_.getBlock(c, d); }
    CDDCollection* getCollection(int c, const CDDDefinition* d) override { return store_.getCollection(c, d); }
    CDDObject* getCollectionMember(int c, CDDCollection* o, CStrPP n) override {
        return store_.getCollectionMember(c, o, n);
    }
    CDDCommonVariant* getVariableValue(int c, const CDDDefinition* d) override {
        return store_.getVariableValue(c, d);
    }

private:
    ObjectStore& store_;
    const CDDTransactionRef* lastRequest_ = nullptr;
};

class TracingHost : public standin::StandInHost {
public:
    ObjectStore* getObjectStore() override {
        ddlib::CallLog::record("getObjectStore");
        return StandInHost::getObjectStore() ? &tracing_ : nullptr;
    }

private:
    // Built after the StandInHost base, so store() already refers to the base's store.
    TracingStore tracing_{store()};
};

TEST_F(HandOverTest, EachRecordIsBuiltHandedOverAndDeletedBeforeTheNext) {
    // The tracing host replaces the fixture's host before build and gets the module attached
    // again.
    host = std::make_unique<TracingHost>();
    host->attachModule(module.get());
    build();
    std::vector<Record> all = records();
    const auto& dependents = host->store().dependents();
    // One dependents row per variable of the description.
    ASSERT_EQ(size_t{kDescriptionVariables}, dependents.size());

    std::vector<std::string> expected;
    auto inserts = [&](const Ids& ids) {
        for (int32_t id : ids) expected.push_back("CDDDefinitionSet.Insert(" + registeredName(id) + ")");
    };
    for (const Record& record : all) {
        // Per record: the transaction reference and two sets are made, then filled with request
        // and reply variables in that order.
        expected.insert(expected.end(), {"new CDDTransactionRef(0," + registeredName(record.command) + ")",
                                         "new CDDDefinitionSet()", "new CDDDefinitionSet()"});
        inserts(record.request);
        inserts(record.reply);
        // The store is fetched before each of the two calls, then both sets and the transaction
        // are deleted before the next record starts.
        expected.insert(expected.end(), {"getObjectStore", "putTransactionRequest", "getObjectStore",
                                         "putTransactionReply", "delete CDDDefinitionSet", "delete CDDDefinitionSet",
                                         "delete CDDTransactionRef"});
    }
    // The dependents ask for the store once per run of 1000 rows.
    for (size_t row = 0; row < dependents.size(); ++row) {
        // Rows 0, 1000, 2000 and so on each add a fetch; the total checked at 469 allows two for
        // the dependents, so there are 1001 to 2000 variables.
        if (row % 1000 == 0) expected.push_back("getObjectStore");
        expected.push_back("new CDDDefinitionSet()");
        inserts(dependents[row].dependents);
        expected.push_back("putVariableDependents(" + registeredName(dependents[row].variable) + ")");
        expected.push_back("delete CDDDefinitionSet");
    }

    // Run the hand-over again with the log on: it hands over the same tables.
    host->store().clearReceived();
    ddlib::CallLog::clear();
    // Logging only around the rerun keeps build's own calls out of the log.
    ddlib::CallLog::enable();
    handOverTransactions(*module);
    handOverDependents(*module);
    ddlib::CallLog::disable();
    // The rerun must hand over exactly the records build did.
    EXPECT_EQ(all, records());
    EXPECT_EQ(expected, ddlib::CallLog::entries());
    EXPECT_EQ(2 * kDescriptionCommands + 2, std::count(expected.begin(), expected.end(), "getObjectStore"));
}

TEST_F(HandOverTest, BuildAllHandsOverAfterTheRegistrationTransactionsFirst) {
    build();
    // The positions of the first and the last request of each kind.
    std::map<std::string, std::pair<size_t, size_t>> places;
    const std::vector<std::string>& requests = host->requests();
    for (size_t i = 0; i < requests.size(); ++i) {
        // try_emplace keeps the first position; the assignment then moves the second to the
        // latest. The key is the text before the first space, or the whole request if it has none.
        places.try_emplace(requests[i].substr(0, requests[i].find(' ')), i, i).first->second.second = i;
    }
    // Every object is registered before the first transaction request, and every reply comes
    // before the first dependents call.
    EXPECT_LT(places["addObject"].second, places["putTransactionRequest"].first);
    EXPECT_LT(places["putTransactionReply"].second, places["putVariableDependents"].first);
    // The hand-over reads no value and asks the host for nothing but the store.
    EXPECT_EQ(0, host->count("getVariableValue"));
    // The hand-over's 2 × commands + 2 fetches seen at 469, plus one for each description object.
    EXPECT_EQ(kDescriptionObjects + 2 * kDescriptionCommands + 2, host->count("getObjectStore"));
}

// --- The variable dependents table ---------------------------------------------

TEST_F(HandOverTest, EveryVariableHandsOverItsDependentsOnce) {
    build();
    const auto& rows = host->store().dependents();
    ASSERT_EQ(size_t{kDescriptionVariables}, rows.size());
    Ids variables;
    for (const standin::DependentsRecord& row : rows) variables.push_back(row.variable);
    Ids sorted = variables;
    std::sort(sorted.begin(), sorted.end());
    // Sorting shows each variable appears once and none is missing.
    EXPECT_EQ(idsOfKind(ddKindVariable), sorted);

    // Only Bug_No_1942 is computed from a value, that of
    // trans1_assign_low_flow_cutoff; every other set is empty.
    EXPECT_EQ(oid::trans1_assign_low_flow_cutoff, rows[0].variable);
    // The only non-empty dependents set, and it is handed over first.
    EXPECT_EQ(Ids{oid::Bug_No_1942}, rows[0].dependents);
    for (size_t row = 1; row < rows.size(); ++row) EXPECT_TRUE(rows[row].dependents.empty()) << row;

    // Rows 232 on: the function blocks' variables with their dummies; then
    // the others, 376 and 377 as the 55th and 56th of them.
    const size_t blocksEnd = 231 + testsupport::kFunctionBlockVariables;
    const testsupport::Pattern blockVariable("^(func[0-9]+_|dummy_(2bytes|1byte|float)_value)");
    // Checks both ways: a row inside the block range must match the pattern and not end in
    // _DIAGNOSTIC, and a row outside must not.
    for (size_t row = 0; row < rows.size(); ++row)
        EXPECT_EQ(row >= 231 && row < blocksEnd, blockVariable.foundIn(registeredName(variables[row])) &&
                                                     !registeredName(variables[row]).ends_with("_DIAGNOSTIC"))
            << row << " " << registeredName(variables[row]);
    // Index blocksEnd + 54 is the 55th row after the block rows.
    EXPECT_EQ(376, variables[blocksEnd + 54]);
    EXPECT_EQ(377, variables[blocksEnd + 55]);
    // The last 57 rows: the variables among the identifiers 1 to 61, ascending.
    Ids low;
    for (int32_t id : idsOfKind(ddKindVariable))
        if (id <= 61) low.push_back(id);
    // 57 variable ids are at most 61, and they fill the last rows in ascending order.
    ASSERT_EQ(57u, low.size());
    EXPECT_EQ(low, Ids(variables.end() - 57, variables.end()));
}

// --- Failures ------------------------------------------------------------------

TEST_F(HandOverTest, AHostThatThrowsMidRecordLeaksNothingAndStopsTheHandOver) {
    // The module is built first; each case then reruns only one hand-over against the fault.
    build();
    struct Case {
        void (*handOver)(ObjectAccess&);
        const char* operation;
        // Counted from the start of this hand-over, since clearReceived and a fresh fault reset
        // per case.
        int k;                  // the k-th call of the hand-over throws
        size_t transactions;    // store calls received before
        size_t dependents;
    };
    // E.g. the fourth request throws after three full records, so 6 calls arrived; the fourth
    // reply throws after four requests and three replies, so 7. Fetch number 2 × commands is the
    // one before the last reply, so 2 × commands − 1 calls arrived. The second dependents fetch
    // comes at row 1000, after 1000 rows.
    const Case cases[] = {
        {handOverTransactions, "getObjectStore", 1, 0, 0},
        {handOverTransactions, "putTransactionRequest", 4, 6, 0},  // after twelve inserts
        {handOverTransactions, "putTransactionReply", 4, 7, 0},
        {handOverTransactions, "putTransactionReply", kDescriptionCommands, 2 * kDescriptionCommands - 1, 0},
        {handOverTransactions, "getObjectStore", 2 * kDescriptionCommands, 2 * kDescriptionCommands - 1, 0},
        {handOverDependents, "putVariableDependents", 1, 0, 0},  // the one with a dependent
        {handOverDependents, "getObjectStore", 2, 0, 1000},
        {handOverDependents, "putVariableDependents", kDescriptionVariables, 0, kDescriptionVariables - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + std::to_string(c.k));
        host->store().clearReceived();
        // Each case gets its own guard, so a leak is tied to its case.
        testsupport::LeakGuard guard;
        host->throwOn(c.operation, c.k);
        EXPECT_THROW(c.handOver(*module), standin::HostError);
        // Cleared before the checks so the next case starts without a pending fault.
        host->clearFaults();
        EXPECT_EQ(c.transactions, host->store().transactions().size());
        EXPECT_EQ(c.dependents, host->store().dependents().size());
    }
}

TEST_F(HandOverTest, AFailedTransactionEndsBuildAllBeforeTheDependents) {
    // The 100th reply throws after 100 requests and 99 replies, 199 calls in all, and buildAll
    // then never reaches the dependents.
    host->throwOn("putTransactionReply", 100);
    EXPECT_THROW(build(), standin::HostError);
    EXPECT_EQ(199u, host->store().transactions().size());
    EXPECT_TRUE(host->store().dependents().empty());
}

TEST_F(HandOverTest, AStoreThatIsNotThereEndsTheHandOverWithoutLeaks) {
    build();
    host->store().clearReceived();
    // getObjectStore then gives no store, and both hand-overs must stop with HostCannotAnswer
    // without handing over anything.
    host->noAnswerFrom("getObjectStore");
    testsupport::LeakGuard guard;
    // The fault callback ignores every message; only the returned code is checked.
    const auto noFault = [](const char*) {};
    EXPECT_EQ(OwnException::HostCannotAnswer, catchOwnExceptions([&] { handOverTransactions(*module); }, noFault));
    EXPECT_EQ(OwnException::HostCannotAnswer, catchOwnExceptions([&] { handOverDependents(*module); }, noFault));
    EXPECT_TRUE(host->store().transactions().empty());
    EXPECT_TRUE(host->store().dependents().empty());
}

// --- The inspector ---------------------------------------------------------------

#if !defined(_WIN32)
TEST(HandOverInspector, PrintsBothTablesAndTheStoreRequests) {
    int status = -1;
    // Runs the host program with "handover" and takes its standard output; status receives the
    // exit status.
    const std::string text = testsupport::shellOutput(testsupport::quoted(KORVANT_DTMHOST_PATH) + " handover", status);
    ASSERT_EQ(0, status);

    // The transactions array starts with the lowest command ids, as at 341.
    EXPECT_TRUE(text.starts_with("{\"transactions\":[{\"command\":2,\"request\":[],\"reply\":[1]},"
                                 "{\"command\":5,\"request\":[],\"reply\":[4]},"))
        << text.substr(0, 200);
    for (const char* expected : {"{\"command\":14,\"request\":[],\"reply\":[10,10,10,10,12,11,11,13,10,11,11,10]}",
                                 "{\"command\":178,\"request\":[164],\"reply\":[]}",
                                 "{\"command\":2860,\"request\":[],\"reply\":[]}",
                                 "],\"dependents\":[{\"variable\":298,\"dependents\":[2856]},"
                                 "{\"variable\":2858,\"dependents\":[]},"})
        EXPECT_NE(std::string::npos, text.find(expected)) << expected;
    // The record of the command with the highest identifier ends the
    // transactions.
    const size_t transactionsEnd = text.find("],\"dependents\":");
    ASSERT_NE(std::string::npos, transactionsEnd);
    const std::string last = "{\"command\":" + std::to_string(idsOfKind(ddKindCommand).back()) + ",";
    // rfind, searching back from the end of the transactions, finds the last command record, which
    // must be that of the highest command id.
    EXPECT_EQ(last, text.substr(text.rfind("{\"command\":", transactionsEnd), last.size()));
    // The last dependents row is variable 61, the highest of the low ids that end the table at
    // 520, and storeRequests equals the hand-over's fetch count from 469.
    EXPECT_TRUE(text.ends_with("{\"variable\":61,\"dependents\":[]}],\"storeRequests\":" +
                               std::to_string(2 * kDescriptionCommands + 2) + "}\n"))
        << text.substr(text.size() - 200);
    auto occurrences = [&](const std::string& what) {
        size_t n = 0;
        // Restarting the search one past each match counts every occurrence.
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    };
    // One record per command and one row per variable, as in the store.
    EXPECT_EQ(size_t{kDescriptionCommands}, occurrences("\"command\":"));
    EXPECT_EQ(size_t{kDescriptionVariables}, occurrences("\"variable\":"));
}
#endif

}  // namespace
