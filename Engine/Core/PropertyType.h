/*
 * Describes C++ types at run time, so that code holding just a void* can make, copy, inspect and
 * print a value. FPropertyType is the type-erased interface, and TPropertyType<T> implements it by
 * choosing a branch per type at compile time. TypeOf<T>() hands out a static instance, and an
 * array's type reaches its element type the same way, which is how nested arrays recurse.
 * ExportText and ImportText pass the actual conversion to the PropertyTypeDetail functions, to
 * TStructText for value types, and to the asset hooks for objects.
 */
#pragma once

#include "Core/Object.h"

#include <cxxabi.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

class UEnum;
template <typename T>
class TSubclassOf;

// What one collection frees: flagged RF_Unreachable, all between Lowest and Highest in memory,
// so most pointers are ruled out without reading their object. Reflected pointers never
// dangle (the collector nulls them before it frees), so reading the flag is safe.
struct FDoomedObjects
{
    // The starting bounds form an empty range: no address is both at least UINTPTR_MAX and at most
    // 0, so nothing matches until they are set.
    uintptr_t Lowest = UINTPTR_MAX;
    uintptr_t Highest = 0;
    bool Contains(const UObject* Object) const
    {
        const uintptr_t Address = reinterpret_cast<uintptr_t>(Object);
        // The order matters: the range test runs first, so the object is read only when its
        // address lies inside. Null is address 0 and falls out as soon as Lowest is above 0.
        return Address >= Lowest && Address <= Highest && Object->HasAnyFlags(RF_Unreachable);
    }
};

enum class EPropertyKind : uint8
{
    Bool,
    Byte,
    Int,
    Float,
    Double,
    Str,
    Name,
    Text,
    Enum,
    Object,   // pointer to a UObject subclass
    Class,    // UClass* or TSubclassOf<T>
    Struct,   // any other value type (vectors, rotators, hit results, ...)
    Array,
};

// What the reflection layer knows of one C++ type: how to make, copy and destroy a value of it,
// and its reflected meaning. One instance per type (TypeOf<T>()), so types compare by pointer.
class FPropertyType
{
public:
    virtual ~FPropertyType() = default;
    // Kind, Size and Align are placeholders here; the TPropertyType constructor replaces them with
    // those of T.
    EPropertyKind Kind = EPropertyKind::Struct;
    size_t Size = 0;
    size_t Align = 1;

    // C++ spelling: "float", "FString", "AActor*", "TSubclassOf<APawn>", "TArray<float>", "EGrip_Code".
    virtual FString GetName() const = 0;
    // Value must point to raw storage of at least Size bytes aligned to Align. Each constructed
    // value needs one matching Destruct before its storage is released or reused.
    virtual void Construct(void* Value) const = 0;
    virtual void Destruct(void* Value) const = 0;
    // Assigns rather than constructs, so Dst must already hold a live value.
    virtual void Copy(void* Dst, const void* Src) const = 0;

    // Object: the pointee class. Class: the meta class (what the class must derive from).
    virtual UClass* GetObjectClass() const { return nullptr; }
    // Null unless the type is an enum with a TReflectedEnum specialisation, so check the result
    // even when Kind is Enum.
    virtual UEnum* GetEnum() const { return nullptr; }
    virtual const FPropertyType* GetInner() const { return nullptr; }

    // The accessors from here on apply to one kind each. On other kinds the getters return null or
    // 0 and the setters do nothing, so a wrong call goes unnoticed; test Kind first.
    virtual UObject* GetObject(const void*) const { return nullptr; }
    virtual void SetObject(void*, UObject*) const {}
    virtual UClass* GetClassValue(const void*) const { return nullptr; }
    virtual void SetClassValue(void*, UClass*) const {}
    virtual int32 ArrayNum(const void*) const { return 0; }
    virtual void* ArrayElement(void*, int32) const { return nullptr; }
    virtual void ArrayResize(void*, int32) const {}
    virtual int64 GetEnumValue(const void*) const { return 0; }
    virtual void SetEnumValue(void*, int64) const {}

