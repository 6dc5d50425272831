/*
 * Holds the expected shape of the module's reflected classes as constant data, so tests can
 * compare what was registered against it. Tests walk GModuleClassTable directly or fetch one row
 * through FindModuleClassRow with a class's full C++ name, and the three totals below the table
 * state the same numbers a second time. A reflected class, property or function added to the
 * module, or taken away, needs its row and the matching totals changed together. The data is
 * constexpr and inline, so the files that include it share one table and nothing has to be set up
 * before use.
 */
#pragma once

#include "CoreMinimal.h"

// Every class of the module's package as content sees it: its base, the reflected members it
// declares itself, its class flags (all from the engine bases, Native from the registration), its
// configuration, the interface it implements itself and the outer class it is restricted to.
struct FModuleClassRow
{
    // The lookup key, with its prefix letter, so it has to be unique. The registered object name
    // is this text from its second character on: AGX_PenActor is registered as GX_PenActor.
    const char* CppName;
    const char* Base;
    // Inherited members are not counted. AGX_CoatActor has 0 here although its base
    // AGX_StaticActor declares 2.
    int32 Properties;
    int32 Functions;
    // Compared as text with the output of ClassFlagsToString, so the names, their order and the
    // bars between them all have to match.
    const char* Flags;
    const char* Config;
    const char* Implements;   // nullptr: none of its own
    const char* Within;       // the class its objects must live inside; nullptr: any
};

