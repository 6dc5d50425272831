#pragma once

#include "CoreMinimal.h"

class UMaterial;

// What a mesh slot can show: a material or an instance of one.
class UMaterialInterface : public UObject
{
    GENERATED_BODY(UMaterialInterface, UObject)

public:
    // The material at the root of the instance chain; null for an orphaned instance.
    virtual UMaterial* GetMaterial() { return nullptr; }
};

class UMaterial : public UMaterialInterface
{
    GENERATED_BODY(UMaterial, UMaterialInterface)

public:
    UMaterial* GetMaterial() override { return this; }
};

class UMaterialInstance : public UMaterialInterface
{
    GENERATED_BODY(UMaterialInstance, UMaterialInterface)

public:
    UMaterial* GetMaterial() override { return Parent ? Parent->GetMaterial() : nullptr; }

    UPROPERTY() UMaterialInterface* Parent = nullptr;
};

class UMaterialInstanceConstant : public UMaterialInstance
{
    GENERATED_BODY(UMaterialInstanceConstant, UMaterialInstance)
};
