/*
 * Moves typed C++ values in and out of reflected storage, with the type check made at run time
 * against the property's type object. AssignTo and ReadFrom hold the matching rules, and both
 * parameter blocks and object properties go through them. A call by name finds the function,
 * builds an FParamBlock, fills it in order, and hands its memory to ProcessEvent. The first step
 * that fails reports one message and ends the operation with false.
 */
#pragma once

#include "Core/SubclassOf.h"

// Checked access to reflected properties and functions by name. A wrong name, a wrong argument
// count or a value of the wrong type is refused with a message (in OutError, or logged when
// OutError is null); nothing is read, written or called then.

namespace ReflectionDetail
{
void ReportError(FString* OutError, const FString& Message);

// Names the argument's type for error messages. Character pointers and nullptr are tested first,
// and pointers to non-reflected types fall back to RTTI, so that TypeOf is asked only about the
// remaining types.
template <typename T>
FString GivenTypeName()
{
    if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) return "const char*";
    else if constexpr (std::is_same_v<T, std::nullptr_t>) return "nullptr";
    else if constexpr (std::is_pointer_v<T> && !TIsUObjectClass<std::remove_pointer_t<T>> && !std::is_same_v<T, UClass*>)
        return DemangledTypeName(typeid(T));
    else return TypeOf<T>()->GetName();
}

// Writes Value into Slot (a value of type Target) when it fits.
template <typename A>
bool AssignTo(const FPropertyType* Target, void* Slot, const A& Value, FString& OutWhy)
{
    using T = std::decay_t<A>;
    // Both pointer forms are needed: a literal such as "Run" deduces A as char[4], which decays to
    // char*, while a const char* variable keeps its const. Text goes only into string, name and
    // text slots here; it is not parsed into numbers.
    if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>)
    {
        switch (Target->Kind)
        {
        case EPropertyKind::Str: *static_cast<FString*>(Slot) = FString(Value); return true;
        case EPropertyKind::Name: *static_cast<FName*>(Slot) = FName(Value); return true;
        case EPropertyKind::Text: *static_cast<FText*>(Slot) = FText::FromString(FString(Value)); return true;
        default: break;
        }
    }
    else if constexpr (std::is_same_v<T, std::nullptr_t>)
    {
        // A null is accepted for object and class slots alone; for other kinds control falls to
        // the mismatch message at the end.
        if (Target->Kind == EPropertyKind::Object) { Target->SetObject(Slot, nullptr); return true; }
        if (Target->Kind == EPropertyKind::Class) { Target->SetClassValue(Slot, nullptr); return true; }
    }
    else if constexpr (std::is_pointer_v<T> && TIsUObjectClass<std::remove_pointer_t<T>>)
    {
        if (Target->Kind == EPropertyKind::Object)
        {
            UObject* Object = ToUObject(Value);
            // A null pointer fits an object slot of whatever class. Otherwise the object's actual
            // class decides, not the static pointer type, so a base pointer to a suitable derived
            // object is accepted.
            if (!Object || Object->IsA(Target->GetObjectClass()))
            {
                Target->SetObject(Slot, Object);
                return true;
            }
            OutWhy = FString::Printf("%s is a %s, not a %s", *Object->GetName(), *Object->GetClass()->GetCppName(),
                                     *Target->GetObjectClass()->GetCppName());
            return false;
        }
    }
    else if constexpr (std::is_same_v<T, UClass*> || PropertyTypeDetail::TIsSubclassOf<T>::value)
    {
        if (Target->Kind == EPropertyKind::Class)
        {
            // A TSubclassOf argument converts to a plain UClass* here, so both forms share one
            // check.
            UClass* Class = Value;
            if (!Class || Class->IsChildOf(Target->GetObjectClass()))
            {
                Target->SetClassValue(Slot, Class);
                return true;
            }
            OutWhy = FString::Printf("class %s is not a %s", *Class->GetName(), *Target->GetObjectClass()->GetCppName());
            return false;
        }
    }
    else
    {
        // Type objects are compared by address, so the types must be identical and nothing is
        // converted: an int32 argument is refused by a float slot.
        if (TypeOf<T>() == Target)
        {
            Target->Copy(Slot, &Value);
            return true;
        }
    }
    // Reached when the slot's kind or type did not match the argument at all. The class mismatches
    // above return earlier with a more specific reason.
    OutWhy = FString::Printf("expects %s, given %s", *Target->GetName(), *GivenTypeName<T>());
    return false;
}

