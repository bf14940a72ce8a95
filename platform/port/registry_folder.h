// The registry file's folder, reached and changed safely (not on Windows):
// the walk to the file, its lock, and its replacement by a new copy. Each
// keeps the invariants that registry_file.h states; nothing here reads or
// writes the file's keys.
#pragma once
#if !defined(_WIN32)

#include "platform/port/registry_rights.h"
#include "platform/port/registry_text.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace port::registry_file {

// How FILE is opened to read: without waiting (a FIFO, a device that waits
// for input), never as the process's terminal.
constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// A file descriptor, closed when it ends (also when a thread's cancellation
// unwinds past it).
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // The descriptor, no longer closed here.
    int release() { return std::exchange(fd_, -1); }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

// Where a walk along a path ended: the folder that holds the last name, held
// open (none where a name on the way to it is missing or no folder), the
// name, and what lies there, opened with the walk's flags (none where nothing
// does); `failure` is why either is missing. `path` is the name's path as the
// walk spelled it (each symbolic link's text in the link's place).
struct Place {
    Descriptor folder;
    std::string name;
    std::string path;
    Descriptor file;
    int failure = 0;
};

// Walks `file` name by name, each opened in the folder held open before it
// without following a link (O_NOFOLLOW), the last with `flags`. A symbolic
// link is followed only by the rule of registry_file.h, checked and read
// through one descriptor; refused (`DOING FILE: why`, `doing` what the walk
// is for) for a link not followed, too many links, a link that cannot be
// read, or a last name that names a folder (`.`, `..`, or none after a
// slash, in `file` or a link's text), so that no lock file is named for it.
Outcome<Place> walk(const std::string& file, int flags, std::string_view doing);

// What lies at `place`'s name now, no link followed and nothing waited on:
// nothing (`file` closed), or a plain file that the process may write, open
// at `file` to read, with its permissions; why not, or nothing. A process
// that may not write FILE may not change it, as Windows refuses a registry
// it cannot write: in a folder the process may write, the new copy renamed
// over FILE would otherwise replace another's file.
std::optional<Refusal> present(const Place& place, Descriptor& file, Permissions& permissions);

// An exclusive lock on the file at `place`, taken on FILE.lock beside it and
// held while it lives; `refused` names the lock file and why it could not be
// taken (nothing where it is held). The lock file is made exclusively where
// missing, else opened as it is (to read only, no link followed, not waited
// on) and never changed. One this lock makes has, from the moment it has
// its name, the rights of FILE's writers (`file`; where FILE is not there
// yet, of the writers of a file made in that folder): read and write for
// FILE's owner and for each class and ACL entry that FILE grants write,
// nothing for any other, whoever makes it (writersOnly, give). The lock is
// tried without blocking, between sleeps of 1 ms growing to 20 ms (a
// cancellation point, where a blocked flock is none), and given up after
// `patience`.
class Lock {
public:
    Lock(const Place& place, const Permissions* file, std::chrono::milliseconds patience);
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    const std::optional<Refusal>& refused() const { return refused_; }

private:
    Descriptor fd_;
    std::optional<Refusal> refused_;
};

// Writes `text` whole to FILE.new beside the file at `place`, made
// exclusively (what lay at that name removed first, never followed), with the
// old file's rights (`old`, give: its owner and group as far as the process
// may give them, and what its mode and access ACL give each user; none for a
// file not there yet: 0666 less the umask, or the folder's default ACL),
// flushes it to the disk and renames it over the file; why that failed, or
// nothing. FILE.new does not stay, also where an exception or a cancellation
// ends the replacement half-way.
std::optional<Refusal> replace(const Place& place, const Permissions* old, const std::string& text);

}  // namespace port::registry_file
#endif
