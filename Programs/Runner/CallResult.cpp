/*
 * Turns reflected values into JSON and keeps a script call's answers after its parameter block is
 * gone. The FCallResult constructor copies the result and each out parameter into buffers of its
 * own, with the text of that moment and, for objects, a weak pointer. Later reads go through Find
 * and then ValueOf, which blanks an object destroyed since, and AddLogFields sends the same values
 * through ValueJson. FindCallAnswer makes the same choice by name from the function's signature
 * alone, so it needs no call to have run.
 */
#include "Runner/CallResult.h"

#include <charconv>

namespace Runner
{
namespace
{
// Shared by FindCallAnswer and the constructor, so that what a script may ask for is also what is
// kept.
bool IsAnswer(const FParamProperty* P)
{
    return P->HasAnyPropertyFlags(CPF_OutParm | CPF_ReturnParm);
}

nlohmann::ordered_json Floats(std::initializer_list<float> Values)
{
    nlohmann::ordered_json List = nlohmann::ordered_json::array();
    for (float V : Values)
        List.push_back(FloatAsWritten(V));
    return List;
}

// Going through the exported text lets one function serve integers of different widths. Signed is
// tried first; 18446744073709551615 is out of range there and is read as unsigned. Text that
// starts with no number stays a string.
nlohmann::ordered_json Integer(const FPropertyType* Type, const void* Value)
{
    const std::string Text = Type->ExportText(Value).ToStdString();
    int64_t Signed = 0;
    uint64_t Unsigned = 0;
    if (std::from_chars(Text.data(), Text.data() + Text.size(), Signed).ec == std::errc())
        return Signed;
    if (std::from_chars(Text.data(), Text.data() + Text.size(), Unsigned).ec == std::errc())
        return Unsigned;
    return Text;
}
}

const FParamProperty* FindCallAnswer(const UFunction* Function, const std::string& Call, const std::string& Name, std::string& Error)
{
    const std::string Signature = Function->GetSignatureText().ToStdString();
    if (Name.empty())
    {
        if (const FParamProperty* Result = Function->GetReturnProperty())
            return Result;
        Error = "expected a call that returns a value before 'expect result', got '" + Call + "' (" + Signature + ")";
        return nullptr;
    }
    const FParamProperty* Param = Function->FindParam(FName(Name.c_str()));
    // A plain input parameter of that name is refused: it is no answer.
    if (Param && IsAnswer(Param))
        return Param;
    Error = "expected an out parameter of '" + Call + "' (" + Signature + ") after 'result', got '" + Name + "'";
    return nullptr;
}

nlohmann::ordered_json ValueJson(const FPropertyType* Type, const void* Value, const FObjectNamer& NameOf)
{
    switch (Type->Kind)
    {
    case EPropertyKind::Bool:
        return *static_cast<const bool*>(Value);
    case EPropertyKind::Float:
        return FloatAsWritten(*static_cast<const float*>(Value));
    case EPropertyKind::Double:
        return *static_cast<const double*>(Value);
    case EPropertyKind::Byte:
    case EPropertyKind::Int:
        return Integer(Type, Value);
    case EPropertyKind::Object:
    {
        const UObject* Object = Type->GetObject(Value);
        // NameOf is not called for a null object; the default JSON value is null.
        return Object ? nlohmann::ordered_json(NameOf(Object)) : nlohmann::ordered_json();
    }
    case EPropertyKind::Array:
    {
        nlohmann::ordered_json List = nlohmann::ordered_json::array();
        // The cast only serves ArrayElement's signature, as the elements are just read. Nested
        // arrays recurse, and an empty one gives [] and not null.
        for (int32 I = 0; I < Type->ArrayNum(Value); ++I)
            List.push_back(ValueJson(Type->GetInner(), Type->ArrayElement(const_cast<void*>(Value), I), NameOf));
        return List;
    }
    default:
        break;
    }
    // Kind does not tell these structs apart, so they are matched by their type descriptor.
    if (Type == TypeOf<FVector>())
    {
        const FVector& V = *static_cast<const FVector*>(Value);
        return Floats({V.X, V.Y, V.Z});
    }
    if (Type == TypeOf<FRotator>())
    {
        const FRotator& R = *static_cast<const FRotator*>(Value);
        return Floats({R.Pitch, R.Yaw, R.Roll});
    }
    if (Type == TypeOf<FVector2D>())
    {
        const FVector2D& V = *static_cast<const FVector2D*>(Value);
        return Floats({V.X, V.Y});
    }
    if (Type == TypeOf<FLinearColor>())
    {
        const FLinearColor& C = *static_cast<const FLinearColor*>(Value);
        return Floats({C.R, C.G, C.B, C.A});
    }
    if (Type == TypeOf<FColor>())
    {
        const FColor& C = *static_cast<const FColor*>(Value);
        return {C.R, C.G, C.B, C.A};
    }
    return ExportValueText(Type, Value);
}

FCallResult::FCallResult(const std::string& InCall, const UFunction* Function, const void* Params) : Call(InCall)
{
    for (const FParamProperty* P : Function->GetParams())
    {
        if (!IsAnswer(P))
            continue;
        const FPropertyType* Type = P->GetType();
        const void* Slot = static_cast<const FProperty*>(P)->ContainerPtrToValuePtr(Params);
        FAnswer Answer;
        Answer.Param = P;
        Answer.Value = std::make_unique<FValueBuffer>(Type);
        // Params belongs to the caller, and a later 'expect result' may read the answer after it
        // is gone.
        Type->Copy(Answer.Value->Get(), Slot);
        // The copied pointer alone can't show that its object was destroyed; ValueOf asks this
        // weak pointer.
        if (Type->Kind == EPropertyKind::Object)
            Answer.Object = Type->GetObject(Slot);
        Answer.Text = ExportValueText(Type, Slot);
        Answers.push_back(std::move(Answer));
    }
}

// The pointer leads into Answers, which only the constructor fills, so it holds as long as this
// result does.
FCallResult::FAnswer* FCallResult::Find(const std::string& Name)
{
    for (FAnswer& Answer : Answers)
        if (Name.empty() ? Answer.Param->HasAnyPropertyFlags(CPF_ReturnParm) : Answer.Param->GetFName() == FName(Name.c_str()))
            return &Answer;
    return nullptr;
}

const void* FCallResult::ValueOf(FAnswer& Answer) const
{
    const FPropertyType* Type = Answer.Param->GetType();
    // The null is written into the kept copy, so later reads see none too. An answer that was null
    // from the start passes here unchanged.
    if (Type->Kind == EPropertyKind::Object && !Answer.Object.IsValid())
        Type->SetObject(Answer.Value->Get(), nullptr);
    return Answer.Value->Get();
}

void FCallResult::AddLogFields(FSessionLog::FEvent& Fields, const FObjectNamer& NameOf)
{
    nlohmann::ordered_json Out = nlohmann::ordered_json::object();
    for (FAnswer& Answer : Answers)
    {
        // ValueOf comes first so that NameOf is not handed a destroyed object.
        nlohmann::ordered_json Value = ValueJson(Answer.Param->GetType(), ValueOf(Answer), NameOf);
        if (Answer.Param->HasAnyPropertyFlags(CPF_ReturnParm))
            Fields["returns"] = std::move(Value);
        else
            Out[Answer.Param->GetName().ToStdString()] = std::move(Value);
    }
    if (!Out.empty())
        Fields["out"] = std::move(Out);
}
}
