// The rights that a file the registry stand-in makes (the registry file's
// new copy, its lock file) is given, worked out without a file: who the
// file's mode and ACL let do what, the rights of a file's writers alone, and
// the mode and ACL that give every user the same rights when a process that
// is not root cannot give the file its owner or group. The files themselves,
// made by each kind of writer, are tried in registry_file_test.cpp.
#if !defined(_WIN32)
#include "platform/port/registry_rights.h"
#include "tests/support/acl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using port::registry_file::Credentials;
using port::registry_file::Permissions;
using testsupport::aclBytes;
using testsupport::aclText;
using testsupport::AclEntry;

constexpr unsigned kOwner = 0x01, kUser = 0x02, kOwningGroup = 0x04, kGroup = 0x08, kMask = 0x10, kOthers = 0x20;

// A file of `owner`:`group` with `mode`, and the access ACL of `entries`
// (none where there are none).
Permissions file(uid_t owner, gid_t group, mode_t mode, std::initializer_list<AclEntry> entries = {}) {
    Permissions p;
    p.status.st_uid = owner;
    p.status.st_gid = group;
    p.status.st_mode = S_IFREG | mode;
    if (entries.size()) p.acl = aclBytes(entries);
    return p;
}

// A file as `ls -l` and `getfacl` would show it: "0664" or "0664 u::rw- ...".
std::string shown(mode_t mode, const std::string& acl) {
    char octal[8];
    std::snprintf(octal, sizeof octal, "%04o", static_cast<unsigned>(mode & 07777));
    return acl.empty() ? octal : std::string(octal) + " " + aclText(acl);
}

// Who the kernel lets read and write: each of r, w as granted, else '-'.
std::string access(const Permissions& p, const Credentials& who) {
    return std::string(port::registry_file::grants(p, who, 4) ? "r" : "-") +
           (port::registry_file::grants(p, who, 2) ? "w" : "-");
}

