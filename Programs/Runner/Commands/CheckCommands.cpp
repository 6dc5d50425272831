// until, expect: the session's checks of the training step, of reflected values and of
// what the last call gave back; a failed one stops the session (exit 1) with what it saw.

#include "Runner/CallResult.h"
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
// The limit for an 'until' without 'within', so that a step that never comes still ends the
// command.
constexpr int GDefaultUntilFrames = 20000;

bool ParseUntil(FLineParser& P, FScriptCommand& C)
{
    if (!P.Keyword("step") || !P.Integer(C.Step, "a step number", INT32_MIN))
        return false;
    // Without 'within', Frames keeps its default, which RunUntil replaces with GDefaultUntilFrames
    // unless it is positive.
    if (!P.AtEnd())
    {
        if (!P.Keyword("within") || !P.FrameCount(C.Frames, "a frame count of at least 1 after 'within'"))
            return false;
    }
    return P.End();
}

int RunUntil(FSessionRunner& S, const FScriptCommand& C)
{
    const int Limit = C.Frames > 0 ? C.Frames : GDefaultUntilFrames;
    // The step is looked at before each frame, so one already reached costs no frames. 'within 3'
    // runs at most three.
    for (int I = 0; I < Limit && S.CurrentStep() != C.Step; ++I)
        S.Frame();
    // Asks for the step and not for the frame count, because the step may arrive in the very last
    // frame allowed.
    if (S.CurrentStep() != C.Step)
        return S.Fail(C, "expected step " + std::to_string(C.Step) + " within " + std::to_string(Limit) + " frames, saw " +
                             StepText(S.CurrentStep()));
    return SessionRanToEnd;
}

// Compares whole words, so '<' does not match '<='. Out is left alone when nothing matches, which
// lets ParseExpect try it on a word that may be a name.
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

// "expect step N", "expect result [NAME] OP VALUE", else "expect ACTOR.PROPERTY OP VALUE".
bool ParseExpect(FLineParser& P, FScriptCommand& C)
{
    // Op is set here because one parser serves the three forms of 'expect'; it decides which entry
    // of Kinds the command belongs to.
    if (P.Peek() == "step")
    {
        C.Op = EScriptOp::ExpectStep;
        ++P.Pos;
        return P.Integer(C.Step, "a step number", INT32_MIN) && P.End();
    }
    if (P.Peek() == "result")
    {
        // The last call's result, or one of its out parameters by name.
        C.Op = EScriptOp::ExpectResult;
        ++P.Pos;
        // In 'result == 5' the operator follows at once and Member stays empty, meaning the
        // function's result. In 'result Distance > 3' the word is taken as a name. The operator is
        // only peeked at here; the shared check below reads it again and moves past it.
        if (!P.AtEnd() && !ParseCompare(P.Peek(), C.Compare))
        {
            if (!IsScriptName(P.Peek()))
                return P.Fail("one of == != < <= > >=, or an out parameter's name after 'result'");
            C.Target.Member = P.Words[P.Pos++];
        }
    }
    else
    {
        C.Op = EScriptOp::ExpectProperty;
        if (!P.Ref(C.Target, true, "'step N' or ACTOR.PROPERTY (or ACTOR.COMPONENT.PROPERTY) or 'result'"))
            return false;
    }
    if (P.AtEnd() || !ParseCompare(P.Peek(), C.Compare))
        return P.Fail("one of == != < <= > >=");
    ++P.Pos;
    if (P.AtEnd())
        return P.Fail("a value");
    // The rest of the line is the value, so there is no End check. The words stay as text because
    // the type they must fit is not known while parsing.
    C.Values.assign(P.Words.begin() + P.Pos, P.Words.end());
    return true;
}

// Runs no frames: the step must already be current, unlike with 'until'.
int RunExpectStep(FSessionRunner& S, const FScriptCommand& C)
{
    if (S.CurrentStep() != C.Step)
        return S.Fail(C, "expected step " + std::to_string(C.Step) + ", saw " + StepText(S.CurrentStep()));
    S.Passed(C, "step " + std::to_string(C.Step));
    return SessionRanToEnd;
}

