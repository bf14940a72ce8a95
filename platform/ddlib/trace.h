// Diagnostics of the object-model library stand-in: an ordered log of the
// calls made on library objects (off unless a test or tool turns it on) and a
// live-instance count per class, so that leaks and double deletes show. Both
// stay off the library's hot path: while the log is off a call pays one check
// and formats nothing, and a count is one atomic addition on the class's own
// counter.
#pragma once

#include "ddlib_api.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ddlib {

// Ordered log of library calls. Entries read "Class[name].op(args)",
// "new Class(args)" and "delete Class[name]". Beside the calls, the log keeps
// notes of what happened between them outside the library (a host's request,
// a runtime's call: "host: getVariableValue phys_measid"), so that one list
// shows everything in the order it happened.
class DDLIB_API CallLog {
public:
    static void enable();
    static void disable();
    static bool enabled();
    static void clear();
    // The library calls, in order, without the notes.
    static std::vector<std::string> entries();
    // The library calls and the notes, in the order they were recorded.
    static std::vector<std::string> timeline();
    static void record(std::string entry);
    // Records a note (not a library call) where the log is on.
    static void note(std::string entry);

    // While a Suppress object lives, nothing is recorded (the host stand-in
    // uses it when it copies what it receives, so the log shows the module's
    // calls only).
    class DDLIB_API Suppress {
    public:
        Suppress();
        ~Suppress();
        Suppress(const Suppress&) = delete;
        Suppress& operator=(const Suppress&) = delete;
    };
};

// Fault injection: the k-th construction of a library object from now (of
// any class, copies included; 1 = the next) throws std::bad_alloc, as the
// library does when memory runs out. Constructions while a CallLog::Suppress
// lives on the same thread (the host's own work) are not counted. The count
// and the armed construction are shared by every thread.
class DDLIB_API Allocations {
public:
    static void failAt(int64_t k);
    // No construction fails.
    static void clearFault();
    // Constructions counted since the process started.
    static int64_t count();
    // Counts one construction; throws std::bad_alloc where it is the armed one.
    static void construct();
};

// Live instances per library class.
class DDLIB_API LiveCount {
public:
    // One class's count of live instances. Counters are made once and never
    // freed (objects that outlive everything else still count down).
    struct Counter {
        const char* name;
        std::atomic<int64_t> live{0};
        Counter* next = nullptr;
    };
    // The counter of the class named `className`, made and listed the first
    // time the name is asked for; the same counter every later time, from
    // whichever shared object asks.
    static Counter& counter(const char* className);
    // Classes whose count is not zero, with their count (negative means a
    // double delete).
    static std::vector<std::pair<std::string, int64_t>> nonZero();
    static int64_t of(const char* className);
    static int64_t total();
};

// Helpers for building log entries.
DDLIB_API std::string quote(const std::string& bytes);
// Numbers as text that reads back to the same value: a single-precision
// float with 9 significant digits, a double in the shortest form (at most 17
// significant digits) that reads back to it.
DDLIB_API std::string floatText(float value);
DDLIB_API std::string doubleText(double value);

}  // namespace ddlib

// True in an object the module built, false in a copy the library or the
// host made: only the former's deletion is a call worth logging.
struct DDOriginal {
    bool value = true;
    DDOriginal() = default;
    DDOriginal(const DDOriginal&) : value(false) {}
    DDOriginal& operator=(const DDOriginal&) { return *this; }
    explicit operator bool() const { return value; }
};

// Counts one class's instances. Every library class holds one as a member
// and names itself in a static `ddClassName`, so constructions and
// destructions of every class are counted (a derived object counts under its
// base class too). The class's counter is looked up by name once, at the
// first construction; after that a count is one relaxed atomic addition. A
// construction may fail (Allocations) before it counts.
template <class T>
struct DDCounted {
    DDCounted() { construct(); }
    DDCounted(const DDCounted&) { construct(); }
    DDCounted& operator=(const DDCounted&) { return *this; }
    ~DDCounted() { live().fetch_sub(1, std::memory_order_relaxed); }

    static std::atomic<int64_t>& live() {
        static ddlib::LiveCount::Counter& counter = ddlib::LiveCount::counter(T::ddClassName);
        return counter.live;
    }

private:
    static void construct() {
        ddlib::Allocations::construct();
        live().fetch_add(1, std::memory_order_relaxed);
    }
};