    // Nulls object pointers inside Value that name one of Doomed.
    void NullReferencesTo(void* Value, const FDoomedObjects& Doomed) const;

    // Plain text of a value ("3.5", "true", "EGrip_Code::Grab", "Hand_0", "(0.0,1.0)",
    // "/Game/Lab/Meshes/Desk.Desk"), and back. ImportText returns false, leaving Value alone,
    // when the text does not parse for this type; OutReason then says why when it knows more
    // than that (a missing asset).
    virtual FString ExportText(const void* Value) const = 0;
    virtual bool ImportText(const char* Text, void* Value, FString* OutReason = nullptr) const = 0;

    // False for Class values and for arrays of objects, which have to be handled through their own
    // accessors.
    bool IsObjectLike() const { return Kind == EPropertyKind::Object; }
};

FString DemangledTypeName(const std::type_info& Info);

// A specialisation sets bIsReflected to true and supplies a static Get() that returns the UEnum.
// Without one, the enum is named by its C++ type and read and written as a number.
template <typename E>
struct TReflectedEnum
{
    static constexpr bool bIsReflected = false;
};

// Declared ahead of its definition because TPropertyType needs it for array elements, while its
// body needs the complete TPropertyType.
template <typename T>
const FPropertyType* TypeOf();

namespace PropertyTypeDetail
{
// Inner exists only in the array specialisation, so test value in an if constexpr before naming
// it. TIsSubclassOf works the same way with Meta.
template <typename T>
struct TIsArray : std::false_type {};
template <typename T>
struct TIsArray<TArray<T>> : std::true_type { using Inner = T; };
template <typename T>
struct TIsSubclassOf : std::false_type {};
template <typename T>
struct TIsSubclassOf<TSubclassOf<T>> : std::true_type { using Meta = T; };

// The first match wins, so the order carries meaning. bool and uint8 are integral types and must
// come before the general integer test, and UClass* must come before the general pointer test or
// it would count as Object. For example, int64 gives Int, and a type matching nothing gives
// Struct.
template <typename T>
constexpr EPropertyKind KindOf()
{
    if constexpr (std::is_same_v<T, bool>) return EPropertyKind::Bool;
    else if constexpr (std::is_same_v<T, uint8>) return EPropertyKind::Byte;
    else if constexpr (std::is_integral_v<T>) return EPropertyKind::Int;
    else if constexpr (std::is_same_v<T, float>) return EPropertyKind::Float;
    else if constexpr (std::is_same_v<T, double>) return EPropertyKind::Double;
    else if constexpr (std::is_same_v<T, FString>) return EPropertyKind::Str;
    else if constexpr (std::is_same_v<T, FName>) return EPropertyKind::Name;
    else if constexpr (std::is_same_v<T, FText>) return EPropertyKind::Text;
    else if constexpr (std::is_enum_v<T>) return EPropertyKind::Enum;
    else if constexpr (std::is_same_v<T, UClass*> || TIsSubclassOf<T>::value) return EPropertyKind::Class;
    else if constexpr (std::is_pointer_v<T>) return EPropertyKind::Object;
    else if constexpr (TIsArray<T>::value) return EPropertyKind::Array;
    else return EPropertyKind::Struct;
}

// uint8 and bool have kinds of their own and do not get here through GetName. Other integral
// types, such as char, fall through to the demangled name.
template <typename T>
FString IntegralName()
{
    if constexpr (std::is_same_v<T, int8>) return "int8";
    else if constexpr (std::is_same_v<T, int16>) return "int16";
    else if constexpr (std::is_same_v<T, int32>) return "int32";
    else if constexpr (std::is_same_v<T, int64>) return "int64";
    else if constexpr (std::is_same_v<T, uint16>) return "uint16";
    else if constexpr (std::is_same_v<T, uint32>) return "uint32";
    else if constexpr (std::is_same_v<T, uint64>) return "uint64";
    else return DemangledTypeName(typeid(T));
}

FString ObjectPointerName(const UClass* Class);
FString SubclassOfName(const UClass* Class);
FString EnumName(const UEnum* Enum);

// Text forms shared by every type.
bool ImportBool(const char* Text, bool& Out);
// The bounds are inclusive, and one int64 parser serves every signed width: the caller passes the
// limits of its type and can then narrow without loss.
bool ImportInteger(const char* Text, int64 Min, int64 Max, int64& Out);
// Kept apart from ImportInteger because the upper half of uint64 does not fit in an int64.
bool ImportUnsigned(const char* Text, uint64 Max, uint64& Out);
bool ImportDouble(const char* Text, double& Out);
// As ImportDouble; a value beyond a float's range is refused, not turned into infinity.
bool ImportFloat(const char* Text, float& Out);
// Shortest text that reads back as the same float / the same double.
FString ExportDouble(double Value);
FString ExportDoubleExact(double Value);
// "(a,b,(c,d))" -> {"a", "b", "(c,d)"}; false when the text is not a parenthesised list.
bool SplitListText(const char* Text, TArray<FString>& OutItems);
// Gives the enumerator's name when Enum knows the value, otherwise the plain number; a null Enum
// is allowed.
FString ExportEnum(const UEnum* Enum, int64 Value);
bool ImportEnum(const UEnum* Enum, const char* Text, int64& Out);
// Objects loaded from content print as their content path, others by name.
FString ExportObject(const UObject* Object);
// "None", or for a property whose class is an asset class a content path of such an asset.
bool ImportObject(const char* Text, const UClass* Class, UObject*& Out, FString* OutReason);

// The asset layer plugs in here, so that reflected values can name assets by content path.
struct FAssetTextHooks
{
    // ImportObject needs both this hook and Load, and refuses everything but "None" and "nullptr"
    // while either is unset.
    bool (*IsAssetClass)(const UClass* Class) = nullptr;
    // Returns null on failure; the text put in OutError then becomes the caller's reason.
    UObject* (*Load)(const FString& Path, UClass* Class, FString* OutError) = nullptr;
    // The content path an object was loaded from; empty for anything else.
    FString (*PathOf)(const UObject* Object) = nullptr;
};
// Returns the one shared table by reference, so assigning its members installs the hooks for every
// later import and export.
FAssetTextHooks& AssetTextHooks();
FString ExportClass(const UClass* Class);
// "None" or a class deriving from Meta, by name or path.
bool ImportClass(const char* Text, const UClass* Meta, UClass*& Out);
}

