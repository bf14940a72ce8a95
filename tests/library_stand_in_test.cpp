// The object-model library stand-in: texts as bytes, variants that remember
// their kind, ownership of set and Add operations, the call log and the
// live-instance counts.
#include "platform/ddlib/ddlib.h"
#include "tests/support/module_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

using testsupport::LeakGuard;

TEST(StringClass, KeepsWindows1252BytesAndFindsTheLastOccurrence) {
    LeakGuard guard;
    // Bytes above 0x7F must pass through unchanged. Length counts bytes, which is sizeof minus the
    // terminating zero.
    const char bytes[] = "Durchfluss \xE4\x80\xFF  |de| Ma\xDF";
    CStrPP text(bytes);
    EXPECT_EQ(std::string(bytes), text.ptr());
    EXPECT_EQ(static_cast<int>(sizeof bytes - 1), text.Length());
    // FindLast returns the index of the last match. In "a.b.c\\d.e.dll" the dots stand at 1, 3, 7
    // and 9, so the result is 9. A string with no match gives -1.
    EXPECT_EQ(9, CStrPP("a.b.c\\d.e.dll").FindLast("."));
    EXPECT_EQ(-1, CStrPP("abc").FindLast("."));
    EXPECT_STREQ("a.b", CStrPP("a.b.c").Left(3).ptr());
    // Left clamps its count: a negative count gives the empty string, and a count past the end
    // gives the whole text.
    EXPECT_STREQ("", CStrPP("abc").Left(-1).ptr());
    EXPECT_STREQ("abc", CStrPP("abc").Left(99).ptr());
    EXPECT_EQ(0, CStrPP("").notEmpty());
    EXPECT_NE(0, CStrPP("x").notEmpty());
    EXPECT_EQ(0, CStrPP::strCompare(CStrPP("same"), CStrPP("same")));
    // strCompare is case-sensitive, so "same" and "Same" differ.
    EXPECT_NE(0, CStrPP::strCompare(CStrPP("same"), CStrPP("Same")));
    CStrPP joined(":   0,  0 : ");
    // AddStr returns the string itself, so calls chain, and it accepts both a char pointer and a
    // CStrPP.
    joined.AddStr("x").AddStr(CStrPP("y"));
    EXPECT_STREQ(":   0,  0 : xy", joined.ptr());
}

TEST(Variant, RemembersWhatItWasBuiltFrom) {
    LeakGuard guard;
    using Kind = CDDCommonVariant::Kind;
    EXPECT_EQ(Kind::Empty, CDDCommonVariant().kind());
    EXPECT_EQ(Kind::Int, CDDCommonVariant(1).kind());
#if defined(_WIN32)
    // The library's long is a type of its own only where it is not an int.
    EXPECT_EQ(Kind::Long, CDDCommonVariant(1L).kind());
#endif
    EXPECT_EQ(Kind::Float, CDDCommonVariant(1.0f).kind());
    EXPECT_EQ(Kind::Double, CDDCommonVariant(1.0).kind());
    EXPECT_EQ(Kind::Bool, CDDCommonVariant(true).kind());
    EXPECT_EQ(Kind::CharString, CDDCommonVariant("1").kind());
    EXPECT_EQ(Kind::String, CDDCommonVariant(CStrPP("1")).kind());
    // A variant built from a pointer to a DDLong reads the pointed value, so getLong returns 7.
    DDLong pointed = 7;
    EXPECT_EQ(7, CDDCommonVariant(&pointed).getLong());
    // An integer default and a double default are different attributes.
    EXPECT_NE(CDDCommonVariant(0).toText(), CDDCommonVariant(0.0).toText());
    CDDCommonVariant copy;
    // Assignment replaces the Empty kind with Float. getInt then truncates 2.5 to 2.
    copy = CDDCommonVariant(2.5f);
    EXPECT_EQ(Kind::Float, copy.kind());
    EXPECT_FLOAT_EQ(2.5f, copy.getFloat());
    EXPECT_EQ(2, copy.getInt());
}

// One comparison case: the two operands, and the expected results of == and of >.
struct Comparison {
    CDDCommonVariant left;
    CDDCommonVariant right;
    bool equal;
    bool greater;
};

