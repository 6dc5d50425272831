#pragma once

#include "CoreMinimal.h"
#include "World/Actor.h"

// One per level: the level's own script. Content derives the level's class from it.
class ALevelScriptActor : public AActor
{
    GENERATED_BODY(ALevelScriptActor, AActor)

public:
    ALevelScriptActor();
};
