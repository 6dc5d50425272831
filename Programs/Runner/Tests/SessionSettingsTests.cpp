// The project's settings are read from its Config/ and checked whole before a session starts,
// even what the level replaces for that session (its own game mode).
#include "Runner/Session.h"

#include "Core/FileHelper.h"
#include "Core/Paths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace Runner;

namespace
{
// Points the process-wide config folder at a temporary one for as long as the object lives, so a
// test can damage a setting and leave the project's own files alone. The process id in the
// folder's name keeps test processes that run at the same time apart.
struct FConfigCopy
{
    // Read before the constructor's body redirects the path; read any later, it would name the
    // temporary folder, and there would be nothing to go back to.
    const std::string Before = FPaths::ProjectConfigDir();
    const std::filesystem::path Dir = std::filesystem::temp_directory_path() / ("pelmora-config-" + std::to_string(::getpid()));
    FConfigCopy()
    {
        std::filesystem::create_directories(Dir);
        std::filesystem::copy(Before, Dir, std::filesystem::copy_options::overwrite_existing);
        FPaths::SetProjectConfigDir(Dir.string());
    }
    ~FConfigCopy()
    {
        // The path goes back first, so the setting does not name a folder that is already removed.
        FPaths::SetProjectConfigDir(Before);
        std::filesystem::remove_all(Dir);
    }
    // The engine settings with one line replaced.
    void Replace(const std::string& Key, const std::string& Line) const
    {
        // Starts from the project's own file, not from the temporary one, so a second call would
        // drop the line that the first one replaced.
        std::string Text;
        ASSERT_TRUE(FFileHelper::ReadWholeFile(Before + "/DefaultEngine.ini", Text));
        // The leading newline and the '=' tie the match to a whole key at the start of a line, so
        // a longer key ending in the same word does not match. A key on the file's very first line
        // is not found.
        const size_t At = Text.find("\n" + Key + "=");
        ASSERT_NE(At, std::string::npos) << Key;
        // Swaps the line's text and keeps its newline, so later lines keep their numbers. In
        // "A=1\nKey=old\nB=2" At is 3 and the next newline is at 11: 11 - 3 - 1 = 7 characters go,
        // which is "Key=old".
        Text.replace(At + 1, Text.find('\n', At + 1) - At - 1, Line);
        std::ofstream(Dir / "DefaultEngine.ini", std::ios::binary) << Text;
    }
};

// Runs a session with default options and returns what it wrote to its error stream; the exit code
// comes back through Exit.
std::string RunLab(int& Exit)
{
    FRunOptions Options;
    Options.bQuiet = true;
    char* Buffer = nullptr;
    size_t Size = 0;
    std::FILE* Err = open_memstream(&Buffer, &Size);
    std::FILE* Null = std::fopen("/dev/null", "w");
    {
        // The inner scope ends the session before the two streams it was given are closed.
        FSession Session(Options, Null, Err);
        Exit = Session.Run();
    }
    std::fclose(Null);
    // open_memstream settles Buffer and Size only on a flush or close, so the text is taken after
    // this. The buffer is then ours to free.
    std::fclose(Err);
    std::string Text(Buffer, Size);
    std::free(Buffer);
    return Text;
}
}

TEST(SessionSettings, EverySettingThatNamesNothingIsRefusedWithItsLine)
{
    struct FCase
    {
        const char* Key;
        const char* Line;
        const char* Error;
    };
    // The lab names its own game mode: the project's would be replaced, and is still checked.
    const FCase Cases[] = {
        {"GlobalDefaultGameMode", "GlobalDefaultGameMode=/Script/Lumetrix_VR.NoSuchMode",
         "game mode /Script/Lumetrix_VR.NoSuchMode: no class is registered as /Script/Lumetrix_VR.NoSuchMode"},
        {"GlobalDefaultGameMode", "GlobalDefaultGameMode=GX_GameInstance", "game mode GX_GameInstance: class GX_GameInstance is not a GameModeBase"},
        {"GameInstanceClass", "GameInstanceClass=NoSuchInstance", "game instance NoSuchInstance: no class is registered as NoSuchInstance"},
        {"GameDefaultMap", "GameDefaultMap=Maps/Lab", "GameDefaultMap 'Maps/Lab' is no /Game/ map of the content"},
    };
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(C.Line);
        // Made anew on each pass: its destructor puts the project's settings back before the next
        // case.
        const FConfigCopy Config;
        Config.Replace(C.Key, C.Line);
        std::string Text;
        ASSERT_TRUE(FFileHelper::ReadWholeFile(FPaths::ProjectConfigDir() + "/DefaultEngine.ini", Text));
        const size_t At = Text.find(C.Line);
        const int Line = 1 + int(std::count(Text.begin(), Text.begin() + std::ptrdiff_t(At), '\n'));
        int Exit = 0;
        const std::string Err = RunLab(Exit);
        EXPECT_EQ(Exit, SessionBadInput);
        // Compares the whole error text, so a second complaint or a stray line would fail the case
        // too.
        EXPECT_EQ(Err, Config.Dir.string() + "/DefaultEngine.ini:" + std::to_string(Line) + ": " + C.Error + "\n");
    }
    // With the project's settings back, the same run reaches its end, so the refusals above came
    // from the replaced lines.
    int Exit = 0;
    RunLab(Exit);
    EXPECT_EQ(Exit, SessionRanToEnd);
}
