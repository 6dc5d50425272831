/*
 * Builds a piece of level geometry that does not tick and is marked static. Its one mesh component
 * is also the root, so the actor's place is the mesh's place.
 */
#include "World/StaticMeshActor.h"

#include "Physics/CollisionProfile.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AStaticMeshActor, "/Script/Engine")

void AStaticMeshActor::RegisterReflection(TClassBuilder<AStaticMeshActor>& C)
{
    REFLECT_PROPERTY(C, StaticMeshComponent, CPF_VisibleAnywhere | CPF_BlueprintReadOnly);
}

AStaticMeshActor::AStaticMeshActor()
{
    PrimaryActorTick.bCanEverTick = false;
    StaticMeshComponent = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("StaticMeshComponent0"));
    StaticMeshComponent->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
    StaticMeshComponent->SetMobility(EComponentMobility::Static);
    SetRootComponent(StaticMeshComponent);
}
