#pragma once

// The trainee's pawn in the lab: the module's motion-controller pawn with a collider
// on the head, so that what reacts to the trainee's own head (the goggles) can see it.

#include "CoreMinimal.h"
#include "VirtualReality/TP_VirtualRealityPawn_Motion.h"

class USphereComponent;

class ALabPawn_C : public ATP_VirtualRealityPawn_Motion
{
    GENERATED_BODY(ALabPawn_C, ATP_VirtualRealityPawn_Motion)
public:
    ALabPawn_C();

    UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
    USphereComponent* HeadCollider = nullptr;

    static constexpr float HeadRadius = 12.0f;
};
