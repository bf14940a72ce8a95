// The identity items, bus parameters and channel setup: every object of the
// family as its table gives it, the call order of the builders, and the one
// conditional attribute, a slot's write access.
#include "core/text.h"
#include "registry/object_ids.h"
#include "tests/support/module_fixture.h"

#include <gtest/gtest.h>

namespace {

namespace trace = testsupport::trace;

using testsupport::ModuleTest;

// Each test starts with the module already built in SetUp, so the host's call counters and request
// log already hold whatever the build itself asked for; tests that count calls therefore take
// differences or clear the log first.
class DeviceTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // The base fixture's SetUp runs first and build() follows it.
        build();
    }
};

// Every object of identifiers 1 to 62 and 69 to 133 is filled, marks its
// attributes available, reads only what its builder must, and leaks nothing.
TEST_F(DeviceTest, FillsEveryObjectOfTheSubsystem) {
    // Walks identifiers 1 to 133 and skips 63 to 68, the two ranges named above.
    for (int32_t id = 1; id <= 133; ++id) {
        if (id >= 63 && id <= 68) continue;
        // Both counters are taken before this object's fill, so the differences below count only
        // what this one fill asked of the host.
        int reads = host->count("getVariableValue"), blocks = host->count("getBlock");
        std::unique_ptr<CDDObject> object = fill(id);
        // Compared as std::optional<bool>, so an object that never sets the flag fails as well as
        // one that sets it false.
        EXPECT_EQ(std::optional<bool>(true), object->attributesAvailable()) << id;
        // The eleven even identifiers from 40 to 60 must each read exactly one variable value: 44
        // reads one, 45 reads none.
        bool selection = id >= 40 && id <= 60 && id % 2 == 0;
        // Only these four identifiers ask the host for a block, once each; every other object asks
        // for none.
        bool command = id == 2 || id == 5 || id == 8 || id == 14;
        EXPECT_EQ(selection ? 1 : 0, host->count("getVariableValue") - reads) << id;
        EXPECT_EQ(command ? 1 : 0, host->count("getBlock") - blocks) << id;
    }
}

// Each string is the object's JSON from its "label" key to the end, so whatever comes before that
// key is ignored but any added, missing or reordered attribute after it fails.
TEST_F(DeviceTest, IdentityVariablesAreAsTheDescriptionGivesThem) {
    const std::pair<int32_t, std::string> expected[] = {
        {oid::__MPX__phys_device_man_id,
         R"("label":"","classes":[14],"handling":[1],"type":{"code":2,"size":2,"scalingFactor":1,)"
         R"("displayFormats":["%d"],"editFormats":["%d"],"maxRangeNo":-1}})"},
        {oid::__MPX__device_man_id,
         R"("label":"","classes":[12],"type":{"code":2,"size":2,"scalingFactor":1,"displayFormats":["%d"],)"
         R"("editFormats":["%d"],"maxRangeNo":-1,"defaultValue":"int 17"}})"},
        {oid::__MPX__phys_device_id, R"("label":"","classes":[14],"handling":[1],"type":{"code":7,"size":16}})"},
        {oid::__MPX__dummy__32bit,
         R"("label":"","classes":[14],"type":{"code":3,"size":4,"scalingFactor":1,"displayFormats":["%u"],)"
         R"("editFormats":["%u"],"maxRangeNo":-1}})"},
        {oid::__MPX__software_rev,
         R"("label":"","classes":[12],"type":{"code":4,"size":1,"maxEnumIndex":3,"enumerators":[)"
         R"({"value":0,"description":"20001 PBUS      ","help":""},{"value":1,"description":"20100 PBUS      ","help":""},)"
         R"({"value":2,"description":"20200 PBUS      ","help":""},{"value":3,"description":"20202 PBUS      ","help":""}]}})"},
        {oid::__MPX__profile_rev,
         R"("label":"","classes":[12],"type":{"code":4,"size":2,"maxEnumIndex":768,)"
         R"("enumerators":[{"value":768,"description":"3.0","help":""}]}})"},
    };
    for (const auto& [id, attributes] : expected) {
        // If the JSON has no "label" key, find gives npos and substr throws std::out_of_range, so
        // the test fails on that exception rather than on a mismatch.
        std::string json = jsonOf(id);
        EXPECT_EQ(attributes, json.substr(json.find("\"label\""))) << id;
    }
}

