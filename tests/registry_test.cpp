// The object registry: every object defined and announced to the host once,
// kind by kind, in identifier order, and the tables that depend on the
// object table agree with it.
#include "frame/data_category.h"
#include "frame/description.h"
#include "registry/object_ids.h"
#include "registry/object_table.h"
#include "tests/support/description_counts.h"
#include "tests/support/module_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using namespace testsupport;

// The order in which the kinds are announced.
const enumDDObjectKind kAnnouncementOrder[] = {ddKindBlock,   ddKindVariable,   ddKindCommand, ddKindMenu,
                                               ddKindMethod, ddKindCollection, ddKindUnit};

// Gives a kind's place in kAnnouncementOrder by searching the array: ddKindBlock gives 0,
// ddKindVariable gives 1 and ddKindUnit gives 6. ddKindRefresh is first mapped to ddKindUnit, so
// it also gives 6. Any kind missing from the array gives 7, the array's length, which the
// announcement test asserts never happens.
int groupOf(enumDDObjectKind kind) {
    if (kind == ddKindRefresh) kind = ddKindUnit;  // one sequence with the unit relations
    return static_cast<int>(std::find(std::begin(kAnnouncementOrder), std::end(kAnnouncementOrder), kind) -
                            std::begin(kAnnouncementOrder));
}

// How many objects of each kind the description has.
const std::map<enumDDObjectKind, int> kObjectsByKind = {
    {ddKindVariable, kDescriptionVariables},     {ddKindCommand, kDescriptionCommands},
    {ddKindMenu, kDescriptionMenus},             {ddKindMethod, kDescriptionMethods},
    {ddKindRefresh, kDescriptionRefreshRelations}, {ddKindUnit, kDescriptionUnitRelations},
    {ddKindCollection, kDescriptionCollections}, {ddKindBlock, kDescriptionBlocks}};

// Where the first object of the kinds in `kind`'s group stands among the
// objects announced: after every object of the kinds announced before.
size_t firstOf(enumDDObjectKind kind) {
    // Adds up the counts of every kind whose group comes before `kind`'s group. For example,
    // firstOf(ddKindVariable) is kDescriptionBlocks, because blocks alone are in group 0. Refresh
    // relations count toward group 6, so firstOf(ddKindRefresh) equals firstOf(ddKindUnit).
    size_t before = 0;
    for (const auto& [other, count] : kObjectsByKind)
        if (groupOf(other) < groupOf(kind)) before += count;
    return before;
}

// Where the last object of `kind`'s group stands.
size_t lastOf(enumDDObjectKind kind) {
    // Counts through `kind`'s own group, so refresh and unit relations are counted together for
    // either kind.
    size_t through = 0;
    for (const auto& [other, count] : kObjectsByKind)
        if (groupOf(other) <= groupOf(kind)) through += count;
    // Subtracts one because positions are zero-based: lastOf(ddKindBlock) is kDescriptionBlocks -
    // 1.
    return through - 1;
}

// Walks identifiers 1 through kObjectCount against the rows at id - 1. It tallies kinds for every
// row, and type codes and class masks for variables only, then compares each tally with the
// description's counts. Names must be unique across all kinds, and every row that is not a
// variable must carry a zero class mask.
TEST(ObjectTable, HoldsEveryIdentifierOnceWithTheCountsOfTheDescription) {
    ASSERT_EQ(kDescriptionObjects, registry::kObjectCount);
    std::map<enumDDObjectKind, int> kinds;
    std::map<int, int> typeCodes;
    std::map<uint32_t, int> masks;
    std::set<std::string> names;
    for (int32_t id = 1; id <= registry::kObjectCount; ++id) {
        const registry::ObjectRow& row = registry::kObjectTable[id - 1];
        // This is an assert rather than an expect: once one row is out of place, the rows after it
        // are tallied against the wrong identifiers.
        ASSERT_EQ(id, row.id);
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        ++kinds[row.kind];
        if (row.kind == ddKindVariable) {
            ++typeCodes[row.typeCode];
            ++masks[row.classMask];
        } else {
            EXPECT_EQ(0u, row.classMask);
        }
    }
    EXPECT_EQ(kObjectsByKind, kinds);
    // The extra parentheses keep the comma in std::map<int, int> from splitting the macro's
    // arguments.
    EXPECT_EQ((std::map<int, int>(std::begin(kVariablesByTypeCode), std::end(kVariablesByTypeCode))), typeCodes);
    EXPECT_EQ((std::map<uint32_t, int>(std::begin(kVariablesByClassMask), std::end(kVariablesByClassMask))), masks);
    int reads = 0, writes = 0;
    for (const auto& row : registry::kObjectTable) {
        if (row.kind != ddKindCommand) continue;
        std::string name = row.name;
        // rfind with a start of 0 can only match at the beginning, so this checks for a prefix;
        // the bool adds 0 or 1.
        reads += name.rfind("read_", 0) == 0;
        writes += name.rfind("write_", 0) == 0;
    }
    EXPECT_EQ(kDescriptionReadCommands, reads);
    EXPECT_EQ(kDescriptionWriteCommands, writes);
}

