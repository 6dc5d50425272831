#pragma once

// Reads a script or level file whole. A path that names a directory opens as a
// stream but reads as empty text, which would pass for an empty script; it is
// refused like a missing file.

#include <string>

namespace Runner
{
// False when the file cannot be opened or read, or is no file; Out is then untouched.
bool ReadTextFile(const std::string& Path, std::string& Out);
}
