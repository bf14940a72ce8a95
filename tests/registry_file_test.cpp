// The registry stand-in's file (KORVANT_REGISTRY_FILE) shared with other
// software: a damaged, overlarge or endless file is refused whole and left
// as it is, a write that fails part-way leaves the old file, processes that
// change one file at once lose no key, a long-lived process keeps what
// others wrote meanwhile, and an empty setting is no setting. What the file
// system puts in the way (links, FIFOs, folders at the file, its lock file
// or its new copy; a file near the size limit; an exception or a thread
// cancelled half-way) and what other users put there (their symbolic links,
// a lock they hold) neither changes anything outside the file, nor waits
// forever, nor leaves the file unusable.
#if !defined(_WIN32)
#include "frame/self_registration.h"
#include "platform/port/registry_file.h"
#include "platform/port/registry_rights.h"
#include "platform/port/registry_stand_in.h"
#include "platform/port/windows_functions.h"
#include "tests/support/acl.h"
#include "tests/support/module_fixture.h"
#include "tests/support/shell.h"
#include "tests/support/temp_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cctype>
#include <ctime>
#include <csignal>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <new>
#include <random>
#include <set>
#include <utility>
#if defined(KORVANT_SANITIZED_BUILD)
#include <sanitizer/asan_interface.h>
#endif

// A disk whose flush, while armed, throws (as memory running out would) or
// cancels the thread that flushes: the registry file's writer flushes its
// new copy before renaming it, and so meets either half-way through its
// replacement. Unarmed it flushes as the system does.
namespace {
enum class FlushFault { None, Throw, Cancel };
FlushFault flushFault = FlushFault::None;
}  // namespace

extern "C" int fsync(int fd) {
    const FlushFault fault = std::exchange(flushFault, FlushFault::None);
    if (fault == FlushFault::Throw) throw std::bad_alloc();
    if (fault == FlushFault::Cancel) {
#if defined(KORVANT_SANITIZED_BUILD)
        // The address sanitizer sees a throw, not a cancellation's
        // unwinding: told of it, it does not take the stack that the
        // unwinding leaves for a fault.
        __asan_handle_no_return();
#endif
        ::pthread_cancel(::pthread_self());
        ::pthread_testcancel();
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

// A file system without unnamed files (O_TMPFILE), as some FUSE and network
// file systems are, while `noUnnamedFiles`; one without hard links either,
// while `noLinks`; one without POSIX ACLs, while `noAcls`; a change killed
// as the lock file gets its name (the first link it makes), just before the
// link while `killAtLink`, just after it while `killAfterLink`; and random
// bytes that come out the same (zeros) while `sameRandomBytes` is above
// zero, which each draw counts down (below zero: for good). Else each call
// is the system's. openat can be replaced only where the C library's
// headers do not define it inline (_FORTIFY_SOURCE).
namespace {
bool noUnnamedFiles = false;
bool noLinks = false;
bool noAcls = false;
bool killAtLink = false;
bool killAfterLink = false;
int sameRandomBytes = 0;
}  // namespace

#if !defined(__USE_FORTIFY_LEVEL) || __USE_FORTIFY_LEVEL == 0
constexpr bool kCanHideUnnamedFiles = true;
extern "C" int openat(int folder, const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list rest;
        va_start(rest, flags);
        mode = va_arg(rest, mode_t);
        va_end(rest);
    }
    if (noUnnamedFiles && (flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_openat, folder, path, flags, mode));
}
#else
constexpr bool kCanHideUnnamedFiles = false;
#endif

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    if (std::exchange(killAtLink, false)) ::_exit(9);
    if (noLinks) {
        errno = EPERM;
        return -1;
    }
    const int linked = static_cast<int>(::syscall(SYS_linkat, fromFolder, from, toFolder, to, flags));
    if (std::exchange(killAfterLink, false)) ::_exit(9);
    return linked;
}

extern "C" int fsetxattr(int fd, const char* name, const void* value, size_t size, int flags) {
    if (noAcls) {
        errno = ENOTSUP;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fsetxattr, fd, name, value, size, flags));
}

extern "C" ssize_t getrandom(void* buffer, size_t size, unsigned flags) {
    if (sameRandomBytes != 0) {
        if (sameRandomBytes > 0) --sameRandomBytes;
        std::memset(buffer, 0, size);
        return static_cast<ssize_t>(size);
    }
    return static_cast<ssize_t>(::syscall(SYS_getrandom, buffer, size, flags));
}

namespace {

using port::registry_file::Key;
using self_registration::kFailure;
using self_registration::registerModule;
using self_registration::unregisterModule;

const std::string kModuleKey = "SOFTWARE\\Morphax\\PB\\DTMs\\E15\\Korvant / 30 / DP / V2.00.01...V2.02.02";

using testsupport::fileText;

void put(const std::string& file, const std::string& text, std::ios::openmode mode = std::ios::trunc) {
    std::ofstream(file, std::ios::binary | mode) << text;
}

bool exists(const std::string& file) {
    struct stat status {};
    return ::lstat(file.c_str(), &status) == 0;
}

// `count` keys of other software, each with a text value, as such software
// would write them.
std::string otherSoftware(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const std::string key = "SOFTWARE\\Vendor\\Product " + std::to_string(i);
        text += "K\t" + key + "\nV\t" + key + "\tVersion\t1\t" + std::to_string(30 + i % 10) + "00\n";
    }
    return text;
}

// The keys of `file` by path.
std::map<std::string, Key> keysOf(const std::string& file) {
    std::string error;
    const std::optional<std::vector<Key>> keys = port::registry_file::read(file, &error);
    EXPECT_TRUE(keys.has_value()) << error;
    std::map<std::string, Key> byPath;
    for (const Key& key : keys.value_or(std::vector<Key>{})) byPath[key.path] = key;
    return byPath;
}

// Every key that otherSoftware(count) wrote is in `keys`, with its value.
void expectOtherSoftware(const std::map<std::string, Key>& keys, int count) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        auto key = keys.find("SOFTWARE\\Vendor\\Product " + std::to_string(i));
        kept += key != keys.end() && key->second.values.count("Version") &&
                key->second.values.at("Version").data == std::vector<uint8_t>{uint8_t('0' + i % 10), 0};
    }
    EXPECT_EQ(count, kept);
}

// Creates the key at `path` below HKEY_LOCAL_MACHINE with a value, as
// another installer does.
bool createOtherKey(const std::string& path) {
    port::RegKey machine = 0, key = 0;
    if (port::connectRegistry(port::kLocalMachine, &machine) != port::kSuccess) return false;
    bool made = port::createKey(machine, path.c_str(), 0, port::kKeyWrite, &key) == port::kSuccess;
    made = made && port::setValue(key, "Version", port::kTypeString, "1", 2) == port::kSuccess;
    if (key) port::closeKey(key);
    port::closeKey(machine);
    return made;
}

// The exit status of the child process `child`; -1 where it did not exit.
int exitStatus(pid_t child) {
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The exit status of a child process that runs `body`.
int inChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(body());
    return exitStatus(child);
}

// The exit status of a child process that runs `body`, -1 where it has not
// ended within 20 seconds (it waits on something that never comes).
int inChildWithinSeconds(const std::function<int()>& body) {
    return inChild([&] {
        ::alarm(20);
        return body();
    });
}

// The number of file descriptors the process has open.
int openDescriptors() {
    int count = 0;
    if (DIR* folder = ::opendir("/proc/self/fd")) {
        while (::readdir(folder)) ++count;
        ::closedir(folder);
    }
    return count;
}

struct stat statusOf(const std::string& file) {
    struct stat status {};
    ::lstat(file.c_str(), &status);
    return status;
}

// The error of an update of `file`'s keys by `change`: empty where it
// succeeded.
std::string updated(const std::string& file, const std::function<bool(std::vector<Key>&)>& change,
                    std::chrono::milliseconds patience = port::registry_file::kLockPatience) {
    std::string error;
    if (!port::registry_file::update(file, change, &error, patience) && error.empty())
        error = "failed without a reason";
    return error;
}

// A change that adds a key of other software.
bool addKey(std::vector<Key>& keys) {
    keys.push_back({"SOFTWARE\\New", {}});
    return true;
}

// A folder of the test's own, with `mode`, removed with all it holds when
// it ends.
struct Folder : testsupport::TempFolder {
    explicit Folder(const std::string& name, mode_t mode = 0700) : TempFolder(name), path(TempFolder::path()) {
        if (::chmod(path.c_str(), mode) != 0) ADD_FAILURE() << "cannot set the mode of " << path;
    }
    const std::string path;
};

// A process that holds the exclusive lock on `lock` until it is killed
// (stopHolding); -1 where it could not take it.
pid_t holdingTheLock(const std::string& lock) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child == 0) {
        // Ended with the test's process, should that end first.
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(1);
        const int fd = ::open(lock.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
        const char held = fd >= 0 && ::flock(fd, LOCK_EX) == 0;
        if (::write(ready[1], &held, 1) != 1 || !held) ::_exit(1);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char held = 0;
    const bool told = child > 0 && ::read(ready[0], &held, 1) == 1;
    ::close(ready[0]);
    if (told && held) return child;
    if (child > 0) ::waitpid(child, nullptr, 0);
    return -1;
}

void stopHolding(pid_t holder) {
    if (holder <= 0) return;
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
}

// Whether the process may make files of other users (root): a test that
// needs it skips itself elsewhere.
bool mayGiveFilesAway() { return ::geteuid() == 0; }

// What `body`, run in a child process within 20 seconds, says on standard
// error; `status` its exit status (-1 where it did not end so).
std::string saidInChild(const std::function<int()>& body, int& status) {
    const std::string said = testsupport::tempFile("registry_file_said.txt");
    status = inChildWithinSeconds([&] {
        const int out = ::open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (out < 0 || ::dup2(out, 2) != 2) return 125;
        return body();
    });
    const std::string text = fileText(said);
    std::remove(said.c_str());
    return text;
}

// Runs `body` in a child process as the user `who` (its group and
// supplementary groups too), in the folder `in`, entered before the user
// changes: the child reaches its files by names relative to that folder,
// whatever the folders above it let that user do (a TMPDIR that only its
// owner may enter). Its exit status, 126 where the folder could not be
// entered or the user not changed.
int asUser(const std::string& in, const port::registry_file::Credentials& who, const std::function<int()>& body) {
    return inChildWithinSeconds([&] {
        if (::chdir(in.c_str()) != 0 || ::setgroups(who.groups.size(), who.groups.data()) != 0 ||
            ::setgid(who.group) != 0 || ::setuid(who.user) != 0)
            return 126;
        return body();
    });
}

// The user and group nobody (65534), of no other group.
const port::registry_file::Credentials kNobody{65534, 65534, {}};

int asNobody(const std::string& in, const std::function<int()>& body) { return asUser(in, kNobody, body); }

// What `who` may do with the file `name` of the folder `in`: "rw", "r-",
// "-w" or "--", as opening it to read and to write (truncating nothing)
// answers.
std::string accessOf(const std::string& in, const std::string& name, const port::registry_file::Credentials& who) {
    const int status = asUser(in, who, [&] {
        const auto opens = [&](int how) {
            const int fd = ::open(name.c_str(), how | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) ::close(fd);
            return fd >= 0;
        };
        return (opens(O_RDONLY) ? 2 : 0) + (opens(O_WRONLY) ? 1 : 0);
    });
    if (status < 0 || status > 3) return "user " + std::to_string(who.user) + " could not be run";
    return std::string(status & 2 ? "r" : "-") + (status & 1 ? "w" : "-");
}

// A socket bound at `path`, closed again (its name stays); 0, or the error.
int socketAt(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return ENAMETOOLONG;
    path.copy(address.sun_path, path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? 0 : errno;
    if (fd >= 0) ::close(fd);
    return bound;
}

constexpr const char* kAccessAcl = "system.posix_acl_access";
// The ACL that a folder gives every file made in it.
constexpr const char* kDefaultAcl = "system.posix_acl_default";

// The POSIX access ACL of `path` as text (testsupport::aclText); "" for none.
std::string aclOf(const std::string& path) {
    char bytes[1024];
    const ssize_t n = ::lgetxattr(path.c_str(), kAccessAcl, bytes, sizeof bytes);
    return testsupport::aclText(std::string_view(bytes, n > 0 ? static_cast<size_t>(n) : 0));
}

// Gives `path` the access ACL (or, `kind` kDefaultAcl, the folder `path` the
// default ACL) of `entries`, as setfacl would; 0, or the error (ENOTSUP: the
// file system has no ACLs).
int putAcl(const std::string& path, std::initializer_list<testsupport::AclEntry> entries, const char* kind = kAccessAcl) {
    const std::string bytes = testsupport::aclBytes(entries);
    return ::lsetxattr(path.c_str(), kind, bytes.data(), bytes.size(), 0) == 0 ? 0 : errno;
}

// user::rwx user:1:rw- user:nobody:r-- group::r-x mask::rwx other::r-x, the
// default ACL of a folder that an administrator shares after the files in it
// were made: user 1 (daemon) may write what is made there, nobody only read.
const std::initializer_list<testsupport::AclEntry> kSharedFolder = {{0x01, 7, 0}, {0x02, 6, 1},     {0x02, 4, 65534},
                                                                       {0x04, 5, 0}, {0x10, 7, 0}, {0x20, 5, 0}};

// The names in `folder`, in the order of their bytes.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// All that a file system says of what lies at a name, a link not followed:
// the same for a name whose file no one changed.
std::string stateOf(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return "nothing";
    std::ostringstream state;
    state << "inode " << status.st_ino << ", owner " << status.st_uid << ":" << status.st_gid << ", mode " << std::oct
          << status.st_mode << std::dec;
    if (S_ISLNK(status.st_mode)) {
        char to[4096];
        const ssize_t n = ::readlink(path.c_str(), to, sizeof to);
        state << ", to " << std::string(to, n > 0 ? static_cast<size_t>(n) : 0);
    }
    if (S_ISREG(status.st_mode)) state << ", ACL \"" << aclOf(path) << "\", holding \"" << fileText(path) << "\"";
    return state.str();
}

class RegistryFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        removeFiles();
        setenv("KORVANT_REGISTRY_FILE", file_.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("KORVANT_REGISTRY_FILE");
        removeFiles();
    }
    void removeFiles() {
        for (const char* suffix : {"", ".lock", ".new"}) std::remove((file_ + suffix).c_str());
        for (const std::string& other : {victim_, victim_ + ".lock", victim_ + ".new"}) std::remove(other.c_str());
    }
    const std::string file_ = testsupport::tempFile("registry_file.txt");
    // A file of someone else's that a link may lead to.
    const std::string victim_ = testsupport::tempFile("registry_file_victim.txt");
};

TEST_F(RegistryFileTest, ADamagedFileIsRefusedWholeWithItsLineAndLeftAsItIs) {
    const std::string good = "K\tSOFTWARE\nK\tSOFTWARE\\Other\nV\tSOFTWARE\\Other\tVersion\t1\t3700\n";
    const struct {
        const char* what;
        std::string text;
        int line;
        std::string why = "not a line of the registry file";
    } damaged[] = {
        {"a value cut inside its data, at an even offset", good + "V\tSOFTWARE\\Other\tName\t1\t4142", 4},
        {"a value cut inside its data, at an odd offset", good + "V\tSOFTWARE\\Other\tName\t1\t414", 4},
        {"a value cut inside its type", good + "V\tSOFTWARE\\Other\tName\t", 4},
        {"a key line cut", good + "K\tSOFTWARE\\Oth", 4},
        {"line ends of CR LF, at the first key line", "K\tSOFTWARE\r\nK\tSOFTWARE\\Other\r\n", 1},
        {"a key path holding a zero byte", good + std::string("K\tSOFT\0WARE\n", 12), 4},
        {"a value's key path holding a carriage return", "V\tSOFTWARE\r\tName\t1\t00\n" + good, 1},
        {"a value name holding a carriage return", good + "V\tSOFTWARE\\Other\tName\r\t1\t00\n", 4},
        {"a type that is no number", good + "V\tSOFTWARE\\Other\tName\tone\t00\n", 4},
        {"data that is no hexadecimal", good + "V\tSOFTWARE\\Other\tName\t1\t0g\n", 4},
        {"a key path holding a DEL", good + "K\tSOFTWARE\\Other\x7F\n", 4},
        {"a value name holding a DEL", good + "V\tSOFTWARE\\Other\tName\x7F\t1\t00\n", 4},
        {"an empty line", "K\tSOFTWARE\n\n", 2},
        {"a line of no kind", good + "X\tSOFTWARE\n", 4},
        // Written back, each key's line would make the file larger.
        {"a value before its key's line", "V\tSOFTWARE\tName\t1\t00\n" + good, 1, "a value of a key that no line before names"},
        {"a value of a key that no line names", good + "V\tSOFTWARE\\Third\tName\t1\t00\n", 4,
         "a value of a key that no line before names"},
        {"two values of a key whose names differ in case only", good + "V\tSOFTWARE\\Other\tVERSION\t1\t3800\n", 4,
         "the value \"VERSION\" is the value of line 3 in another case (registry names are not case-sensitive)"},
        // Read as one, the next change would write back the last line's value
        // alone: the first one's would be lost without a word.
        {"a value line twice", "K\tSOFTWARE\nV\tSOFTWARE\tFoo\t1\t6100\nV\tSOFTWARE\tFoo\t1\t6200\n" + good, 3,
         "the value \"Foo\" of line 2 again"},
        {"a value line twice, the same data", good + "V\tSOFTWARE\\Other\tVersion\t1\t3700\n", 4,
         "the value \"Version\" of line 3 again"},
        {"a key line twice", "K\tSOFTWARE\nK\tSOFTWARE\\Foo\nK\tSOFTWARE\\Foo\nV\tSOFTWARE\\Foo\tv\t1\t6100\n", 3,
         "the key of line 2 again"},
        {"a key line again after its values", good + "K\tSOFTWARE\\Other\n", 4, "the key of line 2 again"},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.what);
        put(file_, c.text);
        std::string error;
        EXPECT_FALSE(port::registry_file::read(file_, &error).has_value());
        EXPECT_EQ(file_ + ":" + std::to_string(c.line) + ": " + c.why, error);
        EXPECT_EQ(kFailure, registerModule());
        EXPECT_EQ(kFailure, unregisterModule());
        EXPECT_EQ(c.text, fileText(file_));
    }
    // A file whose name holds a line feed is named on one line.
    const testsupport::TempFolder folder("damaged_name");
    const std::string split = folder / "reg\nistry.txt";
    put(split, good + "X\tSOFTWARE\n");
    std::string error;
    EXPECT_FALSE(port::registry_file::read(split, &error).has_value());
    EXPECT_EQ(folder / "reg<0x0A>istry.txt:4: not a line of the registry file", error);
    // The same lines whole read, and so does an empty file.
    put(file_, good);
    EXPECT_EQ(2u, keysOf(file_).size());
    put(file_, "");
    EXPECT_TRUE(keysOf(file_).empty());
}

