/*
 * Registers the base class of level scripts, flagged as not placeable.
 */
#include "World/LevelScriptActor.h"

IMPLEMENT_CLASS(ALevelScriptActor, "/Script/Engine")

void ALevelScriptActor::RegisterReflection(TClassBuilder<ALevelScriptActor>& C)
{
    C.ClassFlags(CLASS_NotPlaceable);
}

ALevelScriptActor::ALevelScriptActor() = default;