// Reads Slot (a value of type Source) into Out when Out's type can hold every value of Source.
template <typename T>
bool ReadFrom(const FPropertyType* Source, const void* Slot, T& Out, FString& OutWhy)
{
    // The same type object means the same layout, so the type's own Copy can write straight into
    // Out.
    if (TypeOf<T>() == Source)
    {
        Source->Copy(&Out, Slot);
        return true;
    }
    if constexpr (std::is_pointer_v<T> && TIsUObjectClass<std::remove_pointer_t<T>>)
    {
        using Pointee = std::remove_cv_t<std::remove_pointer_t<T>>;
        // The property's declared class decides, not the object held. A slot declared as a derived
        // class can be read as its base, but a base slot is not readable as the derived class,
        // even if it currently holds one. Success therefore does not depend on the value, which
        // CallFunctionByNameWithResult relies on.
        if (Source->Kind == EPropertyKind::Object && Source->GetObjectClass()->IsChildOf(Pointee::StaticClass()))
        {
            Out = Cast<Pointee>(Source->GetObject(Slot));
            return true;
        }
    }
    else if constexpr (std::is_same_v<T, UClass*>)
    {
        if (Source->Kind == EPropertyKind::Class)
        {
            Out = Source->GetClassValue(Slot);
            return true;
        }
    }
    OutWhy = FString::Printf("is %s, read as %s", *Source->GetName(), *TypeOf<T>()->GetName());
    return false;
}
}

// The parameters of one call of a function, each constructed at its default value.
class FParamBlock
{
public:
    // InFunction must not be null. The block keeps the pointer without owning it, and the function
    // must outlive the block because the destructor walks its parameters again.
    explicit FParamBlock(const UFunction* InFunction);
    ~FParamBlock();
    // Copying is barred because Data is owned raw memory: a member-wise copy would destroy the
    // parameters and free the storage twice.
    FParamBlock(const FParamBlock&) = delete;
    FParamBlock& operator=(const FParamBlock&) = delete;

    // The pointer is good only while this block lives.
    void* GetData() { return Data; }
    const UFunction* GetFunction() const { return Function; }

    template <typename A>
    bool Set(int32 ParamIndex, const A& Value, FString* OutError = nullptr)
    {
        if (ParamIndex < 0 || ParamIndex >= Function->NumParms())
        {
            ReflectionDetail::ReportError(OutError, FString::Printf("%s has no parameter #%d", *Describe(), ParamIndex));
            return false;
        }
        return SetParam(Function->GetParams()[ParamIndex], Value, OutError);
    }

    template <typename A>
    bool Set(FName ParamName, const A& Value, FString* OutError = nullptr)
    {
        const FParamProperty* Param = Function->FindParam(ParamName);
        // FindParam can also yield the return slot, which is not an argument, so writing to it is
        // refused as if the name were unknown. Get has no such test and may read it.
        if (!Param || Param->HasAnyPropertyFlags(CPF_ReturnParm))
        {
            ReflectionDetail::ReportError(OutError, FString::Printf("%s has no parameter '%s'", *Describe(), *ParamName.ToString()));
            return false;
        }
        return SetParam(Param, Value, OutError);
    }

    template <typename T>
    bool Get(FName ParamName, T& OutValue, FString* OutError = nullptr) const
    {
        // Before the call this reads the default or the value set; after ProcessEvent it can read
        // what the function left in an out-parameter.
        const FParamProperty* Param = Function->FindParam(ParamName);
        if (!Param)
        {
            ReflectionDetail::ReportError(OutError, FString::Printf("%s has no parameter '%s'", *Describe(), *ParamName.ToString()));
            return false;
        }
        return GetParam(Param, OutValue, OutError);
    }

    template <typename T>
    bool GetReturnValue(T& OutValue, FString* OutError = nullptr) const
    {
        if (!Function->GetReturnProperty())
        {
            ReflectionDetail::ReportError(OutError, FString::Printf("%s returns nothing", *Describe()));
            return false;
        }
        return GetParam(Function->GetReturnProperty(), OutValue, OutError);
    }

private:
    FString Describe() const;

    template <typename A>
    bool SetParam(const FParamProperty* Param, const A& Value, FString* OutError)
    {
        FString Why;
        // AssignTo supplies only the reason; the function and parameter names are added here, so
        // the message tells which argument was wrong.
        if (ReflectionDetail::AssignTo(Param->GetType(), Param->ContainerPtrToValuePtr(Data), Value, Why))
        {
            return true;
        }
        ReflectionDetail::ReportError(OutError, FString::Printf("%s: parameter '%s' %s", *Describe(), *Param->GetName(), *Why));
        return false;
    }

    template <typename T>
    bool GetParam(const FParamProperty* Param, T& OutValue, FString* OutError) const
    {
        FString Why;
        if (ReflectionDetail::ReadFrom(Param->GetType(), Param->ContainerPtrToValuePtr(Data), OutValue, Why))
        {
            return true;
        }
        ReflectionDetail::ReportError(OutError, FString::Printf("%s: '%s' %s", *Describe(), *Param->GetName(), *Why));
        return false;
    }

    const UFunction* Function;
    void* Data;
};

