/*
 * Registers the class under its content path; its constructor runs after the parent's, so this
 * pawn choice wins.
 */
#include "VirtualRealityCPP/Blueprints/LabGameMode.h"

#include "VirtualRealityCPP/Blueprints/LabPawn.h"

IMPLEMENT_CLASS(ALabGameMode_C, "/Game/VirtualRealityCPP/Blueprints/LabGameMode")
void ALabGameMode_C::RegisterReflection(TClassBuilder<ALabGameMode_C>&) {}

ALabGameMode_C::ALabGameMode_C()
{
    DefaultPawnClass = ALabPawn_C::StaticClass();
}
