#pragma once

#include "Scene/SceneComponent.h"

// A line of text placed in the world. Nothing is drawn here; the text, its size and
// colour are kept for whoever looks (tests, the session runner through reflection).
class UTextRenderComponent : public USceneComponent
{
    GENERATED_BODY(UTextRenderComponent, USceneComponent)

public:
    UTextRenderComponent();

    UPROPERTY() FText Text;
    UPROPERTY() FColor TextRenderColor = FColor::White;
    UPROPERTY() float WorldSize = 26.f;   // height of a character in world units

    // A string becomes a culture-invariant text.
    void SetText(const FString& Value);
    void SetText(const FText& Value);
    void SetTextRenderColor(FColor Value) { TextRenderColor = Value; }
    void SetWorldSize(float Value) { WorldSize = Value; }

    // How often the text was written; every write marks the render state for an update.
    int32 GetTextUpdateCount() const { return TextUpdates; }

private:
    int32 TextUpdates = 0;
};
