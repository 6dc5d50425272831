#pragma once

#include "CoreMinimal.h"

// Loads assets from their files under the content root (Assets/ContentPath.h) and keeps
// them for the rest of the process: each file is read at most once, and a failure is
// remembered as well.
struct FAssetRegistry
{
    // The asset at Path if it is a RequiredClass (or a subclass of it); null otherwise,
    // with the reason in OutError. A malformed file is reported with its file and line.
    static UObject* LoadAsset(const FString& Path, UClass* RequiredClass, FString* OutError = nullptr);
    template <typename T>
    static T* Load(const FString& Path, FString* OutError = nullptr)
    {
        return static_cast<T*>(LoadAsset(Path, T::StaticClass(), OutError));
    }

    // A class by content class path ("/Game/A/B.B_C", also without "_C"), script path
    // ("/Script/Lumetrix_VR.GX_FloorActor") or registered name ("GX_FloorActor"); null
    // unless it is RequiredBase or derives from it.
    static UClass* LoadClass(const FString& Path, UClass* RequiredBase, FString* OutError = nullptr);

    // A class whose objects come from content (meshes, materials, sounds, ...), or a base
    // of one below UObject: reflected properties of it take content paths as text.
    static bool IsAssetClass(const UClass* Class);
    // "/Game/A/B.B" for an asset loaded from content; empty for any other object.
    static FString GetAssetPath(const UObject* Object);

    // Asset files read so far in this process.
    static int32 GetNumFileReads();

    // Reads every asset file under the content root and returns what is wrong with any
    // of them: malformed files, file names that are no content path, references to
    // assets that cannot be loaded.
    static TArray<FString> ValidateContent();
};

// The engine's name for a plain load by path.
template <typename T>
T* LoadObject(UObject* /*Outer*/, const TCHAR* Name)
{
    return FAssetRegistry::Load<T>(FString(Name));
}