// Registry names are not case-sensitive: a file that holds one key under two
// paths that differ in case only (two programs' keys, as a hand or another
// tool may write them) is damaged, and refused whole with the line and the
// earlier line of the same key, rather than read as one key, which the next
// change would write back with one program's values lost (and so is the same
// path twice: the damaged files' table).
TEST_F(RegistryFileTest, KeysWhosePathsDifferInCaseOnlyAreRefused) {
    const struct {
        const char* what;
        std::string text;
        int line, earlier;
    } damaged[] = {
        {"two key lines",
         "K\tSOFTWARE\nK\tSOFTWARE\\Foo\nV\tSOFTWARE\\Foo\tv\t1\t6100\nK\tSOFTWARE\\FOO\nV\tSOFTWARE\\FOO\tv\t1\t6200\n", 4,
         2},
        {"a value's key path", "K\tSOFTWARE\\Foo\nV\tSOFTWARE\\Foo\tv\t1\t6100\nV\tSOFTWARE\\foo\tv\t1\t6200\n", 3, 1},
        {"a value's key path, the key's line first", "K\tSOFTWARE\\Foo\nV\tSOFTWARE\\FOO\tv\t1\t6100\n", 2, 1},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.what);
        put(file_, c.text);
        std::string error;
        EXPECT_FALSE(port::registry_file::read(file_, &error).has_value());
        EXPECT_EQ(file_ + ":" + std::to_string(c.line) + ": the key of line " + std::to_string(c.earlier) +
                      " in another case (registry names are not case-sensitive)",
                  error);
        EXPECT_EQ(kFailure, registerModule());
        EXPECT_EQ(kFailure, unregisterModule());
        EXPECT_EQ(c.text, fileText(file_));
    }
    // No change writes such a file.
    put(file_, otherSoftware(2));
    const std::string before = fileText(file_);
    EXPECT_EQ("cannot write " + file_ + ": the key software\\vendor\\PRODUCT 1 is there twice (registry names are not "
              "case-sensitive)",
              updated(file_, [](std::vector<Key>& keys) {
                  keys.push_back({"software\\vendor\\PRODUCT 1", {}});
                  return true;
              }));
    EXPECT_EQ(before, fileText(file_));
    // Nor can a change make two values of one key so: a key's values hold
    // one value for names that differ in case only, under the name first
    // written.
    EXPECT_EQ("", updated(file_, [](std::vector<Key>& keys) {
                  keys.back().values["version"] = {1, {'2', 0}};
                  return true;
              }));
    std::string after = before;
    after.replace(after.rfind("\tVersion\t1\t3100\n"), 16, "\tVersion\t1\t3200\n");
    EXPECT_EQ(after, fileText(file_));
    put(file_, before);
    ASSERT_EQ(0, registerModule());
    expectOtherSoftware(keysOf(file_), 2);
}

// What the registry cannot hold is refused by one check, whether a file
// keeps the stand-in's keys or its memory does: in a file it is refused
// rather than written into a file that would then be refused. A value name
// in another case names the value there, as in the registry.
TEST_F(RegistryFileTest, WhatTheRegistryCannotHoldIsRefusedWithOrWithoutAFile) {
    for (const bool inAFile : {true, false}) {
        SCOPED_TRACE(inAFile ? "in a file" : "in memory");
        if (inAFile) {
            setenv("KORVANT_REGISTRY_FILE", file_.c_str(), 1);
            put(file_, otherSoftware(3));
        } else {
            unsetenv("KORVANT_REGISTRY_FILE");
            port::standin::clearRegistry();
        }
        const std::string before = inAFile ? fileText(file_) : "";
        for (const char* path : {"SOFTWARE\\Other\r", "SOFTWARE\\Other\x7F", "SOFTWARE\\Oth\x01er"}) {
            EXPECT_FALSE(createOtherKey(path)) << path;
            EXPECT_FALSE(port::standin::keyExists(path)) << path;
        }
        if (inAFile) {
            EXPECT_EQ(before, fileText(file_));
        }
        ASSERT_TRUE(createOtherKey("SOFTWARE\\Other"));
        port::RegKey machine = 0, key = 0;
        ASSERT_EQ(port::kSuccess, port::connectRegistry(port::kLocalMachine, &machine));
        ASSERT_EQ(port::kSuccess, port::openKey(machine, "SOFTWARE\\Other", port::kKeyWrite, &key));
        for (const char* name : {"Name\x01", "Name\x7F", "Na\nme"})
            EXPECT_EQ(port::kAccessDenied, port::setValue(key, name, port::kTypeString, "", 1)) << name;
        EXPECT_EQ(port::kSuccess, port::setValue(key, "VERSION", port::kTypeString, "2", 2));
        port::closeKey(key);
        port::closeKey(machine);
        const std::optional<port::registry_file::Values> values = port::standin::keyValues("SOFTWARE\\Other");
        ASSERT_TRUE(values.has_value());
        ASSERT_EQ(1u, values->size());
        EXPECT_EQ("Version", values->begin()->first);
        EXPECT_EQ((std::vector<uint8_t>{'2', 0}), values->begin()->second.data);
    }
    port::standin::clearRegistry();
}

TEST_F(RegistryFileTest, AnOverlargeFileIsRefusedNotReadAndTheRegistrationFails) {
    std::string large;
    while (large.size() <= port::registry_file::kMaxBytes) large += "K\tSOFTWARE\\Other\n";
    put(file_, large);
    std::string error;
    EXPECT_FALSE(port::registry_file::read(file_, &error).has_value());
    EXPECT_EQ("cannot read " + file_ + ": more than 8 MiB, too large for a registry file", error);
    long registered = 0, unregistered = 0;
    EXPECT_NO_THROW(registered = registerModule());
    EXPECT_NO_THROW(unregistered = unregisterModule());
    EXPECT_EQ(kFailure, registered);
    EXPECT_EQ(kFailure, unregistered);
    EXPECT_TRUE(large == fileText(file_));
}

// `count` names of one length that share one value of std::hash<std::string>
// where the standard library is libstdc++ for 64 bits; none elsewhere. Its
// hash of a string (_Hash_bytes, after MurmurHash64A) steps a state h by
// each 8-byte block x as h = (h ^ D(x)) * m, where D(x) = s(x * m) * m,
// s(v) = v ^ (v >> 47) and m = 0xc6a4a7935bd1e995. D can be undone (s undoes
// itself, m is odd and so has an inverse modulo 2^64), so that two blocks a
// and b with D(a) ^ D(b) = 1 << 63 can be found: the top bit in which the
// state after a and after b differs stays the only one through the multiply,
// and a second a or b cancels it. So the segments aa and bb step h alike
// from any h, and the 2^k names of k segments, each aa or bb, all share one
// hash. a is drawn from the bytes that a registry name may hold and that
// upper case leaves as they are (printable ASCII but a-z and the backslash;
// the Windows-1252 capitals) until b is of them too, one draw in about 1,600.
std::vector<std::string> namesOfOneHash(size_t count) {
#if defined(__GLIBCXX__) && SIZE_MAX == UINT64_MAX
    constexpr uint64_t m = 0xc6a4a7935bd1e995;
    uint64_t inverse = m;  // right in its lowest 3 bits; each step doubles them
    for (int step = 0; step < 5; ++step) inverse *= 2 - m * inverse;
    const auto s = [](uint64_t v) { return v ^ (v >> 47); };
    const auto d = [&](uint64_t x) { return s(x * m) * m; };
    const auto undone = [&](uint64_t y) { return s(y * inverse) * inverse; };
    std::string held;
    for (int c = 0x20; c < 0x7F; ++c)
        if ((c < 'a' || c > 'z') && c != '\\') held += char(c);
    held += "\x8A\x8C\x8E\x9F";
    for (int c = 0xC0; c <= 0xDE; ++c)
        if (c != 0xD7) held += char(c);
    std::mt19937_64 draw(1);  // the same names at every run
    std::string a(8, ' '), b(8, ' ');
    do {
        for (char& c : a) c = held[draw() % held.size()];
        uint64_t x = 0;
        std::memcpy(&x, a.data(), 8);  // a block as the hash loads it
        const uint64_t y = undone(d(x) ^ (uint64_t{1} << 63));
        std::memcpy(b.data(), &y, 8);
    } while (b.find_first_not_of(held) != std::string::npos);
    size_t segments = 0;
    while ((size_t{1} << segments) < count) ++segments;
    std::vector<std::string> names(count);
    for (size_t i = 0; i < count; ++i)
        for (size_t segment = 0; segment < segments; ++segment) names[i] += (i >> segment & 1) ? b + b : a + a;
    return names;
#else
    (void)count;
    return {};
#endif
}

