/*
 * Holds a static mesh's data in public members and answers material and socket lookups through
 * IMeshAsset, the interface it shares with skeletal meshes.
 */
#pragma once

#include "CoreMinimal.h"
#include "Assets/MeshTypes.h"

// A static mesh asset: simple collision, bounds, material slots and sockets.
class UStaticMesh : public UObject, public IMeshAsset
{
    GENERATED_BODY(UStaticMesh, UObject)

public:
    const FMeshSocket* FindSocket(FName InSocketName) const override;
    UMaterialInterface* GetMaterial(int32 MaterialIndex) const override;
    int32 GetNumMaterials() const override { return StaticMaterials.Num(); }
    const FMeshBounds& GetBoundingBox() const { return Bounds; }

    TArray<FMeshCollisionPrimitive> CollisionPrimitives;
    TArray<FMeshMaterialSlot> StaticMaterials;
    TArray<FMeshSocket> Sockets;
    // Not valid until filled, because FMeshBounds starts with Min above Max.
    FMeshBounds Bounds;
};
