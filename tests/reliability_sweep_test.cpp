// The reliability sweep: a full pass over the module (loaded through its
// exports, as a host loads it) with one fault at a time: the k-th call that
// the module makes on its host throws, or gives no answer, or the k-th
// library object made during the pass cannot be allocated, for k over every
// call and every construction of a clean pass (every stride-th in a routine
// run; docs/reliability.md gives the command for all of them). After each:
// the failure reached the host, or the request stopped as designed; the next
// full pass on the same module answers exactly as a clean pass does; and
// once module and host are gone, no library object is left.
#include "tests/support/full_pass.h"
#include "tests/support/module_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using standin::Fault;
using standin::StandInHost;
using testsupport::PassOutcome;

// The routine run's strides, chosen so that each sweep takes about a minute
// in the debug build and under the sanitizers (ctest runs them side by side).
// The debug build also fails the first call of every operation.
#if defined(KORVANT_SANITIZED_BUILD)
constexpr int64_t kThrowStride = 1200, kNoAnswerStride = 700, kAllocationStride = 16000;
constexpr bool kFirstOfEveryOperation = false;
#else
constexpr int64_t kThrowStride = 800, kNoAnswerStride = 200, kAllocationStride = 3200;
constexpr bool kFirstOfEveryOperation = true;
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
};

CleanPass runCleanPass() {
    CleanPass clean;
    std::unique_ptr<AttributeCalculationInterface> module = testsupport::newModule(KORVANT_MODULE_PATH);
    StandInHost host;
    host.attachModule(module.get());
    const int64_t before = ddlib::Allocations::count();
    clean.outcome = testsupport::fullPass(*module, host);
    clean.constructions = ddlib::Allocations::count() - before;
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

// One experiment: a new module and host, a pass with the fault at k, the
// next pass clean. Returns what went wrong, empty where nothing did.
std::string experiment(Sweep sweep, int64_t k) {
    const CleanPass& clean = cleanPass();
    const auto baseline = testsupport::liveCounts();
    std::string problem;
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
                host.failCall(k, Fault::Throws);
                expected = {"HostError: host refused call " + std::to_string(k) + ": " + clean.calls[k - 1]};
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
        // The host's exception carries the call and its arguments: compare
        // up to the operation's name.
        bool reached = faulty.caught.size() == expected.size();
        for (size_t i = 0; reached && i < expected.size(); ++i)
            reached = faulty.caught[i].compare(0, expected[i].size(), expected[i]) == 0;
        if (!reached) problem += "the faulty pass: " + difference(faulty, PassOutcome{}) + "; ";

        host.clearCalls();
        PassOutcome next = testsupport::fullPass(*module, host);
        if (!(next == clean.outcome)) problem += "the next pass: " + difference(next, clean.outcome) + "; ";
        if (host.calls() != clean.calls) problem += "the next pass makes other calls; ";
        module.reset();
    }
    for (const auto& [name, count] : testsupport::liveCounts()) {
        auto before = baseline.find(name);
        const int64_t was = before == baseline.end() ? 0 : before->second;
        if (count != was) problem += "live " + name + " " + std::to_string(count - was) + "; ";
    }
    return problem;
}

// Runs the experiments at `ks` (this shard's share) and reports each that
// went wrong, with the call or construction it failed.
void sweep(Sweep kind, const std::vector<int64_t>& ks, const char* what) {
    const CleanPass& clean = cleanPass();
    const Shard part = shard();
    const auto start = std::chrono::steady_clock::now();
    int64_t run = 0, failed = 0;
    for (size_t i = 0; i < ks.size(); ++i) {
        if (static_cast<int64_t>(i) % part.count != part.index) continue;
        const int64_t k = ks[i];
        ++run;
        std::string problem = experiment(kind, k);
        if (problem.empty()) continue;
        ++failed;
        if (failed <= 20) {
            std::string at = kind == Sweep::AllocationFails ? "construction " + std::to_string(k)
                                                             : "call " + std::to_string(k) + " (" + clean.calls[k - 1] + ")";
            ADD_FAILURE() << what << " at " << at << ": " << problem;
        }
    }
    const auto seconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count() / 1000.0;
    std::cout << what << ": " << run << " of " << ks.size() << " faults run (" << clean.calls.size()
              << " host calls, " << clean.constructions << " constructions in a clean pass), " << failed
              << " went wrong, " << seconds << " s\n";
    EXPECT_EQ(0, failed);
}

// Every stride-th of the calls 1 to n that `fits`, and (in the debug build,
// and wherever every call is asked for) the first call of every operation
// among them.
std::vector<int64_t> chooseCalls(int64_t stride, bool (*fits)(const std::string&)) {
    const std::vector<std::string>& calls = cleanPass().calls;
    std::vector<int64_t> candidates;
    for (size_t i = 0; i < calls.size(); ++i)
        if (fits(calls[i])) candidates.push_back(static_cast<int64_t>(i) + 1);
    std::set<int64_t> chosen;
    std::set<std::string> operations;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const int64_t k = candidates[i];
        const bool first = operations.insert(calls[k - 1]).second;
        if (i % stride == 0 || (first && kFirstOfEveryOperation)) chosen.insert(k);
    }
    return {chosen.begin(), chosen.end()};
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
    std::cout << "a clean pass: " << clean.calls.size() << " host calls ("
              << std::count_if(clean.calls.begin(), clean.calls.end(), StandInHost::canGiveNoAnswer)
              << " answer with an object), " << clean.constructions << " library constructions\n";
}

TEST(ReliabilitySweep, EveryHostCallThrowsInTurn) {
    sweep(Sweep::HostCallThrows, chooseCalls(strideOr(kThrowStride), anyCall), "host call throws");
}

TEST(ReliabilitySweep, EveryHostCallThatAnswersWithAnObjectGivesNoneInTurn) {
    sweep(Sweep::HostCallGivesNoAnswer, chooseCalls(strideOr(kNoAnswerStride), StandInHost::canGiveNoAnswer),
          "host call gives no answer");
}

TEST(ReliabilitySweep, EveryLibraryConstructionFailsInTurn) {
    const int64_t stride = strideOr(kAllocationStride);
    std::vector<int64_t> ks;
    for (int64_t k = 1; k <= cleanPass().constructions; k += stride) ks.push_back(k);
    sweep(Sweep::AllocationFails, ks, "library construction fails");
}

}  // namespace
