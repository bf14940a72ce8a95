#include "platform/port/registry_rights.h"
#if !defined(_WIN32)

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <map>

#include <sys/xattr.h>
#include <unistd.h>

namespace port::registry_file {
namespace {

constexpr const char* kAccessAcl = "system.posix_acl_access";

// The tags of an access ACL's entries, in the order the kernel wants them.
enum Tag : uint16_t { kOwner = 0x01, kUser = 0x02, kOwningGroup = 0x04, kGroup = 0x08, kMask = 0x10, kOthers = 0x20 };
constexpr uint16_t kRead = 4, kWrite = 2, kExecute = 1;
constexpr uint32_t kNoId = 0xFFFFFFFF;  // the id of an entry that names no one
constexpr uint32_t kVersion = 2;

struct Entry {
    uint16_t tag;
    uint16_t perm;
    uint32_t id;
};
using Entries = std::vector<Entry>;

uint32_t word(const std::string& bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

void putWord(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
}

// The entries of `p`'s ACL (the kernel's form: a 4-byte version, then
// entries of a 2-byte tag, 2-byte permissions and a 4-byte id,
// little-endian), or, for a file without one, the three its mode stands for.
Entries entriesOf(const Permissions& p) {
    Entries entries;
    if (p.acl.size() >= 4 && word(p.acl, 0, 4) == kVersion)
        for (size_t at = 4; at + 8 <= p.acl.size(); at += 8)
            entries.push_back({static_cast<uint16_t>(word(p.acl, at, 2)), static_cast<uint16_t>(word(p.acl, at + 2, 2) & 7),
                               word(p.acl, at + 4, 4)});
    if (!entries.empty()) return entries;
    const mode_t mode = p.status.st_mode;
    return {{kOwner, static_cast<uint16_t>(mode >> 6 & 7), kNoId},
            {kOwningGroup, static_cast<uint16_t>(mode >> 3 & 7), kNoId},
            {kOthers, static_cast<uint16_t>(mode & 7), kNoId}};
}

// The mask of `entries`: what it leaves of the named entries and the owning
// group's (all where there is none).
uint16_t maskOf(const Entries& entries) {
    for (const Entry& e : entries)
        if (e.tag == kMask) return e.perm;
    return kRead | kWrite | kExecute;
}

bool masked(uint16_t tag) { return tag == kUser || tag == kOwningGroup || tag == kGroup; }

// What `e` gives, as the mask `mask` leaves it.
uint16_t effective(const Entry& e, uint16_t mask) { return masked(e.tag) ? e.perm & mask : e.perm; }

uint16_t permOf(const Entries& entries, uint16_t tag) {
    for (const Entry& e : entries)
        if (e.tag == tag) return e.perm;
    return 0;
}

// The mode bits that `entries` stand for: the owner's, the mask's where
// there is one (else the owning group's), and others'.
mode_t modeOf(const Entries& entries) {
    bool hasMask = false;
    for (const Entry& e : entries) hasMask = hasMask || e.tag == kMask;
    return static_cast<mode_t>(permOf(entries, kOwner) << 6 | permOf(entries, hasMask ? kMask : kOwningGroup) << 3 |
                               permOf(entries, kOthers));
}

// `entries` in the kernel's form, sorted as it wants them (by tag, then by
// id); "" where they name no one (the mode says it all).
std::string aclText(Entries entries) {
    if (std::none_of(entries.begin(), entries.end(), [](const Entry& e) { return e.tag == kUser || e.tag == kGroup; }))
        return "";
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.tag != b.tag ? a.tag < b.tag : a.id < b.id; });
    std::string bytes;
    putWord(bytes, kVersion, 4);
    for (const Entry& e : entries) {
        putWord(bytes, e.tag, 2);
        putWord(bytes, e.perm, 2);
        putWord(bytes, e.tag == kUser || e.tag == kGroup ? e.id : kNoId, 4);
    }
    return bytes;
}

// The access ACL of the file open at `fd` into `acl` (empty: none, also
// where the file system has no ACLs); a failure, else 0.
int aclOf(int fd, std::string& acl) {
    acl.clear();
    for (;;) {
        ssize_t n = ::fgetxattr(fd, kAccessAcl, nullptr, 0);
        if (n < 0) return errno == ENODATA || errno == ENOTSUP ? 0 : errno;
        acl.resize(static_cast<size_t>(n));
        n = ::fgetxattr(fd, kAccessAcl, acl.data(), acl.size());
        if (n >= 0) return acl.resize(static_cast<size_t>(n)), 0;
        if (errno != ERANGE) return errno;
    }
}

// Gives the file open at `fd` the owner and group of `of` as far as the
// process may: an owner or group it may not give (or that a user namespace
// does not map) is left; any other failure is returned, else 0.
int giveOwnerOf(int fd, const struct stat& of) {
    const auto mayNotGive = [](int failure) { return failure == EPERM || failure == EINVAL; };
    if (::fchown(fd, of.st_uid, of.st_gid) == 0) return 0;
    if (!mayNotGive(errno)) return errno;
    if (::fchown(fd, static_cast<uid_t>(-1), of.st_gid) == 0 || mayNotGive(errno)) return 0;
    return errno;
}

}  // namespace