// A file is read, and written back, in time of at most n log n for its n
// bytes whatever the shape of its lines: many keys, many values of one key,
// long names, names that share one hash value. Each shape is timed in one
// run whole and at a sixteenth of its lines, and its time per byte whole is
// held against its own at a sixteenth and against that of the many keys
// whole, so that a step whose cost grows with the lines read so far (a
// search through the keys or a key's values for each line, a hash table
// whose names all fall into one bucket) shows as a ratio, whatever else the
// machine does. The many keys are held against themselves too: a read
// quadratic in keys would stretch the measure of every other shape along
// with its own.
TEST_F(RegistryFileTest, AFileIsReadAndWrittenBackInLinearTimeWhateverTheShapeOfItsLines) {
    const auto numbered = [](const std::string& name, size_t count) {
        std::vector<std::string> names;
        for (size_t i = 0; i < count; ++i) names.push_back(name + std::to_string(i));
        return names;
    };
    // The first `count` of `names`, as keys below `parent` or as the values
    // of the key `path`.
    const auto keysBelow = [](const std::string& parent, const std::vector<std::string>& names, size_t count) {
        std::string text;
        for (size_t i = 0; i < count; ++i) text += "K\t" + parent + "\\" + names[i] + "\n";
        return text;
    };
    const auto valuesOf = [](const std::string& path, const std::vector<std::string>& names, size_t count) {
        std::string text = "K\t" + path + "\n";
        for (size_t i = 0; i < count; ++i) text += "V\t" + path + "\t" + names[i] + "\t4\t01000000\n";
        return text;
    };
    const std::string longName(4000, 'n');
    const std::vector<std::string> keyNames = numbered("Key ", 40000), valueNames = numbered("value", 40000),
                                    longNames = numbered(longName, 1000);
    // Names of one std::hash value, as key paths below SOFTWARE\SHARED and as
    // value names of that key: 16 bytes before the name in either case
    // (`SOFTWARE\SHARED\`, `SOFTWARE\SHARED<TAB>`), so that the name's blocks
    // of 8 bytes stay whole wherever a name is hashed after its path.
    const std::string shared = "SOFTWARE\\SHARED";
    const std::vector<std::string> ofOneHash = namesOfOneHash(16384);
    if (ofOneHash.empty())
        std::printf("skipped the names of one hash value: the standard library is not libstdc++ for 64 bits\n");
    for (const std::string& before : {std::string(), shared + "\\", shared + "\t"}) {
        std::set<size_t> hashes;
        for (const std::string& name : ofOneHash) hashes.insert(std::hash<std::string>{}(before + name));
        EXPECT_GE(1u, hashes.size()) << "after \"" << before << "\"";
    }
    const struct {
        const char* what;
        std::function<std::string(size_t)> text;  // the file of the shape's first `count` names
        size_t count;                             // names whole (none: skipped)
        bool oneKey;
    } shapes[] = {
        {"40,000 keys", [&](size_t count) { return keysBelow("SOFTWARE\\Vendor", keyNames, count); }, 40000, false},
        {"40,000 values of one key", [&](size_t count) { return valuesOf("SOFTWARE\\Big", valueNames, count); }, 40000, true},
        {"1,000 keys of 4,000-character names", [&](size_t count) { return keysBelow("SOFTWARE\\Vendor", longNames, count); },
         1000, false},
        {"1,000 values of one key of 4,000-character names",
         [&](size_t count) { return valuesOf("SOFTWARE\\Big", longNames, count); }, 1000, true},
        {"500 values of a key of a 4,000-character path",
         [&](size_t count) { return valuesOf("SOFTWARE\\" + longName, valueNames, count); }, 500, true},
        {"16,384 keys whose paths share one hash value", [&](size_t count) { return keysBelow(shared, ofOneHash, count); },
         ofOneHash.size(), false},
        {"16,384 values of one key whose names share one hash value",
         [&](size_t count) { return valuesOf(shared, ofOneHash, count); }, ofOneHash.size(), true},
    };
    // The thread's own processor time, not the clock on the wall: other work
    // on a loaded machine (the suite runs eight tests at once) stretches the
    // wall time of a linear read past any bound that a quadratic one misses.
    const auto cpuSeconds = [] {
        timespec now{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
    };
    // The seconds that `text` takes to be read and written back.
    const auto timed = [&](const std::string& text, size_t keys) {
        put(file_, text);
        const double start = cpuSeconds();
        std::string error;
        const std::optional<std::vector<Key>> read = port::registry_file::read(file_, &error);
        EXPECT_EQ("", updated(file_, [](std::vector<Key>&) { return true; }));
        const double took = cpuSeconds() - start;
        EXPECT_TRUE(read.has_value()) << error;
        EXPECT_EQ(keys, read ? read->size() : 0);
        // Written back whole (a key's values in the order of their upper-case
        // names).
        EXPECT_EQ(text.size(), std::filesystem::file_size(file_));
        return took;
    };
    double keysPerByte = 0;
    for (const auto& shape : shapes) {
        if (shape.count == 0) continue;
        SCOPED_TRACE(shape.what);
        const std::string part = shape.text(shape.count / 16), whole = shape.text(shape.count);
        const double partTook = timed(part, shape.oneKey ? 1 : shape.count / 16);
        const double took = timed(whole, shape.oneKey ? 1 : shape.count);
        const double perByte = took / double(whole.size()), partPerByte = partTook / double(part.size());
        // Where each line costs alike, sixteen times the lines have taken up
        // to four times as long per byte on a loaded machine (a map's search
        // grows with the log of its size, more of its nodes miss the
        // processor's caches, and more of the file's memory is new to the
        // process), so that a quarter of the lines would be too near to
        // tell; where each line searches the lines before it, up to sixteen
        // times: the names of one hash value in hash tables took 17 to 28.
        EXPECT_LT(perByte, 8 * partPerByte) << took << " s for " << whole.size() << " bytes, against " << partTook
                                            << " s for " << part.size() << " bytes";
        if (keysPerByte == 0) {
            keysPerByte = perByte;
            // Linear, the many keys take about a second of processor time
            // in a debug build on a loaded machine, two with the address
            // sanitizer; a search through the keys read so far for each line
            // took minutes there.
            EXPECT_LT(took, 5.0);
            continue;
        }
        // Linear, each shape takes about the time of as many bytes of keys; a
        // search through a key's 40,000 values for each of them took over
        // fifty times as long.
        EXPECT_LT(perByte, 4 * keysPerByte) << took << " s for " << whole.size() << " bytes, against "
                                            << keysPerByte * double(whole.size()) << " s for as many bytes of keys";
    }
}

TEST_F(RegistryFileTest, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
    put(file_, otherSoftware(200));
    const std::string before = fileText(file_);
    // A child process whose files may not grow to half of the file's size:
    // its registration's first write fails part-way.
    const int status = inChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{before.size() / 2, before.size() / 2};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        return registerModule() == kFailure ? 0 : 1;
    });
    EXPECT_EQ(0, status);
    const std::string after = fileText(file_);
    EXPECT_EQ(before.size(), after.size());
    EXPECT_TRUE(before == after);
    EXPECT_FALSE(exists(file_ + ".new"));
    ASSERT_EQ(0, registerModule());
    const std::map<std::string, Key> keys = keysOf(file_);
    expectOtherSoftware(keys, 200);
    EXPECT_EQ(5u, keys.at(kModuleKey).values.size());
}

TEST_F(RegistryFileTest, ProcessesChangingOneFileAtOnceLoseNoKey) {
    put(file_, otherSoftware(200));
    constexpr int kProcesses = 4, kRounds = 6;
    // Each process waits until the gate closes, so that they start together.
    int gate[2];
    ASSERT_EQ(0, ::pipe(gate));
    std::vector<pid_t> children;
    for (int process = 0; process < kProcesses; ++process) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(gate[1]);
            char byte;
            while (::read(gate[0], &byte, 1) > 0) {
            }
            // A registration may fail where another process removes the
            // key between its creation and its values, as in the registry;
            // a key of a process's own may not.
            int failures = 0;
            for (int round = 0; round < kRounds; ++round) {
                registerModule();
                failures += !createOtherKey("SOFTWARE\\Installer " + std::to_string(process) + "\\Round " +
                                            std::to_string(round));
                unregisterModule();
            }
            ::_exit(failures ? 1 : 0);
        }
        children.push_back(child);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    for (pid_t child : children) EXPECT_EQ(0, exitStatus(child));
    const std::map<std::string, Key> keys = keysOf(file_);
    expectOtherSoftware(keys, 200);
    int made = 0;
    for (int process = 0; process < kProcesses; ++process)
        for (int round = 0; round < kRounds; ++round)
            made += keys.count("SOFTWARE\\Installer " + std::to_string(process) + "\\Round " + std::to_string(round));
    EXPECT_EQ(kProcesses * kRounds, made);
    // Every process unregistered last.
    EXPECT_FALSE(keys.count(kModuleKey));
    EXPECT_TRUE(keys.count("SOFTWARE\\Morphax\\PB\\DTMs\\E15"));
}

TEST_F(RegistryFileTest, WhatAnotherWriterChangedBetweenRegisteringAndUnregisteringStays) {
    put(file_, otherSoftware(2));
    ASSERT_EQ(0, registerModule());
    // Another installer adds a key and changes a value meanwhile.
    std::string changed = fileText(file_);
    const std::string value = "V\tSOFTWARE\\Vendor\\Product 0\tVersion\t1\t3";
    ASSERT_NE(std::string::npos, changed.find(value + "000\n"));
    changed.replace(changed.find(value + "000\n"), value.size() + 4, value + "900\n");
    put(file_, changed + "K\tSOFTWARE\\Other\nV\tSOFTWARE\\Other\tVersion\t1\t3700\n");
    ASSERT_EQ(0, unregisterModule());
    const std::map<std::string, Key> keys = keysOf(file_);
    EXPECT_FALSE(keys.count(kModuleKey));
    ASSERT_TRUE(keys.count("SOFTWARE\\Other"));
    EXPECT_EQ((std::vector<uint8_t>{'7', 0}), keys.at("SOFTWARE\\Other").values.at("Version").data);
    EXPECT_EQ((std::vector<uint8_t>{'9', 0}), keys.at("SOFTWARE\\Vendor\\Product 0").values.at("Version").data);
    EXPECT_EQ((std::vector<uint8_t>{'1', 0}), keys.at("SOFTWARE\\Vendor\\Product 1").values.at("Version").data);
}

