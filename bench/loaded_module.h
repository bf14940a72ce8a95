// The module as a host has it: loaded from its file through its exports,
// initialised on the stand-in host and built. The benchmarks and the full
// pass measure through it only, never through the module's own code.
#pragma once

#include "host/module_loader.h"
#include "host/stand_in_host.h"

#include <memory>
#include <string>
#include <vector>

namespace bench {

constexpr int kContext = 1;

// The built module's file: $KORVANT_MODULE, or the file the build made
// where it is unset. Set but empty, it names no file: std::runtime_error.
std::string modulePath();

class LoadedModule {
public:
    // Loads the module and, where `build`, initialises it and runs buildAll.
    explicit LoadedModule(bool build = true);
    ~LoadedModule();
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    standin::StandInHost& host() { return host_; }
    AttributeCalculationInterface& module() { return *module_; }
    void buildAll();

    // The definitions the host received at buildAll, in order.
    std::vector<const CDDDefinition*> announced() const;
    // A new object of the definition's kind, filled through the slot a host
    // calls for that kind; null where the module gave back another object.
    std::unique_ptr<CDDObject> fill(const CDDDefinition& definition);
    // The validity operation of the definition's kind (variables, methods and
    // menus); true for other kinds.
    bool validity(const CDDObject& object);
    // The method run on the scripted runtime; its result.
    int run(const CDDDefinition& method);

    // Sets the current values under which the rules that read take their
    // longer paths (Korvant 10, manufacturer-specific ident number, service
    // access).
    void setLongPathValues();

private:
    standin::ModuleLoader loader_;
    standin::StandInHost host_;
    std::unique_ptr<AttributeCalculationInterface> module_;
};

// One full pass as a host makes it: load, init, buildAll, every object
// filled once, every validity question asked once. Returns a number that
// depends on all of it, so that nothing is left out.
long fullPass();

}  // namespace bench
