#pragma once

#include "CoreMinimal.h"
#include "Physics/CollisionTypes.h"

struct FCollisionProfileData
{
    ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
    ECollisionChannel ObjectType = ECC_WorldStatic;
    FCollisionResponseContainer Responses;
};

// The engine's built-in collision profiles, by name.
struct UCollisionProfile
{
    static const FName NoCollision_ProfileName;
    static const FName BlockAll_ProfileName;
    static const FName BlockAllDynamic_ProfileName;
    static const FName OverlapAllDynamic_ProfileName;
    static const FName PhysicsActor_ProfileName;
    static const FName Pawn_ProfileName;
    // What a component's profile reads after a single setting was changed.
    static const FName CustomCollisionProfileName;

    // Null for an unknown name (names compare without case, as FName does).
    static const FCollisionProfileData* Find(FName ProfileName);
};
