/*
 * Hides a cover at a hand's touch and brings it back by timer. The shape's overlap leads to
 * OnOverlapBegin, which hides the mesh, starts the timer and reports to the level script; the
 * timer then calls ShowCover. Neither method clears bIsPortOpened, so it tells that the port was
 * opened, not that the cover is hidden now.
 */
#include "Lab/GX_SideCoverActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/StaticMesh.h"
#include "Physics/OverlapHandler.h"
#include "Physics/ShapeComponent.h"
#include "Physics/StaticMeshComponent.h"
#include "Training/GX_LevelScriptActor.h"
#include "VirtualReality/PropRules.h"

IMPLEMENT_CLASS(AGX_SideCoverActor, LUMETRIX_VR_PACKAGE)
void AGX_SideCoverActor::RegisterReflection(TClassBuilder<AGX_SideCoverActor>& C)
{
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
}

AGX_SideCoverActor::AGX_SideCoverActor()
{
    static ConstructorHelpers::FObjectFinder<UStaticMesh> CoverMesh(TEXT("StaticMesh'/Game/Test_Geometry/Side_Cover.Side_Cover'"));
    if (CoverMesh.Succeeded())
    {
        meshComp->SetStaticMesh(CoverMesh.Object);
    }
    // Only seen: the pipette reaches the grid through it.
    meshComp->SetGenerateOverlapEvents(false);
    meshComp->SetCollisionEnabled(ECollisionEnabled::NoCollision);
    // Even if collision were enabled later, the mesh would still ignore every channel.
    meshComp->SetCollisionResponseToAllChannels(ECR_Ignore);
    meshComp->SetRelativeLocation(FVector(61.08f, 13.1f, 161.53f));
    meshComp->SetRelativeRotation(FRotator(0.0f, 270.0f, 89.99f));

    shapeComp->SetRelativeScale3D(FVector(0.03f));
    shapeComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_SideCoverActor::OnOverlapBegin);
}

AGX_SideCoverActor::~AGX_SideCoverActor() = default;

void AGX_SideCoverActor::OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                                        int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
    // The hand's reach opens the port; its other parts do not.
    if (!PropRules::HandOfGrabSphere(OtherActor, OtherComp))
    {
        return;
    }
    if (OverlappedComp == shapeComp)
    {
        bIsPortOpened = true;
        meshComp->SetVisibility(false, true);
    }
    // Every touch starts the 5 seconds again; hidden, the box still takes touches.
    if (bIsPortOpened)
    {
        // Setting a timer on a handle in use replaces the running one: touches at 0 and 3 seconds
        // bring the cover back at 8, not at 5. It does not loop, and the negative first delay
        // means that the 5 seconds apply.
        GetWorldTimerManager().SetTimer(CoverTimerHandle, this, &AGX_SideCoverActor::ShowCover, 5.0f, false, -1.0f);
    }
    // Outside both tests above, so a touch accepted while the cover is hidden reports as well.
    AGX_LevelScriptActor::AdvanceStatus(this, 18, 19);
}

void AGX_SideCoverActor::ShowCover()
{
    // Reaches the attached children just as the hiding did, so what vanished with the cover
    // returns with it.
    meshComp->SetVisibility(true, true);
}
