// The tool menus with their empty methods, and the communication-error
// settings with the two methods that keep the preset and the flags in step.
#include "core/text.h"
#include "registry/object_ids.h"
#include "tests/support/module_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace trace = testsupport::trace;

using testsupport::ModuleTest;

// Every test in this fixture starts from a freshly built module: SetUp runs the base setup first
// and then build(), so each test can read definitions, their JSON and their recorded calls
// directly.
class SettingsTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        build();
    }
    // The names of a filled menu's items, in order.
    std::string items(int32_t menu) {
        std::string json = jsonOf(menu);
        // The offset 9 is the length of `"items":[`. The result runs from just after that key to
        // the first ']' after it. For example, `"items":[{"item":"a"}]` gives `{"item":"a"}`. A
        // definition without the key gives "none", which differs from "" for an item list that
        // exists but is empty.
        auto start = json.find("\"items\":[");
        return start == std::string::npos ? "none" : json.substr(start + 9, json.find(']', start) - start - 9);
    }
};

// Builds the same text that items() cuts out, so the two compare directly. For example, {"a","b"}
// gives `{"item":"a"},{"item":"b"}`, and an empty list gives "".
std::string itemList(std::initializer_list<const char*> names) {
    std::string list;
    for (const char* name : names) list += (list.empty() ? "" : ",") + std::string("{\"item\":\"") + name + "\"}";
    return list;
}

// Item order matters here, because each list is compared as one string. Moving a method inside a
// menu fails the test even if the set of methods stays the same.
TEST_F(SettingsTest, ToolMenusHoldTheirMethodsInTheirOwnOrder) {
    EXPECT_EQ(itemList({"std_Save", "std_Eigenschaften", "std_Comparison", "std_Print", "std_PrintPreview",
                        "std_PrintSetup", "std_PageSetup", "std_Schriftfelder", "std_Exit"}),
              items(oid::Menu_File));
    EXPECT_EQ(itemList({"std_Hilfethemen", "std_HilfeKontext", "std_HilfeGeraet", "std_Hilfebenutzen", "std_Info"}),
              items(oid::Menu_Help));
    EXPECT_EQ(itemList({"std_Einstellungen", "std_Untereintraege"}), items(oid::Menu_Options));
    // The same as Options in every attribute but its name.
    std::string options = jsonOf(oid::Menu_Options), shortOptions = jsonOf(oid::Menu_S_Options);
    // The compared text starts at the first "class" key. Everything before it, which includes the
    // name, may differ between the two menus; everything from it on must be identical.
    EXPECT_EQ(options.substr(options.find("\"class\"")), shortOptions.substr(shortOptions.find("\"class\"")));
    // An item list that exists and stays empty.
    EXPECT_EQ("", items(oid::Menu_M_Options));

    // This is the exact call sequence recorded while building this menu. The empty label is put
    // before the multilingual one, and the empty item list is created and attached before
    // attributes are marked available.
    const std::vector<std::string> order = {
        "CDDMenu[Menu_M_Options].putAccess(1)",
        "CDDMenu[Menu_M_Options].putLabel(\"\")",
        "CDDMenu[Menu_M_Options].putLabel(\"&Options  |de|&Extras  |fr|&Outils  |it|&Strumenti  |es|&Herramientas\")",
        "new CDDMenuItemList()",
        "CDDMenu[Menu_M_Options].setMenuItems()",
        "CDDMenu[Menu_M_Options].putAttributesAvailable(true)",
    };
    EXPECT_EQ(order, callsOf(oid::Menu_M_Options));
}

