/*
 * Registers the game mode under its content path; its constructor picks the pawn.
 */
#include "VirtualRealityCPP/Blueprints/GamePadGameMode.h"

#include "VirtualReality/TP_VirtualRealityPawn_GamePad.h"

IMPLEMENT_CLASS(AGamePadGameMode_C, "/Game/VirtualRealityCPP/Blueprints/GamePadGameMode")
void AGamePadGameMode_C::RegisterReflection(TClassBuilder<AGamePadGameMode_C>&) {}

AGamePadGameMode_C::AGamePadGameMode_C()
{
    // The base constructor has already run, so this replaces any pawn class set there.
    DefaultPawnClass = ATP_VirtualRealityPawn_GamePad::StaticClass();
}
