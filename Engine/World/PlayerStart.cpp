#include "World/PlayerStart.h"

IMPLEMENT_CLASS(APlayerStart, "/Script/Engine")

void APlayerStart::RegisterReflection(TClassBuilder<APlayerStart>& C)
{
    C.Property("SceneRoot", &ThisClass::SceneRoot, CPF_VisibleAnywhere, EAccess::Private);
}

APlayerStart::APlayerStart()
{
    SceneRoot = CreateDefaultSubobject<USceneComponent>(TEXT("SceneRoot"));
    SetRootComponent(SceneRoot);
}