TEST(Variant, ComparesNumbersByValueAndTextsByBytes) {
    LeakGuard guard;
    const Comparison cases[] = {
        {CDDCommonVariant(4), CDDCommonVariant(4), true, false},
        {CDDCommonVariant(8), CDDCommonVariant(4), false, true},
        {CDDCommonVariant(4.0f), CDDCommonVariant(4), true, false},
        {CDDCommonVariant(4.5), CDDCommonVariant(4), false, true},
        {CDDCommonVariant(DDLong{-1}), CDDCommonVariant(0), false, false},
        {CDDCommonVariant("abc"), CDDCommonVariant(CStrPP("abc")), true, false},
        {CDDCommonVariant("4"), CDDCommonVariant(4), false, false},
        {CDDCommonVariant(), CDDCommonVariant(0), false, false},
        {CDDCommonVariant(), CDDCommonVariant(), true, false},
    };
    for (const auto& c : cases) {
        // Names the failing case by the texts of both operands.
        SCOPED_TRACE(c.left.toText() + " vs " + c.right.toText());
        EXPECT_EQ(c.equal, c.left == c.right);
        EXPECT_EQ(!c.equal, c.left != c.right);
        EXPECT_EQ(c.greater, c.left > c.right);
    }
    EXPECT_TRUE(CDDCommonVariant(3) < CDDCommonVariant(4));
}

TEST(Variant, ArithmeticKeepsIntegersUnlessAFloatTakesPart) {
    LeakGuard guard;
    EXPECT_EQ("int 12", (CDDCommonVariant(3) * CDDCommonVariant(4)).toText());
    EXPECT_EQ("int -1", (CDDCommonVariant(3) - CDDCommonVariant(4)).toText());
    // Two integers divide as integers, so 9 / 4 gives 2. One double operand makes the result
    // double 2.25.
    EXPECT_EQ("int 2", (CDDCommonVariant(9) / CDDCommonVariant(4)).toText());
    EXPECT_EQ("double 2.25", (CDDCommonVariant(9) / CDDCommonVariant(4.0)).toText());
    // Division by zero and arithmetic on a text give an empty variant rather than a number.
    EXPECT_EQ("empty", (CDDCommonVariant(9) / CDDCommonVariant(0)).toText());
    EXPECT_EQ("empty", (CDDCommonVariant("a") * CDDCommonVariant(2)).toText());
}

TEST(Objects, SetOperationsTakeOverAndListsCopy) {
    LeakGuard guard;
    CDDDefinition definition(7, CStrPP("var"), ddKindVariable);
    {
        CDDVariable variable(definition);
        // setTypeInfo takes over the new type, so the live count follows what the variable holds.
        variable.setTypeInfo(new CDDType(ddTypeInteger));
        EXPECT_EQ(1, ddlib::LiveCount::of("CDDType"));
        // A second type replaces the first, which the variable deletes.
        variable.setTypeInfo(new CDDType(ddTypeEnumerated));
        EXPECT_EQ(1, ddlib::LiveCount::of("CDDType"));
        EXPECT_EQ(ddTypeEnumerated, variable.getTypeInfo()->getType());
        // The clone holds its own copy of the type, raising the count to 2. Leaving the scope
        // deletes both types, so the count returns to 0.
        std::unique_ptr<CDDObject> copy(variable.clone());
        EXPECT_EQ(2, ddlib::LiveCount::of("CDDType"));
    }
    EXPECT_EQ(0, ddlib::LiveCount::of("CDDType"));

    CDDDefinitionList list;
    list.Add(definition, -1, -1);
    // Add copies the definition each time and keeps duplicates, giving two items. Insert on the
    // set below likewise keeps both.
    list.Add(definition, -1, -1);
    ASSERT_EQ(2u, list.items().size());
    EXPECT_EQ(7, list.items()[1].getID());
    CDDDefinitionSet set;
    set.Insert(definition);
    set.Insert(definition);
    EXPECT_EQ(2u, set.items().size());
}

