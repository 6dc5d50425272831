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
    // Where each value was read (0: not from a file), so that a fault found later names it.
    FString FileName;
    int32 GameDefaultMapLine = 0;
    int32 GlobalDefaultGameModeLine = 0;
    int32 GameInstanceClassLine = 0;

    // A line that is no section, key=value or comment is an error "File:Line: ...".
    static bool Parse(const FString& Text, const FString& FileName, FProjectSettings& Out, FString* OutError);
    static bool Load(const FString& FilePath, FProjectSettings& Out, FString* OutError);
    // DefaultEngine.ini of the project's Config/ (FPaths::ProjectConfigDir)
    static FString DefaultFile();

    // The classes named; the engine's own base classes when nothing is named. An error
    // names the file and line of the setting.
    UClass* ResolveGameMode(FString* OutError) const;
    UClass* ResolveGameInstance(FString* OutError) const;
    // Every value read names what it must, whatever later replaces it for one session:
    // the classes exist and are of their kind, the start map is a /Game/ path.
    bool Check(FString* OutError) const;
};
