#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <limits>

TEST(SanitizeFloat, EverydayNumbersAreWrittenOut)
{
    struct FCase { double Value; const char* Text; };
    const FCase Cases[] = {
        {90.0, "90.0"}, {-180.0, "-180.0"}, {1000.0, "1000.0"}, {3.0, "3.0"}, {0.5, "0.5"},
        {-2.5, "-2.5"}, {0.0, "0.0"}, {1234567.0, "1234567.0"}, {0.1, "0.1"}, {1e20, "1e+20"},
        // Large floats in as few digits as read back; beyond a float's range, nine at most.
        {double(1e20f), "1e+20"}, {double(-3.5e17f), "-3.5e+17"}, {double(std::numeric_limits<float>::max()), "3.40282347e+38"},
        {1e300, "1e+300"},
    };
    for (const FCase& C : Cases)
        EXPECT_EQ(FString::SanitizeFloat(C.Value).ToStdString(), C.Text) << C.Value;
}
