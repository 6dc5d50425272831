/*
 * Registers the arrow's size and colour with reflection, both editable and open to script writes.
 */
#include "Scene/ArrowComponent.h"

IMPLEMENT_CLASS(UArrowComponent, "/Script/Engine")
void UArrowComponent::RegisterReflection(TClassBuilder<UArrowComponent>& C)
{
    REFLECT_PROPERTY(C, ArrowSize, CPF_EditAnywhere | CPF_BlueprintReadWrite);
    REFLECT_PROPERTY(C, ArrowColor, CPF_EditAnywhere | CPF_BlueprintReadWrite);
}
