// The output-unit enumeration: the shared table checked by the counts the
// description gives (codes and their order, repeated and multi-language
// descriptions, trailing blanks, the languages of every help), and the
// volume-flow block's output unit filled from it, with its one host read.
#include "profile/output_units.h"
#include "registry/object_ids.h"
#include "tests/support/module_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

using profile::kSpecialUnitRows;
using profile::kUnitRows;
using testsupport::LeakGuard;
using testsupport::ModuleTest;

// The language tags of a help, in order: "de fr it es"; "" for English alone.
std::string tagsOf(const std::string& help) {
    std::string tags;
    // Each pass reads the two letters after a bar as a tag and resumes searching at at + 4, past
    // the closing bar of the marker. For "Kelvin  |fr|K  |it|K" the bars at 8 and 15 give "fr it",
    // and a help with no bar gives "".
    for (size_t at = help.find('|'); at != std::string::npos; at = help.find('|', at + 4)) {
        tags += (tags.empty() ? "" : " ") + help.substr(at + 1, 2);
    }
    return tags;
}

// Expands inclusive pairs into one set, so {1013, 1017} adds five codes and overlapping runs are
// counted once.
std::set<int32_t> codes(std::initializer_list<std::pair<int32_t, int32_t>> runs) {
    std::set<int32_t> result;
    for (auto [first, last] : runs)
        for (int32_t code = first; code <= last; ++code) result.insert(code);
    return result;
}

TEST(AnalogInputUnits, TheTableHoldsTheUnitCodesInAscendingOrder) {
    std::vector<int32_t> expected;
    // 521 codes from 1000 to 1520, then 16 from 1551 to 1566: 537 rows with no codes between the
    // two runs.
    for (int32_t code = 1000; code <= 1520; ++code) expected.push_back(code);
    for (int32_t code = 1551; code <= 1566; ++code) expected.push_back(code);
    std::vector<int32_t> actual;
    for (const build::Enumerator& row : kUnitRows) actual.push_back(row.value);
    EXPECT_EQ(expected, actual);
    std::vector<int32_t> special;
    for (const build::Enumerator& row : kSpecialUnitRows) special.push_back(row.value);
    // The special rows are not in ascending order, and they come after the main table.
    EXPECT_EQ((std::vector<int32_t>{1996, 1998, 1999, 1997}), special);
    for (const build::Enumerator& row : kSpecialUnitRows) EXPECT_STREQ("", row.help);
    // The fourth special row, 1997, has a single blank as its description, not an empty one.
    EXPECT_STREQ(" ", kSpecialUnitRows[3].description);
}

// Other blocks take runs of the table by their first and last code.
TEST(AnalogInputUnits, ARunOfRowsHoldsTheCodesFromItsFirstToItsLast) {
    // Runs of a single row at both ends of the first block check that both bounds are inclusive.
    for (auto [first, last] : {std::pair{1000, 1000}, std::pair{1000, 1003}, std::pair{1318, 1333},
                               std::pair{1520, 1520}}) {
        std::vector<int32_t> expected, actual;
        for (int32_t code = first; code <= last; ++code) expected.push_back(code);
        for (const build::Enumerator& row : profile::unitRows(first, last)) actual.push_back(row.value);
        EXPECT_EQ(expected, actual);
    }
}

