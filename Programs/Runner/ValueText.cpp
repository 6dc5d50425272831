/*
 * Converts property values to and from text, with a list form for vectors, rotators and colours
 * and the type's own ImportText and ExportText for the rest. Import and export test for the same
 * five types in the same component order, so a new list type has to be added to both, and to
 * ValueNumbers. ValueNumbers reads its numbers back out of the exported text, and ToEngineText
 * checks a text by importing it into a temporary FValueBuffer.
 */
#include "Runner/ValueText.h"

#include <charconv>
#include <cstdlib>
#include <new>

namespace Runner
{
namespace
{
// Compares descriptor addresses, so it matches this exact type and not another struct with the
// same fields.
template <typename T>
bool IsType(const FPropertyType* Type)
{
    return Type == TypeOf<T>();
}

// Out may be partly filled when this fails, so callers pass a local array and write the real value
// only after success.
bool ParseNumbers(const std::string& Text, int Count, double* Out)
{
    TArray<FString> Items;
    if (!PropertyTypeDetail::SplitListText(Text.c_str(), Items) || Items.Num() != Count)
        return false;
    // The values land in float fields: one beyond a float's range is refused.
    for (int I = 0; I < Count; ++I)
    {
        float Value = 0.0f;
        if (!PropertyTypeDetail::ImportFloat(*Items[I], Value))
            return false;
        Out[I] = Value;
    }
    return true;
}

std::string List(std::initializer_list<double> Values)
{
    std::string Out = "(";
    // Out starts as "(", so its size is above 1 only once a number is in it; that puts commas
    // between items and none before the first.
    for (double V : Values)
        Out += (Out.size() > 1 ? "," : "") + PropertyTypeDetail::ExportDouble(V).ToStdString();
    return Out + ")";
}
}

FValueBuffer::FValueBuffer(const FPropertyType* InType) : Type(InType)
{
    Data = ::operator new(Type->Size, std::align_val_t(Type->Align));
    Type->Construct(Data);
}

FValueBuffer::~FValueBuffer()
{
    // The value is destroyed before its memory goes, and the delete must be given the same
    // alignment as the new in the constructor.
    Type->Destruct(Data);
    ::operator delete(Data, std::align_val_t(Type->Align));
}

bool ImportValueText(const FPropertyType* Type, const std::string& Text, void* Value)
{
    double N[4];
    if (IsType<FVector>(Type))
    {
        if (!ParseNumbers(Text, 3, N))
            return false;
        *static_cast<FVector*>(Value) = FVector(float(N[0]), float(N[1]), float(N[2]));
        return true;
    }
    if (IsType<FRotator>(Type))
    {
        if (!ParseNumbers(Text, 3, N))
            return false;
        *static_cast<FRotator*>(Value) = FRotator(float(N[0]), float(N[1]), float(N[2]));
        return true;
    }
    if (IsType<FVector2D>(Type))
    {
        if (!ParseNumbers(Text, 2, N))
            return false;
        *static_cast<FVector2D*>(Value) = FVector2D(float(N[0]), float(N[1]));
        return true;
    }
    if (IsType<FLinearColor>(Type))
    {
        if (!ParseNumbers(Text, 4, N))
            return false;
        *static_cast<FLinearColor*>(Value) = FLinearColor(float(N[0]), float(N[1]), float(N[2]), float(N[3]));
        return true;
    }
    if (IsType<FColor>(Type))
    {
        if (!ParseNumbers(Text, 4, N))
            return false;
        // A channel must be a whole number from 0 to 255: 256 and 127.5 are both refused, not
        // wrapped or cut. The range is tested first, so int(C) is not asked to hold a huge value.
        for (double C : N)
            if (C < 0 || C > 255 || C != double(int(C)))
                return false;
        *static_cast<FColor*>(Value) = FColor(uint8(N[0]), uint8(N[1]), uint8(N[2]), uint8(N[3]));
        return true;
    }
    return Type->ImportText(Text.c_str(), Value);
}

bool ToEngineText(const FPropertyType* Type, const std::string& Text, std::string& Out)
{
    FValueBuffer Probe(Type);
    if (!ImportValueText(Type, Text, Probe.Get()))
        return false;
    // ExportText is called directly because ExportValueText would give the list form back. Out is
    // written only after the text has parsed.
    Out = Type->Kind == EPropertyKind::Struct ? Type->ExportText(Probe.Get()).ToStdString() : Text;
    return true;
}

std::string ExportValueText(const FPropertyType* Type, const void* Value)
{
    if (IsType<FVector>(Type))
    {
        const FVector& V = *static_cast<const FVector*>(Value);
        return List({V.X, V.Y, V.Z});
    }
    if (IsType<FRotator>(Type))
    {
        const FRotator& R = *static_cast<const FRotator*>(Value);
        return List({R.Pitch, R.Yaw, R.Roll});
    }
    if (IsType<FVector2D>(Type))
    {
        const FVector2D& V = *static_cast<const FVector2D*>(Value);
        return List({V.X, V.Y});
    }
    if (IsType<FLinearColor>(Type))
    {
        const FLinearColor& C = *static_cast<const FLinearColor*>(Value);
        return List({C.R, C.G, C.B, C.A});
    }
    if (IsType<FColor>(Type))
    {
        const FColor& C = *static_cast<const FColor*>(Value);
        return List({double(C.R), double(C.G), double(C.B), double(C.A)});
    }
    return Type->ExportText(Value).ToStdString();
}

double FloatAsWritten(float Value)
{
    // to_chars writes the shortest digits that read back as the same float, and strtod then takes
    // them as a double. It adds no terminator, so one byte is held back for it.
    char Buffer[32];
    const auto End = std::to_chars(Buffer, Buffer + sizeof(Buffer) - 1, Value).ptr;
    *End = '\0';
    return std::strtod(Buffer, nullptr);
}

bool IsNumericKind(const FPropertyType* Type)
{
    switch (Type->Kind)
    {
    case EPropertyKind::Byte:
    case EPropertyKind::Int:
    case EPropertyKind::Float:
    case EPropertyKind::Double:
        return true;
    default:
        return false;
    }
}

bool ValueNumbers(const FPropertyType* Type, const void* Value, TArray<double>& Out)
{
    // Cleared first, so Out is empty whenever this returns false, also when a numeric kind exports
    // a text that is no number.
    Out.Reset();
    if (IsNumericKind(Type))
    {
        double N = 0;
        if (!PropertyTypeDetail::ImportDouble(*Type->ExportText(Value), N))
            return false;
        Out.Add(N);
        return true;
    }
    if (IsType<FVector>(Type) || IsType<FRotator>(Type) || IsType<FVector2D>(Type) || IsType<FLinearColor>(Type) ||
        IsType<FColor>(Type))
    {
        const std::string Text = ExportValueText(Type, Value);
        TArray<FString> Items;
        PropertyTypeDetail::SplitListText(Text.c_str(), Items);
        for (const FString& Item : Items)
        {
            double N = 0;
            PropertyTypeDetail::ImportDouble(*Item, N);
            Out.Add(N);
        }
        return true;
    }
    return false;
}
}
