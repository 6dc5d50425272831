#include "Audio/TextRenderComponent.h"

IMPLEMENT_CLASS(UTextRenderComponent, "/Script/Engine")

void UTextRenderComponent::RegisterReflection(TClassBuilder<UTextRenderComponent>& C)
{
    C.Property("Text", &ThisClass::Text, CPF_EditAnywhere | CPF_BlueprintReadWrite, EAccess::Public);
    C.Property("TextRenderColor", &ThisClass::TextRenderColor, CPF_EditAnywhere | CPF_BlueprintReadWrite, EAccess::Public);
    C.Property("WorldSize", &ThisClass::WorldSize, CPF_EditAnywhere | CPF_BlueprintReadWrite, EAccess::Public);
}

UTextRenderComponent::UTextRenderComponent() = default;

void UTextRenderComponent::SetText(const FString& Value)
{
    SetText(FText::AsCultureInvariant(Value));
}

void UTextRenderComponent::SetText(const FText& Value)
{
    Text = Value;
    ++TextUpdates;
}