// Value types without a text form of their own can give one by specialising this.
template <typename T>
struct TStructText
{
    // A specialisation sets this to true and supplies static Export(V), returning the text, and
    // Import(Text, V), returning whether it parsed. Types without one export as "()" and refuse
    // every import.
    static constexpr bool bSupported = false;
};

// Implements FPropertyType for one concrete T. The if constexpr chains discard the branches that
// do not fit T, so code such as Num() or Get() is compiled only for types that have it.
template <typename T>
class TPropertyType final : public FPropertyType
{
    static_assert(!std::is_reference_v<T> && !std::is_const_v<T>, "reflect the plain value type");
    // Construct and Copy, and the temporary array in ImportText, depend on these two abilities.
    static_assert(std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>,
                  "reflected values must be default-constructible and copyable");

public:
    TPropertyType()
    {
        Kind = PropertyTypeDetail::KindOf<T>();
        Size = sizeof(T);
        Align = alignof(T);
        // Checked in the constructor body, so the error appears when a type is actually reflected,
        // not when it is merely named.
        if constexpr (PropertyTypeDetail::KindOf<T>() == EPropertyKind::Object)
        {
            static_assert(TIsUObjectClass<std::remove_pointer_t<T>>, "only pointers to UObject subclasses can be reflected");
        }
    }

