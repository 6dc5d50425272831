/*
 * Tests that whole-file reading, and the asset, project settings and input settings loaders,
 * accept and refuse the same paths. Temporary files and special files are handed to each reader,
 * and the exact error text is compared where it matters. The readers report differently: the
 * helper returns false with a reason, the asset loader throws, and the settings loaders return
 * false with the path in front of the reason. The last tests cover NUL bytes, which are reported
 * by line number.
 */
#include "Assets/AssetFile.h"
#include "Core/FileHelper.h"
#include "World/ProjectSettings.h"
#include "XR/InputSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A folder for one test, removed with its contents when the object goes, even after a failed
// ASSERT. The process id keeps test programs running side by side apart, but two FScratch in one
// process share the folder, so just one may live at a time.
struct FScratch
{
    std::filesystem::path Dir = std::filesystem::temp_directory_path() / ("pelmora-files-" + std::to_string(::getpid()));
    FScratch() { std::filesystem::create_directories(Dir / "AFolder"); }
    ~FScratch() { std::filesystem::remove_all(Dir); }
};
}

TEST(FileHelper, ReadsFilesWholeAndRefusesFoldersAndMissingFiles)
{
    FScratch S;
    const std::string File = (S.Dir / "a.txt").string();
    {
        // The inner scope closes the stream, which flushes the bytes before they are read back.
        // Binary mode on both sides is what keeps "\r\n" as two bytes.
        std::ofstream Out(File, std::ios::binary);
        Out << "one\r\ntwo\n";
    }
    std::string Text = "untouched";
    ASSERT_TRUE(FFileHelper::ReadWholeFile(File, Text));
    EXPECT_EQ(Text, "one\r\ntwo\n");

    for (const std::string& Path : {(S.Dir / "AFolder").string(), (S.Dir / "missing.txt").string()})
    {
        // A marker text rather than an empty string: a reader that cleared its output before
        // failing would be caught.
        std::string Kept = "untouched";
        EXPECT_FALSE(FFileHelper::ReadWholeFile(Path, Kept)) << Path;
        EXPECT_EQ(Kept, "untouched") << Path;
    }
}

// A folder opens as a stream and reads as empty text; every reader refuses it as
// unreadable instead of reporting an empty or malformed file.
TEST(FileHelper, EveryReaderRefusesAFolderAsUnreadable)
{
    FScratch S;
    const std::string Folder = (S.Dir / "AFolder").string();

    try
    {
        FAssetFile::Load(Folder);
        // Reached when nothing was thrown; without it, a successful load would let the test pass.
        ADD_FAILURE() << "an asset file that is a folder loaded";
    }
    catch (const FAssetFileError& E)
    {
        EXPECT_EQ(E.Message, "cannot be read");
    }

    FProjectSettings Settings;
    FString ProjectError;
    EXPECT_FALSE(FProjectSettings::Load(FString(Folder.c_str()), Settings, &ProjectError));
    // Searches for the phrase instead of comparing the whole text, since the settings loaders put
    // the path in front.
    EXPECT_NE(ProjectError.ToStdString().find("cannot be read"), std::string::npos) << ProjectError.ToStdString();

    FInputSettings Input;
    std::string InputError;
    EXPECT_FALSE(FInputSettings::LoadFromFile(Folder, Input, InputError));
    EXPECT_NE(InputError.find("cannot be read"), std::string::npos) << InputError;
}

