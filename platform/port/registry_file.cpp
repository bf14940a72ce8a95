#include "platform/port/registry_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if !defined(_WIN32)
#include <sys/file.h>
#endif

namespace port::registry_file {
namespace {

#if defined(_WIN32)
constexpr int kReadFlags = O_RDONLY | O_BINARY;
#else
constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
#endif

// Texts end to end. The messages are made by this one function rather than
// by chains of std::string's +, which the compiler copies inline at each.
std::string joined(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (const std::string_view part : parts) out += part;
    return out;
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

// A file descriptor, closed when it ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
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
    const auto refuse = [&](std::string_view why) {
        if (error) *error = joined({"cannot read ", file, ": ", why});
        return std::nullopt;
    };
    // Opened without waiting, so that a FIFO (or a device that waits for
    // input) is refused rather than waited on.
    const Descriptor in{::open(file.c_str(), kReadFlags)};
    if (in.fd < 0) {
        if (errno == ENOENT) return std::vector<Key>{};
        return refuse(std::strerror(errno));
    }
    struct stat status {};
    if (::fstat(in.fd, &status) != 0) return refuse(std::strerror(errno));
    if (!S_ISREG(status.st_mode)) return refuse("not a regular file");
    const auto tooLarge = [&] {
        return refuse(joined({"more than ", std::to_string(kMaxBytes >> 20), " MiB, too large for a registry file"}));
    };
    if (static_cast<uint64_t>(status.st_size) > kMaxBytes) return tooLarge();
    // One byte more than the most a file may hold tells a file that grew
    // too large meanwhile.
    std::string text;
    char buffer[4096];
    while (text.size() <= kMaxBytes) {
        const auto n = ::read(in.fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n > 0) text.append(buffer, static_cast<size_t>(n));
        else if (errno != EINTR) return refuse(std::strerror(errno));
    }
    if (text.size() > kMaxBytes) return tooLarge();
    Keys keys;
    size_t number = 0;
    for (size_t begin = 0; begin < text.size();) {
        const size_t end = text.find('\n', begin);
        ++number;
        // A last line without its line feed is a cut one.
        if (end == std::string::npos || !parse(std::string_view(text).substr(begin, end - begin), keys)) {
            if (error) *error = joined({file, ":", std::to_string(number), ": not a line of the registry file"});
            return std::nullopt;
        }
        begin = end + 1;
    }
    return keys.take();
}

#if !defined(_WIN32)
namespace {

// Appends a value's bytes as the file writes them: two lowercase hex digits each.
void appendHex(std::string& out, const std::vector<uint8_t>& data) {
    static const char digits[] = "0123456789abcdef";
    for (uint8_t b : data) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
}

std::string because(int failure) { return std::strerror(failure); }

// An exclusive lock on the registry file, taken on its lock file `path`
// (FILE.lock) and held while it lives; `failure` is why it could not be
// taken, naming the lock file (empty where it is held). The lock file is
// made where missing and never written; what is found at its name is not
// followed (a symbolic link), waited on (a FIFO) or used unless it is a
// plain file. It is opened to read only: the lock needs no more, and a
// lock file that another user made may be read-only to the others.
class Lock {
public:
    explicit Lock(const std::string& path) {
        fd_ = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd_ < 0) {
            failure_ = joined({"cannot make the lock file ", path, ": ",
                               errno == ELOOP ? std::string("a symbolic link is in the way") : because(errno)});
            return;
        }
        struct stat status {};
        if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
            failure_ = joined({"cannot use the lock file ", path, ": not a regular file"});
            return;
        }
        while (::flock(fd_, LOCK_EX) != 0)
            if (errno != EINTR) {
                failure_ = joined({"cannot lock ", path, ": ", because(errno)});
                return;
            }
    }
    ~Lock() {
        if (fd_ >= 0) ::close(fd_);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    const std::string& failure() const { return failure_; }

private:
    int fd_ = -1;
    std::string failure_;
};

// The file that `file` names, through any symbolic links, also where the
// last one leads to no file yet: the file read and replaced, so that the
// links stay. Nothing, with `failure` set, for a loop of links or a link
// that cannot be read.
std::optional<std::string> resolved(const std::string& file, int& failure) {
    std::string path = file;
    for (int links = 0; links <= 40; ++links) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
        char to[4096];
        const ssize_t n = ::readlink(path.c_str(), to, sizeof to);
        if (n < 0 || static_cast<size_t>(n) == sizeof to) {
            failure = n < 0 ? errno : ENAMETOOLONG;
            return std::nullopt;
        }
        const size_t slash = path.rfind('/');
        path = to[0] == '/' || slash == std::string::npos ? std::string(to, static_cast<size_t>(n))
                                                          : path.substr(0, slash + 1) + std::string(to, static_cast<size_t>(n));
    }
    failure = ELOOP;
    return std::nullopt;
}

// The new copy of the registry file (FILE.new), made under the file's lock
// and removed when it ends unless it was renamed over the file: also where
// an exception (memory running out, a thread cancelled) leaves the
// replacement half-way. It is made exclusively, never through what is
// found at its name: whatever lies there (the leftover of a writer that
// was killed, or a link, a FIFO or a hard link that someone put there) is
// only unlinked, which removes that name and follows nothing.
class NewFile {
public:
    explicit NewFile(std::string path) : path_(std::move(path)) {}
    ~NewFile() {
        if (fd_ >= 0) ::close(fd_);
        if (made_) ::unlink(path_.c_str());
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // Makes the file with `mode` (less the umask); why it could not be made.
    std::optional<std::string> make(mode_t mode) {
        constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
        fd_ = ::open(path_.c_str(), flags, mode);
        if (fd_ < 0 && errno == EEXIST) {
            struct stat status {};
            if (::lstat(path_.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return cannot("make", EISDIR);
            if (::unlink(path_.c_str()) != 0 && errno != ENOENT) return cannot("make", errno);
            fd_ = ::open(path_.c_str(), flags, mode);
        }
        if (fd_ < 0) return cannot("make", errno);
        made_ = true;
        return std::nullopt;
    }
    // Gives the file the owner, group and permissions of `old` as far as
    // the process may: another user's file stays theirs where the process
    // may give it away (as root), and its group where the process is in it.
    std::optional<std::string> keep(const struct stat& old) {
        if (::fchown(fd_, old.st_uid, old.st_gid) != 0 && errno == EPERM &&
            ::fchown(fd_, static_cast<uid_t>(-1), old.st_gid) != 0 && errno != EPERM)
            return cannot("write", errno);
        if (::fchmod(fd_, old.st_mode & 07777) != 0) return cannot("write", errno);
        return std::nullopt;
    }
    // Writes `text` whole, flushes it to the disk and closes the file.
    std::optional<std::string> write(const std::string& text) {
        for (size_t at = 0; at < text.size();) {
            const ssize_t n = ::write(fd_, text.data() + at, text.size() - at);
            if (n > 0) at += static_cast<size_t>(n);
            else if (n == 0 || errno != EINTR) return cannot("write", n == 0 ? EIO : errno);
        }
        if (::fsync(fd_) != 0) return cannot("write", errno);
        const int fd = std::exchange(fd_, -1);  // closed, whatever close answers
        if (::close(fd) != 0) return cannot("write", errno);
        return std::nullopt;
    }
    // Renames the file over `target`: it is gone from its own name then.
    std::optional<std::string> renameOver(const std::string& target) {
        if (::rename(path_.c_str(), target.c_str()) != 0)
            return joined({"cannot rename ", path_, " to ", target, ": ", because(errno)});
        made_ = false;
        return std::nullopt;
    }

private:
    std::string cannot(const char* what, int failure) const {
        return joined({"cannot ", what, " ", path_, ": ", because(failure)});
    }
    std::string path_;
    int fd_ = -1;
    bool made_ = false;  // the file stands under its name
};

// Writes `text` whole to FILE.new beside `target`, with the old file's
// owner and permissions, flushes it to the disk and renames it over
// `target`; why that failed, or nothing. FILE.new does not stay.
std::optional<std::string> replace(const std::string& target, const std::string& text) {
    struct stat old {};
    const bool exists = ::lstat(target.c_str(), &old) == 0;
    NewFile made(target + ".new");
    // A new file for an old one is made private until it has the old one's
    // owner and permissions.
    if (std::optional<std::string> failure = made.make(exists ? 0600 : 0666)) return failure;
    if (exists)
        if (std::optional<std::string> failure = made.keep(old)) return failure;
    if (std::optional<std::string> failure = made.write(text)) return failure;
    return made.renameOver(target);
}

// The keys as the file writes them; nothing, with `failure` set, for a key
// path or value name that the file cannot hold.
std::optional<std::string> text(const std::vector<Key>& keys, std::string& failure) {
    std::string text;
    for (const Key& key : keys) {
        if (!plain(key.path)) {
            failure = "a key path holds a control character";
            return std::nullopt;
        }
        text.append("K\t").append(key.path).append("\n");
        for (const auto& [name, value] : key.values) {
            if (!plain(name)) {
                failure = "a value name holds a control character";
                return std::nullopt;
            }
            text.append("V\t").append(key.path).append("\t").append(name).append("\t");
            text.append(std::to_string(value.type)).append("\t");
            appendHex(text, value.data);
            text += '\n';
        }
    }
    return text;
}

}  // namespace

bool update(const std::string& file, const std::function<bool(std::vector<Key>&)>& change, std::string* error) {
    const auto refuse = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    int unresolved = 0;
    const std::optional<std::string> target = resolved(file, unresolved);
    if (!target) return refuse(joined({"cannot write ", file, ": ", because(unresolved)}));
    const std::string cannotWrite = joined({"cannot write ", *target, ": "});
    // A device (/dev/null), a FIFO or a folder is no file to replace, nor to
    // make a lock file beside.
    struct stat status {};
    if (::lstat(target->c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        return refuse(joined({cannotWrite, "not a regular file"}));
    const Lock lock(*target + ".lock");
    if (!lock.failure().empty()) return refuse(lock.failure());
    std::optional<std::vector<Key>> keys = read(*target, error);
    if (!keys) return false;
    const size_t keysBefore = keys->size();
    if (!change(*keys)) return true;
    std::string unwritable;
    const std::optional<std::string> written = text(*keys, unwritable);
    if (!written) return refuse(joined({cannotWrite, unwritable}));
    // No change leaves a file that the next one refuses; a change that
    // makes a key leaves room for the values that follow it.
    const std::string limit = std::to_string(kMaxBytes >> 20);
    if (written->size() > kMaxBytes)
        return refuse(joined({cannotWrite, "the change would make it larger than the ", limit, " MiB a registry file may hold"}));
    if (keys->size() > keysBefore && written->size() > kMaxBytes - kRoomForValues)
        return refuse(joined({cannotWrite, "a new key must leave ", std::to_string(kRoomForValues >> 10),
                              " KiB for its values below the ", limit, " MiB a registry file may hold"}));
    const std::optional<std::string> failure = replace(*target, *written);
    return !failure || refuse(*failure);
}
#endif

}  // namespace port::registry_file
