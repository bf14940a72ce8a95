// The registry file's text and the names it holds: the lines a file is made
// of, and the rule by which key paths compare. No file is touched here.
#pragma once

#include <cstdint>
#include <initializer_list>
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

// Texts end to end. Messages are made by this one function rather than by
// chains of std::string's +, which the compiler copies inline at each.
std::string joined(std::initializer_list<std::string_view> parts);

// A key path as registry names compare: its letters in upper case, by a
// fixed table whatever the process's locale: the ASCII letters and the
// Windows-1252 ones (à to þ but ÷, š, œ, ž, ÿ), as the registry, which
// compares names without regard to case, takes the module's bytes. The
// stand-in finds its keys by it, and two paths that it makes one are one key.
std::string upperCase(std::string path);

// Why the registry cannot hold `path` as a key's full path (an empty name:
// an empty path, or a backslash at either end or after another), or nothing.
std::optional<std::string> unholdable(std::string_view path);

// The keys of `text`, the whole of the file `name`, in file order; nothing,
// with `error` set to `NAME:LINE: why`, where a line is of no form the file
// writes (a cut last line too), names a key path the registry cannot hold,
// or names a key of an earlier line in another case.
std::optional<std::vector<Key>> parse(std::string_view text, const std::string& name, std::string& error);

// The keys as the file writes them; nothing, with `error` set, where a path
// or value name cannot be written or two keys would be one.
std::optional<std::string> format(const std::vector<Key>& keys, std::string& error);

}  // namespace port::registry_file
