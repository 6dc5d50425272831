#include "Assets/AssetFile.h"
#include "Core/FileHelper.h"
#include "World/ProjectSettings.h"
#include "XR/InputSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace
{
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
        std::ofstream Out(File, std::ios::binary);
        Out << "one\r\ntwo\n";
    }
    std::string Text = "untouched";
    ASSERT_TRUE(FFileHelper::ReadWholeFile(File, Text));
    EXPECT_EQ(Text, "one\r\ntwo\n");

    for (const std::string& Path : {(S.Dir / "AFolder").string(), (S.Dir / "missing.txt").string()})
    {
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
        ADD_FAILURE() << "an asset file that is a folder loaded";
    }
    catch (const FAssetFileError& E)
    {
        EXPECT_EQ(E.Message, "cannot be read");
    }

    FProjectSettings Settings;
    FString ProjectError;
    EXPECT_FALSE(FProjectSettings::Load(FString(Folder.c_str()), Settings, &ProjectError));
    EXPECT_NE(ProjectError.ToStdString().find("cannot be read"), std::string::npos) << ProjectError.ToStdString();

    FInputSettings Input;
    std::string InputError;
    EXPECT_FALSE(FInputSettings::LoadFromFile(Folder, Input, InputError));
    EXPECT_NE(InputError.find("cannot be read"), std::string::npos) << InputError;
}
