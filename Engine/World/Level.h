#pragma once

#include "CoreMinimal.h"

class AActor;
class ALevelScriptActor;
class UWorld;

// The actors of a world, in the order they were placed or spawned: that order is the
// order of BeginPlay and of ticking.
class ULevel : public UObject
{
    GENERATED_BODY(ULevel, UObject)

public:
    ULevel();

    UWorld* GetWorld() const override;

    TArray<AActor*> Actors;
    ALevelScriptActor* LevelScriptActor = nullptr;
};
