// What the programs of the host side (dtmhost, korvant_bench) share of
// their messages and output: the bytes of a command line as a message shows
// them, the program's name in the commands a message suggests, what
// --version prints, and a standard output that tells, at the end, whether
// all of it was written.
#pragma once

#include <streambuf>
#include <string>

namespace program_output {

// Bytes from the command line as a message shows them: quoted, a quote or a
// backslash after a backslash, every byte that is not printable ASCII as
// \xNN.
std::string shown(const std::string& bytes);

// The command interpreter that the commands a program suggests are typed
// into: a POSIX shell, or on Windows cmd.exe (a line typed there or a line
// of a .bat file alike).
enum class Shell { posix, cmd };

// This build's: cmd.exe where the program is built for Windows.
#if defined(_WIN32)
inline constexpr Shell kShell = Shell::cmd;
#else
inline constexpr Shell kShell = Shell::posix;
#endif

// The program as it was started (`argv0`; `name` where the system gave
// none, or an empty one), as the commands that its usage, its hints and
// its suggestions show begin with it: typed as shown, from where it was
// started, they start it the same way (but where cmd.exe cannot be given
// it, below).
//
// For a POSIX shell it stands as it is where it holds only letters, digits
// and characters no shell reads (/._-+,:@%=), else in single quotes, each
// single quote of it ended, escaped and begun again.
//
// For cmd.exe it stands as it is where it holds only letters, digits and
// \:._-~' (a single quote means nothing to cmd), else in double quotes,
// within which cmd reads as they are a space, a tab, its operators and
// escape (&|<>^), parentheses, the separators , ; = and the / that begins
// a switch, and ! too while delayed expansion is off (as it is unless cmd
// is started with /V:ON or a .bat file turns it on). Within double quotes
// too cmd expands % (a typed line keeps a lone % as it is, a .bat file
// wants it doubled), a double quote ends them, and a line feed or a
// carriage return ends the line: no word names a path that holds one of
// these, or a control character other than a tab, for a typed line and a
// .bat file alike. The program is then named `name`, which starts it only where cmd
// finds it under that name, in the current folder or on PATH.
std::string startedAs(const char* argv0, const char* name, Shell shell = kShell);

// What `PROGRAM --version` prints: the revision of the sources the program
// was built from, then the version texts of the module at `modulePath`
// (loaded through its exports) with its file as the module names it:
//   PROGRAM revision REVISION
//   module VERSION (short version SHORT) FILE
// Throws what loading the module throws.
std::string versions(const char* program, const char* revision, const std::string& modulePath);

// The program's standard output while it lives: std::cout writes through to
// the C library's standard output (so that what a library writes there with
// printf stays in order with it), and the reason of the first write that
// failed is kept; nothing more is written after it. It ends as it began:
// std::cout on its own buffer again.
class CheckedOutput : public std::streambuf {
public:
    CheckedOutput();
    ~CheckedOutput() override;
    CheckedOutput(const CheckedOutput&) = delete;
    CheckedOutput& operator=(const CheckedOutput&) = delete;

    // Writes what is still buffered; false, with "PROGRAM: cannot write the
    // output: REASON" on standard error, where the output could not be
    // written whole (a full disk, a closed pipe).
    bool written(const char* program);

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize size) override;
    int sync() override;

private:
    void fail();
    std::streambuf* standard_;
    int failure_ = 0;  // the first failure's errno (EIO where it gave none)
};

}  // namespace program_output
