/*
 * Registers the game instance class with the module and reflects no members.
 */
#include "VirtualReality/GX_GameInstance.h"

IMPLEMENT_CLASS(UGX_GameInstance, LUMETRIX_VR_PACKAGE)

void UGX_GameInstance::RegisterReflection(TClassBuilder<UGX_GameInstance>&)
{
}
