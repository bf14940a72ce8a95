// The physical block's profile parameters: the block object with its
// header, modes and alarm summaries, the identification, diagnosis and
// protection parameters,
// the diagnosis and reset pages, the identification tabs and the standard
// commands, filled as the description gives them; the factory-reset methods
// and the numeric software revision run on the scripted runtime.
#include "core/text.h"
#include "registry/object_ids.h"
#include "tests/physical_block_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <numeric>
#include <set>

namespace {

using physicaltest::numbersOf;
using physicaltest::tagsOf;
using physicaltest::textOf;
using physicaltest::textsOf;
using testsupport::LeakGuard;

// The UTF-8 of a text's Windows-1252 bytes (Latin-1 characters only), as dumps print it.
std::string utf8(const char* cp1252) {
    std::string out;
    for (const char* p = cp1252; *p; ++p) {
        auto c = static_cast<unsigned char>(*p);
        // Bytes below 0x80 are copied unchanged; the loop stops at the first zero byte, so the
        // argument must be zero-terminated.
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // Each byte from 0x80 up is treated as the code point of the same value and becomes
            // two bytes. For example 0xE9 gives 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) =
            // 0xA9. Only the top two bits reach the lead byte, so any byte 0x80..0xFF fits in two
            // bytes.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Holds the fixture's fills, dumps and call traces for one test, and adds a capture of one method
// run's collection calls.
class PhysicalBlockProfileTest : public physicaltest::PhysicalBlockFixture {
protected:
    // The library calls of one run that hand named values over.
    std::vector<std::string> namedValuesOf(int32_t id) {
        // Clearing before enabling keeps entries from earlier fills out of the capture. Disabling
        // right after the run limits the log to that run, and the final clear leaves the log empty
        // for the next capture.
        ddlib::CallLog::clear();
        ddlib::CallLog::enable();
        execute(id, false, 5);
        ddlib::CallLog::disable();
        std::vector<std::string> calls;
        for (const std::string& call : ddlib::CallLog::entries())
            if (call.find("CVBCollection") != std::string::npos) calls.push_back(call);
        ddlib::CallLog::clear();
        return calls;
    }
};

// These are the objects testsupport::objectsIn yields for the id range 663 to 757. The
// whole-subsystem test and the kind counts depend on exactly this range.
std::vector<int32_t> subsystem() { return testsupport::objectsIn({{663, 757}}); }

// --- The whole subsystem ----------------------------------------------------------

TEST_F(PhysicalBlockProfileTest, FillsEveryObjectTwiceAlikeAndRunsEveryMethodWithoutALeak) {
    // No object reads the host; a second fill dumps alike.
    testsupport::WholeFill expected;
    // For every object the fill visits, its dump must report attributes as available and must
    // equal a fresh jsonOf dump of the same id. That fresh dump is the second fill the comment
    // above compares against.
    expected.eachObject = [&](int32_t id, const testsupport::Filled& object) {
        EXPECT_NE(std::string::npos, object.json.find("\"attributesAvailable\":true"));
        EXPECT_EQ(object.json, jsonOf(id));
    };
    // The counts per kind add up to 47 + 36 + 6 + 5 + 1 = 95 objects. The 36 commands are the same
    // 36 listed in the command table further down.
    EXPECT_EQ((std::map<enumDDObjectKind, int>{
                  {ddKindVariable, 47}, {ddKindCommand, 36}, {ddKindMenu, 6}, {ddKindMethod, 5}, {ddKindBlock, 1}}),
              fillWhole(subsystem(), expected));
}

// --- Block object and header -------------------------------------------------------------

TEST_F(PhysicalBlockProfileTest, TheBlockObjectIsPhysicalBlockOne) {
    // Compares every call whose text starts with CDDBlock, made while filling the block object,
    // against the trace helper's expected sequence for physical_block with the arguments 0 and 1.
    EXPECT_EQ(testsupport::trace::blockObject("physical_block", 0, 1),
              callsStartingWith(oid::physical_block, "CDDBlock"));
    // textOf gives "(none)" here: the block object's dump carries no label value.
    EXPECT_EQ("(none)", textOf(jsonOf(oid::physical_block), "label"));
}

// Walks the header record fields by consecutive ids, from phys_blk_reserve to
// phys_blk_num_view_lists. This relies on the object ids of those twelve fields being contiguous
// and in record order.
TEST_F(PhysicalBlockProfileTest, TheBlockObjectRecordHasTwelveReadOnlyFieldsOfTwentyBytes) {
    std::vector<int64_t> sizes;
    for (int32_t id = oid::phys_blk_reserve; id <= oid::phys_blk_num_view_lists; ++id) {
        std::string json = jsonOf(id);
        SCOPED_TRACE(json);
        // at(0) throws rather than reading past the end when a dump has no size. A field without a
        // size fails this test with an exception.
        sizes.push_back(numbersOf(json, "size").at(0));
        EXPECT_NE(std::string::npos, json.find(R"("classes":[14],"handling":[1])"));
        EXPECT_EQ("de fr it es", tagsOf(textOf(json, "help")));
        // Only fields of type code 3 must carry the unsigned "%u" formats with scaling factor 1
        // and no range. Fields of other codes skip this check.
        if (numbersOf(json, "code").at(0) == 3) {
            EXPECT_NE(std::string::npos,
                      json.find(R"("scalingFactor":1,"displayFormats":["%u"],"editFormats":["%u"],"maxRangeNo":-1})"));
        }
    }
    // Sizes in record order. Their sum, 4×1 + 4 + 3×2 + 1 + 2×2 + 1 = 20, is checked on the next
    // line.
    EXPECT_EQ((std::vector<int64_t>{1, 1, 1, 1, 4, 2, 2, 2, 1, 2, 2, 1}), sizes);
    EXPECT_EQ(20, std::accumulate(sizes.begin(), sizes.end(), int64_t{0}));
}

// One header enumeration: its object id, the largest enumerator index its dump states, its
// enumerator values in order, and its default as textOf renders it ("(none)" when there is no
// default).
struct EnumerationCase {
    int32_t id;
    int64_t maxIndex;
    std::vector<int64_t> values;
    std::string defaultValue;
};

// The largest enumerator index is the description's, not derived from the
// values: 0 for the class although its only value is 250.
TEST_F(PhysicalBlockProfileTest, HeaderEnumerationsKeepTheirOwnLargestIndex) {
    // The profile type lists four values and states 16514, its largest value. The class states 0
    // although its value is 250, and the profile revision states 0 although it has eleven values.
    // So maxIndex must be read from the dump, never computed from the values.
    const EnumerationCase cases[] = {
        {oid::phys_blk_object, 1, {1}, "(none)"},
        {oid::phys_blk_parent_class, 1, {1}, "(none)"},
        {oid::phys_blk_class, 0, {250}, "int 250"},
        {oid::phys_blk_profile, 16514, {16385, 16386, 16513, 16514}, "(none)"},
        {oid::phys_blk_profile_rev, 0, {602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 768}, "int 768"},
    };
    for (const auto& c : cases) {
        std::string json = jsonOf(c.id);
        SCOPED_TRACE(json);
        // Each of the three checks runs for every case. SCOPED_TRACE prints the whole dump when
        // one of them fails.
        EXPECT_EQ(c.maxIndex, numbersOf(json, "maxEnumIndex").at(0));
        EXPECT_EQ(c.values, numbersOf(json, "value"));
        EXPECT_EQ(c.defaultValue, textOf(json, "defaultValue"));
    }
    std::string profiles = jsonOf(oid::phys_blk_profile);
    // Every profile description has French, Italian and Spanish sections but no German one. A
    // description gaining or losing a section changes the tag list and fails here.
    for (const std::string& description : textsOf(profiles, "description")) EXPECT_EQ("fr it es", tagsOf(description));
    // The Italian section keeps its two trailing blanks before the Spanish tag. Dumps are compared
    // byte for byte.
    EXPECT_NE(std::string::npos, profiles.find("|it|PROFIBUS PA, Simple ClassA  |es|"));
    // The last profile revision description carries no language sections at all, only the plain
    // text.
    EXPECT_EQ("3.0", textsOf(jsonOf(oid::phys_blk_profile_rev), "description").back());
}

TEST_F(PhysicalBlockProfileTest, HeaderTextsKeepTheirQuirks) {
    // The literal is converted with utf8 because the _t literal holds the Windows-1252 bytes,
    // while the dump prints UTF-8. Each section keeps its two blanks before the next tag, and the
    // Spanish one keeps its trailing blank.
    EXPECT_EQ(utf8("DD Revision  |de|DD-Revision  |fr|Révision DD  |it|Revisione DD  |es|Revisión DD "_t),
              textOf(jsonOf(oid::phys_blk_dd_rev), "label"));
    // This label has French, Italian and Spanish sections but no German one.
    EXPECT_EQ("fr it es", tagsOf(textOf(jsonOf(oid::phys_tag_desc), "label")));
    // The string tag has its size only; strategy and alert key default to 0.
    EXPECT_NE(std::string::npos, jsonOf(oid::phys_tag_desc).find(R"("handling":[0,1],"type":{"code":7,"size":32}})"));
    EXPECT_NE(std::string::npos, jsonOf(oid::phys_strategy).find(R"("handling":[0,1],"type":{"code":3,"size":2,)"));
    EXPECT_NE(std::string::npos, jsonOf(oid::phys_alert_key).find(R"("maxRangeNo":-1,"defaultValue":"int 0"}})"));
    EXPECT_NE(std::string::npos, jsonOf(oid::phys_st_rev).find(R"("handling":[1],"type":{"code":3,"size":2,)"));
}

// --- Modes and alarm summaries ----------------------------------------------------------

TEST_F(PhysicalBlockProfileTest, ModesListFiveCodesWithAutoAsDefault) {
    const std::map<int32_t, std::string> expected = {
        {oid::phys_target_mode, R"("classes":[14],"handling":[0,1],"type":{"code":4,"size":1,"maxEnumIndex":0,)"},
        {oid::phys_actual_mode, R"("classes":[9,14],"handling":[1],"type":{"code":4,"size":1,"maxEnumIndex":0,)"},
        {oid::phys_permitted_mode, R"("classes":[14],"handling":[1],"type":{"code":5,"size":1,"maxBitEnumIndex":0,)"},
        {oid::phys_normal_mode, R"("classes":[14],"handling":[1],"type":{"code":4,"size":1,"maxEnumIndex":0,)"},
    };
    for (const auto& [id, fragment] : expected) {
        std::string json = jsonOf(id);
        SCOPED_TRACE(json);
        EXPECT_NE(std::string::npos, json.find(fragment));
        // The five codes are 2, 8, 16, 32 and 128. The default "int 8" is the second of them,
        // which is why the description at index 1 must read AUTO.
        EXPECT_EQ((std::vector<int64_t>{2, 8, 16, 32, 128}),
                  numbersOf(json, id == oid::phys_permitted_mode ? "mask" : "value"));
        EXPECT_EQ("int 8", textOf(json, "defaultValue"));
        auto descriptions = textsOf(json, "description");
        // The first description ends in a blank. Trimming label texts would fail this check.
        EXPECT_EQ(' ', descriptions.at(0).back());
        EXPECT_EQ("AUTO", descriptions.at(1));
        EXPECT_EQ("MAN", descriptions.at(2));
    }
}

TEST_F(PhysicalBlockProfileTest, AlarmSummariesHaveTwoBitsEachWithAnEmptyMethod) {
    // Walks the alarm summaries from the current-state one to the disabled-state one by
    // consecutive ids. This relies on those ids being contiguous.
    for (int32_t id = oid::phys_current_state_alarm_sum; id <= oid::phys_disabled_state_alarm_sum; ++id) {
        std::string json = jsonOf(id);
        SCOPED_TRACE(json);
        EXPECT_NE(std::string::npos,
                  json.find(R"("classes":[9,14],"handling":[1],"type":{"code":5,"size":2,"maxBitEnumIndex":0,)"));
        // A two-byte bit enumeration with the masks 0 and 32768, which is 1 << 15, the highest bit
        // of 16.
        EXPECT_EQ((std::vector<int64_t>{0, 32768}), numbersOf(json, "mask"));
        // Both enumerators carry a method entry, and both entries are empty strings rather than
        // absent.
        EXPECT_EQ((std::vector<std::string>{"", ""}), textsOf(json, "method"));
        EXPECT_EQ("int 0", textOf(json, "defaultValue"));
        // One label, one help, one clearing of the classes: the steps run once.
        auto calls = callsOf(id);
        // Counts the recorded fill calls containing a fragment, so a step repeated by mistake
        // shows up as a higher count.
        auto count = [&](const std::string& fragment) {
            return std::count_if(calls.begin(), calls.end(),
                                 [&](const std::string& call) { return call.find(fragment) != std::string::npos; });
        };
        EXPECT_EQ(2, count("].putLabel("));
        EXPECT_EQ(2, count("].putHelp("));
        EXPECT_EQ(1, count("putClassInfo(12,false)"));
        // Two putMethod calls, one per enumerator, matching the two masks and the two empty method
        // strings checked above.
        EXPECT_EQ(2, count("CDDBitEnumerator.putMethod("));
    }
}

// --- Identification ---------------------------------------------------------------------------

TEST_F(PhysicalBlockProfileTest, TheManufacturerTableHasTheCodesOneToOneHundredThirteenAndTheReservedOnes) {
    std::string json = jsonOf(oid::phys_device_man_id);
    // Builds the codes 1 to 113 with iota, then appends the four reserved codes 250 to 253, for
    // 117 values in all.
    std::vector<int64_t> expected(113);
    std::iota(expected.begin(), expected.end(), 1);
    expected.insert(expected.end(), {250, 251, 252, 253});
    EXPECT_EQ(expected, numbersOf(json, "value"));
    // Here the stated largest index, 253, equals the largest value, unlike the class and profile
    // revision enumerations earlier.
    EXPECT_EQ(253, numbersOf(json, "maxEnumIndex").at(0));
    // The default 17 is the value at index 16, because the codes start at 1. The description
    // checked at index 16 is therefore the default maker's name.
    EXPECT_EQ("int 17", textOf(json, "defaultValue"));
    auto descriptions = textsOf(json, "description");
    ASSERT_EQ(117u, descriptions.size());
    EXPECT_EQ("Torvani", descriptions.at(16));
    // Index 113 is the first reserved code, 250. Unlike the makers' names, it has all four
    // language sections.
    EXPECT_EQ("de fr it es", tagsOf(descriptions.at(113)));
    EXPECT_EQ("Special", descriptions.at(116).substr(0, 7));
    // Every code has a name of its own; none of the makers' names has language sections.
    EXPECT_EQ(117u, std::set<std::string>(descriptions.begin(), descriptions.end()).size());
    for (size_t i = 0; i < 113; ++i) EXPECT_EQ("", tagsOf(descriptions[i]));
    auto helps = textsOf(json, "help");
    // The first help belongs to the variable itself. The remaining 117 belong to the enumerators,
    // in value order, and must all be empty.
    ASSERT_EQ(118u, helps.size());  // the variable's, then one per enumerator
    EXPECT_EQ(std::vector<std::string>(117, ""), std::vector<std::string>(helps.begin() + 1, helps.end()));
}

TEST_F(PhysicalBlockProfileTest, IdentificationTextsHaveTheirSizesDefaultsAndHandling) {
    // One identification text: its object id, and the dump fragment that must directly follow
    // "classes":[14].
    struct Case {
        int32_t id;
        std::string fragment;
    };
    const Case cases[] = {
        {oid::phys_software_rev, R"("handling":[1],"type":{"code":7,"size":16,"defaultValue":"chars \"1\""}})"},
        {oid::phys_hardware_rev, R"("handling":[1],"type":{"code":7,"size":16,"defaultValue":"chars \"1\""}})"},
        {oid::phys_device_ser_num, R"("handling":[1],"type":{"code":7,"size":16}})"},
        {oid::phys_device_certification,
         R"("handling":[1],"type":{"code":7,"size":32,"defaultValue":"chars \"CE,NE21, Exmarking see plate\""}})"},
        {oid::phys_descriptor, R"("handling":[0,1],"type":{"code":7,"size":32,"defaultValue":"chars \"\""}})"},
        {oid::phys_message, R"("handling":[0,1],"type":{"code":7,"size":32,"defaultValue":"chars \"\""}})"},
        {oid::phys_install_date, R"("handling":[0,1],"type":{"code":7,"size":16,"defaultValue":"chars \"\""}})"},
    };
    for (const auto& c : cases) {
        std::string json = jsonOf(c.id);
        // The class list is prefixed to each fragment, so handling and type must come right after
        // it in the dump. The streamed dump is printed when this check fails.
        EXPECT_NE(std::string::npos, json.find(R"("classes":[14],)" + c.fragment)) << json;
        EXPECT_EQ("de fr it es", tagsOf(textOf(json, "help"))) << json;
    }
    // The descriptor's and the message's helps differ by the word "specific"; each is matched on
    // its own sentence.
    EXPECT_NE(std::string::npos,
              textOf(jsonOf(oid::phys_descriptor), "help").find("There is no specific recommended use."));
    EXPECT_NE(std::string::npos, textOf(jsonOf(oid::phys_message), "help").find("There is no recommended use."));
}

