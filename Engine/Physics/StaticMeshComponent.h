#pragma once

#include "CoreMinimal.h"
#include "Scene/MeshComponent.h"

class UStaticMesh;

// Shows a static mesh asset and collides with the mesh's simple collision, scaled by the
// component's world scale as the shape components are. Sockets and material slots come
// from the asset; a slot's material may be overridden per component.
class UStaticMeshComponent : public UMeshComponent
{
    GENERATED_BODY(UStaticMeshComponent, UMeshComponent)

public:
    UStaticMeshComponent();

    // False (and nothing changes) when NewMesh already is the mesh.
    virtual bool SetStaticMesh(UStaticMesh* NewMesh);
    UStaticMesh* GetStaticMesh() const { return StaticMesh; }
    // A mesh written by name (a level's or a script's value) takes effect as SetStaticMesh's does.
    void PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent) override;

    void GetCollisionShape(Phys::Shape& OutShape) const override;

    UPROPERTY() UStaticMesh* StaticMesh = nullptr;

protected:
    const IMeshAsset* GetMeshAsset() const override;
};
