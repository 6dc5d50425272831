#pragma once

#include "CoreMinimal.h"

// The project's choice of start map, game mode and game instance, from
// Config/DefaultEngine.ini, section [/Script/EngineSettings.GameMapsSettings]:
//   GameDefaultMap=/Game/Maps/Lab
//   GlobalDefaultGameMode=/Script/Lumetrix_VR.TP_VRGameModeBaseCPP   (or a registered name,
//   GameInstanceClass=/Script/Lumetrix_VR.GX_GameInstance             or a content class path)
struct FProjectSettings
{
    FString GameDefaultMap;
    FString GlobalDefaultGameMode;
    FString GameInstanceClass;

    // A line that is no section, key=value or comment is an error "File:Line: ...".
    static bool Parse(const FString& Text, const FString& FileName, FProjectSettings& Out, FString* OutError);
    static bool Load(const FString& FilePath, FProjectSettings& Out, FString* OutError);
    // <source tree>/Config/DefaultEngine.ini
    static FString DefaultFile();

    // The classes named; the engine's own base classes when nothing is named.
    UClass* ResolveGameMode(FString* OutError) const;
    UClass* ResolveGameInstance(FString* OutError) const;
};
