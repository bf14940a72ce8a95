#include "platform/port/registry_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if !defined(_WIN32)
#include <sys/file.h>
#include <time.h>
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

std::string because(int failure) { return std::strerror(failure); }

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

// A file descriptor, closed when it ends (also when a thread's cancellation
// unwinds past it).
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            close();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    ~Descriptor() { close(); }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int fd_;
};

// The keys in file order, each found by its upper-case path in constant
// time.
class Keys {
public:
    // The key at `path`, first named on line `line`; null where an earlier
    // line, `earlier`, named it in another case.
    Key* of(std::string_view path, size_t line, size_t& earlier) {
        auto [at, added] = index_.try_emplace(upperCase(std::string(path)), Entry{keys_.size(), line});
        if (added) return &keys_.emplace_back(Key{std::string(path), {}});
        Key& key = keys_[at->second.index];
        if (key.path == path) return &key;
        earlier = at->second.line;
        return nullptr;
    }
    std::vector<Key> take() { return std::move(keys_); }

private:
    struct Entry {
        size_t index;
        size_t line;
    };
    std::vector<Key> keys_;
    std::unordered_map<std::string, Entry> index_;
};

// Line `number` of the file, without its line feed, entered into `keys`;
// why it is refused, or nothing.
std::optional<std::string> parse(std::string_view line, size_t number, Keys& keys) {
    const std::vector<std::string_view> f = fields(line);
    const bool isKey = f.size() == 2 && f[0] == "K" && plain(f[1]);
    std::optional<uint32_t> valueType;
    std::optional<std::vector<uint8_t>> data;
    if (!isKey) {
        if (f.size() != 5 || f[0] != "V" || !plain(f[1]) || !plain(f[2])) return "not a line of the registry file";
        valueType = type(f[3]);
        data = unhex(f[4]);
        if (!valueType || !data) return "not a line of the registry file";
    }
    size_t earlier = 0;
    Key* key = keys.of(f[1], number, earlier);
    if (!key)
        return joined({"the key of line ", std::to_string(earlier),
                       " in another case (registry names are not case-sensitive)"});
    if (!isKey) key->values[std::string(f[2])] = {*valueType, std::move(*data)};
    return std::nullopt;
}

// The keys of the file open at `in`, which is `name`'s; `status` its status.
std::optional<std::vector<Key>> readFrom(int in, const std::string& name, std::string* error, struct stat& status) {
    const auto refuse = [&](std::string_view why) {
        if (error) *error = joined({"cannot read ", name, ": ", why});
        return std::nullopt;
    };
    if (::fstat(in, &status) != 0) return refuse(because(errno));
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
        const auto n = ::read(in, buffer, sizeof buffer);
        if (n == 0) break;
        if (n > 0) text.append(buffer, static_cast<size_t>(n));
        else if (errno != EINTR) return refuse(because(errno));
    }
    if (text.size() > kMaxBytes) return tooLarge();
    Keys keys;
    size_t number = 0;
    for (size_t begin = 0; begin < text.size();) {
        const size_t end = text.find('\n', begin);
        ++number;
        // A last line without its line feed is a cut one.
        const std::optional<std::string> refused =
            end == std::string::npos ? "not a line of the registry file"
                                     : parse(std::string_view(text).substr(begin, end - begin), number, keys);
        if (refused) {
            if (error) *error = joined({name, ":", std::to_string(number), ": ", *refused});
            return std::nullopt;
        }
        begin = end + 1;
    }
    return keys.take();
}

#if !defined(_WIN32)
// Where a walk along a path ended: the folder that holds the last name, held
// open (none where a name on the way to it is missing or no folder), the
// name, and what lies there, opened with the walk's flags (none where
// nothing lies there); `failure` is why either is missing. `path` is the
// name's path as the walk spelled it (the path walked, with each symbolic
// link's text in the link's place), for messages.
struct Place {
    Descriptor folder;
    std::string name;
    std::string path;
    Descriptor file;
    int failure = 0;
};

// A name's path in the folder at `folder`, as a walk spells it.
std::string within(const std::string& folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    return joined({folder, folder.back() == '/' ? "" : "/", name});
}

