/*
 * Finds packages by name among objects without an outer, makes missing ones on demand, and lists a
 * package's types by comparing names.
 */
#include "Core/Package.h"

IMPLEMENT_CLASS(UPackage, "/Script/CoreUObject")
void UPackage::RegisterReflection(TClassBuilder<UPackage>&) {}

UPackage* UPackage::Find(const FString& PackageName)
{
    return static_cast<UPackage*>(StaticFindObjectFast(UPackage::StaticClass(), nullptr, FName(PackageName)));
}

UPackage* UPackage::FindOrCreate(const FString& PackageName)
{
    if (UPackage* Existing = Find(PackageName))
    {
        return Existing;
    }
    // Reached only when Find came back null, because NewObject treats an explicit name already
    // taken in the same outer as fatal.
    UPackage* Package = NewObject<UPackage>(nullptr, UPackage::StaticClass(), FName(PackageName));
    if (PackageName.StartsWith("/Script/"))
    {
        Package->SetPackageFlags(PKG_CompiledIn);
    }
    return Package;
}

TArray<UClass*> UPackage::GetClasses() const
{
    TArray<UClass*> Out;
    for (UClass* Class : UClass::GetAllClasses())
    {
        if (FName(Class->GetPackageName()) == GetFName()) Out.Add(Class);
    }
    return Out;
}

TArray<UEnum*> UPackage::GetEnums() const
{
    TArray<UEnum*> Out;
    for (UEnum* Enum : UEnum::GetAllEnums())
    {
        if (FName(Enum->GetPackageName()) == GetFName()) Out.Add(Enum);
    }
    return Out;
}

UPackage* GetTransientPackage()
{
    UPackage* Package = UPackage::FindOrCreate("/Engine/Transient");
    // Setting the flag again on later calls changes nothing, since SetPackageFlags only ORs bits
    // in.
    Package->SetPackageFlags(PKG_Transient);
    return Package;
}