TEST_F(SettingsTest, ToolMethodsCarryTheirLabelsByteForByte) {
    // Labels are compared byte for byte, tabs and escaped bytes included. A string literal is
    // split after an escape such as \xE9 where the next character is a hex digit, because a hex
    // escape would otherwise swallow the following letters. The separator's label is a single
    // space.
    const std::pair<int32_t, const char*> labels[] = {
        {oid::SEPARATOR, " "},
        {oid::std_Save, "&Save \tCtrl+S  |de|&Speichern\tStrg+S  |fr|&Enregistrer\tCtrl+S  |it|Sal&va\tCtrl+S  "
                        "|es|&Guardar\tCtrl+S"},
        {oid::std_Print, "&Print...\tCtrl+P  |de|&Drucken...\tStrg+P  |fr|&Imprimer...\tCtrl+P  "
                         "|it|&Stampa...\tCtrl+P  |es|&Imprimir...\tCtrl+P"},
        {oid::std_Eigenschaften, "&Properties...  |de|&Eigenschaften...  |fr|&Propri\xE9t\xE9s...  "
                                 "|it|&Propriet\xE0...  |es|&Propiedades..."},
        {oid::std_Untereintraege, "&Subitems  |de|&Untereintr\xE4ge anzeigen  |fr|Afficher les &sous-entr\xE9""es  "
                                  "|it|&Contenuto cartelle  |es|&Visualizar subentradas"},
    };
    for (const auto& [id, label] : labels) {
        std::vector<std::string> calls = callsOf(id);
        // The name is taken from the definition itself, so the expected trace carries the same
        // bytes as the recorded calls.
        std::string name = module->definition(id).nameBytes();
        trace::Calls expected = {"CDDMethod[" + name + "].putAccess(1)"};
        // The class calls come from trace::methodClass with 14. They sit between the access call
        // and the label, so their position in the sequence is checked too.
        trace::append(expected, trace::methodClass(name, 14));
        expected.push_back("CDDMethod[" + name + "].putLabel(" + ddlib::quote(label) + ")");
        expected.push_back("CDDMethod[" + name + "].putValidity(true)");
        expected.push_back("CDDMethod[" + name + "].putAttributesAvailable(true)");
        EXPECT_EQ(expected, calls);
    }
}

// Each listed method id runs twice, once with continueOnFailure false and once with it true. Both
// runs must record only the begin, the end and the delete of a runtime.
TEST_F(SettingsTest, EveryToolMethodOnlyBeginsAndEndsARuntime) {
    // The scripted end result is 7, so each execution is expected to return exactly what endMethod
    // yields.
    host->script().endResult = 7;
    for (int32_t id : {70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 81, 82, 83, 84, 85, 86, 87, 132, 133}) {
        for (bool continueOnFailure : {false, true}) {
            // Recorded calls accumulate across runs. Only the calls after this index belong to the
            // current execution.
            size_t before = host->runtimeCalls().size();
            EXPECT_EQ(7, execute(id, continueOnFailure, 3)) << id;
            std::vector<std::string> calls(host->runtimeCalls().begin() + before, host->runtimeCalls().end());
            // The last argument passed to execute, 3, is expected as the third argument of
            // beginMethod, after context 1 and the method's name.
            EXPECT_EQ((std::vector<std::string>{"beginMethod(1," + module->definition(id).nameBytes() + ",3)",
                                                "endMethod -> 7", "delete"}),
                      calls);
        }
    }
    // No execution of any listed method, on either path, may leave a log message.
    EXPECT_TRUE(host->log().messages().empty());
}