TEST_F(DeviceTest, TheProfileRevisionReadTakesTheBlockRecordApartFieldByField) {
    std::string json = jsonOf(oid::read__MPX__profile_rev);
    std::string reply;
    // Twelve reply fields in record order; the empty entry is the eighth field, the one that lands
    // in __MPX__phys_profile_rev, and every other field goes to the dummy variable of its width,
    // so "32bit" becomes __MPX__dummy__32bit.
    for (const char* field : {"8bit", "8bit", "8bit", "8bit", "32bit", "16bit", "16bit", "", "8bit", "16bit",
                              "16bit", "8bit"}) {
        std::string variable = *field ? std::string("__MPX__dummy__") + field : "__MPX__phys_profile_rev";
        // Items are joined with commas and no leading comma; each is a kind 1 item with mask 0.
        reply += (reply.empty() ? "" : ",") + std::string("{\"kind\":1,\"variable\":\"") + variable + "\",\"mask\":0}";
    }
    // The whole command shape must appear as one substring: block physical_block, index 0,
    // operation 2, a single transaction numbered 0 with an empty request and exactly these twelve
    // reply items.
    EXPECT_NE(std::string::npos,
              json.find("\"block\":\"physical_block\",\"index\":0,\"operation\":2,\"transactions\":[{\"number\":0,"
                        "\"request\":[],\"reply\":[" + reply + "]}]"))
        << json;

    // The other reads only need their own index and a reply whose first item is of kind 1 after an
    // empty request.
    const std::pair<int32_t, std::string> others[] = {
        {oid::read__MPX__phys_device_man_id, "\"index\":10"},
        {oid::read__MPX__phys_device_id, "\"index\":11"},
        {oid::read__MPX__software_rev, "\"index\":8"},
    };
    for (const auto& [id, index] : others) {
        std::string command = jsonOf(id);
        EXPECT_NE(std::string::npos, command.find(index)) << command;
        EXPECT_NE(std::string::npos, command.find("\"request\":[],\"reply\":[{\"kind\":1")) << command;
    }
}

// The exact trace: the request and reply lists are both created and set on the transaction before
// the first data item is made, each item is added through getReply, the builder's own item,
// transaction and lists are deleted after Add and Insert, and the block is deleted last.
TEST_F(DeviceTest, AReadCommandSetsBothListsBeforeItFillsTheReply) {
    const std::vector<std::string> expected = {
        "CDDCommand[read__MPX__software_rev].putBlock(physical_block)",
        "new CDDIndex(8)",
        "CDDCommand[read__MPX__software_rev].setIndex(8)",
        "CDDCommand[read__MPX__software_rev].putOperation(2)",
        "new CDDTransactionSet()",
        "CDDCommand[read__MPX__software_rev].setTransactionSet()",
        "new CDDTransaction(0)",
        "new CDDDataItemList()",
        "CDDTransaction.setRequest()",
        "new CDDDataItemList()",
        "CDDTransaction.setReply()",
        "new CDDDataItem()",
        "CDDDataItem.putKind(1)",
        "CDDDataItem.getReference()",
        "CDDReference.putDefinition(__MPX__phys_software_rev)",
        "CDDDataItem.putMask(0)",
        "CDDTransaction.getReply()",
        "CDDDataItemList.Add(-1,-1)",
        "delete CDDDataItem",
        "CDDCommand[read__MPX__software_rev].getTransactionSet()",
        "CDDTransactionSet.Insert(0)",
        "delete CDDTransaction",
        "delete CDDDataItemList",
        "delete CDDDataItemList",
        "CDDCommand[read__MPX__software_rev].putAttributesAvailable(true)",
        "delete CDDBlock[physical_block]",
    };
    // The whole vector is compared, so any extra, missing or reordered call fails.
    EXPECT_EQ(expected, callsOf(oid::read__MPX__software_rev));
    // The block the host handed over is the builder's, deleted when it ends.
    EXPECT_EQ(1, host->count("getBlock"));
}

// One bus parameter: its keyword label, a fragment of its type, and its default as the host prints
// it, such as "int 136" or a chars value with escaped quotes.
struct BusParameterCase {
    int32_t id;
    const char* label;
    const char* type;
    const char* defaultValue;
};

