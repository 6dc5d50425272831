#include "Math/Transform.h"

#include <ostream>

const FTransform FTransform::Identity;

namespace
{
bool HasNegativeScale(const FVector& S)
{
    return S.X < 0.0f || S.Y < 0.0f || S.Z < 0.0f;
}

// 1/S per axis; an axis scaled to (nearly) zero maps to 0 rather than infinity.
FVector SafeScaleReciprocal(const FVector& S, float Tolerance = SMALL_NUMBER)
{
    return {FMath::Abs(S.X) <= Tolerance ? 0.0f : 1.0f / S.X, FMath::Abs(S.Y) <= Tolerance ? 0.0f : 1.0f / S.Y,
            FMath::Abs(S.Z) <= Tolerance ? 0.0f : 1.0f / S.Z};
}

// Rotation of an orthonormal, right-handed basis (the images of X, Y and Z).
FQuat QuatFromBasis(const FVector& AX, const FVector& AY, const FVector& AZ)
{
    // Matrix entries M[row][col]: column c is the image of axis c.
    const float M00 = AX.X, M10 = AX.Y, M20 = AX.Z;
    const float M01 = AY.X, M11 = AY.Y, M21 = AY.Z;
    const float M02 = AZ.X, M12 = AZ.Y, M22 = AZ.Z;
    const float Trace = M00 + M11 + M22;
    FQuat Q;
    if (Trace > 0.0f)
    {
        const float S = 2.0f * FMath::Sqrt(Trace + 1.0f);
        Q = FQuat((M21 - M12) / S, (M02 - M20) / S, (M10 - M01) / S, 0.25f * S);
    }
    else if (M00 >= M11 && M00 >= M22)
    {
        const float S = 2.0f * FMath::Sqrt(FMath::Max(1.0f + M00 - M11 - M22, 0.0f) + SMALL_NUMBER);
        Q = FQuat(0.25f * S, (M01 + M10) / S, (M02 + M20) / S, (M21 - M12) / S);
    }
    else if (M11 >= M22)
    {
        const float S = 2.0f * FMath::Sqrt(FMath::Max(1.0f + M11 - M00 - M22, 0.0f) + SMALL_NUMBER);
        Q = FQuat((M01 + M10) / S, 0.25f * S, (M12 + M21) / S, (M02 - M20) / S);
    }
    else
    {
        const float S = 2.0f * FMath::Sqrt(FMath::Max(1.0f + M22 - M00 - M11, 0.0f) + SMALL_NUMBER);
        Q = FQuat((M02 + M20) / S, (M12 + M21) / S, 0.25f * S, (M10 - M01) / S);
    }
    return Q.GetNormalized();
}

// The rotation that, after the (signed) Scale, reproduces a linear map whose images of
// the unit axes are AX, AY, AZ. A negative scale component flips its axis back, so the
// remaining basis is a proper rotation. Returns false when the map collapses more than
// one axis and no rotation can be read off.
bool RotationFromScaledAxes(FVector AX, FVector AY, FVector AZ, const FVector& Scale, FQuat& OutRotation)
{
    const bool bX = AX.Normalize();
    const bool bY = AY.Normalize();
    const bool bZ = AZ.Normalize();
    AX *= Scale.X < 0.0f ? -1.0f : 1.0f;
    AY *= Scale.Y < 0.0f ? -1.0f : 1.0f;
    AZ *= Scale.Z < 0.0f ? -1.0f : 1.0f;
    if (int(bX) + int(bY) + int(bZ) < 2)
    {
        return false;
    }
    // Rebuild a collapsed axis from the other two, then remove any shear (Gram-Schmidt).
    if (!bX)
    {
        AX = (AY ^ AZ).GetSafeNormal();
    }
    else if (!bY)
    {
        AY = (AZ ^ AX).GetSafeNormal();
    }
    AY = (AY - AX * (AX | AY)).GetSafeNormal();
    if (AY.IsZero())
    {
        return false;
    }
    OutRotation = QuatFromBasis(AX, AY, AX ^ AY);
    return true;
}
} // namespace

FTransform::FTransform(const FRotator& InRotation) : Rotation(InRotation.Quaternion()) {}

FTransform::FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D)
    : Rotation(InRotation.Quaternion()), Translation(InTranslation), Scale3D(InScale3D)
{
}

