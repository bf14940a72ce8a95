// The profile parameter collection: its 219 members in order with the
// variable each names and its texts kept byte for byte; the aliases (member
// names that are no object's name, or another object's); the host that
// builds the collection through the module, with no member list of its
// own; and every member that any page of the description names, found in
// the collection and shown with the member's texts.
#include "frame/text.h"
#include "registry/object_ids.h"
#include "tests/support/module_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using testsupport::LeakGuard;
using testsupport::ModuleTest;

struct Member {
    std::string name;
    std::string item;
    std::string description;
    std::string help;
};

class ProfileParametersTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        build();
    }

    // The members as the collection's builder gave them, in order.
    std::vector<Member> members() {
        std::unique_ptr<CDDObject> object = fill(oid::profil_par);
        CDDMemberSet* set = dynamic_cast<CDDCollection&>(*object).getMemberSet();
        std::vector<Member> all;
        if (!set) return all;
        for (const CDDMember& member : set->items())
            all.push_back({member.name().bytes(), member.definition() ? member.definition()->nameBytes() : "",
                           member.getDescription().bytes(), member.getHelp().bytes()});
        return all;
    }

};

TEST_F(ProfileParametersTest, TheCollectionGivesItsMembersInOrderAndAsksTheHostNothing) {
    LeakGuard guard;
    std::vector<Member> all = members();
    ASSERT_EQ(219u, all.size());
    EXPECT_EQ("trans1_calibration_factor", all.front().name);
    EXPECT_EQ("std_Operating_hours", all[1].name);
    EXPECT_EQ("trans1_unit_ref_density", all.back().name);
    // Only the first member has a help.
    EXPECT_EQ(" trans_k_factor_help", all.front().help);
    for (std::size_t i = 1; i < all.size(); ++i) EXPECT_EQ("", all[i].help) << all[i].name;
    // The same members on every fill.
    std::vector<Member> again = members();
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].name, again[i].name);
        EXPECT_EQ(all[i].description, again[i].description);
    }

    // The empty label and no help; a new member set, then each member built,
    // copied into the set and deleted.
    host->clearRequests();
    std::vector<std::string> calls = callsOf(oid::profil_par);
    EXPECT_TRUE(host->requests().empty());
    EXPECT_EQ((std::vector<std::string>{
                  "CDDCollection[profil_par].putLabel(\"\")", "new CDDMemberSet()",
                  "CDDCollection[profil_par].setMemberSet()", "new CDDMember(\"trans1_calibration_factor\")",
                  "CDDMember.putDefinition(trans1_calibration_factor)",
                  "CDDMember.putDescription(\"K-factor  |de|K-Faktor\")",
                  "CDDMember.putHelp(\" trans_k_factor_help\")", "CDDCollection[profil_par].getMemberSet()",
                  "CDDMemberSet.Add()", "delete CDDMember", "new CDDMember(\"std_Operating_hours\")"}),
              std::vector<std::string>(calls.begin(), calls.begin() + 11));
    EXPECT_EQ("CDDCollection[profil_par].putAttributesAvailable(true)", calls.back());
    EXPECT_EQ(1, std::count_if(calls.begin(), calls.end(), [](auto& c) { return c.find("putLabel") != c.npos; }));
    EXPECT_EQ(219, std::count(calls.begin(), calls.end(), "delete CDDMember"));
}

