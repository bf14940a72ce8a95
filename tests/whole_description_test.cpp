// The whole description at once, as a host meets it: after buildAll every
// object of every kind is filled under several device states, every method
// is run with and without continuing on failure, and every validity question
// is asked. Every object must come back finished, every method through its
// runtime, nothing may be reported to the message log, and every library
// object the module made must be gone again. Every block's descriptor names
// objects of its roles' kinds, none another block names; the function blocks
// that their descriptors keep to the manufacturer-specific ident-number
// selection are offered only there, and every block has its pages.
#include "blocks/analog_input/instances.h"
#include "blocks/analog_input/roles.h"
#include "blocks/totalizer/totalizer.h"
#include "registry/object_table.h"
#include "tests/support/description_counts.h"
#include "tests/support/module_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using testsupport::LeakGuard;
using testsupport::ModuleTest;

// One device state: the values the host holds for the variables that decide
// most of the description.
struct DeviceState {
    const char* what;
    std::map<std::string, CDDCommonVariant> values;
};

const DeviceState kStates[] = {
    {"every value 0", {}},
    {"Korvant 10, profile blocks, locked",
     {{"phys_measid", 4}, {"phys_ident_number", 0}, {"trans1_status_access", 0}}},
    {"Korvant 30, manufacturer blocks, service access",
     {{"phys_measid", 8},
      {"phys_ident_number", 1},
      {"trans1_status_access", 2},
      {"trans1_gas_mode", 3},
      {"trans1_service_pressure_mode", 1},
      {"trans1_pressure_mode", 1},
      {"func2_TOT_channel_new", 273},
      {"func3_TOT_channel_new", 277},
      {"func4_TOT_channel_new", 398}}},
    {"values no variant has", {{"phys_measid", 5}, {"phys_ident_number", -1}, {"trans1_status_access", 7}}},
};

class WholeDescriptionTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        build();
    }

    void hold(const DeviceState& state) {
        host->clearValues();
        for (const auto& [name, value] : state.values) host->setValue(name, value);
    }
};

TEST_F(WholeDescriptionTest, EveryObjectIsFilledUnderEveryDeviceStateWithoutALeak) {
    std::map<enumDDObjectKind, int> kinds;
    for (const registry::ObjectRow& row : registry::kObjectTable) ++kinds[row.kind];
    for (const DeviceState& state : kStates) {
        SCOPED_TRACE(state.what);
        hold(state);
        LeakGuard guard;
        std::map<enumDDObjectKind, int> filled;
        for (const registry::ObjectRow& row : registry::kObjectTable) {
            std::unique_ptr<CDDObject> object = fill(row.id);
            ASSERT_TRUE(object->attributesAvailable().value_or(false)) << row.name;
            ++filled[row.kind];
        }
        EXPECT_EQ(kinds, filled);
        EXPECT_TRUE(host->log().messages().empty());
    }
}

TEST_F(WholeDescriptionTest, EveryMethodRunsToItsEndUnderEveryDeviceState) {
    int methods = 0;
    for (const registry::ObjectRow& row : registry::kObjectTable) methods += row.kind == ddKindMethod;
    EXPECT_EQ(testsupport::kDescriptionMethods, methods);
    host->script().endResult = 5;
    for (const DeviceState& state : kStates) {
        SCOPED_TRACE(state.what);
        hold(state);
        LeakGuard guard;
        for (const registry::ObjectRow& row : registry::kObjectTable) {
            if (row.kind != ddKindMethod) continue;
            for (bool continueOnFailure : {false, true}) {
                int created = host->runtimesCreated();
                EXPECT_EQ(5, execute(row.id, continueOnFailure)) << row.name;
                EXPECT_EQ(created + 1, host->runtimesCreated()) << row.name;
            }
        }
        EXPECT_EQ(host->runtimesCreated(), host->runtimesDeleted());
        EXPECT_TRUE(host->log().messages().empty());
    }
}

TEST_F(WholeDescriptionTest, EveryValidityQuestionIsAnsweredUnderEveryDeviceState) {
    AttributeCalculationInterface& asked = *module;
    for (const DeviceState& state : kStates) {
        SCOPED_TRACE(state.what);
        hold(state);
        LeakGuard guard;
        int questions = 0;
        for (const registry::ObjectRow& row : registry::kObjectTable) {
            std::unique_ptr<CDDObject> object(ddNewObjectOfKind(module->definition(row.id)));
            switch (row.kind) {
                case ddKindVariable: asked.calculateVariableValidity(1, object.get()); break;
                case ddKindMethod: asked.calculateMethodValidity(1, object.get()); break;
                case ddKindMenu: asked.calculateMenuValidity(1, object.get()); break;
                default: continue;
            }
            ++questions;
        }
        EXPECT_EQ(testsupport::kValidityQuestions, questions);
        EXPECT_TRUE(host->log().messages().empty());
    }
}