// The expected number of identifiers from first through last, both inclusive, that isOfKind
// reports as `kind`.
struct RangeCount {
    enumDDObjectKind kind;
    int32_t first;
    int32_t last;
    int count;
};

// The identifier ranges are fixed: objects added after identifier 2864 (the
// rows a new block appends) fall into none of them.
TEST(ObjectTable, CountsPerIdentifierRangeAgreeWithTheDescription) {
    // Ranges of different kinds may overlap, for example variables 1..100 and commands 1..199,
    // because each range counts only its own kind.
    const RangeCount ranges[] = {
        {ddKindVariable, 1, 100, 70},    {ddKindVariable, 101, 200, 56},  {ddKindVariable, 2001, 2100, 27},
        {ddKindVariable, 2801, 2864, 34}, {ddKindCommand, 1, 199, 16},    {ddKindCommand, 400, 599, 165},
        {ddKindCommand, 2000, 2199, 82}, {ddKindMenu, 1, 199, 14},        {ddKindMenu, 2400, 2599, 117},
        {ddKindMenu, 2600, 2799, 151},   {ddKindMethod, 1, 499, 51},      {ddKindMethod, 2500, 2864, 28},
    };
    for (const auto& range : ranges) {
        int count = 0;
        for (int32_t id = range.first; id <= range.last; ++id) count += registry::isOfKind(id, range.kind);
        EXPECT_EQ(range.count, count) << range.kind << " " << range.first << ".." << range.last;
    }
}

struct Expected {
    int32_t id;
    const char* name;
    enumDDObjectKind kind;
};

// Takes host, module and build() from ModuleTest.
class RegistryTest : public ModuleTest {};

// The host's store keeps the announcement order. Across it, each identifier appears once, and it
// agrees with both the object table and the module's definition table. Groups never go back, and
// identifiers rise within a group. Because refresh and unit relations share group 6, their
// identifiers form one rising sequence.
TEST_F(RegistryTest, DefinesEveryObjectAndAnnouncesItOnceKindByKind) {
    build();
    const auto& objects = host->store().objects();
    ASSERT_EQ(size_t{kDescriptionObjects}, objects.size());
    std::set<int32_t> seen;
    // Starting at group 0 and identifier 0 lets the first object belong to any group and carry any
    // positive identifier.
    int lastGroup = 0;
    int32_t lastId = 0;
    for (const auto& object : objects) {
        const CDDDefinition* definition = object->getcDefinition();
        int32_t id = definition->getID();
        const registry::ObjectRow& row = registry::kObjectTable[id - 1];
        EXPECT_TRUE(seen.insert(id).second);
        EXPECT_EQ(row.name, definition->nameBytes());
        EXPECT_EQ(row.kind, definition->getKind());
        // The module's definition table holds the same identity.
        EXPECT_EQ(id, module->definition(id).getID());
        EXPECT_EQ(row.name, module->definition(id).nameBytes());
        EXPECT_EQ(row.kind, module->definition(id).getKind());
        int group = groupOf(row.kind);
        // Stops at a kind that groupOf does not know, since its group of 7 would otherwise pass
        // the ordering checks below.
        ASSERT_LT(group, 7) << id;
        EXPECT_GE(group, lastGroup) << id;
        if (group == lastGroup) {
            EXPECT_GT(id, lastId) << id;
        }
        lastGroup = group;
        lastId = id;
    }
    // (The first and the last object in place: the next test.)
    // One getObjectStore per announced object.
    EXPECT_EQ(kDescriptionObjects, host->count("addObject"));
}