// --- Diagnosis and protection -----------------------------------------------------------------

TEST_F(PhysicalBlockProfileTest, DiagnosisBitsComeOctetByOctetAndTheMaskPassesItsLargestMaskAsALong) {
    // The library's long is 32 bits: the mask 0x80000000 reaches it as -2147483648.
    const std::vector<int64_t> bits = {0x01000000, 0x02000000, 0x04000000, 0x08000000, 0x10000000, 0x20000000,
                                       0x40000000, INT32_MIN,  0x00010000, 0x00020000, 0x00040000, 0x00080000,
                                       0x00100000, 0x00200000, 0x00400000, 0x00800000, 0x00000080};
    // The diagnosis carries the same 17 bits as the mask, preceded by an extra enumerator with
    // mask 0 whose description starts with "Status OK".
    std::string diagnosis = jsonOf(oid::phys_diagnosis);
    // Puts the 0 of "Status OK" in front of the 17 bits, so this vector matches the diagnosis mask
    // list in dump order.
    std::vector<int64_t> withStatusOk = {0};
    withStatusOk.insert(withStatusOk.end(), bits.begin(), bits.end());
    // The bits come octet by octet: 0x01000000 up to 0x80000000, then 0x00010000 up to 0x00800000,
    // then 0x00000080 alone. They are not in ascending numeric order.
    EXPECT_EQ(withStatusOk, numbersOf(diagnosis, "mask"));
    EXPECT_EQ("Status OK", textOf(diagnosis, "description").substr(0, 9));
    EXPECT_NE(std::string::npos, diagnosis.find(R"("classes":[9,14],"handling":[1],"type":{"code":5,"size":4,)"
                                                R"("maxBitEnumIndex":0,)"));
    EXPECT_EQ("int 0", textOf(diagnosis, "defaultValue"));

    std::string mask = jsonOf(oid::phys_diagnosis_mask);
    EXPECT_EQ(bits, numbersOf(mask, "mask"));
    EXPECT_EQ("(none)", textOf(mask, "defaultValue"));
    // The mask's largest bit index is handed to the library as -2147483648, the 32-bit reading of
    // 0x80000000.
    EXPECT_EQ(std::vector<std::string>{"CDDType.putMaxBitEnumIndex(-2147483648)"},
              callsStartingWith(oid::phys_diagnosis_mask, "CDDType.putMaxBitEnumIndex"));
    // The dump keeps the negative value too; it is not widened back to 2147483648.
    EXPECT_EQ(std::vector<int64_t>{INT32_MIN}, numbersOf(mask, "maxBitEnumIndex"));

    // Both share the descriptions and helps; four helps have no English part.
    auto helps = textsOf(mask, "help");
    // Drops the variable's own help, so index i of helps belongs to bits[i].
    helps.erase(helps.begin());  // the variable's own
    auto diagnosisHelps = textsOf(diagnosis, "help");
    // The diagnosis has two helps ahead of its bit helps: its own and the one for "Status OK".
    // Skipping both lines them up with the mask's helps.
    EXPECT_EQ(helps, std::vector<std::string>(diagnosisHelps.begin() + 2, diagnosisHelps.end()));
    // Map from a bit's index to its help. Index 5 is 0x20000000, 7 is 0x80000000, 10 is 0x00040000
    // and 11 is 0x00080000. Each of these helps starts with blanks and a later language tag, with
    // no English text first.
    const std::map<size_t, std::string> withoutEnglish = {
        {5, utf8("  |es|Error de medición. "_t)},
        {7, utf8("  |it|Autocompensazione errata.  |es|Error en la autocompensación."_t)},
        {10, utf8("  |es|Configuración no válida. "_t)},
        {11, "  |es|Ejecutado reinicio (arranque en caliente)"},
    };
    for (size_t i = 0; i < helps.size(); ++i) {
        SCOPED_TRACE(i);
        // Index 15, bit 0x00800000, is the only bit whose help has all four sections. Every other
        // bit outside the map has an empty help.
        if (withoutEnglish.count(i)) EXPECT_EQ(withoutEnglish.at(i), helps[i]);
        else if (i == 15) EXPECT_EQ("de fr it es", tagsOf(helps[i]));
        else EXPECT_EQ("", helps[i]);
    }
    for (const std::string& description : textsOf(mask, "description"))
        EXPECT_EQ("de fr it es", tagsOf(description)) << description;
    // One method entry per bit, 17 in all, although the mask states no default.
    EXPECT_EQ(17u, textsOf(mask, "method").size());
}

