#pragma once

// Resolves the names a trainee script uses (actors, components, properties,
// functions, input actions and axes) and checks its values against the types
// they name. Binding the whole script before the first frame rejects a bad
// script before anything runs; the session resolves again when a command runs,
// since actors may come and go meanwhile.

#include "Runner/TraineeScript.h"

#include "CoreMinimal.h"
#include "XR/InputSettings.h"

#include <functional>
#include <string>
#include <vector>

namespace Runner
{
using FActorLookup = std::function<UObject*(const std::string& Name)>;

struct FResolvedRef
{
    UObject* Actor = nullptr;
    UObject* Object = nullptr;       // the actor, or its component when one is named
    FProperty* Property = nullptr;   // set/expect
    UFunction* Function = nullptr;   // call
};

// ACTOR[.COMPONENT][.MEMBER]; false with a message naming what was not found.
bool ResolveScriptRef(const FScriptRef& Ref, EScriptOp Op, const FActorLookup& FindActor, FResolvedRef& Out, std::string& Error);

// The value tokens of set/expect as one text for the property's type: strings keep
// their blanks, several numbers become a list "(x,y,z)".
std::string JoinValueTokens(const FPropertyType* Type, const std::vector<std::string>& Tokens);

// Whether values of Type are named as actors (object properties and parameters other than
// meshes, materials, sounds and the other assets, which take content paths as text).
bool NamesActors(const FPropertyType* Type);

// An actor named as the value of an object property or parameter of Type ("None" or
// "none" for no actor); false with a message when no actor has the name or it is of
// another class.
bool ResolveActorValue(const FPropertyType* Type, const std::string& Name, const FActorLookup& FindActor, UObject*& Out,
                       std::string& Error);

// Checks set/expect/call values and the operator against the resolved member; actors
// named as values must exist.
bool CheckScriptValues(const FScriptCommand& Command, const FResolvedRef& Ref, const FActorLookup& FindActor, std::string& Error);

// Checks the value and the operator of a set or expect against a value of Type named Name.
bool CheckValueFor(const FScriptCommand& Command, const FPropertyType* Type, const std::string& Name, const FActorLookup& FindActor,
                   std::string& Error);

// The parameters that a call's Given arguments go to, in order: every parameter, or, with
// fewer given, every parameter but the out parameters (those are the call's answers).
// False with a message when the count suits neither.
bool CallArgumentParams(const UFunction* Function, size_t Given, std::vector<const FParamProperty*>& Out, std::string& Error);

// What a command's check may look at before the first frame.
struct FBindContext
{
    const FActorLookup& FindActor;
    const FInputSettings& Input;
    const FScriptCommand* LastCall = nullptr; // the script's last call before the command
};

// The check of set, expect ACTOR.PROPERTY and call: the member resolves and the values
// suit it.
void BindMemberCommand(const FScriptCommand& C, const FBindContext& Names, std::vector<std::string>& Errors);

// A class name for messages ("LabPawn_C").
std::string ClassNameOf(const UObject* Object);

// Lists a script passes (an array value, a call's points) hold at most this many items.
inline constexpr int32 GMaxScriptListItems = 1000;

// Whether a script's set may write the resolved property, as content could: only a
// BlueprintReadWrite, EditAnywhere or EditInstanceOnly property, and never one that holds a
// component its own actor (or object) made for itself, which the game code relies on.
bool CheckScriptWritable(const FScriptCommand& Command, const FResolvedRef& Ref, std::string& Error);

// Binds every command through its kind's check; every fault adds a FILE:LINE error.
bool BindTraineeScript(const FTraineeScript& Script, const FActorLookup& FindActor, const FInputSettings& Input,
                       std::vector<FScriptError>& Errors);
}
