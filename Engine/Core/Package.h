#pragma once

#include "Core/Class.h"

enum EPackageFlags : uint32
{
    PKG_None = 0,
    PKG_CompiledIn = 1u << 0,   // holds native types registered by code ("/Script/...")
    PKG_Transient = 1u << 1,
};

// The outermost object: a named package of types or objects.
class UPackage : public UObject
{
    GENERATED_BODY(UPackage, UObject)
public:
    uint32 GetPackageFlags() const { return PackageFlags; }
    bool HasAnyPackageFlags(uint32 Test) const { return (PackageFlags & Test) != 0; }
    void SetPackageFlags(uint32 Flags) { PackageFlags |= Flags; }
    UWorld* GetWorld() const override { return nullptr; }

    // Created on first demand and kept; "/Script/..." packages get PKG_CompiledIn.
    static UPackage* FindOrCreate(const FString& PackageName);
    static UPackage* Find(const FString& PackageName);

    // The classes and enums registered under this package.
    TArray<UClass*> GetClasses() const;
    TArray<UEnum*> GetEnums() const;

private:
    uint32 PackageFlags = PKG_None;
};

UPackage* GetTransientPackage();