    FString GetName() const override
    {
        using namespace PropertyTypeDetail;
        if constexpr (KindOf<T>() == EPropertyKind::Bool) return "bool";
        else if constexpr (KindOf<T>() == EPropertyKind::Byte) return "uint8";
        else if constexpr (KindOf<T>() == EPropertyKind::Int) return IntegralName<T>();
        else if constexpr (KindOf<T>() == EPropertyKind::Float) return "float";
        else if constexpr (KindOf<T>() == EPropertyKind::Double) return "double";
        else if constexpr (KindOf<T>() == EPropertyKind::Str) return "FString";
        else if constexpr (KindOf<T>() == EPropertyKind::Name) return "FName";
        else if constexpr (KindOf<T>() == EPropertyKind::Text) return "FText";
        else if constexpr (KindOf<T>() == EPropertyKind::Enum)
        {
            // Get() exists only on specialisations, so this has to be an if constexpr and not a
            // run-time test.
            if constexpr (TReflectedEnum<T>::bIsReflected) return EnumName(TReflectedEnum<T>::Get());
            else return DemangledTypeName(typeid(T));
        }
        else if constexpr (std::is_same_v<T, UClass*>) return "UClass*";
        else if constexpr (KindOf<T>() == EPropertyKind::Class) return SubclassOfName(GetObjectClass());
        else if constexpr (KindOf<T>() == EPropertyKind::Object) return ObjectPointerName(GetObjectClass());
        else if constexpr (KindOf<T>() == EPropertyKind::Array) return "TArray<" + GetInner()->GetName() + ">";
        else return DemangledTypeName(typeid(T));
    }

    // T() value-initialises, so plain numbers start at 0 and pointers at null instead of holding
    // whatever was in the memory.
    void Construct(void* Value) const override { new (Value) T(); }
    void Destruct(void* Value) const override { static_cast<T*>(Value)->~T(); }
    void Copy(void* Dst, const void* Src) const override { *static_cast<T*>(Dst) = *static_cast<const T*>(Src); }

    // For UClass* the meta class is UObject, the widest choice; TSubclassOf<APawn> gives APawn's
    // class, and AActor* gives AActor's.
    UClass* GetObjectClass() const override
    {
        using namespace PropertyTypeDetail;
        if constexpr (std::is_same_v<T, UClass*>) return UObject::StaticClass();
        else if constexpr (TIsSubclassOf<T>::value) return TIsSubclassOf<T>::Meta::StaticClass();
        else if constexpr (KindOf<T>() == EPropertyKind::Object) return std::remove_cv_t<std::remove_pointer_t<T>>::StaticClass();
        else return nullptr;
    }

    UEnum* GetEnum() const override
    {
        if constexpr (std::is_enum_v<T>)
        {
            if constexpr (TReflectedEnum<T>::bIsReflected) return TReflectedEnum<T>::Get();
        }
        return nullptr;
    }

    // Looked up on each call rather than in the constructor, so building an array's type does not
    // build its element type.
    const FPropertyType* GetInner() const override
    {
        if constexpr (PropertyTypeDetail::TIsArray<T>::value) return TypeOf<typename PropertyTypeDetail::TIsArray<T>::Inner>();
        else return nullptr;
    }

