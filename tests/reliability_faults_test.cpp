// The faults the stand-ins inject for the reliability sweep and the fuzz
// target: one count over every call the module makes on its host (the host,
// its store, its log, its runtimes), each call throwing or giving no answer
// in turn; the k-th library construction failing with bad_alloc, and copies
// that fail part way leaving nothing behind; and modules on two threads at
// once.
#include "registry/object_ids.h"
#include "tests/support/full_pass.h"
#include "tests/support/module_fixture.h"
#include "tests/support/same_named_types.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <new>
#include <thread>

#if !defined(_WIN32)
#include <pthread.h>
#endif

namespace {

using standin::Fault;
using standin::HostError;
using testsupport::LeakGuard;
using testsupport::ModuleTest;

class HostFaultTest : public ModuleTest {};

TEST_F(HostFaultTest, OneCountRunsOverTheHostTheStoreTheLogAndTheRuntime) {
    build();
    host->clearCalls();
    CDDMethod unknown(CDDDefinition(0, CStrPP("m"), ddKindMethod));
    module->executeMethod(1, &unknown, 0, false);  // the log: getMessageLog, writeMessage
    execute(oid::std_Save);                        // the runtime
    EXPECT_EQ((std::vector<std::string>{"getMessageLog", "writeMessage", "createMethodRuntime", "beginMethod",
                                        "endMethod"}),
              host->calls());
    // The runtime's deletion is no call that can fail; it is not counted.
    EXPECT_EQ("delete", host->runtimeCalls().back());
}

TEST_F(HostFaultTest, TheKthCallOfAnyKindThrowsTheHostsError) {
    build();
    // The error names the call and its number in the host's count.
    const std::pair<int64_t, std::string> cases[] = {
        {1, ": createMethodRuntime 1"},
        {2, ": beginMethod(1,std_Save,0)"},
        {3, ": endMethod -> 0"},
    };
    for (const auto& [k, message] : cases) {
        SCOPED_TRACE(k);
        LeakGuard guard;
        host->clearCalls();
        host->failCall(k, Fault::Throws);
        const int created = host->runtimesCreated(), deleted = host->runtimesDeleted();
        try {
            execute(oid::std_Save);
            ADD_FAILURE() << "no exception";
        } catch (const HostError& error) {
            const std::string what = error.what();
            EXPECT_EQ(0u, what.find("host refused call ")) << what;
            EXPECT_EQ(what.size() - message.size(), what.rfind(message)) << what;
        }
        // The runtime the host gave is deleted on the way out.
        EXPECT_EQ(host->runtimesCreated() - created, host->runtimesDeleted() - deleted);
        host->clearFaults();
        EXPECT_EQ(0, execute(oid::std_Save));
    }
    // The log's writeMessage fails like any other call.
    host->failCall(2, Fault::Throws);
    CDDMethod unknown(CDDDefinition(0, CStrPP("m"), ddKindMethod));
    EXPECT_THROW(module->executeMethod(1, &unknown, 0, false), HostError);
}

TEST_F(HostFaultTest, NoAnswerFallsOnTheKthCallWhereItCanGiveNone) {
    build();
    // createMethodRuntime gives none: the method does not run.
    host->failCall(1, Fault::GivesNoAnswer);
    EXPECT_EQ(-1, execute(oid::std_Save));
    EXPECT_EQ(0, host->runtimesCreated());
    // beginMethod cannot give none: it answers as usual, and the method runs.
    host->failCall(2, Fault::GivesNoAnswer);
    EXPECT_EQ(0, execute(oid::std_Save));
    // A store that gives no block: the command stays unfinished; the next
    // request is answered.
    host->clearCalls();
    host->failCall(2, Fault::GivesNoAnswer);
    EXPECT_FALSE(fill(oid::read__MPX__software_rev)->attributesAvailable().has_value());
    EXPECT_EQ((std::vector<std::string>{"getObjectStore", "getBlock"}), host->calls());
    EXPECT_TRUE(fill(oid::read__MPX__software_rev)->attributesAvailable().has_value());
    for (const char* operation : {"createMethodRuntime", "getObjectStore", "getMessageLog", "getBlock", "getCollection",
                                  "getCollectionMember", "getVariableValue"})
        EXPECT_TRUE(standin::StandInHost::canGiveNoAnswer(operation)) << operation;
    for (const char* operation : {"addObject", "writeMessage", "beginMethod", "getIntValue", "formatIntValue"})
        EXPECT_FALSE(standin::StandInHost::canGiveNoAnswer(operation)) << operation;
}

// The number, counted from now, of the first call of `operation` that
// `request` makes on `host`, from a run of it without faults (a request
// makes the same calls each time).
int64_t firstCallOf(standin::StandInHost& host, const std::string& operation, const std::function<void()>& request) {
    const size_t before = host.calls().size();
    request();
    const std::vector<std::string>& calls = host.calls();
    for (size_t i = before; i < calls.size(); ++i)
        if (calls[i] == operation) return static_cast<int64_t>(i - before) + 1;
    ADD_FAILURE() << "no call of " << operation;
    return 0;
}

// Requests of a host that reach the host's calls of every kind: a method
// run (the runtime, a call in the body, the end), a fill (the store's block,
// a value), a validity (a value), buildAll (the store's addObject).
struct HostRequest {
    const char* operation;  // the host call that fails in it
    std::function<void(AttributeCalculationInterface&)> ask;
};

std::vector<HostRequest> requestsOfEveryKind() {
    using Module = AttributeCalculationInterface;
    auto method = [](Module& m) {
        std::unique_ptr<CDDObject> object =
            testsupport::newObject(oid::pre_write_upload_variables, "pre_write_upload_variables", ddKindMethod);
        m.executeMethod(1, static_cast<CDDMethod*>(object.get()), 0, false);
    };
    return {
        {"createMethodRuntime", method},
        {"readCommand", method},
        {"endMethod", method},
        {"getBlock",
         [](Module& m) {
             std::unique_ptr<CDDObject> object =
                 testsupport::newObject(oid::read__MPX__software_rev, "read__MPX__software_rev", ddKindCommand);
             m.calculateCommandAttributes(1, object.get());
         }},
        {"getVariableValue",
         [](Module& m) {
             std::unique_ptr<CDDObject> object = testsupport::newObject(
                 oid::Tab_s_TV_SM_Conf_Display_Add_line_ONLINE, "Tab_s_TV_SM_Conf_Display_Add_line_ONLINE", ddKindMenu);
             m.calculateMenuAttributes(1, object.get());
         }},
        {"getVariableValue",
         [](Module& m) {
             std::unique_ptr<CDDObject> object =
                 testsupport::newObject(oid::trans1_sampling_freq_value, "trans1_sampling_freq_value", ddKindVariable);
             m.calculateVariableValidity(1, object.get());
         }},
        {"addObject", [](Module& m) { m.buildAll(); }},
    };
}

// A module that answers each of requestsOfEveryKind once: what the module
// makes once per process is made before a test's guards.
void makeWhatTheModuleMakesOnce() {
    std::unique_ptr<AttributeCalculationInterface> module = testsupport::newModule(KORVANT_MODULE_PATH);
    standin::StandInHost host;
    host.attachModule(module.get());
    module->init(&host);
    module->buildAll();
    for (const HostRequest& request : requestsOfEveryKind()) request.ask(*module);
    module.reset();
    host.store().clearReceived();
}

// One kind of exception a host call throws: `failCall` makes the host's
// k-th call from now throw it; `mismatch`, called in the host's handler,
// gives what the host caught in words where it is not exactly what the host
// threw, empty where it is.
struct ThrownKind {
    std::string kind;
    std::function<void(standin::StandInHost&, int64_t k)> failCall;
    std::function<std::string()> mismatch;
};

// What a host call throws reaches the host unchanged, through every kind of
// request. The module is loaded from its file, as a host loads it, so that
// the C++ runtime matches the host's types with the module's as it does
// across shared objects: by their names.
void expectEachPassesThroughEveryRequest(const std::vector<ThrownKind>& kinds) {
    makeWhatTheModuleMakesOnce();
    for (const ThrownKind& thrown : kinds) {
        LeakGuard guard;
        std::unique_ptr<AttributeCalculationInterface> module = testsupport::newModule(KORVANT_MODULE_PATH);
        standin::StandInHost host;
        host.attachModule(module.get());
        module->init(&host);
        module->buildAll();
        for (const HostRequest& request : requestsOfEveryKind()) {
            SCOPED_TRACE(thrown.kind + " from " + request.operation);
            thrown.failCall(host, firstCallOf(host, request.operation, [&] { request.ask(*module); }));
            std::string mismatch = "nothing reached the host";
            try {
                request.ask(*module);
            } catch (...) {
                mismatch = thrown.mismatch();
            }
            host.clearFaults();
            EXPECT_EQ("", mismatch);
            EXPECT_EQ(host.runtimesCreated(), host.runtimesDeleted());
        }
        module.reset();
        host.store().clearReceived();
    }
}

// Every type the stand-in host throws, its own types named as the module's
// own exceptions too (global ones: ::HostCannotAnswer, ...).
TEST(HostExceptions, EveryTypeWhateverItsNamePassesThroughEveryRequest) {
    std::vector<ThrownKind> kinds;
    for (const auto& [fault, kind] : testsupport::kThrownKinds)
        kinds.push_back({kind, [fault](standin::StandInHost& host, int64_t k) { host.failCall(k, fault); },
                         [kind] {
                             const std::string caught = testsupport::currentException();
                             return caught.starts_with(kind) ? std::string() : caught;
                         }});
    expectEachPassesThroughEveryRequest(kinds);
}

// The host's types of the names of the module's own exceptions, from a file
// of their own whose compiler gives them no mark of internal linkage: the C++
// runtime takes each for the module's type of its name, and only the
// module's check of the thrown type's identity lets them pass. The file
// tells what the host caught by identity too; a WiringFault keeps the number
// of the call that threw it as its code.
std::vector<ThrownKind> kindsOf(const testsupport::SameNamedTypes& types) {
    std::vector<ThrownKind> kinds;
    for (testsupport::SameName name : testsupport::kSameNames) {
        const std::string words = testsupport::kSameNameWords[static_cast<int>(name)];
        auto thrownAt = std::make_shared<int64_t>(0);
        kinds.push_back({std::string(types.compiledAs) + ": " + words,
                         [&types, name, thrownAt](standin::StandInHost& host, int64_t k) {
                             host.failCall(k, [&types, name, thrownAt](int64_t n) {
                                 *thrownAt = n;
                                 types.raise(name, static_cast<long>(n));
                             });
                         },
                         [&types, name, words, thrownAt]() -> std::string {
                             long code = -1;
                             if (!types.isHandling(name, &code)) return testsupport::currentException();
                             if (name == testsupport::SameName::WiringFault && code != *thrownAt)
                                 return words + " " + std::to_string(code) + " of call " + std::to_string(*thrownAt);
                             return "";
                         }});
    }
    return kinds;
}

TEST(HostExceptions, TypesOfTheModulesNamesInGlobalN1FromTheBuildsCompilerPassThroughEveryRequest) {
    expectEachPassesThroughEveryRequest(kindsOf(testsupport::sameNamedTypesOfTheBuildsCompiler()));
}

TEST(HostExceptions, TypesOfTheModulesNamesInAnAnonymousNamespaceFromClangPassThroughEveryRequest) {
#if defined(KORVANT_CLANG_SAME_NAMED_TYPES_ABSENT)
    GTEST_SKIP() << "no types compiled by clang++: " KORVANT_CLANG_SAME_NAMED_TYPES_ABSENT;
#else
    expectEachPassesThroughEveryRequest(kindsOf(testsupport::sameNamedTypesOfClang()));
#endif
}

#if !defined(_WIN32)
// A host thread that ends inside a request (pthread_exit from a host call,
// which glibc unwinds as it unwinds a cancellation) unwinds through the
// module: the thread ends there, and what the module made is deleted, the
// runtime too; the module answers the next request.
TEST(HostExceptions, AThreadThatEndsInsideARequestUnwindsThroughTheModule) {
    makeWhatTheModuleMakesOnce();
    LeakGuard guard;
    std::unique_ptr<AttributeCalculationInterface> module = testsupport::newModule(KORVANT_MODULE_PATH);
    standin::StandInHost host;
    host.attachModule(module.get());
    module->init(&host);
    module->buildAll();
    struct Asking {
        AttributeCalculationInterface& module;
        const HostRequest& request;
    };
    static int returned;  // what the thread gives where the request returns
    auto ask = [](void* asking) -> void* {
        auto* a = static_cast<Asking*>(asking);
        a->request.ask(a->module);
        return &returned;
    };
    for (const HostRequest& request : requestsOfEveryKind()) {
        SCOPED_TRACE(request.operation);
        host.failCall(firstCallOf(host, request.operation, [&] { request.ask(*module); }), Fault::EndsThread);
        Asking asking{*module, request};
        pthread_t thread;
        ASSERT_EQ(0, pthread_create(&thread, nullptr, ask, &asking));
        void* ended = &returned;
        pthread_join(thread, &ended);
        host.clearFaults();
        EXPECT_EQ(nullptr, ended) << "the thread did not end in the host call";
        EXPECT_EQ(host.runtimesCreated(), host.runtimesDeleted());
    }
    module.reset();
    host.store().clearReceived();
}
#endif

TEST(ConstructionFault, TheKthConstructionThrowsBadAllocAndTheHostsOwnWorkIsNotCounted) {
    LeakGuard guard;
    ddlib::Allocations::failAt(2);
    CStrPP first("a");
    EXPECT_THROW(CStrPP("b"), std::bad_alloc);
    CStrPP third("c");
    {
        ddlib::CallLog::Suppress hostsOwnWork;
        ddlib::Allocations::failAt(1);
        CStrPP uncounted("d");
    }
    EXPECT_THROW(CStrPP("e"), std::bad_alloc);
    ddlib::Allocations::failAt(1);
    ddlib::Allocations::clearFault();
    CStrPP fine("f");
}

// Every library object that owns catalogue, each part filled.
std::vector<std::unique_ptr<CDDObject>> objectsWithParts() {
    const CDDDefinition variable(1, CStrPP("v"), ddKindVariable);
    auto actions = [&] {
        auto* list = new CDDDefinitionList();
        list->Add(CDDDefinition(2, CStrPP("m"), ddKindMethod), -1, -1);
        return list;
    };
    auto set = [&] {
        auto* set = new CDDVariableDefinitionSet();
        set->Insert(variable);
        return set;
    };
    std::vector<std::unique_ptr<CDDObject>> objects;

    auto v = std::make_unique<CDDVariable>(variable);
    v->setTypeInfo(new CDDType(ddTypeEnumerated));
    CDDEnumerator enumerator;
    enumerator.putValue(1);
    v->getTypeInfo()->getEnumeratorSet()->Add(enumerator);
    v->setPreEditActions(actions());
    v->setPostEditActions(actions());
    objects.push_back(std::move(v));

    auto menu = std::make_unique<CDDMenu>(CDDDefinition(3, CStrPP("menu"), ddKindMenu));
    auto* items = new CDDMenuItemList();
    items->Add(CDDMenuItem(variable), -1, -1);
    menu->setMenuItems(items);
    menu->setPreReadActions(actions());
    objects.push_back(std::move(menu));

    auto command = std::make_unique<CDDCommand>(CDDDefinition(4, CStrPP("command"), ddKindCommand));
    command->setIndex(new CDDIndex(1));
    command->setSlot(new CDDSlot(2));
    CDDTransaction transaction(0);
    transaction.setRequest(new CDDDataItemList());
    auto* reply = new CDDDataItemList();
    CDDDataItem item;
    item.getReference()->putDefinition(variable);
    reply->Add(item, -1, -1);
    transaction.setReply(reply);
    auto* transactions = new CDDTransactionSet();
    transactions->Insert(transaction);
    command->setTransactionSet(transactions);
    objects.push_back(std::move(command));

    auto refresh = std::make_unique<CDDRefresh>(CDDDefinition(5, CStrPP("refresh"), ddKindRefresh));
    refresh->setReread(set());
    refresh->setChanged(set());
    objects.push_back(std::move(refresh));

    auto unit = std::make_unique<CDDUnit>(CDDDefinition(6, CStrPP("unit"), ddKindUnit));
    unit->setReread(set());
    objects.push_back(std::move(unit));

    auto collection = std::make_unique<CDDCollection>(CDDDefinition(7, CStrPP("collection"), ddKindCollection));
    auto* members = new CDDMemberSet();
    members->Add(CDDMember(CStrPP("member")));
    collection->setMemberSet(members);
    objects.push_back(std::move(collection));
    return objects;
}

// A copy (as the host makes of what it receives, and the library of what it
// is given) that fails at any of its constructions leaves nothing behind.
TEST(ConstructionFault, ACopyThatFailsPartWayLeavesNothingBehind) {
    LeakGuard guard;
    for (const auto& original : objectsWithParts()) {
        SCOPED_TRACE(original->className());
        int64_t k = 1;
        for (;; ++k) {
            const auto before = testsupport::liveCounts();
            ddlib::Allocations::failAt(k);
            bool failed = false;
            try {
                std::unique_ptr<CDDObject> copy(original->clone());
            } catch (const std::bad_alloc&) {
                failed = true;
            }
            ddlib::Allocations::clearFault();
            testsupport::expectSameLiveCounts(before);
            if (!failed) break;
        }
        EXPECT_GT(k, 5) << "the copy makes its parts";
    }
}

// One module per thread: the passes on two threads at once are each what a
// pass alone is, while a third thread turns the call log on and off.
TEST(Threads, ModulesOnTwoThreadsAtOnceEachMakeTheirWholePass) {
    auto pass = [](testsupport::PassOutcome& outcome, std::vector<std::string>& calls) {
        std::unique_ptr<AttributeCalculationInterface> module = testsupport::newModule(KORVANT_MODULE_PATH);
        standin::StandInHost host;
        host.attachModule(module.get());
        outcome = testsupport::fullPass(*module, host);
        calls = host.calls();
        module.reset();
    };
    testsupport::PassOutcome alone, first, second;
    std::vector<std::string> aloneCalls, firstCalls, secondCalls;
    pass(alone, aloneCalls);  // also makes what the module makes once per process
    LeakGuard guard;
    std::atomic<bool> done{false};
    std::thread logToggler([&] {
        while (!done) {
            ddlib::CallLog::enable();
            ddlib::CallLog::disable();
            ddlib::CallLog::clear();
        }
    });
    std::thread a([&] { pass(first, firstCalls); });
    std::thread b([&] { pass(second, secondCalls); });
    a.join();
    b.join();
    done = true;
    logToggler.join();
    ddlib::CallLog::clear();
    EXPECT_TRUE(first == alone);
    EXPECT_TRUE(second == alone);
    EXPECT_EQ(aloneCalls, firstCalls);
    EXPECT_EQ(aloneCalls, secondCalls);
}

}  // namespace
