/*
 * Turns the dotted names and value tokens of script commands into engine objects and tries the
 * values against the types found. BindTraineeScript walks the commands in script order and hands
 * each one to the Bind of its kind. BindMemberCommand resolves the target first and checks the
 * values second, because the value checks read the property or function that resolving filled in.
 * Values are tried out in scratch buffers of the member's type, so the checks here change no
 * property and call no script function. A failing check stops at its first fault and leaves the
 * message in Error.
 */
#include "Runner/ScriptBinding.h"

#include "Runner/ScriptCommands.h"
#include "Runner/ValueText.h"

#include "Assets/AssetRegistry.h"
#include "Scene/ActorComponent.h"

namespace Runner
{
namespace
{
// Objects pending kill are passed over, so a destroyed component counts as not found even while it
// still belongs to its outer.
UObject* FindSubobject(UObject* Outer, const std::string& Name)
{
    TArray<UObject*> Subobjects;
    GetObjectsWithOuter(Outer, Subobjects, false);
    for (UObject* Sub : Subobjects)
        if (Sub->GetFName() == FName(Name.c_str()) && !Sub->IsPendingKill())
            return Sub;
    return nullptr;
}
}

std::string ClassNameOf(const UObject* Object)
{
    return Object->GetClass()->GetName().ToStdString();
}

// Out is reset and then filled from the outside in: actor, component, member. After a failure it
// keeps whatever was found so far, so callers must go by the return value. For example,
// Pawn.Camera.Angle in an expect gives the actor Pawn, the object Camera, the property Angle and a
// null Function.
bool ResolveScriptRef(const FScriptRef& Ref, EScriptOp Op, const FActorLookup& FindActor, FResolvedRef& Out, std::string& Error)
{
    Out = FResolvedRef{};
    Out.Actor = FindActor(Ref.Actor);
    if (!Out.Actor)
    {
        Error = "no actor named '" + Ref.Actor + "' (the level's actors, Pawn, LeftHand, RightHand or Level)";
        return false;
    }
    Out.Object = Out.Actor;
    if (!Ref.Component.empty())
    {
        Out.Object = FindSubobject(Out.Actor, Ref.Component);
        if (!Out.Object)
        {
            Error = "actor '" + Ref.Actor + "' (" + ClassNameOf(Out.Actor) + ") has no component named '" + Ref.Component + "'";
            return false;
        }
    }
    // A reference without a member is complete here, with Property and Function both null.
    // CheckScriptValues and CheckScriptWritable dereference those, so they need a reference that
    // names a member.
    if (Ref.Member.empty())
        return true;
    const std::string Owner = Ref.Component.empty() ? Ref.Actor : Ref.Actor + "." + Ref.Component;
    if (Op == EScriptOp::Call)
    {
        Out.Function = Out.Object->GetClass()->FindFunctionByName(FName(Ref.Member.c_str()));
        if (!Out.Function)
        {
            Error = "'" + Owner + "' (" + ClassNameOf(Out.Object) + ") has no reflected function '" + Ref.Member + "'";
            return false;
        }
        return true;
    }
    Out.Property = Out.Object->GetClass()->FindPropertyByName(FName(Ref.Member.c_str()));
    if (!Out.Property)
    {
        Error = "'" + Owner + "' (" + ClassNameOf(Out.Object) + ") has no reflected property '" + Ref.Member + "'";
        return false;
    }
    return true;
}

std::string JoinValueTokens(const FPropertyType* Type, const std::vector<std::string>& Tokens)
{
    std::string Out;
    // For a text type the tokens 1 2 3 give "1 2 3"; for other types they give "(1,2,3)". A single
    // token passes unchanged, so a list already written as (1,2,3) is not wrapped a second time.
    const bool bText = Type->Kind == EPropertyKind::Str || Type->Kind == EPropertyKind::Name || Type->Kind == EPropertyKind::Text;
    if (bText || Tokens.size() == 1)
    {
        for (const std::string& T : Tokens)
            Out += (Out.empty() ? "" : " ") + T;
        return Out;
    }
    Out = "(";
    for (size_t I = 0; I < Tokens.size(); ++I)
        Out += (I ? "," : "") + Tokens[I];
    return Out + ")";
}

bool NamesActors(const FPropertyType* Type)
{
    return Type->Kind == EPropertyKind::Object && !FAssetRegistry::IsAssetClass(Type->GetObjectClass());
}

bool ResolveActorValue(const FPropertyType* Type, const std::string& Name, const FActorLookup& FindActor, UObject*& Out,
                       std::string& Error)
{
    Out = nullptr;
    // No actor is a valid value: the result is true while Out stays null, so a null Out alone does
    // not mean failure. The test comes before the lookup, so an actor that happened to be called
    // None could not be named.
    if (Name == "None" || Name == "none")
        return true;
    UObject* Actor = FindActor(Name);
    if (!Actor)
    {
        Error = "no actor named '" + Name + "' (the level's actors, Pawn, LeftHand, RightHand or Level)";
        return false;
    }
    if (!Actor->IsA(Type->GetObjectClass()))
    {
        Error = "actor '" + Name + "' is not a " + Type->GetObjectClass()->GetName().ToStdString();
        return false;
    }
    Out = Actor;
    return true;
}

namespace
{
// Long lists would cost a call or a comparison without bound (a spline through every point).
bool WithinListBound(const FPropertyType* Type, const void* Value, const std::string& What, std::string& Error)
{
    // Only arrays are counted, and 1000 items still pass while 1001 do not. Value must already
    // hold the imported list.
    if (Type->Kind != EPropertyKind::Array || Type->ArrayNum(Value) <= GMaxScriptListItems)
        return true;
    Error = "expected at most " + std::to_string(GMaxScriptListItems) + " items for " + What + ", got " + std::to_string(Type->ArrayNum(Value));
    return false;
}
}

bool CallArgumentParams(const UFunction* F, size_t Given, std::vector<const FParamProperty*>& Out, std::string& Error)
{
    Out.clear();
    std::vector<const FParamProperty*> All, In;
    for (int32 I = 0; I < F->NumParms(); ++I)
    {
        const FParamProperty* P = F->GetParams()[I];
        All.push_back(P);
        if (!P->HasAnyPropertyFlags(CPF_OutParm))
            In.push_back(P);
    }
    // The full count is tried first. With three parameters of which two are out parameters, 3
    // arguments go to all of them, 1 goes to the input alone, and 2 are refused. Without out
    // parameters both lists are the same.
    if (Given == All.size() || Given == In.size())
    {
        Out = Given == All.size() ? All : In;
        return true;
    }
    auto Count = [](size_t N) { return std::to_string(N) + " argument" + (N == 1 ? "" : "s"); };
    Error = "expected " + Count(In.size()) + (In.size() == All.size() ? std::string() : " (or " + std::to_string(All.size()) + " with the out parameters)") +
            " for " + F->GetSignatureText().ToStdString() + ", got " + std::to_string(Given);
    return false;
}

bool CheckValueFor(const FScriptCommand& C, const FPropertyType* Type, const std::string& Name, const FActorLookup& FindActor,
                   std::string& Error)
{
    UObject* Actor = nullptr;
    const std::string TypeName = Type->GetName().ToStdString();
    const bool bExpect = C.Op == EScriptOp::ExpectProperty || C.Op == EScriptOp::ExpectResult;
    // Ordering needs numbers, so a less-than on a string or an actor is refused here. The operator
    // is looked at for the two expect ops only; a set or call passes whatever Compare holds.
    if (bExpect && C.Compare != ECompareOp::Equal && C.Compare != ECompareOp::NotEqual && !IsNumericKind(Type))
    {
        Error = std::string("expected == or != for ") + TypeName + " '" + Name + "', got '" + CompareOpText(C.Compare) + "'";
        return false;
    }
    // Actor names need the lookup rather than the text import, so they branch off first. The actor
    // found is dropped: only its existence and class matter at this point.
    if (NamesActors(Type))
    {
        if (C.Values.size() != 1)
        {
            Error = "expected one actor name or None for " + TypeName + " '" + Name + "'";
            return false;
        }
        return ResolveActorValue(Type, C.Values[0], FindActor, Actor, Error);
    }
    // An array may be compared but not set, so the same property can pass in an expect and fail in
    // a set.
    if (Type->Kind == EPropertyKind::Array && C.Op == EScriptOp::Set)
    {
        Error = "expected a property that is not an array for 'set' (" + TypeName + " '" + Name + "')";
        return false;
    }
    const std::string Text = JoinValueTokens(Type, C.Values);
    // A throwaway value of the type: the import shows whether the text parses, and the bound check
    // then counts the items it produced.
    FValueBuffer Probe(Type);
    if (!ImportValueText(Type, Text, Probe.Get()))
    {
        Error = "expected a value of type " + TypeName + " for '" + Name + "', got '" + Text + "'";
        return false;
    }
    return WithinListBound(Type, Probe.Get(), "'" + Name + "'", Error);
}

bool CheckScriptValues(const FScriptCommand& C, const FResolvedRef& Ref, const FActorLookup& FindActor, std::string& Error)
{
    // A set or expect has one value that may span several tokens, which get joined. A call has one
    // token per parameter, so a list argument has to be a single token such as (1,2,3).
    if (C.Op != EScriptOp::Call)
        return CheckValueFor(C, Ref.Property->GetType(), C.Target.Member, FindActor, Error);
    std::vector<const FParamProperty*> Params;
    // Success means Params and C.Values have the same length, which keeps the indexing in the loop
    // within range.
    if (!CallArgumentParams(Ref.Function, C.Values.size(), Params, Error))
        return false;
    UObject* Actor = nullptr;
    for (size_t I = 0; I < Params.size(); ++I)
    {
        const FParamProperty* P = Params[I];
        if (NamesActors(P->GetType()))
        {
            if (!ResolveActorValue(P->GetType(), C.Values[I], FindActor, Actor, Error))
                return false;
            continue;
        }
        FValueBuffer Probe(P->GetType());
        if (!ImportValueText(P->GetType(), C.Values[I], Probe.Get()))
        {
            Error = "expected " + P->GetType()->GetName().ToStdString() + " for parameter '" + P->GetName().ToStdString() + "', got '" +
                    C.Values[I] + "'";
            return false;
        }
        if (!WithinListBound(P->GetType(), Probe.Get(), "parameter '" + P->GetName().ToStdString() + "'", Error))
            return false;
    }
    return true;
}

bool CheckScriptWritable(const FScriptCommand& C, const FResolvedRef& Ref, std::string& Error)
{
    // Any one of the three flags is enough.
    const uint64 Writable = CPF_BlueprintReadWrite | CPF_EditAnywhere | CPF_EditInstanceOnly;
    if (!Ref.Property->HasAnyPropertyFlags(Writable))
    {
        Error = "'" + C.Target.Text() + "' cannot be set: content writes only BlueprintReadWrite, EditAnywhere or EditInstanceOnly "
                "properties, and it is " + PropertyFlagsToString(Ref.Property->GetPropertyFlags()).ToStdString();
        return false;
    }
    const FPropertyType* Type = Ref.Property->GetType();
    if (Type->Kind != EPropertyKind::Object)
        return true;
    // This reads the pointer held right now, so the answer can change during a session: a property
    // that is null may be set, and the same property is refused once it holds one of the actor's
    // own components.
    const UObject* Held = Type->GetObject(Ref.Property->ContainerPtrToValuePtr(static_cast<const void*>(Ref.Object)));
    // The whole outer chain is climbed, so an object nested inside a component of the actor is
    // found as well. The comparison is with the actor even when the property belongs to a
    // component. An object with another owner outside this actor passes.
    for (const UObject* Outer = Held ? Held->GetOuter() : nullptr; Outer; Outer = Outer->GetOuter())
        if (Outer == Ref.Actor)
        {
            Error = "'" + C.Target.Text() + "' cannot be set: it holds '" + Held->GetName().ToStdString() + "', " +
                    (Held->IsA(UActorComponent::StaticClass()) ? "a component" : "an object") + " '" + C.Target.Actor +
                    "' made for itself and relies on";
            return false;
        }
    return true;
}

void BindMemberCommand(const FScriptCommand& C, const FBindContext& Names, std::vector<std::string>& Errors)
{
    std::string Error;
    FResolvedRef Ref;
    // The order of the two calls matters: the value check dereferences what resolving found, and
    // the short circuit keeps it from running after a failed resolve. A command therefore adds at
    // most one message here.
    if (!ResolveScriptRef(C.Target, C.Op, Names.FindActor, Ref, Error) || !CheckScriptValues(C, Ref, Names.FindActor, Error))
        Errors.push_back(Error);
}

bool BindTraineeScript(const FTraineeScript& Script, const FActorLookup& FindActor, const FInputSettings& Input,
                       std::vector<FScriptError>& Errors)
{
    // Errors may already hold entries from the caller, so only growth counts as failure: 2 before
    // and 2 after gives true. The loop goes on after a fault, so one pass reports on the whole
    // script.
    const size_t ErrorsBefore = Errors.size();
    FBindContext Names{FindActor, Input};
    // Commands are parsed anew each time they are read: the last call is kept as a copy.
    FScriptCommand LastCall;
    for (const FScriptCommand& C : Script.Commands)
    {
        const FScriptCommandKind& Kind = GetScriptCommandKind(C.Op);
        if (Kind.Bind)
        {
            std::vector<std::string> Messages;
            Kind.Bind(C, Names, Messages);
            for (const std::string& Message : Messages)
                Errors.push_back({Script.File, C.Line, Message});
        }
        // This follows the command's own Bind, so a command sees the call before it and never
        // itself. A call that failed its check is remembered too. The pointer leads to a local
        // copy and is valid only until this function returns.
        if (C.Op == EScriptOp::Call)
        {
            LastCall = C;
            Names.LastCall = &LastCall;
        }
    }
    return Errors.size() == ErrorsBefore;
}
}
