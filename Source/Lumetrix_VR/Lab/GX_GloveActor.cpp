/*
 * Builds gloves whose mesh is hidden but which can still be touched, through a query-only box
 * attached to that mesh.
 */
#include "Lab/GX_GloveActor.h"

#include "Physics/BoxComponent.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_GloveActor, LUMETRIX_VR_PACKAGE)
void AGX_GloveActor::RegisterReflection(TClassBuilder<AGX_GloveActor>& C)
{
    REFLECT_PROPERTY(C, Is_Weard_Gloves, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, BoxComp, CPF_VisibleAnywhere, EAccess::Protected);
}

AGX_GloveActor::AGX_GloveActor()
{
    // The second argument also hides whatever is already attached to the mesh; BoxComp joins it
    // later.
    PickupMesh->SetVisibility(false, true);

    BoxComp = CreateDefaultSubobject<UBoxComponent>(TEXT("BoxComp"));
    BoxComp->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    BoxComp->SetGenerateOverlapEvents(true);
    BoxComp->SetupAttachment(PickupMesh);
}

AGX_GloveActor::~AGX_GloveActor() = default;
