/*
 * Creates material instances whose scalar parameters can be set at run time, and puts them into a
 * component's material slots. Parameters are name and value pairs held by the instance, and
 * lookups do not consult the parent.
 */
#include "Assets/MaterialInstanceDynamic.h"

#include "Physics/PrimitiveComponent.h"

IMPLEMENT_CLASS(UMaterialInstanceDynamic, "/Script/Engine")
void UMaterialInstanceDynamic::RegisterReflection(TClassBuilder<UMaterialInstanceDynamic>&)
{
}

// The parent is checked first, so a null one creates no object.
UMaterialInstanceDynamic* UMaterialInstanceDynamic::Create(UMaterialInterface* ParentMaterial, UObject* InOuter, FName Name)
{
    if (!ParentMaterial)
        return nullptr;
    UMaterialInstanceDynamic* Instance = NewObject<UMaterialInstanceDynamic>(InOuter, StaticClass(), Name);
    Instance->Parent = ParentMaterial;
    return Instance;
}

void UMaterialInstanceDynamic::SetScalarParameterValue(FName ParameterName, float Value)
{
    // Overwriting in place keeps one entry per name, so the getter can stop at its first match.
    for (auto& [Name, Current] : ScalarParameters)
        if (Name == ParameterName)
        {
            Current = Value;
            return;
        }
    ScalarParameters.Add({ParameterName, Value});
}

bool UMaterialInstanceDynamic::GetScalarParameterValue(FName ParameterName, float& OutValue) const
{
    for (const auto& [Name, Value] : ScalarParameters)
        if (Name == ParameterName)
        {
            OutValue = Value;
            return true;
        }
    return false;
}

float UMaterialInstanceDynamic::K2_GetScalarParameterValue(FName ParameterName) const
{
    // An unset parameter reads as 0, since the getter leaves its output alone when it finds
    // nothing.
    float Value = 0.0f;
    GetScalarParameterValue(ParameterName, Value);
    return Value;
}

UMaterialInstanceDynamic* UPrimitiveComponent::CreateDynamicMaterialInstance(int32 ElementIndex, UMaterialInterface* SourceMaterial,
                                                                            FName OptionalName)
{
    UMaterialInterface* Current = GetMaterial(ElementIndex);
    // Repeated calls without a source share the slot's instance; passing a source puts a new one
    // in the slot.
    if (UMaterialInstanceDynamic* Existing = Cast<UMaterialInstanceDynamic>(Current); Existing && !SourceMaterial)
        return Existing;
    UMaterialInstanceDynamic* Instance = UMaterialInstanceDynamic::Create(SourceMaterial ? SourceMaterial : Current, this, OptionalName);
    if (Instance)
        SetMaterial(ElementIndex, Instance);
    return Instance;
}