TEST_F(PhysicalBlockProfileTest, ProtectionParametersAreAsTheProfileDefinesThem) {
    // Write locking is an enumeration with the values 2457 and 0, and 2457 as its default. Only
    // its second description has sections, and those are German, French and Italian, with no
    // Spanish.
    std::string locking = jsonOf(oid::phys_write_locking);
    EXPECT_NE(std::string::npos, locking.find(R"("handling":[0,1],"type":{"code":4,"size":2,"maxEnumIndex":0,)"));
    EXPECT_EQ((std::vector<int64_t>{2457, 0}), numbersOf(locking, "value"));
    EXPECT_EQ("int 2457", textOf(locking, "defaultValue"));
    EXPECT_EQ("de fr it", tagsOf(textsOf(locking, "description").at(1)));

    // The hardware write protection is read only (handling 1) and defaults to 0, the second of its
    // values 1 and 0.
    std::string protection = jsonOf(oid::phys_hw_write_protection);
    EXPECT_NE(std::string::npos, protection.find(R"("handling":[1],"type":{"code":4,"size":1,"maxEnumIndex":0,)"));
    EXPECT_EQ((std::vector<int64_t>{1, 0}), numbersOf(protection, "value"));
    EXPECT_EQ("int 0", textOf(protection, "defaultValue"));

    // The factory reset parameter is a signed two-byte integer (code 2, "%d") that the host can
    // write. The reset methods below write their codes into it.
    EXPECT_NE(std::string::npos, jsonOf(oid::phys_factory_reset)
                                     .find(R"("classes":[14],"handling":[0,1],"type":{"code":2,"size":2,)"
                                           R"("scalingFactor":1,"displayFormats":["%d"],"editFormats":["%d"],)"
                                           R"("maxRangeNo":-1}})"));
    // The diagnosis extension and its mask are six-byte fields of code 7. Only the extension is
    // also in class 9, like the diagnosis itself.
    EXPECT_NE(
        std::string::npos,
        jsonOf(oid::phys_diagnosis_extension).find(R"("classes":[9,14],"handling":[1],"type":{"code":7,"size":6}})"));
    EXPECT_NE(std::string::npos, jsonOf(oid::phys_diagnosis_extension_mask)
                                     .find(R"("classes":[14],"handling":[1],"type":{"code":7,"size":6}})"));
    // Three labels keep three blanks before one tag.
    EXPECT_NE(std::string::npos, textOf(jsonOf(oid::phys_diagnosis), "label").find("appareil   |it|"));
    EXPECT_NE(std::string::npos, textOf(jsonOf(oid::phys_diagnosis_mask), "label").find("Mask   |de|"));
    EXPECT_NE(std::string::npos,
              textOf(jsonOf(oid::phys_diagnosis_extension_mask), "label").find("diagnostica   |es|"));
}