// Every shared object that builds library objects (the library, the module,
// a host) asks for a class's counter once, with its own copy of the class
// name: all of them count on the one counter of that name, which keeps its
// own copy of the name for when the asker's is gone.
TEST(LiveCounts, OneCounterPerClassWhoeverAsks) {
    // Two separate strings with the same text must reach the same counter. Overwriting the first
    // copy afterwards shows the counter does not depend on the asker's buffer.
    std::string libraryCopy = "OnlyInThisTest", moduleCopy = "OnlyInThisTest";
    ddlib::LiveCount::Counter& counter = ddlib::LiveCount::counter(libraryCopy.c_str());
    EXPECT_EQ(&counter, &ddlib::LiveCount::counter(moduleCopy.c_str()));
    libraryCopy.assign("Overwritten!!!");
    const int64_t total = ddlib::LiveCount::total();
    // Raising the counter by hand moves of(), total() and nonZero() together. The matching
    // decrease below returns it to 0.
    counter.live += 2;
    EXPECT_EQ(2, ddlib::LiveCount::of("OnlyInThisTest"));
    EXPECT_EQ(total + 2, ddlib::LiveCount::total());
    const auto nonZero = ddlib::LiveCount::nonZero();
    EXPECT_NE(nonZero.end(), std::find(nonZero.begin(), nonZero.end(),
                                       std::pair<std::string, int64_t>("OnlyInThisTest", 2)));
    counter.live -= 2;
    EXPECT_EQ(0, ddlib::LiveCount::of("OnlyInThisTest"));
    // A name never counted reads 0 rather than failing.
    EXPECT_EQ(0, ddlib::LiveCount::of("NeverCounted"));
}

TEST(Objects, CollectionsAndUnitRelationsOwnTheirSetsAndCopiesCopyThem) {
    LeakGuard guard;
    CDDDefinition item(2214, CStrPP("phys_actual_error_code"), ddKindVariable);
    {
        CDDCollection collection(CDDDefinition(2548, CStrPP("profil_par"), ddKindCollection));
        // A new collection has no member set until one is given.
        EXPECT_EQ(nullptr, collection.getMemberSet());
        collection.setMemberSet(new CDDMemberSet());
        CDDMember member(CStrPP("std_phys_actual_error_code"));
        member.putDefinition(item);
        member.putDescription(CStrPP("Act.Sys.Condition"));
        member.putHelp(CStrPP(""));
        collection.getMemberSet()->Add(member);
        std::unique_ptr<CDDObject> copy(collection.clone());
        // The clone copies the member set, so two sets are live.
        EXPECT_EQ(2, ddlib::LiveCount::of("CDDMemberSet"));
        const CDDMember* found = collection.getMemberSet()->getItem(CStrPP("std_phys_actual_error_code"));
        ASSERT_NE(nullptr, found);
        EXPECT_EQ(2214, found->definition()->getID());
        EXPECT_STREQ("Act.Sys.Condition", found->getDescription().ptr());
        // getItem matches the whole name, so a prefix finds nothing.
        EXPECT_EQ(nullptr, collection.getMemberSet()->getItem(CStrPP("std_phys_actual_error")));
        // A second set replaces the first, which the collection deletes.
        collection.setMemberSet(new CDDMemberSet());
        // The replaced set is deleted and the new one counted, so the count stays at 2. The new
        // set is empty.
        EXPECT_EQ(2, ddlib::LiveCount::of("CDDMemberSet"));
        EXPECT_EQ(nullptr, collection.getMemberSet()->getItem(CStrPP("std_phys_actual_error_code")));

        CDDUnit unit(CDDDefinition(268, CStrPP("TB_NOMINAL_SIZE_UNITS"), ddKindUnit));
        unit.putUnit(CDDDefinition(194, CStrPP("trans1_nominal_size_units"), ddKindVariable));
        unit.setReread(new CDDVariableDefinitionSet());
        unit.getReread()->Insert(item);
        std::unique_ptr<CDDObject> unitCopy(unit.clone());
        std::string json;
        unitCopy->writeJson(json);
        // The clone keeps both the unit variable and the reread set, as its JSON shows.
        EXPECT_NE(std::string::npos,
                  json.find(R"("unit":"trans1_nominal_size_units","reread":["phys_actual_error_code"])"));
    }
    CDDMenuItem menuItem;
    menuItem.putDefinition(item);
    EXPECT_EQ(2214, menuItem.getItem().getID());
    CVBCollection named;
    // The named collection keeps the name and value passed to Add.
    named.Add(CStrPP("iLen"), CDDCommonVariant(512));
    ASSERT_EQ(1u, named.items().size());
    EXPECT_STREQ("iLen", named.items()[0].getName().ptr());
    EXPECT_EQ(512, named.items()[0].getInt());
}

