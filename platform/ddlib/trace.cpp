#include "trace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

namespace ddlib {
namespace {

struct LogState {
    std::mutex mutex;
    bool enabled = false;
    // Each entry with whether it is a note.
    std::vector<std::pair<std::string, bool>> entries;
};

LogState& logState() {
    static LogState state;
    return state;
}

thread_local int suppressDepth = 0;

struct CountState {
    std::mutex mutex;
    std::map<std::string, int64_t> counts;
};

CountState& countState() {
    static CountState state;
    return state;
}

}  // namespace

void CallLog::enable() {
    std::lock_guard<std::mutex> lock(logState().mutex);
    logState().enabled = true;
}

void CallLog::disable() {
    std::lock_guard<std::mutex> lock(logState().mutex);
    logState().enabled = false;
}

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

void LiveCount::increment(const char* className) {
    std::lock_guard<std::mutex> lock(countState().mutex);
    ++countState().counts[className];
}

void LiveCount::decrement(const char* className) {
    std::lock_guard<std::mutex> lock(countState().mutex);
    --countState().counts[className];
}

std::vector<std::pair<std::string, int64_t>> LiveCount::nonZero() {
    std::lock_guard<std::mutex> lock(countState().mutex);
    std::vector<std::pair<std::string, int64_t>> result;
    for (const auto& [name, count] : countState().counts)
        if (count != 0) result.emplace_back(name, count);
    return result;
}

int64_t LiveCount::of(const char* className) {
    std::lock_guard<std::mutex> lock(countState().mutex);
    auto it = countState().counts.find(className);
    return it == countState().counts.end() ? 0 : it->second;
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
