/*
 * Picks the pawn class in the constructor, so the choice is already there when a player is
 * spawned.
 */
#include "VirtualReality/TP_VRGameModeBaseCPP.h"

#include "VirtualReality/TP_VirtualRealityPawn_Motion.h"

IMPLEMENT_CLASS(ATP_VRGameModeBaseCPP, LUMETRIX_VR_PACKAGE)

void ATP_VRGameModeBaseCPP::RegisterReflection(TClassBuilder<ATP_VRGameModeBaseCPP>&)
{
}

ATP_VRGameModeBaseCPP::ATP_VRGameModeBaseCPP()
{
    DefaultPawnClass = ATP_VirtualRealityPawn_Motion::StaticClass();
}
