// The fuzz driver: reads an input of any bytes as a script of requests a host
// could make of the module (current values of every kind, objects of any
// 32-bit identifier, kind and name through any operation, validity
// questions, method runs on a scripted runtime, host and library faults,
// detaching and building again) and runs it on one module, built once per
// process on the stand-in host. The libFuzzer target (tests/fuzz) and a
// seeded random test share it; it needs no test framework.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Runs one input, then puts the module and host back as they were and checks
// that nothing the input made is left and that the module still answers as
// before. Returns what went wrong, empty where nothing did.
std::string fuzzOne(const uint8_t* data, size_t size);

// The seed inputs: host values of every kind at their limits (1e308, NaN,
// -1e20, infinities, INT_MIN and INT_MAX, empty and overlong texts ...) as
// every variable's value, read by a page, a variable, a validity question and
// the methods that convert named parameters. Each is a name and the input.
// tests/fuzz/seeds holds them, one file each.
std::vector<std::pair<std::string, std::string>> fuzzSeeds();

// Deletes the module and host the inputs ran on (the next input makes them
// anew).
void fuzzTearDown();

}  // namespace testsupport
