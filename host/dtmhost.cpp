// dtmhost: the inspector. It loads the built module through its exports, as
// a host does, on the stand-in host, and shows what the module holds. The
// command line is read by host/command_line.cpp, the commands are
// host/commands.cpp; this file runs the one the line names, writes its
// output, and knows the revision the program was built from.
#include "host/command_line.h"
#include "host/commands.h"
#include "host/module_loader.h"
#include "korvant_revision.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The standard output's buffer: it keeps the reason of the first write
// that failed, for the one message at the end.
class OutputBuffer : public std::streambuf {
public:
    OutputBuffer() { setp(buffer_, buffer_ + sizeof buffer_); }
    ~OutputBuffer() override { sync(); }
    // 0 while every write succeeded; else the first failure's errno (EIO
    // where it gave none).
    int failure() const { return failure_; }

protected:
    int_type overflow(int_type c) override {
        if (sync() != 0) return traits_type::eof();
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
        return c;
    }
    int sync() override {
        const size_t size = static_cast<size_t>(pptr() - pbase());
        setp(buffer_, buffer_ + sizeof buffer_);
        if (failure_) return -1;
        errno = 0;
        if (std::fwrite(buffer_, 1, size, stdout) == size && std::fflush(stdout) == 0) return 0;
        failure_ = errno ? errno : EIO;
        return -1;
    }

private:
    char buffer_[1 << 16];
    int failure_ = 0;
};

// Writes what is still buffered of the output; false, with a message, where
// the output could not be written whole (a full disk, a closed pipe).
bool outputWritten(OutputBuffer& output) {
    std::cout.flush();
    if (!output.failure()) return true;
    std::cerr << "dtmhost: cannot write the output: " << std::strerror(output.failure()) << "\n";
    return false;
}

}  // namespace

const char* inspector::commands::revision() { return KORVANT_REVISION; }

int main(int argc, char** argv) {
    OutputBuffer output;
    std::streambuf* standard = std::cout.rdbuf(&output);
    int status;
    inspector::CommandLine line;
    try {
        line = inspector::readCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        if (line.handler) {
            status = line.handler(line.invocation);
        } else {
            std::cout << line.help;
            status = 0;
        }
    } catch (const inspector::UsageError& error) {
        std::cerr << "dtmhost: " << error.what() << "\n";
        status = 2;
    } catch (const standin::LoadError& error) {
        std::cerr << "dtmhost: " << error.what()
                  << (line.invocation.moduleBesideProgram
                          ? " (the module beside dtmhost's program file; --module PATH names another)\n"
                          : "\n");
        status = 1;
    } catch (const std::exception& error) {
        std::cerr << "dtmhost: " << error.what() << "\n";
        status = 1;
    }
    const bool written = outputWritten(output);
    std::cout.rdbuf(standard);
    return written ? status : 1;
}
