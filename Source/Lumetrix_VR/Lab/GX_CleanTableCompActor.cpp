/*
 * Places, turns and scales the load box inherited from the static prop. No overlap is bound here:
 * the tweezers, for one, find the cart by casting what they touched.
 */
#include "Lab/GX_CleanTableCompActor.h"

#include "Physics/ShapeComponent.h"

IMPLEMENT_CLASS(AGX_CleanTableCompActor, LUMETRIX_VR_PACKAGE)
void AGX_CleanTableCompActor::RegisterReflection(TClassBuilder<AGX_CleanTableCompActor>&) {}

AGX_CleanTableCompActor::AGX_CleanTableCompActor()
{
    // The load area over the cart's top shelf.
    shapeComp->SetRelativeLocation(FVector(72.71f, 6.01f, 105.63f));
    shapeComp->SetRelativeRotation(FRotator::ZeroRotator);
    shapeComp->SetRelativeScale3D(FVector(1.2f, 4.0f, 0.5f));
}

AGX_CleanTableCompActor::~AGX_CleanTableCompActor() = default;
