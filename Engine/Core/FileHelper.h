#pragma once

// Reads a whole text file: scripts, levels, asset files and settings. A path that
// names a directory opens as a stream but reads as empty text, which would pass for
// an empty file; it is refused like a missing one.

#include <string>

namespace FFileHelper
{
// False when the file cannot be opened or read, or is no file; Out is then untouched.
bool ReadWholeFile(const std::string& Path, std::string& Out);
}
