// The library calls of whole builders, one object of each form, in the
// forms the library offers: an enumerator built empty and then given its
// value, description and help; a bit enumerator built from its mask; a data
// item built empty and given its kind; the default and the initial value put
// on the type; the transaction inserted into the set the command hands out;
// a member item that names the member's object and copies its texts.
#include "core/text.h"
#include "registry/object_ids.h"
#include "tests/support/module_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

namespace trace = testsupport::trace;
using testsupport::ModuleTest;
using trace::Calls;

// Runs ModuleTest::SetUp before build(), so every test below can call callsOf on a module that is
// already built, without building it again.
class LibraryInterfaceTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        build();
    }
};

// Expected opening calls of a variable builder. An empty putLabel always comes first, and a second
// putLabel follows only for a non-empty label. A non-null help adds an empty putHelp and then the
// quoted one. The class calls come next, then the type. For example, variableStart("x", "",
// nullptr, {12}, 4) gives "new CDDVariable[x]", "CDDVariable[x].putLabel(\"\")", the class calls,
// "new CDDType(4)" and "CDDVariable[x].setTypeInfo(CDDType(4))".
Calls variableStart(const std::string& variable, const std::string& label, const char* help,
                    std::initializer_list<int> classes, int typeCode) {
    std::string name = "CDDVariable[" + variable + "]";
    Calls calls = {"new " + name, name + ".putLabel(\"\")"};
    if (!label.empty()) calls.push_back(name + ".putLabel(" + ddlib::quote(label) + ")");
    if (help) {
        calls.push_back(name + ".putHelp(\"\")");
        calls.push_back(name + ".putHelp(" + ddlib::quote(help) + ")");
    }
    // The class calls must stand between the texts and the type, because the comparison checks
    // order as well as content.
    trace::append(calls, trace::variableClasses(variable, classes));
    trace::append(calls, {"new CDDType(" + std::to_string(typeCode) + ")",
                          name + ".setTypeInfo(CDDType(" + std::to_string(typeCode) + "))"});
    return calls;
}

// putMaxEnumIndex(3) matches the four enumerators appended below, whose values run 0 to 3. The
// builder ends with putAttributesAvailable(true) after the last enumerator.
Calls enumeratedVariable() {
    Calls calls = variableStart("__MPX__software_rev", "", nullptr, {12}, 4);
    trace::append(calls, trace::onType("__MPX__software_rev", {"putSize(1)", "putMaxEnumIndex(3)"}));
    const char* revisions[] = {"20001 PBUS      ", "20100 PBUS      ", "20200 PBUS      ", "20202 PBUS      "};
    // The enumerator's value doubles as the index into revisions, so value 0 pairs with the first
    // text and value 3 with the last.
    for (int value = 0; value < 4; ++value)
        trace::append(calls, trace::enumerator("__MPX__software_rev", value, revisions[value]));
    calls.push_back("CDDVariable[__MPX__software_rev].putAttributesAvailable(true)");
    return calls;
}

// putInitialValue(int 0) names the variant's kind. An initial value given as another kind would
// log a different text and fail the comparison.
Calls variableWithInitialValue() {
    const std::string variable = "trans1_status_access";
    Calls calls = variableStart(variable, "Status access  |de|Zustand Zugriff  |fr|Accès état fonction  "
                                          "|it|Stato accesso"_t,
                                "Status access", {12}, 4);
    trace::append(calls, trace::onType(variable, {"putSize(1)", "putMaxEnumIndex(0)", "putInitialValue(int 0)"}));
    trace::append(calls, trace::enumerator(variable, 0, "Locked  |de|Verriegelt  |fr|Verrouillé  |it|Bloccato"_t));
    trace::append(calls, trace::enumerator(variable, 1, "Access customer  |de|Zugriff Kunde  |fr|Accès client  "
                                                        "|it|Accesso cliente"_t));
    trace::append(calls, trace::enumerator(variable, 2, "Access service  |de|Zugriff Service  |fr|Accès service  "
                                                        "|it|Accesso servizio"_t));
    // The three putHandling calls are expected in exactly this order, followed by
    // putAttributesAvailable(true) to close the builder.
    trace::append(calls, {"CDDVariable[" + variable + "].putHandling(0,false)",
                          "CDDVariable[" + variable + "].putHandling(1,false)",
                          "CDDVariable[" + variable + "].putHandling(1,true)",
                          "CDDVariable[" + variable + "].putAttributesAvailable(true)"});
    return calls;
}

