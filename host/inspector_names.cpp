/*
 * Adds readable names after the numeric code members of JSON text, and names single kinds. Namer
 * scans the text with a small recursive reader and copies it character by character. After each
 * member that wordsFor recognises, it appends a "<key>Name" string, or a "<key>Names" array for a
 * list, taken from that code's legend. Codes missing from a legend come out as the legend's
 * unnamed word plus the number as written. Broken structure throws std::runtime_error.
 */
#include "host/inspector_names.h"

#include "platform/ddlib/ddenums.h"

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <vector>

namespace inspector {
namespace {

using Legend = std::map<long, const char*>;

// Used for the outermost "kind" member and by kindName.
const Legend kKinds = {
    {ddKindVariable, "variable"},     {ddKindCommand, "command"},
    {ddKindMenu, "menu"},             {ddKindEditDisplay, "edit display"},
    {ddKindMethod, "method"},         {ddKindRefresh, "refresh relation"},
    {ddKindUnit, "unit relation"},    {ddKindWriteAsOne, "write-as-one"},
    {ddKindArray, "array"},           {ddKindCollection, "collection"},
    {ddKindItemArray, "item array"},  {ddKindConnection, "connection"},
    {ddKindBlock, "block"},           {ddKindRecord, "record"},
    {ddKindVariableList, "variable list"}, {ddKindResponseCodes, "response codes"},
};
const Legend kTypes = {
    {-1, "none"},
    {ddTypeFloat, "float"},
    {ddTypeInteger, "integer"},
    {ddTypeUnsigned, "unsigned"},
    {ddTypeEnumerated, "enumerated"},
    {ddTypeBitEnumerated, "bit-enumerated"},
    {ddTypeString, "string"},
    {ddTypeTimeStamp, "time stamp"},
};
// The library names two class codes; 14 is the block parameters' class.
const Legend kClasses = {{ddClassDynamic, "dynamic"}, {ddClassLocal, "local"}, {14, "block parameter"}};
const Legend kHandling = {{ddHandlingWrite, "write"}, {ddHandlingRead, "read"}};
const Legend kAccess = {{ddAccessOnline, "online"}, {ddAccessOffline, "offline"}};
const Legend kOperations = {{ddOperationRead, "read"}, {ddOperationWrite, "write"}};
const Legend kBlockTypes = {{ddBlockPhysical, "physical"}, {ddBlockTransducer, "transducer"}, {ddBlockFunction, "function"}};
const Legend kDataItems = {{ddDataItemConstant, "constant"}, {ddDataItemReference, "reference"}};
// An empty legend, so every code under it reads as the unnamed word and its number, e.g.
// "qualification 3".
const Legend kNone = {};

// A code's legend and the word for a code the legend lacks ("class 2").
struct Words {
    const Legend* legend;
    const char* unnamed;
};

// The legend of member `key` of an object at `depth` (0 the outermost) that
// stands under `outerKey` (the member or list it is part of); null for a
// member that is no code.
const Words kKindWords{&kKinds, "kind"};

// "kind" gets a legend only at depth 0 or under "request"/"reply". Other top-level keys count only
// at depth 0. "code" under "type" and "qualifications" under "items" count at any depth. Example:
// in {"type":{"code":3}} the inner "code" sits at depth 1 under "type" and gets the type legend.
const Words* wordsFor(const std::string& outerKey, int depth, const std::string& key) {
    // Refers to the namespace-scope kKindWords, so the scanner and kindName read kinds with the
    // same legend.
    static const Words& kinds = kKindWords;
    static const Words types{&kTypes, "type"}, classes{&kClasses, "class"},
        handling{&kHandling, "handling"}, access{&kAccess, "access"}, operations{&kOperations, "operation"},
        qualifications{&kNone, "qualification"}, blockTypes{&kBlockTypes, "block type"},
        blockKinds{&kNone, "block kind"}, dataItems{&kDataItems, "data item kind"};
    if (key == "kind") {
        if (depth == 0) return &kinds;
        if (outerKey == "request" || outerKey == "reply") return &dataItems;
        return nullptr;
    }
    if (depth == 0) {
        if (key == "typeCode") return &types;
        if (key == "classes") return &classes;
        if (key == "handling") return &handling;
        if (key == "access") return &access;
        if (key == "operation") return &operations;
        if (key == "blockType") return &blockTypes;
        if (key == "blockKind") return &blockKinds;
    }
    if (key == "code" && outerKey == "type") return &types;
    if (key == "qualifications" && outerKey == "items") return &qualifications;
    return nullptr;
}

// The word of `code`, or the legend's word for a code without one and
// `number`, the code as it stands in the output ("class 2").
std::string plainWord(const Words& words, long code, const std::string& number) {
    auto found = words.legend->find(code);
    if (found != words.legend->end()) return found->second;
    return std::string(words.unnamed) + ' ' + number;
}

// strtol reads the code in base 10. The original text is passed along so an unnamed code keeps its
// spelling. The quotes make the result a JSON string value.
std::string word(const Words& words, const std::string& number) {
    return '"' + plainWord(words, std::strtol(number.c_str(), nullptr, 10), number) + '"';
}

// Copies JSON text, adding the names after each code member.
class Namer {
public:
    explicit Namer(const std::string& in) : in_(in) {}

