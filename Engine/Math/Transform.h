#pragma once

#include "Math/MathUtility.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

#include <iosfwd>

// Scale, then rotation, then translation. A * B applies A first, then B: with A a
// child's relative transform and B its parent's world transform, A * B is the child's
// world transform.
struct FTransform
{
    static const FTransform Identity;

    // Constant-initialised, so statics of any translation unit may use them during start-up.
    constexpr FTransform() = default;
    constexpr explicit FTransform(const FVector& InTranslation) : Translation(InTranslation) {}
    constexpr explicit FTransform(const FQuat& InRotation) : Rotation(InRotation) {}
    explicit FTransform(const FRotator& InRotation);
    constexpr FTransform(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector(1.0f))
        : Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
    {
    }
    FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector(1.0f));

    // Composition; with a negative scale on either side the result keeps the product of the
    // scales (signs included) and takes the rotation that matches the combined axes.
    FTransform operator*(const FTransform& Other) const;
    FTransform& operator*=(const FTransform& Other) { *this = *this * Other; return *this; }
    // Rotates this transform further by Other (Other applied after).
    FTransform operator*(const FQuat& Other) const;

    FVector GetLocation() const { return Translation; }
    FVector GetTranslation() const { return Translation; }
    FQuat GetRotation() const { return Rotation; }
    FRotator Rotator() const;
    FVector GetScale3D() const { return Scale3D; }
    void SetLocation(const FVector& V) { Translation = V; }
    void SetTranslation(const FVector& V) { Translation = V; }
    void SetRotation(const FQuat& Q) { Rotation = Q; }
    void SetScale3D(const FVector& S) { Scale3D = S; }
    void SetComponents(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D)
    {
        Rotation = InRotation; Translation = InTranslation; Scale3D = InScale3D;
    }
    void SetIdentity() { *this = FTransform(); }
    void AddToTranslation(const FVector& Delta) { Translation += Delta; }
    void NormalizeRotation() { Rotation.Normalize(); }
    bool IsRotationNormalized() const { return Rotation.IsNormalized(); }
    bool ContainsNaN() const { return Rotation.ContainsNaN() || Translation.ContainsNaN() || Scale3D.ContainsNaN(); }

    FVector TransformPosition(const FVector& V) const;
    FVector TransformPositionNoScale(const FVector& V) const;
    FVector TransformVector(const FVector& V) const;
    FVector TransformVectorNoScale(const FVector& V) const;
    // Exact inverses of the above (a zero scale component maps to 0 on that axis).
    FVector InverseTransformPosition(const FVector& V) const;
    FVector InverseTransformPositionNoScale(const FVector& V) const;
    FVector InverseTransformVector(const FVector& V) const;
    FVector InverseTransformVectorNoScale(const FVector& V) const;
    FQuat TransformRotation(const FQuat& Q) const { return Rotation * Q; }
    FQuat InverseTransformRotation(const FQuat& Q) const { return Rotation.Inverse() * Q; }

    // The transform R with R * Other == *this (this expressed in Other's space).
    FTransform GetRelativeTransform(const FTransform& Other) const;
    // Inverse rotation, reciprocal scale; exact when the scale is uniform (with a
    // non-uniform scale and a rotation no scale-rotate-translate transform is exact,
    // so use the InverseTransform* calls for points).
    FTransform Inverse() const;

    FVector GetScaledAxis(EAxis::Type Axis) const;
    FVector GetUnitAxis(EAxis::Type Axis) const;
    float GetMaximumAxisScale() const { return Scale3D.GetAbsMax(); }
    float GetMinimumAxisScale() const { return Scale3D.GetAbsMin(); }
    float GetDeterminant() const { return Scale3D.X * Scale3D.Y * Scale3D.Z; }

    bool Equals(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const;
    bool RotationEquals(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const { return Rotation.Equals(Other.Rotation, Tolerance); }
    bool TranslationEquals(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const { return Translation.Equals(Other.Translation, Tolerance); }
    bool Scale3DEquals(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const { return Scale3D.Equals(Other.Scale3D, Tolerance); }

private:
    FQuat Rotation;
    FVector Translation;
    FVector Scale3D = FVector(1.0f);
};

std::ostream& operator<<(std::ostream& Out, const FTransform& T);
