/*
 * Defines two colour value types and the conversions between them: one with 8-bit channels for
 * storage, one with float channels for arithmetic. Bytes become floats either through the sRGB
 * curve, by constructing FLinearColor from FColor, or by the plain division in
 * ReinterpretAsLinear. ToFColor goes back, and its bSRGB flag must match the way in, or mid-range
 * bytes come back changed. The converting constructor is implicit, so an FColor passed where an
 * FLinearColor is expected gets decoded without a cast.
 */
#pragma once

#include "Math/MathUtility.h"

#include <iosfwd>

struct FVector;
struct FLinearColor;

// 8-bit sRGB colour.
struct FColor
{
    // Stored blue first, so on a little-endian machine the four bytes read as one uint32 equal
    // ToPackedARGB(). The constructor takes red first.
    uint8 B = 0;
    uint8 G = 0;
    uint8 R = 0;
    uint8 A = 0;

    // Only declared here, since the type is still incomplete inside its own body and cannot
    // initialise a member of itself.
    static const FColor White;
    static const FColor Black;
    static const FColor Transparent;
    static const FColor Red;
    static const FColor Green;
    static const FColor Blue;
    static const FColor Yellow;
    static const FColor Cyan;
    static const FColor Magenta;
    static const FColor Orange;
    static const FColor Purple;
    static const FColor Turquoise;
    static const FColor Silver;
    static const FColor Emerald;

    constexpr FColor() = default;
    // Leaving out InA gives an opaque colour, while the default constructor gives alpha 0.
    constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : B(InB), G(InG), R(InR), A(InA) {}

    constexpr bool operator==(const FColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
    constexpr bool operator!=(const FColor& C) const { return !(*this == C); }

    // 0xAARRGGBB.
    constexpr uint32 ToPackedARGB() const { return (uint32(A) << 24) | (uint32(R) << 16) | (uint32(G) << 8) | uint32(B); }
    // Channels divided by 255, without sRGB decoding.
    FLinearColor ReinterpretAsLinear() const;
};

// Linear-space floating-point colour.
struct FLinearColor
{
    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
    float A = 0.0f;

    static const FLinearColor White;
    static const FLinearColor Gray;
    static const FLinearColor Black;
    static const FLinearColor Transparent;
    static const FLinearColor Red;
    static const FLinearColor Green;
    static const FLinearColor Blue;
    static const FLinearColor Yellow;

    constexpr FLinearColor() = default;
    constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f) : R(InR), G(InG), B(InB), A(InA) {}
    // Converts from sRGB (alpha is linear already).
    FLinearColor(const FColor& Color);
    explicit FLinearColor(const FVector& V);

    // Alpha takes part in the arithmetic like the other channels: the sum of two opaque colours
    // has alpha 2, and halving an opaque one gives 0.5.
    constexpr FLinearColor operator+(const FLinearColor& C) const { return {R + C.R, G + C.G, B + C.B, A + C.A}; }
    constexpr FLinearColor operator-(const FLinearColor& C) const { return {R - C.R, G - C.G, B - C.B, A - C.A}; }
    constexpr FLinearColor operator*(const FLinearColor& C) const { return {R * C.R, G * C.G, B * C.B, A * C.A}; }
    constexpr FLinearColor operator*(float S) const { return {R * S, G * S, B * S, A * S}; }
    constexpr FLinearColor operator/(float S) const { return {R / S, G / S, B / S, A / S}; }
    constexpr bool operator==(const FLinearColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
    constexpr bool operator!=(const FLinearColor& C) const { return !(*this == C); }
    bool Equals(const FLinearColor& C, float Tolerance = KINDA_SMALL_NUMBER) const
    {
        // The bound is inclusive, and a NaN channel fails its comparison, so such a colour equals
        // nothing, itself included.
        return FMath::Abs(R - C.R) <= Tolerance && FMath::Abs(G - C.G) <= Tolerance && FMath::Abs(B - C.B) <= Tolerance &&
               FMath::Abs(A - C.A) <= Tolerance;
    }
    FLinearColor GetClamped(float InMin = 0.0f, float InMax = 1.0f) const
    {
        return {FMath::Clamp(R, InMin, InMax), FMath::Clamp(G, InMin, InMax), FMath::Clamp(B, InMin, InMax), FMath::Clamp(A, InMin, InMax)};
    }

    // To 8 bits, clamped to [0, 1] first; sRGB-encoded when bSRGB.
    FColor ToFColor(bool bSRGB) const;
    // Same as the converting constructor.
    static FLinearColor FromSRGBColor(const FColor& Color) { return FLinearColor(Color); }
};

constexpr FLinearColor operator*(float S, const FLinearColor& C) { return C * S; }
std::ostream& operator<<(std::ostream& Out, const FColor& C);
std::ostream& operator<<(std::ostream& Out, const FLinearColor& C);