// A symbolic link on the way to the file is followed only where no other
// user could have put it there: it is the process's user's, or the owner's
// of the folder it stands in, or that folder is writable by no one else.
// Another user's link in a folder that others may write (a group-writable
// install folder, a sticky /tmp with the kernel's link protection off) is
// refused by every look at the keys and every change, with a message that
// names it, and nothing is made or changed where it leads: here a folder
// only the process's user may enter (0700).
TEST_F(RegistryFileTest, ALinkAnotherUserMayHavePutIsNotFollowed) {
    if (!mayGiveFilesAway()) GTEST_SKIP() << "making another user's symbolic link (lchown) needs root";
    constexpr uid_t kOther = 1234, kFolderOwner = 4321;
    const uid_t self = ::geteuid();
    enum Shape { AtTheFile, SecondOfAChain, AFolderOnTheWay, AHardLinkToRootsLink };
    const struct {
        const char* what;
        mode_t folderMode;
        uid_t folderOwner, linkOwner;
        Shape shape;
        bool followed;
    } cases[] = {
        {"another user's link in a group-writable folder", 02775, self, kOther, AtTheFile, false},
        {"another user's link in a sticky folder all may write", 01777, self, kOther, AtTheFile, false},
        {"the second link of a chain, another user's", 0775, self, kOther, SecondOfAChain, false},
        {"a folder on the way, another user's link", 0777, self, kOther, AFolderOnTheWay, false},
        {"the folder owner's link in a group-writable folder", 0775, kFolderOwner, kFolderOwner, AtTheFile, true},
        {"the folder owner's link in a sticky folder", 01777, kFolderOwner, kFolderOwner, SecondOfAChain, true},
        {"the process's user's link in another's group-writable folder", 0775, kFolderOwner, self, AtTheFile, true},
        {"another user's link in a folder no one else may write", 0755, kFolderOwner, kOther, AtTheFile, true},
        {"a folder on the way, another user's link in a folder no one else may write", 0755, self, kOther, AFolderOnTheWay, true},
        // Made by root here, in the stead of a user whom the kernel lets link
        // another's file (fs.protected_hardlinks = 0).
        {"a hard link to root's own link in root's sticky folder", 01777, 0, 0, AHardLinkToRootsLink, false},
        {"a hard link to root's own link in a folder no one else may write", 0755, 0, 0, AHardLinkToRootsLink, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Folder shared("links_shared", c.folderMode), mine("links_mine", 0755), hidden("links_hidden");
        ASSERT_EQ(0, ::chown(shared.path.c_str(), c.folderOwner, 0));
        // Where the link leads: an empty file that only the process's user
        // may read, or no file yet.
        const std::string target = hidden.path + "/reg.txt";
        const bool targetMade = c.folderMode & S_ISVTX;
        if (targetMade) {
            put(target, "");
            ASSERT_EQ(0, ::chmod(target.c_str(), 0600));
        }
        std::string file, link;
        switch (c.shape) {
            case AtTheFile:
                file = link = shared.path + "/reg.txt";
                ASSERT_EQ(0, ::symlink(target.c_str(), link.c_str()));
                break;
            case SecondOfAChain:
                file = mine.path + "/reg.txt";
                link = shared.path + "/second";
                ASSERT_EQ(0, ::symlink(link.c_str(), file.c_str()));
                ASSERT_EQ(0, ::symlink(target.c_str(), link.c_str()));
                break;
            case AFolderOnTheWay:
                link = shared.path + "/folder";
                file = link + "/reg.txt";
                ASSERT_EQ(0, ::symlink(hidden.path.c_str(), link.c_str()));
                break;
            case AHardLinkToRootsLink:
                file = link = shared.path + "/reg.txt";
                ASSERT_EQ(0, ::symlink(target.c_str(), (mine.path + "/roots").c_str()));
                ASSERT_EQ(0, ::link((mine.path + "/roots").c_str(), link.c_str()));
                break;
        }
        ASSERT_EQ(0, ::lchown(link.c_str(), c.linkOwner, 0));
        setenv("KORVANT_REGISTRY_FILE", file.c_str(), 1);
        std::string error;
        const bool read = port::registry_file::read(file, &error).has_value();
        const std::string written = updated(file, [](std::vector<Key>&) { return false; });
        const long registered = registerModule();
        if (c.followed) {
            EXPECT_TRUE(read) << error;
            EXPECT_EQ("", written);
            EXPECT_EQ(0, registered);
            EXPECT_EQ(5u, keysOf(target)[kModuleKey].values.size());
            continue;
        }
        const std::string why =
            ": the symbolic link " + link +
            (c.shape == AHardLinkToRootsLink ? " has 2 names, one of which anyone may have made in a folder that others may write"
                                             : " belongs to user 1234, who may have put it in a folder that others may write") +
            ": not followed";
        EXPECT_FALSE(read);
        EXPECT_EQ("cannot read " + file + why, error);
        EXPECT_EQ("cannot write " + file + why, written);
        EXPECT_EQ(kFailure, registered);
        EXPECT_EQ(kFailure, unregisterModule());
        EXPECT_EQ(targetMade, exists(target));
        EXPECT_EQ("", fileText(target));
        EXPECT_FALSE(exists(target + ".lock"));
        EXPECT_FALSE(exists(target + ".new"));
    }
}

// Root may decide where the file is anyway: root's link is followed for
// every user, also in a sticky folder of a third user that all may write,
// where the kernel's own rule would refuse it.
TEST_F(RegistryFileTest, RootsLinkIsFollowedForEveryUser) {
    if (!mayGiveFilesAway()) GTEST_SKIP() << "running a process as another user (setuid) needs root";
    const std::string own = testsupport::tempFile("");
    ASSERT_EQ(0, ::chmod(own.c_str(), 0711));
    const Folder shared("roots_link_shared", 01777), target("roots_link_target", 0700);
    ASSERT_EQ(0, ::chown(shared.path.c_str(), 4321, 4321));
    ASSERT_EQ(0, ::chown(target.path.c_str(), 65534, 65534));
    // The link leads to the target through the test's own folder (0711), not
    // from the root, whose folders nobody need not be let through.
    ASSERT_EQ(0, ::symlink("../roots_link_target/reg.txt", (shared.path + "/reg.txt").c_str()));
    const int status = asNobody(shared.path, [&] {
        setenv("KORVANT_REGISTRY_FILE", "reg.txt", 1);
        return registerModule() == 0 ? 0 : 1;
    });
    ::chmod(own.c_str(), 0700);
    EXPECT_EQ(0, status);
    EXPECT_EQ(5u, keysOf(target.path + "/reg.txt")[kModuleKey].values.size());
}

// A name that ends in a slash, `.` or `..` names a folder whatever lies
// there (or nothing): every look and every change refuses it as such, naming
// it as written, and nothing is made, neither a file nor a lock file beside
// it; so is a link whose text so ends.
TEST_F(RegistryFileTest, ANameThatNamesAFolderIsRefusedAsSuch) {
    const Folder folder("folder_names");
    ASSERT_EQ(0, ::mkdir((folder / "there").c_str(), 0700));
    ASSERT_EQ(0, ::symlink("nothere/", (folder / "link").c_str()));
    const std::string why = ": the name ends in a slash, . or .., which names a folder, not a file";
    const struct {
        std::string file;
        std::string why;
    } cases[] = {
        {folder / "nothere/", why},
        {folder / "there/", why},
        {folder / "there/.", why},
        {folder / "there/..", why},
        {folder / "nothere/..", why},
        {"/", why},
        {folder / "link",
         ": the symbolic link " + folder / "link" + " leads to nothere/, which ends in a slash, . or .. and so names a "
         "folder, not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string error;
        EXPECT_FALSE(port::registry_file::read(c.file, &error).has_value());
        EXPECT_EQ("cannot read " + c.file + c.why, error);
        EXPECT_EQ("cannot write " + c.file + c.why, updated(c.file, addKey));
        setenv("KORVANT_REGISTRY_FILE", c.file.c_str(), 1);
        EXPECT_EQ(kFailure, registerModule());
        EXPECT_EQ((std::vector<std::string>{"link", "there"}), namesIn(folder.path));
        EXPECT_TRUE(namesIn(folder / "there").empty());
    }
}

// A FIFO at the file, or a device, or a folder, is refused at once by every
// look at the keys and every change, not waited on: the registration and
// the unregistration fail and end.
TEST_F(RegistryFileTest, AnythingButAPlainFileIsRefusedWithoutWaitingOnIt) {
    // Devices like /dev/null and /dev/zero, made in the test's own folder, so
    // that a change that went wrong makes nothing beside the system's.
    const testsupport::TempFolder folder("not_plain");
    std::vector<std::string> files = {folder / "fifo", folder / "folder", folder / "socket"};
    ASSERT_EQ(0, ::mkfifo(files[0].c_str(), 0600));
    ASSERT_EQ(0, ::mkdir(files[1].c_str(), 0700));
    ASSERT_EQ(0, socketAt(files[2]));
    for (const auto& [name, minor] : {std::pair{"null", 3u}, std::pair{"zero", 5u}}) {
        if (::mknod((folder / name).c_str(), S_IFCHR | 0666, makedev(1, minor)) == 0) {
            files.push_back(folder / name);
        } else {
            std::printf("skipped the device %s: making a device node needs root (%s)\n", name, std::strerror(errno));
        }
    }
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        setenv("KORVANT_REGISTRY_FILE", file.c_str(), 1);
        EXPECT_EQ(0, inChildWithinSeconds([&] {
                      std::string error;
                      if (port::registry_file::read(file, &error) || error != "cannot read " + file + ": not a regular file")
                          return std::fprintf(stderr, "%s\n", error.c_str()), 1;
                      // A change, which the registration never reaches past
                      // its first look at the keys.
                      if (updated(file, addKey) != "cannot write " + file + ": not a regular file") return 3;
                      return registerModule() == kFailure && unregisterModule() == kFailure ? 0 : 2;
                  }));
        EXPECT_FALSE(exists(file + ".lock"));
        EXPECT_FALSE(exists(file + ".new"));
    }
    EXPECT_TRUE(S_ISFIFO(statusOf(files[0]).st_mode));
}

// What may lie at each of the file's three names, FILE, FILE.lock and
// FILE.new, in a folder that others may write. After each registration every
// file that was there before keeps its content, owner, group and mode, and
// a link stays as it was: only FILE (or the file that a followed link at its
// name leads to) is replaced, keeping its owner, group and mode, and only
// the name FILE.new is removed, following nothing. A refusal fails the
// registration, leaves everything as it was and says why on standard error.
// The lock file is never given an owner or mode unless the registration made
// it: a hard link there (to another's file, to root's, to FILE itself) is
// only locked.
TEST_F(RegistryFileTest, WhatLiesAtEachOfTheFilesNamesKeepsItsContentOwnerAndMode) {
    const std::string folder = testsupport::tempFile("names");
    const std::string file = folder + "/reg.txt", lock = file + ".lock", copy = file + ".new";
    const std::string victim = folder + "/victim.txt", others = folder + "/others.txt", roots = folder + "/root.txt";
    const std::string sub = folder + "/sub", missing = folder + "/missing.txt";
    const bool root = mayGiveFilesAway();
    const auto symlinkTo = [](const std::string& to) {
        return [to](const std::string& at) { ASSERT_EQ(0, ::symlink(to.c_str(), at.c_str())) << at; };
    };
    const auto hardLinkTo = [](const std::string& to) {
        return [to](const std::string& at) { ASSERT_EQ(0, ::link(to.c_str(), at.c_str())) << at; };
    };
    const auto fifo = [](const std::string& at) { ASSERT_EQ(0, ::mkfifo(at.c_str(), 0600)); };
    const auto aFolder = [](const std::string& at) { ASSERT_EQ(0, ::mkdir(at.c_str(), 0700)); };
    const auto device = [](const std::string& at) { ASSERT_EQ(0, ::mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 3))); };
    const auto ofNobody = [](const std::string& at) {
        put(at, otherSoftware(3));
        ASSERT_EQ(0, ::chown(at.c_str(), 65534, 65534));
        ASSERT_EQ(0, ::chmod(at.c_str(), 0644));
    };
    const auto readOnly = [](const std::string& at) {
        put(at, otherSoftware(3));
        ASSERT_EQ(0, ::chmod(at.c_str(), 0444));
    };
    const auto socket = [](const std::string& at) { ASSERT_EQ(0, socketAt(at)) << at; };
    // An owner who may write, a user (1) who may write, an owning group that
    // may only read, no one else: what `ls` shows as 0660.
    bool aclsHeld = true;
    const auto withAnAcl = [&](const std::string& at) {
        put(at, otherSoftware(3));
        const int failure = putAcl(at, {{0x01, 6, 0}, {0x02, 6, 1}, {0x04, 4, 0}, {0x10, 6, 0}, {0x20, 0, 0}});
        aclsHeld = failure == 0;
        if (failure != ENOTSUP) {
            ASSERT_EQ(0, failure) << std::strerror(failure);
        }
    };
    // FILE without an ACL, in a folder that was given a default ACL after.
    const auto inASharedFolder = [&](const std::string& at) {
        put(at, otherSoftware(3));
        ASSERT_EQ(0, ::chmod(at.c_str(), 0664));
        const int failure = putAcl(folder, kSharedFolder, kDefaultAcl);
        aclsHeld = failure == 0;
        if (failure != ENOTSUP) {
            ASSERT_EQ(0, failure) << std::strerror(failure);
        }
    };
    // The registry file another user's, and a file of root's that all may
    // write hard-linked at the lock file's name.
    const auto rootsAtTheLockOfNobodysFile = [&](const std::string& at) {
        ASSERT_EQ(0, ::chown(file.c_str(), 65534, 65534));
        ASSERT_EQ(0, ::chmod(file.c_str(), 0600));
        ASSERT_EQ(0, ::chmod(roots.c_str(), 0666));
        hardLinkTo(roots)(at);
    };
    const auto hardLinkToNobodys = [&](const std::string& at) {
        ofNobody(others);
        hardLinkTo(others)(at);
    };
    const std::string notRegular = "cannot read " + file + ": not a regular file";
    const std::string linkInTheWay = "cannot open the lock file " + lock + ": a symbolic link is in the way";
    const std::string lockNotRegular = "cannot use the lock file " + lock + ": not a regular file";
    const struct {
        const char* what;
        std::string at;
        std::function<void(const std::string&)> make;
        std::string refusal;  // empty: registered
        bool needsRoot = false;
        std::string registry = "";  // where the registry lies, FILE where empty
        std::string lockAcl = "";  // the access ACL of the lock file the registration makes ("none"; "": not checked)
    } cases[] = {
        {"FILE: a symbolic link to a file", file, symlinkTo(victim), "", false, victim},
        {"FILE: a symbolic link to nothing", file, symlinkTo(missing), "", false, missing},
        {"FILE: a symbolic link to a folder", file, symlinkTo(sub), notRegular},
        {"FILE: a loop of symbolic links", file, symlinkTo(file), "cannot read " + file + ": Too many levels of symbolic links"},
        {"FILE: a hard link to another file", file, hardLinkTo(victim), ""},
        {"FILE: a hard link to a file of root's", file, hardLinkTo(roots), "", true},
        {"FILE: a hard link to another user's file", file, hardLinkToNobodys, "", true},
        {"FILE: a FIFO", file, fifo, notRegular},
        {"FILE: a folder", file, aFolder, notRegular},
        {"FILE: a device", file, device, notRegular, true},
        {"FILE: a file of another owner", file, ofNobody, "", true},
        {"FILE: a read-only file", file, readOnly, root ? "" : "cannot write " + file + ": Permission denied"},
        {"FILE: a socket", file, socket, notRegular},
        {"FILE: a file with an access ACL", file, withAnAcl, "", false, "", "u::rw- u:1:rw- g::--- m::rw- o::---"},
        {"FILE: a file without an ACL in a folder with a default ACL", file, inASharedFolder, "", false, "", "none"},
        {"FILE.lock: a symbolic link to a file", lock, symlinkTo(victim), linkInTheWay},
        {"FILE.lock: a symbolic link to nothing", lock, symlinkTo(missing), linkInTheWay},
        {"FILE.lock: a symbolic link to a folder", lock, symlinkTo(sub), linkInTheWay},
        {"FILE.lock: a loop of symbolic links", lock, symlinkTo(lock), linkInTheWay},
        {"FILE.lock: a hard link to another file", lock, hardLinkTo(victim), ""},
        {"FILE.lock: a hard link to root's file, FILE another user's", lock, rootsAtTheLockOfNobodysFile, "", true},
        {"FILE.lock: a hard link to another user's file", lock, hardLinkToNobodys, "", true},
        {"FILE.lock: a hard link to FILE itself", lock, hardLinkTo(file), ""},
        {"FILE.lock: a FIFO", lock, fifo, lockNotRegular},
        {"FILE.lock: a folder", lock, aFolder, lockNotRegular},
        {"FILE.lock: a device", lock, device, lockNotRegular, true},
        {"FILE.lock: a file of another owner", lock, ofNobody, "", true},
        {"FILE.lock: a read-only file", lock, readOnly, ""},
        {"FILE.lock: a socket", lock, socket, lockNotRegular},
        {"FILE.new: a killed writer's leftover copy", copy, [](const std::string& at) { put(at, "K\tSOFTWARE\\Left\n"); }, ""},
        {"FILE.new: a symbolic link to a file", copy, symlinkTo(victim), ""},
        {"FILE.new: a symbolic link to nothing", copy, symlinkTo(missing), ""},
        {"FILE.new: a symbolic link to a folder", copy, symlinkTo(sub), ""},
        {"FILE.new: a loop of symbolic links", copy, symlinkTo(copy), ""},
        {"FILE.new: a hard link to another file", copy, hardLinkTo(victim), ""},
        {"FILE.new: a hard link to a file of root's", copy, hardLinkTo(roots), "", true},
        {"FILE.new: a hard link to another user's file", copy, hardLinkToNobodys, "", true},
        {"FILE.new: a hard link to FILE itself", copy, hardLinkTo(file), ""},
        {"FILE.new: a FIFO", copy, fifo, ""},
        {"FILE.new: a folder", copy, aFolder, "cannot make " + copy + ": Is a directory"},
        {"FILE.new: a device", copy, device, "", true},
        {"FILE.new: a file of another owner", copy, ofNobody, "", true},
        {"FILE.new: a read-only file", copy, readOnly, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && !root) {
            std::printf("skipped \"%s\": making a file of another user or a device needs root\n", c.what);
            continue;
        }
        const Folder names("names");
        put(victim, otherSoftware(3));
        ASSERT_EQ(0, ::chmod(victim.c_str(), 0604));
        put(roots, otherSoftware(3));
        ASSERT_EQ(0, ::chmod(roots.c_str(), 0640));
        ASSERT_EQ(0, ::mkdir(sub.c_str(), 0755));
        if (c.at != file) {
            put(file, otherSoftware(3));
            ASSERT_EQ(0, ::chmod(file.c_str(), 0640));
        }
        c.make(c.at);
        if (::testing::Test::HasFatalFailure()) return;
        if (!aclsHeld) {
            std::printf("skipped \"%s\": the file system of %s keeps no POSIX ACLs\n", c.what, folder.c_str());
            aclsHeld = true;
            continue;
        }
        const std::string registry = c.registry.empty() ? file : c.registry;
        std::map<std::string, std::string> before;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            before[entry.path().string()] = stateOf(entry.path().string());
        const struct stat registryBefore = statusOf(registry);
        const std::string aclBefore = aclOf(registry);
        const bool registryWasThere = exists(registry);
        setenv("KORVANT_REGISTRY_FILE", file.c_str(), 1);
        int status = -1;
        const std::string said = saidInChild([] { return registerModule() == 0 ? 0 : 1; }, status);
        // Nothing is made but the file and its lock file; nothing that was
        // there changes but the file, whose owner, group and mode stay.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().string();
            EXPECT_TRUE(before.count(name) || name == registry || name == registry + ".lock") << name << " was made";
        }
        for (const auto& [name, state] : before) {
            if (c.refusal.empty() && (name == registry || name == copy)) continue;
            EXPECT_EQ(state, stateOf(name)) << name;
        }
        if (!c.refusal.empty()) {
            EXPECT_EQ(1, status);
            EXPECT_NE(std::string::npos, said.find("registry stand-in: " + c.refusal + "\n")) << said;
            continue;
        }
        EXPECT_EQ(0, status) << said;
        EXPECT_FALSE(exists(copy));
        const std::map<std::string, Key> keys = keysOf(registry);
        expectOtherSoftware(keys, registryWasThere ? 3 : 0);
        EXPECT_EQ(5u, keys.count(kModuleKey) ? keys.at(kModuleKey).values.size() : 0u);
        EXPECT_FALSE(keys.count("SOFTWARE\\Left"));
        const struct stat after = statusOf(registry);
        if (registryWasThere) {
            EXPECT_EQ(registryBefore.st_uid, after.st_uid);
            EXPECT_EQ(registryBefore.st_gid, after.st_gid);
            EXPECT_EQ(registryBefore.st_mode, after.st_mode);
            EXPECT_EQ(aclBefore, aclOf(registry));
        }
        EXPECT_EQ(1u, after.st_nlink);
        if (!c.lockAcl.empty()) {
            EXPECT_EQ(c.lockAcl == "none" ? "" : c.lockAcl, aclOf(lock));
            EXPECT_EQ(0660u, statusOf(lock).st_mode & 07777);
        }
    }
}

