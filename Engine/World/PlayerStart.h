#pragma once

#include "CoreMinimal.h"
#include "World/Actor.h"

// Where the game mode puts the player's pawn.
class APlayerStart : public AActor
{
    GENERATED_BODY(APlayerStart, AActor)

public:
    APlayerStart();

private:
    UPROPERTY() USceneComponent* SceneRoot = nullptr;
};
