/*
 * Stores a text and counts its writes, with the string form of SetText passing through the text
 * form.
 */
#include "Audio/TextRenderComponent.h"

IMPLEMENT_CLASS(UTextRenderComponent, "/Script/Engine")

void UTextRenderComponent::RegisterReflection(TClassBuilder<UTextRenderComponent>& C)
{
    REFLECT_PROPERTY(C, Text, CPF_EditAnywhere | CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, TextRenderColor, CPF_EditAnywhere | CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, WorldSize, CPF_EditAnywhere | CPF_BlueprintReadWrite, EAccess::Public);
}

UTextRenderComponent::UTextRenderComponent() = default;

void UTextRenderComponent::SetText(const FString& Value)
{
    // Does not touch the counter: the overload it calls already does, and a second increment would
    // count one write twice.
    SetText(FText::AsCultureInvariant(Value));
}

void UTextRenderComponent::SetText(const FText& Value)
{
    Text = Value;
    ++TextUpdates;
}
