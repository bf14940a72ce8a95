// The reliability sweep: a full pass over the module (loaded through its
// exports, as a host loads it) with one fault at a time: the k-th call that
// the module makes on its host throws (a HostError, an int, a std::string,
// the host's types named as the module's own are, ... in turn), or gives no
// answer, or the k-th library object made during the pass cannot be
// allocated, for k over every call and every construction of a clean pass
// (every stride-th in a routine run; docs/reliability.md gives the command
// for all of them). After each:
// the failure reached the host, or the request stopped as designed; the next
// full pass on the same module (from a fresh host data set) answers exactly
// as a clean pass does; every runtime was deleted; and once module and host
// are gone, no library object is left and the heap holds what it held. A
// process that dies of a fault names it. KORVANT_SWEEP=full runs every class
// of fault once and a random sample.
#include "tests/support/full_pass.h"
#include "tests/support/module_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define KORVANT_SWEEP_DEATH_CALLBACK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVANT_SWEEP_DEATH_CALLBACK 1
#endif
#endif
#if defined(KORVANT_SWEEP_DEATH_CALLBACK)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

using standin::Fault;
using standin::StandInHost;
using testsupport::PassOutcome;

// The routine run's strides, chosen so that each sweep takes about a minute
// in the debug build and under the sanitizers (ctest runs them side by side).
// Every build also fails the first call of every operation, and the first
// construction of every operation of the pass, in tests of their own.
// Under the sanitizers a fault costs four times as much: the routine run
// there fails few calls besides the first of every operation.
#if defined(KORVANT_SANITIZED_BUILD)
constexpr int64_t kThrowStride = 8000, kNoAnswerStride = 4700, kAllocationStride = 114000;
#else
constexpr int64_t kThrowStride = 800, kNoAnswerStride = 200, kAllocationStride = 4000;
#endif

// KORVANT_SWEEP_STRIDE overrides every stride (1: every call, every
// construction); KORVANT_SWEEP_SHARD=i/n runs the i-th of n parts only
// (experiments whose number modulo n is i), for runs side by side.
int64_t strideOr(int64_t routine) {
    const char* text = std::getenv("KORVANT_SWEEP_STRIDE");
    if (!text || !*text) return routine;
    char* end = nullptr;
    long long stride = std::strtoll(text, &end, 10);
    return *end == '\0' && stride > 0 ? stride : routine;
}

// KORVANT_SWEEP=full runs the full sweep: every fault point once per
// operation of the pass, kind of object and call (see chooseFull), and a
// random sample of the others, drawn with KORVANT_SWEEP_SEED (a new seed,
// printed, where it is not set).
bool fullSweep() {
    const char* text = std::getenv("KORVANT_SWEEP");
    return text && std::string(text) == "full";
}

uint64_t sampleSeed() {
    static const uint64_t seed = [] {
        const char* text = std::getenv("KORVANT_SWEEP_SEED");
        if (text && *text) return static_cast<uint64_t>(std::strtoull(text, nullptr, 10));
        return static_cast<uint64_t>(std::random_device{}());
    }();
    return seed;
}

// The faults of the random sample, per sweep (KORVANT_SWEEP_SAMPLE).
int64_t sampleSize() {
    const char* text = std::getenv("KORVANT_SWEEP_SAMPLE");
    return text && *text ? std::strtoll(text, nullptr, 10) : 5000;
}

struct Shard {
    int64_t index = 0, count = 1;
};

Shard shard() {
    Shard shard;
    const char* text = std::getenv("KORVANT_SWEEP_SHARD");
    if (!text) return shard;
    long long index = 0, count = 0;
    char slash = 0;
    std::istringstream in(text);
    if (in >> index >> slash >> count && slash == '/' && count > 0 && index >= 0 && index < count)
        shard = {index, count};
    return shard;
}

// What a clean pass on a new module does: what it answers, the calls it
// makes on its host, and the library objects it constructs.
struct CleanPass {
    PassOutcome outcome;
    std::vector<std::string> calls;
    int64_t constructions = 0;
    int64_t constructionsBefore = 0;  // the library's count when the pass began
};

CleanPass runCleanPass() {
    CleanPass clean;
    std::unique_ptr<AttributeCalculationInterface> module = testsupport::newModule(KORVANT_MODULE_PATH);
    StandInHost host;
    host.attachModule(module.get());
    const int64_t before = ddlib::Allocations::count();
    clean.outcome = testsupport::fullPass(*module, host);
    clean.constructions = ddlib::Allocations::count() - before;
    clean.constructionsBefore = before;
    clean.calls = host.calls();
    module.reset();
    return clean;
}