// Groups codes by description text, so a map entry with more than one code marks a repeated
// description.
TEST(AnalogInputUnits, DescriptionsRepeatTrailAndSpeakLanguagesWhereTheDescriptionSays) {
    std::map<std::string, std::vector<int32_t>> byText;
    std::vector<int32_t> multiLanguage, trailing;
    for (const build::Enumerator& row : kUnitRows) {
        std::string text = row.description;
        byText[text].push_back(row.value);
        // A description that holds translations is recognised by two blanks before a bar.
        if (text.find("  |") != std::string::npos) multiLanguage.push_back(row.value);
        if (text.back() == ' ') trailing.push_back(row.value);
        // No description may hold a byte from 0x80 to 0x9F.
        for (unsigned char byte : text) EXPECT_FALSE(byte >= 0x80 && byte <= 0x9F) << row.value;
    }
    std::map<std::string, std::vector<int32_t>> repeated;
    for (const auto& [text, values] : byText)
        if (values.size() > 1) repeated[text] = values;
    // Exactly these three texts repeat, each under two codes. Any other duplicate fails the test.
    EXPECT_EQ((std::map<std::string, std::vector<int32_t>>{
                  {"SCF", {1053, 1553}}, {"pH", {1274, 1422}}, {"mg/l", {1558, 1565}}}),
              repeated);
    EXPECT_EQ((std::vector<int32_t>{1022, 1038, 1084, 1465, 1560}), multiLanguage);
    EXPECT_EQ((std::vector<int32_t>{1052, 1156, 1499}), trailing);
    // Compares the literal with itself when the description is present, and with "missing"
    // otherwise, so the failure message names the absent text.
    EXPECT_EQ("\xB5m\xB3/min ", byText.count("\xB5m\xB3/min ") ? std::string("\xB5m\xB3/min ") : "missing");
}

// Every help speaks the languages its row has: all five, no German, no
// Spanish, English alone, or none; always in the order de, fr, it, es, each
// after two blanks (three in three rows); no other tag, none first.
TEST(AnalogInputUnits, EveryHelpHasTheLanguagesOfItsRow) {
    const std::set<int32_t> noGerman =
        codes({{1000, 1000}, {1008, 1008}, {1010, 1010}, {1013, 1017}, {1049, 1049}, {1052, 1052}, {1110, 1114},
               {1117, 1117}, {1127, 1127}, {1161, 1164}, {1167, 1167}, {1183, 1183}, {1209, 1209}, {1211, 1214},
               {1216, 1217}, {1262, 1267}, {1270, 1270}, {1272, 1274}, {1287, 1287}, {1290, 1290}, {1305, 1305},
               {1309, 1309}, {1314, 1314}, {1316, 1316}, {1402, 1403}, {1408, 1408}, {1410, 1413}, {1416, 1416},
               {1423, 1425}, {1464, 1470}, {1473, 1475}, {1478, 1478}});
    const std::set<int32_t> noSpanish = codes({{1555, 1560}, {1562, 1566}});
    const std::set<int32_t> englishOnly =
        codes({{1077, 1081}, {1120, 1124}, {1130, 1135}, {1137, 1138}, {1168, 1174}, {1186, 1189}, {1191, 1194},
               {1215, 1215}, {1218, 1220}, {1243, 1249}});
    const std::set<int32_t> empty = {1046, 1047, 1050, 1139, 1184, 1417, 1418, 1561};
    // These counts check the hand-written run lists themselves, before they are used to classify
    // rows.
    ASSERT_EQ(68u, noGerman.size());
    ASSERT_EQ(11u, noSpanish.size());
    ASSERT_EQ(44u, englishOnly.size());
    std::map<std::string, int> patterns;
    for (const build::Enumerator& row : kUnitRows) {
        SCOPED_TRACE(row.value);
        std::string help = row.help;
        // The sets are tried in this order, so a code in more than one set takes the first pattern
        // listed here.
        std::string expected = empty.count(row.value)         ? "none"
                               : englishOnly.count(row.value) ? ""
                               : noSpanish.count(row.value)   ? "de fr it"
                               : noGerman.count(row.value)    ? "fr it es"
                                                              : "de fr it es";
        // An empty help becomes "none", which keeps it apart from an English-only help, whose tag
        // string is "".
        std::string tags = help.empty() ? "none" : tagsOf(help);
        EXPECT_EQ(expected, tags);
        ++patterns[tags];
        if (help.empty()) continue;
        // English text always comes first, so a help never opens with a bar.
        EXPECT_NE('|', help[0]);
        for (size_t at = help.find('|'); at != std::string::npos; at = help.find('|', at + 4)) {
            // Only three markers follow three blanks: "es" in 1031 and 1356, and "fr" in 1360.
            // Every other marker follows exactly two.
            bool threeBlanks = (row.value == 1031 || row.value == 1356) ? help.substr(at + 1, 2) == "es"
                               : row.value == 1360                      ? help.substr(at + 1, 2) == "fr"
                                                                        : false;
            EXPECT_EQ(threeBlanks ? "   " : "  ", help.substr(at - (threeBlanks ? 3 : 2), threeBlanks ? 3 : 2));
            if (!threeBlanks) {
                // With two blanks expected, the character before them must not be a blank, so the
                // count is exactly two and not more.
                EXPECT_NE(' ', help[at - 3]);
            }
        }
        bool trailing = help.back() == ' ';
        // Only these three helps end in a blank.
        EXPECT_EQ(row.value == 1092 || row.value == 1156 || row.value == 1345, trailing);
        for (unsigned char byte : help) EXPECT_FALSE(byte >= 0x80 && byte <= 0x9F);
    }
    // 406 + 68 + 11 + 44 + 8 = 537, the table's size, so every row falls into exactly one pattern.
    EXPECT_EQ((std::map<std::string, int>{{"de fr it es", 406}, {"fr it es", 68}, {"de fr it", 11}, {"", 44}, {"none", 8}}),
              patterns);
}

