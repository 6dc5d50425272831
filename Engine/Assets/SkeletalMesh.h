#pragma once

#include "CoreMinimal.h"
#include "Assets/MeshTypes.h"

// A skeletal mesh asset; only what the game reads of it: sockets, materials, bounds.
class USkeletalMesh : public UObject, public IMeshAsset
{
    GENERATED_BODY(USkeletalMesh, UObject)

public:
    const FMeshSocket* FindSocket(FName InSocketName) const override;
    UMaterialInterface* GetMaterial(int32 MaterialIndex) const override;
    int32 GetNumMaterials() const override { return Materials.Num(); }
    const FMeshBounds& GetBoundingBox() const { return Bounds; }

    TArray<FMeshMaterialSlot> Materials;
    TArray<FMeshSocket> Sockets;
    FMeshBounds Bounds;
};
