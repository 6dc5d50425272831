#pragma once

#include <string_view>

// The device keys the simulated controllers and the gamepad can produce.
// Plain data so the input-settings parser can check names without the object layer.
struct FKeyInfo
{
    const char* Name;
    bool bIsAxis;   // analog value in [-1, 1] (sticks, trackpads) or [0, 1] (triggers)
};

// Case-insensitive lookup, as key names in config files are matched; null when unknown.
const FKeyInfo* FindKeyInfo(std::string_view Name);

// Every known key, for listing in error messages and tools.
const FKeyInfo* GetAllKeyInfos(int& OutCount);
