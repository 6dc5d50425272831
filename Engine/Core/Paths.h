#pragma once

#include <string>

// Where the project keeps its settings (DefaultEngine.ini, DefaultInput.ini): Config/ of
// the source tree, or $PELMORA_CONFIG when set (as $PELMORA_CONTENT names the content),
// or what the program sets before it reads them.
struct FPaths
{
    static const std::string& ProjectConfigDir();
    static void SetProjectConfigDir(std::string Dir);

    // $Variable when set, else Folder of the source tree: the project's folders by default.
    static std::string FromEnvironmentOrSource(const char* Variable, const char* Folder);
};