// A path through a process's open file (/proc/self/fd/N, /dev/fd/N) names
// what the process opened, which the link's text need not name (after a
// replacement it names "FILE (deleted)"): such a path is refused at the
// first look, with the link named, and nothing is registered, changed or
// made; never a registration half-made.
TEST_F(RegistryFileTest, APathThroughAProcesssOpenFileIsRefusedWhole) {
    const Folder folder("through_fd", 0700);
    const std::string file = folder.path + "/f.txt";
    put(file, otherSoftware(3));
    const std::string before = fileText(file);
    for (const std::string& prefix : {std::string("/proc/self/fd/"), std::string("/dev/fd/")}) {
        SCOPED_TRACE(prefix);
        int status = -1;
        const std::string said = saidInChild(
            [&] {
                const int fd = ::open(file.c_str(), O_RDONLY);
                const std::string path = prefix + std::to_string(fd);
                setenv("KORVANT_REGISTRY_FILE", path.c_str(), 1);
                if (registerModule() != kFailure || unregisterModule() != kFailure) return 1;
                std::string error;
                if (port::registry_file::read(path, &error) || error.find("cannot read " + path + ": the symbolic link /proc/") != 0 ||
                    error.find("/fd/" + std::to_string(fd) + " stands for what a process opened (in /proc), which its text "
                               "need not name: not followed") == std::string::npos)
                    return std::fprintf(stderr, "read: %s\n", error.c_str()), 3;
                return updated(path, addKey).find("cannot write " + path + ": the symbolic link /proc/") == 0 ? 0 : 4;
            },
            status);
        EXPECT_EQ(0, status) << said;
        EXPECT_NE(std::string::npos, said.find("not followed\nregistry stand-in: RegConnectRegistryA HKEY_LOCAL_MACHINE failed"))
            << said;
        EXPECT_EQ(before, fileText(file));
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path)) names.push_back(entry.path().filename());
        EXPECT_EQ(std::vector<std::string>{"f.txt"}, names);
    }
}

// The registry holds no key with an empty name in its path: a file with one
// (`A\`, `A\\B`, `\A`, an empty path, in a key's line or a value's) is
// refused whole as case twins are, its line named and left as it is, so
// that the registration and unregistration fail and say why; no change
// makes one.
TEST_F(RegistryFileTest, KeyPathsWithAnEmptyNameAreRefused) {
    const std::string good = "K\tSOFTWARE\nK\tSOFTWARE\\Other\n";
    const struct {
        std::string text;
        int line;
        std::string path;
    } damaged[] = {
        {good + "K\tSOFTWARE\\Other\\\n", 3, "SOFTWARE\\Other\\"},
        {good + "K\tSOFTWARE\\\\Other\n", 3, "SOFTWARE\\\\Other"},
        {"K\t\\SOFTWARE\n" + good, 1, "\\SOFTWARE"},
        {good + "K\t\n", 3, ""},
        {good + "V\tSOFTWARE\\\\Other\tName\t1\t00\n", 3, "SOFTWARE\\\\Other"},
        {good + "K\t" + kModuleKey + "\\\\Below\n", 3, kModuleKey + "\\\\Below"},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.path);
        put(file_, c.text);
        const std::string why = file_ + ":" + std::to_string(c.line) + ": the key path \"" + c.path +
                                "\" holds an empty name, which the registry cannot hold";
        std::string error;
        EXPECT_FALSE(port::registry_file::read(file_, &error).has_value());
        EXPECT_EQ(why, error);
        int status = -1;
        const std::string said = saidInChild([] { return registerModule() == kFailure && unregisterModule() == kFailure ? 0 : 1; }, status);
        EXPECT_EQ(0, status);
        EXPECT_NE(std::string::npos, said.find("registry stand-in: " + why + "\n")) << said;
        EXPECT_EQ(c.text, fileText(file_));
    }
    put(file_, otherSoftware(2));
    const std::string before = fileText(file_);
    for (const char* path : {"SOFTWARE\\\\Other", "\\SOFTWARE"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ("cannot write " + file_ + ": the key path \"" + path + "\" holds an empty name, which the registry cannot hold",
                  updated(file_, [&](std::vector<Key>& keys) {
                      keys.push_back({path, {}});
                      return true;
                  }));
        EXPECT_FALSE(createOtherKey(path));
        EXPECT_EQ(before, fileText(file_));
    }
}

// Key paths compare in one way whatever the host's locale: the ASCII letters
// and Windows-1252's fold to upper case, by the stand-in's own table, in the
// C locale and after the host has set a Latin-1 one alike.
TEST_F(RegistryFileTest, KeyPathsCompareAlikeInEveryLocale) {
    const struct {
        const char* what;
        std::string text;
        bool twins;
    } files[] = {
        {"a and A", "K\tSOFTWARE\\a\nK\tSOFTWARE\\A\n", true},
        {"\xE4 and \xC4 (a-umlaut)", "K\tSOFTWARE\\\xE4\nK\tSOFTWARE\\\xC4\n", true},
        {"\xFE and \xDE (thorn)", "K\tSOFTWARE\\\xFE\nK\tSOFTWARE\\\xDE\n", true},
        {"\x9A and \x8A (s-caron, Windows-1252 only)", "K\tSOFTWARE\\\x9A\nK\tSOFTWARE\\\x8A\n", true},
        {"\xFF and \x9F (y-diaeresis, Windows-1252 only)", "K\tSOFTWARE\\\xFF\nK\tSOFTWARE\\\x9F\n", true},
        {"\xF7 and \xD7 (division and multiplication signs)", "K\tSOFTWARE\\\xF7\nK\tSOFTWARE\\\xD7\n", false},
        {"\xDF and SS (sharp s)", "K\tSOFTWARE\\\xDF\nK\tSOFTWARE\\SS\n", false},
        {"\xB5 and M (micro sign)", "K\tSOFTWARE\\\xB5\nK\tSOFTWARE\\M\n", false},
    };
    // What the process makes of each file, one letter a file: t (twins), k (kept).
    const auto verdicts = [&] {
        std::string out;
        for (const auto& c : files) {
            put(file_, c.text);
            out += port::registry_file::read(file_, nullptr) ? 'k' : 't';
        }
        return out;
    };
    std::string expected;
    for (const auto& c : files) expected += c.twins ? 't' : 'k';
    EXPECT_EQ(expected, verdicts());
    EXPECT_EQ("SOFTWARE\\\xC4\xDE\x8A\x9F\xF7\xDF\xB5", port::registry_file::upperCase("software\\\xE4\xFE\x9A\xFF\xF7\xDF\xB5"));

    // A Latin-1 locale: the system's, or one made for this test.
    const Folder locales("locales", 0755);
    const char* const latin1 = "de_DE.ISO-8859-1";
    int status = -1;
    const std::string madeSaid = testsupport::shellOutput(
        "localedef -i de_DE -f ISO-8859-1 " + testsupport::quoted(locales.path + "/" + latin1) + " 2>&1", status);
    if (status != 0 && status != 1) {
        std::printf("skipped the Latin-1 locale: localedef could not make one (%d): %s\n", status, madeSaid.c_str());
        return;
    }
    const std::string said = saidInChild(
        [&] {
            setenv("LOCPATH", locales.path.c_str(), 1);
            if (!std::setlocale(LC_ALL, latin1)) return 3;
            // The locale folds as Latin-1 does.
            if (std::toupper(0xE4) != 0xC4) return 4;
            const std::string got = verdicts();
            std::fprintf(stderr, "%s", got.c_str());
            return got == expected ? 0 : 1;
        },
        status);
    EXPECT_EQ(0, status) << "3: the locale was not set; 4: it does not fold a-umlaut; verdicts: " << said;
}

// Every registry call of the stand-in that fails says on standard error the
// call, the key and why; a key that is not there is an answer, not a fault.
// Here a registration loses the race with an unregistration, which removes
// the key between the registration's calls.
TEST_F(RegistryFileTest, EveryFailedCallSaysTheCallTheKeyAndWhy) {
    put(file_, otherSoftware(2));
    // Keys as the calls name them; a file's name with a line feed on one line.
    const std::string key = "HKEY_LOCAL_MACHINE\\" + kModuleKey;
    const testsupport::TempFolder folder("failed_calls");
    const std::string fifo = folder / "reg.txt", missing = folder / "missing/reg.txt", split = folder / "reg\nistry.txt",
                      tooLong = folder / (std::string(247, 'r') + ".txt");
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    ASSERT_EQ(0, ::mkfifo(split.c_str(), 0600));
    // A connection to the registry kept in `file`, and what it says where
    // `file` (`shown` so) is no plain file.
    const auto connectingTo = [](const std::string& file) {
        return [file] {
            setenv("KORVANT_REGISTRY_FILE", file.c_str(), 1);
            port::RegKey machine = 0;
            return port::connectRegistry(port::kLocalMachine, &machine);
        };
    };
    // A key made in the registry kept in `file`, and what it says where the
    // lock file beside `file` cannot be made.
    const auto creatingKeyIn = [](const std::string& file) {
        return [file] {
            setenv("KORVANT_REGISTRY_FILE", file.c_str(), 1);
            port::RegKey machine = 0, key = 0;
            return port::connectRegistry(port::kLocalMachine, &machine) ? 99L : port::createKey(machine, "SOFTWARE\\A", 0, port::kKeyWrite, &key);
        };
    };
    const auto unwritable = [](const std::string& file, const std::string& why) {
        return "cannot make the lock file " + file + ".lock: " + why +
               "\nregistry stand-in: RegCreateKeyExA HKEY_LOCAL_MACHINE\\SOFTWARE\\A failed (5, access denied): the registry "
               "file was left as it was (the line before says why)";
    };
    const auto unreadable = [](const std::string& shown) {
        return "cannot read " + shown + ": not a regular file\nregistry stand-in: RegConnectRegistryA HKEY_LOCAL_MACHINE "
               "failed (5, access denied): the registry file cannot be read (the line before says why)";
    };
    const struct {
        const char* what;
        std::function<long()> call;
        std::string said;
    } failing[] = {
        {"a value of a key another process deleted",
         [] {
             port::RegKey machine = 0, key = 0;
             if (port::connectRegistry(port::kLocalMachine, &machine) ||
                 port::createKey(machine, kModuleKey.c_str(), 0, port::kKeyWrite, &key) || inChild([] { return int(unregisterModule()); }))
                 return 99L;
             return port::setValue(key, "DLLPATH", port::kTypeString, "x", 2);
         },
         "RegSetValueExA " + key + " failed (5, access denied): value \"DLLPATH\": the key is not there: another process "
         "deleted it after it was opened"},
        {"a key with an empty name",
         [] {
             port::RegKey machine = 0, key = 0;
             return port::connectRegistry(port::kLocalMachine, &machine) ? 99L : port::createKey(machine, "SOFTWARE\\\\A", 0, port::kKeyWrite, &key);
         },
         "RegCreateKeyExA HKEY_LOCAL_MACHINE\\SOFTWARE\\\\A failed (5, access denied): the key path \"SOFTWARE\\\\A\" holds an "
         "empty name, which the registry cannot hold"},
        {"a key with subkeys deleted",
         [] {
             port::RegKey machine = 0;
             return registerModule() || port::connectRegistry(port::kLocalMachine, &machine)
                        ? 99L
                        : port::deleteKey(machine, "SOFTWARE\\Morphax\\PB");
         },
         "RegDeleteKeyA HKEY_LOCAL_MACHINE\\SOFTWARE\\Morphax\\PB failed (5, access denied): the key has a subkey, "
         "SOFTWARE\\Morphax\\PB\\DTMs"},
        {"a key opened in another case",
         [] {
             port::RegKey machine = 0, key = 0;
             return registerModule() || port::connectRegistry(port::kLocalMachine, &machine) ||
                            port::openKey(machine, "software\\morphax", port::kKeyWrite, &key)
                        ? 99L
                        : port::deleteKey(key, "Pb");
         },
         "RegDeleteKeyA HKEY_LOCAL_MACHINE\\software\\morphax\\Pb failed (5, access denied): the key has a subkey, "
         "SOFTWARE\\Morphax\\PB\\DTMs"},
        {"a file that cannot be read", connectingTo(fifo), unreadable(fifo)},
        {"a file whose name holds a line feed", connectingTo(split), unreadable(folder / "reg<0x0A>istry.txt")},
        {"a file in a folder that is not there", creatingKeyIn(missing), unwritable(missing, "No such file or directory")},
        // 251 bytes: the lock file's name would have 256, one more than a
        // name may have.
        {"a file whose name leaves no room for its lock file's", creatingKeyIn(tooLong),
         unwritable(tooLong, "File name too long")},
    };
    for (const auto& c : failing) {
        SCOPED_TRACE(c.what);
        put(file_, otherSoftware(2));
        int status = -1;
        const std::string said = saidInChild([&] { return c.call() == port::kAccessDenied ? 0 : 1; }, status);
        EXPECT_EQ(0, status) << said;
        EXPECT_EQ("registry stand-in: " + c.said + "\n", said);
    }
    // Unregistering a key that another process removed first says nothing:
    // a key not there is an answer.
    int status = -1;
    const std::string said = saidInChild(
        [] {
            port::RegKey machine = 0, key = 0;
            port::connectRegistry(port::kLocalMachine, &machine);
            port::createKey(machine, kModuleKey.c_str(), 0, port::kKeyWrite, &key);
            return inChild([] { return int(unregisterModule()); }) == 0 && unregisterModule() == 0 ? 0 : 1;
        },
        status);
    EXPECT_EQ(0, status);
    EXPECT_EQ("", said);
}

