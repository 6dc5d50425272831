#pragma once

#include "Math/Vector.h"

// An axis-aligned box in world units. A default box holds nothing and is not
// valid; adding a point to it makes it the box of that point.
struct FBox
{
    FVector Min;
    FVector Max;
    bool IsValid = false;

    constexpr FBox() = default;
    constexpr FBox(const FVector& InMin, const FVector& InMax) : Min(InMin), Max(InMax), IsValid(true) {}

    FBox& operator+=(const FVector& Point)
    {
        if (!IsValid)
        {
            Min = Max = Point;
            IsValid = true;
            return *this;
        }
        Min = FVector(FMath::Min(Min.X, Point.X), FMath::Min(Min.Y, Point.Y), FMath::Min(Min.Z, Point.Z));
        Max = FVector(FMath::Max(Max.X, Point.X), FMath::Max(Max.Y, Point.Y), FMath::Max(Max.Z, Point.Z));
        return *this;
    }

    FVector GetCenter() const { return (Min + Max) * 0.5f; }
    // Half the size along each axis.
    FVector GetExtent() const { return (Max - Min) * 0.5f; }
};
