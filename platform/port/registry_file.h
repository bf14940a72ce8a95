// The file in which the registry stand-in keeps its keys between runs (the
// file that KORVANT_REGISTRY_FILE names), read and written here only. One
// line per key and one per value, fields separated by a tab, every line
// closed by a line feed:
//   K <TAB> path
//   V <TAB> path <TAB> value name <TAB> type <TAB> data in lower-case hex
// path is the key's full path below HKEY_LOCAL_MACHINE as first created;
// type is the value's registry type as a decimal number (1 REG_SZ, 4
// REG_DWORD); data is its bytes (a REG_SZ with its closing zero byte, a
// REG_DWORD little-endian). Paths and value names hold no control character,
// and no two keys' paths differ in case only (registry names are not
// case-sensitive: such keys are one).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace port::registry_file {

struct Value {
    uint32_t type = 0;
    std::vector<uint8_t> data;
};

struct Key {
    std::string path;  // as first created
    std::map<std::string, Value> values;
};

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

// A key path as registry names compare: its letters in upper case. The
// stand-in finds its keys by it, and two paths that it makes one are one key.
std::string upperCase(std::string path);

// Says `message` on standard error as the registry stand-in does:
// `registry stand-in: MESSAGE` on a line.
void complain(std::string_view message);

// The file that KORVANT_REGISTRY_FILE names; nothing where it is unset or
// empty (the stand-in's keys then live in the process only).
std::optional<std::string> fromEnvironment();

// The keys of the file at `file`, in file order; none for a file that does
// not exist. Null, with `error` set, for a file that cannot be read, is no
// plain file (a FIFO, a device, a folder: refused without waiting on it), is
// larger than kMaxBytes, holds a line of no such form (a cut last line too)
// or two keys whose paths differ in case only: such a file is refused whole.
// Off Windows, a symbolic link on the way to the file (at its name, at a
// folder's, at a name a link leads to) is followed only where no other user
// could have put it there: it belongs to the process's (effective) user or
// to the owner of the folder it stands in, or that folder is writable by no
// one else (neither by its group nor by others); any other is refused, and
// the message names it.
std::optional<std::vector<Key>> read(const std::string& file, std::string* error);

#if !defined(_WIN32)
// Changes the keys of `file` as one step, as the registry serialises its
// writers: takes an exclusive lock (on FILE.lock beside it, made where
// missing and left in place), reads the file afresh, lets `change` change
// its keys and, where `change` answers true, replaces the file with them
// before the lock is released. FILE is the file that `file` names through
// its symbolic links (followed as `read` follows them), also where the last
// leads to no file yet; the folder that holds it is kept open from there on,
// so that the lock file, the new copy and the file itself are those of that
// folder. The lock file may be opened by those only who may write FILE: it
// has FILE's owner and group as far as the process may give them, and read
// and write permission for each of owner, group and others where FILE
// grants that one write (its owner always); one made before FILE is made
// is its maker's alone until FILE is written. The lock is awaited in short
// sleeps, so that a thread cancelled meanwhile ends at once; after
// kLockNotice the wait is said once on standard error (`complain`), and
// after `patience` the change fails. The keys are written to FILE.new, made
// exclusively (what lies at that name is removed, never followed), given the
// old file's owner and permissions as far as the process may, flushed to the
// disk and renamed over the file, so that a reader sees the old file or the
// new one whole, and a failed write (or an exception) leaves the old one as
// it was and no FILE.new. A change that would make the file larger than
// kMaxBytes, or that makes a key and leaves less than kRoomForValues below
// it, or that leaves two keys whose paths differ in case only, is refused
// whole. False, with `error` set and naming the file that failed (FILE,
// FILE.lock, FILE.new, or a symbolic link not followed), where the file
// cannot be locked, read or written.
bool update(const std::string& file, const std::function<bool(std::vector<Key>&)>& change, std::string* error,
            std::chrono::milliseconds patience = kLockPatience);
#endif

}  // namespace port::registry_file
