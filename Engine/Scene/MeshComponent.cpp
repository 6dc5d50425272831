/*
 * Answers material and socket queries from the mesh asset that GetMeshAsset returns, which may be
 * null, with OverrideMaterials taking precedence for materials.
 */
#include "Scene/MeshComponent.h"

IMPLEMENT_CLASS(UMeshComponent, "/Script/Engine")
void UMeshComponent::RegisterReflection(TClassBuilder<UMeshComponent>& C)
{
    REFLECT_PROPERTY(C, OverrideMaterials, CPF_EditAnywhere);
}

int32 UMeshComponent::GetNumAssetMaterials() const
{
    const IMeshAsset* Asset = GetMeshAsset();
    return Asset ? Asset->GetNumMaterials() : 0;
}

UMaterialInterface* UMeshComponent::GetMaterial(int32 ElementIndex) const
{
    if (OverrideMaterials.IsValidIndex(ElementIndex) && OverrideMaterials[ElementIndex])
        return OverrideMaterials[ElementIndex];
    const IMeshAsset* Asset = GetMeshAsset();
    return Asset ? Asset->GetMaterial(ElementIndex) : nullptr;
}

void UMeshComponent::SetMaterial(int32 ElementIndex, UMaterialInterface* Material)
{
    if (ElementIndex < 0)
        return;
    // Pads skipped slots with null, which GetMaterial reads as no override: setting slot 3 on an
    // empty array leaves slots 0 to 2 null and the count at 4.
    while (OverrideMaterials.Num() <= ElementIndex)
        OverrideMaterials.Add(nullptr);
    OverrideMaterials[ElementIndex] = Material;
}

bool UMeshComponent::DoesSocketExist(FName InSocketName) const
{
    const IMeshAsset* Asset = GetMeshAsset();
    return Asset && Asset->FindSocket(InSocketName);
}

FTransform UMeshComponent::GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace) const
{
    const IMeshAsset* Asset = GetMeshAsset();
    const FMeshSocket* Socket = Asset ? Asset->FindSocket(InSocketName) : nullptr;
    // With no asset or no such socket the base class answers; otherwise the socket's local
    // transform is converted to the asked space.
    if (!Socket)
        return Super::GetSocketTransform(InSocketName, TransformSpace);
    return SocketTransformFromLocal(Socket->GetLocalTransform(), TransformSpace);
}
