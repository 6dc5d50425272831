/*
 * Sends carryable props that touch the floor back to their start place. The constructor takes the
 * body and box built by AGX_StaticActor, gives them the floor's mesh and size, and binds the
 * overlap handler to the box. The handler passes the delay to the prop, which keeps the timer and
 * does the reset itself.
 */
#include "VirtualReality/GX_FloorActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/StaticMesh.h"
#include "Physics/BoxComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"
#include "VirtualReality/GX_DynamicActor.h"

IMPLEMENT_CLASS(AGX_FloorActor, LUMETRIX_VR_PACKAGE)
void AGX_FloorActor::RegisterReflection(TClassBuilder<AGX_FloorActor>& C)
{
    REFLECT_PROPERTY(C, teleportDynamicActorTimer, CPF_EditAnywhere, EAccess::Public);
    // AddDynamic binds to a reflected function, so the handler has to be registered here.
    REFLECT_OVERLAP_HANDLER(C, OnComponentBeginOverlap);
}

AGX_FloorActor::AGX_FloorActor()
{
    teleportDynamicActorTimer = 3.0f;

    static ConstructorHelpers::FObjectFinder<UStaticMesh> FloorMesh(TEXT("StaticMesh'/Game/Models/FloorMesh.FloorMesh'"));
    if (FloorMesh.Succeeded())
    {
        // If the asset is not found, the body has no mesh but the box still works.
        meshComp->SetStaticMesh(FloorMesh.Object);
    }

    // 1024 x 1024 x 64 around the floor's origin.
    if (UBoxComponent* Box = Cast<UBoxComponent>(shapeComp))
    {
        // The extent is half the size on each axis.
        Box->SetBoxExtent(FVector(512.0f, 512.0f, 32.0f), true);
        Box->OnComponentBeginOverlap.AddDynamic(this, &AGX_FloorActor::OnComponentBeginOverlap);
    }
}

AGX_FloorActor::~AGX_FloorActor() = default;

void AGX_FloorActor::OnComponentBeginOverlap(UPrimitiveComponent*, AActor* OtherActor, UPrimitiveComponent*, int32, bool,
    const FHitResult&)
{
    // Held props count too, and every touch starts the delay anew.
    if (AGX_DynamicActor* Prop = Cast<AGX_DynamicActor>(OtherActor))
    {
        // With a delay of 3 seconds, touches at 0 and at 2 seconds lead to one reset, at 5
        // seconds.
        Prop->StartResetTimer(teleportDynamicActorTimer);
    }
}
