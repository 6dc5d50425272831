/*
 * Settles the config folder on first use and keeps it in one function-local static that the getter
 * and setter share.
 */
#include "Core/Paths.h"

#include <cstdlib>

std::string FPaths::FromEnvironmentOrSource(const char* Variable, const char* Folder)
{
    // A variable set to the empty string counts as unset.
    if (const char* Env = std::getenv(Variable); Env && *Env)
        return std::string(Env);
#ifdef PELMORA_SOURCE_DIR
    return std::string(PELMORA_SOURCE_DIR) + "/" + Folder;
#else
    return std::string(Folder);
#endif
}

namespace
{
std::string& ConfigDir()
{
    static std::string Dir = FPaths::FromEnvironmentOrSource("PELMORA_CONFIG", "Config");
    return Dir;
}
}

const std::string& FPaths::ProjectConfigDir()
{
    return ConfigDir();
}

void FPaths::SetProjectConfigDir(std::string Dir)
{
    ConfigDir() = std::move(Dir);
}
