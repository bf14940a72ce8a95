// The words of the library's codes, as `dtmhost --names` prints them beside
// the codes (docs/inspector.md gives the same legend).
#pragma once

#include <string>

namespace inspector {

// `json`, one JSON object as the inspector prints it, with a member
// "<key>Name" after each code member that has a legend ("kind", "typeCode",
// a type's "code", "handling", "classes", "access", "operation",
// "qualifications", "blockType", "blockKind"; "<key>Names" after a list of
// codes). Everything else is left byte for byte as it was.
std::string withCodeNames(const std::string& json);

// The word of an object kind ("variable", "edit display"; "kind N" for a
// code without one), as --names prints it beside "kind".
std::string kindName(long kind);

}  // namespace inspector
