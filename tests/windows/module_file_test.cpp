// The built DLL as Windows sees it: its export table and its resources.
#include "frame/identity.h"
#include "tests/windows/windows_support.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Resources are looked up in exactly this language, so a resource kept only in another language
// counts as absent here; 1031 is 0x0407, the language half of the "040704b0" block queried for the
// version texts.
constexpr WORD kGerman = MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN);  // 1031

// Loads the module for the length of one test and frees it only when the load succeeded. `at`
// turns a relative virtual address into a pointer, because a loaded image's handle is its base
// address and its sections lie at their RVAs from it.
struct Library {
    explicit Library(const std::string& path) : handle(LoadLibraryA(path.c_str())) {}
    ~Library() {
        if (handle) FreeLibrary(handle);
    }
    const BYTE* at(DWORD address) const { return reinterpret_cast<const BYTE*>(handle) + address; }
    HMODULE handle;
};

// A resource's bytes in German; nothing when it is not there.
std::string resource(const Library& library, LPCSTR type, int id) {
    // Asks for the German variant only; a null result becomes the empty string. The bytes are
    // copied out, so the result outlives the loaded module.
    HRSRC found = FindResourceExA(library.handle, type, MAKEINTRESOURCEA(id), kGerman);
    if (!found) return {};
    auto data = static_cast<const char*>(LockResource(LoadResource(library.handle, found)));
    return std::string(data, SizeofResource(library.handle, found));
}

class ModuleFile : public ::testing::Test {
protected:
    Library module{windows_test::builtModule()};
};

TEST_F(ModuleFile, ExportsExactlyTheFiveFunctionsByNameAtTheirOrdinals) {
    ASSERT_NE(nullptr, module.handle);
    // The DOS header's e_lfanew is the offset of the NT headers, from which the data directory
    // gives the export directory's RVA.
    auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(module.at(0));
    auto headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(module.at(dos->e_lfanew));
    auto exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(
        module.at(headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress));
    // AddressOfNames holds RVAs of the names, and AddressOfNameOrdinals the matching indexes into
    // the function table. Adding Base turns an index into an ordinal: with a Base of 3, index 2 is
    // ordinal 5.
    auto names = reinterpret_cast<const DWORD*>(module.at(exports->AddressOfNames));
    auto ordinals = reinterpret_cast<const WORD*>(module.at(exports->AddressOfNameOrdinals));

    std::map<std::string, DWORD> table;
    for (DWORD i = 0; i < exports->NumberOfNames; ++i)
        table[reinterpret_cast<const char*>(module.at(names[i]))] = exports->Base + ordinals[i];
    EXPECT_EQ((std::map<std::string, DWORD>{{"DllRegisterServer", 3},
                                            {"DllUnregisterServer", 4},
                                            {"GetAttributeCalcDataCategory", 5},
                                            {"GetAttributeCalculation", 6},
                                            {"GetInformation", 7}}),
              table);
    // The five named ordinals 3 to 7 fill the address table exactly, so no entry is exported by
    // ordinal alone.
    EXPECT_EQ(5u, exports->NumberOfFunctions);  // none without a name
    // Each function must resolve to the same address by name and by ordinal. MAKEINTRESOURCEA
    // leaves the high word zero, so GetProcAddress treats the value as an ordinal.
    for (const auto& [name, ordinal] : table)
        EXPECT_EQ(GetProcAddress(module.handle, name.c_str()),
                  GetProcAddress(module.handle, MAKEINTRESOURCEA(ordinal)))
            << name;
}

TEST_F(ModuleFile, CarriesTheTwoBitmapsInTheirSizesWith256Colours) {
    for (auto [id, height] : {std::pair{identity::kLogoBitmapId, 147}, {identity::kDeviceBitmapId, 189}}) {
        // A bitmap resource starts at its BITMAPINFOHEADER, with no file header before it.
        std::string bitmap = resource(module, MAKEINTRESOURCEA(2), id);  // RT_BITMAP
        // This is a lower bound, with the palette left out. At 8 bits a 128-pixel row is 128 bytes
        // and needs no padding, so 147 rows need 18816 bytes.
        ASSERT_GE(bitmap.size(), sizeof(BITMAPINFOHEADER) + 128 * height) << id;
        auto header = reinterpret_cast<const BITMAPINFOHEADER*>(bitmap.data());
        EXPECT_EQ(128, header->biWidth) << id;
        EXPECT_EQ(height, header->biHeight) << id;
        EXPECT_EQ(8, header->biBitCount) << id;
        EXPECT_EQ(256u, header->biClrUsed) << id;
    }
}

