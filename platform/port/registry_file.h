// The file in which the registry stand-in keeps its keys between runs (the
// file that KORVANT_REGISTRY_FILE names, FILE below), read and changed here
// only. One line per key and one per value, fields separated by a tab, every
// line closed by a line feed:
//   K <TAB> path
//   V <TAB> path <TAB> value name <TAB> type <TAB> data in lower-case hex
// path is the key's full path below HKEY_LOCAL_MACHINE as first created;
// type is the value's registry type as a decimal number (1 REG_SZ, 4
// REG_DWORD); data is its bytes (a REG_SZ with its closing zero byte, a
// REG_DWORD little-endian).
//
// A key's line comes before the lines of its values, which the stand-in
// writes in the order of their names in upper case (NameOrder), its keys in
// the order of their upper-case paths. Names compare as the registry
// compares them, without regard to case (upperCase): two key paths or two
// value names of one key that differ in case only name one key or one
// value.
//
// What every path through this code keeps (off Windows), whatever lies at
// FILE, FILE.lock and FILE.new and on the way to them:
//  1. The file holds only what the registry can hold: no control character
//     (DEL among them) in a path or value name, no empty name in a path
//     (`A\`, `A\\B`, `\A`), no two keys whose paths, nor two values of a
//     key whose names, differ in case only, at most kMaxBytes; the stand-in's
//     keys in memory are held to the same check (registry_text.h). A file
//     that breaks this, gives a value before its key's line, or gives a key
//     or a value a second line (in the same case or another), is refused
//     whole and left as it is, its line named; no change makes one, and
//     writing back what was read never makes a file larger.
//  2. The process changes no file that was there before the change began (its
//     content, owner, group, mode or ACL) but FILE, which it replaces whole by
//     renaming over it FILE.new, a copy it has made itself (O_CREAT|O_EXCL),
//     so that a reader sees the old file or the new one. The names it removes
//     are FILE.new (whatever lies there: a killed writer's leftover, a link,
//     a FIFO), which removes that name and follows nothing, and the random
//     name of its own under which it made a lock file (O_CREAT|O_EXCL) where
//     the file system has no unnamed files.
//  3. It gives an owner, group, mode or ACL only to a file it has just made
//     itself (O_CREAT|O_EXCL, or O_TMPFILE before it links it to its name),
//     through the descriptor that made it, and gives every user of such a
//     file what it is to give them, whoever the process is
//     (registry_rights.h, give): the new copy what FILE gives them (its
//     owner and group as far as the process may give them, its mode and
//     access ACL, none where FILE has none, whatever the folder's default
//     ACL; named ACL entries where the process could not give the owner or
//     group, so that the same users may read and write FILE after the change
//     as before); a lock file this change makes, from the moment it has its
//     name, read and write for those who may write FILE (or, FILE not there
//     yet, those who may write a file made in that folder) and nothing for
//     anyone else; each as far as a mode and an ACL can say it (below). A lock file that was there is only opened (to read, no
//     link followed, nothing waited on) and locked. Whether the process may
//     write FILE is asked of FILE as it stands under the lock.
//  4. It follows a symbolic link only where the link's owner may decide where
//     FILE is anyway: the process's (effective) user, root, or the owner of
//     the folder the link stands in; or where no one but that folder's owner
//     may write the folder (no group or other write), so that only its owner
//     or root can have put the link there. A link of more names than one
//     (hard links to it) is trusted by its folder alone, whatever the
//     kernel's link settings: where fs.protected_hardlinks = 0, anyone may
//     link root's own link into a folder that others may write. Whoever owns
//     a folder on the way is so trusted: root registering into a file in
//     another user's folder goes where that user's links lead. A link in a
//     process's folder of /proc (/proc/self/fd/N, /dev/fd/N, cwd) leads the
//     kernel to what the process opened, which the link's text need not
//     name: it is refused.
//  5. Every refusal says why, as a Refusal (registry_text.h), which only
//     `refusal` (`DOING NAME: WHY`) and, for a line of FILE, `lineRefusal`
//     (`FILE:LINE: WHY`) make, naming the file that failed (FILE, FILE.lock,
//     FILE.new, or the link not followed; a control character in a name
//     shown as <0xNN>), and leaves FILE as it was.
// What it cannot keep:
//  - Where the file system keeps no POSIX ACLs, the rights of FILE's owner and
//    group, where the process (not root) cannot make them the new copy's or
//    the lock file's own: the process's own group takes the place of FILE's
//    with at most what others had, and FILE's former owner and group have
//    what others' class gives, which is then no more than what each of them
//    and others had (so others may lose too; shut out of a lock file this
//    change makes where others may not write FILE). Root keeps both, and so
//    does FILE's owner where it is a member of FILE's group.
//  - Where a group's entry gives less than others have (FILE 0646), the
//    process's own group in its place gets no more than that group's (no
//    ACL can give it to those of one group and not to those of both): its
//    members of no other group have less than before, and cannot open a
//    lock file this change makes where they may write FILE as others.
//  - A lock file that was there stays as open as it was (an earlier
//    version's, readable by all, lets whoever may read it hold the lock), and
//    so does one that a first change made before FILE was there: it has what
//    FILE would then have got (that process's umask, or the folder's default
//    ACL), and FILE made later under another umask may grant write to more
//    or to fewer.
//  - Where the file system has no unnamed files (O_TMPFILE), the lock file is
//    made under a random name of its own beside FILE (`.registry-lock-` and
//    twelve letters and digits) before it is linked to its name, and a change
//    killed before it removes that name leaves it there, of no use to any
//    change; nothing removes such names.
//  - Where it has neither unnamed files nor links, a change killed between
//    making the lock file under its name and giving it its rights (a few
//    system calls) leaves it with write alone (FILE there: for its maker
//    alone; else for each class to which the umask or the folder's default
//    ACL gives write), which no one but root opens to read.
//  - A link whose first name was removed after another was linked to it has
//    one name again, and its owner's trust.
//  - Processes that take the lock with a blocking flock (earlier versions)
//    are served before a change that tries it without blocking, so that a
//    stream of them can make the change give up after kLockPatience.
#pragma once

