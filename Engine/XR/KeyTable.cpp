/*
 * Holds the fixed list of device keys, each with a flag that tells an axis from a button, and
 * finds one by name without regard to case. FindKeyInfo looks the name up in a map that is built
 * from the list on first use, while GetAllKeyInfos hands out the list itself. Both return pointers
 * into the same constant array, so callers must not free them.
 */
#include "XR/KeyTable.h"

#include <cctype>
#include <string>
#include <unordered_map>

namespace
{
// Spelled out, not generated per side, so every name can be found with grep.
const FKeyInfo GKeys[] = {
    // Generic motion controller (what the SteamVR and Oculus back ends map to).
    {"MotionController_Left_FaceButton1", false}, {"MotionController_Left_FaceButton2", false},
    {"MotionController_Left_FaceButton3", false}, {"MotionController_Left_FaceButton4", false},
    {"MotionController_Left_Trigger", false},     {"MotionController_Left_Grip1", false},
    {"MotionController_Left_Grip2", false},       {"MotionController_Left_Thumbstick", false},
    {"MotionController_Left_Thumbstick_Up", false}, {"MotionController_Left_Thumbstick_Down", false},
    {"MotionController_Left_Thumbstick_Left", false}, {"MotionController_Left_Thumbstick_Right", false},
    {"MotionController_Left_Shoulder", false},
    {"MotionController_Left_Thumbstick_X", true}, {"MotionController_Left_Thumbstick_Y", true},
    {"MotionController_Left_TriggerAxis", true},  {"MotionController_Left_Grip1Axis", true},

    {"MotionController_Right_FaceButton1", false}, {"MotionController_Right_FaceButton2", false},
    {"MotionController_Right_FaceButton3", false}, {"MotionController_Right_FaceButton4", false},
    {"MotionController_Right_Trigger", false},     {"MotionController_Right_Grip1", false},
    {"MotionController_Right_Grip2", false},       {"MotionController_Right_Thumbstick", false},
    {"MotionController_Right_Thumbstick_Up", false}, {"MotionController_Right_Thumbstick_Down", false},
    {"MotionController_Right_Thumbstick_Left", false}, {"MotionController_Right_Thumbstick_Right", false},
    {"MotionController_Right_Shoulder", false},
    {"MotionController_Right_Thumbstick_X", true}, {"MotionController_Right_Thumbstick_Y", true},
    {"MotionController_Right_TriggerAxis", true},  {"MotionController_Right_Grip1Axis", true},

    // Vive wands.
    {"Vive_Left_System_Click", false}, {"Vive_Left_Menu_Click", false}, {"Vive_Left_Grip_Click", false},
    {"Vive_Left_Trigger_Click", false}, {"Vive_Left_Trackpad_Click", false},
    {"Vive_Left_Trackpad_Up", false}, {"Vive_Left_Trackpad_Down", false},
    {"Vive_Left_Trackpad_Left", false}, {"Vive_Left_Trackpad_Right", false},
    {"Vive_Left_Trackpad_X", true}, {"Vive_Left_Trackpad_Y", true}, {"Vive_Left_Trigger_Axis", true},
    {"Vive_Right_System_Click", false}, {"Vive_Right_Menu_Click", false}, {"Vive_Right_Grip_Click", false},
    {"Vive_Right_Trigger_Click", false}, {"Vive_Right_Trackpad_Click", false},
    {"Vive_Right_Trackpad_Up", false}, {"Vive_Right_Trackpad_Down", false},
    {"Vive_Right_Trackpad_Left", false}, {"Vive_Right_Trackpad_Right", false},
    {"Vive_Right_Trackpad_X", true}, {"Vive_Right_Trackpad_Y", true}, {"Vive_Right_Trigger_Axis", true},

    // Oculus Touch.
    {"OculusTouch_Left_X_Click", false}, {"OculusTouch_Left_Y_Click", false},
    {"OculusTouch_Left_Menu_Click", false}, {"OculusTouch_Left_Grip_Click", false},
    {"OculusTouch_Left_Trigger_Click", false}, {"OculusTouch_Left_Thumbstick_Click", false},
    {"OculusTouch_Left_Thumbstick_Up", false}, {"OculusTouch_Left_Thumbstick_Down", false},
    {"OculusTouch_Left_Thumbstick_Left", false}, {"OculusTouch_Left_Thumbstick_Right", false},
    {"OculusTouch_Left_Thumbstick_X", true}, {"OculusTouch_Left_Thumbstick_Y", true},
    {"OculusTouch_Left_Grip_Axis", true}, {"OculusTouch_Left_Trigger_Axis", true},
    {"OculusTouch_Right_A_Click", false}, {"OculusTouch_Right_B_Click", false},
    {"OculusTouch_Right_System_Click", false}, {"OculusTouch_Right_Grip_Click", false},
    {"OculusTouch_Right_Trigger_Click", false}, {"OculusTouch_Right_Thumbstick_Click", false},
    {"OculusTouch_Right_Thumbstick_Up", false}, {"OculusTouch_Right_Thumbstick_Down", false},
    {"OculusTouch_Right_Thumbstick_Left", false}, {"OculusTouch_Right_Thumbstick_Right", false},
    {"OculusTouch_Right_Thumbstick_X", true}, {"OculusTouch_Right_Thumbstick_Y", true},
    {"OculusTouch_Right_Grip_Axis", true}, {"OculusTouch_Right_Trigger_Axis", true},

    // Gamepad.
    {"Gamepad_FaceButton_Bottom", false}, {"Gamepad_FaceButton_Right", false},
    {"Gamepad_FaceButton_Left", false},   {"Gamepad_FaceButton_Top", false},
    {"Gamepad_LeftShoulder", false},      {"Gamepad_RightShoulder", false},
    {"Gamepad_LeftTrigger", false},       {"Gamepad_RightTrigger", false},
    {"Gamepad_Special_Left", false},      {"Gamepad_Special_Right", false},
    {"Gamepad_LeftThumbstick", false},    {"Gamepad_RightThumbstick", false},
    {"Gamepad_DPad_Up", false}, {"Gamepad_DPad_Down", false},
    {"Gamepad_DPad_Left", false}, {"Gamepad_DPad_Right", false},
    {"Gamepad_LeftX", true}, {"Gamepad_LeftY", true}, {"Gamepad_RightX", true}, {"Gamepad_RightY", true},
    {"Gamepad_LeftTriggerAxis", true}, {"Gamepad_RightTriggerAxis", true},
};

// Both sides of the lookup pass through this, the map's keys when it is built and the requested
// name on each call; if only one did, names with capitals would not be found.
std::string Lower(std::string_view Name)
{
    std::string Result(Name);
    // Taken by reference so that the copy is changed in place. tolower is undefined for negative
    // char values, hence the cast to unsigned char.
    for (char& C : Result)
        C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
    return Result;
}

// Input handling looks keys up every frame: one hash lookup instead of a scan.
const std::unordered_map<std::string, const FKeyInfo*>& KeysByLowerName()
{
    // Built by the first call and kept from then on. C++ guarantees that a function-local static
    // is initialised once even when threads arrive together, and the finished map is const.
    static const std::unordered_map<std::string, const FKeyInfo*> Map = [] {
        std::unordered_map<std::string, const FKeyInfo*> Result;
        // Info must stay a reference: the map stores the address of the table entry, and the
        // address of a loop copy would dangle. If two names differed only in case, emplace would
        // keep the first.
        for (const FKeyInfo& Info : GKeys)
            Result.emplace(Lower(Info.Name), &Info);
        return Result;
    }();
    return Map;
}
} // namespace

const FKeyInfo* FindKeyInfo(std::string_view Name)
{
    const auto& Map = KeysByLowerName();
    // MOTIONCONTROLLER_LEFT_GRIP1 is lowered to motioncontroller_left_grip1 and so finds the entry
    // spelled MotionController_Left_Grip1, a button. The result carries the table's spelling, not
    // the caller's.
    const auto It = Map.find(Lower(Name));
    // Null means that the name is not in the table, so callers must test for it; CheckKey turns it
    // into its "unknown key" error.
    return It == Map.end() ? nullptr : It->second;
}

const FKeyInfo* GetAllKeyInfos(int& OutCount)
{
    // Worked out from the array's type at compile time, so the count follows the table when rows
    // are added or removed. It needs the real array: applied to a pointer, the same division would
    // not give the number of rows.
    OutCount = static_cast<int>(sizeof(GKeys) / sizeof(GKeys[0]));
    return GKeys;
}
