// dtmhost: the inspector. It loads the built module through its exports, as
// a host does, on the stand-in host, and shows what the module holds. The
// command line is read by host/command_line.cpp, the commands are
// host/commands.cpp; this file runs the one the line names, writes its
// output, and knows the revision the program was built from.
#include "host/command_line.h"
#include "host/commands.h"
#include "host/module_loader.h"
#include "host/program_output.h"
#include "korvant_revision.h"

#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

const char* inspector::commands::revision() { return KORVANT_REVISION; }

int main(int argc, char** argv) {
    program_output::CheckedOutput output;
    int status;
    inspector::CommandLine line;
    try {
        line = inspector::readCommandLine(program_output::startedAs(argv[0], "dtmhost"),
                                          std::vector<std::string>(argv + 1, argv + argc));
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
    return output.written("dtmhost") ? status : 1;
}
