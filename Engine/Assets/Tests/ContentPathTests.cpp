/*
 * Checks how asset and class paths written as text are split into their parts and turned into
 * files below the content root. Parse works on the text and refuses what is badly formed;
 * ContentRoot::Resolve then looks at the disk, which is where a link out of the root comes to
 * light. The last test therefore builds real folders and puts the old root back afterwards.
 */
#include "Assets/ContentPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace
{
    struct FGoodPath
    {
        const char* Text;
        const char* Prefix;
        const char* PackagePath;
        const char* ObjectName;
        const char* File;
        bool bClass;
    };

    TEST(ContentPath, ParsesTheFormsCodeUses)
    {
        // In the first case the part before the quote becomes TypePrefix, /Game/ falls away and
        // Models/DewarMesh gains .asset.json. An /Engine/ path keeps Engine as a folder, and the
        // object name ending in _C is the one expected to be a class.
        const FGoodPath Cases[] = {
            {"StaticMesh'/Game/Models/DewarMesh.DewarMesh'", "StaticMesh", "/Game/Models/DewarMesh", "DewarMesh", "Models/DewarMesh.asset.json", false},
            {"/Game/Test_Geometry/Test_Textures/Sounds/v0.v0", "", "/Game/Test_Geometry/Test_Textures/Sounds/v0", "v0", "Test_Geometry/Test_Textures/Sounds/v0.asset.json", false},
            {"/Game/Test_Geometry/Test_Textures/Sounds/PouringSound", "", "/Game/Test_Geometry/Test_Textures/Sounds/PouringSound", "PouringSound", "Test_Geometry/Test_Textures/Sounds/PouringSound.asset.json", false},
            {"/Engine/BasicShapes/Sphere.Sphere", "", "/Engine/BasicShapes/Sphere", "Sphere", "Engine/BasicShapes/Sphere.asset.json", false},
            {"Class'/Game/VirtualReality/Mannequin/Animations/RightHand_AnimBP.RightHand_AnimBP_C'", "Class", "/Game/VirtualReality/Mannequin/Animations/RightHand_AnimBP", "RightHand_AnimBP_C", "VirtualReality/Mannequin/Animations/RightHand_AnimBP.asset.json", true},
            {"MaterialInstanceConstant'/Game/Models/01GridHolderMat_Inst.01GridHolderMat_Inst'", "MaterialInstanceConstant", "/Game/Models/01GridHolderMat_Inst", "01GridHolderMat_Inst", "Models/01GridHolderMat_Inst.asset.json", false},
            {"/Game/Top.Top", "", "/Game/Top", "Top", "Top.asset.json", false},
        };
        for (const FGoodPath& Case : Cases)
        {
            SCOPED_TRACE(Case.Text);
            std::string Error;
            const auto Path = FContentPath::Parse(Case.Text, &Error);
            ASSERT_TRUE(Path) << Error;
            EXPECT_EQ(Path->TypePrefix, Case.Prefix);
            EXPECT_EQ(Path->PackagePath, Case.PackagePath);
            EXPECT_EQ(Path->ObjectName, Case.ObjectName);
            EXPECT_EQ(Path->RelativeFile(), Case.File);
            EXPECT_EQ(Path->IsClassPath(), Case.bClass);
        }
    }

    TEST(ContentPath, ScriptPathNamesARegisteredClass)
    {
        const auto Path = FContentPath::Parse("/Script/Lumetrix_VR.GX_FloorActor");
        ASSERT_TRUE(Path);
        EXPECT_TRUE(Path->IsScriptPath());
        EXPECT_EQ(Path->AssetName, "Lumetrix_VR");
        EXPECT_EQ(Path->ObjectName, "GX_FloorActor");
        // A script path stands for a registered class, so there is no asset file to resolve it to.
        EXPECT_FALSE(ContentRoot::Resolve(*Path));
    }

    TEST(ContentPath, RefusesAnythingThatCouldLeaveTheRoot)
    {
        // /Game/Engine/BasicShapes/Sphere would map to Engine/BasicShapes/Sphere.asset.json, the
        // same file that /Engine/BasicShapes/Sphere names, so one asset would go by two paths.
        const char* Bad[] = {
            "",
            "Models/DewarMesh.DewarMesh",                 // relative
            "/Game/../Secrets.Secrets",
            "/Game/Models/../../etc/passwd",
            "/Game/./Models/X.X",
            "/Game//Models/X.X",
            "/Game/Models/",
            "/Game",
            "/Game/Models\\X.X",
            "C:/Game/X.X",
            "/Game/C:/X.X",
            "/etc/passwd",
            "/Game/Models/X.Y",                           // object of another name
            "/Game/Models/X.",
            "/Game/Models/X.X.X",
            "/Game/Mod els/X.X",
            "/Game/Models/X%2e.X",
            "/Game/Engine/BasicShapes/Sphere.Sphere",     // reserved for /Engine/
            "StaticMesh'/Game/Models/X.X",
            "StaticMesh'/Game/Models/X.X''",
            "Static Mesh'/Game/Models/X.X'",
            "'/Game/Models/X.X'",
            "/Script/Lumetrix_VR",
            "/Script/A/B.C",
        };
        for (const char* Text : Bad)
        {
            std::string Error;
            EXPECT_FALSE(FContentPath::Parse(Text, &Error)) << Text;
            EXPECT_FALSE(Error.empty()) << Text;
        }
        // The length of 18 is passed so that the string keeps its embedded null. Without it the
        // text would end there as /Game/Models/X, which is a good path.
        EXPECT_FALSE(FContentPath::Parse(std::string("/Game/Models/X\0Y.X", 18)));
    }

    TEST(ContentPath, ResolveRefusesALinkOutOfTheRoot)
    {
        namespace fs = std::filesystem;
        const fs::path Base = fs::temp_directory_path() / ("pelmora_root_" + std::to_string(::getpid()));
        fs::remove_all(Base);
        fs::create_directories(Base / "Content" / "Models");
        fs::create_directories(Base / "Outside");
        std::ofstream(Base / "Outside" / "Leak.asset.json") << "{}";
        fs::create_directory_symlink(Base / "Outside", Base / "Content" / "Linked");

        const std::string Saved = ContentRoot::Get();
        ContentRoot::Set((Base / "Content").string());
        std::string Error;
        // The path is well formed, so Parse accepts it and its result can be dereferenced; the
        // refusal has to come from Resolve.
        EXPECT_FALSE(ContentRoot::Resolve(*FContentPath::Parse("/Game/Linked/Leak.Leak"), &Error));
        EXPECT_NE(Error.find("outside"), std::string::npos) << Error;
        // Box was not written: resolving gives the path a file would have and does not ask that it
        // exists.
        const auto Inside = ContentRoot::Resolve(*FContentPath::Parse("/Game/Models/Box.Box"));
        ASSERT_TRUE(Inside);
        // The temporary folder may itself be reached through a link, so the expected path is built
        // from the canonical form of the root.
        EXPECT_EQ(*Inside, (fs::weakly_canonical(Base / "Content") / "Models" / "Box.asset.json").string());
        ContentRoot::Set(Saved);
        fs::remove_all(Base);
    }
}