// A FIFO blocks the open for ever and a device never ends: only regular files are read,
// and none larger than the limit, by every reader.
TEST(FileHelper, OnlyRegularFilesUpToTheLimitAreRead)
{
    FScratch S;
    const std::string Fifo = (S.Dir / "pipe").string();
    ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
    const std::string Big = (S.Dir / "big.txt").string();
    const std::string Full = (S.Dir / "full.txt").string();
    {
        // Both streams are temporaries, closed at the end of their statement, so the files are
        // complete before any reader opens them. The sizes lie on either side of the limit:
        // exactly MaxFileBytes is accepted, one byte more is not.
        std::ofstream(Big, std::ios::binary) << std::string(FFileHelper::MaxFileBytes + 1, 'x');
        std::ofstream(Full, std::ios::binary) << std::string(FFileHelper::MaxFileBytes, 'x');
    }
    std::string Text;
    ASSERT_TRUE(FFileHelper::ReadWholeFile(Full, Text));
    EXPECT_EQ(Text.size(), FFileHelper::MaxFileBytes);

    struct FCase
    {
        std::string Path;
        const char* Why;
    };
    // /dev/null would end at once as an empty file and /dev/zero would never end. Expecting the
    // same refusal for both shows that the kind of file decides, not what it yields.
    const FCase Cases[] = {
        {Fifo, "cannot be read: not a regular file"},
        {"/dev/zero", "cannot be read: not a regular file"},
        {"/dev/null", "cannot be read: not a regular file"},
        {Big, "cannot be read: larger than 1 MiB"},
    };
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(C.Path);
        std::string Kept = "untouched", Why;
        EXPECT_FALSE(FFileHelper::ReadWholeFile(C.Path, Kept, &Why));
        EXPECT_EQ(Kept, "untouched");
        EXPECT_EQ(Why, C.Why);

        try
        {
            FAssetFile::Load(C.Path);
            ADD_FAILURE() << "an asset file that is no regular file loaded";
        }
        catch (const FAssetFileError& E)
        {
            EXPECT_EQ(E.Message, C.Why);
        }
        FProjectSettings Settings;
        FString ProjectError;
        EXPECT_FALSE(FProjectSettings::Load(FString(C.Path.c_str()), Settings, &ProjectError));
        EXPECT_EQ(ProjectError.ToStdString(), C.Path + ": " + C.Why);
        FInputSettings Input;
        std::string InputError;
        EXPECT_FALSE(FInputSettings::LoadFromFile(C.Path, Input, InputError));
        EXPECT_EQ(InputError, C.Path + ": " + C.Why);
    }
}

TEST(FileHelper, FindsTheLineOfTheFirstNulByte)
{
    // Lines count from 1, which leaves 0 free to mean that there is no NUL.
    EXPECT_EQ(FFileHelper::FirstNulLine("no nul\nhere"), 0);
    // The length is given because a string_view made from a plain char pointer would end at the
    // first NUL.
    EXPECT_EQ(FFileHelper::FirstNulLine(std::string_view("\0", 1)), 1);
    EXPECT_EQ(FFileHelper::FirstNulLine(std::string_view("a\nb\nc\0d\ne\0", 11)), 3);
}

// A NUL cuts a C string short: a settings file holding one is refused at its line, not
// read up to it.
TEST(FileHelper, SettingsWithANulByteAreRefusedAtItsLine)
{
    FScratch S;
    const std::string Engine = (S.Dir / "DefaultEngine.ini").string();
    const std::string Input = (S.Dir / "DefaultInput.ini").string();
    {
        const std::string Text = std::string("[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=/Game/Maps/Lab\n") + '\0' +
                                 "GameDefaultMap=/Game/Other\n";
        std::ofstream(Engine, std::ios::binary) << Text;
        const std::string Bindings = std::string("[/Script/Engine.InputSettings]\n+ActionMappings=(ActionName=\"Grab") + '\0' +
                                     "Left\",Key=MotionController_Left_Grip1)\n";
        std::ofstream(Input, std::ios::binary) << Bindings;
    }
    FProjectSettings Settings;
    FString Error;
    EXPECT_FALSE(FProjectSettings::Load(FString(Engine.c_str()), Settings, &Error));
    EXPECT_EQ(Error.ToStdString(), Engine + ":3: a NUL byte, which no settings file holds");
    FInputSettings Bindings;
    std::string InputError;
    EXPECT_FALSE(FInputSettings::LoadFromFile(Input, Bindings, InputError));
    EXPECT_EQ(InputError, Input + ":2: a NUL byte, which no settings file holds");
}
