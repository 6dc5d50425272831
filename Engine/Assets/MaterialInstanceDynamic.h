#pragma once

#include "Assets/Material.h"
#include "CoreMinimal.h"

// A material instance made at run time whose parameters the game sets.
class UMaterialInstanceDynamic : public UMaterialInstance
{
    GENERATED_BODY(UMaterialInstanceDynamic, UMaterialInstance)

public:
    // Null without a parent: there is nothing to instance.
    static UMaterialInstanceDynamic* Create(UMaterialInterface* ParentMaterial, UObject* InOuter, FName Name = NAME_None);

    void SetScalarParameterValue(FName ParameterName, float Value);
    // The value last set; 0 for a parameter never set.
    float K2_GetScalarParameterValue(FName ParameterName) const;
    bool GetScalarParameterValue(FName ParameterName, float& OutValue) const;

private:
    TArray<std::pair<FName, float>> ScalarParameters;
};