TEST_F(DeviceTest, BusParametersCarryTheirKeywordAndMasterDataDefault) {
    const BusParameterCase cases[] = {
        {oid::_MPXGSD_SIFlag, "SIFlag", R"("code":2,"size":1,)", "int 136"},
        {oid::_MPXGSD_C1_Timeout, "C1_Timeout", R"("code":2,"size":2,)", "int 100"},
        {oid::_MPXGSD_1_6_OctetReserverd, "1_6_OctetReserverd", R"("code":7,"size":8,)", R"(chars \"00000000\")"},
        {oid::_MPXGSD_identNumber, "identNumber", R"("code":2,"size":2,)", "int 5417"},
        {oid::_MPXGSD_userPrm, "userPrm", R"("code":7,"size":6,)", R"(chars \"000000\")"},
        {oid::_MPXGSD_MaxModule, "MaxModule", R"("code":2,"size":1,)", "int 11"},
        {oid::_MPXGSD_SlaveUserData, "SlaveUserData", R"("code":7,"size":256,)", R"(chars \"\")"},
    };
    for (const auto& c : cases) {
        std::string json = jsonOf(c.id);
        EXPECT_NE(std::string::npos, json.find(std::string("\"label\":\"") + c.label + "\",\"classes\":[12],"))
            << json;
        EXPECT_NE(std::string::npos, json.find(c.type)) << json;
        EXPECT_NE(std::string::npos, json.find(std::string("\"defaultValue\":\"") + c.defaultValue + "\"")) << json;
        // Bus parameters carry no handling and no help text anywhere in their JSON.
        EXPECT_EQ(std::string::npos, json.find("handling")) << json;
        EXPECT_EQ(std::string::npos, json.find("help")) << json;
    }
    // The trace for SIFlag: the label is put twice, first empty and then the keyword, followed by
    // class 12, the creation and attachment of a type 2, the type's attributes in this order, and
    // availability last.
    trace::Calls expected = {
        "CDDVariable[_MPXGSD_SIFlag].putLabel(\"\")",
        "CDDVariable[_MPXGSD_SIFlag].putLabel(\"SIFlag\")",
    };
    trace::append(expected, trace::variableClasses("_MPXGSD_SIFlag", {12}));
    trace::append(expected, {"new CDDType(2)", "CDDVariable[_MPXGSD_SIFlag].setTypeInfo(CDDType(2))"});
    trace::append(expected, trace::onType("_MPXGSD_SIFlag", {"putSize(1)", "putScalingFactor(1)",
                                                             "putDisplayFormat(\"%d\")", "putEditFormat(\"%d\")",
                                                             "putMaxRangeNo(-1)", "putDefaultValue(int 136)"}));
    expected.push_back("CDDVariable[_MPXGSD_SIFlag].putAttributesAvailable(true)");
    EXPECT_EQ(expected, callsOf(oid::_MPXGSD_SIFlag));
}

// Slot selections sit two identifiers apart starting at ChannelSetup01, and each slot's protection
// is the identifier right after it, the one its single read names.
TEST_F(DeviceTest, ASlotIsWritableOnlyWhileItsProtectionIsZero) {
    for (int32_t slot = 0; slot < 11; ++slot) {
        int32_t selection = oid::_MPXGSD_ChannelSetup01 + 2 * slot;
        // Clearing the log leaves only the requests made by this slot's jsonOf.
        host->clearRequests();
        EXPECT_NE(std::string::npos, jsonOf(selection).find("\"handling\":[0,1]")) << selection;
        // One read, of its own slot's protection.
        EXPECT_EQ((std::vector<std::string>{"getObjectStore",
                                            "getVariableValue " + module->definition(selection + 1).nameBytes()}),
                  host->requests());
    }
    // Only slot 7's protection is set to 1, so in the loop below only ChannelSetup07 (slot index
    // 6) drops to handling [1] while the other ten keep [0,1].
    host->setValue("_MPXGSD_ChannelProtectionSlot07", CDDCommonVariant(1));
    for (int32_t slot = 0; slot < 11; ++slot) {
        int32_t selection = oid::_MPXGSD_ChannelSetup01 + 2 * slot;
        bool protectedSlot = selection == oid::_MPXGSD_ChannelSetup07;
        EXPECT_NE(std::string::npos, jsonOf(selection).find(protectedSlot ? "\"handling\":[1]" : "\"handling\":[0,1]"))
            << selection;
    }
    // Write access is put before read when it is granted.
    std::vector<std::string> calls = callsOf(oid::_MPXGSD_ChannelSetup01);
    // Finds the first cleared handling entry and checks the five calls from there: both entries
    // cleared, both granted, then the enumerated type 4 is created.
    auto start = std::find(calls.begin(), calls.end(), "CDDVariable[_MPXGSD_ChannelSetup01].putHandling(0,false)");
    ASSERT_NE(calls.end(), start);
    EXPECT_EQ((std::vector<std::string>{"CDDVariable[_MPXGSD_ChannelSetup01].putHandling(0,false)",
                                        "CDDVariable[_MPXGSD_ChannelSetup01].putHandling(1,false)",
                                        "CDDVariable[_MPXGSD_ChannelSetup01].putHandling(0,true)",
                                        "CDDVariable[_MPXGSD_ChannelSetup01].putHandling(1,true)",
                                        "new CDDType(4)"}),
              std::vector<std::string>(start, start + 5));
}

