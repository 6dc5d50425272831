#pragma once

#include "CoreMinimal.h"
#include "VirtualReality/TP_HandAnimInstance.h"

// The hand's animation: poses the fingers from the grip state and the two pose values.
class URightHand_AnimBP_C : public UTP_HandAnimInstance
{
    GENERATED_BODY(URightHand_AnimBP_C, UTP_HandAnimInstance)
};
