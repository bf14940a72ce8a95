#include "trace.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <new>

namespace ddlib {
namespace {

struct LogState {
    std::mutex mutex;
    // Each entry with whether it is a note.
    std::vector<std::pair<std::string, bool>> entries;
};

LogState& logState() {
    static LogState state;
    return state;
}

// Whether the log is on: read on every library call, so a plain flag of its
// own, set before anything runs.
constinit std::atomic<bool> logOn{false};

// Read at every construction, most of them in the host's own work: in the
// initial-exec model, where the platform has it, a read is one load from the
// thread's block instead of a call into the loader. The library is loaded
// with the program that links it, so its thread-locals have a fixed place.
#if defined(__ELF__)
#define DDLIB_STATIC_TLS __attribute__((tls_model("initial-exec")))
#else
#define DDLIB_STATIC_TLS
#endif

DDLIB_STATIC_TLS thread_local int suppressDepth = 0;

// The counters, newest first. Only making a counter takes the lock; counting
// and reading walk the list, whose links never change once made.
constinit std::atomic<LiveCount::Counter*> counters{nullptr};

std::mutex& counterMutex() {
    static std::mutex mutex;
    return mutex;
}

// The constructions counted, and the one that fails (0: none).
constinit std::atomic<int64_t> constructions{0};
constinit std::atomic<int64_t> failingConstruction{0};

}  // namespace

void CallLog::enable() { logOn.store(true, std::memory_order_relaxed); }

void CallLog::disable() { logOn.store(false, std::memory_order_relaxed); }

bool CallLog::enabled() {
    return logOn.load(std::memory_order_relaxed) && suppressDepth == 0;
}

void CallLog::clear() {
    std::lock_guard<std::mutex> lock(logState().mutex);
    logState().entries.clear();
}

std::vector<std::string> CallLog::entries() {
    std::lock_guard<std::mutex> lock(logState().mutex);
    std::vector<std::string> calls;
    for (const auto& [entry, isNote] : logState().entries)
        if (!isNote) calls.push_back(entry);
    return calls;
}

std::vector<std::string> CallLog::timeline() {
    std::lock_guard<std::mutex> lock(logState().mutex);
    std::vector<std::string> all;
    for (const auto& entry : logState().entries) all.push_back(entry.first);
    return all;
}

void CallLog::record(std::string entry) {
    if (!enabled()) return;
    std::lock_guard<std::mutex> lock(logState().mutex);
    logState().entries.emplace_back(std::move(entry), false);
}

void CallLog::note(std::string entry) {
    if (!enabled()) return;
    std::lock_guard<std::mutex> lock(logState().mutex);
    logState().entries.emplace_back(std::move(entry), true);
}

CallLog::Suppress::Suppress() { ++suppressDepth; }
CallLog::Suppress::~Suppress() { --suppressDepth; }

void Allocations::failAt(int64_t k) { failingConstruction = k > 0 ? constructions + k : 0; }

void Allocations::clearFault() { failingConstruction = 0; }

int64_t Allocations::count() { return constructions; }

void Allocations::construct() {
    if (suppressDepth > 0) return;
    const int64_t n = constructions.fetch_add(1, std::memory_order_relaxed) + 1;
    if (n != failingConstruction.load(std::memory_order_relaxed)) return;
    CallLog::note("fault: construction " + std::to_string(n) + " fails");
    throw std::bad_alloc();
}

LiveCount::Counter& LiveCount::counter(const char* className) {
    std::lock_guard<std::mutex> lock(counterMutex());
    for (Counter* c = counters.load(std::memory_order_acquire); c; c = c->next)
        if (std::strcmp(c->name, className) == 0) return *c;
    // Never freed: a counter outlives every object it counts. It keeps its
    // own copy of the name, which may live in a module unloaded later.
    const size_t size = std::strlen(className) + 1;
    char* name = new char[size];
    std::memcpy(name, className, size);
    Counter* made = new Counter{name};
    made->next = counters.load(std::memory_order_relaxed);
    counters.store(made, std::memory_order_release);
    return *made;
}

std::vector<std::pair<std::string, int64_t>> LiveCount::nonZero() {
    std::map<std::string, int64_t> counts;
    for (Counter* c = counters.load(std::memory_order_acquire); c; c = c->next)
        counts[c->name] += c->live.load(std::memory_order_relaxed);
    std::vector<std::pair<std::string, int64_t>> result;
    for (const auto& [name, count] : counts)
        if (count != 0) result.emplace_back(name, count);
    std::sort(result.begin(), result.end());
    return result;
}

int64_t LiveCount::of(const char* className) {
    for (Counter* c = counters.load(std::memory_order_acquire); c; c = c->next)
        if (std::strcmp(c->name, className) == 0) return c->live.load(std::memory_order_relaxed);
    return 0;
}

int64_t LiveCount::total() {
    int64_t sum = 0;
    for (Counter* c = counters.load(std::memory_order_acquire); c; c = c->next)
        sum += c->live.load(std::memory_order_relaxed);
    return sum;
}

std::string quote(const std::string& bytes) {
    std::string out = "\"";
    for (unsigned char c : bytes) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            static const char hex[] = "0123456789ABCDEF";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    return out;
}

std::string floatText(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}

std::string doubleText(double value) {
    char buffer[40];
    // The fewest significant digits that read back to the value; 17 always do.
    int digits = 1;
    for (; digits < 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    // A whole number below 10^17 keeps its digits before the point ("50",
    // not "5e+01"), as %g does once it has enough of them.
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    const char* exponent = std::strchr(buffer, 'e');
    const int power = exponent ? std::atoi(exponent + 1) : 0;
    if (power >= digits && power < 17) digits = power + 1;
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    return buffer;
}

}  // namespace ddlib
