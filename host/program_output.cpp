/*
 * Implements the shared output helpers: shown escapes command-line bytes for messages, startedAs
 * quotes the program's name for the chosen shell, and versions loads the module to read its
 * version texts. CheckedOutput puts itself in place of std::cout's buffer, so every write goes
 * straight to the C library's stdout through fwrite and fflush. The first errno that fails is
 * kept, after which xsputn writes nothing and sync returns -1, so that written reports that first
 * reason at the end.
 */
#include "host/program_output.h"

#include "host/module_loader.h"
#include "platform/ddlib/json.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string_view>

namespace program_output {

std::string shown(const std::string& bytes) {
    static const char hex[] = "0123456789ABCDEF";
    // For example, the bytes a, a quote and a line feed come out as "a\"\x0A".
    std::string out = "\"";
    for (unsigned char c : bytes) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7F) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string startedAs(const char* argv0, const char* name, Shell shell) {
    // An empty argv0 counts as none, so `name` is used instead.
    const std::string word = argv0 && *argv0 ? argv0 : name;
    // The characters besides letters and digits that the shell reads as
    // they are, outside quotes.
    const std::string_view asTheyAre = shell == Shell::posix ? "/._-+,:@%=" : "\\:._-~'";
    const bool plain = std::all_of(word.begin(), word.end(), [&](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               asTheyAre.find(c) != std::string_view::npos;
    });
    if (plain) return word;
    if (shell == Shell::cmd) {
        // What cmd reads within double quotes too (program_output.h).
        const bool quotable = std::none_of(word.begin(), word.end(), [](unsigned char c) {
            return c == '"' || c == '%' || (c < 0x20 && c != '\t') || c == 0x7F;
        });
        // Where the word holds a character that cmd reads even within double quotes, the bare
        // `name` is given instead.
        return quotable ? "\"" + word + "\"" : std::string(name);
    }
    std::string out = "'";
    // Each single quote closes the quotes, adds an escaped quote and opens them again: it's
    // becomes 'it'\''s'.
    for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string versions(const char* program, const char* revision, const std::string& modulePath) {
    standin::ModuleLoader loader(modulePath);
    // The module's object goes before the module's code does.
    const std::unique_ptr<ModuleInformationInterface> information = loader.information();
    return std::string(program) + " revision " + revision + "\nmodule " +
           ddlib::cp1252ToUtf8(information->getModuleVersion().bytes()) + " (short version " +
           ddlib::cp1252ToUtf8(information->getShortVersion().bytes()) + ") " +
           standin::pathText(information->getModulePath().bytes()) + "\n";
}

// The buffer std::cout had is kept so that the destructor can put it back.
CheckedOutput::CheckedOutput() : standard_(std::cout.rdbuf(this)) {}

CheckedOutput::~CheckedOutput() {
    sync();
    std::cout.rdbuf(standard_);
}

bool CheckedOutput::written(const char* program) {
    std::cout.flush();
    sync();
    if (!failure_) return true;
    std::fprintf(stderr, "%s: cannot write the output: %s\n", program, std::strerror(failure_));
    return false;
}

void CheckedOutput::fail() {
    // Only the first failure is kept, and a failing write that left errno at 0 is recorded as EIO.
    if (!failure_) failure_ = errno ? errno : EIO;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type c) {
    // An EOF here is only a request to flush; not_eof reports success without writing anything.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize CheckedOutput::xsputn(const char* text, std::streamsize size) {
    if (failure_) return 0;
    // errno is cleared first so that a stale value is not taken as this write's reason.
    errno = 0;
    const size_t written = std::fwrite(text, 1, static_cast<size_t>(size), stdout);
    if (written != static_cast<size_t>(size)) fail();
    return static_cast<std::streamsize>(written);
}

int CheckedOutput::sync() {
    if (failure_) return -1;
    errno = 0;
    // ferror also catches an error that an earlier write left on stdout.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    fail();
    return -1;
}

}  // namespace program_output
