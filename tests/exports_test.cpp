// The built module as a host sees it: loaded from its file, through its five
// exports, and the inspector that does the same.
#include "host/module_loader.h"
#include "host/stand_in_host.h"
#include "platform/port/registry_file.h"
#include "registry/object_ids.h"
#include "registry/object_table.h"
#include "tests/support/description_counts.h"
#include "tests/support/full_pass.h"
#include "tests/support/module_fixture.h"
#include "tests/support/temp_files.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>

#if !defined(_WIN32)
#include "tests/support/shell.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using testsupport::quoted;
using testsupport::shellOutput;

TEST(Exports, TheModuleExportsExactlyItsFiveFunctions) {
    int status = -1;
    const std::string symbols = shellOutput("nm -D --defined-only " + quoted(KORVANT_MODULE_PATH), status);
    EXPECT_EQ(0, status);
    std::set<std::string> names;
    for (const std::string& line : testsupport::linesOf(symbols)) {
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
    const testsupport::TempFolder folder("exports_registration");
    const std::string file = folder / "registry.txt";
    std::string command = "KORVANT_REGISTRY_FILE=" + testsupport::quoted(file) + " ";
    // A separate process, so the module starts with the file-backed registry.
    int status = -1;
    const std::string output = shellOutput(command + quoted(KORVANT_DTMHOST_PATH) + " register && " + command +
                                               quoted(KORVANT_DTMHOST_PATH) + " unregister",
                                           status);
    EXPECT_EQ(0, status);
    EXPECT_EQ("register 0\nregistry file " + file + "\nunregister 0\nregistry file " + file + "\n", output);
    const std::string content = testsupport::fileText(file);
    EXPECT_NE(std::string::npos, content.find("SOFTWARE\\Morphax\\PB\\DTMs\\E15")) << content;
    EXPECT_EQ(std::string::npos, content.find("DLLPATH")) << content;
}

// A registration export's result in words: "answer" for success, "failure"
// for its failure code (SELFREG_E_CLASS).
std::string registration(long result) {
    if (result == 0) return "answer";
    return result == static_cast<long>(0x80040201u) ? "failure" : "result " + std::to_string(result);
}

// No exception leaves an export, memory running out included: wherever an
// allocation fails, GetAttributeCalculation and GetInformation answer null,
// the registration exports their failure code, and the next call answers as
// usual. Every allocation of each export fails in turn (the registry kept in
// a file, so that reading and writing it fail too).
TEST(Exports, NoExceptionLeavesAnExportWhereMemoryRunsOut) {
    if (!testsupport::failHeapAllocationAt(0)) GTEST_SKIP() << "this build cannot make an allocation fail";
    const testsupport::TempFolder folder("exports_memory");
    const std::string file = folder / "registry.txt";
    setenv("KORVANT_REGISTRY_FILE", file.c_str(), 1);
    standin::ModuleLoader module(KORVANT_MODULE_PATH);
    struct Export {
        const char* name;
        // What is done before the call, with no fault (nothing where null).
        std::function<void()> before;
        // The export's answer: "answer" where it succeeds, "failure" for its
        // failure result.
        std::function<std::string()> call;
    };
    const Export exports[] = {
        {"GetAttributeCalculation", nullptr,
         [&] {
             std::unique_ptr<AttributeCalculationInterface> made(module.getAttributeCalculation());
             return made ? "answer" : "failure";
         }},
        {"GetInformation", nullptr,
         [&] {
             std::unique_ptr<ModuleInformationInterface> made(module.getInformation());
             return made ? "answer" : "failure";
         }},
        {"GetAttributeCalcDataCategory", nullptr,
         [&] {
             const uint16_t* table = nullptr;
             int count = 0;
             module.getAttributeCalcDataCategory(&table, &count);
             // A wrong count is no failure of the call: reported as what it is.
             EXPECT_EQ(testsupport::kDescriptionObjects + 1, count) << "entries of the data-category table";
             return table ? "answer" : "failure";
         }},
        {"DllRegisterServer", nullptr, [&] { return registration(module.dllRegisterServer()); }},
        // Each time from a registered module.
        {"DllUnregisterServer", [&] { ASSERT_EQ(0, module.dllRegisterServer()); },
         [&] { return registration(module.dllUnregisterServer()); }},
    };
    for (const Export& e : exports) {
        SCOPED_TRACE(e.name);
        for (int64_t k = 1;; ++k) {
            if (e.before) e.before();
            std::string answer;
            testsupport::failHeapAllocationAt(k);
            try {
                answer = e.call();
            } catch (...) {
                answer = "an exception";
            }
            const bool fell = testsupport::clearHeapAllocationFault();
            EXPECT_EQ(fell ? "failure" : "answer", answer) << "allocation " << k << " of the call fails";
            if (!fell || answer == "an exception") break;
        }
        if (e.before) e.before();
        EXPECT_EQ("answer", e.call()) << "after the faults";
    }
    unsetenv("KORVANT_REGISTRY_FILE");
}

// Whatever an export's work throws, the export answers its failure result:
// where an allocation throws something else than std::bad_alloc (an int, a
// text, a struct, a type named as one of the module's own), each export's
// first allocation in turn.
TEST(Exports, WhateverTheWorkThrowsTheExportAnswersItsFailure) {
    if (!testsupport::failHeapAllocationAt(0)) GTEST_SKIP() << "this build cannot make an allocation fail";
    const testsupport::TempFolder folder("exports_thrown");
    const std::string file = folder / "registry.txt";
    setenv("KORVANT_REGISTRY_FILE", file.c_str(), 1);
    standin::ModuleLoader module(KORVANT_MODULE_PATH);
    const std::pair<const char*, void (*)()> thrown[] = {
        {"an int", [] { throw 7; }},
        {"a const char*", [] { throw "no"; }},
        {"a std::string", [] { throw std::string("no"); }},
        {"a std::logic_error", [] { throw std::logic_error("no"); }},
        {"a struct", [] { throw standin::HostFault{7}; }},
        {"a HostCannotAnswer", [] { throw HostCannotAnswer{}; }},
        {"a WiringFault", [] { throw WiringFault{7}; }},
        {"a BodyEnds", [] { throw BodyEnds{}; }},
    };
    const std::pair<const char*, std::function<bool()>> exports[] = {
        {"GetAttributeCalculation",
         [&] { return std::unique_ptr<AttributeCalculationInterface>(module.getAttributeCalculation()) == nullptr; }},
        {"GetInformation",
         [&] { return std::unique_ptr<ModuleInformationInterface>(module.getInformation()) == nullptr; }},
        {"DllRegisterServer", [&] { return registration(module.dllRegisterServer()) == "failure"; }},
        {"DllUnregisterServer", [&] { return registration(module.dllUnregisterServer()) == "failure"; }},
    };
    for (const auto& [kind, raise] : thrown) {
        for (const auto& [name, fails] : exports) {
            SCOPED_TRACE(std::string(name) + " where an allocation throws " + kind);
            testsupport::failHeapAllocationAt(1, raise);
            bool failed = false;
            try {
                failed = fails();
            } catch (...) {
                ADD_FAILURE() << "an exception left the export";
            }
            EXPECT_TRUE(testsupport::clearHeapAllocationFault());
            EXPECT_TRUE(failed);
        }
    }
    EXPECT_EQ("answer", registration(module.dllRegisterServer()));
    unsetenv("KORVANT_REGISTRY_FILE");
}

// A host thread that calls DllRegisterServer while this thread holds the
// registry file's lock, cancelled while it waits for the lock (where the
// wait, a sleep between attempts, is seen within 10 s; elsewhere inside the
// export otherwise); the lock is released only after the thread ended, or
// after 10 s. Ends the process: 0 where the thread ended as cancelled, 4
// where it went on waiting for the lock.
[[noreturn]] void registerAndCancel(const std::string& file) {
    setenv("KORVANT_REGISTRY_FILE", file.c_str(), 1);
    const int lock = ::open((file + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0) std::_Exit(2);
    standin::ModuleLoader module(KORVANT_MODULE_PATH);
    struct Registering {
        standin::ModuleLoader& module;
        std::atomic<pid_t> thread{0};
    } registering{module};
    pthread_t thread;
    auto registerModule = [](void* argument) -> void* {
        auto* r = static_cast<Registering*>(argument);
        r->thread = static_cast<pid_t>(::syscall(SYS_gettid));
        r->module.dllRegisterServer();
        return nullptr;
    };
    if (pthread_create(&thread, nullptr, registerModule, &registering) != 0) std::_Exit(2);
    for (int i = 0; i < 1000; ++i) {
        const pid_t tid = registering.thread.load();
        std::ifstream call("/proc/self/task/" + std::to_string(tid) + "/syscall");
        long number = -1;
        if (tid && call >> number && number == SYS_clock_nanosleep) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pthread_cancel(thread);
    timespec deadline{};
    clock_gettime(CLOCK_REALTIME, &deadline);
    deadline.tv_sec += 10;
    void* ended = nullptr;
    const bool endedWaiting = pthread_timedjoin_np(thread, &ended, &deadline) == 0;
    ::close(lock);
    if (!endedWaiting) pthread_join(thread, &ended);
    std::_Exit(!endedWaiting ? 4 : ended == PTHREAD_CANCELED ? 0 : 3);
}

// A host thread cancelled inside DllRegisterServer, while it waits for the
// registry file's lock, ends at once: it unwinds through the export (glibc's
// cancellation is an unwinding that no handler may end) and ends as
// cancelled; the process goes on. In a process of its own, which an export
// that ends the cancellation aborts: the death test's child, a new run of
// this program, names the same file, in its parent's folder.
TEST(Exports, AThreadCancelledInsideTheRegistrationEndsCancelled) {
#if defined(KORVANT_SANITIZED_BUILD)
    // The address sanitizer (GCC 12) takes the stack that a cancellation
    // unwinding out of a blocking call leaves for a fault of its own and
    // aborts; the debug build runs this test.
    GTEST_SKIP() << "the address sanitizer aborts on a cancellation that unwinds out of the wait for the lock";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string file = testsupport::tempFile("cancelled_registry.txt");
    EXPECT_EXIT(registerAndCancel(file), ::testing::ExitedWithCode(0), "");
    for (const char* suffix : {"", ".lock"}) std::remove((file + suffix).c_str());
}

// On POSIX only "/" separates the components of a file name: in a folder
// whose name holds a backslash, the module path that GetInformation gives
// and the DLLPATH that DllRegisterServer writes name the module's file.
TEST(Exports, AFolderWhoseNameHoldsABackslashIsPartOfTheModulePath) {
    namespace fs = std::filesystem;
    const testsupport::TempFolder folder("a\\b");
    const fs::path copy = folder / "MPXTVPB15290101.so";
    fs::copy_file(KORVANT_MODULE_PATH, copy);
    const std::string expected = fs::canonical(copy).string();
    const std::string file = folder / "registry.txt";
    {
        standin::ModuleLoader module(copy.string());
        std::unique_ptr<ModuleInformationInterface> info(module.getInformation());
        ASSERT_NE(nullptr, info);
        EXPECT_EQ(expected, info->getModulePath().ptr());
        EXPECT_EQ(expected.substr(0, expected.size() - 3), info->getModulePathWithoutExtension().ptr());
        setenv("KORVANT_REGISTRY_FILE", file.c_str(), 1);
        EXPECT_EQ(0, module.dllRegisterServer());
        unsetenv("KORVANT_REGISTRY_FILE");
    }
    std::string error;
    const auto keys = port::registry_file::read(file, &error);
    ASSERT_TRUE(keys.has_value()) << error;
    ASSERT_FALSE(keys->empty());
    const std::vector<uint8_t>& path = keys->back().values.at("DLLPATH").data;
    EXPECT_EQ(expected + '\0', std::string(path.begin(), path.end()));
}

// The seven alarm-hysteresis checks hand the runtime a collection of the
// module's own class, in which the item identifiers that "var_id" was built
// from live as long as the collection does. A host that keeps it after the
// run reads it after the module object is gone, and deletes it before it
// unloads the module (docs/reliability.md).
TEST(Exports, AHostDeletesTheNamedValuesItKeptBeforeItUnloadsTheModule) {
    testsupport::LeakGuard guard;
    auto loaded = std::make_unique<standin::ModuleLoader>(KORVANT_MODULE_PATH);
    standin::StandInHost host;
    std::unique_ptr<AttributeCalculationInterface> module(loaded->getAttributeCalculation());
    host.attachModule(module.get());
    module->init(&host);
    module->buildAll();
    host.keepNamedValues();
    host.script().floats = {{"func12_AI_hi_hi_lim", 100.0f}, {"func12_AI_lo_lo_lim", 0.0f}, {"func12_AI_alarm_hys", 150.0f}};
    host.script().itemIds = {{"func12_AI_alarm_hys", 7}, {"func12_AI_out_unit", 8}};
    std::unique_ptr<CDDObject> method =
        testsupport::newObject(oid::method_check_func12_AI_alarm_hys, "method_check_func12_AI_alarm_hys", ddKindMethod);
    EXPECT_EQ(0, module->executeMethod(1, static_cast<CDDMethod*>(method.get()), 0, false));
    module.reset();
    std::vector<std::unique_ptr<CVBCollection>> kept = host.takeKeptNamedValues();
    ASSERT_EQ(1u, kept.size());
    std::vector<std::string> values;
    for (const CDDNamedVariant& item : kept[0]->items()) values.push_back(item.getName().bytes() + " " + item.toText());
    EXPECT_EQ((std::vector<std::string>{"hi_hi_lim float 100", "lo_lo_lim float 0", "hyst float 150",
                                        "hyst_new float 5", "fDiff float 100", "var_id longptr 7"}),
              values);
    kept.clear();
    loaded.reset();
    host.store().clearReceived();
}

TEST(Inspector, ShowsTheIdentityAndTheObjects) {
    int status = -1;
    const std::string info = shellOutput(quoted(KORVANT_DTMHOST_PATH) + " info", status);
    EXPECT_EQ(0, status);
    for (const char* expected :
         {"\"manufacturerName\":\"Torvani\"", "\"identNumber\":5417", "\"deviceDescription\":\"Flow (Mass)\"",
          "\"technicalDescription\":\"1:17;5417,1,1\"", "\"14\":\"DTM_trend_menu\"", "\"10007\":\"DTM_trend_menu\"",
          "\"2\":\"phys_tag_desc\"", "\"namedValueNames\":\"\""})
        EXPECT_NE(std::string::npos, info.find(expected)) << expected;

    // The objects as the host received them: the blocks first, then the
    // variables, and the unit and refresh relations last, the last of them
    // the one with the highest identifier.
    const std::vector<std::string> objects =
        testsupport::linesOf(shellOutput(quoted(KORVANT_DTMHOST_PATH) + " objects", status));
    EXPECT_EQ(0, status);
    ASSERT_EQ(size_t{testsupport::kDescriptionObjects}, objects.size());
    EXPECT_EQ("{\"id\":150,\"name\":\"transducer_block_1\",\"kind\":12}", objects.front());
    EXPECT_EQ("{\"id\":1,\"name\":\"__MPX__phys_device_man_id\",\"kind\":0,\"typeCode\":2,\"classes\":[14]}",
              objects[testsupport::kDescriptionBlocks]);
    const registry::ObjectRow* last = nullptr;
    for (const registry::ObjectRow& row : registry::kObjectTable)
        if (row.kind == ddKindUnit || row.kind == ddKindRefresh) last = &row;
    ASSERT_NE(nullptr, last);
    EXPECT_EQ("{\"id\":" + std::to_string(last->id) + ",\"name\":\"" + last->name +
                  "\",\"kind\":" + std::to_string(last->kind) + "}",
              objects.back());
}

}  // namespace
#endif
