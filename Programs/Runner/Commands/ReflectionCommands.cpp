// set, call: reflected properties written and functions called by name, as content
// does, so the object hears of it; a call's answers are printed and kept for expect.

#include "Runner/CallResult.h"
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

// A set's member and value are checked as every member command's are; then whether
// content could write it at all.
void BindSet(const FScriptCommand& C, const FBindContext& Names, std::vector<std::string>& Errors)
{
    const size_t Before = Errors.size();
    BindMemberCommand(C, Names, Errors);
    std::string Error;
    FResolvedRef Ref;
    if (Errors.size() == Before && ResolveScriptRef(C.Target, C.Op, Names.FindActor, Ref, Error) && !CheckScriptWritable(C, Ref, Error))
        Errors.push_back(Error);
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
    std::vector<const FParamProperty*> Params;
    if (!CheckScriptValues(C, Ref, S.Lookup(), Error) || !CallArgumentParams(Ref.Function, C.Values.size(), Params, Error))
        return S.Fail(C, Error);
    FParamBlock Block(Ref.Function);
    for (size_t I = 0; I < Params.size(); ++I)
    {
        const FParamProperty* P = Params[I];
        void* Slot = P->ContainerPtrToValuePtr(Block.GetData());
        if (NamesActors(P->GetType()))
        {
            UObject* Value = nullptr;
            ResolveActorValue(P->GetType(), C.Values[I], S.Lookup(), Value, Error); // checked just above
            P->GetType()->SetObject(Slot, Value);
        }
        else
            ImportValueText(P->GetType(), C.Values[I], Slot);
    }
    Ref.Object->ProcessEvent(Ref.Function, Block.GetData());

    // What the function answered, for the log and for the checks that follow.
    S.LastCall = std::make_unique<FCallResult>(C.Target.Text(), Ref.Function, Block.GetData());
    FSessionLog::FEvent Fields{{"file", S.Script.File}, {"line", C.Line}, {"function", C.Target.Text()}, {"arguments", C.Values}};
    S.LastCall->AddLogFields(Fields, [&S](const UObject* Object) { return S.ScriptNameOf(Object); });
    S.Log.Emit("call", S.Frames, S.Time(), std::move(Fields));
    return SessionRanToEnd;
}

const FScriptCommandKind Kinds[] = {
    {.Op = EScriptOp::Set, .Verb = "set", .Parse = ParseSet, .Bind = BindSet, .Run = RunSet},
    {.Op = EScriptOp::Call, .Verb = "call", .Parse = ParseCall, .Bind = BindMemberCommand, .Run = RunCall},
};
}

std::span<const FScriptCommandKind> ReflectionCommands()
{
    return Kinds;
}
}
