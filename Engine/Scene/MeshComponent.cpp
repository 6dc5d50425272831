#include "Scene/MeshComponent.h"

IMPLEMENT_CLASS(UMeshComponent, "/Script/Engine")
void UMeshComponent::RegisterReflection(TClassBuilder<UMeshComponent>& C)
{
    REFLECT_PROPERTY(C, OverrideMaterials, CPF_EditAnywhere);
}

UMaterialInterface* UMeshComponent::GetMaterial(int32 ElementIndex) const
{
    if (OverrideMaterials.IsValidIndex(ElementIndex) && OverrideMaterials[ElementIndex])
        return OverrideMaterials[ElementIndex];
    return GetAssetMaterial(ElementIndex);
}

void UMeshComponent::SetMaterial(int32 ElementIndex, UMaterialInterface* Material)
{
    if (ElementIndex < 0)
        return;
    while (OverrideMaterials.Num() <= ElementIndex)
        OverrideMaterials.Add(nullptr);
    OverrideMaterials[ElementIndex] = Material;
}