TEST_F(SettingsTest, CommunicationErrorVariablesAreAsTheDescriptionGivesThem) {
    std::string flag = jsonOf(oid::CommError_00B5_00B5);
    // The whole fragment, from the label through both enumerators, must appear contiguously.
    // Labels holding escaped bytes go through ddlib::jsonText, while plain ASCII ones are written
    // out literally. The split `"\xFC" "fen"` keeps the hex escape from consuming the following
    // "fe".
    EXPECT_NE(std::string::npos,
              flag.find(std::string("\"label\":") +
                        ddlib::jsonText("State Conflict  |fr|Conflit d'\xE9tat  |it|State Conflict  |es|Conflicto estado") +
                        ",\"help\":\"\",\"classes\":[12],\"type\":{\"code\":4,\"size\":1,\"maxEnumIndex\":1,"
                        "\"enumerators\":[{\"value\":0,\"description\":\"Ignore  |de|Ignorieren  |fr|Ignorer  "
                        "|it|Ignora  |es|Ignorar\",\"help\":\"\"},{\"value\":1,\"description\":" +
                        ddlib::jsonText("Check  |de|Pr\xFC" "fen  |fr|Contr\xF4ler  |it|Verifica  |es|Comprobar") +
                        ",\"help\":\"\"}]}}"))
        << flag;

    // The delay is expected as type code 3 with size 4, unsigned display and edit formats,
    // maxRangeNo -1, a default of int 0 and the constant unit ms.
    std::string delay = jsonOf(oid::CommError_Delay_Write);
    EXPECT_NE(std::string::npos, delay.find("\"type\":{\"code\":3,\"size\":4,\"scalingFactor\":1,\"displayFormats\":"
                                            "[\"%u\"],\"editFormats\":[\"%u\"],\"maxRangeNo\":-1,\"defaultValue\":"
                                            "\"int 0\"},\"constantUnit\":\"ms\"}"))
        << delay;
    EXPECT_NE(std::string::npos, delay.find("|es|Retardo tras cada comando de escritura\",")) << delay;
    // The display switch has a single enumerator, value 0 (maxEnumIndex 0). The next check expects
    // its default to be int 1.
    EXPECT_NE(std::string::npos, jsonOf(oid::CommError_ShowIgnoredErrors)
                                     .find("\"maxEnumIndex\":0,\"enumerators\":[{\"value\":0,\"description\":\"don't "
                                           "show  |de|nicht anzeigen"))
        << "show ignored errors";
    EXPECT_NE(std::string::npos, jsonOf(oid::CommError_ShowIgnoredErrors).find("\"defaultValue\":\"int 1\""));
    // Both edit actions must be present, with PostEdit listed before PreEdit.
    std::string preset = jsonOf(oid::CommErrorSetting);
    EXPECT_NE(std::string::npos, preset.find("\"actions\":{\"PostEdit\":[\"post_edit_CommErrorSetting\"],"
                                             "\"PreEdit\":[\"pre_edit_CommErrorSetting\"]}"))
        << preset;
    // The saved copy has an empty label, class 12 and maxEnumIndex 3, like the preset. The checks
    // after this one require that it carries no default and no actions, so editing it runs
    // nothing.
    std::string saved = jsonOf(oid::CommErrorSettingSav);
    EXPECT_NE(std::string::npos, saved.find("\"label\":\"\",\"classes\":[12],\"type\":{\"code\":4,\"size\":1,"
                                            "\"maxEnumIndex\":3"))
        << saved;
    EXPECT_EQ(std::string::npos, saved.find("defaultValue"));
    EXPECT_EQ(std::string::npos, saved.find("actions"));

    // The preset sets its type and enumerators before its classes, the
    // default of the display switch comes before its enumerators.
    auto position = [](const std::vector<std::string>& calls, const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) - calls.begin();
    };
    std::vector<std::string> calls = callsOf(oid::CommErrorSetting);
    EXPECT_LT(position(calls, "CDDType.putMaxEnumIndex(3)"), position(calls, "CDDVariableClass.putClassInfo(12,true)"));
    EXPECT_LT(position(calls, "CDDVariableClass.putClassInfo(12,true)"),
              position(calls, "CDDVariable[CommErrorSetting].setPreEditActions()"));
    calls = callsOf(oid::CommError_ShowIgnoredErrors);
    EXPECT_LT(position(calls, "CDDType.putDefaultValue(int 1)"), position(calls, "new CDDEnumerator()"));
    // The slice is eight calls long and starts at the first enumerator creation. It must equal
    // trace::enumerator's sequence for value 0 with its full multilingual description.
    EXPECT_EQ(trace::enumerator("CommError_ShowIgnoredErrors", 0,
                                "don't show  |de|nicht anzeigen  |fr|Ne pas afficher  |it|Non visualizzare  "
                                "|es|no visualizar"),
              trace::Calls(calls.begin() + position(calls, "new CDDEnumerator()"),
                           calls.begin() + position(calls, "new CDDEnumerator()") + 8));
}