// --- Pages, tabs and method builders ----------------------------------------------------------

TEST_F(PhysicalBlockProfileTest, PagesPutTheirAccessAfterTheItemsAndTabsBeforeTheLabel) {
    // Turns the recorded calls on one menu into bare method names, in order. For example
    // "CDDMenu[Page_reset].putLabel(...)" becomes "putLabel". Calls whose method starts with "get"
    // are dropped, so only the steps that set something are compared.
    auto order = [&](int32_t id) {
        std::vector<std::string> steps;
        for (const std::string& call : callsStartingWith(id, "CDDMenu[" + nameOf(id) + "]")) {
            std::string step = call.substr(call.find("].") + 2);
            if (step.rfind("get", 0) != 0) steps.push_back(step.substr(0, step.find('(')));
        }
        return steps;
    };
    // The diagnosis page has two labels and no help. Both pages put their items before their
    // access, and the attributes come last.
    EXPECT_EQ((std::vector<std::string>{"putLabel", "putLabel", "setMenuItems", "putAccess", "putAttributesAvailable"}),
              order(oid::Page_diagnosis_phys_block));
    EXPECT_EQ((std::vector<std::string>{"putLabel", "putLabel", "putHelp", "putHelp", "setMenuItems", "putAccess",
                                        "putAttributesAvailable"}),
              order(oid::Page_reset));
    // Each of the four tabs puts its access first, before its two labels.
    for (int32_t tab : {oid::Tab_s_ident, oid::Tab_s_ident_opunit, oid::Tab_s_certificates, oid::Tab_s_ident_device})
        EXPECT_EQ((std::vector<std::string>{"putAccess", "putLabel", "putLabel", "setMenuItems",
                                            "putAttributesAvailable"}),
                  order(tab));

    // The dump is cut at "access" and compared to its end, so nothing may follow the item list.
    // The second jsonOf call gives the same text as the first, since dumps are alike, as the
    // whole-subsystem test checks.
    EXPECT_EQ(
        R"("access":0,"items":[{"item":"phys_blk_object"},{"item":"phys_blk_parent_class"},)"
        R"({"item":"phys_blk_class"},{"item":"phys_blk_dd_reference"},{"item":"phys_blk_dd_rev"},)"
        R"({"item":"phys_blk_profile"},{"item":"phys_blk_profile_rev"},{"item":"phys_st_rev"},)"
        R"({"item":"phys_actual_mode"}]})",
        jsonOf(oid::Page_diagnosis_phys_block).substr(jsonOf(oid::Page_diagnosis_phys_block).find("\"access\"")));
    EXPECT_NE(std::string::npos, jsonOf(oid::Page_reset)
                                     .find(R"("access":0,"items":[{"item":"phys_diagnosis"},)"
                                           R"({"item":"method_phys_factory_reset_params"},)"
                                           R"({"item":"method_phys_factory_reset_warm"},)"
                                           R"({"item":"method_phys_factory_reset_address"}]})"));
    EXPECT_EQ("de fr it es", tagsOf(textOf(jsonOf(oid::Page_reset), "help")));
    // Only the serial number carries the qualification 1 in this tab. Every other item has no
    // qualifications entry.
    EXPECT_NE(std::string::npos, jsonOf(oid::Tab_s_ident_device)
                                     .find(R"("items":[{"item":"phys_device_man_id"},{"item":"phys_device_id"},)"
                                           R"({"item":"phys_device_ser_num","qualifications":[1]},)"
                                           R"({"item":"phys_software_rev"},{"item":"phys_hardware_rev"},)"
                                           R"({"item":"phys_blk_profile_rev"},{"item":"phys_st_rev"},)"
                                           R"({"item":"phys_ident_number"},{"item":"phys_install_date"}]})"));
    EXPECT_NE(std::string::npos, jsonOf(oid::Tab_s_certificates)
                                     .find(R"("items":[{"item":"phys_device_certification","qualifications":[1]}]})"));
    // The identification tab holds the other two tabs as its items, in this order.
    EXPECT_NE(std::string::npos, jsonOf(oid::Tab_s_ident)
                                     .find(R"("items":[{"item":"Tab_s_ident_opunit"},)"
                                           R"({"item":"Tab_s_ident_device"}]})"));
}

