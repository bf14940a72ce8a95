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
Outcome<std::vector<Key>> readFrom(int in, const std::string& name, struct stat& status) {
    const auto refuse = [&](std::string_view reason) { return refusal("cannot read", name, reason); };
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
    return parse(text, name);
}

// The keys of `outcome`, or none, with `error` (where given) set to why.
std::optional<std::vector<Key>> keysOf(Outcome<std::vector<Key>> outcome, std::string* error) {
    if (outcome) return std::move(*outcome);
    if (error) *error = outcome.refused().message();
    return std::nullopt;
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
    Outcome<Place> place = walk(file, kReadFlags, "cannot read");
    if (!place) {
        if (error) *error = place.refused().message();
        return std::nullopt;
    }
    const Descriptor opened = std::move(place->file);
    const int in = opened.get(), failure = place->failure;
#endif
    if (in < 0 && failure == ENOENT) return std::vector<Key>{};
    // A socket opens as no file at all.
    if (in < 0) return keysOf(refusal("cannot read", file, failure == ENXIO ? "not a regular file" : std::strerror(failure)), error);
    struct stat status {};
    return keysOf(readFrom(in, file, status), error);
}

#if !defined(_WIN32)
bool update(const std::string& file, const std::function<bool(std::vector<Key>&)>& change, std::string* error,
            std::chrono::milliseconds patience) {
    const auto refuse = [&](const Refusal& refused) {
        if (error) *error = refused.message();
        return false;
    };
    const Outcome<Place> place = walk(file, O_PATH, "cannot write");
    if (!place) return refuse(place.refused());
    const std::string& target = place->path;
    if (!place->folder) return refuse(refusal("cannot make the lock file", joined({target, ".lock"}), std::strerror(place->failure)));
    // FILE as it stands before the lock gives the permissions of a lock file
    // this change makes; a process that may not write it makes none.
    Descriptor in;
    Permissions old;
    if (std::optional<Refusal> failure = present(*place, in, old)) return refuse(*failure);
    const Lock lock(*place, in ? &old : nullptr, patience);
    if (lock.refused()) return refuse(*lock.refused());
    // FILE as it stands under the lock, in the folder walked to, decides the
    // change: whether the process may make it, and the new copy's permissions.
    if (std::optional<Refusal> failure = present(*place, in, old)) return refuse(*failure);
    struct stat status {};
    Outcome<std::vector<Key>> keys = in ? readFrom(in.get(), target, status) : std::vector<Key>{};
    if (!keys) return refuse(keys.refused());
    const size_t keysBefore = keys->size();
    if (!change(*keys)) return true;
    const Outcome<std::string> written = format(*keys, target);
    if (!written) return refuse(written.refused());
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
    if (std::optional<Refusal> failure = replace(*place, in ? &old : nullptr, *written)) return refuse(*failure);
    return true;
}
#endif

}  // namespace port::registry_file