// Whether a value of Type (at Slot, printed as Saw) stands to the command's value as it asks.
bool Matches(FSessionRunner& S, const FScriptCommand& C, const FPropertyType* Type, const void* Slot, const std::string& Saw)
{
    if (NamesActors(Type))
    {
        // An actor gone since the script was checked is no longer the value.
        UObject* Wanted = nullptr;
        std::string Gone;
        // A name that no longer resolves leaves bSame false, so '==' fails and '!=' holds.
        const bool bSame = ResolveActorValue(Type, C.Values[0], S.Lookup(), Wanted, Gone) && Type->GetObject(Slot) == Wanted;
        return C.Compare == ECompareOp::Equal ? bSame : !bSame;
    }
    // The script's words are read into a buffer of the same type, so both sides are then taken
    // apart or printed in the same way.
    FValueBuffer Wanted(Type);
    ImportValueText(Type, JoinValueTokens(Type, C.Values), Wanted.Get());
    TArray<double> A, B;
    if (ValueNumbers(Type, Slot, A) && ValueNumbers(Type, Wanted.Get(), B) && A.Num() == B.Num())
    {
        // Lists compare like words in a dictionary: 1 2 3 against 1 5 0 is decided by 2 < 5,
        // giving -1, and the third numbers are not looked at.
        int Order = 0; // of the first differing number
        for (int32 I = 0; I < A.Num() && Order == 0; ++I)
        {
            // The tolerance grows with the numbers but is at least 0.0001. Around 2000 it is about
            // 0.2, so 2000.1 counts as equal to 2000: it passes '<=' and fails '>'.
            const double Tolerance = 1e-4 * std::max({1.0, std::fabs(A[I]), std::fabs(B[I])});
            if (std::fabs(A[I] - B[I]) > Tolerance)
                Order = A[I] < B[I] ? -1 : 1;
        }
        switch (C.Compare)
        {
        case ECompareOp::Equal: return Order == 0;
        case ECompareOp::NotEqual: return Order != 0;
        case ECompareOp::Less: return Order < 0;
        case ECompareOp::LessEqual: return Order <= 0;
        case ECompareOp::Greater: return Order > 0;
        case ECompareOp::GreaterEqual: return Order >= 0;
        }
        return false;
    }
    // Values that give no matching lists of numbers are compared as printed text, with the wanted
    // one printed by the same function that made Saw.
    const bool bSame = Saw == ExportValueText(Type, Wanted.Get());
    return C.Compare == ECompareOp::Equal ? bSame : !bSame;
}

int RunExpectProperty(FSessionRunner& S, const FScriptCommand& C)
{
    FResolvedRef Ref;
    // Resolved again at run time, since actors may have come or gone. A nonzero code is already
    // the failure to return.
    if (int E = S.Resolve(C, C.Target, Ref))
        return E;
    const FPropertyType* Type = Ref.Property->GetType();
    // Points into the live object, so the check sees the property as it is now and not a copy.
    const void* Slot = Ref.Property->ContainerPtrToValuePtr(static_cast<const void*>(Ref.Object));
    const std::string Saw = ExportValueText(Type, Slot);
    const std::string What = C.Target.Text() + " " + CompareOpText(C.Compare) + " " + JoinValueTokens(Type, C.Values);
    if (!Matches(S, C, Type, Slot, Saw))
        return S.Fail(C, "expected " + What + ", saw " + Saw);
    S.Passed(C, What);
    return SessionRanToEnd;
}

// The script's last call before the check must give the answer it names.
void BindExpectResult(const FScriptCommand& C, const FBindContext& Names, std::vector<std::string>& Errors)
{
    // The binding pass knows the call only from the script, so the answer is looked up in the
    // function's signature and not in a returned value.
    if (!Names.LastCall)
    {
        Errors.push_back("expected a call before 'expect result'");
        return;
    }
    FResolvedRef Ref;
    std::string Error;
    if (!ResolveScriptRef(Names.LastCall->Target, EScriptOp::Call, Names.FindActor, Ref, Error))
        return; // the call's own check says what is wrong with it
    const FParamProperty* Answer = FindCallAnswer(Ref.Function, Names.LastCall->Target.Text(), C.Target.Member, Error);
    // Error comes from whichever of the two checks failed; the value is checked only once there is
    // an answer to give its type.
    if (!Answer || !CheckValueFor(C, Answer->GetType(), Answer->GetName().ToStdString(), Names.FindActor, Error))
        Errors.push_back(Error);
}

int RunExpectResult(FSessionRunner& S, const FScriptCommand& C)
{
    // Null both when no call has run and when the last one gives no such answer; one message
    // covers both.
    FCallResult::FAnswer* Answer = S.LastCall ? S.LastCall->Find(C.Target.Member) : nullptr;
    if (!Answer)
        return S.Fail(C, "expected a call before 'expect result' that gives " +
                             (C.Target.Member.empty() ? std::string("a result") : "'" + C.Target.Member + "'"));
    const FPropertyType* Type = Answer->Param->GetType();
    // Must come before the export below, since ValueOf is what blanks an object destroyed after
    // the call.
    const void* Slot = S.LastCall->ValueOf(*Answer);
    // Objects by what they are now (gone reads as None); other values as the call returned them.
    const std::string Saw = Type->Kind == EPropertyKind::Object ? ExportValueText(Type, Slot) : Answer->Text;
    const std::string What = (C.Target.Member.empty() ? std::string("result") : C.Target.Member) + " of " + S.LastCall->GetCall() + " " +
                             CompareOpText(C.Compare) + " " + JoinValueTokens(Type, C.Values);
    if (!Matches(S, C, Type, Slot, Saw))
        return S.Fail(C, "expected " + What + ", saw " + Saw);
    S.Passed(C, What);
    return SessionRanToEnd;
}

// ParseExpect stands only in the first 'expect' entry, yet it fills commands for all three by
// setting Op.
const FScriptCommandKind Kinds[] = {
    {.Op = EScriptOp::UntilStep, .Verb = "until", .Parse = ParseUntil, .Run = RunUntil},
    {.Op = EScriptOp::ExpectStep, .Verb = "expect", .Parse = ParseExpect, .Run = RunExpectStep},
    {.Op = EScriptOp::ExpectProperty, .Verb = "expect", .Bind = BindMemberCommand, .Run = RunExpectProperty},
    {.Op = EScriptOp::ExpectResult, .Verb = "expect", .Bind = BindExpectResult, .Run = RunExpectResult},
};
}

std::span<const FScriptCommandKind> CheckCommands()
{
    return Kinds;
}
}