namespace ReflectionDetail
{
UFunction* FindCallable(UObject* Object, FName FunctionName, int32 NumArgs, FString* OutError);

template <typename... A>
bool FillParams(FParamBlock& Block, FString* OutError, const A&... Args)
{
    [[maybe_unused]] int32 Index = 0;
    (void)OutError; // unused when there are no arguments
    // The fold runs left to right and stops at the first failure. With three arguments and a bad
    // second one, #0 is written, #1 is reported and #2 is never tried. Index is an int32, which
    // picks the Set overload by position. With no arguments the fold is true.
    return (Block.Set(Index++, Args, OutError) && ...);
}
}

// Calls the reflected function FunctionName on Object with Args in parameter order, through
// ProcessEvent. Out-parameters and the result are dropped.
template <typename... A>
bool CallFunctionByName(UObject* Object, FName FunctionName, FString* OutError, const A&... Args)
{
    UFunction* Function = ReflectionDetail::FindCallable(Object, FunctionName, int32(sizeof...(A)), OutError);
    if (!Function)
    {
        return false;
    }
    FParamBlock Block(Function);
    // Arguments are checked while being stored in the block, so a mismatch returns before the
    // object's function has run. The block's destructor cleans up those already set.
    if (!ReflectionDetail::FillParams(Block, OutError, Args...))
    {
        return false;
    }
    // True means that the call was made; it says nothing about what the function returned.
    Object->ProcessEvent(Function, Block.GetData());
    return true;
}

// As CallFunctionByName, and reads the result into OutResult.
template <typename R, typename... A>
bool CallFunctionByNameWithResult(UObject* Object, FName FunctionName, R& OutResult, FString* OutError, const A&... Args)
{
    UFunction* Function = ReflectionDetail::FindCallable(Object, FunctionName, int32(sizeof...(A)), OutError);
    if (!Function)
    {
        return false;
    }
    FParamBlock Block(Function);
    if (!ReflectionDetail::FillParams(Block, OutError, Args...))
    {
        return false;
    }
    // A trial read of the still default-constructed return slot, made before the call so that a
    // function with side effects is not run when its result cannot be delivered as R. R must be
    // value-initialisable for this.
    R Probe{};
    FString Why;
    // The null test comes first, as a function without a result has no return property to ask for
    // a type.
    if (!Function->GetReturnProperty() || !ReflectionDetail::ReadFrom(Function->GetReturnProperty()->GetType(),
                                                                      Function->GetReturnProperty()->ContainerPtrToValuePtr(Block.GetData()), Probe, Why))
    {
        ReflectionDetail::ReportError(OutError, FString::Printf("%s::%s does not return %s", *Object->GetClass()->GetName(),
                                                                *FunctionName.ToString(), *TypeOf<R>()->GetName()));
        return false;
    }
    Object->ProcessEvent(Function, Block.GetData());
    // Expected to pass the type check, because the trial read above used the same slot type and
    // the same R.
    return Block.GetReturnValue(OutResult, OutError);
}

namespace ReflectionDetail
{
FProperty* FindProperty(const UObject* Object, FName PropertyName, FString* OutError);
void NotifyChanged(UObject* Object, FProperty* Property);
}

// On failure OutValue keeps what it held, so a caller can preset a fallback and ignore the result.
template <typename T>
bool GetPropertyValue(const UObject* Object, FName PropertyName, T& OutValue, FString* OutError = nullptr)
{
    FProperty* Property = ReflectionDetail::FindProperty(Object, PropertyName, OutError);
    if (!Property)
    {
        return false;
    }
    FString Why;
    if (ReflectionDetail::ReadFrom(Property->GetType(), Property->ContainerPtrToValuePtr(static_cast<const void*>(Object)), OutValue, Why))
    {
        return true;
    }
    ReflectionDetail::ReportError(OutError, FString::Printf("%s.%s %s", *Object->GetClass()->GetName(), *PropertyName.ToString(), *Why));
    return false;
}

// Writes through the property's type and then notifies the object. The old value is not compared,
// so storing an equal value still calls PostEditChangeProperty; a refused value does not.
template <typename A>
bool SetPropertyValue(UObject* Object, FName PropertyName, const A& Value, FString* OutError = nullptr)
{
    FProperty* Property = ReflectionDetail::FindProperty(Object, PropertyName, OutError);
    if (!Property)
    {
        return false;
    }
    FString Why;
    if (ReflectionDetail::AssignTo(Property->GetType(), Property->ContainerPtrToValuePtr(static_cast<void*>(Object)), Value, Why))
    {
        ReflectionDetail::NotifyChanged(Object, Property);
        return true;
    }
    ReflectionDetail::ReportError(OutError, FString::Printf("%s.%s %s", *Object->GetClass()->GetName(), *PropertyName.ToString(), *Why));
    return false;
}

// Text forms, for content files and scripts ("3.5", "true", "EGrip_Code::Grab", "(0.0,1.0)").
bool SetPropertyValueFromText(UObject* Object, FName PropertyName, const FString& Text, FString* OutError = nullptr);
bool GetPropertyValueAsText(const UObject* Object, FName PropertyName, FString& OutText, FString* OutError = nullptr);