TEST_F(PhysicalBlockProfileTest, ResetMethodsPutTheirAccessBeforeTheLabelAndTheRevisionMethodAfterIt) {
    // Reduces a method's recorded calls to its steps. putClassInfo calls without "true" are
    // skipped, as are constructions and getClass calls. Each kept call is cut from after its first
    // dot up to its first closing parenthesis, so "CDDMethodClass.putClassInfo(14,true)" becomes
    // "putClassInfo(14,true)".
    auto order = [&](int32_t id) {
        std::vector<std::string> steps;
        for (const std::string& call : callsOf(id)) {
            if (call.rfind("CDDMethodClass.putClassInfo(", 0) == 0 && call.find("true") == std::string::npos) continue;
            if (call.rfind("new ", 0) == 0 || call.find(".getClass()") != std::string::npos) continue;
            std::string step = call.substr(call.find('.') + 1);
            steps.push_back(step.substr(0, step.find(')') + 1));
        }
        return steps;
    };
    // Walks the four reset methods by consecutive ids, from the params one to the device-specific
    // one.
    for (int32_t id = oid::method_phys_factory_reset_params; id <= oid::method_phys_factory_reset_device_specific;
         ++id) {
        auto steps = order(id);
        // ASSERT stops this test on a wrong step count, so the indexed reads below never go out of
        // range.
        ASSERT_EQ(5u, steps.size()) << nameOf(id);
        EXPECT_EQ("putClassInfo(14,true)", steps[0]);
        EXPECT_EQ("putAccess(0)", steps[1]);
        // Only the first eight characters are compared, because a label text containing ')' is cut
        // short by the lambda above.
        EXPECT_EQ("putLabel", steps[2].substr(0, 8));
        EXPECT_EQ("putValidity(true)", steps[3]);
    }
    // The revision method puts its label before its access, the reverse of the reset methods, and
    // its label is the plain text "GetNumericSoftwareRevision".
    EXPECT_EQ((std::vector<std::string>{"putClassInfo(14,true)", "putLabel(\"GetNumericSoftwareRevision\")",
                                        "putAccess(0)", "putValidity(true)", "putAttributesAvailable(true)"}),
              order(oid::GetNumericSoftwareRevision));
    // The factory reset method is labelled like the parameter it writes.
    EXPECT_EQ(textOf(jsonOf(oid::phys_factory_reset), "label"),
              textOf(jsonOf(oid::method_phys_factory_reset_params), "label"));
}

TEST_F(PhysicalBlockProfileTest, RevisionCharactersShareOneLabelAndNoHelp) {
    const std::string label = textOf(jsonOf(oid::phys_software_rev), "label");
    // Walks the revision characters by consecutive ids, from the numeric one to the rest. Each
    // reuses the software revision's label, has no help and is read only.
    for (int32_t id = oid::phys_software_rev_numeric; id <= oid::phys_software_rev_rest; ++id) {
        std::string json = jsonOf(id);
        SCOPED_TRACE(json);
        EXPECT_EQ(label, textOf(json, "label"));
        EXPECT_EQ("(none)", textOf(json, "help"));
        EXPECT_NE(std::string::npos, json.find(R"("handling":[1])"));
    }
    // The numeric revision is an unsigned two-byte field in class 12, defaulting to 0. The
    // revision method writes its result into it.
    EXPECT_NE(std::string::npos, jsonOf(oid::phys_software_rev_numeric)
                                     .find(R"("classes":[12],"handling":[1],"type":{"code":3,"size":2,)"
                                           R"("scalingFactor":1,"displayFormats":["%u"],"editFormats":["%u"],)"
                                           R"("maxRangeNo":-1,"defaultValue":"int 0"}})"));
    // Character position 3 is a single unsigned byte of code 3 in class 14, while the rest is a
    // ten-byte text of code 7.
    EXPECT_NE(std::string::npos, jsonOf(oid::phys_software_rev_003)
                                     .find(R"("classes":[14],"handling":[1],)"
                                           R"("type":{"code":3,"size":1,)"));
    EXPECT_NE(std::string::npos, jsonOf(oid::phys_software_rev_rest).find(R"("type":{"code":7,"size":10}})"));
}

// --- Commands ----------------------------------------------------------------------------------

struct CommandCase {
    // One standard command: its object id, the relative index it addresses, and the object ids of
    // the variables it carries, in order.
    int32_t id;
    int64_t index;
    std::vector<int32_t> variables;
};

