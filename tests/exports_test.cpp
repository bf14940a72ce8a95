// The built module as a host sees it: loaded from its file, through its five
// exports, and the inspector that does the same.
#include "host/module_loader.h"
#include "host/stand_in_host.h"
#include "tests/support/description_counts.h"
#include "tests/support/module_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#if !defined(_WIN32)
namespace {

std::string runCommand(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    pclose(pipe);
    return output;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

TEST(Exports, TheModuleExportsExactlyItsFiveFunctions) {
    std::string symbols = runCommand(std::string("nm -D --defined-only ") + KORVANT_MODULE_PATH);
    std::set<std::string> names;
    for (const std::string& line : lines(symbols)) {
        auto space = line.rfind(' ');
        if (space != std::string::npos) names.insert(line.substr(space + 1));
    }
    EXPECT_EQ((std::set<std::string>{"DllRegisterServer", "DllUnregisterServer", "GetAttributeCalcDataCategory",
                                     "GetAttributeCalculation", "GetInformation"}),
              names);
}

TEST(Exports, AHostLoadsTheModuleAndBuildsTheDescription) {
    testsupport::LeakGuard guard;
    standin::ModuleLoader module(KORVANT_MODULE_PATH);

    const uint16_t* categories = nullptr;
    int count = 0;
    module.getAttributeCalcDataCategory(&categories, &count);
    ASSERT_NE(nullptr, categories);
    EXPECT_EQ(testsupport::kDescriptionObjects + 1, count);  // entry 0 belongs to no object
    EXPECT_EQ(3, categories[17]);
    EXPECT_EQ(1, categories[2620]);
    module.getAttributeCalcDataCategory(nullptr, nullptr);  // writes through neither
    module.getAttributeCalcDataCategory(&categories, nullptr);

    std::unique_ptr<ModuleInformationInterface> info(module.getInformation());
    ASSERT_NE(nullptr, info);
    std::string path = info->getModulePath().ptr();
    EXPECT_NE(std::string::npos, path.find("MPXTVPB15290101.so")) << path;
    EXPECT_EQ(path.substr(0, path.size() - 3), info->getModulePathWithoutExtension().ptr());
    EXPECT_EQ(5417, info->getIdentNumber());

    standin::StandInHost host;
    std::unique_ptr<AttributeCalculationInterface> calculation(module.getAttributeCalculation());
    ASSERT_NE(nullptr, calculation);
    host.attachModule(calculation.get());
    calculation->init(&host);
    calculation->buildAll();
    EXPECT_EQ(size_t{testsupport::kDescriptionObjects}, host.store().objects().size());
    calculation.reset();
    host.store().clearReceived();
}

TEST(Exports, RegistrationThroughTheExportsWritesTheKey) {
    std::string file = testsupport::tempFile("korvant_registry.txt");
    std::remove(file.c_str());
    std::string command = "KORVANT_REGISTRY_FILE=" + file + " ";
    // A separate process, so the module starts with the file-backed registry.
    std::string output = runCommand(command + KORVANT_DTMHOST_PATH + " register; " + command +
                                    KORVANT_DTMHOST_PATH + " unregister");
    EXPECT_EQ("register 0\nunregister 0\n", output);
    std::ifstream in(file);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_NE(std::string::npos, content.str().find("SOFTWARE\\Morphax\\PB\\DTMs\\E15")) << content.str();
    EXPECT_EQ(std::string::npos, content.str().find("DLLPATH")) << content.str();
    std::remove(file.c_str());
}

TEST(Inspector, ShowsTheIdentityAndTheObjects) {
    std::string info = runCommand(KORVANT_DTMHOST_PATH);
    for (const char* expected :
         {"\"manufacturerName\":\"Torvani\"", "\"identNumber\":5417", "\"deviceDescription\":\"Flow (Mass)\"",
          "\"technicalDescription\":\"1:17;5417,1,1\"", "\"14\":\"DTM_trend_menu\"", "\"10007\":\"DTM_trend_menu\"",
          "\"2\":\"phys_tag_desc\"", "\"namedValueNames\":\"\""})
        EXPECT_NE(std::string::npos, info.find(expected)) << expected;

    std::vector<std::string> objects = lines(runCommand(std::string(KORVANT_DTMHOST_PATH) + " objects"));
    ASSERT_EQ(size_t{testsupport::kDescriptionObjects}, objects.size());
    EXPECT_EQ("{\"id\":150,\"name\":\"transducer_block_1\",\"kind\":12}", objects.front());
    EXPECT_EQ("{\"id\":1,\"name\":\"__MPX__phys_device_man_id\",\"kind\":0,\"typeCode\":2,\"classes\":[14]}",
              objects[12]);
    EXPECT_EQ("{\"id\":2856,\"name\":\"Bug_No_1942\",\"kind\":6}", objects.back());
}

}  // namespace
#endif
