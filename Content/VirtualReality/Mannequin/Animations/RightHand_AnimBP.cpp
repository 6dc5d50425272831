/*
 * Registers the hand's animation class under its content path, with no reflected members of its
 * own.
 */
#include "VirtualReality/Mannequin/Animations/RightHand_AnimBP.h"

IMPLEMENT_CLASS(URightHand_AnimBP_C, "/Game/VirtualReality/Mannequin/Animations/RightHand_AnimBP")
void URightHand_AnimBP_C::RegisterReflection(TClassBuilder<URightHand_AnimBP_C>&) {}
