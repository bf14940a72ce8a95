// Who may do what with a file, and the one way in which a file that this
// process has just made (the registry file's new copy, its lock file) is
// given the rights it must have, whoever the process is (not on Windows).
//
// A process that is not root cannot give a file away, nor give it a group
// it is not a member of: the file it makes is its own, of its own group. So
// the rights are said as who may do what, not as a mode: a file that
// another owner or group holds gives each user what the wanted rights give
// them, through named ACL entries where the owner or group differ (the
// former owner and owning group keep what they had as named entries, the
// new owning group gets no more than others had). Where the file system
// keeps no ACLs, the named entries cannot be held: the new owner keeps what
// it had, the new owning group what others had, and the former owner and
// owning group drop to what others have (rightsFor).
#pragma once
#if !defined(_WIN32)

#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

namespace port::registry_file {

// Who may do what with a file: its status (owner, group, mode) and its POSIX
// access ACL as the file system keeps it (the kernel's form; empty: none,
// also where the file system has no ACLs).
struct Permissions {
    struct stat status {};
    std::string acl;
};

// The permissions of the file open at `fd`; a failure, else 0.
int permissionsOf(int fd, Permissions& permissions);

// The rights of `file` narrowed to its writers, for a lock file that only
// those who may write the file may open: read and write for its owner (who
// may give themselves write anyway) and for each class and ACL entry that
// grants write (as the mask leaves it), nothing for any other; owner and
// group those of `file`; no set-id or sticky bit.
Permissions writersOnly(const Permissions& file);

// Who a process is, as the kernel checks a file's rights: its effective
// user and group and its supplementary groups.
struct Credentials {
    uid_t user = 0;
    gid_t group = 0;
    std::vector<gid_t> groups;
};

// The calling process's.
Credentials processCredentials();

// The mode and access ACL (empty: none) that a file owned by `owner` and
// `group` must have to give every user what `wanted` gives: `wanted`'s own
// where the two are its owner and group. Else, the owner (the process,
// `self`) keeps what `wanted` gives it, the former owner and owning group
// keep theirs as named entries, each entry keeps what its mask left it, and
// the new owning group gets what `wanted` gives it by a named entry, or what
// it gives others less what any group's entry withholds (so that a member of
// the new owning group and of another gains nothing; where a group's entry
// gives less than others have, a member of the new owning group alone has
// less than before). `withoutAcl` is the mode to give where the file system
// cannot hold that ACL: the named entries dropped (the former owner and
// owning group then have what others have), and others, and the owning
// group for those named users who are its members, given no more than each
// dropped entry gave, so that no one gains.
struct Rights {
    mode_t mode = 0;
    std::string acl;
    mode_t withoutAcl = 0;
};
Rights rightsFor(const Permissions& wanted, uid_t owner, gid_t group, const Credentials& self);

// Whether `permissions` grant `who` each of `want` (4 read, 2 write, 1
// execute), as the kernel's check of an access ACL decides (root's override
// left out).
bool grants(const Permissions& permissions, const Credentials& who, unsigned want);

// Gives the file open at `fd`, which this process has just made, the rights
// of `wanted`: its owner and group as far as the process may, then the mode
// and ACL that rightsFor gives for the owner and group the file then has
// (the copy for FILE: FILE's rights; the lock file: those of FILE's
// writers). A failure, else 0.
int give(int fd, const Permissions& wanted);

// Gives the file open at `fd` the access ACL `acl` (the kernel's form), or
// none where `acl` is empty: a file made in a folder with a default ACL has
// inherited one, which would otherwise give the rights of the folder's
// default instead of those meant; a failure, else 0 (none where the file
// system keeps no ACLs and none is to be given).
int putAcl(int fd, const std::string& acl);

}  // namespace port::registry_file
#endif
