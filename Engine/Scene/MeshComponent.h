#pragma once

#include "CoreMinimal.h"
#include "Assets/Material.h"
#include "Assets/MeshTypes.h"
#include "Physics/PrimitiveComponent.h"

// A component that shows a mesh asset: the asset's sockets and material slots, each slot of
// which the game may override. Subclasses say which asset they show.
class UMeshComponent : public UPrimitiveComponent
{
    GENERATED_BODY(UMeshComponent, UPrimitiveComponent)

public:
    // The asset's slots, or more when overrides were set beyond them.
    int32 GetNumMaterials() const override { return FMath::Max(GetNumAssetMaterials(), OverrideMaterials.Num()); }
    // The slot's override, else the asset's material; null for an empty or unknown slot.
    UMaterialInterface* GetMaterial(int32 ElementIndex) const override;
    // Overrides the asset's material of a slot; a null material goes back to the asset's.
    void SetMaterial(int32 ElementIndex, UMaterialInterface* Material) override;

    // The asset's sockets; a name it lacks (or none) gives the component's own transform.
    bool DoesSocketExist(FName InSocketName) const override;
    FTransform GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace = RTS_World) const override;

    UPROPERTY() TArray<UMaterialInterface*> OverrideMaterials;

protected:
    // The mesh asset shown; null without one.
    virtual const IMeshAsset* GetMeshAsset() const { return nullptr; }

private:
    int32 GetNumAssetMaterials() const;
};
