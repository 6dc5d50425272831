// until, expect: the session's checks of the training step and of reflected values;
// a failed one stops the session (exit 1) with what it saw.

#include "Runner/ScriptCommands.h"
#include "Runner/ScriptLineParser.h"
#include "Runner/SessionRunner.h"
#include "Runner/ValueText.h"

#include <cmath>
#include <cstdint>

namespace Runner
{
namespace
{
constexpr int GDefaultUntilFrames = 20000;

bool ParseUntil(FLineParser& P, FScriptCommand& C)
{
    if (!P.Keyword("step") || !P.Integer(C.Step, "a step number", INT32_MIN))
        return false;
    if (!P.AtEnd())
    {
        if (!P.Keyword("within") || !P.Integer(C.Frames, "a frame count of at least 1 after 'within'", 1))
            return false;
    }
    return P.End();
}

int RunUntil(FSessionRunner& S, const FScriptCommand& C)
{
    const int Limit = C.Frames > 0 ? C.Frames : GDefaultUntilFrames;
    for (int I = 0; I < Limit && S.CurrentStep() != C.Step; ++I)
        S.Frame();
    if (S.CurrentStep() != C.Step)
        return S.Fail(C, "expected step " + std::to_string(C.Step) + " within " + std::to_string(Limit) + " frames, saw " +
                             StepText(S.CurrentStep()));
    return SessionRanToEnd;
}

bool ParseCompare(const std::string& W, ECompareOp& Out)
{
    static const std::pair<const char*, ECompareOp> Ops[] = {
        {"==", ECompareOp::Equal}, {"!=", ECompareOp::NotEqual}, {"<", ECompareOp::Less},
        {"<=", ECompareOp::LessEqual}, {">", ECompareOp::Greater}, {">=", ECompareOp::GreaterEqual}};
    for (const auto& [Text, Op] : Ops)
        if (W == Text)
        {
            Out = Op;
            return true;
        }
    return false;
}

// "expect step N", else "expect ACTOR.PROPERTY OP VALUE".
bool ParseExpect(FLineParser& P, FScriptCommand& C)
{
    if (P.Peek() == "step")
    {
        C.Op = EScriptOp::ExpectStep;
        ++P.Pos;
        return P.Integer(C.Step, "a step number", INT32_MIN) && P.End();
    }
    C.Op = EScriptOp::ExpectProperty;
    if (!P.Ref(C.Target, true, "'step N' or ACTOR.PROPERTY (or ACTOR.COMPONENT.PROPERTY)"))
        return false;
    if (P.AtEnd() || !ParseCompare(P.Peek(), C.Compare))
        return P.Fail("one of == != < <= > >=");
    ++P.Pos;
    if (P.AtEnd())
        return P.Fail("a value");
    C.Values.assign(P.Words.begin() + P.Pos, P.Words.end());
    return true;
}

int RunExpectStep(FSessionRunner& S, const FScriptCommand& C)
{
    if (S.CurrentStep() != C.Step)
        return S.Fail(C, "expected step " + std::to_string(C.Step) + ", saw " + StepText(S.CurrentStep()));
    S.Passed(C, "step " + std::to_string(C.Step));
    return SessionRanToEnd;
}

int RunExpectProperty(FSessionRunner& S, const FScriptCommand& C)
{
    FResolvedRef Ref;
    if (int E = S.Resolve(C, C.Target, Ref))
        return E;
    const FPropertyType* Type = Ref.Property->GetType();
    const void* Slot = Ref.Property->ContainerPtrToValuePtr(static_cast<const void*>(Ref.Object));
    const std::string Saw = ExportValueText(Type, Slot);
    const std::string What = C.Target.Text() + " " + CompareOpText(C.Compare) + " " + JoinValueTokens(Type, C.Values);
    bool bPass = false;
    if (NamesActors(Type))
    {
        // An actor gone since the script was checked is no longer the value.
        UObject* Wanted = nullptr;
        std::string Gone;
        const bool bSame = ResolveActorValue(Type, C.Values[0], S.Lookup(), Wanted, Gone) && Type->GetObject(Slot) == Wanted;
        bPass = C.Compare == ECompareOp::Equal ? bSame : !bSame;
    }
    else
    {
        FValueBuffer Wanted(Type);
        ImportValueText(Type, JoinValueTokens(Type, C.Values), Wanted.Get());
        TArray<double> A, B;
        if (ValueNumbers(Type, Slot, A) && ValueNumbers(Type, Wanted.Get(), B) && A.Num() == B.Num())
        {
            int Order = 0; // of the first differing number
            for (int32 I = 0; I < A.Num() && Order == 0; ++I)
            {
                const double Tolerance = 1e-4 * std::max({1.0, std::fabs(A[I]), std::fabs(B[I])});
                if (std::fabs(A[I] - B[I]) > Tolerance)
                    Order = A[I] < B[I] ? -1 : 1;
            }
            switch (C.Compare)
            {
            case ECompareOp::Equal: bPass = Order == 0; break;
            case ECompareOp::NotEqual: bPass = Order != 0; break;
            case ECompareOp::Less: bPass = Order < 0; break;
            case ECompareOp::LessEqual: bPass = Order <= 0; break;
            case ECompareOp::Greater: bPass = Order > 0; break;
            case ECompareOp::GreaterEqual: bPass = Order >= 0; break;
            }
        }
        else
        {
            const bool bSame = Saw == ExportValueText(Type, Wanted.Get());
            bPass = C.Compare == ECompareOp::Equal ? bSame : !bSame;
        }
    }
    if (!bPass)
        return S.Fail(C, "expected " + What + ", saw " + Saw);
    S.Passed(C, What);
    return SessionRanToEnd;
}

const FScriptCommandKind Kinds[] = {
    {.Op = EScriptOp::UntilStep, .Verb = "until", .Parse = ParseUntil, .Run = RunUntil},
    {.Op = EScriptOp::ExpectStep, .Verb = "expect", .Parse = ParseExpect, .Run = RunExpectStep},
    {.Op = EScriptOp::ExpectProperty, .Verb = "expect", .Bind = BindMemberCommand, .Run = RunExpectProperty},
};
}

std::span<const FScriptCommandKind> CheckCommands()
{
    return Kinds;
}
}