// Puts the names of `path` (none for the empty ones between slashes) on
// `rest` so that the first comes off it first; a path that ends in a slash
// names a folder, so it ends in ".".
void putNames(std::string_view path, std::vector<std::string>& rest) {
    if (!path.empty() && path.back() == '/') rest.emplace_back(".");
    for (size_t end = path.size(); end > 0;) {
        const size_t slash = path.rfind('/', end - 1);
        const size_t begin = slash == std::string_view::npos ? 0 : slash + 1;
        if (begin < end) rest.emplace_back(path.substr(begin, end - begin));
        if (slash == std::string_view::npos) break;
        end = slash;
    }
}

// The most symbolic links a walk follows, as the kernel's own walk.
constexpr int kMaxLinks = 40;

// Walks the path `file` name by name, opening each in the folder held open
// before it (O_PATH|O_NOFOLLOW), and the last with `flags`|O_NOFOLLOW, so
// that no symbolic link is followed but here, and only where no other user
// could have put it: one that belongs to the process's user, or to the
// owner of the folder it stands in, or stands in a folder that neither its
// group nor others may write (the rule by which the kernel protects links in
// sticky folders, for every folder). The link is checked and read through
// one descriptor, and the names it leads to are opened in the folder checked,
// so that nothing swapped in meanwhile is followed unchecked. Nothing, with
// `refusal` set, for a link not followed, too many links, or a link that
// cannot be read.
std::optional<Place> walk(const std::string& file, int flags, std::string& refusal) {
    Place place;
    std::vector<std::string> rest;
    putNames(file, rest);
    const bool fromRoot = !file.empty() && file[0] == '/';
    std::string at = fromRoot ? "/" : "";
    place.folder = Descriptor(::open(fromRoot ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    // Where a name cannot be opened: the path of the names not walked, and why.
    const auto stopped = [&](std::string name, int failure) {
        place.path = within(at, name);
        for (auto next = rest.rbegin(); next != rest.rend(); ++next) place.path = within(place.path, *next);
        if (!rest.empty()) place.folder = Descriptor();
        place.name = std::move(name);
        place.failure = failure;
        return std::move(place);
    };
    if (!place.folder) return stopped("", errno);
    if (rest.empty()) return stopped("", ENOENT);
    for (int links = 0; !rest.empty();) {
        std::string name = std::move(rest.back());
        rest.pop_back();
        const bool last = rest.empty();
        Descriptor found(::openat(place.folder.get(), name.c_str(), (last ? flags : O_PATH) | O_NOFOLLOW | O_CLOEXEC));
        // The last name, opened to read, is a symbolic link: opened as one.
        const bool asLink = !found && errno == ELOOP && last && !(flags & O_PATH);
        if (asLink) found = Descriptor(::openat(place.folder.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat status {};
        if (!found || ::fstat(found.get(), &status) != 0) return stopped(std::move(name), errno);
        const std::string path = within(at, name);
        if (!S_ISLNK(status.st_mode)) {
            // No link any more: what replaced it meanwhile is opened afresh.
            if (asLink) {
                if (++links > kMaxLinks) {
                    refusal = because(ELOOP);
                    return std::nullopt;
                }
                rest.push_back(std::move(name));
                continue;
            }
            if (last) {
                place.name = std::move(name);
                place.path = path;
                place.file = std::move(found);
                return place;
            }
            if (!S_ISDIR(status.st_mode)) return stopped(std::move(name), ENOTDIR);
            place.folder = std::move(found);
            at = path;
            continue;
        }
        struct stat folder {};
        if (::fstat(place.folder.get(), &folder) != 0) return stopped(std::move(name), errno);
        if (status.st_uid != ::geteuid() && status.st_uid != folder.st_uid && (folder.st_mode & (S_IWGRP | S_IWOTH))) {
            refusal = joined({"the symbolic link ", path, " belongs to user ", std::to_string(status.st_uid),
                              ", who may have put it in a folder that others may write: not followed"});
            return std::nullopt;
        }
        char to[4096];
        const ssize_t n = ::readlinkat(found.get(), "", to, sizeof to);
        if (++links > kMaxLinks || n <= 0 || static_cast<size_t>(n) == sizeof to) {
            refusal = because(links > kMaxLinks ? ELOOP : n < 0 ? errno : n == 0 ? ENOENT : ENAMETOOLONG);
            return std::nullopt;
        }
        const std::string_view target(to, static_cast<size_t>(n));
        if (target[0] == '/') {
            place.folder = Descriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
            at = "/";
            if (!place.folder) return stopped(std::string(target), errno);
        }
        putNames(target, rest);
    }
    return stopped("", ENOENT);
}
#endif

}  // namespace

std::string upperCase(std::string path) {
    std::transform(path.begin(), path.end(), path.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return path;
}

void complain(std::string_view message) {
    std::fprintf(stderr, "registry stand-in: %.*s\n", static_cast<int>(message.size()), message.data());
}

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
#if defined(_WIN32)
    const Descriptor in(::open(file.c_str(), kReadFlags));
    const int failure = errno;
#else
    std::string refusal;
    std::optional<Place> place = walk(file, kReadFlags, refusal);
    if (!place) return refuse(refusal);
    const Descriptor in = std::move(place->file);
    const int failure = place->failure;
#endif
    if (!in) {
        if (failure == ENOENT) return std::vector<Key>{};
        return refuse(because(failure));
    }
    struct stat status {};
    return readFrom(in.get(), file, error, status);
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

// Gives the file open at `fd` the owner and group of `of` as far as the
// process may: another user's file stays theirs where the process may give
// it away (as root), and its group where the process is in it. An owner or
// group that cannot be given (not permitted, or one that a user namespace
// does not map) is left; any other failure is returned, else 0.
int giveOwnerOf(int fd, const struct stat& of) {
    const auto mayNotGive = [](int failure) { return failure == EPERM || failure == EINVAL; };
    if (::fchown(fd, of.st_uid, of.st_gid) == 0) return 0;
    if (!mayNotGive(errno)) return errno;
    if (::fchown(fd, static_cast<uid_t>(-1), of.st_gid) == 0 || mayNotGive(errno)) return 0;
    return errno;
}

// A wait as a message gives it: "60 s", "1500 ms".
std::string inWords(std::chrono::milliseconds wait) {
    const auto ms = wait.count();
    return ms % 1000 ? std::to_string(ms) + " ms" : std::to_string(ms / 1000) + " s";
}

// An exclusive lock on the registry file, taken on its lock file `name` in
// the file's folder (`path`, FILE.lock) and held while it lives; `failure`
// is why it could not be taken, naming the lock file (empty where it is
// held). The lock file is made where missing, the process's alone (0600),
// and never written; what is found at its name is not followed (a symbolic
// link), waited on (a FIFO) or used unless it is a plain file. It is opened
// to read only: flock needs no more on a local file system (on NFS it
// would need the file open for writing), and who may not write the registry
// file may not open it (permit). The lock is tried without blocking and
// awaited in sleeps of up to 20 ms: a sleep is a cancellation point, where
// a blocked flock is none.
class Lock {
public:
    Lock(int folder, const std::string& name, const std::string& path, const struct stat* file,
         std::chrono::milliseconds patience) {
        fd_ = Descriptor(::openat(folder, name.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                                  0600));
        if (!fd_) {
            failure_ = joined({"cannot make the lock file ", path, ": ",
                               errno == ELOOP ? std::string("a symbolic link is in the way") : because(errno)});
            return;
        }
        struct stat status {};
        if (::fstat(fd_.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
            failure_ = joined({"cannot use the lock file ", path, ": not a regular file"});
            return;
        }
        if (file) permit(*file);
        failure_ = wait(path, patience);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    const std::string& failure() const { return failure_; }

    // Lets those open the lock file who may write the registry file, whose
    // status is `file`: gives it the file's owner and group as far as the
    // process may, and read and write permission to each of owner, group
    // and others to whom the file grants write; to its own owner always (an
    // owner may change the mode anyway), to its group only where that is the
    // file's. A lock file that the process may not change stays as it is.
    void permit(const struct stat& file) const {
        struct stat lock {};
        if (::fstat(fd_.get(), &lock) != 0) return;
        if ((lock.st_uid != file.st_uid || lock.st_gid != file.st_gid) &&
            (giveOwnerOf(fd_.get(), file) != 0 || ::fstat(fd_.get(), &lock) != 0))
            return;
        mode_t mode = S_IRUSR | S_IWUSR;
        if (lock.st_gid == file.st_gid && (file.st_mode & S_IWGRP)) mode |= S_IRGRP | S_IWGRP;
        if (file.st_mode & S_IWOTH) mode |= S_IROTH | S_IWOTH;
        if ((lock.st_mode & 07777) != mode) ::fchmod(fd_.get(), mode);
    }

private:
    // Takes the lock, waiting at most `patience`; why not, or nothing.
    std::string wait(const std::string& path, std::chrono::milliseconds patience) const {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point start = Clock::now();
        std::chrono::milliseconds pause(1);
        for (bool said = false;;) {
            if (::flock(fd_.get(), LOCK_EX | LOCK_NB) == 0) return {};
            if (errno == EINTR) continue;
            if (errno != EWOULDBLOCK) return joined({"cannot lock ", path, ": ", because(errno)});
            const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
            if (waited >= patience)
                return joined({"cannot lock ", path, ": another process held it for ", inWords(patience),
                               ", as long as a change waits"});
            if (!said && waited >= kLockNotice) {
                complain(joined({"waiting for ", path, ", which another process holds; giving up after ",
                                 inWords(patience)}));
                said = true;
            }
            const std::chrono::milliseconds sleep = std::min(pause, patience - waited);
            const timespec span{static_cast<time_t>(sleep.count() / 1000), static_cast<long>(sleep.count() % 1000) * 1000000};
            ::nanosleep(&span, nullptr);
            pause = std::min(pause * 2, std::chrono::milliseconds(20));
        }
    }

    Descriptor fd_;
    std::string failure_;
};

// The new copy of the registry file (FILE.new, `name` in the file's folder,
// `path`), made under the file's lock and removed when it ends unless it was
// renamed over the file: also where an exception (memory running out, a
// thread cancelled) leaves the replacement half-way. It is made
// exclusively, never through what is found at its name: whatever lies there
// (the leftover of a writer that was killed, or a link, a FIFO or a hard
// link that someone put there) is only unlinked, which removes that name and
// follows nothing.
class NewFile {
public:
    NewFile(int folder, std::string name, std::string path)
        : folder_(folder), name_(std::move(name)), path_(std::move(path)) {}
    ~NewFile() {
        if (fd_ >= 0) ::close(fd_);
        if (made_) ::unlinkat(folder_, name_.c_str(), 0);
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // Makes the file with `mode` (less the umask); why it could not be made.
    std::optional<std::string> make(mode_t mode) {
        constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
        fd_ = ::openat(folder_, name_.c_str(), flags, mode);
        if (fd_ < 0 && errno == EEXIST) {
            struct stat status {};
            if (::fstatat(folder_, name_.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode))
                return cannot("make", EISDIR);
            if (::unlinkat(folder_, name_.c_str(), 0) != 0 && errno != ENOENT) return cannot("make", errno);
            fd_ = ::openat(folder_, name_.c_str(), flags, mode);
        }
        if (fd_ < 0) return cannot("make", errno);
        made_ = true;
        return std::nullopt;
    }
    // Gives the file the owner, group and permissions of `old` as far as
    // the process may (giveOwnerOf).
    std::optional<std::string> keep(const struct stat& old) {
        if (const int failure = giveOwnerOf(fd_, old)) return cannot("write", failure);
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
    // Renames the file over `target` (`path`) in its folder: it is gone from
    // its own name then.
    std::optional<std::string> renameOver(const std::string& target, const std::string& path) {
        if (::renameat(folder_, name_.c_str(), folder_, target.c_str()) != 0)
            return joined({"cannot rename ", path_, " to ", path, ": ", because(errno)});
        made_ = false;
        return std::nullopt;
    }

private:
    std::string cannot(const char* what, int failure) const {
        return joined({"cannot ", what, " ", path_, ": ", because(failure)});
    }
    int folder_;
    std::string name_;
    std::string path_;
    int fd_ = -1;
    bool made_ = false;  // the file stands under its name
};

// Writes `text` whole to FILE.new beside the file at `place`, with the old
// file's owner and permissions (`old`, none for a file not made yet),
// flushes it to the disk and renames it over the file; why that failed, or
// nothing. FILE.new does not stay.
std::optional<std::string> replace(const Place& place, const struct stat* old, const std::string& text) {
    NewFile made(place.folder.get(), place.name + ".new", place.path + ".new");
    // A new file for an old one is made private until it has the old one's
    // owner and permissions.
    if (std::optional<std::string> failure = made.make(old ? 0600 : 0666)) return failure;
    if (old)
        if (std::optional<std::string> failure = made.keep(*old)) return failure;
    if (std::optional<std::string> failure = made.write(text)) return failure;
    return made.renameOver(place.name, place.path);
}

// The keys as the file writes them; nothing, with `failure` set, for a key
// path or value name that the file cannot hold, or two keys that the file
// would hold as one.
std::optional<std::string> text(const std::vector<Key>& keys, std::string& failure) {
    std::string text;
    std::unordered_set<std::string> paths;
    for (const Key& key : keys) {
        if (!plain(key.path)) {
            failure = "a key path holds a control character";
            return std::nullopt;
        }
        if (!paths.insert(upperCase(key.path)).second) {
            failure = joined({"the key ", key.path, " is there twice (registry names are not case-sensitive)"});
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

bool update(const std::string& file, const std::function<bool(std::vector<Key>&)>& change, std::string* error,
            std::chrono::milliseconds patience) {
    const auto refuse = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    std::string refusal;
    const std::optional<Place> place = walk(file, O_PATH, refusal);
    if (!place) return refuse(joined({"cannot write ", file, ": ", refusal}));
    const std::string& target = place->path;
    if (!place->folder) return refuse(joined({"cannot make the lock file ", target, ".lock: ", because(place->failure)}));
    const std::string cannotWrite = joined({"cannot write ", target, ": "});
    // A device (/dev/null), a FIFO or a folder is no file to replace, nor to
    // make a lock file beside.
    struct stat status {};
    const bool exists = place->file && ::fstat(place->file.get(), &status) == 0;
    if (exists && !S_ISREG(status.st_mode)) return refuse(joined({cannotWrite, "not a regular file"}));
    // Who may not write the file may not change it, as Windows refuses a
    // registry it cannot write: in a folder the process may write, the new
    // copy renamed over it would otherwise replace another's file, and leave
    // it the process's own where the owner cannot be given back.
    if (exists && ::faccessat(place->folder.get(), place->name.c_str(), W_OK, AT_EACCESS) != 0)
        return refuse(joined({cannotWrite, because(errno)}));
    const Lock lock(place->folder.get(), place->name + ".lock", target + ".lock", exists ? &status : nullptr, patience);
    if (!lock.failure().empty()) return refuse(lock.failure());
    // The file as it stands under the lock, in the folder walked to.
    const Descriptor in(::openat(place->folder.get(), place->name.c_str(), kReadFlags | O_NOFOLLOW));
    if (!in && errno != ENOENT)
        return refuse(joined({"cannot read ", target, ": ",
                              errno == ELOOP ? std::string("a symbolic link is in the way") : because(errno)}));
    struct stat old {};
    std::optional<std::vector<Key>> keys = in ? readFrom(in.get(), target, error, old) : std::vector<Key>{};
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
    if (const std::optional<std::string> failure = replace(*place, in ? &old : nullptr, *written)) return refuse(*failure);
    // A file made now sets the lock file's permissions from here on.
    struct stat made {};
    if (!in && ::fstatat(place->folder.get(), place->name.c_str(), &made, AT_SYMLINK_NOFOLLOW) == 0) lock.permit(made);
    return true;
}
#endif

}  // namespace port::registry_file