// Helps that the description quotes whole stand byte for byte.
TEST(AnalogInputUnits, QuotedHelpsStandAsQuoted) {
    // Compared byte for byte, escapes included. The literal at 1349 is split after \xFA because a
    // following "b" would otherwise be read as part of the hex escape. Codes missing from the
    // table are skipped by the loop below.
    const std::map<int32_t, std::string> quoted = {
        {1000, "Kelvin; SI  |fr|Kelvin ; SI  |it|Kelvin; SI  |es|Kelvin ; SI"},
        {1077, "Hertz; 1 Hz = 1 s-1"},
        {1137, "bar; 1 bar = 100 kPa"},
        {1103, "Kilograms per liter  |de|Kilogramm pro Liter  |fr|Kilogrammes par litre  |it|Chilogrammi per litro  "
               "|es|Kilogramos por litro"},
        {1349, "Cubic meter per hour  |de|Kubikmeter pro Stunde  |fr|M\xE8tres cube par heure  "
               "|it|Metri cubi all'ora  |es|Metros c\xFA" "bicos por hora"},
        {1557, "Percent of weight  |de|Gewichtsprozent  |fr|Pourcentage de poids  |it|Peso"},
        {1141, "Pounds per square inch; unreferenced or differential pressure  |de|Pfund pro Quadratzoll; Absolut- "
               "oder Differenzdruck  |fr|Livres par pouce carr\xE9 ; pression absolue ou diff\xE9rentielle  "
               "|it|Libbre per pollice quadrato;pressione assoluta o differenziale  |es|Libras por pulgada cuadrada; "
               "presi\xF3n absoluta o presi\xF3n diferencial0"},
        {1553, "Milli Siemens per meter  |de|Millisiemens pro Meter  |fr|Millisiemens par m\xE8tre  "
               "|it|Millisiemens per metro  |es|Mili Siemens por cent\xEDmetro"},
    };
    for (const build::Enumerator& row : kUnitRows)
        if (quoted.count(row.value)) {
            EXPECT_EQ(quoted.at(row.value), row.help) << row.value;
        }
}

// --- The volume-flow block's output unit ---------------------------------------------

class OutputUnitTest : public ModuleTest {
protected:
    // Every test in this fixture starts with a fully built module.
    void SetUp() override {
        ModuleTest::SetUp();
        build();
    }
    std::vector<CDDEnumerator> enumerators(const CDDObject& object) {
        // The reference dynamic_cast throws std::bad_cast if the filled object is not a
        // CDDVariable.
        return dynamic_cast<const CDDVariable&>(object).type()->enumerators().items();
    }
};

