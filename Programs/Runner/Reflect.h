#pragma once

#include "CoreMinimal.h"

#include <iosfwd>

// `pelmora reflect [CLASS] [--json]`: what content may set and call. Lists a package's classes
// (base, flags, own reflected properties and functions, the default subobjects a level names
// with the member holding each, and the properties a level may set that the bases declare)
// and enums, or one class, as text or JSON.
struct FReflectOptions
{
    FString ClassName;   // empty: the whole package
    bool bJson = false;
    FString Package = TEXT("/Script/Lumetrix_VR");
};

// False, with a message, for an unknown option or a second class name.
bool ParseReflectArgs(const TArray<FString>& Args, FReflectOptions& OutOptions, FString& OutError);

// Needs a started engine. Returns the exit code: 0, or 2 (message on Err) for an unknown class.
int32 RunReflect(const FReflectOptions& Options, std::ostream& Out, std::ostream& Err);

// The whole command, from its arguments (after "reflect"): parse, start the engine, print, stop.
int32 ReflectCommand(const TArray<FString>& Args, std::ostream& Out, std::ostream& Err);
