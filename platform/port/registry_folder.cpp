#include "platform/port/registry_folder.h"
#if !defined(_WIN32)

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/vfs.h>
#include <sys/random.h>
#include <time.h>

namespace port::registry_file {
namespace {

constexpr int kMaxLinks = 40;  // as the kernel's own walk
constexpr long kProcFileSystem = 0x9fa0;  // PROC_SUPER_MAGIC
constexpr ino_t kProcRoot = 1;  // /proc itself on that file system

std::string because(int failure) { return std::strerror(failure); }

// Why `name`, there, could not be opened: a symbolic link and anything but a
// plain file (a socket, which opens as no file at all) said as such.
std::string unopened(int failure) {
    if (failure == ELOOP) return "a symbolic link is in the way";
    return failure == ENXIO ? "not a regular file" : because(failure);
}

std::string within(const std::string& folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    return joined({folder, folder.back() == '/' ? "" : "/", name});
}

// Puts the names of `path` (none for the empty ones between slashes) on
// `rest`, the first to come off it last; a path that ends in a slash names a
// folder, so it ends in ".".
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

// Whether the last of the names `rest` (putNames), whatever lies there,
// names a folder: `.` (a path that ends in a slash, too) or `..`. No file is
// read or made by such a name, nor a lock file beside it.
bool namesAFolder(const std::vector<std::string>& rest) {
    return !rest.empty() && (rest.front() == "." || rest.front() == "..");
}

// Why the link `link` (its status), standing at `path` in the folder open at
// `folder`, is not followed, or nothing: the rule of registry_file.h. A link
// of more names than one (hard links to it) says nothing by its owner: where
// the kernel lets anyone link another's file (fs.protected_hardlinks = 0),
// anyone may have put that name there.
std::optional<std::string> untrusted(int folder, const struct stat& link, const std::string& path) {
    struct stat holder {};
    struct statfs system {};
    if (::fstat(folder, &holder) != 0 || ::fstatfs(folder, &system) != 0) return because(errno);
    if (system.f_type == kProcFileSystem && holder.st_ino != kProcRoot)
        return joined({"the symbolic link ", shown(path), " stands for what a process opened (in /proc), which its text "
                       "need not name: not followed"});
    if (!(holder.st_mode & (S_IWGRP | S_IWOTH))) return std::nullopt;
    if (link.st_nlink > 1)
        return joined({"the symbolic link ", shown(path), " has ", std::to_string(link.st_nlink),
                       " names, one of which anyone may have made in a folder that others may write: not followed"});
    if (link.st_uid == ::geteuid() || link.st_uid == 0 || link.st_uid == holder.st_uid) return std::nullopt;
    return joined({"the symbolic link ", shown(path), " belongs to user ", std::to_string(link.st_uid),
                   ", who may have put it in a folder that others may write: not followed"});
}

// A wait as a message gives it: "60 s", "1500 ms".
std::string inWords(std::chrono::milliseconds wait) {
    const auto ms = wait.count();
    return ms % 1000 ? joined({std::to_string(ms), " ms"}) : joined({std::to_string(ms / 1000), " s"});
}

// Takes the lock on `fd` (`path`), waiting at most `patience`; why not, or nothing.
std::optional<Refusal> wait(int fd, const std::string& path, std::chrono::milliseconds patience) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    std::chrono::milliseconds pause(1);
    for (bool said = false;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return std::nullopt;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return refusal("cannot lock", path, because(errno));
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        if (waited >= patience)
            return refusal("cannot lock", path,
                           joined({"another process held it for ", inWords(patience), ", as long as a change waits"}));
        if (!said && waited >= kLockNotice) {
            complain(joined({"waiting for ", shown(path), ", which another process holds; giving up after ", inWords(patience)}));
            said = true;
        }
        const std::chrono::milliseconds sleep = std::min(pause, patience - waited);
        const timespec span{static_cast<time_t>(sleep.count() / 1000), static_cast<long>(sleep.count() % 1000) * 1000000};
        ::nanosleep(&span, nullptr);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

// The new copy FILE.new (`name` in the folder `folder`, `path`): removed when
// it ends unless it was renamed over the file.
class NewFile {
public:
    NewFile(int folder, std::string name, std::string path)
        : folder_(folder), name_(std::move(name)), path_(std::move(path)) {}
    ~NewFile() {
        if (made_) ::unlinkat(folder_, name_.c_str(), 0);
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // Makes the file, exclusively, with `mode` (less the umask); whatever
    // lies at its name is unlinked first, a folder refused.
    std::optional<Refusal> make(mode_t mode) {
        constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
        fd_ = Descriptor(::openat(folder_, name_.c_str(), flags, mode));
        if (!fd_ && errno == EEXIST) {
            if (::unlinkat(folder_, name_.c_str(), 0) != 0 && errno != ENOENT) return cannot("make", errno);
            fd_ = Descriptor(::openat(folder_, name_.c_str(), flags, mode));
        }
        if (!fd_) return cannot("make", errno);
        made_ = true;
        return std::nullopt;
    }
    // Gives the file the rights of `old` (give): its owner and group as far
    // as the process may, and what its mode and ACL give each user.
    std::optional<Refusal> keep(const Permissions& old) {
        if (const int failure = give(fd_.get(), old)) return cannot("write", failure);
        return std::nullopt;
    }
    // Writes `text` whole, flushes it to the disk, closes the file and renames
    // it over `target` (`path`).
    std::optional<Refusal> writeOver(const std::string& text, const std::string& target, const std::string& path) {
        for (size_t at = 0; at < text.size();) {
            const ssize_t n = ::write(fd_.get(), text.data() + at, text.size() - at);
            if (n > 0) at += static_cast<size_t>(n);
            else if (n == 0 || errno != EINTR) return cannot("write", n == 0 ? EIO : errno);
        }
        if (::fsync(fd_.get()) != 0) return cannot("write", errno);
        if (::close(fd_.release()) != 0)  // closed, whatever close answers
            return cannot("write", errno);
        if (::renameat(folder_, name_.c_str(), folder_, target.c_str()) != 0)
            return refusal(joined({"cannot rename ", shown(path_), " to"}), path, because(errno));
        made_ = false;
        return std::nullopt;
    }

private:
    Refusal cannot(const char* what, int failure) const {
        return refusal(joined({"cannot ", what}), path_, because(failure));
    }
    int folder_;
    std::string name_;
    std::string path_;
    Descriptor fd_;
    bool made_ = false;  // the file stands under its name
};

}  // namespace

Outcome<Place> walk(const std::string& file, int flags, std::string_view doing) {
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
    if (namesAFolder(rest)) return refusal(doing, file, "the name ends in a slash, . or .., which names a folder, not a file");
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
            if (asLink || (!last && !S_ISDIR(status.st_mode))) {
                // No link any more (replaced meanwhile: opened afresh), or no folder.
                if (!asLink) return stopped(std::move(name), ENOTDIR);
                if (++links > kMaxLinks) return refusal(doing, file, because(ELOOP));
                rest.push_back(std::move(name));
            } else if (last) {
                place.name = std::move(name);
                place.path = path;
                place.file = std::move(found);
                return place;
            } else {
                place.folder = std::move(found);
                at = path;
            }
            continue;
        }
        if (std::optional<std::string> why = untrusted(place.folder.get(), status, path)) return refusal(doing, file, *why);
        char to[4096];
        const ssize_t n = ::readlinkat(found.get(), "", to, sizeof to);
        if (++links > kMaxLinks || n <= 0 || static_cast<size_t>(n) == sizeof to)
            return refusal(doing, file, because(links > kMaxLinks ? ELOOP : n < 0 ? errno : n == 0 ? ENOENT : ENAMETOOLONG));
        const std::string_view target(to, static_cast<size_t>(n));
        if (target[0] == '/') {
            place.folder = Descriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
            at.assign(1, '/');  // not `at = "/"`, on which GCC 12 warns a false -Wrestrict at -O2 and above
            if (!place.folder) return stopped(std::string(target), errno);
        }
        putNames(target, rest);
        if (namesAFolder(rest))
            return refusal(doing, file, joined({"the symbolic link ", shown(path), " leads to ", shown(target),
                                                ", which ends in a slash, . or .. and so names a folder, not a file"}));
    }
    return stopped("", ENOENT);
}

std::optional<Refusal> present(const Place& place, Descriptor& file, Permissions& permissions) {
    file = Descriptor();
    const std::string& path = place.path;
    // Anything but a plain file is refused before it is opened: a device is
    // not opened to change it.
    struct stat status {};
    if (::fstatat(place.folder.get(), place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? std::nullopt : std::optional<Refusal>(refusal("cannot read", path, because(errno)));
    if (S_ISLNK(status.st_mode)) return refusal("cannot read", path, unopened(ELOOP));
    if (!S_ISREG(status.st_mode)) return refusal("cannot write", path, "not a regular file");
    Descriptor opened(::openat(place.folder.get(), place.name.c_str(), kReadFlags | O_NOFOLLOW));
    if (!opened && errno == ENOENT) return std::nullopt;
    if (!opened) return refusal("cannot read", path, unopened(errno));
    if (const int failure = permissionsOf(opened.get(), permissions)) return refusal("cannot read", path, because(failure));
    if (!S_ISREG(permissions.status.st_mode)) return refusal("cannot write", path, "not a regular file");
    if (::faccessat(place.folder.get(), place.name.c_str(), W_OK, AT_EACCESS) != 0)
        return refusal("cannot write", path, because(errno));
    file = std::move(opened);
    return std::nullopt;
}

namespace {

constexpr int kLockFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// How many names of its own a lock file is tried under before the change
// gives up: each is random, so that a second try is already rare.
constexpr int kOwnNameTries = 100;

// A name for a lock file while it gets its rights, beside FILE:
// `.registry-lock-` and twelve random letters and digits. Its length does
// not grow with FILE's name, and it does not come back with the process's
// number (every process of a container may get the same one).
std::string ownName() {
    static const char kLetters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    unsigned char bytes[12];
    if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
        // No random bytes yet (early in a boot): the clock and the process,
        // mixed; a name that is taken is tried again anyway.
        static uint64_t counter = 0;
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        uint64_t mixed = uint64_t(now.tv_nsec) ^ uint64_t(now.tv_sec) << 30 ^ uint64_t(::getpid()) << 40 ^ ++counter << 20;
        for (unsigned char& byte : bytes) {
            mixed = (mixed ^ mixed >> 31) * 0x9E3779B97F4A7C15ULL;
            byte = static_cast<unsigned char>(mixed >> 56);
        }
    }
    std::string name = ".registry-lock-";
    for (const unsigned char byte : bytes) name += kLetters[byte % 36];
    return name;
}

// What became of the making of a lock file: made (`fd`), something at its
// name already (`there`), or why not (`failure`, `why` where no errno says it).
struct MadeLock {
    Descriptor fd;
    bool there = false;
    int failure = 0;
    std::string why;
};

MadeLock madeAt(Descriptor fd) {
    MadeLock made;
    made.fd = std::move(fd);
    return made;
}

MadeLock failed(int failure) {
    MadeLock made;
    made.there = failure == EEXIST;
    made.failure = failure;
    return made;
}

// The rights the lock file open at `fd` is to have: those of FILE's writers
// (`file`), or where FILE is not there yet, those of the writers of a file
// made in that folder, as the lock file itself was made.
int lockRights(int fd, const Permissions* file, Permissions& rights) {
    if (file) return rights = writersOnly(*file), 0;
    Permissions made;
    if (const int failure = permissionsOf(fd, made)) return failure;
    return rights = writersOnly(made), 0;
}

// Gives the lock file open at `fd` its rights (lockRights, give); a failure,
// else 0.
int permit(int fd, const Permissions* file) {
    Permissions rights;
    if (const int failure = lockRights(fd, file, rights)) return failure;
    return give(fd, rights);
}

// Makes the lock file `name` in `folder` with its rights, given while no one
// can open it by that name, so that a change killed at any step leaves no
// lock file that shuts FILE's writers out: made unnamed (O_TMPFILE) and
// linked to its name by its descriptor or through /proc. Where the file
// system has no unnamed files, it is made exclusively under a random name of
// its own beside it (ownName, tried until one is free), given its rights,
// linked to its name, and that name removed; a change killed before the
// removal leaves that name, which no change uses. Made with write alone (for
// its owner where FILE is there, else for the classes to which the folder
// gives a file made there write, which lockRights reads), so that it is of
// use to no one before it has its rights. Only where the file system has no
// links (hard links) either is it made under its name and then given its
// rights. Either way this process's descriptor of it is the lock file.
MadeLock makeLock(int folder, const std::string& name, const Permissions* file) {
    const mode_t mode = file ? 0200 : 0222;
    Descriptor unnamed(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (unnamed) {
        if (const int failure = permit(unnamed.get(), file)) return failed(failure);
        if (::linkat(unnamed.get(), "", folder, name.c_str(), AT_EMPTY_PATH) == 0) return madeAt(std::move(unnamed));
        if (errno == EEXIST) return failed(EEXIST);
        const std::string self = joined({"/proc/self/fd/", std::to_string(unnamed.get())});
        if (::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return madeAt(std::move(unnamed));
        if (errno == EEXIST) return failed(EEXIST);
    }
    for (int tries = 0; tries < kOwnNameTries; ++tries) {
        const std::string own = ownName();
        Descriptor made(::openat(folder, own.c_str(), kLockFlags | O_CREAT | O_EXCL, mode));
        if (!made && errno == EEXIST) continue;
        if (!made) return failed(errno);
        const int given = permit(made.get(), file);
        const int linked = given || ::linkat(folder, own.c_str(), folder, name.c_str(), 0) == 0 ? 0 : errno;
        ::unlinkat(folder, own.c_str(), 0);
        if (given) return failed(given);
        if (!linked) return madeAt(std::move(made));
        if (linked != EPERM && linked != EOPNOTSUPP) return failed(linked);
        // No links on this file system: made under its name, and given its
        // rights there.
        Descriptor named(::openat(folder, name.c_str(), kLockFlags | O_CREAT | O_EXCL, mode));
        if (!named) return failed(errno);
        if (const int failure = permit(named.get(), file)) {
            ::unlinkat(folder, name.c_str(), 0);
            return failed(failure);
        }
        return madeAt(std::move(named));
    }
    MadeLock none;
    none.why = joined({"no name of its own beside it was free in ", std::to_string(kOwnNameTries), " random tries"});
    return none;
}

}  // namespace

Lock::Lock(const Place& place, const Permissions* file, std::chrono::milliseconds patience) {
    const std::string path = joined({place.path, ".lock"}), name = joined({place.name, ".lock"});
    // Made by this process, or opened as another left it; made afresh where
    // it was removed between the two.
    MadeLock made;
    for (int tries = 0; tries < 8; ++tries) {
        made = makeLock(place.folder.get(), name, file);
        if (made.fd || !made.there) break;
        made.fd = Descriptor(::openat(place.folder.get(), name.c_str(), kLockFlags));
        made.failure = errno;
        if (made.fd || made.failure != ENOENT) break;
    }
    fd_ = std::move(made.fd);
    struct stat status {};
    if (!fd_ && made.failure == ENXIO)
        refused_ = refusal("cannot use the lock file", path, "not a regular file");
    else if (!fd_)
        refused_ = refusal(made.there ? "cannot open the lock file" : "cannot make the lock file", path,
                           made.why.empty() ? unopened(made.failure) : made.why);
    else if (::fstat(fd_.get(), &status) != 0 || !S_ISREG(status.st_mode))
        refused_ = refusal("cannot use the lock file", path, "not a regular file");
    if (!refused_) refused_ = wait(fd_.get(), path, patience);
}

std::optional<Refusal> replace(const Place& place, const Permissions* old, const std::string& text) {
    NewFile made(place.folder.get(), joined({place.name, ".new"}), joined({place.path, ".new"}));
    // A copy for an old file is its maker's alone until it has the old one's
    // owner and permissions.
    if (std::optional<Refusal> failure = made.make(old ? 0600 : 0666)) return failure;
    if (old)
        if (std::optional<Refusal> failure = made.keep(*old)) return failure;
    return made.writeOver(text, place.name, place.path);
}

}  // namespace port::registry_file
#endif