#pragma pack(push, 2)
// Packing at 2 gives the 14-byte entry of an icon group resource. Its last field is the resource
// id of the icon, not a file offset.
struct IconGroupEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
struct IconGroup {
    WORD reserved, type, count;
    IconGroupEntry entries[1];
};
#pragma pack(pop)

TEST_F(ModuleFile, CarriesOneIconOf16By16PixelsIn256Colours) {
    std::string group = resource(module, MAKEINTRESOURCEA(14), identity::kIconGroupId);  // RT_GROUP_ICON
    // The 6-byte header plus one entry makes 20 bytes, so an equal size means exactly one entry.
    ASSERT_EQ(sizeof(IconGroup), group.size());
    auto icon = reinterpret_cast<const IconGroup*>(group.data());
    // Type 1 marks icons; cursors have 2.
    EXPECT_EQ(1, icon->type);
    ASSERT_EQ(1, icon->count);
    const IconGroupEntry& entry = icon->entries[0];
    EXPECT_EQ(16, entry.width);
    EXPECT_EQ(16, entry.height);
    EXPECT_EQ(8, entry.bitCount);
    EXPECT_EQ(1, entry.id);
    // The entry's byte count must match the size of the icon resource it names.
    EXPECT_EQ(entry.bytes, resource(module, MAKEINTRESOURCEA(3), 1).size());  // RT_ICON
}

TEST_F(ModuleFile, HoldsTheMakersNameInCapitalsAsString1000) {
    // Strings are kept sixteen to a block, each with its length before it.
    std::string block = resource(module, MAKEINTRESOURCEA(6), 1000 / 16 + 1);  // RT_STRING
    auto text = reinterpret_cast<const wchar_t*>(block.data());
    // Each string is a 16-bit length followed by that many UTF-16 units, with no terminator; the
    // loop steps over the eight strings before it.
    for (int index = 0; index < 1000 % 16; ++index) text += 1 + *text;
    EXPECT_EQ(L"TORVANI", std::wstring(text + 1, *text));
}

TEST_F(ModuleFile, HasTheVersionOfItsModuleInformationAndItsTexts) {
    // GetFileVersionInfoA picks a language by itself, so the German version resource is checked
    // for directly first.
    ASSERT_FALSE(resource(module, MAKEINTRESOURCEA(16), 1).empty());  // RT_VERSION, in German
    std::string path = windows_test::builtModule();
    std::vector<char> version(GetFileVersionInfoSizeA(path.c_str(), nullptr));
    ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, DWORD(version.size()), version.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT size = 0;
    ASSERT_TRUE(VerQueryValueA(version.data(), "\\", reinterpret_cast<void**>(&fixed), &size));
    for (auto [high, low] : {std::pair{fixed->dwFileVersionMS, fixed->dwFileVersionLS},
                             {fixed->dwProductVersionMS, fixed->dwProductVersionLS}})
        EXPECT_EQ(identity::moduleVersion().ptr(), std::to_string(HIWORD(high)) + "." + std::to_string(LOWORD(high)) +
                                                       "." + std::to_string(HIWORD(low)) + "." +
                                                       std::to_string(LOWORD(low)));

    std::map<std::string, std::string> texts = {{"CompanyName", "TORVANI"},
                                                {"FileDescription", "MPXPBAttrCalc"},
                                                {"InternalName", "MPXTVPB15290101"},
                                                {"OriginalFilename", "MPXTVPB15290101.dll"},
                                                {"ProductName", "Morphax generated DTM"}};
    for (const auto& [name, expected] : texts) {
        char* value = nullptr;
        // 0407 is German, and 04b0 is code page 1200, UTF-16.
        std::string query = "\\StringFileInfo\\040704b0\\" + name;
        ASSERT_TRUE(VerQueryValueA(version.data(), query.c_str(), reinterpret_cast<void**>(&value), &size)) << name;
        EXPECT_STREQ(expected.c_str(), value) << name;
    }
}

}  // namespace
