/*
 * Gives navigation data actors the state they share: a default query filter object and a plain
 * scene component as root.
 */
#include "Navigation/NavigationData.h"

IMPLEMENT_CLASS(ANavigationData, "/Script/NavigationSystem")

void ANavigationData::RegisterReflection(TClassBuilder<ANavigationData>& C)
{
    REFLECT_PROPERTY(C, SceneRoot, CPF_None, EAccess::Private);
}

ANavigationData::ANavigationData() : DefaultQueryFilter(std::make_shared<const FNavigationQueryFilter>())
{
    SceneRoot = CreateDefaultSubobject<USceneComponent>(TEXT("SceneRoot"));
    SetRootComponent(SceneRoot);
}
