/*
 * Turns a placed volume into a world-aligned box by transforming the eight corners of its cube.
 */
#include "Navigation/NavMeshBoundsVolume.h"

IMPLEMENT_CLASS(ANavMeshBoundsVolume, "/Script/NavigationSystem")

void ANavMeshBoundsVolume::RegisterReflection(TClassBuilder<ANavMeshBoundsVolume>& C)
{
    REFLECT_PROPERTY(C, SceneRoot, CPF_None, EAccess::Private);
}

ANavMeshBoundsVolume::ANavMeshBoundsVolume()
{
    SetActorHiddenInGame(true);
    SceneRoot = CreateDefaultSubobject<USceneComponent>(TEXT("SceneRoot"));
    SetRootComponent(SceneRoot);
}

FBox ANavMeshBoundsVolume::GetBounds() const
{
    const FTransform Placement = GetActorTransform();
    FBox Bounds;
    // Bits 0, 1 and 2 of Corner pick the signs of X, Y and Z: 5 gives (100, -100, 100). All eight
    // are needed, since turning the cube can put an extreme at any corner.
    for (int32 Corner = 0; Corner < 8; ++Corner)
    {
        const FVector Local((Corner & 1) ? BrushHalfSize : -BrushHalfSize, (Corner & 2) ? BrushHalfSize : -BrushHalfSize,
            (Corner & 4) ? BrushHalfSize : -BrushHalfSize);
        Bounds += Placement.TransformPosition(Local);
    }
    return Bounds;
}
