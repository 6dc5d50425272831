/*
 * The non-template half of by-name access: error delivery, lookups, the lifetime of a parameter
 * block, and the text forms of property values. The lookups return null after reporting through
 * ReportError, so callers just stop and pass the failure on. Both text functions resolve the
 * property first and then leave parsing or printing to its type object.
 */
#include "Core/PropertyAccess.h"

#include <new>

void ReflectionDetail::ReportError(FString* OutError, const FString& Message)
{
    if (OutError)
    {
        *OutError = Message;
    }
    else
    {
        UE_LOG(LogObj, Error, TEXT("%s"), *Message);
    }
}

FParamBlock::FParamBlock(const UFunction* InFunction) : Function(InFunction)
{
    checkf(Function, TEXT("A parameter block needs a function"));
    // At least one byte is requested, so a function without parameters still gets a block. The
    // alignment passed here has to match the one given to operator delete in the destructor.
    Data = ::operator new(std::max<size_t>(Function->GetParmsSize(), 1), std::align_val_t(Function->GetParmsAlign()));
    for (const FParamProperty* Param : Function->GetParams())
    {
        Param->GetType()->Construct(Param->ContainerPtrToValuePtr(Data));
    }
}

FParamBlock::~FParamBlock()
{
    // The values live in raw memory, so each is destroyed through its type before the storage
    // goes; deleting the block alone would leak what a string or array parameter holds.
    for (const FParamProperty* Param : Function->GetParams())
    {
        Param->GetType()->Destruct(Param->ContainerPtrToValuePtr(Data));
    }
    ::operator delete(Data, std::align_val_t(Function->GetParmsAlign()));
}

FString FParamBlock::Describe() const
{
    return Function->GetOwnerClass()->GetName() + "::" + Function->GetName();
}

UFunction* ReflectionDetail::FindCallable(UObject* Object, FName FunctionName, int32 NumArgs, FString* OutError)
{
    if (!Object)
    {
        ReportError(OutError, FString::Printf("cannot call %s on a null object", *FunctionName.ToString()));
        return nullptr;
    }
    UFunction* Function = Object->FindFunction(FunctionName);
    if (!Function)
    {
        ReportError(OutError, FString::Printf("%s has no reflected function '%s'", *Object->GetClass()->GetName(), *FunctionName.ToString()));
        return nullptr;
    }
    // The count must match exactly: two arguments for a three-parameter function are refused, even
    // though the block would hold a default for the third.
    if (Function->NumParms() != NumArgs)
    {
        ReportError(OutError, FString::Printf("%s::%s takes %d arguments, %d given", *Function->GetOwnerClass()->GetName(),
                                              *FunctionName.ToString(), Function->NumParms(), NumArgs));
        return nullptr;
    }
    return Function;
}

void ReflectionDetail::NotifyChanged(UObject* Object, FProperty* Property)
{
    // Runs after the new value is in place, so an override of PostEditChangeProperty reads the
    // updated member.
    FPropertyChangedEvent Event(Property);
    Object->PostEditChangeProperty(Event);
}

FProperty* ReflectionDetail::FindProperty(const UObject* Object, FName PropertyName, FString* OutError)
{
    if (!Object)
    {
        ReportError(OutError, FString::Printf("no object to read or write '%s' on", *PropertyName.ToString()));
        return nullptr;
    }
    FProperty* Property = Object->GetClass()->FindPropertyByName(PropertyName);
    if (!Property)
    {
        ReportError(OutError, FString::Printf("%s has no reflected property '%s'", *Object->GetClass()->GetName(), *PropertyName.ToString()));
    }
    return Property;
}

bool SetPropertyValueFromText(UObject* Object, FName PropertyName, const FString& Text, FString* OutError)
{
    FProperty* Property = ReflectionDetail::FindProperty(Object, PropertyName, OutError);
    if (!Property)
    {
        return false;
    }
    FString Reason;
    // On failure the parser's Reason, if it gave one, is appended after a colon; otherwise the
    // message ends at the quoted text.
    if (!Property->GetType()->ImportText(*Text, Property->ContainerPtrToValuePtr(static_cast<void*>(Object)), &Reason))
    {
        ReflectionDetail::ReportError(OutError, FString::Printf("%s.%s (%s) cannot take the value \"%s\"%s%s", *Object->GetClass()->GetName(),
                                                                *PropertyName.ToString(), *Property->GetCPPType(), *Text,
                                                                Reason.IsEmpty() ? "" : ": ", *Reason));
        return false;
    }
    ReflectionDetail::NotifyChanged(Object, Property);
    return true;
}

bool GetPropertyValueAsText(const UObject* Object, FName PropertyName, FString& OutText, FString* OutError)
{
    const FProperty* Property = ReflectionDetail::FindProperty(Object, PropertyName, OutError);
    if (!Property)
    {
        return false;
    }
    // OutText is assigned only here, so a failed lookup leaves the caller's string as it was.
    OutText = Property->GetType()->ExportText(Property->ContainerPtrToValuePtr(static_cast<const void*>(Object)));
    return true;
}