// --- The blocks of each ident-number selection -------------------------------------

// A function block as the test meets it: its name, whether its descriptor
// keeps it to the manufacturer-specific selection, whether the device-wide
// menus list it (all but the generic block), every object of its own and its
// pages among the device-wide objects (display page, simulation menu, online
// tab; 0 where it has none).
struct Block {
    std::string name;
    bool manufacturerSelectionOnly;
    bool listed;
    std::vector<int32_t> objects;
    std::vector<int32_t> pages;

    bool offeredIn(const std::set<int32_t>& offered) const {
        return std::ranges::any_of(objects, [&](int32_t id) { return offered.count(id) > 0; });
    }
};

// A block of either kind, from its descriptor.
template <class Descriptor>
Block blockOf(const Descriptor& block, bool listed) {
    const auto ids = objectsOf(block);
    const auto& outside = block.outside;
    Block b{registry::findRow(outside.blockObject)->name, block.manufacturerSelectionOnly, listed,
            {ids.begin(), ids.end()}, {outside.onlineDisplayPage, outside.simulationMenu, outside.onlineTab}};
    std::erase(b.objects, 0);
    std::erase(b.pages, 0);
    return b;
}

std::vector<Block> everyBlock() {
    std::vector<Block> blocks;
    for (const analog_input::AnalogInput* block : analog_input::kBlocks)
        blocks.push_back(blockOf(*block, block != &analog_input::kFunc1));
    for (const totalizer::Totalizer* t : totalizer::kTotalizers) blocks.push_back(blockOf(*t, true));
    return blocks;
}

// Every descriptor, of either template, names its block's objects as the
// template's first block names the roles: each object of the kind of its
// role's object, and no object named by two blocks (a block of the
// manufacturer's selection and one of the profile's alike).
template <class Descriptor>
void expectRolesOfTheirKind(const Descriptor& block, std::map<int32_t, std::string>& namedBy) {
    const auto roles = build::kRolesOf<Descriptor>, own = objectsOf(block);
    const std::string name = registry::findRow(block.outside.blockObject)->name;
    for (std::size_t i = 0; i < own.size(); ++i) {
        if (!own[i]) continue;
        const registry::ObjectRow& object = *registry::findRow(own[i]);
        EXPECT_EQ(registry::findRow(roles[i])->kind, object.kind) << object.name;
        const auto [named, first] = namedBy.emplace(own[i], name);
        EXPECT_TRUE(first) << object.name << " by " << named->second << " and " << name;
    }
}

TEST(BlockDescriptors, EveryBlockNamesObjectsOfItsRolesKindsAndNoneAnotherBlockNames) {
    std::map<int32_t, std::string> namedBy;
    for (const analog_input::AnalogInput* block : analog_input::kBlocks) expectRolesOfTheirKind(*block, namedBy);
    for (const totalizer::Totalizer* t : totalizer::kTotalizers) expectRolesOfTheirKind(*t, namedBy);
    // An analog input's 154 objects and 5 among the device-wide ones (the
    // generic block has no simulation menu and no online tab), a totalizer's
    // 133 and 8 (and Totalizer 1's refresh relation).
    EXPECT_EQ(testsupport::kDescriptionAnalogInputs * (154 + 5) - 2 +
                  testsupport::kDescriptionTotalizers * (133 + 8) + 1,
              static_cast<int32_t>(namedBy.size()));
}

class SelectionTest : public WholeDescriptionTest {
protected:
    // The names of the objects that menu `id`'s items name.
    std::vector<std::string> itemsOf(int32_t id) {
        std::unique_ptr<CDDObject> menu = fill(id);
        std::vector<std::string> names;
        for (const std::string& item : testsupport::itemsOf(*menu)) {
            const std::string marker = "{\"item\":\"";
            if (item.starts_with(marker))
                names.push_back(item.substr(marker.size(), item.find('"', marker.size()) - marker.size()));
        }
        return names;
    }

