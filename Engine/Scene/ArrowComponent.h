#pragma once

#include "CoreMinimal.h"
#include "Scene/SceneComponent.h"

// A direction marker: its forward vector is the direction shown; ArrowSize only scales the drawing.
class UArrowComponent : public USceneComponent
{
    GENERATED_BODY(UArrowComponent, USceneComponent)

public:
    void SetArrowColor(FLinearColor NewColor) { ArrowColor = NewColor.ToFColor(true); }

    UPROPERTY() float ArrowSize = 1.0f;
    UPROPERTY() FColor ArrowColor = FColor(255, 0, 0, 255);
};