const CleanPass& cleanPass() {
    // The first pass of the process also makes what the module makes once
    // per process; the passes after it are alike.
    static const CleanPass clean = [] {
        runCleanPass();
        return runCleanPass();
    }();
    return clean;
}

// Where two outcomes first differ, in words.
std::string difference(const PassOutcome& got, const PassOutcome& clean) {
    for (size_t i = 0; i < std::min(got.filled.size(), clean.filled.size()); ++i)
        if (got.filled[i] != clean.filled[i]) return "object " + std::to_string(i + 1) + " is filled otherwise";
    if (got.filled.size() != clean.filled.size()) return "another number of objects filled";
    if (got.validity != clean.validity) return "another validity";
    if (got.results != clean.results) return "another method result";
    std::string caught;
    for (const std::string& text : got.caught) caught += " [" + text + "]";
    return "exceptions reached the host:" + caught;
}

enum class Sweep { HostCallThrows, HostCallGivesNoAnswer, AllocationFails };

// What a host call that throws throws, in turn over the chosen faults of a
// sweep: each kind the stand-in host can throw (testsupport::kThrownKinds).
Fault thrownAt(size_t position) {
    return testsupport::kThrownKinds[position % std::size(testsupport::kThrownKinds)].fault;
}

const char* thrownName(Fault thrown) {
    switch (thrown) {
        case Fault::ThrowsInt: return "an int";
        case Fault::ThrowsRuntimeError: return "a std::runtime_error";
        case Fault::ThrowsLogicError: return "a std::logic_error";
        case Fault::ThrowsCString: return "a const char*";
        case Fault::ThrowsString: return "a std::string";
        case Fault::ThrowsBadAlloc: return "a std::bad_alloc";
        case Fault::ThrowsStruct: return "a struct";
        case Fault::ThrowsHostCannotAnswer: return "the host's HostCannotAnswer";
        case Fault::ThrowsWiringFault: return "the host's WiringFault";
        case Fault::ThrowsBodyEnds: return "the host's BodyEnds";
        default: return "a HostError";
    }
}

// The fault being run, for a process that dies of it (a double delete the
// C++ runtime or AddressSanitizer stops at): written out as it dies.
char faultBeingRun[512] = "";

void nameTheFault() {
    if (!faultBeingRun[0]) return;
    std::fputs("\nreliability sweep: the process dies at ", stderr);
    std::fputs(faultBeingRun, stderr);
    std::fputs("\n", stderr);
    std::fflush(stderr);
    faultBeingRun[0] = '\0';
}

