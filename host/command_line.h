// The inspector's command line. One table declares every option once, with
// the value it shows and the parser that reads it, and every command with
// the options it takes (each with one line on what it does there) and the
// handler that runs it; the usage, the parsing and the dispatch all come
// from these rows. A line is read whole before the module is loaded: a line
// that cannot be served is a UsageError (exit status 2).
#pragma once

#include "host/stand_in_host.h"
#include "platform/ddlib/ddlib.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace inspector {

// A command line that cannot be served: exit status 2, one line on standard
// error that names the option and the value at fault.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws the UsageError `OPTION "VALUE": WHAT`, the value's bytes escaped.
[[noreturn]] void usageError(const std::string& option, const std::string& value, const std::string& what);

// A whole integer of the command line: an optional sign, then decimal digits
// or 0x and hexadecimal digits, and nothing else, within [low, high]. Null
// where the text is no such integer; `outOfRange` tells whether it is an
// integer outside.
std::optional<int64_t> wholeInteger(const std::string& text, int64_t low, int64_t high, bool* outOfRange = nullptr);

// A name of the command line that must name an object of the description
// (of `kind`, where it is given), checked once the module is loaded.
struct NameUse {
    std::string option;
    std::string name;
    std::optional<enumDDObjectKind> kind;
    const char* what;
};

// What a command line gives the command it names.
struct Invocation {
    // The program as it was started, as the commands that the output, the
    // usage and the usage errors suggest name it (program_output::startedAs).
    std::string program = "dtmhost";
    std::string modulePath;
    // Whether modulePath is the module beside dtmhost's program file (no
    // --module given).
    bool moduleBesideProgram = false;
    // The objects after the command, as many as its usage shows.
    std::vector<std::string> targets;
    // The host's current values (--set), in the order given.
    std::vector<std::pair<std::string, CDDCommonVariant>> values;
    std::vector<NameUse> names;
    standin::RuntimeScript script;
    bool trace = false;
    bool continueOnFailure = false;
    bool codeNames = false;
    bool showRegistry = false;
    bool version = false;
    int argument = 0;
};

// A command's work: it prints what it found and answers the exit status.
using Handler = int (*)(const Invocation&);

// What a command line asks for: the usage (--help anywhere on the line),
// or a command's handler with what the line gives it.
struct CommandLine {
    std::string help;
    Handler handler = nullptr;
    Invocation invocation;
};

// Reads `args` (the arguments after the program's name) whole; an option
// that takes a value is given it as the next argument or after "="
// (--module=PATH). `program` is Invocation::program. Throws UsageError;
// std::runtime_error where no --module is given and the system does not
// tell where the program's file is.
CommandLine readCommandLine(const std::string& program, const std::vector<std::string>& args);

// The commands as the usage lists them, one line each: PREFIX, the command
// and its objects in a column `width` wide, then what it does.
std::string commandList(const std::string& prefix, size_t width);
// The line after that list, with `program` started as typed: where to read
// more.
std::string moreHelp(const std::string& program);

}  // namespace inspector