// The places are counted from the first and the last object of each kind,
// so that they follow the counts; the last object of a kind is the one with
// the highest identifier, which a block whose rows are appended to the
// object rows replaces.
TEST_F(RegistryTest, AnnouncesTheFirstAndLastObjectOfEachKindInPlace) {
    // Positions come from firstOf and lastOf, so a change in any kind's count moves them along.
    // For example, firstOf(ddKindUnit) + 7 is refresh relation 1035, which sits between unit
    // relations 992 and 1121 by identifier order.
    build();
    const auto& objects = host->store().objects();
    ASSERT_EQ(size_t{kDescriptionObjects}, objects.size());
    // Gives the definition of the object at a zero-based position in the announcement.
    auto at = [&](size_t index) { return objects[index]->getcDefinition(); };
    const std::pair<size_t, Expected> places[] = {
        {firstOf(ddKindBlock), {150, "transducer_block_1", ddKindBlock}},
        {firstOf(ddKindBlock) + 1, {683, "physical_block", ddKindBlock}},
        {firstOf(ddKindBlock) + 6, {2621, "function_block_2", ddKindBlock}},
        {lastOf(ddKindBlock), {2626, "function_block_15", ddKindBlock}},
        {firstOf(ddKindVariable), {1, "__MPX__phys_device_man_id", ddKindVariable}},
        {firstOf(ddKindVariable) + 999, {2087, "func6_AI_blk_object", ddKindVariable}},
        {firstOf(ddKindVariable) + 1000, {2088, "func6_AI_blk_parent_class", ddKindVariable}},
        {lastOf(ddKindVariable), {2864, "phys_pa_set_unit_to_bus_online", ddKindVariable}},
        {firstOf(ddKindCommand), {2, "read__MPX__phys_device_man_id", ddKindCommand}},
        {lastOf(ddKindCommand), {2860, "write_phys_pa_set_unit_to_bus", ddKindCommand}},
        {firstOf(ddKindMenu), {62, "_MPXGSD_channel_module_setup", ddKindMenu}},
        {lastOf(ddKindMenu), {2849, "Page_alarm_overview_func15", ddKindMenu}},
        {firstOf(ddKindMethod),
         {63, "method_integer_sync__func2_TOT_channel_WITH_func2_TOT_channel_new", ddKindMethod}},
        {lastOf(ddKindMethod), {2863, "set_unit_to_bus_online_post_edit", ddKindMethod}},
        {firstOf(ddKindCollection), {770, "func1", ddKindCollection}},
        {lastOf(ddKindCollection), {2548, "profil_par", ddKindCollection}},
        {firstOf(ddKindUnit), {268, "TB_NOMINAL_SIZE_UNITS", ddKindUnit}},
        {firstOf(ddKindUnit) + 6, {992, "func2_tot_unit_relation", ddKindUnit}},
        {firstOf(ddKindUnit) + 7, {1035, "CR_1940_Tot2", ddKindRefresh}},
        {firstOf(ddKindUnit) + 8, {1121, "func3_tot_unit_relation", ddKindUnit}},
        {lastOf(ddKindUnit), {2856, "Bug_No_1942", ddKindUnit}},
    };
    for (const auto& [index, expected] : places) {
        EXPECT_EQ(expected.id, at(index)->getID()) << index;
        EXPECT_EQ(expected.name, at(index)->nameBytes()) << index;
        EXPECT_EQ(expected.kind, at(index)->getKind()) << index;
    }
}

