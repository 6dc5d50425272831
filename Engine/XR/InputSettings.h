#pragma once

#include <string>
#include <vector>

// Project input settings: which device keys drive which named action or axis.
// Read from Config/DefaultInput.ini, section [/Script/Engine.InputSettings]:
//   +ActionMappings=(ActionName="GrabLeft",Key=MotionController_Left_Grip1)
//   +AxisMappings=(AxisName="MotionControllerThumbLeft_Y",Key=MotionController_Left_Thumbstick_Y,Scale=1.0)
// Plain data: names are kept as written; the input layer matches them case-insensitively.
struct FInputActionKeyMapping
{
    std::string ActionName;
    std::string Key;
    bool bShift = false;
    bool bCtrl = false;
    bool bAlt = false;
    bool bCmd = false;
};

struct FInputAxisKeyMapping
{
    std::string AxisName;
    std::string Key;
    float Scale = 1.0f;
};

struct FInputSettings
{
    std::vector<FInputActionKeyMapping> ActionMappings;
    std::vector<FInputAxisKeyMapping> AxisMappings;

    // Parses a whole file's text. On failure returns false, leaves Out untouched and sets
    // Error to "FILE:LINE: what was wrong". Nothing is half loaded.
    static bool Parse(const std::string& Text, const std::string& FileName, FInputSettings& Out, std::string& Error);
    static bool LoadFromFile(const std::string& Path, FInputSettings& Out, std::string& Error);
};
