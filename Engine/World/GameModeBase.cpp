/*
 * Turns a login into a possessed pawn: Login spawns a controller, PostLogin hands it to
 * RestartPlayer, which looks up a start, spawns the default pawn there and has the controller
 * possess it. A missing world or pawn class leaves the player without a pawn; a missing start only
 * moves the spawn to the origin.
 */
#include "World/GameModeBase.h"

#include "World/PlayerStart.h"
#include "World/World.h"

IMPLEMENT_CLASS(AGameModeBase, "/Script/Engine")

void AGameModeBase::RegisterReflection(TClassBuilder<AGameModeBase>& C)
{
    C.Config("Game");
    C.ClassFlags(CLASS_Transient | CLASS_NotPlaceable);
    REFLECT_PROPERTY(C, DefaultPawnClass, CPF_EditAnywhere, EAccess::Public);
    REFLECT_PROPERTY(C, PlayerControllerClass, CPF_EditAnywhere, EAccess::Public);
}

AGameModeBase::AGameModeBase()
{
    PlayerControllerClass = APlayerController::StaticClass();
}

APlayerController* AGameModeBase::Login()
{
    UWorld* World = GetWorld();
    // An emptied class setting falls back to the engine's player controller.
    UClass* ControllerClass = PlayerControllerClass.Get() ? PlayerControllerClass.Get() : APlayerController::StaticClass();
    return World ? World->SpawnActor<APlayerController>(ControllerClass) : nullptr;
}

void AGameModeBase::PostLogin(APlayerController* NewPlayer)
{
    if (NewPlayer)
    {
        RestartPlayer(NewPlayer);
    }
}

AActor* AGameModeBase::FindPlayerStart(AController*)
{
    UWorld* World = GetWorld();
    if (!World)
    {
        return nullptr;
    }
    for (AActor* Actor : World->GetActors())
    {
        if (Actor->IsA(APlayerStart::StaticClass()) && !Actor->IsActorBeingDestroyed())
        {
            return Actor;
        }
    }
    return nullptr;
}

void AGameModeBase::RestartPlayer(AController* NewPlayer)
{
    // A controller that already holds a pawn keeps it, so a second call spawns nothing.
    if (!NewPlayer || NewPlayer->GetPawn())
    {
        return;
    }
    AActor* StartSpot = FindPlayerStart(NewPlayer);
    if (!StartSpot)
    {
        UE_LOG(LogTemp, Warning, TEXT("RestartPlayer: the level has no player start; the pawn starts at the origin"));
    }
    if (APawn* Pawn = SpawnDefaultPawnFor(NewPlayer, StartSpot))
    {
        NewPlayer->Possess(Pawn);
    }
}

APawn* AGameModeBase::SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot)
{
    UClass* PawnClass = GetDefaultPawnClassForController(NewPlayer);
    UWorld* World = GetWorld();
    if (!PawnClass || !World)
    {
        return nullptr;
    }
    // The pawn stands upright: only the start's yaw counts.
    const FVector Location = StartSpot ? StartSpot->GetActorLocation() : FVector::ZeroVector;
    // The order is pitch, yaw, roll: a start turned to (10, 90, 5) gives a pawn at (0, 90, 0).
    const FRotator Rotation(0.0f, StartSpot ? StartSpot->GetActorRotation().Yaw : 0.0f, 0.0f);
    FActorSpawnParameters Params;
    Params.Instigator = nullptr;
    // Spawns even where something blocks the spot, so a crowded start does not cost the player the
    // pawn.
    Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
    return World->SpawnActor<APawn>(PawnClass, Location, Rotation, Params);
}
