#pragma once

#include "CoreMinimal.h"
#include "World/ProjectSettings.h"

#include <functional>
#include <memory>

class UGameInstance;
class UWorld;

// Places a map's actors into a fresh world (and, first, its level script actor with
// UWorld::SpawnLevelScriptActor, so that it heads the level order). False with a reason
// when the map cannot be loaded.
using FLevelLoader = std::function<bool(UWorld& World, const FString& MapName, FString& OutError)>;

struct FPlaySessionParams
{
    // Start map, game mode and game instance (names or class paths); empty ones give the
    // engine's defaults. FromProject fills them from Config/DefaultEngine.ini.
    FProjectSettings Settings;
    FLevelLoader LoadLevel;
    bool bBeginPlay = true;

    static bool FromProject(FPlaySessionParams& Out, FString* OutError, const FString& SettingsFile = FString());
};

// One run of the game: engine start-up (if not done), the game instance, the world with
// its level, the game mode with the player logged in, play begun; then fixed-step frames
// until the session is destroyed, which ends play and frees the world.
class FPlaySession
{
public:
    static std::unique_ptr<FPlaySession> Start(const FPlaySessionParams& Params, FString* OutError = nullptr);
    ~FPlaySession();
    FPlaySession(const FPlaySession&) = delete;
    FPlaySession& operator=(const FPlaySession&) = delete;

    UWorld* GetWorld() const { return World; }
    UGameInstance* GetGameInstance() const { return GameInstance; }
    // Frames of the world's fixed step.
    void Tick(int32 Frames = 1);

private:
    FPlaySession() = default;
    UWorld* World = nullptr;
    UGameInstance* GameInstance = nullptr;
};
