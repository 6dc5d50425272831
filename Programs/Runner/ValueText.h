#pragma once

// Reflected values as scripts and level files write them. Plain types use the
// engine's text forms ("3.5", "true", "EGrip_Code::Grab", "None"); vectors,
// rotators and colours are lists of numbers, "(x,y,z)".

#include "CoreMinimal.h"

#include <string>

namespace Runner
{
// False (Value untouched) when Text does not parse as a value of Type.
bool ImportValueText(const FPropertyType* Type, const std::string& Text, void* Value);
std::string ExportValueText(const FPropertyType* Type, const void* Value);

// Text in the engine's own form (SetPropertyValueFromText), for writes by name: the number
// lists of the math values become their field form, other texts stay; false when Text does
// not parse as a value of Type.
bool ToEngineText(const FPropertyType* Type, const std::string& Text, std::string& Out);

// A reflected property read by name; Default when there is no object or no such property
// of type T (the runner's own look-ups say nothing in the session's log).
template <typename T>
T ReadProperty(const UObject* Object, const char* Name, T Default)
{
    T Value = Default;
    FString Quiet;
    if (!Object || !GetPropertyValue(Object, FName(Name), Value, &Quiet))
        return Default;
    return Value;
}

// A reflected property read every frame: its name is looked up once for each class it is
// read on, not at every read as ReadProperty does. A missing property or another type
// reads as the default.
template <typename T>
class TPropertyReader
{
public:
    explicit TPropertyReader(const char* InName) : Name(InName) {}

    T Read(const UObject* Object, T Default)
    {
        const FProperty* Found = Object ? Find(*Object) : nullptr;
        T Value = Default;
        FString Why;
        if (!Found || !ReflectionDetail::ReadFrom(Found->GetType(), Found->ContainerPtrToValuePtr(static_cast<const void*>(Object)), Value, Why))
            return Default;
        return Value;
    }

    // The property on Object's class; null when it has none.
    const FProperty* Find(const UObject& Object)
    {
        if (Object.GetClass() != Class)
        {
            Class = Object.GetClass();
            Property = Class->FindPropertyByName(Name);
        }
        return Property;
    }

private:
    FName Name;
    const UClass* Class = nullptr;
    const FProperty* Property = nullptr;
};

// A float as a double that prints as the float was written (0.7, not 0.699999988079071),
// for the numbers of the session's JSON.
double FloatAsWritten(float Value);

// Numbers of a numeric or number-list value (one for scalars, three for a vector, ...);
// false for other types.
bool ValueNumbers(const FPropertyType* Type, const void* Value, TArray<double>& Out);
bool IsNumericKind(const FPropertyType* Type);

// A value of some type, built and freed with it, for checks and comparisons.
class FValueBuffer
{
public:
    explicit FValueBuffer(const FPropertyType* InType);
    ~FValueBuffer();
    FValueBuffer(const FValueBuffer&) = delete;
    FValueBuffer& operator=(const FValueBuffer&) = delete;
    void* Get() { return Data; }
    const void* Get() const { return Data; }
    const FPropertyType* GetType() const { return Type; }

private:
    const FPropertyType* Type;
    void* Data;
};
}
