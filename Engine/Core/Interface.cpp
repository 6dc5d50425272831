/*
 * Registers the reflected base class of interfaces, flagged abstract.
 */
#include "Core/Interface.h"

IMPLEMENT_CLASS(UInterface, "/Script/CoreUObject")
void UInterface::RegisterReflection(TClassBuilder<UInterface>& C)
{
    C.ClassFlags(CLASS_Interface | CLASS_Abstract);
}