int permissionsOf(int fd, Permissions& permissions) {
    if (::fstat(fd, &permissions.status) != 0) return errno;
    return aclOf(fd, permissions.acl);
}

Permissions writersOnly(const Permissions& file) {
    Entries entries = entriesOf(file);
    const uint16_t mask = maskOf(entries);
    uint16_t writersMask = 0;
    const auto ifWrites = [](uint16_t perm) { return static_cast<uint16_t>(perm & kWrite ? kRead | kWrite : 0); };
    for (Entry& e : entries) {
        if (e.tag == kMask) continue;
        e.perm = e.tag == kOwner ? static_cast<uint16_t>(kRead | kWrite) : ifWrites(effective(e, mask));
        if (masked(e.tag)) writersMask |= e.perm;
    }
    for (Entry& e : entries)
        if (e.tag == kMask) e.perm = writersMask;
    Permissions writers;
    writers.status = file.status;
    writers.status.st_mode = (file.status.st_mode & S_IFMT) | modeOf(entries);
    writers.acl = aclText(entries);
    return writers;
}

Credentials processCredentials() {
    Credentials self{::geteuid(), ::getegid(), {}};
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        self.groups.resize(static_cast<size_t>(count));
        const int got = ::getgroups(count, self.groups.data());
        self.groups.resize(got > 0 ? static_cast<size_t>(got) : 0);
    }
    return self;
}

bool grants(const Permissions& permissions, const Credentials& who, unsigned want) {
    const Entries entries = entriesOf(permissions);
    const uint16_t mask = maskOf(entries);
    const auto has = [want](uint16_t perm) { return (perm & want) == want; };
    if (who.user == permissions.status.st_uid) return has(permOf(entries, kOwner));
    for (const Entry& e : entries)
        if (e.tag == kUser && e.id == who.user) return has(effective(e, mask));
    const auto member = [&](gid_t group) {
        return who.group == group || std::find(who.groups.begin(), who.groups.end(), group) != who.groups.end();
    };
    // A user of any group that an entry names gets what one of those
    // entries gives, never what others get.
    bool ofAGroup = false;
    for (const Entry& e : entries) {
        if ((e.tag == kOwningGroup && member(permissions.status.st_gid)) || (e.tag == kGroup && member(e.id))) {
            ofAGroup = true;
            if (has(effective(e, mask))) return true;
        }
    }
    return !ofAGroup && has(permOf(entries, kOthers));
}