TEST(Objects, DefinitionCarriesIdentityAndNamedParameters) {
    LeakGuard guard;
    CDDDefinition definition(657, CStrPP("method_integer_sync"), ddKindMethod);
    EXPECT_EQ(657, definition.getID());
    EXPECT_STREQ("method_integer_sync", definition.getName().ptr());
    EXPECT_EQ(ddKindMethod, definition.getKind());
    // The named parameters start empty, so getBegin is null.
    EXPECT_EQ(nullptr, definition.getNamedParameters()->getBegin());
    definition.getNamedParameters()->Add(CDDNamedVariant(CStrPP("first"), CDDCommonVariant(3)));
    definition.getNamedParameters()->Add(CDDNamedVariant(CStrPP("second"), CDDCommonVariant(4)));
    CDDNamedVariant* first = definition.getNamedParameters()->getBegin();
    ASSERT_NE(nullptr, first);
    EXPECT_STREQ("first", first->getName().ptr());
    EXPECT_EQ(3, first->getInt());
    // getNext walks in insertion order and returns null after the last parameter.
    CDDNamedVariant* second = definition.getNamedParameters()->getNext(first);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(4, second->getInt());
    EXPECT_EQ(nullptr, definition.getNamedParameters()->getNext(second));
    CDDDefinition copy(definition);
    // The copy constructor copies the named parameters, so the copy counts 2.
    EXPECT_EQ(2, copy.getNamedParameters()->getCount());
}

TEST(CallLog, RecordsCallsInOrderOnlyWhileOnAndNotWhileSuppressed) {
    LeakGuard guard;
    ddlib::CallLog::clear();
    // Built before enable(), so it is absent from the log; the definition built after disable() is
    // absent too.
    CDDDefinition quiet(1, CStrPP("before"), ddKindMenu);
    ddlib::CallLog::enable();
    {
        CDDDefinition definition(2, CStrPP("v"), ddKindVariable);
        CDDVariable variable(definition);
        variable.getClass()->putClassInfo(static_cast<enumDDVariableClassType>(14), true);
        variable.putAttributesAvailable(true);
        // Declared last, so it is destroyed first. It hides only putLabel, and the deletes of the
        // variable and definition that follow are still logged.
        ddlib::CallLog::Suppress suppress;
        variable.putLabel(CStrPP("hidden"));
    }
    ddlib::CallLog::disable();
    CDDDefinition after(3, CStrPP("after"), ddKindMenu);
    const std::vector<std::string> expected = {
        "new CDDDefinition(2,\"v\",0)",
        "new CDDVariable[v]",
        "CDDVariable[v].getClass()",
        "CDDVariableClass.putClassInfo(14,true)",
        "CDDVariable[v].putAttributesAvailable(true)",
        "delete CDDVariable[v]",
        // The variable's copy of the definition is the library's own: only
        // the definition built with `new`-able constructors is a call.
        "delete CDDDefinition",
    };
    EXPECT_EQ(expected, ddlib::CallLog::entries());
    ddlib::CallLog::clear();
}

// Notes (a host's request, a runtime's call) stand between the library calls
// in the timeline, in the order recorded; entries() keeps the calls only.
TEST(CallLog, NotesStandBetweenTheCallsInTheTimelineOnly) {
    LeakGuard guard;
    ddlib::CallLog::clear();
    // Notes follow the same switches as calls. The note before enable() and the one under Suppress
    // never reach the timeline.
    ddlib::CallLog::note("host: before");
    ddlib::CallLog::enable();
    {
        auto* method = new CDDDefinition();
        ddlib::CallLog::note("host: getVariableValue x");
        CDDBitEnumerator bit(4);
        bit.putMethod(*method);
        // The delete of the method's definition is logged at the point of the delete, between the
        // bit's putMethod and the menu item's creation.
        delete method;
        CDDMenuItem item;  // its empty definition is its own part
        {
            ddlib::CallLog::Suppress quiet;
            ddlib::CallLog::note("host: hidden");
        }
        ddlib::CallLog::note("runtime: saveValues");
    }
    ddlib::CallLog::disable();
    ddlib::CallLog::note("host: after");
    // The menu item was declared after the bit, so it is deleted first.
    EXPECT_EQ((std::vector<std::string>{"new CDDDefinition()", "host: getVariableValue x", "new CDDBitEnumerator(4)",
                                        "CDDBitEnumerator.putMethod()", "delete CDDDefinition", "new CDDMenuItem()",
                                        "runtime: saveValues", "delete CDDMenuItem", "delete CDDBitEnumerator"}),
              ddlib::CallLog::timeline());
    EXPECT_EQ((std::vector<std::string>{"new CDDDefinition()", "new CDDBitEnumerator(4)",
                                        "CDDBitEnumerator.putMethod()", "delete CDDDefinition", "new CDDMenuItem()",
                                        "delete CDDMenuItem", "delete CDDBitEnumerator"}),
              ddlib::CallLog::entries());
    ddlib::CallLog::clear();
    // clear() empties the timeline, notes included, not only the calls.
    EXPECT_TRUE(ddlib::CallLog::timeline().empty());
}