    bool valid(int32_t id) {
        AttributeCalculationInterface& asked = *module;
        std::unique_ptr<CDDObject> object(ddNewObjectOfKind(module->definition(id)));
        switch (registry::findRow(id)->kind) {
            case ddKindVariable: return asked.calculateVariableValidity(1, object.get());
            case ddKindMethod: return asked.calculateMethodValidity(1, object.get());
            case ddKindMenu: return asked.calculateMenuValidity(1, object.get());
            default: return true;
        }
    }

    // The device-wide menus that no menu lists under any of `states`: where
    // the host begins (a block's own menu that nothing lists is offered
    // nowhere).
    std::vector<int32_t> roots(std::initializer_list<DeviceState> states, const std::vector<Block>& blocks) {
        std::set<std::string> listed;
        for (const DeviceState& state : states) {
            hold(state);
            for (const registry::ObjectRow& row : registry::kObjectTable)
                if (row.kind == ddKindMenu)
                    for (const std::string& name : itemsOf(row.id)) listed.insert(name);
        }
        for (const Block& block : blocks)
            for (int32_t id : block.objects) listed.insert(nameOf(id));
        std::vector<int32_t> ids;
        for (const registry::ObjectRow& row : registry::kObjectTable)
            if (row.kind == ddKindMenu && !listed.count(row.name)) ids.push_back(row.id);
        return ids;
    }

    // Every object the host is offered under `state`, from the roots down:
    // the items of every valid menu it reaches, where they are valid.
    std::set<int32_t> offered(const DeviceState& state, const std::vector<int32_t>& from) {
        hold(state);
        std::map<std::string, int32_t> ids;
        for (const registry::ObjectRow& row : registry::kObjectTable) ids[row.name] = row.id;
        std::set<int32_t> seen;
        std::vector<int32_t> todo = from;
        while (!todo.empty()) {
            const int32_t id = todo.back();
            todo.pop_back();
            if (seen.count(id) || !valid(id)) continue;
            seen.insert(id);
            if (registry::findRow(id)->kind != ddKindMenu) continue;
            for (const std::string& name : itemsOf(id)) todo.push_back(ids.at(name));
        }
        return seen;
    }
};

// Under the profile-specific ident number no menu offers an object of a
// block that its descriptor keeps to the manufacturer-specific selection,
// on either model variant, and every other block is offered where the
// manufacturer's selection offers it. On a Korvant 30 with the
// manufacturer's ident number every listed block is offered with its
// display page, simulation menu and online tab; with the profile's, those of
// every block not so kept.
TEST_F(SelectionTest, ABlockOfTheManufacturerSelectionOnlyIsOfferedOnlyThereAndEveryBlockHasItsPages) {
    const DeviceState korvant30 = {"Korvant 30, manufacturer", {{"phys_measid", 8}, {"phys_ident_number", 1}}};
    const DeviceState korvant30Profile = {"Korvant 30, profile", {{"phys_measid", 8}, {"phys_ident_number", 0}}};
    const DeviceState korvant10 = {"Korvant 10, manufacturer", {{"phys_measid", 4}, {"phys_ident_number", 1}}};
    const DeviceState korvant10Profile = {"Korvant 10, profile", {{"phys_measid", 4}, {"phys_ident_number", 0}}};
    const std::vector<Block> blocks = everyBlock();
    const std::vector<int32_t> from = roots({korvant30, korvant30Profile, korvant10, korvant10Profile}, blocks);
    EXPECT_EQ(testsupport::kBlocksOfTheManufacturerSelectionOnly,
              std::ranges::count_if(blocks, &Block::manufacturerSelectionOnly));
    for (const auto& [manufacturer, profile] : {std::pair{korvant30, korvant30Profile},
                                                std::pair{korvant10, korvant10Profile}}) {
        SCOPED_TRACE(manufacturer.what);
        const std::set<int32_t> inManufacturer = offered(manufacturer, from), inProfile = offered(profile, from);
        for (const Block& block : blocks) {
            SCOPED_TRACE(block.name);
            if (block.manufacturerSelectionOnly)
                EXPECT_FALSE(block.offeredIn(inProfile));
            else
                EXPECT_EQ(block.offeredIn(inManufacturer), block.offeredIn(inProfile));
            if (manufacturer.what != korvant30.what || !block.listed) continue;
            EXPECT_FALSE(block.pages.empty());
            for (int32_t page : block.pages) {
                EXPECT_TRUE(inManufacturer.count(page)) << nameOf(page);
                EXPECT_EQ(!block.manufacturerSelectionOnly, inProfile.count(page) > 0) << nameOf(page);
            }
        }
    }
}

}  // namespace