// The descriptions are the description's own bytes: a row's code under
// another row's, runs of blanks, a blank after a language tag, references
// into the text dictionary, one description copied from its neighbour.
TEST_F(ProfileParametersTest, TheMembersTextsKeepTheirBytes) {
    std::map<std::string, Member> byName;
    for (const Member& member : members()) byName[member.name] = member;
    const std::pair<const char*, const char*> texts[] = {
        {"std_trans1_ecc_polarity", " std_trans1_ecc_polarity"},
        {"std_Zuordnung_Zeile2", "Add. Line  |de| Zusatzzeile"},
        {"std_DevMat_V5H2_VH_K10_30", "V5H2    Analyzing.Meas.point  |de|V5H1   Messst.ausmessen"},
        {"std_DevMat_V5H1_VH_K10_30", "V5H1    Ref.value density  |de|V5H1   Sollwert Dichte"},
        {"std_DevMat_V1H1_VH",
         "V1H1   Unit volume flow   |de|V1H1   Einheit Volumenfluss  |fr|V1H1   Unité débit volumétrique  "
         "|it|V1H1   Unità portata volumetrica"_t},
        {"std_DevMat_V1H1", "Unit volume flow   |de|Einht.Vol.Fluss  |fr|Unité débit volumétrique  "
                            "|it|Unità portata volumetrica"_t},
        {"density4_factor_unit_density", "text arb. density  |de|Text Dichteeinh."},
        {"std_Sensor_V4H4_VH_K10_30", "V4H4   Cal.Temp. KD1"},
        {"std_Sensor_V6H3_VH_K10_30", "V6H3   min temp meas.tube  |de|V6H3   Min.Temp Traeger"},
        {"std_func2_TOT_set_tot", "Set Totalizer"},
        {"std_phys_pa_input_value", "Out value"},
        {"std_func3_TOT_mode_tot", "Totalizer Mode  |de|Zählermodus"_t},
        {"std_DevMat_V6H0",
         "Write protect  |de|Schreibschutz  |fr|Protection en écriture matérielle  "
         "|sp|Protección contra escritura de hardware  |it|Protezione scrittura hardware"_t},
        {"std_DevMat_V7H0", "Bus address  |de|Bus-Adresse"},
        {"std_DevMat_VAH0", "Tag name  |de|Messstellenbezng  |fr|Nom repere  |it|Nome TAG"},
    };
    for (const auto& [name, description] : texts) {
        ASSERT_TRUE(byName.count(name)) << name;
        EXPECT_EQ(description, byName[name].description) << name;
    }
    // Windows-1252 bytes: ä is E4, é E9, ó F3.
    EXPECT_NE(std::string::npos, byName["std_func3_TOT_mode_tot"].description.find("Z\xE4hlermodus"));
    EXPECT_NE(std::string::npos, byName["std_DevMat_V6H0"].description.find("Protecci\xF3n"));
}

// A member name is the collection's own: the members name the variables the
// description gives them, not the objects that bear their names.
TEST_F(ProfileParametersTest, TheMemberNamesAreAliasesOfTheirOwn) {
    std::map<std::string, int32_t> objects;
    for (int32_t id = 1; id <= kObjectCount; ++id) objects[nameOf(id)] = id;
    std::vector<Member> all = members();
    int sameName = 0, otherObject = 0, noObject = 0;
    std::map<std::string, int> byVariable;
    for (const Member& member : all) {
        ASSERT_TRUE(objects.count(member.item)) << member.name;
        EXPECT_EQ(ddKindVariable, module->definition(objects[member.item]).getKind()) << member.name;
        ++byVariable[member.item];
        if (member.name == member.item) ++sameName;
        else if (objects.count(member.name)) ++otherObject;
        else ++noObject;
    }
    EXPECT_EQ(6, sameName);
    EXPECT_EQ(69, otherObject);
    EXPECT_EQ(144, noObject);
    EXPECT_EQ(159u, byVariable.size());
    EXPECT_EQ(19, std::count_if(byVariable.begin(), byVariable.end(), [](auto& v) { return v.second > 1; }));
    EXPECT_EQ(34, byVariable["std_Not_implemented"]);
    EXPECT_EQ(7, byVariable["std_DevMat_V6H6"]);
    EXPECT_EQ(4, byVariable["std_adjustment_density_enum"]);
    // The member that bears the name of the placeholder 569 names the
    // calculated mass flow; that of the variable 2376 names phys_io_type.
    std::map<std::string, std::string> item;
    for (const Member& member : all) item[member.name] = member.item;
    EXPECT_EQ(569, objects["std_DevMat_V0H1"]);
    EXPECT_EQ("trans1_calc_mass_flow", item["std_DevMat_V0H1"]);
    EXPECT_EQ("phys_io_type", item["std_phys_io_type"]);
    EXPECT_EQ("phys_ident_number_verweis_VH", item["std_DevMat_V6H1"]);
    EXPECT_EQ("trans1_shot_time", item["std_DevMat_V9H6"]);
}