extern "C" void dyingOfSignal(int signal) {
    nameTheFault();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void nameTheFaultIfTheProcessDies() {
    static const bool installed = [] {
        for (int signal : {SIGABRT, SIGSEGV, SIGILL, SIGFPE}) std::signal(signal, dyingOfSignal);
#if defined(KORVANT_SWEEP_DEATH_CALLBACK)
        __sanitizer_set_death_callback([] { nameTheFault(); });
#endif
        return true;
    }();
    (void)installed;
}

std::string faultName(Sweep sweep, int64_t k, Fault thrown) {
    if (sweep == Sweep::AllocationFails) return "library construction " + std::to_string(k) + " fails";
    return "host call " + std::to_string(k) + " (" + cleanPass().calls[k - 1] + ") " +
           (sweep == Sweep::HostCallThrows ? std::string("throws ") + thrownName(thrown) : "gives no answer");
}

// What the pass notes of the exception that host call k throws, up to the
// call's arguments.
std::string thrownText(Fault thrown, int64_t k) {
    const std::string refused = "host refused call " + std::to_string(k) + ": " + cleanPass().calls[k - 1];
    switch (thrown) {
        case Fault::ThrowsInt: return "int " + std::to_string(k);
        case Fault::ThrowsRuntimeError: return "runtime_error: " + refused;
        case Fault::ThrowsLogicError: return "logic_error: " + refused;
        case Fault::ThrowsCString: return std::string("const char*: ") + standin::kRefusedText;
        case Fault::ThrowsString: return "string: " + refused;
        case Fault::ThrowsBadAlloc: return "bad_alloc";
        case Fault::ThrowsStruct: return "HostFault " + std::to_string(k);
        case Fault::ThrowsHostCannotAnswer: return "HostCannotAnswer";
        case Fault::ThrowsWiringFault: return "WiringFault " + std::to_string(k);
        case Fault::ThrowsBodyEnds: return "BodyEnds";
        default: return "HostError: " + refused;
    }
}

// Whether `caught` is the `expected` exception: the same text, or the same
// followed by the call's arguments.
bool isTheException(const std::string& caught, const std::string& expected) {
    if (caught.compare(0, expected.size(), expected) != 0) return false;
    return caught.size() == expected.size() || caught[expected.size()] == '(' || caught[expected.size()] == ' ';
}

// One experiment: a new module and host, a pass with the fault at k (a host
// call that throws throws `thrown`), the next pass clean. Returns what went
// wrong, empty where nothing did.
std::string experiment(Sweep sweep, int64_t k, Fault thrown) {
    const CleanPass& clean = cleanPass();
    nameTheFaultIfTheProcessDies();
    std::snprintf(faultBeingRun, sizeof faultBeingRun, "%s", faultName(sweep, k, thrown).c_str());
    const auto baseline = testsupport::liveCounts();
    std::string problem;
    const int64_t heapBefore = testsupport::heapInUse();
    {
        std::unique_ptr<AttributeCalculationInterface> module = testsupport::newModule(KORVANT_MODULE_PATH);
        StandInHost host;
        host.attachModule(module.get());
        std::vector<std::string> expected;
        // The faulty pass ends after the operation the fault fell in: the
        // next pass shows whether the module goes on as it should.
        const int64_t constructionsBefore = ddlib::Allocations::count();
        auto faultFell = [&] {
            return sweep == Sweep::AllocationFails ? ddlib::Allocations::count() - constructionsBefore >= k
                                                   : static_cast<int64_t>(host.calls().size()) >= k;
        };
        switch (sweep) {
            case Sweep::HostCallThrows:
                host.failCall(k, thrown);
                expected = {thrownText(thrown, k)};
                break;
            case Sweep::HostCallGivesNoAnswer:
                host.failCall(k, Fault::GivesNoAnswer);
                break;
            case Sweep::AllocationFails:
                ddlib::Allocations::failAt(k);
                expected = {"bad_alloc"};
                break;
        }
        PassOutcome faulty = testsupport::fullPass(*module, host, false, faultFell);
        ddlib::Allocations::clearFault();
        host.clearFaults();
        bool reached = faulty.caught.size() == expected.size();
        for (size_t i = 0; reached && i < expected.size(); ++i) reached = isTheException(faulty.caught[i], expected[i]);
        if (!reached) problem += "the faulty pass: " + difference(faulty, PassOutcome{}) + "; ";

        host.clearCalls();
        PassOutcome next = testsupport::fullPass(*module, host);
        if (!(next == clean.outcome)) problem += "the next pass: " + difference(next, clean.outcome) + "; ";
        if (host.calls() != clean.calls) problem += "the next pass makes other calls; ";
        module.reset();
        // Every runtime the host gave was deleted.
        if (host.runtimesCreated() != host.runtimesDeleted())
            problem += std::to_string(host.runtimesCreated() - host.runtimesDeleted()) + " runtimes not deleted; ";
    }
    // Whatever else the module allocated was freed (a text noting a problem
    // above holds memory of its own).
    const int64_t heapAfter = testsupport::heapInUse();
    if (problem.empty() && heapAfter != heapBefore)
        problem += "the heap holds " + std::to_string(heapAfter - heapBefore) +
                   " more (blocks, or bytes under the sanitizers); ";
    faultBeingRun[0] = '\0';
    for (const auto& [name, count] : testsupport::liveCounts()) {
        auto before = baseline.find(name);
        const int64_t was = before == baseline.end() ? 0 : before->second;
        if (count != was) problem += "live " + name + " " + std::to_string(count - was) + "; ";
    }
    return problem;
}

// Runs the experiments at `ks` (this shard's share) and reports each that
// went wrong, with the call or construction it failed. A host call that
// throws throws the kind of kThrown that the fault's place in `ks` gives.
void sweep(Sweep kind, const std::vector<int64_t>& ks, const char* what) {
    const CleanPass& clean = cleanPass();
    const Shard part = shard();
    const auto start = std::chrono::steady_clock::now();
    int64_t run = 0, failed = 0;
    for (size_t i = 0; i < ks.size(); ++i) {
        if (static_cast<int64_t>(i) % part.count != part.index) continue;
        const int64_t k = ks[i];
        ++run;
        const Fault thrown = thrownAt(i);
        std::string problem = experiment(kind, k, thrown);
        if (problem.empty()) continue;
        ++failed;
        if (failed <= 20) ADD_FAILURE() << faultName(kind, k, thrown) << ": " << problem;
    }
    const auto seconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count() / 1000.0;
    std::cout << what << ": " << run << " of " << ks.size() << " chosen faults run (" << clean.calls.size()
              << " host calls, " << clean.constructions << " constructions in a clean pass), " << failed
              << " went wrong, " << seconds << " s\n";
    EXPECT_EQ(0, failed);
}

// The operation of the clean pass that the k-th of its faults falls in
// (`at` gives where an operation begins in the count of faults).
const PassOutcome::Operation& operationOf(int64_t k, int64_t (*at)(const PassOutcome::Operation&)) {
    const std::vector<PassOutcome::Operation>& operations = cleanPass().outcome.operations;
    auto after = std::upper_bound(operations.begin(), operations.end(), k - 1,
                                  [&](int64_t fault, const PassOutcome::Operation& o) { return fault < at(o); });
    return *(after - 1);
}

int64_t callsBefore(const PassOutcome::Operation& o) { return o.calls; }
int64_t constructionsBefore(const PassOutcome::Operation& o) { return o.constructions - cleanPass().constructionsBefore; }

// The full sweep's faults among `candidates` (1-based numbers of calls or
// constructions of the clean pass): the first of every class, then a random
// sample of the others. A class is the operation of the pass the fault falls
// in (init and buildAll, a fill, a validity question, a method run), the
// kind of object it was asked for, and what the fault falls on: the host
// call's operation and whether it is the first call of that operation within
// the pass's operation; or the construction's rank within the pass's
// operation, to the power of two (the first, the second, the third or
// fourth, the fifth to eighth, ...).
std::vector<int64_t> chooseFull(const std::vector<int64_t>& candidates, bool calls, const char* what) {
    using Class = std::tuple<std::string, int, std::string, int64_t>;
    std::set<Class> seen;
    std::set<int64_t> chosen;
    std::vector<int64_t> others;
    const PassOutcome::Operation* current = nullptr;
    std::set<std::string> called;
    for (int64_t k : candidates) {
        const PassOutcome::Operation& o = operationOf(k, calls ? callsBefore : constructionsBefore);
        if (&o != current) {
            current = &o;
            called.clear();
        }
        int64_t rank = 0;
        std::string call;
        if (calls) {
            call = cleanPass().calls[k - 1];
            rank = called.insert(call).second ? 0 : 1;
        } else {
            for (int64_t n = k - constructionsBefore(o); n > 1; n /= 2) ++rank;
        }
        if (seen.insert({o.name, static_cast<int>(o.kind), call, rank}).second) chosen.insert(k);
        else others.push_back(k);
    }
    const size_t classes = chosen.size();
    std::mt19937_64 random(sampleSeed());
    std::shuffle(others.begin(), others.end(), random);
    others.resize(std::min<size_t>(others.size(), static_cast<size_t>(std::max<int64_t>(0, sampleSize()))));
    chosen.insert(others.begin(), others.end());
    std::cout << what << ": the full sweep runs " << classes << " classes and a sample of " << others.size()
              << " (KORVANT_SWEEP_SEED=" << sampleSeed() << ")\n";
    return {chosen.begin(), chosen.end()};
}

// The numbers of the calls of the clean pass that `fits`.
std::vector<int64_t> callsThat(bool (*fits)(const std::string&)) {
    const std::vector<std::string>& calls = cleanPass().calls;
    std::vector<int64_t> candidates;
    for (size_t i = 0; i < calls.size(); ++i)
        if (fits(calls[i])) candidates.push_back(static_cast<int64_t>(i) + 1);
    return candidates;
}

// Every stride-th of the calls that `fits`; in the full sweep, the calls
// chooseFull chooses.
std::vector<int64_t> chooseCalls(int64_t stride, bool (*fits)(const std::string&), const char* what) {
    const std::vector<int64_t> candidates = callsThat(fits);
    if (fullSweep()) return chooseFull(candidates, true, what);
    std::vector<int64_t> chosen;
    for (size_t i = 0; i < candidates.size(); i += static_cast<size_t>(stride)) chosen.push_back(candidates[i]);
    return chosen;
}

// The first call of every operation among the calls that `fits`.
std::vector<int64_t> firstCalls(bool (*fits)(const std::string&)) {
    std::vector<int64_t> chosen;
    std::set<std::string> operations;
    for (int64_t k : callsThat(fits))
        if (operations.insert(cleanPass().calls[k - 1]).second) chosen.push_back(k);
    return chosen;
}

bool anyCall(const std::string&) { return true; }

TEST(ReliabilitySweep, ACleanPassIsTheSameEveryTime) {
    const CleanPass& clean = cleanPass();
    CleanPass again = runCleanPass();
    EXPECT_TRUE(again.outcome == clean.outcome) << difference(again.outcome, clean.outcome);
    EXPECT_EQ(clean.calls, again.calls);
    EXPECT_EQ(clean.constructions, again.constructions);
    // A clean pass reaches the host, the store, the log and the runtime.
    std::set<std::string> operations(clean.calls.begin(), clean.calls.end());
    for (const char* operation : {"getObjectStore", "addObject", "putTransactionRequest", "putVariableDependents",
                                  "getVariableValue", "getBlock", "getCollection", "getCollectionMember",
                                  "getMessageLog", "writeMessage", "createMethodRuntime", "beginMethod",
                                  "readCommand", "hasCommunicationError", "setNamedValues", "endMethod"})
        EXPECT_TRUE(operations.count(operation)) << operation;
    EXPECT_TRUE(clean.outcome.caught.empty());
    EXPECT_EQ(std::vector<std::string>{}, clean.outcome.wiringFaults);
    std::cout << "a clean pass: " << clean.calls.size() << " host calls ("
              << std::count_if(clean.calls.begin(), clean.calls.end(), StandInHost::canGiveNoAnswer)
              << " answer with an object), " << clean.constructions << " library constructions\n";
}

TEST(ReliabilitySweep, EveryHostCallThrowsInTurn) {
    const char* what = "host call throws";
    sweep(Sweep::HostCallThrows, chooseCalls(strideOr(kThrowStride), anyCall, what), what);
}

// In two halves that ctest runs side by side: every other operation, from
// the first or from the second.
class FirstCallsSweep : public ::testing::TestWithParam<int> {};

TEST_P(FirstCallsSweep, TheFirstCallOfEveryOperationThrows) {
    std::vector<int64_t> half;
    const std::vector<int64_t> first = firstCalls(anyCall);
    for (size_t i = static_cast<size_t>(GetParam()); i < first.size(); i += 2) half.push_back(first[i]);
    sweep(Sweep::HostCallThrows, half, "the first call of an operation throws");
}

INSTANTIATE_TEST_SUITE_P(ReliabilitySweep, FirstCallsSweep, ::testing::Values(0, 1));

TEST(ReliabilitySweep, EveryHostCallThatAnswersWithAnObjectGivesNoneInTurn) {
    const char* what = "host call gives no answer";
    sweep(Sweep::HostCallGivesNoAnswer, chooseCalls(strideOr(kNoAnswerStride), StandInHost::canGiveNoAnswer, what),
          what);
}

TEST(ReliabilitySweep, TheFirstCallOfEveryOperationThatAnswersWithAnObjectGivesNone) {
    sweep(Sweep::HostCallGivesNoAnswer, firstCalls(StandInHost::canGiveNoAnswer),
          "the first call of an operation gives no answer");
}

TEST(ReliabilitySweep, EveryLibraryConstructionFailsInTurn) {
    const char* what = "library construction fails";
    std::vector<int64_t> ks;
    for (int64_t k = 1; k <= cleanPass().constructions; ++k) ks.push_back(k);
    if (fullSweep()) {
        ks = chooseFull(ks, false, what);
    } else {
        const int64_t stride = strideOr(kAllocationStride);
        std::vector<int64_t> chosen;
        for (size_t i = 0; i < ks.size(); i += static_cast<size_t>(stride)) chosen.push_back(ks[i]);
        ks = chosen;
    }
    sweep(Sweep::AllocationFails, ks, what);
}

// The first construction of every operation of the pass, for each kind of
// object it is asked for (in the debug build: under the sanitizers, where
// most of these faults fall late in the pass, it would double the suite's
// time; the full sweep covers them in every build).
TEST(ReliabilitySweep, TheFirstConstructionOfEveryOperationFails) {
#if defined(KORVANT_SANITIZED_BUILD)
    GTEST_SKIP() << "the debug build and the full sweep run it";
#endif
    std::set<int64_t> chosen;
    std::set<std::pair<std::string, int>> seen;
    for (const PassOutcome::Operation& o : cleanPass().outcome.operations) {
        const int64_t first = constructionsBefore(o) + 1;
        if (first <= cleanPass().constructions && seen.insert({o.name, static_cast<int>(o.kind)}).second)
            chosen.insert(first);
    }
    sweep(Sweep::AllocationFails, {chosen.begin(), chosen.end()}, "the first construction of an operation fails");
}

}  // namespace
