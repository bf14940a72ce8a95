// The inspector's commands. Each loads the module through its exports, as a
// host does, runs it on the stand-in host and prints what it holds
// (docs/inspector.md tells the output); each answers the exit status.
#pragma once

#include "host/command_line.h"

namespace inspector::commands {

// The revision of the sources this program was built from (with main).
const char* revision();

// The line without a command: the module's identity in words, its objects
// by kind and the commands; with --version the versions only.
int about(const Invocation& given);
int info(const Invocation& given);
int registerServer(const Invocation& given);
int unregisterServer(const Invocation& given);
int objects(const Invocation& given);
int show(const Invocation& given);
int dump(const Invocation& given);
int run(const Invocation& given);
int validity(const Invocation& given);
int handover(const Invocation& given);

}  // namespace inspector::commands
