/*
 * Sets up a passive stand with no handlers of its own; the pipette does the hanging up when its
 * grip capsule overlaps this actor.
 */
#include "Lab/GX_PippetHolderActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/StaticMesh.h"
#include "Physics/ShapeComponent.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_PippetHolderActor, LUMETRIX_VR_PACKAGE)
void AGX_PippetHolderActor::RegisterReflection(TClassBuilder<AGX_PippetHolderActor>&) {}

AGX_PippetHolderActor::AGX_PippetHolderActor()
{
    static ConstructorHelpers::FObjectFinder<UStaticMesh> HolderMesh(TEXT("StaticMesh'/Game/Models/Holder.Holder'"));
    if (HolderMesh.Succeeded())
    {
        meshComp->SetStaticMesh(HolderMesh.Object);
    }
    meshComp->SetRelativeScale3D(FVector(1.35f));
    // Shrinking the shape brings the pipette closer before its capsule meets it.
    shapeComp->SetRelativeScale3D(FVector(0.3f));
}

AGX_PippetHolderActor::~AGX_PippetHolderActor() = default;
