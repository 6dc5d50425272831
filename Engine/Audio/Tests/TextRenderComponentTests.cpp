/*
 * Checks that text written to the component can be read back unaltered by property name, and that
 * writes are counted.
 */
#include "Audio/TextRenderComponent.h"
#include "Core/PropertyAccess.h"

#include <gtest/gtest.h>

namespace
{
    TEST(TextRenderComponent, TextFromStringOrTextIsReadableByName)
    {
        UTextRenderComponent* Line = NewObject<UTextRenderComponent>();
        EXPECT_TRUE(Line->Text.IsEmpty());

        Line->SetText(FString(" trailing blank kept "));
        FText Read;
        // Goes through the name registered in RegisterReflection, as a reader without the member
        // would.
        ASSERT_TRUE(GetPropertyValue(Line, "Text", Read));
        EXPECT_TRUE(Read.ToString().Equals(" trailing blank kept ", ESearchCase::CaseSensitive));

        Line->SetText(FText::FromString(FString("Second")));
        EXPECT_EQ(Line->Text, FText::FromString(FString("Second")));
        // Every write counts, even one that repeats the text.
        Line->SetText(FString("Second"));
        // Three SetText calls; the string overload forwards to the other one, so each counts once.
        EXPECT_EQ(Line->GetTextUpdateCount(), 3);

        Line->SetWorldSize(5.0f);
        Line->SetTextRenderColor(FColor(0, 0, 0, 255));
        EXPECT_EQ(Line->WorldSize, 5.0f);
        EXPECT_EQ(Line->TextRenderColor, FColor(0, 0, 0, 255));
    }
}
