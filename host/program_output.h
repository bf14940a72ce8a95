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

// The program as it was started (`argv0`; `name` where the system gave
// none, or an empty one), as the commands that its usage, its hints and
// its suggestions show begin with it: typed as shown, from where it was
// started, they start it the same way. It stands as it is where it holds
// only letters, digits and characters no shell reads (/._-+,:@%=), else in
// single quotes, each single quote of it ended, escaped and begun again.
std::string startedAs(const char* argv0, const char* name);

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
