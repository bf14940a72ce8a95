// The file in which the registry stand-in keeps its keys between runs (the
// file that KORVANT_REGISTRY_FILE names), read and written here only. One
// line per key and one per value, fields separated by a tab, every line
// closed by a line feed:
//   K <TAB> path
//   V <TAB> path <TAB> value name <TAB> type <TAB> data in lower-case hex
// path is the key's full path below HKEY_LOCAL_MACHINE as first created;
// type is the value's registry type as a decimal number (1 REG_SZ, 4
// REG_DWORD); data is its bytes (a REG_SZ with its closing zero byte, a
// REG_DWORD little-endian). Paths and value names hold no control character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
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

// The file that KORVANT_REGISTRY_FILE names; nothing where it is unset or
// empty (the stand-in's keys then live in the process only).
std::optional<std::string> fromEnvironment();

// The keys of the file at `file`, in file order; none for a file that does
// not exist. Null, with `error` set, for a file that cannot be read, is no
// plain file (a FIFO, a device, a folder: refused without waiting on it), is
// larger than kMaxBytes, or holds a line of no such form (a cut last line
// too): such a file is refused whole.
std::optional<std::vector<Key>> read(const std::string& file, std::string* error);

#if !defined(_WIN32)
// Changes the keys of `file` as one step, as the registry serialises its
// writers: waits for an exclusive lock (on FILE.lock beside it, made where
// missing and left in place), reads the file afresh, lets `change` change
// its keys and, where `change` answers true, replaces the file with them
// before the lock is released. FILE is the file that `file` names through
// its symbolic links, also where the last leads to no file yet. The keys
// are written to FILE.new, made exclusively (what lies at that name is
// removed, never followed), given the old file's owner and permissions as
// far as the process may, flushed to the disk and renamed over the file, so
// that a reader sees the old file or the new one whole, and a failed write
// (or an exception) leaves the old one as it was and no FILE.new. A change
// that would make the file larger than kMaxBytes, or that makes a key and
// leaves less than kRoomForValues below it, is refused whole. False, with
// `error` set and naming the file that failed (FILE, FILE.lock, FILE.new),
// where the file cannot be locked, read or written.
bool update(const std::string& file, const std::function<bool(std::vector<Key>&)>& change, std::string* error);
#endif

}  // namespace port::registry_file
