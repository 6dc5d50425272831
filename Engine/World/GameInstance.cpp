/*
 * Registers the session object's class as transient, with Game as its config name.
 */
#include "World/GameInstance.h"

IMPLEMENT_CLASS(UGameInstance, "/Script/Engine")

void UGameInstance::RegisterReflection(TClassBuilder<UGameInstance>& C)
{
    C.Config("Game");
    C.ClassFlags(CLASS_Transient);
}

UGameInstance::UGameInstance() = default;