#include "platform/port/registry_text.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace port::registry_file {

// The file that KORVANT_REGISTRY_FILE names; nothing where it is unset or
// empty (the stand-in's keys then live in the process only).
std::optional<std::string> fromEnvironment();

// The keys of `file`, in file order; none for a file that does not exist.
// Null, with `error` set to the refusal, for a file that cannot be read, is
// no plain file (a FIFO, a device, a folder: refused without waiting on it),
// or breaks invariant 1, for a link not followed (invariant 4), and for a
// name that names a folder whatever lies there (one that ends in a slash,
// `.` or `..`, or a link's text that so ends).
std::optional<std::vector<Key>> read(const std::string& file, std::string* error);

#if !defined(_WIN32)
// Changes the keys of `file` as one step, as the registry serialises its
// writers: takes an exclusive lock on FILE.lock beside FILE (made where
// missing and left in place), reads FILE afresh, lets `change` change its
// keys and, where `change` answers true, replaces FILE with them before the
// lock is released. FILE is the file that `file` names through the links
// followed, also where the last leads to no file yet; the folder that holds
// it is kept open from there on, so that the lock file, the new copy and the
// file are those of that folder. A process that may not write FILE is
// refused before the lock. The new copy gives every user what FILE gives
// them, and a lock file this change made gives read and write to those who
// may write FILE and nothing to anyone else (invariant 3; made before FILE,
// to those who may write a file made in that folder). After kLockNotice
// the wait for the lock is said once on standard error, and after `patience`
// the change fails. A change that breaks invariant 1 is refused whole, and
// so is one that makes a key and leaves less than kRoomForValues below
// kMaxBytes. False, with `error` set, where FILE cannot be locked, read or
// written (invariant 5).
bool update(const std::string& file, const std::function<bool(std::vector<Key>&)>& change, std::string* error,
            std::chrono::milliseconds patience = kLockPatience);
#endif

}  // namespace port::registry_file
