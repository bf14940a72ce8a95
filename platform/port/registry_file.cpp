#include "platform/port/registry_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace port::registry_file {
namespace {

std::string hex(const std::vector<uint8_t>& data) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (uint8_t b : data) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

int digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::vector<uint8_t>> unhex(const std::string& text) {
    if (text.size() % 2) return std::nullopt;
    std::vector<uint8_t> out;
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = digit(text[i]), low = digit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        out.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return out;
}

std::optional<uint32_t> type(const std::string& text) {
    if (text.empty() || text.size() > 10) return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    if (value > UINT32_MAX) return std::nullopt;
    return static_cast<uint32_t>(value);
}

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    size_t at = 0;
    for (size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1) out.push_back(line.substr(at, tab - at));
    out.push_back(line.substr(at));
    return out;
}

// An open file, closed when it ends.
struct File {
    std::FILE* handle;
    ~File() {
        if (handle) std::fclose(handle);
    }
};

// The key at `path`, added at the end of `keys` where none is there yet.
Key& keyOf(std::vector<Key>& keys, const std::string& path) {
    for (Key& key : keys)
        if (key.path == path) return key;
    return keys.emplace_back(Key{path, {}});
}

}  // namespace

std::optional<std::vector<Key>> read(const std::string& file, std::string* error) {
    std::vector<Key> keys;
    const File in{std::fopen(file.c_str(), "rb")};
    if (!in.handle) {
        if (errno == ENOENT) return keys;
        if (error) *error = "cannot read " + file + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in.handle)) > 0;) text.append(buffer, n);
    if (std::ferror(in.handle)) {
        if (error) *error = "cannot read " + file + ": " + std::strerror(errno);
        return std::nullopt;
    }
    size_t number = 0;
    for (size_t begin = 0; begin < text.size();) {
        size_t end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        const std::vector<std::string> f = fields(text.substr(begin, end - begin));
        begin = end + 1;
        ++number;
        if (f.size() == 2 && f[0] == "K") {
            keyOf(keys, f[1]);
            continue;
        }
        if (f.size() == 5 && f[0] == "V") {
            const std::optional<uint32_t> valueType = type(f[3]);
            std::optional<std::vector<uint8_t>> data = unhex(f[4]);
            if (valueType && data) {
                keyOf(keys, f[1]).values[f[2]] = {*valueType, std::move(*data)};
                continue;
            }
        }
        if (error) *error = file + ":" + std::to_string(number) + ": not a line of the registry file";
        return std::nullopt;
    }
    return keys;
}

bool write(const std::string& file, const std::vector<Key>& keys, std::string* error) {
    std::string text;
    for (const Key& key : keys) {
        text += "K\t" + key.path + "\n";
        for (const auto& [name, value] : key.values)
            text += "V\t" + key.path + "\t" + name + "\t" + std::to_string(value.type) + "\t" + hex(value.data) + "\n";
    }
    std::FILE* out = std::fopen(file.c_str(), "wb");
    bool written = out && std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (out) written = std::fclose(out) == 0 && written;
    if (!written && error) *error = "cannot write " + file + ": " + std::strerror(errno);
    return written;
}

}  // namespace port::registry_file
