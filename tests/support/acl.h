// POSIX access ACLs in the kernel's form (the extended attribute
// system.posix_acl_access: a 4-byte version, then entries of a 2-byte tag,
// 2-byte permissions and a 4-byte id, little-endian) and as the tests write
// them: `u::rw- u:1:rw- g::r-- m::rw- o::---`, the kernel's order.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace testsupport {

// An entry as setfacl takes it: its tag (0x01 the owner, 0x02 a user, 0x04
// the owning group, 0x08 a group, 0x10 the mask, 0x20 others), its
// permissions (4 read, 2 write, 1 execute) and the id of the user or group
// it names (0 for the others).
using AclEntry = std::array<unsigned, 3>;

// `bytes` as text; "" for none.
inline std::string aclText(std::string_view bytes) {
    std::string text;
    for (size_t at = 4; at + 8 <= bytes.size(); at += 8) {
        const auto word = [&](size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[at + i])); };
        const unsigned tag = word(0) | word(1) << 8, perm = word(2) | word(3) << 8;
        const unsigned id = word(4) | word(5) << 8 | word(6) << 16 | word(7) << 24;
        const char* kind = tag == 0x01 || tag == 0x02 ? "u" : tag == 0x04 || tag == 0x08 ? "g" : tag == 0x10 ? "m" : "o";
        text += (text.empty() ? "" : " ") + std::string(kind) + ":" + (tag == 0x02 || tag == 0x08 ? std::to_string(id) : "") +
                ":" + (perm & 4 ? "r" : "-") + (perm & 2 ? "w" : "-") + (perm & 1 ? "x" : "-");
    }
    return text;
}

// The kernel's form of `entries`, in the order given.
inline std::string aclBytes(std::initializer_list<AclEntry> entries) {
    std::string bytes{'\x02', '\0', '\0', '\0'};
    for (const auto& [tag, perm, id] : entries)
        for (unsigned word : {tag | perm << 16, id})
            for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(word >> shift & 0xFF);
    return bytes;
}

}  // namespace testsupport
