#pragma once

#include "CoreMinimal.h"
#include "XR/InputSettings.h"

class UWorld;

// Turns the simulated devices' buttons and sticks into the project's named actions and axes and
// hands them to each player controller's pawn. Runs in the world's input phase, after the tracked
// components have moved and before the actors tick.
struct FPlayerInput
{
    // The settings in use: Config/DefaultInput.ini of the project, read on first use (a broken
    // file is logged and maps nothing), unless SetSettings replaced them.
    static const FInputSettings& GetSettings();
    static void SetSettings(const FInputSettings& Settings);

    static void ProcessInput(UWorld& World);
};