// The General page lists the preset, both delays and the display switch. The dialog holds the five
// pages in the order given.
TEST_F(SettingsTest, TheDialogShowsEveryFlagOnceOnItsPage) {
    EXPECT_EQ(itemList({"CommErrorSetting", "CommError_Delay_Read", "CommError_Delay_Write",
                        "CommError_ShowIgnoredErrors"}),
              items(oid::Page_CommError_General));
    EXPECT_EQ(itemList({"CommError_0000_009F", "CommError_00D0_00FF"}), items(oid::Page_CommError_Other));
    EXPECT_EQ(itemList({"Page_CommError_General", "Page_CommError_Application", "Page_CommError_Access",
                        "Page_CommError_Resource", "Page_CommError_Other"}),
              items(oid::OfflineDialog_CommErrorHandling));
    // Maps each flag name to the number of the four error pages whose item list contains it.
    std::map<std::string, int> pages;
    for (int32_t page : {oid::Page_CommError_Application, oid::Page_CommError_Access, oid::Page_CommError_Resource,
                         oid::Page_CommError_Other}) {
        std::string list = items(page);
        // Walks every id from the first flag to the last, so the ids in between are all treated as
        // flags. Each name is searched with its surrounding quotes, so a name cannot match inside
        // a longer one.
        for (int32_t flag = oid::CommError_0000_009F; flag <= oid::CommError_00D0_00FF; ++flag)
            if (list.find("\"" + module->definition(flag).nameBytes() + "\"") != std::string::npos)
                ++pages[module->definition(flag).nameBytes()];
    }
    // Finding 26 distinct names, each counted once, means every flag sits on exactly one of the
    // four pages.
    EXPECT_EQ(26u, pages.size());
    for (const auto& [name, count] : pages) EXPECT_EQ(1, count) << name;
    std::string all = items(oid::Menu_CommError);
    // Each item in the list is one JSON object, so counting '{' counts the items: 26, one per
    // flag.
    EXPECT_EQ(26, static_cast<int>(std::count(all.begin(), all.end(), '{')));
    // The flag menu is expected to carry a single-space label followed directly by access 1.
    EXPECT_NE(std::string::npos, jsonOf(oid::Menu_CommError).find("\"label\":\" \",\"access\":1"));
}

// --- The preset's methods ------------------------------------------------------

const char* const kFlagNames[] = {
    "CommError_0000_009F", "CommError_00A0_00A0", "CommError_00A1_00A1", "CommError_00A2_00A2", "CommError_00A3_00A7",
    "CommError_00A8_00A8", "CommError_00A9_00A9", "CommError_00AA_00AF", "CommError_00B0_00B0", "CommError_00B1_00B1",
    "CommError_00B2_00B2", "CommError_00B3_00B3", "CommError_00B4_00B4", "CommError_00B5_00B5", "CommError_00B6_00B6",
    "CommError_00B7_00B7", "CommError_00B8_00B8", "CommError_00B9_00B9", "CommError_00BA_00BF", "CommError_00C0_00C0",
    "CommError_00C1_00C1", "CommError_00C2_00C2", "CommError_00C3_00C3", "CommError_00C4_00C7", "CommError_00C8_00CF",
    "CommError_00D0_00FF",
};

// The default pattern sets four flags to 0 and the other 22 to 1. For CommError_00B5_00B5, the
// enumerators checked above give 0 as Ignore and 1 as Check.
int defaultHandling(const std::string& flag) {
    return flag == "CommError_00B0_00B0" || flag == "CommError_00B2_00B2" || flag == "CommError_00B5_00B5" ||
                   flag == "CommError_00B8_00B8"
               ? 0
               : 1;
}

