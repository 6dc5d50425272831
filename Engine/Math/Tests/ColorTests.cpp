/*
 * Checks the colour conversions against known sRGB values, through a full round trip of byte
 * values, and with input outside [0, 1].
 */
#include "Math/Color.h"
#include "Math/Vector.h"

#include <gtest/gtest.h>

TEST(Color, EightBitColoursDecodeFromSRGB)
{
    struct Case
    {
        uint8 Byte;
        float Linear;
    };
    // Values of the sRGB curve.
    const Case Cases[] = {{0, 0.0f}, {10, 0.0030353f}, {128, 0.2158605f}, {188, 0.5028865f}, {255, 1.0f}};
    for (const Case& C : Cases)
    {
        // The cast makes the trace show a number; an unsigned char would print as a character.
        SCOPED_TRACE(int(C.Byte));
        const FLinearColor L(FColor(C.Byte, C.Byte, C.Byte, C.Byte));
        EXPECT_NEAR(L.R, C.Linear, 1e-6f);
        EXPECT_NEAR(L.G, C.Linear, 1e-6f);
        EXPECT_NEAR(L.B, C.Linear, 1e-6f);
        // Alpha is not gamma-encoded.
        EXPECT_NEAR(L.A, C.Byte / 255.0f, 1e-6f);
        EXPECT_NEAR(FColor(C.Byte, 0, 0).ReinterpretAsLinear().R, C.Byte / 255.0f, 1e-6f);
    }
    // The teleport fade: opaque black.
    EXPECT_EQ(FLinearColor(FColor::Black), FLinearColor(0, 0, 0, 1));
    EXPECT_EQ(FLinearColor(FColor::White), FLinearColor::White);
}

TEST(Color, EveryByteSurvivesTheRoundTrip)
{
    for (int B = 0; B < 256; ++B)
    {
        // Green runs against the other channels and never equals them, as 255 - B = B has no whole
        // solution, so a mix-up with green shows.
        const FColor C(uint8(B), uint8(255 - B), uint8(B), uint8(B));
        EXPECT_EQ(FLinearColor(C).ToFColor(true), C) << B;
        EXPECT_EQ(C.ReinterpretAsLinear().ToFColor(false), C) << B;
    }
}

TEST(Color, ToFColorClampsOutOfRangeValues)
{
    // 0.5 * 255 is 127.5, so the expected 128 needs rounding, not truncation.
    EXPECT_EQ(FLinearColor(2.0f, -1.0f, 0.5f, 7.0f).ToFColor(false), FColor(255, 0, 128, 255));
    EXPECT_EQ(FLinearColor(1e9f, -1e9f, 0.0f, -3.0f).ToFColor(true), FColor(255, 0, 0, 0));
    EXPECT_EQ(FLinearColor(FVector(0.25f, 0.5f, 1.0f)), FLinearColor(0.25f, 0.5f, 1.0f, 1.0f));
    EXPECT_EQ(FColor(1, 2, 3, 4).ToPackedARGB(), 0x04010203u);
}