TEST(RegistryRights, AccessIsCheckedAsTheKernelChecksAnAccessAcl) {
    // The owner, a named user (as the mask leaves it), a member of a named
    // group, a member of a group whose entry gives less than others get (no
    // fallback to others), and anyone else.
    const Permissions p = file(10, 20, 0664,
                               {{kOwner, 6, 0}, {kUser, 7, 11}, {kOwningGroup, 0, 0}, {kGroup, 6, 30}, {kMask, 6, 0},
                                {kOthers, 4, 0}});
    const struct {
        const char* who;
        Credentials credentials;
        const char* rights;
    } cases[] = {
        {"the owner", {10, 99, {}}, "rw"},
        {"a named user, its execute masked", {11, 99, {}}, "rw"},
        {"a member of a named group", {12, 99, {30}}, "rw"},
        {"a member of the owning group, whose entry gives nothing", {13, 20, {}}, "--"},
        {"a member of both groups: one entry that grants is enough", {14, 20, {30}}, "rw"},
        {"anyone else", {15, 99, {}}, "r-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        EXPECT_EQ(c.rights, access(p, c.credentials));
    }
    // Without an ACL, the mode's three classes.
    EXPECT_EQ("r-", access(file(10, 20, 0640), {13, 20, {}})) << "the group's class gives read";
    EXPECT_EQ("--", access(file(10, 20, 0606), {13, 99, {20}})) << "a member gets the group's class, not others'";
    EXPECT_EQ("--", access(file(10, 20, 0066), {10, 20, {}})) << "the owner gets the owner's class alone";
}

TEST(RegistryRights, ALockFileGivesFilesWritersReadAndWriteAndNoOneElseAnything) {
    const struct {
        const char* what;
        Permissions file;
        const char* lock;
    } cases[] = {
        {"only its owner may write", file(1, 2, 0644), "0600"},
        {"its group may write", file(1, 2, 0664), "0660"},
        {"others but not its group may write", file(1, 2, 0646), "0606"},
        {"no one may write: its owner may give themselves write", file(1, 2, 0444), "0600"},
        {"set-id and sticky bits go", file(1, 2, 07775), "0660"},
        {"a named user who may write, one who may only read",
         file(1, 2, 0660, {{kOwner, 6, 0}, {kUser, 6, 5}, {kUser, 4, 6}, {kOwningGroup, 4, 0}, {kMask, 6, 0}, {kOthers, 0, 0}}),
         "0660 u::rw- u:5:rw- u:6:--- g::--- m::rw- o::---"},
        {"a named user whose write the mask takes away",
         file(1, 2, 0640, {{kOwner, 6, 0}, {kUser, 6, 5}, {kOwningGroup, 6, 0}, {kMask, 4, 0}, {kOthers, 0, 0}}),
         "0600 u::rw- u:5:--- g::--- m::--- o::---"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Permissions lock = port::registry_file::writersOnly(c.file);
        EXPECT_EQ(c.lock, shown(lock.status.st_mode, lock.acl));
        EXPECT_EQ(c.file.status.st_uid, lock.status.st_uid);
        EXPECT_EQ(c.file.status.st_gid, lock.status.st_gid);
    }
}

// A file made by a process that could not give it the wanted owner or
// group: each user has what the wanted rights give them, checked for the
// users who matter to each case (the former owner and group, the new owner
// and group, a named entry, anyone else).
TEST(RegistryRights, AFileItsMakerCouldNotGiveAwayGivesEveryUserWhatTheWantedRightsGive) {
    const Credentials formerOwner{10, 99, {}}, formerGroup{12, 20, {}}, anyone{13, 98, {}};
    const struct {
        const char* what;
        Permissions wanted;
        Credentials maker;  // the file's owner and group are the maker's
        const char* made;
        const char* withoutAcl;  // the mode where the file system keeps no ACL
        std::vector<Credentials> users = {};  // besides the former owner and group, the maker, its group and anyone
        std::vector<Credentials> losing = {};  // members of the maker's group alone, who have less than before
    } cases[] = {
        {"kept: the owner and group are the wanted ones", file(10, 20, 0664), {10, 20, {}}, "0664", "0664"},
        {"the owner outside its file's group", file(10, 20, 0664), {10, 30, {}},
         "0664 u::rw- g::r-- g:20:rw- m::rw- o::r--", "0644"},
        {"a member of the file's group", file(10, 20, 0664), {11, 20, {}}, "0664 u::rw- u:10:rw- g::rw- m::rw- o::r--",
         "0664"},
        {"a writer that an ACL entry names, of no group of the file's",
         file(10, 20, 0660, {{kOwner, 6, 0}, {kUser, 6, 11}, {kOwningGroup, 6, 0}, {kMask, 6, 0}, {kOthers, 0, 0}}),
         {11, 30, {}}, "0660 u::rw- u:10:rw- g::--- g:20:rw- m::rw- o::---", "0600"},
        {"an entry the mask narrowed keeps what the mask left it",
         file(10, 20, 0646, {{kOwner, 6, 0}, {kUser, 7, 14}, {kOwningGroup, 6, 0}, {kMask, 4, 0}, {kOthers, 6, 0}}),
         {11, 30, {}}, "0666 u::rw- u:10:rw- u:14:r-- g::r-- g:20:r-- m::rw- o::rw-", "0644",
         {{14, 98, {}}, {18, 30, {20}}}, {{16, 30, {}}}},
        {"the maker's group named in the file's ACL keeps what its entry gives",
         file(10, 20, 0664, {{kOwner, 6, 0}, {kOwningGroup, 4, 0}, {kGroup, 6, 30}, {kMask, 6, 0}, {kOthers, 4, 0}}),
         {11, 30, {}}, "0664 u::rw- u:10:rw- g::rw- g:20:r-- m::rw- o::r--", "0664", {{15, 30, {}}}},
        {"a group whose entry gives less than others: its members gain nothing in the maker's group",
         file(10, 20, 0646, {{kOwner, 6, 0}, {kOwningGroup, 6, 0}, {kGroup, 4, 40}, {kMask, 6, 0}, {kOthers, 6, 0}}),
         {11, 30, {}}, "0666 u::rw- u:10:rw- g::r-- g:20:rw- g:40:r-- m::rw- o::rw-", "0644", {{17, 30, {40}}},
         {{16, 30, {}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const port::registry_file::Rights rights =
            port::registry_file::rightsFor(c.wanted, c.maker.user, c.maker.group, c.maker);
        EXPECT_EQ(c.made, shown(rights.mode, rights.acl));
        EXPECT_EQ(c.withoutAcl, shown(rights.withoutAcl, ""));
        Permissions made = file(c.maker.user, c.maker.group, rights.mode);
        made.acl = rights.acl;
        std::vector<Credentials> users = {formerOwner, formerGroup, anyone, c.maker, {16, c.maker.group, {}}};
        users.insert(users.end(), c.users.begin(), c.users.end());
        for (const Credentials& user : users) {
            SCOPED_TRACE("user " + std::to_string(user.user) + " of group " + std::to_string(user.group));
            const auto same = [&](const Credentials& l) { return l.user == user.user; };
            if (std::any_of(c.losing.begin(), c.losing.end(), same)) {
                EXPECT_EQ("rw", access(c.wanted, user));
                EXPECT_EQ("r-", access(made, user));
            } else {
                EXPECT_EQ(access(c.wanted, user), access(made, user));
            }
        }
    }
}

// Where the file system keeps no ACLs, a file that its maker could not give
// FILE's owner or group holds no named entries, and those they would have
// named have what the mode's group or others' class gives them: for every
// mode of FILE and every writer that may change it, no user may then do
// anything with the new copy or the lock file that FILE did not let them do
// (docs/reliability.md: "so that no one gains"). FILE 0646, whose others
// may write and whose group may only read, changed by one of the others,
// is the shape that showed it: its group's members fell to others' class
// and gained write.
TEST(RegistryRights, WithoutAclsNoUserMayDoWhatTheFileDidNotLetThem) {
    const Credentials formerOwner{10, 99, {}}, formerOwnerOfMakersGroup{10, 30, {}}, ofGroup{12, 20, {}},
        ofGroupAndMakersGroup{17, 30, {20}}, ofMakersGroup{16, 30, {}}, anyone{13, 98, {}};
    const struct {
        const char* what;
        Credentials maker;
        gid_t madeGroup;  // the group the maker can give: FILE's where it is a member, else its own
    } makers[] = {
        {"FILE's owner outside FILE's group", {10, 30, {}}, 30},
        {"a member of FILE's group", {11, 30, {20}}, 20},
        {"a user of neither", {11, 30, {}}, 30},
    };
    std::vector<std::string> gained;
    for (const auto& m : makers) {
        for (mode_t mode = 0; mode <= 0777; ++mode) {
            const Permissions changed = file(10, 20, mode);
            if (!port::registry_file::grants(changed, m.maker, 2)) continue;  // the change is refused
            for (const bool lock : {false, true}) {
                const Permissions wanted = lock ? port::registry_file::writersOnly(changed) : changed;
                const port::registry_file::Rights rights =
                    port::registry_file::rightsFor(wanted, m.maker.user, m.madeGroup, m.maker);
                const Permissions made = file(m.maker.user, m.madeGroup, rights.withoutAcl);
                for (const Credentials& user :
                     {formerOwner, formerOwnerOfMakersGroup, ofGroup, ofGroupAndMakersGroup, ofMakersGroup, anyone, m.maker})
                    for (const unsigned want : {4u, 2u})
                        if (port::registry_file::grants(made, user, want) && !port::registry_file::grants(wanted, user, want))
                            gained.push_back(std::string(m.what) + ": " + (lock ? "the lock file for " : "") +
                                             shown(mode, "") + " gives user " + std::to_string(user.user) +
                                             " of group " + std::to_string(user.group) + (want == 4 ? " read" : " write") +
                                             " as " + shown(rights.withoutAcl, ""));
            }
        }
    }
    EXPECT_TRUE(gained.empty()) << gained.size() << " cases, the first: " << gained.front();
}

}  // namespace
#endif
