#pragma once

// Finds the line of every value of a JSON text by its JSON pointer, so that
// checks made after parsing can still say where in the file a fault lies.
// The text must already have parsed (nlohmann-json reports syntax errors);
// ParseJsonText does both, with the limits every JSON file of the project keeps.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class FJsonLocator
{
public:
    FJsonLocator() = default;
    explicit FJsonLocator(std::string_view Text);

    // Line (1-based) of the value at Pointer ("/actors/2/class"); a member's line
    // is that of its key. Falls back to the nearest enclosing value that exists,
    // and to line 1 for the root.
    int LineOf(const std::string& Pointer) const;

    // A key given twice in one object: the key and the lines of both; false without one.
    bool FindDuplicateKey(std::string& Key, int& Line, int& FirstLine) const;

private:
    // Values in document order; a value's children are the slice of Children from
    // ChildStart, members sorted by key, array elements in order. Memory stays a small
    // multiple of the text whatever its shape.
    struct FNode
    {
        uint32_t Line = 1;
        uint32_t KeyBegin = 0; // into Keys; members only
        uint32_t KeyLength = 0;
        uint32_t ChildStart = 0;
        uint32_t ChildCount = 0;
        bool bObject = false;
    };
    std::string_view KeyOf(const FNode& Node) const { return std::string_view(Keys).substr(Node.KeyBegin, Node.KeyLength); }
    const FNode* Child(const FNode& Parent, std::string_view Token) const;

    std::vector<FNode> Nodes;
    std::vector<uint32_t> Children;
    std::string Keys; // every key, decoded, one after another
};

// Escapes one key for use in a JSON pointer ("~" -> "~0", "/" -> "~1").
std::string JsonPointerToken(std::string_view Key);

// Deeper nesting is refused: the readers and the JSON library recurse over it.
inline constexpr int GMaxJsonDepth = 256;

// A fault of a JSON text: its line (1-based) and what is wrong.
struct FJsonFault
{
    int Line = 1;
    std::string Message;
    bool bSyntax = false; // the text is no JSON at all: Message is the JSON library's
};

// Parses a whole JSON file's text into Out and Locator. False, with the fault, for text
// that is no JSON, a NUL byte (raw or escaped), nesting deeper than GMaxJsonDepth, a
// number beyond a double's range or a key given twice in one object; no exception leaves.
bool ParseJsonText(std::string_view Text, nlohmann::json& Out, FJsonLocator& Locator, FJsonFault& Fault);
