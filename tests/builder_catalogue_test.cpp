// The builder catalogue lists every object once: a second builder, method
// or validity rule of one identifier is a fault of the subsystems' lists and
// is refused with the object named, instead of silently replacing the first.
#include "frame/description.h"
#include "registry/object_ids.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Two builders with the same body but distinct addresses, so builderOf shows which listing the
// catalogue kept.
CDDObject* firstBuilder(AttributeCalculation&, int, CDDObject* object) { return object; }
CDDObject* secondBuilder(AttributeCalculation&, int, CDDObject* object) { return object; }
// Method entries told apart the same way, by address, through methodOf.
int firstEntry(AttributeCalculation&, int, CDDMethod*, int, bool) { return 1; }
int secondEntry(AttributeCalculation&, int, CDDMethod*, int, bool) { return 2; }

enum class Listing { Builder, Method };

// A builder listing passes only `build` and drops `run`; a method listing passes both.
void list(description::Catalogue& catalogue, Listing how, int32_t id, AttributeBuilder build, MethodEntry run) {
    if (how == Listing::Builder)
        catalogue.builder(id, build);
    else
        catalogue.method(id, build, run);
}

TEST(BuilderCatalogue, RefusesASecondListingOfOneObjectAndKeepsTheFirst) {
    struct Case {
        Listing first;
        Listing second;
        int32_t id;
        const char* name;
        int32_t other;  // an object of the second listing's kind, listed as usual
    };
    const int32_t method = oid::set_unit_to_bus_offline_post_edit;
    const int32_t otherMethod = oid::set_unit_to_bus_online_post_edit;
    const Case cases[] = {
        {Listing::Builder, Listing::Builder, oid::phys_pa_set_unit_to_bus_offline, "phys_pa_set_unit_to_bus_offline",
         oid::phys_pa_set_unit_to_bus_online},
        {Listing::Method, Listing::Method, method, "set_unit_to_bus_offline_post_edit", otherMethod},
        {Listing::Builder, Listing::Method, method, "set_unit_to_bus_offline_post_edit", otherMethod},
        {Listing::Method, Listing::Builder, method, "set_unit_to_bus_offline_post_edit", otherMethod},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh catalogue for each case, so no listing from an earlier case can cause the
        // refusal.
        auto catalogue = std::make_unique<description::Catalogue>();
        list(*catalogue, c.first, c.id, firstBuilder, firstEntry);
        // Listing another object of the second kind first shows that kind is taken for a new
        // identifier, so the refusal below comes from the repeated identifier alone.
        list(*catalogue, c.second, c.other, secondBuilder, secondEntry);
        try {
            list(*catalogue, c.second, c.id, secondBuilder, secondEntry);
            ADD_FAILURE() << "the second listing was taken";
        } catch (const std::logic_error& error) {
            const std::string text = error.what();
            // The identifier must stand between spaces, so a longer number that merely contains
            // its digits does not pass.
            EXPECT_NE(std::string::npos, text.find(" " + std::to_string(c.id) + " ")) << text;
            EXPECT_NE(std::string::npos, text.find(c.name)) << text;
        }
        EXPECT_EQ(&firstBuilder, catalogue->builderOf(c.id));
        // A builder listing records no entry, so methodOf gives null unless the first listing was
        // a method; e.g. Builder then Method keeps firstBuilder and no entry.
        EXPECT_EQ(c.first == Listing::Method ? &firstEntry : nullptr, catalogue->methodOf(c.id));
        EXPECT_EQ(&secondBuilder, catalogue->builderOf(c.other));
    }
}