    UObject* GetObject(const void* Value) const override
    {
        if constexpr (PropertyTypeDetail::KindOf<T>() == EPropertyKind::Object) return ToUObject(*static_cast<const T*>(Value));
        else return nullptr;
    }
    // The cast down from UObject is unchecked: Object must be null or an instance of
    // GetObjectClass(), or the stored pointer has the wrong type.
    void SetObject(void* Value, UObject* Object) const override
    {
        if constexpr (PropertyTypeDetail::KindOf<T>() == EPropertyKind::Object)
        {
            using Pointee = std::remove_pointer_t<T>;
            *static_cast<T*>(Value) = Object ? static_cast<T>(static_cast<std::remove_cv_t<Pointee>*>(Object)) : nullptr;
        }
        (void)Value; (void)Object;
    }
    // Reads both spellings of a class value, the raw UClass* and the TSubclassOf wrapper, so
    // callers need not tell them apart.
    UClass* GetClassValue(const void* Value) const override
    {
        if constexpr (std::is_same_v<T, UClass*>) return *static_cast<const T*>(Value);
        else if constexpr (PropertyTypeDetail::TIsSubclassOf<T>::value) return static_cast<const T*>(Value)->Get();
        else return nullptr;
    }
    void SetClassValue(void* Value, UClass* Class) const override
    {
        // The void casts below keep the parameters used for types where this branch is discarded.
        if constexpr (std::is_same_v<T, UClass*> || PropertyTypeDetail::TIsSubclassOf<T>::value) *static_cast<T*>(Value) = Class;
        (void)Value; (void)Class;
    }
    int32 ArrayNum(const void* Value) const override
    {
        if constexpr (PropertyTypeDetail::TIsArray<T>::value) return static_cast<const T*>(Value)->Num();
        else return 0;
    }
    // The pointer leads into the array's own storage, so fetch it again after ArrayResize, which
    // may move the elements. Index must lie in 0..ArrayNum - 1.
    void* ArrayElement(void* Value, int32 Index) const override
    {
        if constexpr (PropertyTypeDetail::TIsArray<T>::value) return &(*static_cast<T*>(Value))[Index];
        else return nullptr;
    }
    void ArrayResize(void* Value, int32 Num) const override
    {
        if constexpr (PropertyTypeDetail::TIsArray<T>::value) static_cast<T*>(Value)->SetNum(Num);
        (void)Value; (void)Num;
    }
    // Value must point to a live T. bool is tested before the integer branches, since it is
    // integral too and would otherwise print as 1 or 0.
    FString ExportText(const void* Value) const override
    {
        using namespace PropertyTypeDetail;
        const T& V = *static_cast<const T*>(Value);
        if constexpr (KindOf<T>() == EPropertyKind::Bool) return V ? "true" : "false";
        else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) return FString::Printf("%lld", static_cast<long long>(V));
        else if constexpr (std::is_integral_v<T>) return FString::Printf("%llu", static_cast<unsigned long long>(V));
        else if constexpr (std::is_same_v<T, double>) return ExportDoubleExact(V);
        else if constexpr (std::is_floating_point_v<T>) return ExportDouble(static_cast<double>(V));
        else if constexpr (std::is_same_v<T, FString>) return V;
        else if constexpr (std::is_same_v<T, FName>) return V.ToString();
        else if constexpr (std::is_same_v<T, FText>) return V.ToString();
        else if constexpr (std::is_enum_v<T>) return ExportEnum(GetEnum(), static_cast<int64>(V));
        else if constexpr (KindOf<T>() == EPropertyKind::Class) return ExportClass(GetClassValue(Value));
        else if constexpr (KindOf<T>() == EPropertyKind::Object) return ExportObject(GetObject(Value));
        else if constexpr (KindOf<T>() == EPropertyKind::Array)
        {
            // Elements print through their own type, so nesting follows by itself: {{1,2},{3}}
            // becomes "((1,2),(3))".
            FString Out = "(";
            for (int32 I = 0; I < V.Num(); ++I)
            {
                if (I > 0) Out += ",";
                Out += GetInner()->ExportText(&V[I]);
            }
            return Out + ")";
        }
        else if constexpr (TStructText<T>::bSupported) return TStructText<T>::Export(V);
        else return "()";
    }

    // The branches parse into a local or use a helper that writes on success only, which keeps the
    // old value after bad text. Strings, names and texts accept whatever they are given, without
    // trimming.
    bool ImportText(const char* Text, void* Value, FString* OutReason = nullptr) const override
    {
        using namespace PropertyTypeDetail;
        T& V = *static_cast<T*>(Value);
        (void)OutReason;
        if constexpr (KindOf<T>() == EPropertyKind::Bool) return ImportBool(Text, V);
        else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
        {
            int64 Parsed;
            // The limits of T do the range check before the cast: "300" for an int16 is stored,
            // while "40000" is refused instead of wrapping.
            if (!ImportInteger(Text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), Parsed)) return false;
            V = static_cast<T>(Parsed);
            return true;
        }
        else if constexpr (std::is_integral_v<T>)
        {
            uint64 Parsed;
            if (!ImportUnsigned(Text, std::numeric_limits<T>::max(), Parsed)) return false;
            V = static_cast<T>(Parsed);
            return true;
        }
        else if constexpr (std::is_floating_point_v<T>)
        {
            if constexpr (std::is_same_v<T, float>) return ImportFloat(Text, V);
            else return ImportDouble(Text, V);
        }
        else if constexpr (std::is_same_v<T, FString>) { V = FString(Text); return true; }
        else if constexpr (std::is_same_v<T, FName>) { V = FName(Text); return true; }
        else if constexpr (std::is_same_v<T, FText>) { V = FText::FromString(FString(Text)); return true; }
        else if constexpr (std::is_enum_v<T>)
        {
            int64 Parsed;
            // With a reflected enum the text must be one of its names; otherwise GetEnum() is null
            // and a number is expected.
            if (!ImportEnum(GetEnum(), Text, Parsed)) return false;
            V = static_cast<T>(Parsed);
            return true;
        }
        else if constexpr (KindOf<T>() == EPropertyKind::Class)
        {
            UClass* Class = nullptr;
            // GetObjectClass() is the meta class here, so a class that does not derive from it is
            // refused before it can be stored.
            if (!ImportClass(Text, GetObjectClass(), Class)) return false;
            SetClassValue(Value, Class);
            return true;
        }
        else if constexpr (KindOf<T>() == EPropertyKind::Object)
        {
            UObject* Object = nullptr;
            // The property's class goes along to the loader, and OutReason is passed through so
            // that a failed load can explain itself.
            if (!ImportObject(Text, GetObjectClass(), Object, OutReason)) return false;
            SetObject(Value, Object);
            return true;
        }
        else if constexpr (KindOf<T>() == EPropertyKind::Array)
        {
            TArray<FString> Items;
            if (!SplitListText(Text, Items)) return false;
            // Filled aside and moved into V at the end: if the third of five elements fails, V
            // still holds its former contents.
            T Parsed;
            Parsed.SetNum(Items.Num());
            for (int32 I = 0; I < Items.Num(); ++I)
            {
                // Each item goes back through its element type's ImportText, so "((1,2),(3))"
                // splits into "(1,2)" and "(3)", and each of those is split again.
                if (!GetInner()->ImportText(*Items[I], &Parsed[I], OutReason)) return false;
            }
            V = std::move(Parsed);
            return true;
        }
        else if constexpr (TStructText<T>::bSupported) return TStructText<T>::Import(Text, V);
        else { (void)Text; (void)V; return false; }
    }

    int64 GetEnumValue(const void* Value) const override
    {
        if constexpr (std::is_enum_v<T>) return static_cast<int64>(*static_cast<const T*>(Value));
        else return 0;
    }
    // No check is made that NewValue is one of the enumerators; it is cast straight to T.
    void SetEnumValue(void* Value, int64 NewValue) const override
    {
        if constexpr (std::is_enum_v<T>) *static_cast<T*>(Value) = static_cast<T>(NewValue);
        (void)Value; (void)NewValue;
    }
};

template <typename T>
const FPropertyType* TypeOf()
{
    // Built on first use, lives until the program ends and is const, so the returned pointer can
    // be kept. const and volatile are stripped because TPropertyType refuses such types.
    static const TPropertyType<std::remove_cv_t<T>> Instance;
    return &Instance;
}

// Every use of a math type's property type must see its text form.
#include "Core/MathReflection.h"
