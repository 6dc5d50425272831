#pragma once

// Finds the line of every value of a JSON text by its JSON pointer, so that
// checks made after parsing can still say where in the file a fault lies.
// The text must already have parsed (nlohmann-json reports syntax errors).

#include <map>
#include <string>
#include <string_view>

class FJsonLocator
{
public:
    FJsonLocator() = default;
    explicit FJsonLocator(std::string_view Text);

    // Line (1-based) of the value at Pointer ("/actors/2/class"); a member's line
    // is that of its key. Falls back to the nearest enclosing value that exists,
    // and to line 1 for the root.
    int LineOf(const std::string& Pointer) const;

private:
    std::map<std::string, int> Lines;
};

// Escapes one key for use in a JSON pointer ("~" -> "~0", "/" -> "~1").
std::string JsonPointerToken(std::string_view Key);
