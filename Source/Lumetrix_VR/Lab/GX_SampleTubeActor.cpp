/*
 * Places the rack and a touch box and reacts to nothing itself; the pipette's tip recognises this
 * actor by its class and does the rest.
 */
#include "Lab/GX_SampleTubeActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/StaticMesh.h"
#include "Physics/ShapeComponent.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_SampleTubeActor, LUMETRIX_VR_PACKAGE)
void AGX_SampleTubeActor::RegisterReflection(TClassBuilder<AGX_SampleTubeActor>&) {}

AGX_SampleTubeActor::AGX_SampleTubeActor()
{
    static ConstructorHelpers::FObjectFinder<UStaticMesh> RackMesh(TEXT("StaticMesh'/Game/Models/SampleHolder.SampleHolder'"));
    if (RackMesh.Succeeded())
    {
        meshComp->SetStaticMesh(RackMesh.Object);
    }
    meshComp->SetWorldLocation(FVector(78.75f, -41.11f, 97.36f));
    meshComp->SetWorldScale3D(FVector(0.40625f));
    // The box is the mouth of the sample tube.
    shapeComp->SetRelativeLocation(FVector(-25.57f, -13.67f, 58.6f));
    // Scaled three times as much in height as across, 0.1875 against 0.0625; another rack mesh
    // would need this and the offset fitted anew.
    shapeComp->SetRelativeScale3D(FVector(0.0625f, 0.0625f, 0.1875f));
}

AGX_SampleTubeActor::~AGX_SampleTubeActor() = default;