Rights rightsFor(const Permissions& wanted, uid_t owner, gid_t group, const Credentials& self) {
    const mode_t special = wanted.status.st_mode & 07000;
    if (owner == wanted.status.st_uid && group == wanted.status.st_gid) {
        const mode_t mode = wanted.status.st_mode & 07777;
        return {mode, wanted.acl, mode};
    }
    const Entries entries = entriesOf(wanted);
    const uint16_t mask = maskOf(entries);
    // What each named user and group has, as the mask leaves it: the mask
    // that the new entries need may leave more.
    std::map<uint32_t, uint16_t> users, groups;
    for (const Entry& e : entries) {
        if (e.tag == kUser) users[e.id] |= effective(e, mask);
        if (e.tag == kGroup) groups[e.id] |= effective(e, mask);
    }
    const uint16_t others = permOf(entries, kOthers);
    uint16_t ownerPerm = permOf(entries, kOwner);
    if (owner != wanted.status.st_uid) {
        // The process owns the file: what the wanted rights give it, and the
        // former owner what it had, by a named entry.
        ownerPerm = 0;
        for (const uint16_t bit : {kRead, kWrite, kExecute})
            if (grants(wanted, self, bit)) ownerPerm |= bit;
        users.erase(owner);
        users[wanted.status.st_uid] = permOf(entries, kOwner);
    }
    uint16_t groupPerm = effective({kOwningGroup, permOf(entries, kOwningGroup), kNoId}, mask);
    if (group != wanted.status.st_gid) {
        // The file's group is the process's: what the wanted rights give
        // that group by a named entry, else what they give others, less what
        // any group's entry withholds (a member of that group too would
        // otherwise gain it); the former owning group keeps what it had, by
        // a named entry.
        const auto named = groups.find(group);
        const uint16_t former = groupPerm;
        if (named != groups.end()) {
            groupPerm = named->second;
            groups.erase(named);
        } else {
            groupPerm = others & former;
            for (const auto& [id, perm] : groups) groupPerm &= perm;
        }
        groups[wanted.status.st_gid] |= former;
    }
    Entries made{{kOwner, ownerPerm, kNoId}, {kOwningGroup, groupPerm, kNoId}, {kOthers, others, kNoId}};
    uint16_t newMask = groupPerm;
    for (const auto& [id, perm] : users) {
        made.push_back({kUser, perm, id});
        newMask |= perm;
    }
    for (const auto& [id, perm] : groups) {
        made.push_back({kGroup, perm, id});
        newMask |= perm;
    }
    made.push_back({kMask, newMask, kNoId});
    // Without ACLs the named entries go, and each user they name falls to
    // the owning group's class (a member of that group) or to others':
    // neither class gives more than every such user had, so that no one
    // gains (others, and the owning group, may lose).
    uint16_t namedUsers = kRead | kWrite | kExecute;
    for (const auto& [id, perm] : users) namedUsers &= perm;
    uint16_t named = namedUsers;
    for (const auto& [id, perm] : groups) named &= perm;
    const mode_t withoutAcl =
        static_cast<mode_t>(ownerPerm << 6 | (groupPerm & namedUsers) << 3 | (others & named)) | special;
    return {modeOf(made) | special, aclText(made), withoutAcl};
}

int putAcl(int fd, const std::string& acl) {
    if (!acl.empty()) return ::fsetxattr(fd, kAccessAcl, acl.data(), acl.size(), 0) == 0 ? 0 : errno;
    if (::fremovexattr(fd, kAccessAcl) == 0 || errno == ENODATA || errno == ENOTSUP) return 0;
    return errno;
}

int give(int fd, const Permissions& wanted) {
    if (const int failure = giveOwnerOf(fd, wanted.status)) return failure;
    struct stat made {};
    if (::fstat(fd, &made) != 0) return errno;
    const Rights rights = rightsFor(wanted, made.st_uid, made.st_gid, processCredentials());
    mode_t mode = rights.mode;
    int failure = putAcl(fd, rights.acl);
    if (failure == ENOTSUP && !rights.acl.empty()) {
        // A file system without ACLs: the named entries cannot be held.
        mode = rights.withoutAcl;
        failure = 0;
    }
    if (failure) return failure;
    // After the ACL, whose mask the mode's group bits are.
    return ::fchmod(fd, mode) == 0 ? 0 : errno;
}

}  // namespace port::registry_file
#endif
