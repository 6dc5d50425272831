/*
 * Checks the input-settings parser, the project's own input file and the key table. Good text must
 * yield mappings in file order, while each bad line must fail with file, line number and reason
 * and leave the caller's settings alone. The project file is read for real, so dropping an action,
 * axis or device mapping listed here fails a test. The key table test covers the case-insensitive
 * lookup that the parser and the input processing build on.
 */
#include "XR/InputSettings.h"
#include "XR/KeyTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
// Takes up the first line of a parsed text, which the expected line numbers below count on.
const std::string GHeader = "[/Script/Engine.InputSettings]\n";

bool ParseText(const std::string& Text, FInputSettings& Out, std::string& Error)
{
    return FInputSettings::Parse(Text, "Input.ini", Out, Error);
}
} // namespace

// Of the three action lines, the first sits in another section and is skipped even though its key
// is unknown. The other two vary in spacing, letter case and explicit False modifiers, and both
// must be read.
TEST(InputSettings, ReadsMappingsInFileOrderAndIgnoresOtherSettings)
{
    const std::string Text =
        "; comment\n"
        "[/Script/Engine.Engine]\n"
        "+ActionMappings=(ActionName=\"NotOurs\",Key=NoSuchKey)\n"   // another section: not checked
        + GHeader +
        "bAltEnterTogglesFullscreen=True\n"
        "  +ActionMappings=(ActionName=\"GrabLeft\",bShift=False,bCtrl=False,bAlt=False,bCmd=False,Key=MotionController_Left_Grip1)\n"
        "+actionmappings=( ActionName = \"GrabLeft\" , Key = oculustouch_left_grip_click )\n"
        "+AxisMappings=(AxisName=\"TeleportDirectionUp\",Key=Gamepad_LeftY,Scale=-0.5)\n"
        "+AxisMappings=(AxisName=\"TeleportDirectionUp\",Key=Gamepad_DPad_Up)\n";
    FInputSettings S;
    std::string Error;
    ASSERT_TRUE(ParseText(Text, S, Error)) << Error;
    ASSERT_EQ(S.ActionMappings.size(), 2u);
    EXPECT_EQ(S.ActionMappings[0].ActionName, "GrabLeft");
    EXPECT_EQ(S.ActionMappings[0].Key, "MotionController_Left_Grip1");
    // The key keeps the spelling of the file. It is not rewritten to the name in the key table.
    EXPECT_EQ(S.ActionMappings[1].Key, "oculustouch_left_grip_click");
    ASSERT_EQ(S.AxisMappings.size(), 2u);
    EXPECT_FLOAT_EQ(S.AxisMappings[0].Scale, -0.5f);
    EXPECT_FLOAT_EQ(S.AxisMappings[1].Scale, 1.0f);   // a button may drive an axis; scale defaults to 1
}

struct FBadLine
{
    const char* Line;
    const char* Expected;   // part of the message
};

class InputSettingsBadLine : public ::testing::TestWithParam<FBadLine> {};

TEST_P(InputSettingsBadLine, FailsWithFileLineAndReasonAndKeepsOldSettings)
{
    const FBadLine& Case = GetParam();
    const std::string Text = GHeader + "+ActionMappings=(ActionName=\"ResetVR\",Key=Gamepad_Special_Right)\n" + Case.Line + "\n";
    FInputSettings S;
    // Gives the output something to lose: after the failed parse exactly this entry must still be
    // there.
    S.ActionMappings.push_back({"Previous", "Gamepad_FaceButton_Top"});
    std::string Error;
    EXPECT_FALSE(ParseText(Text, S, Error));
    // Finding the prefix at position 0 means the message begins with it.
    EXPECT_EQ(Error.rfind("Input.ini:3: ", 0), 0u) << Error;
    EXPECT_NE(Error.find(Case.Expected), std::string::npos) << Error;
    ASSERT_EQ(S.ActionMappings.size(), 1u);
    EXPECT_EQ(S.ActionMappings[0].ActionName, "Previous");
}