// The stand-in host keeps no member list of its own for the collection: it
// hands out what the module's builder gives, less the members it is told
// it cannot find.
TEST_F(ProfileParametersTest, TheHostBuildsTheCollectionThroughTheModule) {
    LeakGuard guard;
    std::unique_ptr<CDDCollection> collection(
        host->store().getCollection(1, &module->definition(oid::profil_par)));
    ASSERT_TRUE(collection && collection->getMemberSet());
    EXPECT_EQ(219u, collection->getMemberSet()->items().size());
    std::unique_ptr<CDDObject> object(host->store().getCollectionMember(1, collection.get(), CStrPP("std_DevMat_V0H1")));
    ASSERT_TRUE(object);
    EXPECT_EQ("trans1_calc_mass_flow", object->getcDefinition()->nameBytes());
    host->hideCollectionMember("profil_par", "std_DevMat_V0H1");
    std::unique_ptr<CDDCollection> hidden(host->store().getCollection(1, &module->definition(oid::profil_par)));
    EXPECT_EQ(218u, hidden->getMemberSet()->items().size());
    EXPECT_FALSE(host->store().getCollectionMember(1, hidden.get(), CStrPP("std_DevMat_V0H1")));
}

// Every member that any menu of the description names, in any of the
// states, is in the collection, and the item shows the variable the member
// names under the member's description and help.
TEST_F(ProfileParametersTest, EveryMemberThatAPageNamesIsInTheCollection) {
    std::map<std::string, Member> byName;
    for (const Member& member : members()) byName[member.name] = member;
    std::set<std::string> named, ownNamed;
    std::set<int32_t> pages;
    auto isOwnPage = [](int32_t id) { return id >= 2380 && id <= 2632; };
    // A Korvant 10 with service access and a Korvant 30 with the
    // manufacturer's ident number and service access take every branch
    // that adds a member item.
    for (auto [measid, ident, access] : {std::tuple{4, 0, 2}, {8, 1, 2}}) {
        host->setValue("phys_measid", measid);
        host->setValue("phys_ident_number", ident);
        host->setValue("trans1_status_access", access);
        for (int32_t id = 1; id <= kObjectCount; ++id) {
            if (module->definition(id).getKind() != ddKindMenu) continue;
            host->clearRequests();
            std::unique_ptr<CDDObject> object = fill(id);
            std::vector<std::string> asked;
            for (const std::string& request : host->requests())
                if (request.starts_with("getCollectionMember profil_par "))
                    asked.push_back(request.substr(std::string("getCollectionMember profil_par ").size()));
            if (asked.empty()) continue;
            pages.insert(id);
            // The member items in the order they were asked for.
            std::vector<const CDDMenuItem*> memberItems;
            for (const CDDMenuItem& item : dynamic_cast<CDDMenu&>(*object).getMenuItems()->items()) {
                std::string json;
                item.describe(json);
                if (json.find("\"description\"") != std::string::npos) memberItems.push_back(&item);
            }
            ASSERT_EQ(asked.size(), memberItems.size()) << nameOf(id);
            for (std::size_t i = 0; i < asked.size(); ++i) {
                SCOPED_TRACE(nameOf(id) + " " + asked[i]);
                named.insert(asked[i]);
                ASSERT_TRUE(byName.count(asked[i]));
                const Member& member = byName[asked[i]];
                EXPECT_EQ(member.item, memberItems[i]->getItem().nameBytes());
                std::string json;
                memberItems[i]->describe(json);
                EXPECT_NE(std::string::npos, json.find("\"description\":" + ddlib::jsonText(member.description) +
                                                       ",\"help\":" + ddlib::jsonText(member.help)))
                    << json;
                if (isOwnPage(id)) ownNamed.insert(asked[i]);
            }
        }
    }
    // Eighty pages name 107 members: the transducer's measured-value page,
    // 41 pages of the offline matrix (106 members between them) and the
    // online pages.
    EXPECT_TRUE(pages.count(oid::Page_display_trans1));
    EXPECT_EQ(80u, pages.size());
    EXPECT_EQ(41, std::count_if(pages.begin(), pages.end(), isOwnPage));
    EXPECT_EQ(107u, named.size());
    EXPECT_EQ(106u, ownNamed.size());
}

}  // namespace
