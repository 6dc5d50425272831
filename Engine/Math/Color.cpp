/*
 * Converts between byte colours and float colours, and defines their named constants and stream
 * output. Constructing an FLinearColor from an FColor decodes the sRGB curve and ToFColor(true)
 * applies it again, while ReinterpretAsLinear and ToFColor(false) only scale by 255. Alpha never
 * goes through the curve.
 */
#include "Math/Color.h"

#include "Math/Vector.h"

#include <ostream>

const FColor FColor::White(255, 255, 255);
const FColor FColor::Black(0, 0, 0);
const FColor FColor::Transparent(0, 0, 0, 0);
const FColor FColor::Red(255, 0, 0);
const FColor FColor::Green(0, 255, 0);
const FColor FColor::Blue(0, 0, 255);
const FColor FColor::Yellow(255, 255, 0);
const FColor FColor::Cyan(0, 255, 255);
const FColor FColor::Magenta(255, 0, 255);
const FColor FColor::Orange(243, 156, 18);
const FColor FColor::Purple(169, 7, 228);
const FColor FColor::Turquoise(26, 188, 156);
const FColor FColor::Silver(189, 195, 199);
const FColor FColor::Emerald(46, 204, 113);

const FLinearColor FLinearColor::White(1.0f, 1.0f, 1.0f);
const FLinearColor FLinearColor::Gray(0.5f, 0.5f, 0.5f);
const FLinearColor FLinearColor::Black(0.0f, 0.0f, 0.0f);
const FLinearColor FLinearColor::Transparent(0.0f, 0.0f, 0.0f, 0.0f);
const FLinearColor FLinearColor::Red(1.0f, 0.0f, 0.0f);
const FLinearColor FLinearColor::Green(0.0f, 1.0f, 0.0f);
const FLinearColor FLinearColor::Blue(0.0f, 0.0f, 1.0f);
const FLinearColor FLinearColor::Yellow(1.0f, 1.0f, 0.0f);

namespace
{
// The sRGB transfer curve (IEC 61966-2-1).
float SRGBToLinear(float C)
{
    // The curve is a straight line near black and a power above it. Byte 128 is about 0.502 and
    // becomes about 0.216.
    return C <= 0.04045f ? C / 12.92f : FMath::Pow((C + 0.055f) / 1.055f, 2.4f);
}

float LinearToSRGB(float C)
{
    return C <= 0.0031308f ? C * 12.92f : 1.055f * FMath::Pow(C, 1.0f / 2.4f) - 0.055f;
}

uint8 ToByte(float C)
{
    // Clamped before the cast, since 1.2 would give 306, which does not fit a byte. 0.25 gives
    // 63.75 and rounds to 64.
    return static_cast<uint8>(FMath::RoundToInt(FMath::Clamp(C, 0.0f, 1.0f) * 255.0f));
}
} // namespace

FLinearColor FColor::ReinterpretAsLinear() const
{
    // No curve here: byte 128 stays about 0.502.
    return {R / 255.0f, G / 255.0f, B / 255.0f, A / 255.0f};
}

FLinearColor::FLinearColor(const FColor& Color)
    : R(SRGBToLinear(Color.R / 255.0f)), G(SRGBToLinear(Color.G / 255.0f)), B(SRGBToLinear(Color.B / 255.0f)), A(Color.A / 255.0f)
{
}

FLinearColor::FLinearColor(const FVector& V) : R(V.X), G(V.Y), B(V.Z), A(1.0f) {}

FColor FLinearColor::ToFColor(bool bSRGB) const
{
    const FLinearColor C = GetClamped();
    if (bSRGB)
    {
        return FColor(ToByte(LinearToSRGB(C.R)), ToByte(LinearToSRGB(C.G)), ToByte(LinearToSRGB(C.B)), ToByte(C.A));
    }
    return FColor(ToByte(C.R), ToByte(C.G), ToByte(C.B), ToByte(C.A));
}

std::ostream& operator<<(std::ostream& Out, const FColor& C)
{
    // Cast to int because a uint8 would be streamed as a character.
    return Out << "(R=" << int(C.R) << ",G=" << int(C.G) << ",B=" << int(C.B) << ",A=" << int(C.A) << ")";
}

std::ostream& operator<<(std::ostream& Out, const FLinearColor& C)
{
    return Out << "(R=" << C.R << ",G=" << C.G << ",B=" << C.B << ",A=" << C.A << ")";
}
