// set, call: reflected properties written and functions called by name, as content
// does, so the object hears of it.

#include "Runner/ScriptCommands.h"
#include "Runner/ScriptLineParser.h"
#include "Runner/SessionRunner.h"
#include "Runner/ValueText.h"

namespace Runner
{
namespace
{
bool ParseSet(FLineParser& P, FScriptCommand& C)
{
    if (!P.Ref(C.Target, true))
        return false;
    if (P.AtEnd())
        return P.Fail("a value");
    C.Values.assign(P.Words.begin() + P.Pos, P.Words.end());
    return true;
}

int RunSet(FSessionRunner& S, const FScriptCommand& C)
{
    FResolvedRef Ref;
    if (int E = S.Resolve(C, C.Target, Ref))
        return E;
    // Written by name, as content writes, so the object hears of it (a size or a mesh takes effect).
    const FPropertyType* Type = Ref.Property->GetType();
    const FName Property = Ref.Property->GetFName();
    if (NamesActors(Type))
    {
        // The actor may be gone since the script was checked.
        UObject* Value = nullptr;
        std::string Error;
        if (!ResolveActorValue(Type, C.Values[0], S.Lookup(), Value, Error))
            return S.Fail(C, Error);
        SetPropertyValue(Ref.Object, Property, Value);
        return SessionRanToEnd;
    }
    std::string Text;
    FString Why;
    if (!ToEngineText(Type, JoinValueTokens(Type, C.Values), Text) ||
        !SetPropertyValueFromText(Ref.Object, Property, FString(Text.c_str()), &Why))
        return S.Fail(C, "cannot set " + C.Target.Text() + (Why.IsEmpty() ? std::string() : ": " + Why.ToStdString()));
    return SessionRanToEnd;
}

bool ParseCall(FLineParser& P, FScriptCommand& C)
{
    if (!P.Ref(C.Target, true, "ACTOR.FUNCTION (or ACTOR.COMPONENT.FUNCTION)"))
        return false;
    C.Values.assign(P.Words.begin() + P.Pos, P.Words.end());
    return true;
}

int RunCall(FSessionRunner& S, const FScriptCommand& C)
{
    FResolvedRef Ref;
    if (int E = S.Resolve(C, C.Target, Ref))
        return E;
    std::string Error;
    if (!CheckScriptValues(C, Ref, S.Lookup(), Error))
        return S.Fail(C, Error);
    FParamBlock Block(Ref.Function);
    for (int32 I = 0; I < Ref.Function->NumParms(); ++I)
    {
        const FParamProperty* P = Ref.Function->GetParams()[I];
        void* Slot = P->ContainerPtrToValuePtr(Block.GetData());
        const std::string& Arg = C.Values[size_t(I)];
        if (NamesActors(P->GetType()))
        {
            UObject* Value = nullptr;
            ResolveActorValue(P->GetType(), Arg, S.Lookup(), Value, Error); // checked just above
            P->GetType()->SetObject(Slot, Value);
        }
        else
            ImportValueText(P->GetType(), Arg, Slot);
    }
    Ref.Object->ProcessEvent(Ref.Function, Block.GetData());
    return SessionRanToEnd;
}

const FScriptCommandKind Kinds[] = {
    {.Op = EScriptOp::Set, .Verb = "set", .Parse = ParseSet, .Bind = BindMemberCommand, .Run = RunSet},
    {.Op = EScriptOp::Call, .Verb = "call", .Parse = ParseCall, .Bind = BindMemberCommand, .Run = RunCall},
};
}

std::span<const FScriptCommandKind> ReflectionCommands()
{
    return Kinds;
}
}
