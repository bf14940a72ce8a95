// The module path: the long form of every component of the module's file
// name, and the path without its extension.
#include "frame/identity.h"
#include "frame/module_path.h"
#include "platform/port/registry_stand_in.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using module_path::longForm;
using module_path::withoutExtension;

// A file system of known long names for short-name prefixes.
module_path::FileFinder finder(std::map<std::string, std::string> names) {
    // The map is captured by value, so the finder stays valid after the argument is gone. A path
    // absent from the map is a component the file system cannot resolve, and the finder answers
    // nullopt for it.
    return [names](const std::string& path) -> std::optional<std::string> {
        auto it = names.find(path);
        if (it == names.end()) return std::nullopt;
        return it->second;
    };
}

// The finder is keyed by each growing prefix of the short path and answers only the long name of
// that prefix's last component. The expected result joins those answers, so longForm asks once per
// prefix and puts each long name in place of the short one.
TEST(ModulePath, GivesTheLongFormOfEveryComponent) {
    auto find = finder({
        {"C:\\PROGRA~1", "Program Files"},
        {"C:\\PROGRA~1\\MORPHAX", "Morphax"},
        {"C:\\PROGRA~1\\MORPHAX\\MPXTVP~1.DLL", "MPXTVPB15290101.dll"},
    });
    // The extension is cut from the resolved long path, so ".dll" goes from "MPXTVPB15290101.dll"
    // and not from the short "MPXTVP~1.DLL".
    std::string path = longForm("C:\\PROGRA~1\\MORPHAX\\MPXTVP~1.DLL", find, '\\');
    EXPECT_EQ("C:\\Program Files\\Morphax\\MPXTVPB15290101.dll", path);
    EXPECT_STREQ("C:\\Program Files\\Morphax\\MPXTVPB15290101", withoutExtension(CStrPP(path.c_str())).ptr());
}

// Only the first prefix resolves and "GONE" does not. The expected result keeps even "PROGRA~1"
// short, so one unresolved component makes longForm return the reported path unchanged.
TEST(ModulePath, KeepsTheReportedNameWhenAComponentCannotBeFound) {
    auto find = finder({{"C:\\PROGRA~1", "Program Files"}});
    EXPECT_EQ("C:\\PROGRA~1\\GONE\\M.DLL", longForm("C:\\PROGRA~1\\GONE\\M.DLL", find, '\\'));
}

// The finder is empty and resolves nothing, so each path comes back as given: a drive alone, a
// bare file name, and a full path with '/' separators.
TEST(ModulePath, ANameWithoutDirectoriesIsKeptWhole) {
    auto find = finder({});
    EXPECT_EQ("C:", longForm("C:", find, '\\'));
    EXPECT_EQ("M.DLL", longForm("M.DLL", find, '\\'));
    EXPECT_EQ("/usr/lib/korvant/MPXTVPB15290101.so", longForm("/usr/lib/korvant/MPXTVPB15290101.so", find, '/'));
}

TEST(ModulePath, KeepsLongNamesWhole) {
    // Longer than the 260 characters of a classic path buffer.
    std::string directory(300, 'd');
    // The directory alone is 300 characters, so the whole path exceeds 300. Its long names match
    // the short ones, so the expected result is the input itself, with nothing cut off.
    std::string name = "C:\\" + directory + "\\MPXTVPB15290101.dll";
    auto find = finder({{"C:\\" + directory, directory}, {name, "MPXTVPB15290101.dll"}});
    EXPECT_EQ(name, longForm(name, find, '\\'));
}

// Off Windows only "/" separates: "\" is a character of a name there, as
// in a folder named "a\b".
TEST(ModulePath, OnlyTheSystemsSeparatorSeparatesTheComponents) {
    // With '/' as the separator the backslash stays inside the component "a\b", so the finder is
    // asked for "/opt/a\\b", and that lookup succeeds.
    auto find = finder({{"/opt/a\\b", "a\\b"}, {"/opt/a\\b/MPXTVPB15290101.so", "MPXTVPB15290101.so"}});
    EXPECT_EQ("/opt/a\\b/MPXTVPB15290101.so", longForm("/opt/a\\b/MPXTVPB15290101.so", find, '/'));
}

TEST(ModulePath, CutsOnlyTheExtensionOfTheFileName) {
    // Only a dot in the last component counts. A dot in a directory, as in "dir.v2" or "dir.d",
    // leaves the path whole. With two dots only the last suffix goes, so "module.tar.dll" becomes
    // "module.tar", and the empty path stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\dir\\module.dll", "C:\\dir\\module"},
        {"C:\\dir.v2\\module", "C:\\dir.v2\\module"},
        {"C:\\dir\\module", "C:\\dir\\module"},
        {"C:\\dir\\module.tar.dll", "C:\\dir\\module.tar"},
        {"/opt/dir.d/module", "/opt/dir.d/module"},
        {"/opt/module.so", "/opt/module"},
        {"", ""},
    };
    for (const auto& [path, expected] : cases) EXPECT_STREQ(expected, withoutExtension(CStrPP(path)).ptr()) << path;
}

#if !defined(_WIN32)
// A nullopt file name makes the module file name call fail. Both identity paths must then read
// empty.
TEST(ModulePath, AFailedFileNameCallLeavesBothPathsEmpty) {
    port::standin::setModuleFileNameForTest(std::nullopt);
    module_path::computeModulePath();
    EXPECT_STREQ("", identity::modulePath().ptr());
    EXPECT_STREQ("", identity::modulePathWithoutExtension().ptr());
    // Setting a name and computing again shows that computeModulePath overwrites the earlier empty
    // result. The closing clear keeps this name from reaching later tests.
    port::standin::setModuleFileNameForTest("/opt/korvant/MPXTVPB15290101.so");
    module_path::computeModulePath();
    EXPECT_STREQ("/opt/korvant/MPXTVPB15290101.so", identity::modulePath().ptr());
    EXPECT_STREQ("/opt/korvant/MPXTVPB15290101", identity::modulePathWithoutExtension().ptr());
    port::standin::clearModuleFileNameForTest();
}
#endif

}  // namespace
