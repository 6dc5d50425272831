#include "Scene/ArrowComponent.h"

IMPLEMENT_CLASS(UArrowComponent, "/Script/Engine")
void UArrowComponent::RegisterReflection(TClassBuilder<UArrowComponent>& C)
{
    C.Property("ArrowSize", &ThisClass::ArrowSize, CPF_EditAnywhere | CPF_BlueprintReadWrite);
    C.Property("ArrowColor", &ThisClass::ArrowColor, CPF_EditAnywhere | CPF_BlueprintReadWrite);
}