// Writes each of the 26 flags into the script by name. A negative value gives the default pattern;
// for example, -1 sets 00B0, 00B2, 00B5 and 00B8 to 0 and every other flag to 1.
void setFlags(standin::RuntimeScript& script, int value) {
    for (const char* flag : kFlagNames) script.ints[flag] = value < 0 ? defaultHandling(flag) : value;
}

// One scenario for the pre-edit method: the scripted preset and flags, the preset it should
// derive, and how many flag reads that takes.
struct PreEditCase {
    const char* what;
    int preset;
    int flags;       // every flag, or -1 for the default pattern
    int oddFlag;     // index of a flag given `oddValue`, or -1
    int oddValue;
    int expected;
    // The number of getIntValue calls on flag names the run must make.
    int flagReads;
};

// The expected read counts fit three passes over kFlagNames, testing for all 0, all 1 and the
// default pattern in turn. Each pass stops at its first mismatch, and a preset of 3 skips them.
// Default pattern: the first flag is 1, so the all-0 pass ends after 1 read. The all-1 pass reads
// up to 00B0 at index 8, 9 reads. The default pass reads all 26. The result is 2. A flag outside
// its enumeration fails every pass and yields 3.
TEST_F(SettingsTest, PreEditSavesThePresetAndDerivesItFromTheFlags) {
    const PreEditCase cases[] = {
        {"user specific stays", 3, 0, -1, 0, 3, 0},
        {"user specific stays over the default pattern", 3, -1, -1, 0, 3, 0},
        {"all ignored", 2, 0, -1, 0, 0, 26},
        {"all checked", 0, 1, -1, 0, 1, 1 + 26},
        {"default pattern", 0, -1, -1, 0, 2, 1 + 9 + 26},
        {"a mixture", 1, 1, 3, 0, 3, 4 + 1 + 4},
        {"a flag out of its enumeration", 2, -1, 25, 2, 3, 1 + 9 + 26},
        {"the first flag not ignored", 0, 1, -1, 0, 1, 1 + 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The script is cleared per case, so no flag or preset value carries over from the
        // previous case.
        host->script() = {};
        setFlags(host->script(), c.flags);
        // The odd flag is written after setFlags, so it overrides the value that pass assigned.
        // For example, index 3 set to 0 breaks the all-1 pass after 4 reads.
        if (c.oddFlag >= 0) host->script().ints[kFlagNames[c.oddFlag]] = c.oddValue;
        host->script().ints["CommErrorSetting"] = c.preset;
        size_t before = host->runtimeCalls().size();
        execute(oid::pre_edit_CommErrorSetting);
        std::vector<std::string> calls(host->runtimeCalls().begin() + before, host->runtimeCalls().end());
        // The saved copy must always hold the preset as it was before derivation, even when the
        // derived value differs.
        EXPECT_EQ(c.preset, host->script().ints["CommErrorSettingSav"]);
        EXPECT_EQ(c.expected, host->script().ints["CommErrorSetting"]);
        int flagReads = 0, presetReads = 0;
        for (const std::string& call : calls) {
            // rfind with position 0 is a prefix test. "getIntValue(CommError_" cannot match
            // "getIntValue(CommErrorSetting)" because of the underscore, so flag and preset reads
            // are counted apart.
            flagReads += call.rfind("getIntValue(CommError_", 0) == 0;
            presetReads += call.rfind("getIntValue(CommErrorSetting)", 0) == 0;
        }
        EXPECT_EQ(c.flagReads, flagReads);
        EXPECT_EQ(2, presetReads);
        ASSERT_GE(calls.size(), 4u);
        // The third call of the run must be the save of the original preset. This puts the save
        // before any flag is read.
        EXPECT_EQ("putIntValue(CommErrorSettingSav," + std::to_string(c.preset) + ")", calls[2]);
        EXPECT_EQ((std::vector<std::string>{"saveValues", "endMethod -> 0", "delete"}),
                  std::vector<std::string>(calls.end() - 3, calls.end()));
        for (const std::string& call : calls) EXPECT_EQ(std::string::npos, call.find("hasCommunicationError"));
    }
}

// One scenario for the post-edit method: the chosen and previously saved presets, the long writes
// expected, and what every flag receives.
struct PostEditCase {
    int chosen;
    int saved;
    std::vector<std::string> longWrites;
    int flags;  // the value written to every flag, -1 the default pattern, -2 none
};

TEST_F(SettingsTest, PostEditWritesTheFlagsOfTheChosenPreset) {
    // In these cases, long writes appear only for 0 after 2 and 2 after 3, and not when the preset
    // is unchanged or for 1 after 0. Preset 3 writes no flag at all.
    const PostEditCase cases[] = {
        {0, 2, {"putLongValue(CommError_ShowIgnoredErrors,1)"}, 0},
        {0, 0, {}, 0},
        {2, 3,
         {"putLongValue(CommError_ShowIgnoredErrors,1)", "putLongValue(CommError_Delay_Read,0)",
          "putLongValue(CommError_Delay_Write,0)"},
         -1},
        {2, 2, {}, -1},
        {1, 0, {}, 1},
        {3, 0, {}, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("chosen " + std::to_string(c.chosen) + " after " + std::to_string(c.saved));
        host->script() = {};
        host->script().ints["CommErrorSetting"] = c.chosen;
        host->script().ints["CommErrorSettingSav"] = c.saved;
        host->script().failingCalls = {1, 2, 3};  // nothing here reaches the device or the user
        size_t before = host->runtimeCalls().size();
        execute(oid::post_edit_CommErrorSetting, false);
        std::vector<std::string> calls(host->runtimeCalls().begin() + before, host->runtimeCalls().end());

        std::vector<std::string> longWrites, flagWrites;
        for (const std::string& call : calls) {
            if (call.rfind("putLongValue", 0) == 0) longWrites.push_back(call);
            if (call.rfind("putIntValue(CommError_", 0) == 0) flagWrites.push_back(call);
        }
        EXPECT_EQ(c.longWrites, longWrites);
        std::vector<std::string> expectedFlags;
        // With -2 no flag write is expected. Otherwise all 26 flags are expected in kFlagNames
        // order, each with the given value or its default-pattern value.
        if (c.flags != -2)
            for (const char* flag : kFlagNames)
                expectedFlags.push_back(std::string("putIntValue(") + flag + "," +
                                        std::to_string(c.flags < 0 ? defaultHandling(flag) : c.flags) + ")");
        EXPECT_EQ(expectedFlags, flagWrites);
        // The message, composed before the writes from the value read
        // anew for every character looked at and copied.
        std::string value = std::to_string(c.chosen);
        // A one-digit preset takes three formatting calls: looking at its character, copying it,
        // and looking at the end. Each call is preceded by a fresh read of the preset.
        std::vector<std::string> start = {"beginMethod(1,post_edit_CommErrorSetting,0)"};
        for (int i = 0; i < 3; ++i) {
            start.push_back("getIntValue(CommErrorSetting) -> " + value);
            start.push_back("formatIntValue(" + value + ")");
        }
        EXPECT_EQ(start, std::vector<std::string>(calls.begin(), calls.begin() + 7));
        // The message carries a trailing space after the value and comes right before saving. It
        // is posted with flags 0.
        EXPECT_EQ((std::vector<std::string>{"putMessage(\"CommErrorSetting = " + value + " \",0)", "saveValues",
                                            "endMethod -> 0", "delete"}),
                  std::vector<std::string>(calls.end() - 4, calls.end()));
        for (const std::string& call : calls) EXPECT_EQ(std::string::npos, call.find("hasCommunicationError"));
    }
}

// A runtime that answers formatIntValue from a list of texts, one per call
// and the last one again after the list, and leaves every other call to the
// stand-in's runtime, which notes it.
class FormattingRuntime : public MethodRuntime {
public:
    // The runtime owns the inner runtime it wraps. It holds references to the texts and the
    // counter, which the creating host owns and which must outlive it.
    FormattingRuntime(MethodRuntime* inner, const std::vector<std::string>& texts, int& formatted)
        : inner_(inner), texts_(texts), formatted_(formatted) {}

    void beginMethod(int context, AttributeCalculationHost* host, const CDDDefinition* method, int argument) override {
        inner_->beginMethod(context, host, method, argument);
    }
    void setNamedValues(CVBCollection* values) override { inner_->setNamedValues(values); }
    int endMethod() override { return inner_->endMethod(); }
    void abortMethod(int code) override { inner_->abortMethod(code); }
    bool hasCommunicationError() override { return inner_->hasCommunicationError(); }
    void abortWithMessage(const CStrPP& text) override { inner_->abortWithMessage(text); }
    void failMethod(int code) override { inner_->failMethod(code); }
    int displayMessage(const CStrPP& text, int flags) override { return inner_->displayMessage(text, flags); }
    bool addAbortMethod(const CStrPP& methodName) override { return inner_->addAbortMethod(methodName); }
    void putMessage(const CStrPP& text, int flags) override { inner_->putMessage(text, flags); }
    void delayWithMessage(int seconds, const CStrPP& text, int flags) override {
        inner_->delayWithMessage(seconds, text, flags);
    }
    bool putFloatValue(const CStrPP& name, float value) override { return inner_->putFloatValue(name, value); }
    float getFloatValue(const CStrPP& name) override { return inner_->getFloatValue(name); }
    int editVariable(const CStrPP& prompt, int flags, const CStrPP& name) override {
        return inner_->editVariable(prompt, flags, name);
    }
    bool putIntValue(const CStrPP& name, int value) override { return inner_->putIntValue(name, value); }
    int getEditedIntValue() override { return inner_->getEditedIntValue(); }
    int getIntValue(const CStrPP& name) override { return inner_->getIntValue(name); }
    CStrPP formatIntValue(int) override {
        // The counter rises on every call, and the index sticks at the last text once the calls
        // pass the list's end. For {"123","123","1"}, calls 0, 1 and 2 give "123", "123" and "1",
        // and every later call gives "1". The list must hold at least one text. The inner runtime
        // never sees these calls, so they are counted only here.
        size_t k = std::min(static_cast<size_t>(formatted_++), texts_.size() - 1);
        return CStrPP(texts_[k].c_str());
    }
    bool putLongValue(const CStrPP& name, DDLong value) override { return inner_->putLongValue(name, value); }
    DDLong getEditedLongValue() override { return inner_->getEditedLongValue(); }
    DDLong getLongValue(const CStrPP& name) override { return inner_->getLongValue(name); }
    void saveValues() override { inner_->saveValues(); }
    DDLong getItemId(const CStrPP& name) override { return inner_->getItemId(name); }
    void readCommand(const CStrPP& commandName) override { inner_->readCommand(commandName); }
    void writeCommand(const CStrPP& commandName) override { inner_->writeCommand(commandName); }

private:
    // Owned here, so the inner runtime is deleted together with this wrapper.
    std::unique_ptr<MethodRuntime> inner_;
    const std::vector<std::string>& texts_;
    int& formatted_;
};

// The stand-in host, but for the runtimes it gives, which format from `texts`.
class FormattingHost : public AttributeCalculationHost {
public:
    explicit FormattingHost(standin::StandInHost& inner) : inner_(inner) {}
    // Every runtime shares this host's texts and counter, so the counter spans all runtimes
    // created since it was last reset.
    MethodRuntime* createMethodRuntime(int context) override {
        return new FormattingRuntime(inner_.createMethodRuntime(context), texts, formatted);
    }
    ObjectStore* getObjectStore() override { return inner_.getObjectStore(); }
    MessageLog* getMessageLog() override { return inner_.getMessageLog(); }

    // Set per case by the test, together with resetting formatted to 0.
    std::vector<std::string> texts;
    int formatted = 0;

private:
    standin::StandInHost& inner_;
};

// One scenario for the message limit: the texts formatIntValue answers in turn and what the
// message should end up holding.
struct MessageCase {
    const char* what;
    std::vector<std::string> texts;  // what formatIntValue answers, call by call
    std::string value;               // the text the message takes from them
    bool space;                      // whether the closing space still fits
    int formatted;                   // calls of formatIntValue
};

// The post-edit message takes the preset's text a character at a time, asking
// for it anew for every character looked at and every character copied; a
// text that comes back shorter ends the copy, and the message stops at 511
// characters.
// The post-edit method on a host whose runtimes format from a list of texts.
class PresetMessageTest : public ModuleTest {};

TEST_F(PresetMessageTest, PostEditCopiesTheFormattedPresetWithinTheMessageLimit) {
    const std::string prefix = "CommErrorSetting = ";
    // The prefix is 19 characters, so the fill is 511 - 19 - 1 = 491 characters. That leaves
    // exactly one place for the closing space.
    const std::string fills(511 - prefix.size() - 1, 'x');
    // Call counts follow from one look and one copy per character plus a final look. "12" takes
    // 2*2+1 = 5. "Shorter when looked at" stops at the third call, whose "1" has no second
    // character. "Shorter when copied" gets "1" on the fourth call, while copying index 1. At 492
    // characters the message reaches 511 with no room for the space, so 600 z's copy only 492.
    const MessageCase cases[] = {
        {"the same text every time", {"12"}, "12", true, 5},
        {"shorter when looked at", {"123", "123", "1"}, "1", true, 3},
        {"shorter when copied", {"123", "123", "123", "1"}, "1", true, 4},
        {"empty", {""}, "", true, 1},
        {"filling the message but for the space", {fills}, fills, true, 2 * 491 + 1},
        {"one character too long for the space", {fills + "y"}, fills + "y", false, 2 * 492 + 1},
        {"longer than the message", {std::string(600, 'z')}, std::string(492, 'z'), false, 2 * 492 + 1},
    };
    // The module is initialized with the wrapping host and then built, so every runtime it creates
    // formats from this host's texts. Other calls are still recorded by the wrapped host.
    FormattingHost formattingHost(*host);
    module->init(&formattingHost);
    module->buildAll();
    // The method object is built once and reused for every case; only the texts, the counter and
    // the script change between runs.
    CDDMethod method(module->definition(oid::post_edit_CommErrorSetting));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        formattingHost.texts = c.texts;
        formattingHost.formatted = 0;
        // The preset is scripted as 3, so after composing the message the method makes no flag
        // writes.
        host->script() = {};
        host->script().ints["CommErrorSetting"] = 3;
        host->clearRuntimeCalls();
        EXPECT_EQ(0, module->executeMethod(1, &method, 0, false));
        EXPECT_EQ(c.formatted, formattingHost.formatted);
        // The preset is read once for every text asked for, then for the choice.
        const std::vector<std::string>& calls = host->runtimeCalls();
        // The preset is read once before each formatting call and once more for the choice. For
        // the "12" case that is 5 + 1 = 6 reads.
        EXPECT_EQ(c.formatted + 1, std::count(calls.begin(), calls.end(), "getIntValue(CommErrorSetting) -> 3"));
        const std::string message = prefix + c.value + (c.space ? " " : "");
        EXPECT_LE(message.size(), 511u);
        EXPECT_EQ((std::vector<std::string>{"putMessage(" + ddlib::quote(message) + ",0)", "saveValues",
                                            "endMethod -> 0", "delete"}),
                  std::vector<std::string>(calls.end() - 4, calls.end()));
    }
}

}  // namespace
