// The file in which the registry stand-in keeps its keys between runs (the
// file that KORVANT_REGISTRY_FILE names), read and written here only. One
// line per key and one per value, fields separated by a tab:
//   K <TAB> path
//   V <TAB> path <TAB> value name <TAB> type <TAB> data in lower-case hex
// path is the key's full path below HKEY_LOCAL_MACHINE as first created;
// type is the value's registry type as a decimal number (1 REG_SZ, 4
// REG_DWORD); data is its bytes (a REG_SZ with its closing zero byte, a
// REG_DWORD little-endian).
#pragma once

#include <cstdint>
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

// The keys of the file at `file`, in file order; none for a file that does
// not exist. Null, with `error` set, for a file that cannot be read or holds
// a line of no such form.
std::optional<std::vector<Key>> read(const std::string& file, std::string* error);
// Writes the keys to `file`, replacing what it held; false, with `error`
// set, where the file cannot be written whole.
bool write(const std::string& file, const std::vector<Key>& keys, std::string* error);

}  // namespace port::registry_file