// No help is passed, so no putHelp calls are expected. putDefaultValue comes last among the type's
// calls, after the size, scaling, formats and range.
Calls variableWithDefault() {
    Calls calls = variableStart("_MPXGSD_SIFlag", "SIFlag", nullptr, {12}, 2);
    trace::append(calls, trace::onType("_MPXGSD_SIFlag", {"putSize(1)", "putScalingFactor(1)", "putDisplayFormat(\"%d\")",
                                                          "putEditFormat(\"%d\")", "putMaxRangeNo(-1)",
                                                          "putDefaultValue(int 136)"}));
    calls.push_back("CDDVariable[_MPXGSD_SIFlag].putAttributesAvailable(true)");
    return calls;
}

// The transaction set is created and handed to the command first. The transaction is built with a
// request list holding the data item and a reply list. The set is then fetched back from the
// command for Insert(0). Only after that are the transaction, both lists and the block deleted.
Calls writeCommand() {
    const std::string command = "CDDCommand[write_trans1_alert_key]";
    Calls calls = {"new " + command,
                   command + ".putBlock(transducer_block_1)",
                   "new CDDIndex(4)",
                   command + ".setIndex(4)",
                   command + ".putOperation(3)",
                   "new CDDTransactionSet()",
                   command + ".setTransactionSet()",
                   "new CDDTransaction(0)",
                   "new CDDDataItemList()",
                   "CDDTransaction.setRequest()"};
    trace::append(calls, trace::dataItem("trans1_alert_key", 0, false));
    trace::append(calls, {"new CDDDataItemList()", "CDDTransaction.setReply()", command + ".getTransactionSet()",
                          "CDDTransactionSet.Insert(0)", "delete CDDTransaction", "delete CDDDataItemList",
                          "delete CDDDataItemList", command + ".putAttributesAvailable(true)",
                          "delete CDDBlock[transducer_block_1]"});
    return calls;
}

// The label and help of a variable whose texts other tests check: from the
// first class call on.
Calls bitEnumeratedVariable() {
    const std::string variable = "trans1_disabled_state_alarm_sum";
    // Starts at the first class call, because the test compares this list with the calls from
    // index 4 on.
    Calls calls = trace::variableClasses(variable, {9, 14});
    trace::append(calls, {"new CDDType(5)", "CDDVariable[" + variable + "].setTypeInfo(CDDType(5))"});
    // putMaxBitEnumIndex(32768) equals the larger of the two masks appended below: 0 and 32768,
    // which is 1 << 15.
    trace::append(calls, trace::onType(variable, {"putSize(2)", "putMaxBitEnumIndex(32768)"}));
    trace::append(calls, trace::bitEnumerator(variable, 0, "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  "
                                                           "|it|Nessun allarme  |es|No alarma"));
    trace::append(calls, trace::bitEnumerator(variable, 32768,
                                              "Parameter modification  |de|Parametersatz-Änderung  "
                                              "|fr|Modification du jeu de paramètres  |it|Modifica set di parametri  "
                                              "|es|Modificación de los parámetros"_t));
    trace::append(calls, {"CDDVariable[" + variable + "].putHandling(0,false)",
                          "CDDVariable[" + variable + "].putHandling(1,false)",
                          "CDDVariable[" + variable + "].putHandling(1,true)",
                          "CDDVariable[" + variable + "].putAttributesAvailable(true)",
                          // The two empty method definitions, when the builder ends.
                          "delete CDDDefinition", "delete CDDDefinition"});
    return calls;
}

