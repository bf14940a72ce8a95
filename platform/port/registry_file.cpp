#include "platform/port/registry_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#endif

namespace port::registry_file {
namespace {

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

// A key path or value name as the file can hold it: no control character
// (the tab and the line feed separate the fields and lines; a carriage
// return or a zero byte is a damaged file's).
bool plain(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    size_t at = 0;
    for (size_t tab; (tab = line.find('\t', at)) != std::string_view::npos; at = tab + 1)
        out.push_back(line.substr(at, tab - at));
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

// The keys in file order, each found by its path in constant time.
class Keys {
public:
    Key& of(std::string_view path) {
        auto [at, added] = index_.try_emplace(std::string(path), keys_.size());
        if (added) keys_.push_back(Key{at->first, {}});
        return keys_[at->second];
    }
    std::vector<Key> take() { return std::move(keys_); }

private:
    std::vector<Key> keys_;
    std::unordered_map<std::string, size_t> index_;
};

// One line of the file, without its line feed, entered into `keys`; false
// for a line of no form of the file.
bool parse(std::string_view line, Keys& keys) {
    const std::vector<std::string_view> f = fields(line);
    if (f.size() == 2 && f[0] == "K" && plain(f[1])) {
        keys.of(f[1]);
        return true;
    }
    if (f.size() != 5 || f[0] != "V" || !plain(f[1]) || !plain(f[2])) return false;
    const std::optional<uint32_t> valueType = type(f[3]);
    std::optional<std::vector<uint8_t>> data = unhex(f[4]);
    if (!valueType || !data) return false;
    keys.of(f[1]).values[std::string(f[2])] = {*valueType, std::move(*data)};
    return true;
}

}  // namespace

std::optional<std::string> fromEnvironment() {
    const char* file = std::getenv("KORVANT_REGISTRY_FILE");
    if (!file || !*file) return std::nullopt;
    return std::string(file);
}

std::optional<std::vector<Key>> read(const std::string& file, std::string* error) {
    const File in{std::fopen(file.c_str(), "rb")};
    if (!in.handle) {
        if (errno == ENOENT) return std::vector<Key>{};
        if (error) *error = "cannot read " + file + ": " + std::strerror(errno);
        return std::nullopt;
    }
    // One byte more than the most a file may hold tells a file too large.
    std::string text;
    char buffer[4096];
    for (size_t n; text.size() <= kMaxBytes && (n = std::fread(buffer, 1, sizeof buffer, in.handle)) > 0;)
        text.append(buffer, n);
    if (std::ferror(in.handle)) {
        if (error) *error = "cannot read " + file + ": " + std::strerror(errno);
        return std::nullopt;
    }
    if (text.size() > kMaxBytes) {
        if (error)
            *error = "cannot read " + file + ": more than " + std::to_string(kMaxBytes >> 20) +
                     " MiB, too large for a registry file";
        return std::nullopt;
    }
    Keys keys;
    size_t number = 0;
    for (size_t begin = 0; begin < text.size();) {
        const size_t end = text.find('\n', begin);
        ++number;
        // A last line without its line feed is a cut one.
        if (end == std::string::npos || !parse(std::string_view(text).substr(begin, end - begin), keys)) {
            if (error) *error = file + ":" + std::to_string(number) + ": not a line of the registry file";
            return std::nullopt;
        }
        begin = end + 1;
    }
    return keys.take();
}

#if !defined(_WIN32)
namespace {

// A value's bytes as the file writes them: two lowercase hex digits each.
std::string hex(const std::vector<uint8_t>& data) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (uint8_t b : data) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// An exclusive lock on the registry file at `target`, held while it lives;
// `failure` is why it could not be taken (0 where it is held).
class Lock {
public:
    explicit Lock(const std::string& target) : fd_(::open((target + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
        if (fd_ < 0) failure_ = errno;
        while (fd_ >= 0 && !failure_ && ::flock(fd_, LOCK_EX) != 0)
            if (errno != EINTR) failure_ = errno;
    }
    ~Lock() {
        if (fd_ >= 0) ::close(fd_);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    int failure() const { return failure_; }

private:
    int fd_;
    int failure_ = 0;
};

// The file that `file` names, through any symbolic links: the one replaced.
std::string resolved(const std::string& file) {
    char path[PATH_MAX];
    return ::realpath(file.c_str(), path) ? std::string(path) : file;
}

// Writes `text` whole to FILE.new beside `target`, with the old file's
// permissions, flushes it to the disk and renames it over `target`; why
// that failed, or nothing. FILE.new does not stay.
std::optional<std::string> replace(const std::string& target, const std::string& text) {
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    const std::string temporary = target + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return std::strerror(errno);
    int failure = exists && ::fchmod(fd, old.st_mode & 07777) != 0 ? errno : 0;
    for (size_t at = 0; !failure && at < text.size();) {
        const ssize_t n = ::write(fd, text.data() + at, text.size() - at);
        if (n > 0) at += static_cast<size_t>(n);
        else if (n == 0 || errno != EINTR) failure = n == 0 ? EIO : errno;
    }
    if (!failure && ::fsync(fd) != 0) failure = errno;
    if (::close(fd) != 0 && !failure) failure = errno;
    if (!failure && ::rename(temporary.c_str(), target.c_str()) != 0) failure = errno;
    if (!failure) return std::nullopt;
    ::unlink(temporary.c_str());
    return std::strerror(failure);
}

}  // namespace

bool update(const std::string& file, const std::function<bool(std::vector<Key>&)>& change, std::string* error) {
    const auto refuse = [&](const std::string& why) {
        if (error) *error = "cannot write " + file + ": " + why;
        return false;
    };
    const std::string target = resolved(file);
    // A device (/dev/null), a pipe or a folder is no file to replace, nor to
    // make a lock file beside.
    struct stat status {};
    if (::stat(target.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return refuse("not a regular file");
    const Lock lock(target);
    if (lock.failure()) return refuse(std::strerror(lock.failure()));
    std::optional<std::vector<Key>> keys = read(file, error);
    if (!keys) return false;
    if (!change(*keys)) return true;
    std::string text;
    for (const Key& key : *keys) {
        if (!plain(key.path)) return refuse("a key path holds a control character");
        text += "K\t" + key.path + "\n";
        for (const auto& [name, value] : key.values) {
            if (!plain(name)) return refuse("a value name holds a control character");
            text += "V\t" + key.path + "\t" + name + "\t" + std::to_string(value.type) + "\t" + hex(value.data) + "\n";
        }
    }
    const std::optional<std::string> failure = replace(target, text);
    return !failure || refuse(*failure);
}
#endif

}  // namespace port::registry_file
