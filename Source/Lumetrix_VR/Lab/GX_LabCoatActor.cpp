/*
 * Gives the inherited mesh the coat's model and makes the inherited shape a touch sensor bound to
 * OnOverlapBegin. That handler is the one place here that sets the worn flag. It then switches off
 * the overlap events that would call it again, so within this class wearing goes one way.
 */
#include "Lab/GX_LabCoatActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/StaticMesh.h"
#include "Physics/OverlapHandler.h"
#include "Physics/ShapeComponent.h"
#include "Physics/StaticMeshComponent.h"
#include "VirtualReality/PropRules.h"

IMPLEMENT_CLASS(AGX_LabCoatActor, LUMETRIX_VR_PACKAGE)
void AGX_LabCoatActor::RegisterReflection(TClassBuilder<AGX_LabCoatActor>& C)
{
    REFLECT_PROPERTY(C, Is_Weard_Coat, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
}

AGX_LabCoatActor::AGX_LabCoatActor()
{
    static ConstructorHelpers::FObjectFinder<UStaticMesh> CoatMesh(
        TEXT("StaticMesh'/Game/Test_Geometry/labcoat_labcoat.labcoat_labcoat'"));
    if (CoatMesh.Succeeded())
    {
        meshComp->SetStaticMesh(CoatMesh.Object);
    }

    // QueryOnly lets the shape report overlaps without pushing on any body.
    shapeComp->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    shapeComp->SetGenerateOverlapEvents(true);
    shapeComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_LabCoatActor::OnOverlapBegin);
}

AGX_LabCoatActor::~AGX_LabCoatActor() = default;

void AGX_LabCoatActor::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                      UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                      const FHitResult& /*SweepResult*/)
{
    // Only a hand puts the coat on, whatever it holds.
    if (!PropRules::AsHand(OtherActor))
    {
        return;
    }
    Is_Weard_Coat = true;
    // The second argument hides whatever is attached below the mesh too; visibility and collision
    // are separate, so this changes only what is seen.
    meshComp->SetVisibility(false, true);
    meshComp->SetGenerateOverlapEvents(false);
    shapeComp->SetGenerateOverlapEvents(false);
}