// Only buildAll runs while the call log is on, so the log holds just the registration. For each
// sample, the log must show, in order: the variable's creation, its type, setTypeInfo, 19 pairs of
// getClass and putClassInfo, and then both deletes. The second loop checks what the host kept for
// every variable, not only the samples.
TEST_F(RegistryTest, AVariableArrivesWithItsTypeCodeAndAll19ClassFlagsInOrder) {
    module->init(host.get());
    ddlib::CallLog::enable();
    module->buildAll();
    ddlib::CallLog::disable();
    const std::vector<std::string> log = ddlib::CallLog::entries();

    // One variable of every class mask, and the registration codes that the
    // builders later replace.
    const std::pair<int32_t, int> samples[] = {
        {oid::__MPX__phys_device_man_id, ddTypeInteger}, {oid::__MPX__device_man_id, ddTypeInteger},
        {oid::trans1_actual_mode, ddTypeEnumerated},     {oid::trans1_volume_flow_lower_limit, ddTypeFloat},
        {oid::func6_AI_out_value, ddTypeFloat},          {oid::trans1_gas_mode, ddTypeEnumerated},
        {oid::phys_ident_number_DIAGNOSTIC, ddTypeEnumerated}, {oid::func2_TOT_tag_desc, ddTypeUnsigned},
        {oid::func2_TOT_hi_alm_value, ddTypeFloat},      {oid::func3_TOT_hi_alm_value, ddTypeUnsigned},
        {oid::func1_AI_blk_reserve, ddTypeInteger},      {oid::func2_TOT_hi_hi_alm_time_stamp, ddTypeUnsigned},
    };
    for (const auto& [id, typeCode] : samples) {
        const registry::ObjectRow& row = registry::kObjectTable[id - 1];
        std::string name = row.name;
        auto start = std::find(log.begin(), log.end(), "new CDDVariable[" + name + "]");
        ASSERT_NE(log.end(), start) << name;
        std::vector<std::string> expected = {
            "new CDDVariable[" + name + "]",
            "new CDDType(" + std::to_string(typeCode) + ")",
            "CDDVariable[" + name + "].setTypeInfo(CDDType(" + std::to_string(typeCode) + "))",
        };
        // Class code n is bit n of the row's mask. For example, a mask of 0x5 puts true for codes
        // 0 and 2 and false for the other 17.
        for (int code = 0; code < 19; ++code) {
            expected.push_back("CDDVariable[" + name + "].getClass()");
            expected.push_back("CDDVariableClass.putClassInfo(" + std::to_string(code) + "," +
                               (((row.classMask >> code) & 1) ? "true" : "false") + ")");
        }
        expected.push_back("delete CDDVariable[" + name + "]");
        expected.push_back("delete CDDType");
        EXPECT_EQ(expected, std::vector<std::string>(start, start + expected.size())) << name;
    }

    // What the host received for the same variables.
    for (const auto& object : host->store().objects()) {
        auto* variable = dynamic_cast<const CDDVariable*>(object.get());
        if (!variable) continue;
        const registry::ObjectRow& row = registry::kObjectTable[variable->getcDefinition()->getID() - 1];
        // Exactly 19 written classes rules out a class put twice or left out.
        ASSERT_EQ(19u, variable->classes().written().size());
        for (const auto& [code, on] : variable->classes().written())
            ASSERT_EQ(((row.classMask >> code) & 1) != 0, on) << row.name << " class " << code;
        ASSERT_EQ(row.typeCode, variable->type()->getType()) << row.name;
    }
}

// Every announced block has block kind 0, and no object reports attributes. Each method-kind
// definition must belong to a CDDMethod object that has had no classes written.
TEST_F(RegistryTest, BlocksArriveWithBlockKindZeroAndOthersWithTheirDefinitionOnly) {
    build();
    for (const auto& object : host->store().objects()) {
        const CDDDefinition* definition = object->getcDefinition();
        if (auto* block = dynamic_cast<const CDDBlock*>(object.get())) {
            EXPECT_EQ(0, block->getBlockKind());
        }
        EXPECT_FALSE(object->attributesAvailable().has_value()) << definition->nameBytes();
        if (definition->getKind() == ddKindMethod) {
            auto* method = dynamic_cast<const CDDMethod*>(object.get());
            ASSERT_NE(nullptr, method);
            EXPECT_TRUE(method->classes().written().empty());
        }
    }
}

