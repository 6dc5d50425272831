/*
 * Registers the asset classes under /Script/Engine and tells reflection which of their values to
 * expose. It also holds the socket and material lookups, which static and skeletal meshes share
 * through two local helpers.
 */
#include "Assets/HapticFeedbackEffect.h"
#include "Assets/Material.h"
#include "Assets/ParticleSystem.h"
#include "Assets/SkeletalMesh.h"
#include "Assets/Sound.h"
#include "Assets/StaticMesh.h"

IMPLEMENT_CLASS(UMaterialInterface, "/Script/Engine")
IMPLEMENT_CLASS(UMaterial, "/Script/Engine")
IMPLEMENT_CLASS(UMaterialInstance, "/Script/Engine")
IMPLEMENT_CLASS(UMaterialInstanceConstant, "/Script/Engine")
IMPLEMENT_CLASS(USoundBase, "/Script/Engine")
IMPLEMENT_CLASS(USoundWave, "/Script/Engine")
IMPLEMENT_CLASS(UParticleSystem, "/Script/Engine")
IMPLEMENT_CLASS(UHapticFeedbackEffect_Base, "/Script/Engine")
IMPLEMENT_CLASS(UHapticFeedbackEffect_Curve, "/Script/Engine")
IMPLEMENT_CLASS(UStaticMesh, "/Script/Engine")
IMPLEMENT_CLASS(USkeletalMesh, "/Script/Engine")

void UMaterialInterface::RegisterReflection(TClassBuilder<UMaterialInterface>&) {}
void UMaterial::RegisterReflection(TClassBuilder<UMaterial>&) {}
void UMaterialInstance::RegisterReflection(TClassBuilder<UMaterialInstance>& C)
{
    // The parent can be edited, unlike the durations below, which are only visible.
    REFLECT_PROPERTY(C, Parent, CPF_EditAnywhere, EAccess::Public);
}
void UMaterialInstanceConstant::RegisterReflection(TClassBuilder<UMaterialInstanceConstant>&) {}
void USoundBase::RegisterReflection(TClassBuilder<USoundBase>& C)
{
    REFLECT_PROPERTY(C, Duration, CPF_VisibleAnywhere, EAccess::Public);
}
void USoundWave::RegisterReflection(TClassBuilder<USoundWave>&) {}
void UParticleSystem::RegisterReflection(TClassBuilder<UParticleSystem>&) {}
void UHapticFeedbackEffect_Base::RegisterReflection(TClassBuilder<UHapticFeedbackEffect_Base>& C)
{
    REFLECT_PROPERTY(C, Duration, CPF_VisibleAnywhere, EAccess::Public);
}
void UHapticFeedbackEffect_Curve::RegisterReflection(TClassBuilder<UHapticFeedbackEffect_Curve>&) {}
void UStaticMesh::RegisterReflection(TClassBuilder<UStaticMesh>&) {}
void USkeletalMesh::RegisterReflection(TClassBuilder<USkeletalMesh>&) {}

namespace
{
    // Works for any slot list with IsValidIndex whose elements have a MaterialInterface. An index
    // outside the list gives null, and so does a slot whose material is empty, so callers cannot
    // tell the two apart.
    template <typename TSlots>
    UMaterialInterface* SlotMaterial(const TSlots& Slots, int32 Index)
    {
        return Slots.IsValidIndex(Index) ? Slots[Index].MaterialInterface : nullptr;
    }

    // Returns the first socket of that name, or null. The pointer leads into the mesh's own array,
    // so it must not be kept across a change to that array.
    const FMeshSocket* FindIn(const TArray<FMeshSocket>& Sockets, FName Name)
    {
        // None means "no socket asked for"; without this test it would match a socket whose name
        // was never set.
        if (Name.IsNone())
        {
            return nullptr;
        }
        for (const FMeshSocket& Socket : Sockets)
        {
            if (Socket.SocketName == Name)
            {
                return &Socket;
            }
        }
        return nullptr;
    }
}

const FMeshSocket* UStaticMesh::FindSocket(FName InSocketName) const
{
    return FindIn(Sockets, InSocketName);
}

UMaterialInterface* UStaticMesh::GetMaterial(int32 MaterialIndex) const
{
    return SlotMaterial(StaticMaterials, MaterialIndex);
}

const FMeshSocket* USkeletalMesh::FindSocket(FName InSocketName) const
{
    return FindIn(Sockets, InSocketName);
}

UMaterialInterface* USkeletalMesh::GetMaterial(int32 MaterialIndex) const
{
    return SlotMaterial(Materials, MaterialIndex);
}
