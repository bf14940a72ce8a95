#include "platform/port/registry_text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <set>

namespace port::registry_file {
namespace {

// The upper-case letter of `c`, or `c`: ASCII, and the Windows-1252 letters
// à-þ (less ÷), š, œ, ž and ÿ, whose capitals are 0x20 below them or at
// 0x8A, 0x8C, 0x8E and 0x9F.
constexpr char folded(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)) return static_cast<char>(byte - 0x20);
    if (byte == 0x9A || byte == 0x9C || byte == 0x9E) return static_cast<char>(byte - 0x10);
    return byte == 0xFF ? '\x9F' : c;
}

int digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::vector<uint8_t>> unhex(std::string_view text) {
    if (text.size() % 2) return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = digit(text[i]), low = digit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        out.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return out;
}

std::optional<uint32_t> type(std::string_view text) {
    if (text.empty() || text.size() > 10) return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    if (value > UINT32_MAX) return std::nullopt;
    return static_cast<uint32_t>(value);
}

bool control(char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; }

// A path or value name as a line can hold it: no control character (the tab
// and the line feed separate fields and lines; a carriage return, a zero
// byte or a DEL is a damaged file's).
bool plain(std::string_view text) { return std::none_of(text.begin(), text.end(), control); }

std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    size_t at = 0;
    for (size_t tab; (tab = line.find('\t', at)) != std::string_view::npos; at = tab + 1)
        out.push_back(line.substr(at, tab - at));
    out.push_back(line.substr(at));
    return out;
}

// The keys in file order, each key and each value found by its name as the
// registry compares names (NameOrder) in ordered maps, so that a file is
// read in time of at most n log n whatever the shape of its lines: many
// keys, many values of one key, long names. Not in hash tables: a file's
// names can be chosen to share one hash value (the standard library's hash
// is fixed and known), which would make each line's search go through all
// the lines before it. Each key and each value has one line: a second line
// for either, in any case, is refused with the first one's line named,
// rather than read as one, which for a value the next change would write
// back with the first line's data lost.
class Keys {
public:
    // A key read so far: where it stands in the keys, its line, and the line
    // of each of its values by its name as the key holds it.
    struct Entry {
        size_t index;
        size_t line;
        std::map<std::string, size_t> valueLines;
    };
    // The key at `path`, named on line `line`; null, with `why`, where the
    // registry cannot hold the path, or where `isKeyLine` and a line before
    // named the key, or where not `isKeyLine` and no key line before did.
    Entry* of(std::string_view path, size_t line, bool isKeyLine, std::string& why) {
        if (std::optional<std::string> unfit = unholdablePath(path)) {
            why = *unfit;
            return nullptr;
        }
        const auto at = index_.lower_bound(path);
        if (at == index_.end() || index_.key_comp()(path, at->first)) {
            if (!isKeyLine) {
                why = "a value of a key that no line before names";
                return nullptr;
            }
            keys_.push_back(Key{std::string(path), {}});
            return &index_.emplace_hint(at, std::string(path), Entry{keys_.size() - 1, line, {}})->second;
        }
        if (isKeyLine || at->first != path) {
            why = again("the key", at->second.line, at->first == path);
            return nullptr;
        }
        return &at->second;
    }
    // Enters the value `name` of the key `entry`, of line `line`; why it is
    // refused (a line before named the value, in any case), or nothing.
    std::optional<std::string> enter(Entry& entry, std::string_view name, size_t line, Value value) {
        const auto [at, added] = keys_[entry.index].values.try_emplace(std::string(name), std::move(value));
        if (added) {
            entry.valueLines.emplace(name, line);
            return std::nullopt;
        }
        const size_t earlier = entry.valueLines.at(at->first);
        if (at->first == name) return again(joined({"the value \"", shown(name), "\""}), earlier, true);
        return again(joined({"the value \"", shown(name), "\" is the value"}), earlier, false);
    }
    std::vector<Key> take() { return std::move(keys_); }

private:
    // Why a line is refused that names again what line `earlier` named
    // (`what`), in the same case or not.
    static std::string again(std::string_view what, size_t earlier, bool sameCase) {
        if (sameCase) return joined({what, " of line ", std::to_string(earlier), " again"});
        return joined({what, " of line ", std::to_string(earlier), " in another case (registry names are not case-sensitive)"});
    }
    std::vector<Key> keys_;
    // By path as first read.
    std::map<std::string, Entry, NameOrder> index_;
};

// Line `number`, without its line feed, entered into `keys`; why it is
// refused, or nothing.
std::optional<std::string> enter(std::string_view line, size_t number, Keys& keys) {
    const std::vector<std::string_view> f = fields(line);
    const bool isKey = f.size() == 2 && f[0] == "K" && plain(f[1]);
    std::optional<uint32_t> valueType;
    std::optional<std::vector<uint8_t>> data;
    if (!isKey) {
        if (f.size() != 5 || f[0] != "V" || !plain(f[1]) || !plain(f[2]) || !(valueType = type(f[3])) ||
            !(data = unhex(f[4])))
            return "not a line of the registry file";
    }
    std::string why;
    Keys::Entry* key = keys.of(f[1], number, isKey, why);
    if (!key) return why;
    if (isKey) return std::nullopt;
    return keys.enter(*key, f[2], number, {*valueType, std::move(*data)});
}