// Only what a class adds itself stands in its row. AGX_DynamicActor has no interface entry
// although its base ATP_PickupCube names UTP_InteractionInterface, while AGX_EthaneTankActor names
// it because its module bases, AGX_AirTankActor and AGX_StaticActor, do not.
inline constexpr FModuleClassRow GModuleClassTable[] = {
    {"UTP_HandAnimInstance", "UAnimInstance", 2, 1, "Native|Transient", "Engine", nullptr, "USkeletalMeshComponent"},
    {"UTP_InteractionInterface", "UInterface", 0, 2, "Abstract|Native|Interface|MinimalAPI", "Engine", nullptr, nullptr},
    {"ATP_MotionController", "AActor", 29, 16, "Native", "Engine", nullptr, nullptr},
    {"ATP_VRGameModeBaseCPP", "AGameModeBase", 0, 0, "Native|Config|Transient|NotPlaceable", "Game", nullptr, nullptr},
    {"ATP_VirtualRealityPawn_Motion", "APawn", 17, 8, "Native|Config", "Game", nullptr, nullptr},
    {"UGX_GameInstance", "UGameInstance", 0, 0, "Native|Config|Transient", "Game", nullptr, nullptr},
    {"ATP_VirtualRealityPawn_GamePad", "APawn", 20, 5, "Native|Config", "Game", nullptr, nullptr},
    {"ATP_PickupCube", "AActor", 1, 0, "Native", "Engine", "UTP_InteractionInterface", nullptr},
    {"AGX_DynamicActor", "ATP_PickupCube", 1, 1, "Native", "Engine", nullptr, nullptr},
    {"AGX_StaticActor", "AActor", 2, 0, "Native", "Engine", nullptr, nullptr},
    {"AGX_FloorActor", "AGX_StaticActor", 1, 1, "Native", "Engine", nullptr, nullptr},
    {"AGX_LevelScriptActor", "ALevelScriptActor", 2, 2, "Native|NotPlaceable", "Engine", nullptr, nullptr},
    {"AGX_TextActor", "AActor", 48, 2, "Native", "Engine", nullptr, nullptr},
    {"AGX_CoatActor", "AGX_StaticActor", 0, 0, "Native", "Engine", nullptr, nullptr},
    {"AGX_GloveActor", "AGX_DynamicActor", 2, 0, "Native", "Engine", nullptr, nullptr},
    {"AGX_GoggleActor", "AGX_DynamicActor", 0, 0, "Native", "Engine", nullptr, nullptr},
    {"AGX_LabCoatActor", "AGX_StaticActor", 1, 1, "Native", "Engine", nullptr, nullptr},
    {"AGX_LabGoggleActor", "AGX_DynamicActor", 3, 1, "Native", "Engine", nullptr, nullptr},
    {"AGX_DewarActor", "AGX_DynamicActor", 4, 3, "Native", "Engine", nullptr, nullptr},
    {"AGX_NitrogenTankCapActor", "AGX_DynamicActor", 2, 1, "Native", "Engine", nullptr, nullptr},
    {"AGX_WorkstationActor", "AGX_DynamicActor", 14, 3, "Native", "Engine", nullptr, nullptr},
    {"AGX_AirTankActor", "AGX_StaticActor", 7, 0, "Native", "Engine", nullptr, nullptr},
    {"AGX_EthaneTankActor", "AGX_AirTankActor", 4, 3, "Native", "Engine", "UTP_InteractionInterface", nullptr},
    {"AGX_EthaneTipActor", "AGX_DynamicActor", 4, 1, "Native", "Engine", nullptr, nullptr},
    {"AGX_PetridishActor", "AGX_StaticActor", 2, 0, "Native", "Engine", nullptr, nullptr},
    {"AGX_PetridishCoverActor", "AGX_DynamicActor", 1, 3, "Native", "Engine", nullptr, nullptr},
    {"AGX_TweezerActor", "AGX_DynamicActor", 3, 2, "Native", "Engine", nullptr, nullptr},
    {"AGX_PipetteActor", "AGX_DynamicActor", 5, 2, "Native", "Engine", nullptr, nullptr},
    {"AGX_PippetHolderActor", "AGX_StaticActor", 0, 0, "Native", "Engine", nullptr, nullptr},
    {"AGX_SampleTubeActor", "AGX_StaticActor", 0, 0, "Native", "Engine", nullptr, nullptr},
    {"AGX_SideCoverActor", "AGX_StaticActor", 0, 1, "Native", "Engine", nullptr, nullptr},
    {"AGX_GlacerixActor", "AGX_StaticActor", 24, 6, "Native", "Engine", nullptr, nullptr},
    {"AGX_PenActor", "AGX_DynamicActor", 2, 1, "Native", "Engine", nullptr, nullptr},
    {"AGX_FreezingDewarActor", "AGX_StaticActor", 2, 2, "Native", "Engine", nullptr, nullptr},
    {"AGX_GridBoxTweezerActor", "AGX_DynamicActor", 3, 2, "Native", "Engine", nullptr, nullptr},
    {"AGX_GridDewarActor", "AGX_StaticActor", 3, 3, "Native", "Engine", nullptr, nullptr},
    {"AGX_GridDewarCoverActor", "AGX_DynamicActor", 1, 1, "Native", "Engine", nullptr, nullptr},
    {"AGX_GridMetalTubeActor", "AGX_DynamicActor", 2, 2, "Native", "Engine", nullptr, nullptr},
    {"AGX_GridTubeActor", "AGX_DynamicActor", 3, 2, "Native", "Engine", nullptr, nullptr},
    {"AGX_CleanTableCompActor", "AGX_StaticActor", 0, 0, "Native", "Engine", nullptr, nullptr},
    {"AGX_CleanDewarActor", "AGX_DynamicActor", 3, 2, "Native", "Engine", nullptr, nullptr},
    {"AGX_CleanDewarCapActor", "AGX_DynamicActor", 1, 1, "Native", "Engine", nullptr, nullptr},
    {"AGX_CleanFreezingDewarActor", "AGX_DynamicActor", 1, 1, "Native", "Engine", nullptr, nullptr},
    {"AGX_CleanGridBoxTweezerActor", "AGX_DynamicActor", 2, 2, "Native", "Engine", nullptr, nullptr},
    {"AGX_CleanLabGoggleActor", "AGX_DynamicActor", 1, 1, "Native", "Engine", nullptr, nullptr},
    {"AGX_CleanLiquidSampleRack", "AGX_DynamicActor", 2, 2, "Native", "Engine", nullptr, nullptr},
    {"AGX_CleanPetridishActor", "AGX_DynamicActor", 2, 1, "Native", "Engine", nullptr, nullptr},
    {"AGX_CleanPetridishCoverActor", "AGX_DynamicActor", 1, 2, "Native", "Engine", nullptr, nullptr},
    {"AGX_CleanPipetteActor", "AGX_DynamicActor", 2, 2, "Native", "Engine", nullptr, nullptr},
    {"AGX_CleanTweezerActor", "AGX_DynamicActor", 2, 2, "Native", "Engine", nullptr, nullptr},
};
// A literal and not the array's size, so a row lost or doubled by mistake shows up as a mismatch
// in the tests.
inline constexpr int32 GModuleClasses = 50;
inline constexpr int32 GModuleProperties = 232;
inline constexpr int32 GModuleFunctions = 94;

// Scans the table from the top and returns a pointer into it, valid for the whole run, or null for
// an unknown name. The name needs its prefix letter: AGX_PenActor finds a row, GX_PenActor does
// not.
inline const FModuleClassRow* FindModuleClassRow(const FString& CppName)
{
    for (const FModuleClassRow& Row : GModuleClassTable)
    {
        // Case has to be asked for, since comparing FString values with == ignores it.
        if (CppName.Equals(Row.CppName, ESearchCase::CaseSensitive)) return &Row;
    }
    return nullptr;
}