TEST_F(OutputUnitTest, TheOutputUnitOffersTheTableThenTheSpecialRowsAndTheUnitText) {
    // Set before fill so that the single host read returns this text, leading and trailing blanks
    // included.
    host->setValue("func12_AI_out_unit_text", CDDCommonVariant(CStrPP(" m3 h  ")));
    LeakGuard guard;
    std::unique_ptr<CDDObject> unit = fill(oid::func12_AI_out_unit);
    std::vector<CDDEnumerator> rows = enumerators(*unit);
    // 537 table rows, 4 special rows and one row carrying the host's unit text.
    ASSERT_EQ(542u, rows.size());
    EXPECT_EQ(1000, rows.front().getValue());
    std::vector<int32_t> last;
    for (auto it = rows.end() - 5; it != rows.end(); ++it) last.push_back(it->getValue());
    // The four special rows keep their table order, and row 1995, built from the host text, is
    // always last.
    EXPECT_EQ((std::vector<int32_t>{1996, 1998, 1999, 1997, 1995}), last);
    // The text reaches the description unchanged, with no trimming, and the row has no help.
    EXPECT_EQ(" m3 h  ", rows.back().getDescription().bytes());
    EXPECT_EQ("", rows.back().getHelp().bytes());
    for (size_t i = 0; i < profile::kUnitRowCount; ++i) {
        EXPECT_EQ(kUnitRows[i].value, rows[i].getValue());
        EXPECT_EQ(kUnitRows[i].description, rows[i].getDescription().bytes());
        EXPECT_EQ(kUnitRows[i].help, rows[i].getHelp().bytes());
    }
    // The JSON starts with "{" because writeJson appends to the string it is given. The checks
    // below match fragments as substrings.
    std::string json = "{";
    unit->writeJson(json);
    EXPECT_NE(std::string::npos, json.find("\"classes\":[11,14],\"handling\":[0,1]"));
    // maxEnumIndex equals 1999, the largest special code, not the last row's code.
    EXPECT_NE(std::string::npos, json.find("\"code\":4,\"size\":2,\"maxEnumIndex\":1999"));
    EXPECT_NE(std::string::npos, json.find("\"defaultValue\":\"int 1349\""));
}

// One host read, after the 541 fixed rows; the text goes unchanged, empty too.
TEST_F(OutputUnitTest, TheUnitTextIsReadOnceAfterTheFixedRows) {
    // A host that fails its read: the 541 fixed rows are in by then.
    host->throwOn("getVariableValue", 1);
    // Built directly rather than through fill, so that the host's exception propagates to
    // EXPECT_THROW.
    std::unique_ptr<CDDObject> object(ddNewObjectOfKind(module->definition(oid::func12_AI_out_unit)));
    ddlib::CallLog::clear();
    ddlib::CallLog::enable();
    EXPECT_THROW(module->calculateObjectAttributes(1, object.get()), standin::HostError);
    ddlib::CallLog::disable();
    std::vector<std::string> calls = ddlib::CallLog::entries();
    // All 541 fixed rows are added before the host read that throws, which shows the read comes
    // after them.
    EXPECT_EQ(541, std::count(calls.begin(), calls.end(), "CDDEnumeratorSet.Add()"));
    host->clearFaults();
    // Clearing faults and requests means the next fill's requests are recorded on their own.
    host->clearRequests();
    host->setValue("func12_AI_out_unit_text", CDDCommonVariant(CStrPP("")));
    std::vector<CDDEnumerator> empty = enumerators(*fill(oid::func12_AI_out_unit));
    // One object-store request and exactly one variable read: the unit text is fetched once per
    // fill.
    EXPECT_EQ((std::vector<std::string>{"getObjectStore", "getVariableValue func12_AI_out_unit_text"}),
              host->requests());
    ASSERT_EQ(542u, empty.size());
    EXPECT_EQ("", empty.back().getDescription().bytes());
    host->setValue("func12_AI_out_unit_text", CDDCommonVariant(CStrPP("Nm3/h")));
    std::vector<CDDEnumerator> changed = enumerators(*fill(oid::func12_AI_out_unit));
    // Every row except the last is the same across both fills, so only the text row depends on the
    // host.
    for (size_t i = 0; i + 1 < changed.size(); ++i)
        EXPECT_EQ(empty[i].getDescription().bytes(), changed[i].getDescription().bytes());
    EXPECT_EQ("Nm3/h", changed.back().getDescription().bytes());
}

}  // namespace