FTransform FTransform::operator*(const FTransform& Other) const
{
    FTransform Result;
    Result.Scale3D = Scale3D * Other.Scale3D;
    Result.Translation = Other.TransformPosition(Translation);
    Result.Rotation = Other.Rotation * Rotation;
    if (HasNegativeScale(Scale3D) || HasNegativeScale(Other.Scale3D))
    {
        // A mirror on either side cannot be carried by the rotations alone; read the
        // rotation off the combined axes instead.
        const FVector AX = Other.TransformVector(TransformVector(FVector(1.0f, 0.0f, 0.0f)));
        const FVector AY = Other.TransformVector(TransformVector(FVector(0.0f, 1.0f, 0.0f)));
        const FVector AZ = Other.TransformVector(TransformVector(FVector(0.0f, 0.0f, 1.0f)));
        RotationFromScaledAxes(AX, AY, AZ, Result.Scale3D, Result.Rotation);
    }
    return Result;
}

FTransform FTransform::operator*(const FQuat& Other) const
{
    return *this * FTransform(Other);
}

FRotator FTransform::Rotator() const
{
    return Rotation.Rotator();
}

FVector FTransform::TransformPosition(const FVector& V) const
{
    return Rotation.RotateVector(Scale3D * V) + Translation;
}

FVector FTransform::TransformPositionNoScale(const FVector& V) const
{
    return Rotation.RotateVector(V) + Translation;
}

FVector FTransform::TransformVector(const FVector& V) const
{
    return Rotation.RotateVector(Scale3D * V);
}

FVector FTransform::TransformVectorNoScale(const FVector& V) const
{
    return Rotation.RotateVector(V);
}

FVector FTransform::InverseTransformPosition(const FVector& V) const
{
    return Rotation.UnrotateVector(V - Translation) * SafeScaleReciprocal(Scale3D);
}

FVector FTransform::InverseTransformPositionNoScale(const FVector& V) const
{
    return Rotation.UnrotateVector(V - Translation);
}

FVector FTransform::InverseTransformVector(const FVector& V) const
{
    return Rotation.UnrotateVector(V) * SafeScaleReciprocal(Scale3D);
}

FVector FTransform::InverseTransformVectorNoScale(const FVector& V) const
{
    return Rotation.UnrotateVector(V);
}

FTransform FTransform::GetRelativeTransform(const FTransform& Other) const
{
    FTransform Result;
    Result.Scale3D = Scale3D * SafeScaleReciprocal(Other.Scale3D);
    Result.Translation = Other.InverseTransformPosition(Translation);
    Result.Rotation = Other.Rotation.Inverse() * Rotation;
    if (HasNegativeScale(Scale3D) || HasNegativeScale(Other.Scale3D))
    {
        const FVector AX = Other.InverseTransformVector(TransformVector(FVector(1.0f, 0.0f, 0.0f)));
        const FVector AY = Other.InverseTransformVector(TransformVector(FVector(0.0f, 1.0f, 0.0f)));
        const FVector AZ = Other.InverseTransformVector(TransformVector(FVector(0.0f, 0.0f, 1.0f)));
        RotationFromScaledAxes(AX, AY, AZ, Result.Scale3D, Result.Rotation);
    }
    return Result;
}

FTransform FTransform::Inverse() const
{
    FTransform Result;
    Result.Rotation = Rotation.Inverse();
    Result.Scale3D = SafeScaleReciprocal(Scale3D);
    Result.Translation = Result.Rotation.RotateVector(Result.Scale3D * -Translation);
    return Result;
}

FVector FTransform::GetScaledAxis(EAxis::Type Axis) const
{
    return TransformVector(Axis == EAxis::X ? FVector(1.0f, 0.0f, 0.0f) : Axis == EAxis::Y ? FVector(0.0f, 1.0f, 0.0f) : FVector(0.0f, 0.0f, 1.0f));
}

FVector FTransform::GetUnitAxis(EAxis::Type Axis) const
{
    return TransformVectorNoScale(Axis == EAxis::X ? FVector(1.0f, 0.0f, 0.0f) : Axis == EAxis::Y ? FVector(0.0f, 1.0f, 0.0f) : FVector(0.0f, 0.0f, 1.0f));
}

bool FTransform::Equals(const FTransform& Other, float Tolerance) const
{
    return RotationEquals(Other, Tolerance) && TranslationEquals(Other, Tolerance) && Scale3DEquals(Other, Tolerance);
}

std::ostream& operator<<(std::ostream& Out, const FTransform& T)
{
    return Out << "T(" << T.GetTranslation() << ") R(" << T.Rotator() << ") S(" << T.GetScale3D() << ")";
}
