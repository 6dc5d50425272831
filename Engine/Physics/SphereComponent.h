#pragma once

#include "Physics/ShapeComponent.h"

class USphereComponent : public UShapeComponent
{
    GENERATED_BODY(USphereComponent, UShapeComponent)

public:
    USphereComponent();

    void SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps = true);
    void InitSphereRadius(float InSphereRadius) { SetSphereRadius(InSphereRadius, false); }
    float GetUnscaledSphereRadius() const { return SphereRadius; }
    // A sphere stays round: it scales by the smallest axis of the world scale.
    float GetScaledSphereRadius() const;
    float GetShapeScale() const;

    void GetCollisionShape(Phys::Shape& OutShape) const override;

protected:
    UPROPERTY() float SphereRadius = 32.0f;
};
