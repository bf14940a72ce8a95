#include "trace.h"

#include <map>
#include <mutex>

namespace ddlib {
namespace {

struct LogState {
    std::mutex mutex;
    bool enabled = false;
    std::vector<std::string> entries;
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
    return logState().entries;
}

void CallLog::record(std::string entry) {
    if (!enabled()) return;
    std::lock_guard<std::mutex> lock(logState().mutex);
    logState().entries.push_back(std::move(entry));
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

}  // namespace ddlib
