/*
 * Builds a fixed prop from two parts with separate jobs: a root mesh that blocks physics bodies
 * and a box attached to it that reports overlaps. Subclasses resize or bind the box and give
 * bIsAccessible its meaning; this class only stores the flag.
 */
#include "VirtualReality/GX_StaticActor.h"

#include "Physics/BoxComponent.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_StaticActor, LUMETRIX_VR_PACKAGE)
void AGX_StaticActor::RegisterReflection(TClassBuilder<AGX_StaticActor>& C)
{
    REFLECT_PROPERTY(C, meshComp, CPF_VisibleAnywhere | CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, shapeComp, CPF_VisibleAnywhere, EAccess::Protected);
}

AGX_StaticActor::AGX_StaticActor()
{
    // Tick below is not called unless a subclass turns ticking on.
    PrimaryActorTick.bCanEverTick = false;

    // The body only blocks; touches are the box's business.
    meshComp = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("meshComp"));
    SetRootComponent(meshComp);
    meshComp->SetGenerateOverlapEvents(false);
    // PhysicsOnly keeps the body out of traces and overlap queries, while simulated props still
    // rest on it.
    meshComp->SetCollisionEnabled(ECollisionEnabled::PhysicsOnly);
    meshComp->SetCollisionResponseToAllChannels(ECR_Block);

    UBoxComponent* Box = CreateDefaultSubobject<UBoxComponent>(TEXT("CollisionShape"));
    shapeComp = Box;
    shapeComp->SetupAttachment(meshComp);
    shapeComp->SetGenerateOverlapEvents(true);
    // QueryOnly is the reverse: the box notices what enters it but never pushes anything.
    shapeComp->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    shapeComp->SetCollisionResponseToAllChannels(ECR_Overlap);
}

AGX_StaticActor::~AGX_StaticActor() = default;

USceneComponent* AGX_StaticActor::GetComponentByIndex(int32 Index) const
{
    switch (Index)
    {
    case 0:
        return meshComp;
    case 1:
        return shapeComp;
    default:
        return nullptr;
    }
}

bool AGX_StaticActor::GetIsAccessible() const
{
    return bIsAccessible;
}

void AGX_StaticActor::SetIsAccessible(bool bAccessible)
{
    bIsAccessible = bAccessible;
}

void AGX_StaticActor::BeginPlay()
{
    Super::BeginPlay();
}

void AGX_StaticActor::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
}
