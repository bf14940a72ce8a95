// The change itself: read FILE, let a change change its keys, write them.
#include "platform/port/registry_file.h"

#include "platform/port/registry_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace port::registry_file {
namespace {

#if defined(_WIN32)
constexpr int kReadFlags = O_RDONLY | O_BINARY;
#endif

// The keys of the file open at `in` (`name`, whose status `status` gets):
// a plain file of at most kMaxBytes, in the file's form.
std::optional<std::vector<Key>> readFrom(int in, const std::string& name, std::string* error, struct stat& status) {
    std::string why;
    const auto refuse = [&](std::string_view reason) {
        if (error) *error = refusal("cannot read", name, reason);
        return std::nullopt;
    };
    if (::fstat(in, &status) != 0) return refuse(std::strerror(errno));
    if (!S_ISREG(status.st_mode)) return refuse("not a regular file");
    const std::string tooLarge = joined({"more than ", std::to_string(kMaxBytes >> 20), " MiB, too large for a registry file"});
    if (static_cast<uint64_t>(status.st_size) > kMaxBytes) return refuse(tooLarge);
    // One byte more than the most a file may hold tells a file that grew too
    // large meanwhile.
    std::string text;
    char buffer[4096];
    while (text.size() <= kMaxBytes) {
        const auto n = ::read(in, buffer, sizeof buffer);
        if (n == 0) break;
        if (n > 0) text.append(buffer, static_cast<size_t>(n));
        else if (errno != EINTR) return refuse(std::strerror(errno));
    }
    if (text.size() > kMaxBytes) return refuse(tooLarge);
    std::optional<std::vector<Key>> keys = parse(text, name, why);
    if (!keys && error) *error = why;
    return keys;
}

}  // namespace

std::optional<std::string> fromEnvironment() {
    const char* file = std::getenv("KORVANT_REGISTRY_FILE");
    if (!file || !*file) return std::nullopt;
    return std::string(file);
}

std::optional<std::vector<Key>> read(const std::string& file, std::string* error) {
    // Opened without waiting, so that a FIFO (or a device that waits for
    // input) is refused rather than waited on.
#if defined(_WIN32)
    const int in = ::open(file.c_str(), kReadFlags);
    const int failure = errno;
    struct Closed {
        int fd;
        ~Closed() {
            if (fd >= 0) ::close(fd);
        }
    } const closed{in};
#else
    std::string why;
    std::optional<Place> place = walk(file, kReadFlags, why);
    if (!place) {
        if (error) *error = refusal("cannot read", file, why);
        return std::nullopt;
    }
    const Descriptor opened = std::move(place->file);
    const int in = opened.get(), failure = place->failure;
#endif
    if (in < 0 && failure == ENOENT) return std::vector<Key>{};
    if (in < 0) {
        // A socket opens as no file at all.
        if (error) *error = refusal("cannot read", file, failure == ENXIO ? "not a regular file" : std::strerror(failure));
        return std::nullopt;
    }
    struct stat status {};
    return readFrom(in, file, error, status);
}

#if !defined(_WIN32)
bool update(const std::string& file, const std::function<bool(std::vector<Key>&)>& change, std::string* error,
            std::chrono::milliseconds patience) {
    const auto refuse = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    std::string why;
    const std::optional<Place> place = walk(file, O_PATH, why);
    if (!place) return refuse(refusal("cannot write", file, why));
    const std::string& target = place->path;
    if (!place->folder) return refuse(refusal("cannot make the lock file", joined({target, ".lock"}), std::strerror(place->failure)));
    // FILE as it stands before the lock gives the permissions of a lock file
    // this change makes; a process that may not write it makes none.
    Descriptor in;
    Permissions old;
    if (std::optional<std::string> failure = present(*place, in, old)) return refuse(*failure);
    const Lock lock(*place, in ? &old : nullptr, patience);
    if (!lock.failure().empty()) return refuse(lock.failure());
    // FILE as it stands under the lock, in the folder walked to, decides the
    // change: whether the process may make it, and the new copy's permissions.
    if (std::optional<std::string> failure = present(*place, in, old)) return refuse(*failure);
    struct stat status {};
    std::optional<std::vector<Key>> keys = in ? readFrom(in.get(), target, error, status) : std::vector<Key>{};
    if (!keys) return false;
    const size_t keysBefore = keys->size();
    if (!change(*keys)) return true;
    std::string unwritable;
    const std::optional<std::string> written = format(*keys, unwritable);
    if (!written) return refuse(refusal("cannot write", target, unwritable));
    // No change leaves a file that the next one refuses; a change that makes
    // a key leaves room for the values that follow it.
    const std::string limit = std::to_string(kMaxBytes >> 20);
    if (written->size() > kMaxBytes)
        return refuse(refusal("cannot write", target,
                              joined({"the change would make it larger than the ", limit, " MiB a registry file may hold"})));
    if (keys->size() > keysBefore && written->size() > kMaxBytes - kRoomForValues)
        return refuse(refusal("cannot write", target,
                              joined({"a new key must leave ", std::to_string(kRoomForValues >> 10),
                                      " KiB for its values below the ", limit, " MiB a registry file may hold"})));
    if (std::optional<std::string> failure = replace(*place, in ? &old : nullptr, *written)) return refuse(*failure);
    return true;
}
#endif

}  // namespace port::registry_file
