#pragma once

#include "Physics/ShapeComponent.h"

class UBoxComponent : public UShapeComponent
{
    GENERATED_BODY(UBoxComponent, UShapeComponent)

public:
    UBoxComponent();

    // Half size along each axis, before the component's scale.
    void SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps = true);
    // Sets the size without touching overlaps (for constructors).
    void InitBoxExtent(const FVector& InBoxExtent) { SetBoxExtent(InBoxExtent, false); }
    FVector GetUnscaledBoxExtent() const { return BoxExtent; }
    // Scaled per axis by the world scale.
    FVector GetScaledBoxExtent() const;

    void GetCollisionShape(Phys::Shape& OutShape) const override;

protected:
    UPROPERTY() FVector BoxExtent = FVector(32.0f);
};