// Who may not write the file may not hold its lock, which would stop every
// registration: the lock file that a change makes may be opened by those
// only to whom the file grants write (its owner always), and has the file's
// owner and group. A lock file made before the file has what the file will
// get. One that was there (an earlier version's, readable by all) is only
// locked, never changed: what lies at that name may be a hard link to any
// file. A folder's default ACL, which every file made there inherits, gives
// the lock file nothing the file does not grant, and the file no ACL it had
// not; the file not there yet, it is what the file will get. All of it also
// where the file system has no unnamed files (O_TMPFILE).
TEST_F(RegistryFileTest, OnlyThoseWhoMayWriteTheFileMayOpenItsLockFile) {
    const struct {
        const char* what;
        mode_t file;  // 0: not made yet
        mode_t umask;
        mode_t earlierLock;  // 0: none
        mode_t lock;
        bool failsFirst = false;  // a first change fails after making the lock file
        bool defaultAcl = false;  // the folder has kSharedFolder for its default ACL
        const char* lockAcl = "";  // the lock file's access ACL, "" none
        const char* fileAcl = "";  // the file's after the registration
    } cases[] = {
        {"a file only its owner may write", 0644, 022, 0, 0600},
        {"a file its group may write", 0664, 022, 0, 0660},
        {"a file others but not its group may write", 0646, 022, 0, 0606},
        {"a file all may write", 0666, 022, 0, 0666},
        {"a file no one may write (changed by root alone)", 0444, 022, 0, 0600},
        {"an earlier version's lock file", 0644, 022, 0644, 0644},
        {"an earlier version's lock file, a file its group may write", 0664, 022, 0666, 0666},
        {"a file not made yet, umask 022", 0, 022, 0, 0600},
        {"a file not made yet, umask 002", 0, 002, 0, 0660},
        {"a first change failed after making the lock file, umask 002", 0, 002, 0, 0660, true},
        {"a first change failed after making the lock file, umask 022", 0, 022, 0, 0600, true},
        {"a file its group may write, in a folder with a default ACL", 0664, 022, 0, 0660, false, true},
        {"a file not made yet, in a folder with a default ACL", 0, 022, 0, 0660, false, true,
         "u::rw- u:1:rw- u:65534:--- g::--- m::rw- o::---", "u::rw- u:1:rw- u:65534:r-- g::r-x m::rw- o::r--"},
    };
    // The file system: with unnamed files (O_TMPFILE), without, and without
    // hard links either, where the lock file is made under its name.
    for (const int links : {2, 1, 0}) {
        SCOPED_TRACE(links == 2 ? "unnamed files" : links == 1 ? "no unnamed files" : "neither unnamed files nor links");
        const bool unnamedFiles = links == 2;
        if (!unnamedFiles && !kCanHideUnnamedFiles) {
            std::printf("skipped the file system without unnamed files: openat cannot be replaced in this build\n");
            continue;
        }
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            // Any other user may not change a file no one may write (below).
            if ((c.file & 0222) == 0 && c.file && !mayGiveFilesAway()) continue;
            const Folder folder("lock_modes");
            const std::string file = folder.path + "/reg.txt", lock = file + ".lock";
            setenv("KORVANT_REGISTRY_FILE", file.c_str(), 1);
            if (c.file) {
                put(file, otherSoftware(2));
                ASSERT_EQ(0, ::chmod(file.c_str(), c.file));
            }
            if (c.defaultAcl) {
                const int failure = putAcl(folder.path, kSharedFolder, kDefaultAcl);
                if (failure == ENOTSUP) {
                    std::printf("skipped \"%s\": the file system of %s keeps no POSIX ACLs\n", c.what, folder.path.c_str());
                    continue;
                }
                ASSERT_EQ(0, failure) << std::strerror(failure);
            }
            if (c.earlierLock) {
                put(lock, "");
                ASSERT_EQ(0, ::chmod(lock.c_str(), c.earlierLock));
            }
            noUnnamedFiles = !unnamedFiles;
            noLinks = links == 0;
            const mode_t umask = ::umask(c.umask);
            if (c.failsFirst) {
                // A folder at FILE.new fails the first change, the lock file made.
                ASSERT_EQ(0, ::mkdir((file + ".new").c_str(), 0700));
                EXPECT_NE("", updated(file, addKey));
                ASSERT_EQ(0, ::rmdir((file + ".new").c_str()));
                EXPECT_EQ(c.lock, statusOf(lock).st_mode & 07777);
            }
            const long registered = registerModule();
            ::umask(umask);
            noUnnamedFiles = noLinks = false;
            EXPECT_EQ(0, registered);
            EXPECT_EQ(c.lock, statusOf(lock).st_mode & 07777);
            if (!c.earlierLock) {
                EXPECT_EQ(c.lockAcl, aclOf(lock));
            }
            EXPECT_EQ(c.fileAcl, aclOf(file));
            // Made here: 0666 less the umask, or the default ACL's (its mask rw-).
            EXPECT_EQ(c.file ? c.file : c.defaultAcl ? 0664u : 0666u & ~c.umask, statusOf(file).st_mode & 07777);
            EXPECT_EQ((std::vector<std::string>{"reg.txt", "reg.txt.lock"}), namesIn(folder.path));
        }
    }
    if (!mayGiveFilesAway()) return;
    // Another user's file: the lock file is theirs and their group's.
    setenv("KORVANT_REGISTRY_FILE", file_.c_str(), 1);
    removeFiles();
    put(file_, otherSoftware(2));
    ASSERT_EQ(0, ::chmod(file_.c_str(), 0664));
    ASSERT_EQ(0, ::chown(file_.c_str(), 4321, 4322));
    ASSERT_EQ(0, registerModule());
    const struct stat status = statusOf(file_ + ".lock");
    EXPECT_EQ(4321u, status.st_uid);
    EXPECT_EQ(4322u, status.st_gid);
    EXPECT_EQ(0660u, status.st_mode & 07777);
}

// A change killed as its lock file gets its name (kill -9 there), just
// before the link or just after it, leaves no lock file that shuts out who
// may write the file: none, or one that has the rights of the file's
// writers from the moment it has its name; the next change uses it. Where
// the file system has no unnamed files, the lock file is made under a random
// name of its own (`.registry-lock-` and twelve letters and digits), which a
// killed change leaves beside the file and no change uses: many of them,
// left by changes killed over and over (each process of a container may get
// the same number), and a file name of 245 bytes, near the 255 a name may
// have, change nothing of that.
TEST_F(RegistryFileTest, AChangeKilledAsItsLockFileGetsItsNameShutsNoWriterOut) {
    const std::string longName = std::string(241, 'r') + ".txt";
    for (const bool unnamedFiles : {true, false}) {
        if (!unnamedFiles && !kCanHideUnnamedFiles) {
            std::printf("skipped the file system without unnamed files: openat cannot be replaced in this build\n");
            continue;
        }
        for (const std::string& name : {std::string("reg.txt"), longName}) {
            SCOPED_TRACE(std::string(unnamedFiles ? "unnamed files" : "no unnamed files") + ", a file name of " +
                         std::to_string(name.size()) + " bytes");
            const Folder folder("killed_at_link");
            const std::string file = folder / name, lock = file + ".lock";
            put(file, otherSoftware(2));
            ASSERT_EQ(0, ::chmod(file.c_str(), 0664));
            setenv("KORVANT_REGISTRY_FILE", file.c_str(), 1);
            const auto killed = [&](bool& at) {
                return inChild([&] {
                    noUnnamedFiles = !unnamedFiles;
                    at = true;
                    return int(registerModule());
                });
            };
            // The names in the folder but the leftovers, which are counted.
            const auto namesBut = [&](size_t leftovers) {
                std::vector<std::string> names = namesIn(folder.path);
                const auto own = std::stable_partition(names.begin(), names.end(), [](const std::string& n) {
                    return n.rfind(".registry-lock-", 0) == 0 && n.size() == 27;
                });
                EXPECT_EQ(unnamedFiles ? 0 : leftovers, size_t(own - names.begin()));
                return std::vector<std::string>(own, names.end());
            };
            for (int i = 0; i < 9; ++i) EXPECT_EQ(9, killed(killAtLink));
            EXPECT_EQ(std::vector<std::string>{name}, namesBut(9));
            EXPECT_EQ(9, killed(killAfterLink));
            EXPECT_EQ((std::vector<std::string>{name, name + ".lock"}), namesBut(10));
            EXPECT_EQ(0660u, statusOf(lock).st_mode & 07777);
            EXPECT_EQ("", aclOf(lock));
            EXPECT_EQ(otherSoftware(2), fileText(file));
            EXPECT_EQ(0, registerModule());
            EXPECT_EQ(0660u, statusOf(lock).st_mode & 07777);
            EXPECT_EQ((std::vector<std::string>{name, name + ".lock"}), namesBut(10));
        }
    }
}

// The lock file's own name (where the file system has no unnamed files) is
// tried until one is free: a name that is taken, by a killed change's
// leftover, is passed over for another random one. Where none is free in a
// hundred tries (random bytes that always come out the same), the change
// fails, saying so, and makes nothing.
TEST_F(RegistryFileTest, ALockFilesOwnNameThatIsTakenIsPassedOver) {
    if (!kCanHideUnnamedFiles) GTEST_SKIP() << "openat cannot be replaced in this build";
    const Folder folder("own_name_taken");
    const std::string file = folder / "reg.txt", lock = file + ".lock";
    put(file, otherSoftware(2));
    ASSERT_EQ(0, ::chmod(file.c_str(), 0664));
    setenv("KORVANT_REGISTRY_FILE", file.c_str(), 1);
    EXPECT_EQ(9, inChild([] {
                  noUnnamedFiles = true;
                  sameRandomBytes = -1;
                  killAtLink = true;
                  return int(registerModule());
              }));
    const std::vector<std::string> leftover = namesIn(folder.path);
    ASSERT_EQ(2u, leftover.size());
    EXPECT_EQ(0u, leftover[0].rfind(".registry-lock-", 0)) << leftover[0];
    int status = -1;
    std::string said = saidInChild(
        [] {
            noUnnamedFiles = true;
            sameRandomBytes = 3;
            return int(registerModule());
        },
        status);
    EXPECT_EQ(0, status) << said;
    EXPECT_EQ((std::vector<std::string>{leftover[0], "reg.txt", "reg.txt.lock"}), namesIn(folder.path));
    EXPECT_EQ(0660u, statusOf(lock).st_mode & 07777);
    ASSERT_EQ(0, ::unlink(lock.c_str()));
    said = saidInChild(
        [] {
            noUnnamedFiles = true;
            sameRandomBytes = -1;
            return int(unregisterModule());
        },
        status);
    EXPECT_EQ(1, status);
    EXPECT_NE(std::string::npos, said.find("registry stand-in: cannot make the lock file " + lock +
                                           ": no name of its own beside it was free in 100 random tries\n"))
        << said;
    EXPECT_EQ(leftover, namesIn(folder.path));
    EXPECT_EQ(1u, keysOf(file).count(kModuleKey));
}

// The users whom the tests of who may do what with FILE and its lock file
// run as: daemon, members of groups root, nogroup (65534) and daemon, a
// stranger, and user 4321 with members of its file's group 4322, one of them
// (4006) with a group of its own.
namespace users {
using port::registry_file::Credentials;
const Credentials daemon{1, 1, {}}, ofRoot{4000, 4000, {0}}, stranger{4001, 4001, {}}, ofNogroup{4002, 65534, {}},
    ofDaemon{4003, 1, {}}, owner{4321, 4321, {}}, ofFilesGroup{4005, 4005, {4322}}, member{4006, 4006, {4322}},
    ofMembersGroup{4007, 4006, {}};
}  // namespace users

// A case's FILE: its owner and group, mode and access ACL (none where empty).
struct OwnedFile {
    const char* what;  // the case
    mode_t mode;
    uid_t uid;
    gid_t gid;
    std::initializer_list<testsupport::AclEntry> acl;
};

// Makes `file` as `owned` says, with two keys of other software; false,
// having said so, where the file system keeps no ACLs (the case is skipped).
bool madeOwnedFile(const std::string& file, const OwnedFile& owned) {
    put(file, otherSoftware(2));
    EXPECT_EQ(0, ::chown(file.c_str(), owned.uid, owned.gid));
    EXPECT_EQ(0, ::chmod(file.c_str(), owned.mode));
    if (owned.acl.size() == 0) return true;
    const int failure = putAcl(file, owned.acl);
    if (failure == ENOTSUP)
        std::printf("skipped \"%s\": the file system of %s keeps no POSIX ACLs\n", owned.what, file.c_str());
    else
        EXPECT_EQ(0, failure) << std::strerror(failure);
    return failure == 0;
}