// The member item of the transducer's measured-value page, from the new item
// to its deletion.
Calls memberItem() {
    // The menu item takes the variable's definition. It then finds the member by name in the
    // collection's member set and copies the member's description and its empty help. The
    // collection and member set are deleted before the item is added to the page's list with -1,
    // -1.
    return {"new CDDMenuItem()",
            "CDDVariable[phys_actual_error_code].getDefinition()",
            "CDDMenuItem.putDefinition(phys_actual_error_code)",
            "CDDCollection[profil_par].getMemberSet()",
            "CDDMemberSet.getItem(\"std_phys_actual_error_code\")",
            "CDDMember.getDescription()",
            "CDDMenuItem.putDescription(\"Act.Sys.Condition  |de|Akt.Syst.Zustand  |fr|Condition système actuel  "
            "|it|Condizioni attuale sistema\")"_t,
            "CDDMember.getHelp()",
            "CDDMenuItem.putHelp(\"\")",
            "delete CDDCollection[profil_par]",
            "delete CDDMemberSet",
            "CDDMenu[Page_display_trans1].getMenuItems()",
            "CDDMenuItemList.Add(phys_actual_error_code,-1,-1)",
            "delete CDDMenuItem"};
}

TEST_F(LibraryInterfaceTest, WholeBuildersMakeTheirCallsInTheLibrarysForms) {
    // Each object id is paired with the full call list its builder must make. These are compared
    // whole, apart from the object's creation.
    const std::pair<int32_t, Calls> whole[] = {
        {oid::__MPX__software_rev, enumeratedVariable()},
        {oid::trans1_status_access, variableWithInitialValue()},
        {oid::_MPXGSD_SIFlag, variableWithDefault()},
        {oid::write_trans1_alert_key, writeCommand()},
    };
    for (const auto& [id, expected] : whole) {
        Calls calls = callsOf(id);
        // callsOf makes the object before the log starts.
        calls.insert(calls.begin(), expected.front());
        // Streaming the definition's name makes a failure say which of the four objects went
        // wrong.
        EXPECT_EQ(expected, calls) << module->definition(id).nameBytes();
    }

    // For the bit variable, only the empty label and help at indexes 0 and 2 are checked. Indexes
    // 1 and 3 hold the real texts, so the full comparison starts at index 4. The ASSERT_GT keeps
    // bits.begin() + 4 inside the list.
    Calls bits = callsOf(oid::trans1_disabled_state_alarm_sum);
    ASSERT_GT(bits.size(), 4u);
    EXPECT_EQ("CDDVariable[trans1_disabled_state_alarm_sum].putLabel(\"\")", bits[0]);
    EXPECT_EQ("CDDVariable[trans1_disabled_state_alarm_sum].putHelp(\"\")", bits[2]);
    EXPECT_EQ(bitEnumeratedVariable(), Calls(bits.begin() + 4, bits.end()));

    Calls page = callsOf(oid::Page_display_trans1);
    Calls item = memberItem();
    // If the first call of the item is missing, start equals page.end(). The distance is then 0,
    // so the ASSERT_LE stops the test before the slice could run past the end.
    auto start = std::find(page.begin(), page.end(), item.front());
    ASSERT_LE(item.size(), static_cast<size_t>(page.end() - start));
    EXPECT_EQ(item, Calls(start, start + item.size()));
}

TEST_F(LibraryInterfaceTest, TheTopBitOfAMaskReachesTheLibraryAsANegativeLong) {
    // A bit enumerator's mask is a 32-bit long.
    ddlib::CallLog::clear();
    ddlib::CallLog::enable();
    {
        // 0x80000000u converted to int32_t is INT32_MIN, -2147483648, so the log shows the top bit
        // as a negative number.
        CDDBitEnumerator bit(static_cast<int32_t>(0x80000000u));
        EXPECT_EQ(INT32_MIN, bit.getMask());
    }
    ddlib::CallLog::disable();
    EXPECT_EQ((Calls{"new CDDBitEnumerator(-2147483648)", "delete CDDBitEnumerator"}), ddlib::CallLog::entries());
    // Clearing afterwards leaves no entries for a later test that reads the log.
    ddlib::CallLog::clear();
}

}  // namespace