// Each case builds a fresh host and module, and the host throws on the k-th call of one operation.
// The counts are one-based, so a zero-based position from firstOf or lastOf has one added.
TEST(RegistryFailures, AHostThatThrowsLeavesNothingLeakedOrDeletedTwice) {
    const std::pair<const char*, int> failures[] = {
        // The k-th object announced: the first, the last block, the first
        // and the last variable, the last command, the seventh unit
        // relation, the last object.
        {"addObject", 1},
        {"addObject", static_cast<int>(lastOf(ddKindBlock)) + 1},
        {"addObject", static_cast<int>(firstOf(ddKindVariable)) + 1},
        {"addObject", static_cast<int>(lastOf(ddKindVariable)) + 1},
        {"addObject", static_cast<int>(lastOf(ddKindCommand)) + 1},
        {"addObject", static_cast<int>(firstOf(ddKindUnit)) + 7},
        {"addObject", kDescriptionObjects},             {"getObjectStore", 1},
        {"getObjectStore", 100}, {"getObjectStore", kDescriptionObjects},
    };
    for (const auto& [operation, k] : failures) {
        SCOPED_TRACE(std::string(operation) + " " + std::to_string(k));
        // Declared before host and module, so it is destroyed after both of them.
        testsupport::LeakGuard guard;
        standin::StandInHost host;
        AttributeCalculation module;
        module.init(&host);
        host.throwOn(operation, k);
        EXPECT_THROW(module.buildAll(), standin::HostError);
        if (std::string(operation) == "addObject") {
            // After the k-th addObject throws, exactly k - 1 objects are in the store: the one
            // that failed is not kept.
            EXPECT_EQ(static_cast<size_t>(k - 1), host.store().objects().size());
        }
        // The definitions made so far stay with the module until it goes.
        EXPECT_EQ(150, module.definition(150).getID());
    }
}

// When getObjectStore gives no answer, buildAll returns without throwing and announces nothing.
TEST_F(RegistryTest, AStoreThatIsNotThereEndsTheRegistrationQuietly) {
    module->init(host.get());
    host->noAnswerFrom("getObjectStore");
    EXPECT_NO_THROW(module->buildAll());
    EXPECT_TRUE(host->store().objects().empty());
}

// The category table is indexed by identifier, with entry 0 unused. Identifiers 17 through 61 get
// category 3, and variables whose names contain "_TOT_channel_new_DIAGNOSTIC" get category 1.
// Because that check comes second, it would win over 3. All other entries are 0.
TEST(DataCategory, AgreesWithTheObjectTable) {
    ASSERT_EQ(kDescriptionObjects + 1, data_category::kEntries);  // entry 0 belongs to no object
    EXPECT_EQ(0, data_category::kTable[0]);
    for (int32_t id = 1; id <= registry::kObjectCount; ++id) {
        const registry::ObjectRow& row = registry::kObjectTable[id - 1];
        std::string name = row.name;
        int expected = 0;
        if (id >= 17 && id <= 61) expected = 3;
        if (row.kind == ddKindVariable && name.find("_TOT_channel_new_DIAGNOSTIC") != std::string::npos) expected = 1;
        EXPECT_EQ(expected, data_category::kTable[id]) << name;
    }
    // Pins the names at both ends of the 17..61 range, so a shift in the object table shows up
    // here.
    EXPECT_STREQ("_MPXGSD_SIFlag", registry::kObjectTable[17 - 1].name);
    EXPECT_STREQ("_MPXGSD_ChannelProtectionSlot11", registry::kObjectTable[61 - 1].name);
    EXPECT_EQ(3, data_category::kTable[17]);
    EXPECT_EQ(3, data_category::kTable[61]);
    EXPECT_EQ(0, data_category::kTable[16]);
    EXPECT_EQ(0, data_category::kTable[62]);
    EXPECT_EQ(1, data_category::kTable[2618]);
    EXPECT_EQ(0, data_category::kTable[2621]);
}

// Identifiers just outside the table, including 0 and -1, are probed too; an entry there passes
// only if isOfKind reports a method for it.
TEST(MethodTable, AgreesWithTheObjectTable) {
    // Every entry of the method dispatch belongs to a method of the table.
    for (int32_t id = -1; id <= registry::kObjectCount + 1; ++id)
        if (description::methodEntry(id)) {
            EXPECT_TRUE(registry::isOfKind(id, ddKindMethod)) << id;
        }
    // Checks that the oid constant indexes the row of the same name.
    EXPECT_STREQ("method_integer_sync__trans1_service_testpoint_2_assign_WITH_local_trans1_service_testpoint_2_assign",
                 registry::kObjectTable[oid::method_integer_sync__trans1_service_testpoint_2_assign_WITH_local_trans1_service_testpoint_2_assign - 1].name);
}

}  // namespace