// Numbers in logs and dumps read back to the value they stand for: a float
// with 9 significant digits, a double in the shortest such form.
TEST(Numbers, ReadBackToTheSameValue) {
    LeakGuard guard;
    struct Case {
        CDDCommonVariant value;
        const char* text;
    };
    const Case cases[] = {
        {CDDCommonVariant(0.1f), "float 0.100000001"},
        {CDDCommonVariant(1.5f), "float 1.5"},
        {CDDCommonVariant(16777217.0f), "float 16777216"},
        {CDDCommonVariant(3.4e38f), "float 3.39999995e+38"},
        {CDDCommonVariant(0.1), "double 0.1"},
        {CDDCommonVariant(50.0), "double 50"},
        {CDDCommonVariant(1e8), "double 100000000"},
        {CDDCommonVariant(3.4e38), "double 3.4e+38"},
        {CDDCommonVariant(1.0 / 3.0), "double 0.3333333333333333"},
        {CDDCommonVariant(0.1 + 0.2), "double 0.30000000000000004"},
        {CDDCommonVariant(-26397.9), "double -26397.9"},
        {CDDCommonVariant(1e-5), "double 1e-05"},
    };
    for (const Case& c : cases) {
        const std::string text = c.value.toText();
        EXPECT_EQ(c.text, text);
        // The number follows the first space, after the kind word, and must read back to exactly
        // the stored value.
        const std::string number = text.substr(text.find(' ') + 1);
        if (c.value.kind() == CDDCommonVariant::Kind::Float)
            EXPECT_EQ(c.value.getFloat(), std::strtof(number.c_str(), nullptr)) << text;
        else
            EXPECT_EQ(c.value.getDouble(), std::strtod(number.c_str(), nullptr)) << text;
    }
    // The cases include 5e-324, the smallest positive double, and 1.17549435e-38f, the smallest
    // normal float, to test round-tripping at the extremes.
    for (double value : {0.1, 1.0 / 3.0, 2.0 / 3.0 * 1e300, 5e-324, 123456.789e-20, -1.0 / 7.0})
        EXPECT_EQ(value, std::strtod(ddlib::doubleText(value).c_str(), nullptr)) << ddlib::doubleText(value);
    for (float value : {0.1f, 1.0f / 3.0f, 3.4e38f, 1.17549435e-38f, -1.0f / 7.0f})
        EXPECT_EQ(value, std::strtof(ddlib::floatText(value).c_str(), nullptr)) << ddlib::floatText(value);
    // A type's scaling factor is a double, written as such.
    ddlib::CallLog::clear();
    ddlib::CallLog::enable();
    CDDType type(ddTypeFloat);
    type.putScalingFactor(0.1 + 0.2);
    ddlib::CallLog::disable();
    // Index 1, since the type's construction is the first entry.
    EXPECT_EQ("CDDType.putScalingFactor(0.30000000000000004)", ddlib::CallLog::entries().at(1));
    std::string json;
    type.writeJson(json);
    EXPECT_NE(std::string::npos, json.find("\"scalingFactor\":0.30000000000000004")) << json;
    ddlib::CallLog::clear();
}

TEST(Json, WritesWindows1252TextsAsUtf8) {
    // Each byte becomes its Windows-1252 character in UTF-8, so 0xE4 gives C3 A4 and 0x80 gives E2
    // 82 AC. The quote, backslash and tab are escaped.
    EXPECT_EQ("\"\xC3\xA4\xE2\x82\xAC\\\"\\\\\\t\"", ddlib::jsonText("\xE4\x80\"\\\t"));
    EXPECT_EQ("\xC3\x9F", ddlib::cp1252ToUtf8("\xDF"));
    // 0x81, which Windows-1252 leaves undefined, becomes C2 81, the code point with the same
    // number.
    EXPECT_EQ("\xC2\x81", ddlib::cp1252ToUtf8("\x81"));
}

}  // namespace
