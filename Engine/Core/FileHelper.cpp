#include "Core/FileHelper.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
bool Refuse(std::string* Why, const char* Message)
{
    if (Why)
    {
        *Why = Message;
    }
    return false;
}

struct FDescriptor
{
    int Fd;
    ~FDescriptor()
    {
        if (Fd >= 0)
        {
            ::close(Fd);
        }
    }
};
}

bool FFileHelper::ReadWholeFile(const std::string& Path, std::string& Out, std::string* Why)
{
    // Opened without blocking, so a FIFO with no writer cannot hold the process; what it
    // is comes from the open file itself, so it cannot change between look and read.
    const FDescriptor File{::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    struct stat Info{};
    if (File.Fd < 0 || ::fstat(File.Fd, &Info) != 0 || S_ISDIR(Info.st_mode))
    {
        return Refuse(Why, "cannot be read");
    }
    if (!S_ISREG(Info.st_mode))
    {
        return Refuse(Why, "cannot be read: not a regular file");
    }
    if (Info.st_size < 0 || size_t(Info.st_size) > MaxFileBytes)
    {
        return Refuse(Why, "cannot be read: larger than 1 MiB");
    }
    // The file may grow while it is read: never more than the limit and one byte.
    std::string Text;
    Text.resize(std::min(size_t(Info.st_size), MaxFileBytes) + 1);
    size_t Done = 0;
    while (true)
    {
        if (Done == Text.size())
        {
            if (Text.size() > MaxFileBytes)
            {
                return Refuse(Why, "cannot be read: larger than 1 MiB");
            }
            Text.resize(std::min(Text.size() * 2, MaxFileBytes + 1));
        }
        const ssize_t Got = ::read(File.Fd, Text.data() + Done, Text.size() - Done);
        if (Got < 0 && errno == EINTR)
        {
            continue;
        }
        if (Got < 0)
        {
            return Refuse(Why, "cannot be read");
        }
        if (Got == 0)
        {
            break;
        }
        Done += size_t(Got);
    }
    Text.resize(Done);
    Out = std::move(Text);
    return true;
}

int FFileHelper::FirstNulLine(std::string_view Text)
{
    const size_t Nul = Text.find('\0');
    if (Nul == std::string_view::npos)
    {
        return 0;
    }
    return 1 + int(std::count(Text.begin(), Text.begin() + std::ptrdiff_t(Nul), '\n'));
}
