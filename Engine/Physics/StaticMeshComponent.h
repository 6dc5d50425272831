#pragma once

#include "CoreMinimal.h"
#include "Physics/PrimitiveComponent.h"

class UStaticMesh;

// Shows a static mesh asset and collides with the mesh's simple collision, scaled by the
// component's world scale as the shape components are. Sockets and material slots come
// from the asset; a slot's material may be overridden per component.
class UStaticMeshComponent : public UPrimitiveComponent
{
    GENERATED_BODY(UStaticMeshComponent, UPrimitiveComponent)

public:
    UStaticMeshComponent();

    // False (and nothing changes) when NewMesh already is the mesh.
    virtual bool SetStaticMesh(UStaticMesh* NewMesh);
    UStaticMesh* GetStaticMesh() const { return StaticMesh; }

    bool DoesSocketExist(FName InSocketName) const override;
    FTransform GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace = RTS_World) const override;
    int32 GetNumMaterials() const override;
    UMaterialInterface* GetMaterial(int32 ElementIndex) const override;
    // Overrides the asset's material of a slot; a null material goes back to the asset's.
    void SetMaterial(int32 ElementIndex, UMaterialInterface* Material) override;

    void GetCollisionShape(Phys::Shape& OutShape) const override;

    UPROPERTY() UStaticMesh* StaticMesh = nullptr;
    UPROPERTY() TArray<UMaterialInterface*> OverrideMaterials;
};
