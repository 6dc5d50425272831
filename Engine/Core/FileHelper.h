#pragma once

// Reads a whole text file: scripts, levels, asset files and settings. Only regular
// files are read: a folder opens as a stream but reads as empty text, a FIFO or a
// device blocks or never ends; each is refused like a missing file. A file larger
// than MaxFileBytes is refused before it is read.

#include <cstddef>
#include <string>
#include <string_view>

namespace FFileHelper
{
inline constexpr size_t MaxFileBytes = size_t(1) << 20;

// False when the file cannot be opened or read, is no regular file or is larger than
// MaxFileBytes; Out is then untouched and Why (when given) says so: "cannot be read",
// "cannot be read: not a regular file", "cannot be read: larger than 1 MiB".
bool ReadWholeFile(const std::string& Path, std::string& Out, std::string* Why = nullptr);

// The 1-based line of the first NUL byte in Text; 0 when there is none. Text files
// never hold one, and C strings made from the text would end there.
int FirstNulLine(std::string_view Text);
}