// Each entry runs as its own test. The gamepad_special_right case clashes with the ResetVR line
// that the test puts in front of it, which also shows that duplicate keys are found regardless of
// letter case.
INSTANTIATE_TEST_SUITE_P(Lines, InputSettingsBadLine, ::testing::Values(
    FBadLine{"+ActionMappings=(ActionName=\"X\",Key=Keyboard_Q)", "unknown key 'Keyboard_Q'"},
    FBadLine{"+ActionMappings=(ActionName=\"X\",Key=Gamepad_LeftX)", "is an axis"},
    FBadLine{"+ActionMappings=(ActionName=\"X\")", "missing Key"},
    FBadLine{"+ActionMappings=(Key=Gamepad_LeftShoulder)", "missing ActionName"},
    FBadLine{"+ActionMappings=(ActionName=\"A B\",Key=Gamepad_LeftShoulder)", "may only hold"},
    FBadLine{"+ActionMappings=(ActionName=\"X\",Key=Gamepad_LeftShoulder,bShift=Yes)", "True or False"},
    FBadLine{"+ActionMappings=(ActionName=\"X\",Key=Gamepad_LeftShoulder,bShift=True)", "modifier keys"},
    FBadLine{"+ActionMappings=(ActionName=\"X\",Key=Gamepad_LeftShoulder,Colour=1)", "unknown field Colour"},
    FBadLine{"+ActionMappings=(ActionName=\"X\",Key=Gamepad_LeftShoulder,Key=Gamepad_RightShoulder)", "given twice"},
    FBadLine{"+ActionMappings=(ActionName=\"X,Key=Gamepad_LeftShoulder)", "unterminated"},
    FBadLine{"+ActionMappings=(ActionName=\"X\"Key=Gamepad_LeftShoulder)", "expected ','"},
    FBadLine{"+ActionMappings=(ActionName=\"X\",Key=Gamepad_LeftShoulder,)", "trailing ','"},
    FBadLine{"+ActionMappings=ActionName=\"X\",Key=Gamepad_LeftShoulder", "parenthesised"},
    FBadLine{"+ActionMappings=(ActionName=\"ResetVR\",Key=gamepad_special_right)", "already mapped"},
    FBadLine{"ActionMappings=(ActionName=\"X\",Key=Gamepad_LeftShoulder)", "added with '+"},
    FBadLine{"-AxisMappings=(AxisName=\"X\",Key=Gamepad_LeftX)", "added with '+"},
    FBadLine{"+AxisMappings=(AxisName=\"X\",Key=Gamepad_LeftX,Scale=fast)", "finite number"},
    FBadLine{"+AxisMappings=(AxisName=\"X\",Key=Gamepad_LeftX,Scale=inf)", "finite number"},
    FBadLine{"+AxisMappings=(AxisName=\"X\",Key=Gamepad_LeftX,Scale=)", "finite number"},
    FBadLine{"+AxisMappings=(AxisName=\"X\",Key=Gamepad_Nope)", "unknown key"},
    FBadLine{"[/Script/Engine.InputSettings", "without ']'"},
    FBadLine{"just words", "expected Name=Value"}));

// Duplicates are judged by axis name and key together. One stick may feed A and B, but not the
// same axis twice, even with another scale.
TEST(InputSettings, SameKeyTwiceOnOneAxisIsRejectedButSharedAcrossAxesIsFine)
{
    FInputSettings S;
    std::string Error;
    EXPECT_TRUE(ParseText(GHeader +
        "+AxisMappings=(AxisName=\"A\",Key=Gamepad_LeftX)\n"
        "+AxisMappings=(AxisName=\"B\",Key=Gamepad_LeftX,Scale=-1)\n", S, Error)) << Error;
    // A and a count as one axis, so the second mapping is the duplicate.
    EXPECT_FALSE(ParseText(GHeader +
        "+AxisMappings=(AxisName=\"A\",Key=Gamepad_LeftX)\n"
        "+AxisMappings=(AxisName=\"a\",Key=Gamepad_LeftX,Scale=-1)\n", S, Error));
    // The message quotes the name as written on the offending line.
    EXPECT_NE(Error.find("Input.ini:3: axis a is already mapped"), std::string::npos) << Error;
}

