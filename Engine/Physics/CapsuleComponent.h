#pragma once

#include "Physics/ShapeComponent.h"

// A capsule along the component's Z. Its half height counts the caps and is
// never below the radius.
class UCapsuleComponent : public UShapeComponent
{
    GENERATED_BODY(UCapsuleComponent, UShapeComponent)

public:
    UCapsuleComponent();

    void SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps = true);
    void SetCapsuleRadius(float Radius, bool bUpdateOverlaps = true) { SetCapsuleSize(Radius, CapsuleHalfHeight, bUpdateOverlaps); }
    void SetCapsuleHalfHeight(float HalfHeight, bool bUpdateOverlaps = true) { SetCapsuleSize(CapsuleRadius, HalfHeight, bUpdateOverlaps); }
    void InitCapsuleSize(float InRadius, float InHalfHeight) { SetCapsuleSize(InRadius, InHalfHeight, false); }
    float GetUnscaledCapsuleRadius() const { return CapsuleRadius; }
    float GetUnscaledCapsuleHalfHeight() const { return CapsuleHalfHeight; }
    // The radius scales by the smaller of the X and Y scales, the half height
    // by the Z scale (and never drops below the scaled radius).
    float GetScaledCapsuleRadius() const;
    float GetScaledCapsuleHalfHeight() const;

    void GetCollisionShape(Phys::Shape& OutShape) const override;

protected:
    UPROPERTY() float CapsuleRadius = 22.0f;
    UPROPERTY() float CapsuleHalfHeight = 44.0f;
};
