/*
 * Builds a running game in a fixed order and takes it down again. Start brings up the engine and
 * resolves both classes before creating an object, then makes the game instance, world, level,
 * game mode and player, and begins play last. A step that ends in Fail is logged, reported through
 * OutError and returned as null.
 */
#include "World/PlaySession.h"

#include "Core/EngineLoop.h"
#include "Core/Package.h"
#include "World/GameInstance.h"
#include "World/GameModeBase.h"
#include "World/LevelScriptActor.h"
#include "World/World.h"

bool FPlaySessionParams::FromProject(FPlaySessionParams& Out, FString* OutError, const FString& SettingsFile)
{
    return FProjectSettings::Load(SettingsFile.IsEmpty() ? FProjectSettings::DefaultFile() : SettingsFile, Out.Settings, OutError);
}

std::unique_ptr<FPlaySession> FPlaySession::Start(const FPlaySessionParams& Params, FString* OutError)
{
    auto Fail = [&](const FString& Why) -> std::unique_ptr<FPlaySession> {
        if (OutError)
        {
            *OutError = Why;
        }
        UE_LOG(LogTemp, Error, TEXT("The session cannot start: %s"), *Why);
        return nullptr;
    };
    if (!FEngineLoop::IsInitialized() && !FEngineLoop::PreInit())
    {
        return Fail("the engine did not start");
    }
    FString Why;
    UClass* GameInstanceClass = Params.Settings.ResolveGameInstance(&Why);
    if (!GameInstanceClass)
    {
        return Fail(Why);
    }
    UClass* GameModeClass = Params.Settings.ResolveGameMode(&Why);
    if (!GameModeClass)
    {
        return Fail(Why);
    }

    // Owned from here on: a later Fail return destroys the half-built session, which takes down
    // its world and instance.
    std::unique_ptr<FPlaySession> Session(new FPlaySession());
    Session->GameInstance = NewObject<UGameInstance>(GetTransientPackage(), GameInstanceClass);
    // Init runs before the world is made, so GetWorld still gives null inside it.
    Session->GameInstance->Init();
    Session->World = UWorld::CreateWorld();
    Session->World->SetGameInstance(Session->GameInstance);
    Session->GameInstance->SetWorld(Session->World);

    UWorld& World = *Session->World;
    if (Params.LoadLevel && !Params.LoadLevel(World, Params.Settings.GameDefaultMap, Why))
    {
        return Fail(FString::Printf("map %s: %s", *Params.Settings.GameDefaultMap, *Why));
    }
    // A script actor spawned by the loader is kept; otherwise the plain base class fills the
    // place.
    if (!World.GetLevelScriptActor())
    {
        World.SpawnLevelScriptActor(ALevelScriptActor::StaticClass());
    }
    if (!World.SetGameMode(GameModeClass))
    {
        return Fail(FString::Printf("the game mode %s could not be spawned", *GameModeClass->GetName()));
    }
    AGameModeBase* GameMode = World.GetAuthGameMode();
    // Logging in before BeginPlay means the controller and pawn begin play together with the
    // level's actors.
    GameMode->PostLogin(GameMode->Login());
    if (Params.bBeginPlay)
    {
        World.BeginPlay();
    }
    return Session;
}

FPlaySession::~FPlaySession()
{
    // The world goes first, so the game instance is still there while actors end their play.
    if (World)
    {
        World->DestroyWorld();
    }
    if (GameInstance)
    {
        GameInstance->Shutdown();
        GameInstance->MarkPendingKill();
    }
    CollectGarbage();
}

void FPlaySession::Tick(int32 Frames)
{
    for (int32 I = 0; I < Frames; ++I)
    {
        World->Tick(World->FixedDeltaSeconds);
    }
}