// Module values are shared across slots (EMPTY_MODULE is 1 in each slot), each slot offers its own
// subset, maxEnumIndex is the highest value offered, and the default is the slot's non-empty
// module; slot 9, for example, offers 3 to 5 and defaults to 3.
TEST_F(DeviceTest, SlotsOfferTheirModulesUnderTheSameNumbers) {
    const std::pair<int32_t, std::string> expected[] = {
        {oid::_MPXGSD_ChannelSetup03,
         R"("maxEnumIndex":2,"enumerators":[{"value":1,"description":"EMPTY_MODULE","help":"00"},)"
         R"({"value":2,"description":"AI","help":"42840805"}],"defaultValue":"int 2"})"},
        {oid::_MPXGSD_ChannelSetup09,
         R"("maxEnumIndex":5,"enumerators":[{"value":1,"description":"EMPTY_MODULE","help":"00"},)"
         R"({"value":3,"description":"TOTAL","help":"418485"},{"value":4,"description":"SETTOT_TOTAL","help":"C1808485"},)"
         R"({"value":5,"description":"SETTOT_MODETOT_TOTAL","help":"C1818485"}],"defaultValue":"int 3"})"},
        {oid::_MPXGSD_ChannelSetup10,
         R"("maxEnumIndex":6,"enumerators":[{"value":1,"description":"EMPTY_MODULE","help":"00"},)"
         R"({"value":6,"description":"DISPLAY_VALUE","help":"82840805"}],"defaultValue":"int 6"})"},
        {oid::_MPXGSD_ChannelSetup11,
         R"("maxEnumIndex":7,"enumerators":[{"value":1,"description":"EMPTY_MODULE","help":"00"},)"
         R"({"value":7,"description":"CONTROL_BLOCK","help":"20"}],"defaultValue":"int 7"})"},
        {oid::_MPXGSD_ChannelProtectionSlot11,
         R"("label":"Protection 11","classes":[12],"type":{"code":2,"size":1,"scalingFactor":1,)"
         R"("displayFormats":["%d"],"editFormats":["%d"],"maxRangeNo":-1,"defaultValue":"int 0"}})"},
    };
    // Each check is a substring search for a fragment, not a comparison of the whole JSON.
    for (const auto& [id, attributes] : expected) EXPECT_NE(std::string::npos, jsonOf(id).find(attributes)) << id;

    // The menu must list the eleven slot selections in slot order, right after its label and
    // access.
    std::string menu = jsonOf(oid::_MPXGSD_channel_module_setup);
    std::string items;
    for (int slot = 1; slot <= 11; ++slot) {
        char name[64];
        // %02d pads the number to two digits, giving ChannelSetup01 through ChannelSetup11.
        std::snprintf(name, sizeof name, "{\"item\":\"_MPXGSD_ChannelSetup%02d\"}", slot);
        items += (slot > 1 ? "," : "") + std::string(name);
    }
    EXPECT_NE(std::string::npos, menu.find("\"label\":\"Channel Module Setup\",\"access\":1,\"items\":[" + items + "]"))
        << menu;
}

}  // namespace
