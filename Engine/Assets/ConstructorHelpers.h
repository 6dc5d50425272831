#pragma once

#include "CoreMinimal.h"
#include "Assets/AssetRegistry.h"

namespace ConstructorHelpersInternal
{
    // Logs the failed lookup, naming the class whose constructor asked.
    void ReportFailure(const TCHAR* What, const FString& Reason);
    UObject* FindObject(const TCHAR* ObjectToFind, UClass* Class);
    UClass* FindClass(const TCHAR* ClassToFind, UClass* BaseClass);
}

// Constructor-time lookups by content path. Keep the finder in a function-local static
// so the lookup happens once per process; a missing or wrong-typed asset is logged and
// leaves Object (or Class) null, and construction goes on.
struct ConstructorHelpers
{
    template <typename T>
    struct FObjectFinder
    {
        T* Object = nullptr;

        explicit FObjectFinder(const TCHAR* ObjectToFind)
            : Object(static_cast<T*>(ConstructorHelpersInternal::FindObject(ObjectToFind, T::StaticClass())))
        {
        }
        bool Succeeded() const { return Object != nullptr; }
    };

    template <typename T>
    struct FClassFinder
    {
        TSubclassOf<T> Class;

        explicit FClassFinder(const TCHAR* ClassToFind) : Class(ConstructorHelpersInternal::FindClass(ClassToFind, T::StaticClass())) {}
        bool Succeeded() const { return Class.Get() != nullptr; }
    };
};