// Every command addresses the physical block; a read carries its variables
// in the reply with an empty request, a write its one variable in the
// request with an empty reply; every mask is 0. The hand-over lists the same
// variables.
TEST_F(PhysicalBlockProfileTest, StandardCommandsAddressTheBlockByRelativeIndex) {
    // The commands run in ascending index from 0 to 25. A read and a write share their index, 23
    // is absent, and index 8 holds both the text and the numeric software revision. read_phys_blk
    // carries the twelve header fields 684 to 695.
    const CommandCase cases[] = {
        {oid::read_phys_blk, 0, {684, 685, 686, 687, 688, 689, 690, 691, 692, 693, 694, 695}},
        {oid::read_phys_st_rev, 1, {696}},
        {oid::read_phys_tag_desc, 2, {697}},
        {oid::write_phys_tag_desc, 2, {697}},
        {oid::read_phys_strategy, 3, {698}},
        {oid::write_phys_strategy, 3, {698}},
        {oid::read_phys_alert_key, 4, {699}},
        {oid::write_phys_alert_key, 4, {699}},
        {oid::read_phys_target_mode, 5, {700}},
        {oid::write_phys_target_mode, 5, {700}},
        {oid::read_phys_mode, 6, {701, 702, 703}},
        {oid::read_phys_alarm, 7, {704, 705, 706, 707}},
        {oid::read_phys_software_rev, 8, {708}},
        {oid::read_phys_software_rev_numeric, 8, {673, 674, 675, 676, 677, 678, 679}},
        {oid::read_phys_hardware_rev, 9, {709}},
        {oid::read_phys_device_man_id, 10, {710}},
        {oid::read_phys_device_id, 11, {2839}},
        {oid::read_phys_device_ser_num, 12, {711}},
        {oid::read_phys_diagnosis, 13, {712}},
        {oid::read_phys_diagnosis_extension, 14, {714}},
        {oid::read_phys_diagnosis_mask, 15, {713}},
        {oid::read_phys_diagnosis_extension_mask, 16, {715}},
        {oid::read_phys_device_certification, 17, {716}},
        {oid::read_phys_write_locking, 18, {717}},
        {oid::write_phys_write_locking, 18, {717}},
        {oid::read_phys_factory_reset, 19, {718}},
        {oid::write_phys_factory_reset, 19, {718}},
        {oid::read_phys_descriptor, 20, {719}},
        {oid::write_phys_descriptor, 20, {719}},
        {oid::read_phys_message, 21, {720}},
        {oid::write_phys_message, 21, {720}},
        {oid::read_phys_install_date, 22, {721}},
        {oid::write_phys_install_date, 22, {721}},
        {oid::read_phys_ident_number, 24, {2628}},
        {oid::write_phys_ident_number, 24, {2628}},
        {oid::read_phys_hw_write_protection, 25, {722}},
    };
    // std::size counts the table. The 36 entries match the 36 commands the whole-subsystem fill
    // reports.
    ASSERT_EQ(36u, std::size(cases));
    // Maps each command to the variable lists its transactions handed over: the request list
    // first, the reply list second.
    std::map<int32_t, std::pair<std::vector<int32_t>, std::vector<int32_t>>> handedOver;
    for (const auto& record : host->store().transactions())
        (record.reply ? handedOver[record.command].second : handedOver[record.command].first) = record.variables;
    for (const auto& c : cases) {
        std::string json = jsonOf(c.id);
        SCOPED_TRACE(json);
        // Whether a command writes is taken from its name prefix, so every entry named write_ must
        // be a write operation (3).
        bool write = nameOf(c.id).rfind("write_", 0) == 0;
        std::string items;
        // Builds the comma-separated data items, each of kind 1 with mask 0, in the table's
        // variable order.
        for (int32_t variable : c.variables)
            items += std::string(items.empty() ? "" : ",") + R"({"kind":1,"variable":")" + nameOf(variable) +
                     R"(","mask":0})";
        // A write puts its items in the request and leaves the reply empty. A read does the
        // reverse. The dump is compared from "block" to its end.
        EXPECT_EQ(R"("block":"physical_block","index":)" + std::to_string(c.index) + R"(,"operation":)" +
                      (write ? "3" : "2") + R"(,"transactions":[{"number":0,"request":[)" + (write ? items : "") +
                      R"(],"reply":[)" + (write ? "" : items) + "]}]}",
                  json.substr(json.find("\"block\"")));
        // Lists missing from the host record default to empty through operator[], which matches
        // the empty side of each command.
        EXPECT_EQ(write ? c.variables : std::vector<int32_t>{}, handedOver[c.id].first);
        EXPECT_EQ(write ? std::vector<int32_t>{} : c.variables, handedOver[c.id].second);
    }
}

// The whole fill of a command, call by call: each data item is complete
// (kind, reference, mask) before the builder asks the transaction for the
// list it goes to, anew for every item.
std::vector<std::string> commandCalls(const std::string& name, const std::string& block, int index, bool write,
                                      const std::vector<std::pair<std::string, int32_t>>& items) {
    // The expected call trace of one command fill. Block, index and operation come first, then one
    // transaction numbered 0 with its request list.
    const std::string command = "CDDCommand[" + name + "]";
    testsupport::trace::Calls calls = {command + ".putBlock(" + block + ")",
                                       "new CDDIndex(" + std::to_string(index) + ")",
                                       command + ".setIndex(" + std::to_string(index) + ")",
                                       command + ".putOperation(" + (write ? "3" : "2") + ")",
                                       "new CDDTransactionSet()",
                                       command + ".setTransactionSet()",
                                       "new CDDTransaction(0)",
                                       "new CDDDataItemList()",
                                       "CDDTransaction.setRequest()"};
    // A read creates its reply list before its items and puts the items into it (the third
    // argument of dataItem is !write). A write adds its reply list only after its items have gone
    // into the request.
    if (!write) testsupport::trace::append(calls, {"new CDDDataItemList()", "CDDTransaction.setReply()"});
    for (const auto& [variable, mask] : items)
        testsupport::trace::append(calls, testsupport::trace::dataItem(variable, mask, !write));
    if (write) testsupport::trace::append(calls, {"new CDDDataItemList()", "CDDTransaction.setReply()"});
    // The transaction is inserted at 0 before the transaction and both lists are deleted. The
    // block is deleted last, after the attributes are marked available.
    testsupport::trace::append(calls, {command + ".getTransactionSet()", "CDDTransactionSet.Insert(0)",
                                       "delete CDDTransaction", "delete CDDDataItemList", "delete CDDDataItemList",
                                       command + ".putAttributesAvailable(true)", "delete CDDBlock[" + block + "]"});
    return calls;
}