// The path has to appear in the message, since no line number can point to the problem.
TEST(InputSettings, MissingFileIsAnError)
{
    FInputSettings S;
    std::string Error;
    EXPECT_FALSE(FInputSettings::LoadFromFile("/nonexistent/DefaultInput.ini", S, Error));
    EXPECT_NE(Error.find("/nonexistent/DefaultInput.ini"), std::string::npos);
}

TEST(InputSettings, ProjectFileMapsEveryActionAndAxisOfThePawnsOnEachDevice)
{
    FInputSettings S;
    std::string Error;
    // ASSERT stops here on failure, as the checks below would otherwise all fail on empty
    // settings.
    ASSERT_TRUE(FInputSettings::LoadFromFile(std::string(PELMORA_SOURCE_DIR) + "/Config/DefaultInput.ini", S, Error)) << Error;

    std::set<std::string> Actions, Axes;
    std::set<std::string> Families;   // action|device family
    // Keeps the text before the first underscore, so OculusTouch_Left_Grip_Click gives
    // OculusTouch.
    auto Family = [](const std::string& Key) { return Key.substr(0, Key.find('_')); };
    for (const FInputActionKeyMapping& M : S.ActionMappings)
    {
        Actions.insert(M.ActionName);
        // Builds entries such as GrabLeft|Vive, which the device checks below look up.
        Families.insert(M.ActionName + "|" + Family(M.Key));
    }
    for (const FInputAxisKeyMapping& M : S.AxisMappings)
    {
        Axes.insert(M.AxisName);
        Families.insert(M.AxisName + "|" + Family(M.Key));
    }
    for (const char* A : {"ResetVR", "GrabLeft", "GrabRight", "TeleportLeft", "TeleportRight", "HMDTeleport"})
        EXPECT_TRUE(Actions.count(A)) << A;
    for (const char* A : {"MotionControllerThumbLeft_X", "MotionControllerThumbLeft_Y", "MotionControllerThumbRight_X",
                          "MotionControllerThumbRight_Y", "TeleportDirectionUp", "TeleportDirectionRight"})
        EXPECT_TRUE(Axes.count(A)) << A;
    // The hand actions work with generic, Vive and Oculus controllers alike.
    for (const char* A : {"GrabLeft", "GrabRight", "TeleportLeft", "TeleportRight", "MotionControllerThumbLeft_X",
                          "MotionControllerThumbRight_Y"})
        for (const char* F : {"MotionController", "Vive", "OculusTouch"})
            EXPECT_TRUE(Families.count(std::string(A) + "|" + F)) << A << " on " << F;
    // The headset teleport has to be reachable from a gamepad.
    EXPECT_TRUE(Families.count("HMDTeleport|Gamepad"));
}

// Two names differing just in case would make one of the entries unreachable through FindKeyInfo.
TEST(KeyTable, NamesAreUniqueIgnoringCase)
{
    int Count = 0;
    const FKeyInfo* Keys = GetAllKeyInfos(Count);
    std::set<std::string> Seen;
    for (int i = 0; i < Count; ++i)
    {
        std::string Lower = Keys[i].Name;
        // The cast to unsigned char is needed because tolower is undefined for negative char
        // values.
        for (char& C : Lower)
            C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
        EXPECT_TRUE(Seen.insert(Lower).second) << Keys[i].Name;
        // Compares addresses, since input processing matches events to mappings by table pointer
        // and not by text.
        EXPECT_EQ(FindKeyInfo(Lower), &Keys[i]);
    }
}