// Appends a value's bytes as the file writes them: two lower-case hex digits each.
void appendHex(std::string& out, const std::vector<uint8_t>& data) {
    static const char digits[] = "0123456789abcdef";
    for (uint8_t b : data) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
}

}  // namespace

void complain(std::string_view message) {
    std::fprintf(stderr, "registry stand-in: %.*s\n", static_cast<int>(message.size()), message.data());
}

std::string joined(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (const std::string_view part : parts) out += part;
    return out;
}

std::string shown(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (!control(c)) {
            out += c;
            continue;
        }
        char code[8];
        std::snprintf(code, sizeof code, "<0x%02X>", static_cast<unsigned>(static_cast<unsigned char>(c)));
        out += code;
    }
    return out;
}

Refusal refusal(std::string_view doing, std::string_view name, std::string_view why) {
    return Refusal(joined({doing, " ", shown(name), ": ", why}));
}

Refusal lineRefusal(std::string_view name, size_t line, std::string_view why) {
    return Refusal(joined({shown(name), ":", std::to_string(line), ": ", why}));
}

std::string upperCase(std::string path) {
    std::transform(path.begin(), path.end(), path.begin(), folded);
    return path;
}

bool NameOrder::operator()(std::string_view a, std::string_view b) const {
    // Eight bytes at a time: bytes alike are alike in upper case too, and
    // eight that differ are folded by a table and compared again, so that
    // names whose long beginnings differ in case only cost no more than a
    // branch-free pass over them (a byte's own test mispredicted at random).
    static constexpr auto kUpper = [] {
        std::array<unsigned char, 256> upper{};
        for (unsigned byte = 0; byte < 256; ++byte) upper[byte] = static_cast<unsigned char>(folded(static_cast<char>(byte)));
        return upper;
    }();
    constexpr size_t kWord = 8;
    const size_t common = std::min(a.size(), b.size());
    size_t at = 0;
    for (; at + kWord <= common; at += kWord) {
        if (std::memcmp(a.data() + at, b.data() + at, kWord) == 0) continue;
        unsigned char x[kWord], y[kWord];
        for (size_t i = 0; i < kWord; ++i) {
            x[i] = kUpper[static_cast<unsigned char>(a[at + i])];
            y[i] = kUpper[static_cast<unsigned char>(b[at + i])];
        }
        if (const int order = std::memcmp(x, y, kWord)) return order < 0;
    }
    for (; at < common; ++at) {
        const unsigned char x = kUpper[static_cast<unsigned char>(a[at])], y = kUpper[static_cast<unsigned char>(b[at])];
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

std::optional<std::string> unholdablePath(std::string_view path) {
    if (!plain(path))
        return joined({"the key path \"", shown(path), "\" holds a control character, which the registry cannot hold"});
    if (path.empty() || path.front() == '\\' || path.back() == '\\' || path.find("\\\\") != std::string_view::npos)
        return joined({"the key path \"", path, "\" holds an empty name, which the registry cannot hold"});
    return std::nullopt;
}

std::optional<std::string> unholdableName(std::string_view name) {
    if (!plain(name))
        return joined({"the value name \"", shown(name), "\" holds a control character, which the registry cannot hold"});
    return std::nullopt;
}

Outcome<std::vector<Key>> parse(std::string_view text, const std::string& name) {
    Keys keys;
    size_t number = 0;
    for (size_t begin = 0; begin < text.size();) {
        const size_t end = text.find('\n', begin);
        ++number;
        // A last line without its line feed is a cut one.
        const std::optional<std::string> refused =
            end == std::string_view::npos ? "not a line of the registry file" : enter(text.substr(begin, end - begin), number, keys);
        if (refused) return lineRefusal(name, number, *refused);
        begin = end + 1;
    }
    return keys.take();
}

Outcome<std::string> format(const std::vector<Key>& keys, const std::string& file) {
    std::string text;
    // Ordered, not hashed, as in parse. A change may give two keys one path
    // in two cases; Values cannot hold two names of one value.
    std::set<std::string_view, NameOrder> paths;
    const auto refuse = [&](std::string_view why) { return refusal("cannot write", file, why); };
    for (const Key& key : keys) {
        if (std::optional<std::string> unfit = unholdablePath(key.path)) return refuse(*unfit);
        if (!paths.insert(key.path).second)
            return refuse(joined({"the key ", key.path, " is there twice (registry names are not case-sensitive)"}));
        text.append("K\t").append(key.path).append("\n");
        for (const auto& [name, value] : key.values) {
            if (std::optional<std::string> unfit = unholdableName(name)) return refuse(*unfit);
            text.append("V\t").append(key.path).append("\t").append(name).append("\t");
            text.append(std::to_string(value.type)).append("\t");
            appendHex(text, value.data);
            text += '\n';
        }
    }
    return text;
}

}  // namespace port::registry_file