TEST_F(PhysicalBlockProfileTest, ACommandAsksForItsListAnewForEveryItem) {
    // Lists the twelve header field names, each with mask 0, in id order, which is their order in
    // read_phys_blk.
    std::vector<std::pair<std::string, int32_t>> record;
    for (int32_t id = oid::phys_blk_reserve; id <= oid::phys_blk_num_view_lists; ++id)
        record.emplace_back(nameOf(id), 0);
    ASSERT_EQ(12u, record.size());
    EXPECT_EQ(commandCalls("read_phys_blk", "physical_block", 0, false, record), callsOf(oid::read_phys_blk));
    EXPECT_EQ(commandCalls("write_phys_factory_reset", "physical_block", 19, true, {{"phys_factory_reset", 0}}),
              callsOf(oid::write_phys_factory_reset));
    // The input value command splits its status byte over two items, with the masks 0xFC and 0x03.
    // The two masks do not overlap and together cover 0xFF.
    EXPECT_EQ(commandCalls("read_phys_pa_input_value", "physical_block", 41, false,
                           {{"phys_pa_input_value", 0}, {"phys_pa_input_value_quality", 0xFC},
                            {"phys_pa_input_value_limit", 0x03}}),
              callsOf(oid::read_phys_pa_input_value));
    // The same call shape holds for a write on another block, function_block_2, at index 37.
    EXPECT_EQ(commandCalls("write_TOT1_overflow", "function_block_2", 37, true, {{"TOT1_overflow", 0}}),
              callsOf(oid::write_TOT1_overflow));
}

TEST_F(PhysicalBlockProfileTest, ACommandDeletesTheBlockItObtainedAlsoWhenTheLibraryThrows) {
    // The guard checks on scope exit that every object created in this test was also deleted,
    // including the block obtained before the throw.
    LeakGuard guard;
    // Arms the host to throw on getBlock, given 1 as its second argument. The fill below runs into
    // it.
    host->throwOn("getBlock", 1);
    std::unique_ptr<CDDObject> command(ddNewObjectOfKind(module->definition(oid::read_phys_blk)));
    // The host error must reach the caller rather than be swallowed. The command object itself is
    // released by the unique_ptr.
    EXPECT_THROW(module->calculateObjectAttributes(1, command.get()), standin::HostError);
    // Once getBlock gives no answer, the write command's fill ends with attributesAvailable unset,
    // neither true nor false.
    host->noAnswerFrom("getBlock");
    EXPECT_EQ(std::nullopt, fill(oid::write_phys_factory_reset)->attributesAvailable());
}

// --- The reset methods ------------------------------------------------------------------------

struct ResetCase {
    // One reset run: the method's id, the ordinals of the communication checks that report an
    // error, whether the run goes on after a failure, the result the scripted edit returns, and
    // the expected call trace.
    int32_t id;
    std::set<int> failingCalls;
    bool continueOnFailure;
    int editResult;
    std::vector<std::string> body;
};

TEST_F(PhysicalBlockProfileTest, ResetMethodsWriteTheirCodeAndSaveTwice) {
    // The runtime receives the texts' Windows-1252 bytes.
    const std::string factory =
        "displayMessage(\"Factory Reset  |de|Rücksetzen in Auslieferzustand  |fr|Remise à l'état de livraison  "
        "|it|Reset allo stato d fornitura  |es|Reposición al estado original de suministro\",0)"_t;
    const std::string warm =
        "displayMessage(\"Warm start|de|Warmstart|fr|Démarrage à chaud|it|Avvio a caldo|sp|Arranque en caliente\",0)"_t;
    const std::string edit =
        "editVariable(\"Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset\",0,phys_factory_reset)"_t;
    // From the cases below, ordinal 1 is the check right after the message or the edit, and
    // ordinal 2 the check after the write. The address reset writes first, so its ordinal 1 is the
    // check after its write.
    const std::string ok = "hasCommunicationError -> false", error = "hasCommunicationError -> true";
    const std::string write = "writeCommand(write_phys_factory_reset)";
    // A failure without continuing reports the error, then fails with 0 and aborts with -2.
    // Nothing is saved after it.
    const std::vector<std::string> fail = {error, "failMethod(0)", "abortMethod(-2)"};
    // Concatenates the parts of a trace in order, so each case is written as its steps followed by
    // the shared ending.
    auto join = [](std::vector<std::vector<std::string>> catalogue) {
        std::vector<std::string> all;
        for (auto& part : catalogue) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    // Every run that gets to its end saves twice.
    const std::vector<std::string> saved = {"saveValues", "saveValues"};
    // Factory settings write 1, warm start writes 2506, and the address reset writes 2712 with no
    // message. The device-specific reset writes what the edit stored, and only when the edit
    // returns 0: the results -2 and -1 skip the write and still save twice.
    const ResetCase cases[] = {
        // Factory settings: the message, then code 1.
        {665, {}, false, 0,
         join({{"setNamedValues", factory, ok, "putIntValue(phys_factory_reset,1)", write, ok}, saved})},
        {665, {1}, false, 0, join({{"setNamedValues", factory}, fail})},
        {665, {1}, true, 0,
         join({{"setNamedValues", factory, error, "putIntValue(phys_factory_reset,1)", write, ok}, saved})},
        {665, {2}, false, 0, join({{"setNamedValues", factory, ok, "putIntValue(phys_factory_reset,1)", write}, fail})},
        {665, {2}, true, 0,
         join({{"setNamedValues", factory, ok, "putIntValue(phys_factory_reset,1)", write, error}, saved})},
        // Warm start: code 2506.
        {666, {}, false, 0,
         join({{"setNamedValues", warm, ok, "putIntValue(phys_factory_reset,2506)", write, ok}, saved})},
        {666, {1}, false, 0, join({{"setNamedValues", warm}, fail})},
        {666, {1}, true, 0,
         join({{"setNamedValues", warm, error, "putIntValue(phys_factory_reset,2506)", write, ok}, saved})},
        {666, {2}, false, 0, join({{"setNamedValues", warm, ok, "putIntValue(phys_factory_reset,2506)", write}, fail})},
        // The bus address: no message, code 2712 at once.
        {667, {}, false, 0, join({{"putIntValue(phys_factory_reset,2712)", write, ok}, saved})},
        {667, {1}, false, 0, join({{"putIntValue(phys_factory_reset,2712)", write}, fail})},
        {667, {1}, true, 0, join({{"putIntValue(phys_factory_reset,2712)", write, error}, saved})},
        // Device specific: what the user entered, sent only when the edit was confirmed.
        {668, {}, false, 0, join({{"setNamedValues", edit, ok, write, ok}, saved})},
        {668, {1}, false, 0, join({{"setNamedValues", edit}, fail})},
        {668, {1}, true, 0, join({{"setNamedValues", edit, error}, saved})},
        {668, {}, false, -2, join({{"setNamedValues", edit, ok}, saved})},
        {668, {}, true, -1, join({{"setNamedValues", edit, ok}, saved})},
        {668, {1}, true, -2, join({{"setNamedValues", edit, error}, saved})},
        {668, {2}, false, 0, join({{"setNamedValues", edit, ok, write}, fail})},
        {668, {2}, true, 0, join({{"setNamedValues", edit, ok, write, error}, saved})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(nameOf(c.id) + " failing " + std::to_string(c.failingCalls.size()) +
                     (c.continueOnFailure ? " continuing" : "") + " edit " + std::to_string(c.editResult));
        // Both script fields are assigned in every case, so no case inherits the failures or edit
        // result of the one before it.
        host->script().failingCalls = c.failingCalls;
        host->script().editResult = c.editResult;
        EXPECT_EQ(c.body, run(c.id, c.continueOnFailure));
    }
    // Every runtime created over the twenty runs has been deleted again.
    EXPECT_EQ(host->runtimesCreated(), host->runtimesDeleted());
}

// An empty collection is not the same as none: the factory reset hands one
// over, the address reset none. The runtime takes each collection over.
TEST_F(PhysicalBlockProfileTest, ResetMethodsHandTheirLocalsOver) {
    LeakGuard guard;
    // The factory reset creates and deletes an empty collection. The address reset, two lines
    // down, creates none at all.
    EXPECT_EQ((std::vector<std::string>{"new CVBCollection()", "delete CVBCollection"}),
              namedValuesOf(oid::method_phys_factory_reset_params));
    // The warm start hands over its message text as "sz" and the integer 512 as "iLen", in that
    // order.
    EXPECT_EQ((std::vector<std::string>{
                  "new CVBCollection()",
                  "CVBCollection.Add(\"sz\",chars \"Warm start|de|Warmstart|fr|Démarrage à chaud|it|Avvio a "
                  "caldo|sp|Arranque en caliente\")"_t,
                  "CVBCollection.Add(\"iLen\",int 512)", "delete CVBCollection"}),
              namedValuesOf(oid::method_phys_factory_reset_warm));
    EXPECT_EQ(std::vector<std::string>{}, namedValuesOf(oid::method_phys_factory_reset_address));
    // The device-specific reset hands over "sz" as an empty text.
    EXPECT_EQ((std::vector<std::string>{"new CVBCollection()", "CVBCollection.Add(\"sz\",chars \"\")",
                                        "delete CVBCollection"}),
              namedValuesOf(oid::method_phys_factory_reset_device_specific));
}

// --- The numeric software revision -----------------------------------------------------------

struct RevisionCase {
    // Position i of this text is scripted as the integer value of phys_software_rev_00i.
    std::string revision;  // the first six characters
    int expected;
};

// Only positions 1 to 5 are read, and each digit d updates the result to result*10 + d. For
// example "V:2/0." reads ':' '2' '/' '0' '.', which gives 2 and then 20, since non-digits leave
// the result as it is.
TEST_F(PhysicalBlockProfileTest, TheNumericRevisionJoinsTheDigitsOfPositionsOneToFive) {
    const RevisionCase cases[] = {
        {"V2.02.", 202},   // "V2.02.02": the characters after position 5 never count
        {"V2.00.", 200},   // "V2.00.01"
        {"123456", 23456}, // a digit at position 0 does not count
        {"V:2/0.", 20},    // a colon and a slash are skipped, the accumulator kept
        {"VERSIO", 0},
        {"V99999", 99999},  // more than the two-byte variable holds, passed on unchanged
    };
    standin::RuntimeScript& script = host->script();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.revision);
        // Stores each character's code as the scripted integer. These are all the six positions
        // the method can read.
        for (int position = 0; position < 6; ++position)
            script.ints["phys_software_rev_00" + std::to_string(position)] = c.revision[position];
        auto calls = run(oid::GetNumericSoftwareRevision);
        // The method's result is read back from the integer it put into the scripted runtime.
        EXPECT_EQ(c.expected, script.ints["phys_software_rev_numeric"]);
        EXPECT_EQ("saveValues", calls.back());
        // No read of position 0 appears with that character's value, which shows that position is
        // never read.
        EXPECT_EQ(0, std::count(calls.begin(), calls.end(), "getIntValue(phys_software_rev_000) -> " +
                                                                std::to_string(c.revision[0])));
    }
}

