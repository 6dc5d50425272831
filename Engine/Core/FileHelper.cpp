#include "Core/FileHelper.h"

#include <filesystem>
#include <fstream>
#include <sstream>

bool FFileHelper::ReadWholeFile(const std::string& Path, std::string& Out)
{
    std::error_code Ec;
    if (std::filesystem::is_directory(Path, Ec))
    {
        return false;
    }
    std::ifstream In(Path, std::ios::binary);
    if (!In)
    {
        return false;
    }
    std::ostringstream Buffer;
    Buffer << In.rdbuf();
    if (In.bad())
    {
        return false;
    }
    Out = Buffer.str();
    return true;
}
