#pragma once

#include "Physics/PrimitiveComponent.h"

// A simple collision shape. By default a trigger: it overlaps everything
// dynamic, blocks nothing, and is hidden in game.
class UShapeComponent : public UPrimitiveComponent
{
    GENERATED_BODY(UShapeComponent, UPrimitiveComponent)

public:
    UShapeComponent();
    // A size written by name (a level's or a script's value) takes effect as the setters' does.
    void PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent) override;
};