// Whoever makes the lock file (root, FILE's owner outside FILE's group, a
// member of FILE's group, a user that an ACL entry lets write), every user
// who may write FILE may then open it and change FILE, and no one else may
// open it: named ACL entries give FILE's owner and group what the maker
// could not give them by owning the lock file. Where the file system keeps
// no ACLs, those whom the maker could not make the lock file's owner or
// group are shut out, as docs/reliability.md says.
TEST_F(RegistryFileTest, WhoeverMakesTheLockFileEveryWriterOfTheFileMayOpenItAndNoOneElse) {
    if (!mayGiveFilesAway()) GTEST_SKIP() << "running a process as another user (setuid) needs root";
    using namespace users;
    const struct {
        OwnedFile file;
        Credentials maker;
        std::vector<Credentials> writers;  // who may write FILE, the maker among them
        std::vector<Credentials> others;  // who may not
        bool withoutAcls = false;
        std::vector<Credentials> shutOut = {};  // writers whom a file system without ACLs shuts out
        mode_t lock = 0;  // the lock file's mode, where docs/reliability.md shows it
    } cases[] = {
        {{"FILE nobody:root 0664, made by nobody, not of group root", 0664, 65534, 0, {}}, kNobody, {kNobody, ofRoot},
         {stranger, ofNogroup}},
        {{"FILE nobody:nogroup 0660, made by daemon, whom an ACL entry lets write", 0660, 65534, 65534,
         {{0x01, 6, 0}, {0x02, 6, 1}, {0x04, 6, 0}, {0x10, 6, 0}, {0x20, 0, 0}}}, daemon, {daemon, kNobody, ofNogroup},
         {stranger, ofDaemon}},
        {{"FILE 4321:4322 0664, made by a member of its group", 0664, 4321, 4322, {}}, member,
         {member, owner, ofFilesGroup}, {stranger, ofMembersGroup}},
        {{"FILE root:root 0664, made by root", 0664, 0, 0, {}}, {0, 0, {}}, {ofRoot}, {stranger, ofNogroup}},
        {{"without ACLs: FILE nobody:root 0664, made by nobody", 0664, 65534, 0, {}}, kNobody, {kNobody},
         {stranger, ofNogroup}, true, {ofRoot}, 0600},
        {{"without ACLs: FILE 4321:4322 0664, made by a member of its group", 0664, 4321, 4322, {}}, member,
         {member, ofFilesGroup}, {stranger, ofMembersGroup}, true, {owner}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.what);
        const Folder folder("lock_makers", 0777);
        if (!madeOwnedFile(folder / "reg.txt", c.file)) continue;
        const bool withoutAcls = c.withoutAcls;
        const auto change = [withoutAcls](long (*what)()) {
            return [withoutAcls, what] {
                setenv("KORVANT_REGISTRY_FILE", "reg.txt", 1);
                noAcls = withoutAcls;
                return what() == 0 ? 0 : 1;
            };
        };
        // A change that changes nothing: the file stays as it was, the lock
        // file is made.
        EXPECT_EQ(0, asUser(folder.path, c.maker, [withoutAcls] {
                      noAcls = withoutAcls;
                      return updated("reg.txt", [](std::vector<Key>&) { return false; }) == "" ? 0 : 1;
                  }));
        EXPECT_EQ(otherSoftware(2), fileText(folder / "reg.txt"));
        ASSERT_TRUE(exists(folder / "reg.txt.lock"));
        if (c.lock) {
            EXPECT_EQ(c.lock, statusOf(folder / "reg.txt.lock").st_mode & 07777);
        }
        for (const Credentials& other : c.others) {
            SCOPED_TRACE("user " + std::to_string(other.user) + ", who may not write FILE");
            EXPECT_EQ('-', accessOf(folder.path, "reg.txt", other)[1]);
            EXPECT_EQ("--", accessOf(folder.path, "reg.txt.lock", other));
        }
        for (const Credentials& shut : c.shutOut) {
            SCOPED_TRACE("user " + std::to_string(shut.user) + ", who may write FILE but not open the lock file");
            EXPECT_EQ("rw", accessOf(folder.path, "reg.txt", shut));
            EXPECT_EQ("--", accessOf(folder.path, "reg.txt.lock", shut));
        }
        for (const Credentials& writer : c.writers) {
            SCOPED_TRACE("user " + std::to_string(writer.user) + ", who may write FILE");
            EXPECT_EQ("rw", accessOf(folder.path, "reg.txt.lock", writer));
            EXPECT_EQ(0, asUser(folder.path, writer, change(registerModule)));
            EXPECT_EQ(0, asUser(folder.path, writer, change(unregisterModule)));
        }
        expectOtherSoftware(keysOf(folder / "reg.txt"), 2);
    }
}

// Whoever changes FILE (root, its owner outside its group, a member of its
// group, a user that an ACL entry lets write), the same users may read and
// write it after the change as before, no more and no fewer: where the
// writer cannot give the new FILE the former owner or group, named ACL
// entries give them what they had, and the writer's own group gets no more
// than others had. Where the file system keeps no ACLs, FILE's former owner
// and group drop to what others have, and no one gains (docs/reliability.md).
TEST_F(RegistryFileTest, WhoeverChangesTheFileTheSameUsersMayReadAndWriteIt) {
    if (!mayGiveFilesAway()) GTEST_SKIP() << "running a process as another user (setuid) needs root";
    using namespace users;
    const struct {
        OwnedFile file;
        Credentials writer;
        std::vector<Credentials> users;  // what each may do is the same after the change
        bool withoutAcls = false;
        std::vector<std::pair<Credentials, const char*>> changed = {};  // what some may do after, without ACLs
        const char* after = "";  // FILE's mode and ACL after the change, as docs/reliability.md shows them
    } cases[] = {
        {"FILE nobody:root 0664, changed by nobody, not of group root", 0664, 65534, 0, {}, kNobody,
         {kNobody, ofRoot, ofNogroup, stranger}, false, {}, "0664 u::rw- g::r-- g:0:rw- m::rw- o::r--"},
        {"FILE root:root 0660 with an ACL entry for daemon, changed by daemon", 0660, 0, 0,
         {{0x01, 6, 0}, {0x02, 6, 1}, {0x04, 6, 0}, {0x10, 6, 0}, {0x20, 0, 0}}, daemon,
         {daemon, ofRoot, ofDaemon, stranger, kNobody}, false, {}, "0660 u::rw- u:0:rw- g::--- g:0:rw- m::rw- o::---"},
        {"FILE 4321:4322 0664, changed by a member of its group", 0664, 4321, 4322, {}, member,
         {owner, member, ofFilesGroup, ofMembersGroup, stranger}},
        {"FILE 4321:4322 0640, changed by root", 0640, 4321, 4322, {}, {0, 0, {}}, {owner, ofFilesGroup, stranger}},
        {"without ACLs: FILE nobody:root 0664, changed by nobody", 0664, 65534, 0, {}, kNobody,
         {kNobody, ofNogroup, stranger}, true, {{ofRoot, "r-"}}, "0644"},
        {"without ACLs: FILE 4321:4322 0664, changed by a member of its group", 0664, 4321, 4322, {}, member,
         {member, ofFilesGroup, ofMembersGroup, stranger}, true, {{owner, "r-"}}},
        // Its group may only read, others may write: the group, which falls
        // to others' class, gains nothing, so others keep no more than it.
        {"without ACLs: FILE 4321:4322 0646, changed by nobody, one of its others", 0646, 4321, 4322, {}, kNobody,
         {kNobody, ofFilesGroup}, true, {{owner, "r-"}, {stranger, "r-"}, {ofNogroup, "r-"}}, "0644"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.what);
        const Folder folder("file_changers", 0777);
        if (!madeOwnedFile(folder / "reg.txt", c.file)) continue;
        std::vector<std::string> before;
        for (const Credentials& user : c.users) before.push_back(accessOf(folder.path, "reg.txt", user));
        std::vector<std::string> changedBefore;
        for (const auto& [user, after] : c.changed) changedBefore.push_back(accessOf(folder.path, "reg.txt", user));
        const bool withoutAcls = c.withoutAcls;
        EXPECT_EQ(0, asUser(folder.path, c.writer, [withoutAcls] {
                      setenv("KORVANT_REGISTRY_FILE", "reg.txt", 1);
                      noAcls = withoutAcls;
                      return registerModule() == 0 ? 0 : 1;
                  }));
        EXPECT_EQ(1u, keysOf(folder / "reg.txt").count(kModuleKey));
        EXPECT_EQ(c.writer.user ? c.writer.user : c.file.uid, statusOf(folder / "reg.txt").st_uid);
        if (*c.after) {
            char mode[8];
            std::snprintf(mode, sizeof mode, "%04o", statusOf(folder / "reg.txt").st_mode & 07777);
            const std::string acl = aclOf(folder / "reg.txt");
            EXPECT_EQ(c.after, acl.empty() ? std::string(mode) : std::string(mode) + " " + acl);
        }
        for (size_t i = 0; i < c.users.size(); ++i) {
            SCOPED_TRACE("user " + std::to_string(c.users[i].user));
            EXPECT_EQ(before[i], accessOf(folder.path, "reg.txt", c.users[i]));
        }
        for (size_t i = 0; i < c.changed.size(); ++i) {
            SCOPED_TRACE("user " + std::to_string(c.changed[i].first.user) + ", who could " + changedBefore[i]);
            EXPECT_EQ("rw", changedBefore[i]);
            EXPECT_EQ(c.changed[i].second, accessOf(folder.path, "reg.txt", c.changed[i].first));
        }
    }
}

