// The registry file's text and the names it holds: the lines a file is made
// of, the rule by which names compare, what the registry can hold, and the
// one type (Refusal) in which every refusal is said. No file is touched
// here; the folder (registry_folder.h) and the change (registry_file.h)
// stand above.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace port::registry_file {

// The most a registry file may hold: a larger one is refused, not read, and
// no change may make one.
constexpr size_t kMaxBytes = 8 * 1024 * 1024;
// The room below kMaxBytes that a change making a key must leave, so that
// the values written into the key next (the module's registration writes
// five, of under 20 KiB together) do not fail on the limit.
constexpr size_t kRoomForValues = 64 * 1024;
// How long a change waits for the file's lock, which another process holds,
// before it gives up; after kLockNotice it says once that it waits.
constexpr std::chrono::milliseconds kLockPatience = std::chrono::seconds(60);
constexpr std::chrono::milliseconds kLockNotice = std::chrono::seconds(1);

struct Value {
    uint32_t type = 0;
    std::vector<uint8_t> data;
};

// The order of names as the registry compares them, without regard to case:
// by the bytes of their upperCase, each taken unsigned (as std::string's <
// takes the bytes). Two names differing in case only are neither before the
// other: one name. A std::string_view finds a std::string by it.
struct NameOrder {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

// A key's values by name, each under its name as first written, in the
// order of their names in upper case (NameOrder): a name in another case
// finds the value there, and a second name differing in case only cannot be
// entered, as the registry holds one value for both. Ordered, not hashed: a
// file's names could be chosen to share one hash value.
using Values = std::map<std::string, Value, NameOrder>;

struct Key {
    std::string path;  // as first created
    Values values;
};

// Says `message` on standard error as the registry stand-in does:
// `registry stand-in: MESSAGE` on a line.
void complain(std::string_view message);

// Texts end to end. Messages are made by this one function rather than by
// chains of std::string's +, which the compiler copies inline at each.
std::string joined(std::initializer_list<std::string_view> parts);

// A name (a file's, a key's, a value's) as a message shows it: each control
// character as <0xNN>, so that no name splits a message's line.
std::string shown(std::string_view name);

class Refusal;

// The form of every refusal but a line's: `DOING NAME: WHY`, NAME shown as
// `shown` gives it ("cannot write", "/tmp/reg.txt", "Permission denied").
Refusal refusal(std::string_view doing, std::string_view name, std::string_view why);
// The refusal of line `line` of the file `name`: `NAME:LINE: WHY`, NAME
// shown as `shown` gives it.
Refusal lineRefusal(std::string_view name, size_t line, std::string_view why);

// Why a step failed, said in full and naming the file that failed: made only
// by `refusal` and `lineRefusal`, so that every message the registry file's
// code hands back has one of their forms. A step that yields nothing answers
// std::optional<Refusal> (nothing: done); one that yields a T answers
// Outcome<T>. A WHY alone (unholdablePath, why a line is refused or a link
// not followed) is a plain string, which a Refusal carries out of the file's
// code.
class Refusal {
public:
    const std::string& message() const { return message_; }

private:
    explicit Refusal(std::string message) : message_(std::move(message)) {}
    friend Refusal refusal(std::string_view doing, std::string_view name, std::string_view why);
    friend Refusal lineRefusal(std::string_view name, size_t line, std::string_view why);
    std::string message_;
};

// A T, or the Refusal that stood in its way.
template <class T>
class Outcome {
public:
    Outcome(T value) : held_(std::in_place_index<0>, std::move(value)) {}
    Outcome(Refusal refused) : held_(std::in_place_index<1>, std::move(refused)) {}
    explicit operator bool() const { return held_.index() == 0; }
    T& operator*() { return std::get<0>(held_); }
    const T& operator*() const { return std::get<0>(held_); }
    T* operator->() { return &std::get<0>(held_); }
    const T* operator->() const { return &std::get<0>(held_); }
    // Why there is no T; only where there is none.
    const Refusal& refused() const { return std::get<1>(held_); }

private:
    std::variant<T, Refusal> held_;
};

// A key path as registry names compare: its letters in upper case, by a
// fixed table whatever the process's locale: the ASCII letters and the
// Windows-1252 ones (à to þ but ÷, š, œ, ž, ÿ), as the registry, which
// compares names without regard to case, takes the module's bytes. The
// stand-in finds its keys by it, and two paths that it makes one are one key.
// Value names compare so as key paths do (NameOrder).
std::string upperCase(std::string path);

// What the registry can hold, the one check of it that the file and the
// stand-in's keys in memory share: why the registry cannot hold `path` as a
// key's full path (a control character, DEL among them; an empty name: an
// empty path, or a backslash at either end or after another), or nothing.
// A name's length is not checked.
std::optional<std::string> unholdablePath(std::string_view path);
// Why the registry cannot hold `name` as a value's name (a control
// character), or nothing.
std::optional<std::string> unholdableName(std::string_view name);

// The keys of `text`, the whole of the file `name`, in file order, read in
// time of at most n log n for n bytes whatever the shape of its lines and
// its names; refused (lineRefusal, `NAME:LINE: why`) where a line is of no
// form the file writes (a cut last line too, a control character in a
// name), names a key path the registry cannot hold, names again, in any
// case, a key or a value of a key that an earlier line named (the file
// writes each key and each value once, so that no change wrote such a line;
// a value's two lines read as one would lose one's data at the next change),
// or gives a value of a key that no line before it names (the file writes
// each key's line before its values, so that writing back what was read
// never makes it larger).
Outcome<std::vector<Key>> parse(std::string_view text, const std::string& name);

// The keys as the file `file` writes them, in the order of `keys`, each
// key's values in the order of Values (their names in upper case); refused
// (`cannot write FILE: why`) where a path or value name cannot be held or
// two keys would be one.
Outcome<std::string> format(const std::vector<Key>& keys, const std::string& file);

}  // namespace port::registry_file
