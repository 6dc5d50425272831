#include "VirtualReality/GX_GameInstance.h"

IMPLEMENT_CLASS(UGX_GameInstance, "/Script/Lumetrix_VR")

void UGX_GameInstance::RegisterReflection(TClassBuilder<UGX_GameInstance>&)
{
}
