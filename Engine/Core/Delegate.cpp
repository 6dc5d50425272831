/*
 * Turns the source text of a handler into a bare function name, then looks that name up on an
 * object and accepts it only if its reflected parameters fit the event. The delegate template
 * calls both while binding and stores the returned function, so the fit is settled before a
 * broadcast fills any parameters.
 */
#include "Core/Delegate.h"

#include <cstring>

FName DelegateDetail::FunctionNameFromText(const char* Text)
{
    // Cutting after the last colon drops the class qualifier; text with no colon is kept whole,
    // and the Replace below then strips its ampersand.
    const char* Last = std::strrchr(Text, ':');
    FString Name(Last ? Last + 1 : Text);
    return FName(Name.Replace("&", "").TrimStartAndEnd());
}

UFunction* DelegateDetail::FindBindableFunction(UObject* Object, FName FunctionName, const TArray<const FPropertyType*>& Signature)
{
    if (!ensureMsgf(IsValid(Object), TEXT("Unable to bind delegate to '%s': no valid object"), *FunctionName.ToString()))
    {
        return nullptr;
    }
    UFunction* Function = Object->FindFunction(FunctionName);
    if (!ensureMsgf(Function, TEXT("Unable to bind delegate to '%s' on %s: it is not a reflected function"), *FunctionName.ToString(),
                    *Object->GetClass()->GetName()))
    {
        UE_LOG(LogObj, Warning, TEXT("%s::%s is not reflected; the event will not reach it"), *Object->GetClass()->GetName(),
               *FunctionName.ToString());
        return nullptr;
    }
    // The count is compared first, which keeps GetParams()[I] in range in the loop. A handler with
    // a return value is refused too.
    bool bFits = Function->NumParms() == Signature.Num() && !Function->GetReturnProperty();
    for (int32 I = 0; bFits && I < Signature.Num(); ++I)
    {
        // Types match by pointer, position by position.
        bFits = Function->GetParams()[I]->GetType() == Signature[I];
    }
    if (!ensureMsgf(bFits, TEXT("Unable to bind delegate to '%s' on %s: its reflected signature %s does not fit the event"),
                    *FunctionName.ToString(), *Object->GetClass()->GetName(), *Function->GetSignatureText()))
    {
        // The ensure speaks once per site; every refused binding is told.
        UE_LOG(LogObj, Warning, TEXT("%s::%s does not take the event's parameters; the event will not reach it"),
               *Object->GetClass()->GetName(), *FunctionName.ToString());
        return nullptr;
    }
    return Function;
}