TEST(BuilderCatalogue, RefusesAnObjectTheTableLacksOrOfAnotherKindThanTheListSays) {
    // The one data item the command case passes; its lambda captures it by reference, so it must
    // outlive the cases.
    const build::DataItem items[] = {{oid::phys_measid}};
    struct Case {
        const char* what;
        std::function<void(description::Catalogue&)> listing;
        const char* expected;
    };
    // 0 and kObjectCount + 1 lie outside the table; the rest name a real object through the wrong
    // call for its kind.
    const Case cases[] = {
        {"builder 0", [](auto& c) { c.builder(0, firstBuilder); }, "object 0, which the table lacks"},
        {"builder past the table", [](auto& c) { c.builder(kObjectCount + 1, firstBuilder); }, "which the table lacks"},
        {"method of a variable", [](auto& c) { c.method(oid::phys_measid, firstBuilder, firstEntry); },
         "(phys_measid) as a method"},
        {"command of a method",
         [&](auto& c) { c.command(oid::set_unit_to_bus_offline_post_edit, firstBuilder, ddOperationRead, items); },
         "(set_unit_to_bus_offline_post_edit) as a command"},
        {"rule of a command",
         [](auto& c) { c.rule(oid::read_func2_TOT_channel_new, validity::validInManufacturerSelection); },
         "(read_func2_TOT_channel_new) as a variable, method or menu with a validity rule"},
        {"rule past the table", [](auto& c) { c.rule(kObjectCount + 1, validity::valid); }, "which the table lacks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto catalogue = std::make_unique<description::Catalogue>();
        try {
            c.listing(*catalogue);
            ADD_FAILURE() << "the listing was taken";
        } catch (const std::logic_error& error) {
            EXPECT_NE(std::string::npos, std::string(error.what()).find(c.expected)) << error.what();
        }
        // A refused listing leaves the catalogue's transactions empty, so a refusal records
        // nothing.
        EXPECT_TRUE(catalogue->transactions().empty());
    }
}

// The catalogue keeps a rule by reference: a temporary does not compile.
template <class Body>
concept TakenAsRule = requires(description::Catalogue& c, Body&& body) { c.rule(1, std::forward<Body>(body)); };
// A const lvalue is taken; a prvalue, which would end before the catalogue's reference to it, must
// be refused.
static_assert(TakenAsRule<const conditions::Statement&>);
static_assert(!TakenAsRule<conditions::Statement>);

TEST(BuilderCatalogue, RefusesASecondRuleOfOneObjectAndKeepsTheFirst) {
    auto catalogue = std::make_unique<description::Catalogue>();
    catalogue->rule(oid::func3_TOT_total_value, validity::validInManufacturerSelection);
    try {
        // A second rule for the same object is refused even though it is a different rule.
        catalogue->rule(oid::func3_TOT_total_value, validity::invalidInProfileSelection);
        ADD_FAILURE() << "the second rule was taken";
    } catch (const std::logic_error& error) {
        const std::string text = error.what();
        EXPECT_NE(std::string::npos, text.find(" " + std::to_string(oid::func3_TOT_total_value) + " ")) << text;
        EXPECT_NE(std::string::npos, text.find("(func3_TOT_total_value)")) << text;
    }
    // The first rule stays, and a neighbouring object never given one has none.
    EXPECT_EQ(&validity::validInManufacturerSelection, catalogue->ruleOf(oid::func3_TOT_total_value));
    EXPECT_EQ(nullptr, catalogue->ruleOf(oid::func4_TOT_total_value));
}

TEST(BuilderCatalogue, TheSubsystemsListEveryObjectExactlyOnce) {
    // The function blocks' rules and the device-wide table's do not overlap.
    auto catalogue = std::make_unique<description::Catalogue>();
    // Device-wide rules go in before describeAll, so a function block rule for an object already
    // in that table throws here.
    ASSERT_NO_THROW(catalogue->rules(validity::deviceWideRules()));
    ASSERT_NO_THROW(description::describeAll(*catalogue));
    // Every object is listed: a further listing of any of them is refused.
    for (int32_t id = 1; id <= kObjectCount; ++id) {
        SCOPED_TRACE(id);
        EXPECT_THROW(catalogue->builder(id, firstBuilder), std::logic_error);
    }
}

}  // namespace