    // Starting at depth -1 gives the outermost object depth 0. Text after the first value is
    // copied unchanged.
    std::string run() {
        value("", -1);
        out_.append(in_, at_, std::string::npos);
        return out_;
    }

private:
    [[noreturn]] static void malformed() { throw std::runtime_error("--names: output that is no JSON object"); }

    // Yields '\0' at the end, so the array and object loops reach a malformed() check instead of
    // reading past the input.
    char peek() const { return at_ < in_.size() ? in_[at_] : '\0'; }
    void copy() { out_ += in_[at_++]; }

    // A value that stands under `key` in an object at `depth` (arrays pass
    // their key on to their elements).
    void value(const std::string& key, int depth) {
        // Only objects raise the depth. An array keeps its key and depth, so objects in a list
        // under "items" get outerKey "items".
        if (peek() == '{') return object(key, depth + 1);
        if (peek() == '[') {
            copy();
            while (peek() != ']') {
                value(key, depth);
                if (peek() == ',') copy();
                else if (peek() != ']') malformed();
            }
            return copy();
        }
        if (peek() == '"') {
            string();
            return;
        }
        // A bare value runs up to the next ',', ']' or '}'. Because peek tests the very next
        // character, tokens are expected with no whitespace between them.
        if (at_ >= in_.size()) malformed();
        while (at_ < in_.size() && std::string(",]}").find(in_[at_]) == std::string::npos) copy();
    }

    std::string string() {
        const size_t begin = at_;
        copy();
        while (at_ < in_.size() && in_[at_] != '"') {
            // A backslash copies itself and the following character, so an escaped quote does not
            // end the string.
            if (in_[at_] == '\\') copy();
            if (at_ < in_.size()) copy();
        }
        if (at_ >= in_.size()) malformed();
        copy();
        // Returns the raw content between the quotes, escapes untouched. For "ab" starting at 0,
        // at_ ends at 4 and the length is 4-0-2 = 2.
        return in_.substr(begin + 1, at_ - begin - 2);
    }

    void object(const std::string& outerKey, int depth) {
        copy();
        while (peek() != '}') {
            if (peek() != '"') malformed();
            const std::string key = string();
            if (peek() != ':') malformed();
            copy();
            const size_t begin = at_;
            value(key, depth);
            // The value's raw text was just copied. The name goes in right after it, before the
            // following comma, so it sits beside its code.
            if (const Words* words = wordsFor(outerKey, depth, key)) names(key, *words, in_.substr(begin, at_ - begin));
            if (peek() == ',') copy();
            else if (peek() != '}') malformed();
        }
        copy();
    }

    // `,"<key>Name":"word"` after a code, `,"<key>Names":[...]` after a list.
    void names(const std::string& key, const Words& words, const std::string& text) {
        // A value that is not a list gets a single name.
        if (text.empty() || text[0] != '[') {
            out_ += ",\"" + key + "Name\":" + word(words, text);
            return;
        }
        out_ += ",\"" + key + "Names\":[";
        size_t at = 1;
        bool first = true;
        while (at < text.size() && text[at] != ']') {
            size_t end = text.find_first_of(",]", at);
            if (!first) out_ += ',';
            out_ += word(words, text.substr(at, end - at));
            first = false;
            // For "[1,2]": at 1, end 2 gives "1"; at 3, end 4 is ']' and gives "2"; the loop then
            // stops. "[]" gives an empty list.
            at = text[end] == ',' ? end + 1 : end;
        }
        out_ += "]";
    }

    const std::string& in_;
    size_t at_ = 0;
    std::string out_;
};

}  // namespace

std::string withCodeNames(const std::string& json) { return Namer(json).run(); }

// A kind missing from kKinds reads as "kind <n>", e.g. "kind 99".
std::string kindName(long kind) { return plainWord(kKindWords, kind, std::to_string(kind)); }

}  // namespace inspector
