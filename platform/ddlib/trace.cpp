#include "trace.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <string_view>
#include <unordered_map>

namespace ddlib {
namespace {

struct LogState {
    std::mutex mutex;
    std::atomic<bool> enabled{false};
    // Each entry with whether it is a note.
    std::vector<std::pair<std::string, bool>> entries;
};

LogState& logState() {
    static LogState state;
    return state;
}

thread_local int suppressDepth = 0;

// The constructions counted, and the one that fails (0: none).
std::atomic<int64_t> constructions{0};
std::atomic<int64_t> failingConstruction{0};

// Class names are looked up by their text (the same class's name can lie at
// several addresses, one per library that uses it), without a copy.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// The counters live as long as the process (never destroyed, so that a
// library object that a static of another library deletes at exit still
// finds its counter); a node-based map keeps each one in place.
struct CountState {
    std::mutex mutex;
    std::unordered_map<std::string, std::atomic<int64_t>, NameHash, std::equal_to<>> counts;
};

CountState& countState() {
    static CountState* state = new CountState;
    return *state;
}

}  // namespace

void CallLog::enable() { logState().enabled = true; }

void CallLog::disable() { logState().enabled = false; }

bool CallLog::enabled() {
    return logState().enabled && suppressDepth == 0;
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
    const int64_t n = ++constructions;
    if (n != failingConstruction) return;
    CallLog::note("fault: construction " + std::to_string(n) + " fails");
    throw std::bad_alloc();
}

std::atomic<int64_t>& LiveCount::counter(const char* className) {
    std::lock_guard<std::mutex> lock(countState().mutex);
    auto& counts = countState().counts;
    auto it = counts.find(std::string_view(className));
    if (it == counts.end()) it = counts.try_emplace(className, 0).first;
    return it->second;
}

void LiveCount::increment(const char* className) { ++counter(className); }

void LiveCount::decrement(const char* className) { --counter(className); }

std::vector<std::pair<std::string, int64_t>> LiveCount::nonZero() {
    std::lock_guard<std::mutex> lock(countState().mutex);
    std::vector<std::pair<std::string, int64_t>> result;
    for (const auto& [name, count] : countState().counts)
        if (count != 0) result.emplace_back(name, count);
    std::sort(result.begin(), result.end());
    return result;
}

int64_t LiveCount::of(const char* className) {
    std::lock_guard<std::mutex> lock(countState().mutex);
    auto it = countState().counts.find(std::string_view(className));
    return it == countState().counts.end() ? 0 : it->second.load();
}

int64_t LiveCount::total() {
    std::lock_guard<std::mutex> lock(countState().mutex);
    int64_t sum = 0;
    for (const auto& entry : countState().counts) sum += entry.second;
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