// A process of a user who may read the file but not write it cannot open
// the lock file that a registration made, and so cannot stop a registration
// by holding the lock.
TEST_F(RegistryFileTest, AUserWhoMayOnlyReadTheFileCannotHoldItsLock) {
    if (!mayGiveFilesAway()) GTEST_SKIP() << "running a process as another user (setuid) needs root";
    const Folder shared("lock_readers", 0755);
    const std::string file = shared.path + "/reg.txt";
    put(file, otherSoftware(2));
    ASSERT_EQ(0, ::chmod(file.c_str(), 0644));
    setenv("KORVANT_REGISTRY_FILE", file.c_str(), 1);
    ASSERT_EQ(0, registerModule());
    int report[2], done[2];
    ASSERT_EQ(0, ::pipe(report));
    ASSERT_EQ(0, ::pipe(done));
    const pid_t reader = ::fork();
    if (reader == 0) {
        ::close(report[0]);
        ::close(done[1]);
        // The folder is opened before the user changes: the folders above it
        // need not be open to that user.
        const int folder = ::open(shared.path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        char what = 'e';
        if (folder >= 0 && ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0) {
            const bool readOnly = ::openat(folder, "reg.txt", O_RDONLY | O_CLOEXEC) >= 0 &&
                                  ::openat(folder, "reg.txt", O_WRONLY | O_CLOEXEC) < 0;
            const int fd = ::openat(folder, "reg.txt.lock", O_RDONLY | O_CLOEXEC);
            what = !readOnly ? 'u' : fd < 0 ? (errno == EACCES ? 'r' : 'e') : ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'h' : 'o';
        }
        if (::write(report[1], &what, 1) != 1) ::_exit(1);
        while (::read(done[0], &what, 1) > 0) {
        }
        ::_exit(0);
    }
    ::close(report[1]);
    ::close(done[0]);
    char what = 0;
    EXPECT_EQ(1, ::read(report[0], &what, 1));
    ::close(report[0]);
    EXPECT_EQ('r', what) << "h: it holds the lock; o: it opened the lock file; u: it is no user who may only read "
                            "the file; e: it could not be run";
    // While that process lives, a registration goes on (it would wait for a
    // lock that process holds).
    if (what != 'h') {
        EXPECT_EQ(0, inChildWithinSeconds([] { return static_cast<int>(unregisterModule()); }));
    }
    ::close(done[1]);
    EXPECT_EQ(0, exitStatus(reader));
    expectOtherSoftware(keysOf(file), 2);
}

// A process of a user who may not write the file cannot change it, also in
// a folder that user may write: the change is refused, naming the file, and
// the file stays as it was, its owner's. Where the file is there before the
// lock is taken, no lock file is made; where it is made (root's, 0644) while
// the change waits for the lock, held beside an earlier version's lock file
// that all may read, the file as it stands under the lock decides. A lock
// file that is there and may not be opened is named as such.
TEST_F(RegistryFileTest, AUserWhoMayNotWriteTheFileCannotChangeIt) {
    if (!mayGiveFilesAway()) GTEST_SKIP() << "running a process as another user (setuid) needs root";
    const struct {
        const char* what;
        mode_t file;
        uid_t owner;
        gid_t group;
        mode_t earlierLock;  // 0: none
        bool madeWhileWaiting;
        std::string refusal;  // FILE standing for the file's name
    } cases[] = {
        {"the file there before", 0644, 0, 0, 0, false, "cannot write FILE: Permission denied"},
        {"the file made while the change waits", 0644, 0, 0, 0644, true, "cannot write FILE: Permission denied"},
        {"a lock file no one else may open", 0644, 65534, 65534, 0600, false,
         "cannot open the lock file FILE.lock: Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Folder shared("writable_by_all", 0777);
        const std::string file = shared.path + "/reg.txt", lock = file + ".lock";
        const auto makeFile = [&] {
            put(file, otherSoftware(2));
            return ::chown(file.c_str(), c.owner, c.group) == 0 && ::chmod(file.c_str(), c.file) == 0 ? 0 : errno;
        };
        if (!c.madeWhileWaiting) {
            ASSERT_EQ(0, makeFile());
        }
        if (c.earlierLock) {
            put(lock, "");
            ASSERT_EQ(0, ::chmod(lock.c_str(), c.earlierLock));
        }
        const pid_t holder = c.madeWhileWaiting ? holdingTheLock(lock) : 0;
        const pid_t writer = ::fork();
        if (writer == 0) {
            // In the folder before the user changes, so that the folders above
            // it need not let nobody through; FILE is named from there.
            if (::chdir(shared.path.c_str()) != 0 || ::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 ||
                ::setuid(65534) != 0)
                ::_exit(2);
            const std::string error = updated("reg.txt", addKey, std::chrono::seconds(10));
            std::string expected = c.refusal;
            expected.replace(expected.find("FILE"), 4, "reg.txt");
            if (error != expected) std::fprintf(stderr, "%s\n", error.c_str());
            ::_exit(error == expected ? 0 : error.empty() ? 3 : 4);
        }
        if (c.madeWhileWaiting) {
            ::usleep(200 * 1000);
            EXPECT_EQ(0, makeFile());
            stopHolding(holder);
        }
        EXPECT_EQ(0, exitStatus(writer)) << "3: the change was made; 4: refused with another message; 2: it could not be run";
        EXPECT_EQ(otherSoftware(2), fileText(file));
        EXPECT_EQ(c.owner, statusOf(file).st_uid);
        EXPECT_EQ(c.group, statusOf(file).st_gid);
        EXPECT_EQ(c.file, statusOf(file).st_mode & 07777);
        if (!c.madeWhileWaiting && !c.earlierLock) {
            EXPECT_FALSE(std::filesystem::exists(lock));
        }
    }
}

// A lock that another process holds longer than a change waits fails the
// change, with a message that names the lock file and how long it waited;
// after a second of waiting the change says once on standard error what it
// waits for. The file stays as it was, and the lock, once released, is
// taken at once.
TEST_F(RegistryFileTest, ALockHeldLongerThanAChangeWaitsFailsTheChange) {
    put(file_, otherSoftware(3));
    const std::string before = fileText(file_), lock = file_ + ".lock";
    const std::string said = testsupport::tempFile("registry_file_stderr.txt");
    const pid_t holder = holdingTheLock(lock);
    ASSERT_GT(holder, 0);
    const std::string expected =
        "cannot lock " + lock + ": another process held it for 1500 ms, as long as a change waits";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(0, inChildWithinSeconds([&] {
                  const int out = ::open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
                  if (out < 0 || ::dup2(out, 2) != 2) return 2;
                  const std::string error = updated(file_, addKey, std::chrono::milliseconds(1500));
                  if (error == expected) return 0;
                  std::printf("%s\n", error.c_str());
                  std::fflush(stdout);
                  return 1;
              }));
    const auto waited = std::chrono::steady_clock::now() - start;
    stopHolding(holder);
    EXPECT_GE(waited, std::chrono::milliseconds(1500));
    EXPECT_LT(waited, std::chrono::seconds(10));
    EXPECT_EQ("registry stand-in: waiting for " + lock + ", which another process holds; giving up after 1500 ms\n",
              fileText(said));
    std::remove(said.c_str());
    EXPECT_EQ(before, fileText(file_));
    EXPECT_EQ("", updated(file_, addKey, std::chrono::milliseconds(0)));
    EXPECT_EQ(1u, keysOf(file_).count("SOFTWARE\\New"));
}

// The file is replaced by a new one at each change, which keeps what the
// old one was as far as the process may (a link at its name: the table of
// what lies at each name): the new file has the old one's owner (where the
// process may give a file away, as root) and permissions. A file of more
// names than one (hard links) is replaced under the name the registry uses
// alone: the other names keep the old file, as they would after any program
// that saves a file by replacing it.
TEST_F(RegistryFileTest, TheReplacedFileKeepsItsLinksOwnerAndPermissions) {
    put(file_, otherSoftware(2));
    ASSERT_EQ(0, ::chmod(file_.c_str(), 0604));
    // As root the file is given to another owner; otherwise it stays the
    // process's own.
    const bool givenAway = ::chown(file_.c_str(), 4321, 4322) == 0;
    const struct stat before = statusOf(file_);
    ASSERT_EQ(0, registerModule());
    const struct stat after = statusOf(file_);
    EXPECT_EQ(0604u, after.st_mode & 07777);
    EXPECT_EQ(before.st_uid, after.st_uid);
    EXPECT_EQ(before.st_gid, after.st_gid);
    if (givenAway) {
        EXPECT_EQ(4321u, after.st_uid);
    }

    const std::string old = fileText(file_);
    ASSERT_EQ(0, ::link(file_.c_str(), victim_.c_str()));
    ASSERT_EQ(0, unregisterModule());
    EXPECT_EQ(old, fileText(victim_));
    EXPECT_EQ(1u, statusOf(file_).st_nlink);
    EXPECT_FALSE(keysOf(file_).count(kModuleKey));
    if (!givenAway) return;

    // A writer that is neither root nor the file's owner cannot give the
    // copy the file's owner: the file becomes the writer's, its group kept
    // where the writer is a member, its mode kept, and named ACL entries give
    // the former owner and group what they had (who may do what after each
    // kind of writer's change: WhoeverChangesTheFileTheSameUsersMayReadAndWriteIt).
    const struct {
        const char* what;
        gid_t group;
        gid_t groupAfter;
        const char* acl;
    } writers[] = {
        {"a member of the file's group", 65534, 65534, "u::rw- u:4321:rw- g::rw- m::rw- o::rw-"},
        {"a writer of no group of the file's", 4322, 65534, "u::rw- u:4321:rw- g::rw- g:4322:rw- m::rw- o::rw-"},
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.what);
        const Folder folder("not_the_owner", 0777);
        put(folder / "reg.txt", otherSoftware(2));
        ASSERT_EQ(0, ::chown((folder / "reg.txt").c_str(), 4321, w.group));
        ASSERT_EQ(0, ::chmod((folder / "reg.txt").c_str(), 0666));
        EXPECT_EQ(0, asNobody(folder.path, [] {
                      setenv("KORVANT_REGISTRY_FILE", "reg.txt", 1);
                      return registerModule() == 0 ? 0 : 1;
                  }));
        const struct stat after = statusOf(folder / "reg.txt");
        EXPECT_EQ(65534u, after.st_uid);
        EXPECT_EQ(w.groupAfter, after.st_gid);
        EXPECT_EQ(0666u, after.st_mode & 07777);
        EXPECT_EQ(w.acl, aclOf(folder / "reg.txt"));
        expectOtherSoftware(keysOf(folder / "reg.txt"), 2);
    }
}

// No change leaves a file larger than the limit, which every change after
// would refuse: a change that would is refused whole and writes nothing, a
// change that makes a key leaves room for its values, so that a
// registration does not stop half-way with its key made and its values
// not, and removing a key, which shrinks the file, is always possible.
TEST_F(RegistryFileTest, NoChangeLeavesAFileTheNextChangeRefuses) {
    constexpr size_t kMax = port::registry_file::kMaxBytes, kRoom = port::registry_file::kRoomForValues;
    // Files of 8 MiB written and flushed again and again: in memory, where
    // the system has a file system there, not to a disk that others share;
    // in a folder of this test's own, removed with what it holds however the
    // test ends.
    struct InMemory {
        std::string folder;
        InMemory() {
            char name[] = "/dev/shm/korvant_registry_file-XXXXXX";
            if (::mkdtemp(name)) folder = name;
        }
        ~InMemory() {
            if (!folder.empty()) std::filesystem::remove_all(folder);
        }
    } const inMemory;
    const std::string file = inMemory.folder.empty() ? file_ : inMemory.folder + "/registry_file.txt";
    setenv("KORVANT_REGISTRY_FILE", file.c_str(), 1);
    // A file of other software of `size` bytes, after `text`: keys of long
    // paths, so that the file is read quickly in a debug build.
    const auto filled = [](size_t size, std::string text) {
        const std::string head = "K\tSOFTWARE\\Vendor\\Filler ", tail = " " + std::string(4000, 'x') + "\n";
        for (int i = 100000; text.size() + head.size() + 6 + tail.size() + 3 <= size; ++i)
            text += head + std::to_string(i) + tail;
        return text + "K\t" + std::string(size - text.size() - 3, 'y') + "\n";
    };
    struct Case {
        const char* what;
        size_t size;
        long registration;
    };
    for (const Case& c : {Case{"inside the room for values", kMax - kRoom + 1000, kFailure},
                          Case{"below the room for values", kMax - kRoom - 1000, 0}}) {
        SCOPED_TRACE(c.what);
        const std::string text = filled(c.size, "");
        ASSERT_EQ(c.size, text.size());
        put(file, text);
        EXPECT_EQ(c.registration, registerModule());
        const std::string after = fileText(file);
        EXPECT_LE(after.size(), kMax);
        if (c.registration == 0) {
            EXPECT_EQ(5u, keysOf(file).at(kModuleKey).values.size());
        } else {
            EXPECT_TRUE(text == after);
        }
        EXPECT_EQ(0, unregisterModule());
        EXPECT_FALSE(keysOf(file).count(kModuleKey));
    }

    // In a file at the limit, a value that would cross it is refused with
    // its reason, and the module's key is removed.
    std::remove(file.c_str());
    ASSERT_EQ(0, registerModule());
    const std::string text = filled(kMax, fileText(file) + "K\tSOFTWARE\\Other\n");
    ASSERT_EQ(kMax, text.size());
    put(file, text);
    const auto setValue = [](std::vector<Key>& keys) {
        for (Key& key : keys)
            if (key.path == "SOFTWARE\\Other") key.values["Name"] = {1, {'1', 0}};
        return true;
    };
    EXPECT_EQ("cannot write " + file + ": the change would make it larger than the 8 MiB a registry file may hold",
              updated(file, setValue));
    EXPECT_TRUE(text == fileText(file));
    EXPECT_EQ(0, unregisterModule());
    EXPECT_FALSE(keysOf(file).count(kModuleKey));
    // Below the limit, within the room a new key leaves for its values.
    EXPECT_EQ("cannot write " + file + ": a new key must leave 64 KiB for its values below the 8 MiB a registry file may hold",
              updated(file, addKey));
}

// A change that an exception (memory running out) or a thread's
// cancellation ends half-way releases what it took: no file descriptor
// stays open, no FILE.new stays, the file stays as it was and the next
// change takes the lock. A thread cancelled while it waits for the lock
// ends at once.
TEST_F(RegistryFileTest, AChangeEndedHalfWayReleasesItsFilesAndLock) {
    put(file_, otherSoftware(3));
    const std::string before = fileText(file_);
    struct Run {
        std::string file;
        std::function<bool(std::vector<Key>&)> change;
        bool threw = false;
    };
    const auto inThread = [](void* argument) -> void* {
        Run& run = *static_cast<Run*>(argument);
        try {
            updated(run.file, run.change);
        } catch (const std::bad_alloc&) {
            run.threw = true;
        }
        return nullptr;
    };
    const int descriptors = openDescriptors();
    for (FlushFault fault : {FlushFault::Throw, FlushFault::Cancel}) {
        SCOPED_TRACE(fault == FlushFault::Throw ? "an exception" : "a cancellation");
        Run run{file_, addKey};
        flushFault = fault;
        pthread_t thread;
        ASSERT_EQ(0, ::pthread_create(&thread, nullptr, inThread, &run));
        void* result = nullptr;
        ASSERT_EQ(0, ::pthread_join(thread, &result));
        EXPECT_EQ(fault == FlushFault::Cancel, result == PTHREAD_CANCELED);
        EXPECT_EQ(fault == FlushFault::Throw, run.threw);
        EXPECT_EQ(FlushFault::None, flushFault);
        EXPECT_EQ(descriptors, openDescriptors());
        EXPECT_FALSE(exists(file_ + ".new"));
        EXPECT_EQ(before, fileText(file_));
    }
#if !defined(KORVANT_SANITIZED_BUILD)
    // A thread cancelled while it waits for the lock, which another process
    // holds, ends at once, the lock still held. (Not under the address
    // sanitizer: the cancellation acts inside the C library, where the
    // sanitizer cannot be told of the unwinding.)
    const pid_t holder = holdingTheLock(file_ + ".lock");
    ASSERT_GT(holder, 0);
    Run run{file_, addKey};
    pthread_t thread;
    ASSERT_EQ(0, ::pthread_create(&thread, nullptr, inThread, &run));
    ::usleep(100 * 1000);
    ASSERT_EQ(0, ::pthread_cancel(thread));
    timespec deadline{};
    ::clock_gettime(CLOCK_REALTIME, &deadline);
    deadline.tv_sec += 5;
    void* result = nullptr;
    const int ended = ::pthread_timedjoin_np(thread, &result, &deadline);
    EXPECT_EQ(0, ended) << "the cancelled thread still waits for the lock";
    stopHolding(holder);
    if (ended != 0) {
        ASSERT_EQ(0, ::pthread_join(thread, &result));
    }
    EXPECT_EQ(PTHREAD_CANCELED, result);
    EXPECT_EQ(descriptors, openDescriptors());
    EXPECT_EQ(before, fileText(file_));
#endif
    EXPECT_EQ("", updated(file_, addKey));
    EXPECT_EQ(1u, keysOf(file_).count("SOFTWARE\\New"));
}

// Writers killed at random moments of their changes leave the file whole,
// with every key of other software; a copy one of them left is removed by
// the next change.
TEST_F(RegistryFileTest, WritersKilledAtRandomMomentsLeaveTheFileWhole) {
    put(file_, otherSoftware(50));
    std::srand(7);
    for (int round = 0; round < 20; ++round) {
        std::vector<pid_t> writers;
        for (int i = 0; i < 4; ++i) {
            const pid_t child = ::fork();
            if (child == 0) {
                for (;;) {
                    registerModule();
                    unregisterModule();
                }
            }
            writers.push_back(child);
        }
        ::usleep(static_cast<useconds_t>(1000 + std::rand() % 20000));
        for (pid_t writer : writers) {
            ::kill(writer, SIGKILL);
            ::waitpid(writer, nullptr, 0);
        }
        expectOtherSoftware(keysOf(file_), 50);
    }
    ASSERT_EQ(0, registerModule());
    EXPECT_FALSE(exists(file_ + ".new"));
    EXPECT_EQ(5u, keysOf(file_).at(kModuleKey).values.size());
    expectOtherSoftware(keysOf(file_), 50);
}

// KORVANT_REGISTRY_FILE set but empty names no file: the stand-in's keys
// live in the process, as without it, for the module and for the inspector.
TEST(RegistryFileSetting, AnEmptySettingIsNoSetting) {
    setenv("KORVANT_REGISTRY_FILE", "", 1);
    EXPECT_FALSE(port::registry_file::fromEnvironment().has_value());
    port::standin::clearRegistry();
    EXPECT_EQ(0, registerModule());
    EXPECT_TRUE(port::standin::keyExists(kModuleKey));
    EXPECT_EQ(0, unregisterModule());
    EXPECT_FALSE(port::standin::keyExists(kModuleKey));
    unsetenv("KORVANT_REGISTRY_FILE");

    const std::string dtmhost = testsupport::quoted(KORVANT_DTMHOST_PATH);
    int status = -1;
    const std::string inMemory =
        "registry in memory only, gone when dtmhost ends: KORVANT_REGISTRY_FILE=FILE keeps it in a file\n";
    EXPECT_EQ("register 0\n" + inMemory,
              testsupport::shellOutput("KORVANT_REGISTRY_FILE= " + dtmhost + " register 2>&1", status));
    EXPECT_EQ(0, status);
    EXPECT_EQ("unregister 0\n" + inMemory,
              testsupport::shellOutput("KORVANT_REGISTRY_FILE= " + dtmhost + " unregister 2>&1", status));
    EXPECT_EQ(0, status);
    const std::string unset =
        testsupport::shellOutput("env -u KORVANT_REGISTRY_FILE " + dtmhost + " register --registry 2>&1", status);
    EXPECT_EQ(2, status);
    EXPECT_EQ(unset, testsupport::shellOutput("KORVANT_REGISTRY_FILE= " + dtmhost + " register --registry 2>&1", status));
    EXPECT_EQ(2, status);
}

}  // namespace
#endif