TEST_F(PhysicalBlockProfileTest, TheNumericRevisionReadsACharacterOnceTwiceOrThrice) {
    standin::RuntimeScript& script = host->script();
    // The first comparison, below '0', rejects '/' after one read. ':' passes it and is rejected
    // by the second comparison, above '9', after a second read. A digit passes both and is read a
    // third time for its value.
    script.ints["phys_software_rev_001"] = '/';  // below '0': one read
    script.ints["phys_software_rev_002"] = ':';  // above '9': two reads
    script.ints["phys_software_rev_003"] = '7';  // a digit: three reads
    script.ints["phys_software_rev_004"] = '0';
    script.ints["phys_software_rev_005"] = '9';
    auto read = [](int position, char value) {
        return "getIntValue(phys_software_rev_00" + std::to_string(position) + ") -> " + std::to_string(value);
    };
    // The read command and its communication check come first. The digits 7, 0 and 9 then give 7,
    // 70 and 709, which is put once before the single save.
    EXPECT_EQ(
        (std::vector<std::string>{"readCommand(read_phys_software_rev_numeric)", "hasCommunicationError -> false",
                                  read(1, '/'), read(2, ':'), read(2, ':'), read(3, '7'), read(3, '7'), read(3, '7'),
                                  read(4, '0'), read(4, '0'), read(4, '0'), read(5, '9'), read(5, '9'), read(5, '9'),
                                  "putIntValue(phys_software_rev_numeric,709)", "saveValues"}),
        run(oid::GetNumericSoftwareRevision));
}

TEST_F(PhysicalBlockProfileTest, AFailedRevisionReadEndsTheRunOrGoesOnWithWhatTheRuntimeHolds) {
    standin::RuntimeScript& script = host->script();
    // Makes the first communication check report an error, in this run and in the second run
    // below, since the script is not reset between them.
    script.failingCalls = {1};
    script.ints["phys_software_rev_numeric"] = 123;
    script.ints["phys_software_rev_001"] = '4';
    EXPECT_EQ((std::vector<std::string>{"readCommand(read_phys_software_rev_numeric)", "hasCommunicationError -> true",
                                        "failMethod(0)", "abortMethod(-2)"}),
              run(oid::GetNumericSoftwareRevision));
    // The failed run neither put nor saved, so the value set beforehand stays at 123.
    EXPECT_EQ(123, script.ints["phys_software_rev_numeric"]);
    // The second argument continues past the failure. The method then reads the characters the
    // script holds: position 1 gives 4, and the other positions add no digit here.
    auto calls = run(oid::GetNumericSoftwareRevision, true);
    EXPECT_EQ("hasCommunicationError -> true", calls.at(1));
    EXPECT_EQ(4, script.ints["phys_software_rev_numeric"]);
}

}  // namespace
