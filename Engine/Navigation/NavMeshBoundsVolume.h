#pragma once

#include "CoreMinimal.h"
#include "Math/Box.h"
#include "World/Actor.h"

// Placed in a level, it marks where the navigation mesh is built. Its brush is
// the 200 cm cube a new volume starts with; the actor's transform places,
// turns and sizes it.
class ANavMeshBoundsVolume : public AActor
{
    GENERATED_BODY(ANavMeshBoundsVolume, AActor)

public:
    ANavMeshBoundsVolume();

    // The world-aligned box around the placed brush.
    FBox GetBounds() const;

    static constexpr float BrushHalfSize = 100.0f;

private:
    UPROPERTY() USceneComponent* SceneRoot = nullptr;
};
