/*
 * A marker with a bare scene component as its root, which gives the start its location and
 * rotation.
 */
#include "World/PlayerStart.h"

IMPLEMENT_CLASS(APlayerStart, "/Script/Engine")

void APlayerStart::RegisterReflection(TClassBuilder<APlayerStart>& C)
{
    REFLECT_PROPERTY(C, SceneRoot, CPF_VisibleAnywhere, EAccess::Private);
}

APlayerStart::APlayerStart()
{
    SceneRoot = CreateDefaultSubobject<USceneComponent>(TEXT("SceneRoot"));
    SetRootComponent(SceneRoot);
}
