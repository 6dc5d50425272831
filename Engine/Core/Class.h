#pragma once

#include "Core/PropertyType.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <utility>

// Property specifiers, as the declarations name them, and parameter flags.
enum EPropertyFlags : uint64
{
    CPF_None = 0,
    CPF_EditAnywhere = 1ull << 0,
    CPF_EditDefaultsOnly = 1ull << 1,
    CPF_EditInstanceOnly = 1ull << 2,
    CPF_VisibleAnywhere = 1ull << 3,
    CPF_VisibleDefaultsOnly = 1ull << 4,
    CPF_VisibleInstanceOnly = 1ull << 5,
    CPF_BlueprintReadWrite = 1ull << 6,
    CPF_BlueprintReadOnly = 1ull << 7,

    CPF_Parm = 1ull << 16,
    CPF_OutParm = 1ull << 17,
    CPF_ReturnParm = 1ull << 18,
    CPF_ConstParm = 1ull << 19,
    CPF_ReferenceParm = 1ull << 20,
};

enum EFunctionFlags : uint32
{
    FUNC_None = 0,
    FUNC_Final = 1u << 0,
    FUNC_Native = 1u << 1,
    FUNC_Event = 1u << 2,
    FUNC_Public = 1u << 3,
    FUNC_Protected = 1u << 4,
    FUNC_Private = 1u << 5,
    FUNC_BlueprintCallable = 1u << 6,
    FUNC_BlueprintPure = 1u << 7,
    FUNC_BlueprintEvent = 1u << 8,   // BlueprintNativeEvent: content may override it
    FUNC_Const = 1u << 9,
    FUNC_HasOutParms = 1u << 10,
    FUNC_Static = 1u << 11,
};

enum EClassFlags : uint32
{
    CLASS_None = 0,
    CLASS_Abstract = 1u << 0,
    CLASS_Native = 1u << 1,
    CLASS_Config = 1u << 2,
    CLASS_Transient = 1u << 3,
    CLASS_NotPlaceable = 1u << 4,
    CLASS_Interface = 1u << 5,
    CLASS_MinimalAPI = 1u << 6,
    CLASS_RequiredAPI = 1u << 7,
    CLASS_DefaultConfig = 1u << 8,
    CLASS_Const = 1u << 9,
    // Flags a class passes on to its subclasses.
    CLASS_Inherit = CLASS_Config | CLASS_Transient | CLASS_NotPlaceable | CLASS_DefaultConfig | CLASS_Const,
};

enum class EAccess : uint8
{
    Public,
    Protected,
    Private,
};

const char* LexToString(EAccess Access);
// Names of the set flags, in declaration order: "EditAnywhere|BlueprintReadWrite".
FString PropertyFlagsToString(uint64 Flags);
FString FunctionFlagsToString(uint32 Flags);
FString ClassFlagsToString(uint32 Flags);

class UClass;
class UFunction;

// A reflected value: a member of a class, or a parameter of a function.
class FProperty
{
public:
    FProperty(FName InName, const FPropertyType* InType, uint64 InFlags, EAccess InAccess)
        : Name(InName), Type(InType), PropertyFlags(InFlags), Access(InAccess) {}
    virtual ~FProperty() = default;

    FName GetFName() const { return Name; }
    FString GetName() const { return Name.ToString(); }
    const FPropertyType* GetType() const { return Type; }
    FString GetCPPType() const { return Type->GetName(); }
    uint64 GetPropertyFlags() const { return PropertyFlags; }
    bool HasAnyPropertyFlags(uint64 Test) const { return (PropertyFlags & Test) != 0; }
    EAccess GetAccess() const { return Access; }
    UClass* GetOwnerClass() const { return OwnerClass; }

    // Container: the UObject* for a class member, the parameter block for a parameter.
    virtual void* ContainerPtrToValuePtr(void* Container) const = 0;
    const void* ContainerPtrToValuePtr(const void* Container) const { return ContainerPtrToValuePtr(const_cast<void*>(Container)); }

private:
    friend class UClass;
    FName Name;
    const FPropertyType* Type;
    uint64 PropertyFlags;
    EAccess Access;
    UClass* OwnerClass = nullptr;
};

template <typename C, typename V>
class TMemberProperty final : public FProperty
{
public:
    TMemberProperty(FName InName, V C::*InMember, uint64 InFlags, EAccess InAccess)
        : FProperty(InName, TypeOf<V>(), InFlags, InAccess), Member(InMember) {}
    void* ContainerPtrToValuePtr(void* Container) const override
    {
        return &(static_cast<C*>(static_cast<UObject*>(Container))->*Member);
    }

private:
    V C::*Member;
};

class FParamProperty final : public FProperty
{
public:
    FParamProperty(FName InName, const FPropertyType* InType, uint64 InFlags, size_t InOffset)
        : FProperty(InName, InType, InFlags, EAccess::Public), Offset(InOffset) {}
    void* ContainerPtrToValuePtr(void* Container) const override { return static_cast<char*>(Container) + Offset; }
    size_t GetOffset() const { return Offset; }
    // As the declaration spells it: "const FHitResult&", "FVector&", "int32".
    FString GetCPPParamType() const;

private:
    size_t Offset;
};

// A reflected function: its parameters (the result, if any, last, flagged CPF_ReturnParm), its
// flags, and the native body, run with a parameter block laid out as the parameters.
class UFunction
{
public:
    virtual ~UFunction() = default;

    FName GetFName() const { return Name; }
    FString GetName() const { return Name.ToString(); }
    UClass* GetOwnerClass() const { return OwnerClass; }
    uint32 GetFunctionFlags() const { return FunctionFlags; }
    bool HasAnyFunctionFlags(uint32 Test) const { return (FunctionFlags & Test) != 0; }

    // Every parameter, the result last.
    const TArray<FParamProperty*>& GetParams() const { return ParamPointers; }
    // Parameters without the result.
    int32 NumParms() const { return ParamPointers.Num() - (ReturnProperty ? 1 : 0); }
    const FParamProperty* GetReturnProperty() const { return ReturnProperty; }
    const FParamProperty* FindParam(FName ParamName) const;
    size_t GetParmsSize() const { return ParmsSize; }
    size_t GetParmsAlign() const { return ParmsAlign; }
    // "void OnHit(AActor* OtherActor, const FHitResult& Hit)"
    FString GetSignatureText() const;

    // Runs the body on Object; Parms must be a block of this function's layout (see FParamBlock).
    virtual void Invoke(UObject* Object, void* Parms) const = 0;

protected:
    friend class UClass;
    void AddParam(FName ParamName, const FPropertyType* Type, uint64 Flags);

    FName Name;
    UClass* OwnerClass = nullptr;
    uint32 FunctionFlags = FUNC_None;
    TArray<std::unique_ptr<FParamProperty>> Params;
    TArray<FParamProperty*> ParamPointers;
    FParamProperty* ReturnProperty = nullptr;
    size_t ParmsSize = 0;
    size_t ParmsAlign = 1;
    TArray<size_t> Offsets;
};

// A reflected enum: its registered names ("EGrip_Code::Open") and values.
class UEnum
{
public:
    FName GetFName() const { return Name; }
    FString GetName() const { return Name.ToString(); }
    const FString& GetPackageName() const { return PackageName; }
    UPackage* GetPackage() const;
    int32 NumEnums() const { return Entries.Num(); }
    FName GetNameByIndex(int32 Index) const { return Entries.IsValidIndex(Index) ? Entries[Index].first : FName(); }
    int64 GetValueByIndex(int32 Index) const { return Entries.IsValidIndex(Index) ? Entries[Index].second : int64(INDEX_NONE); }
    // The full registered name, "EGrip_Code::Grab"; NAME_None for an unknown value.
    FName GetNameByValue(int64 Value) const;
    // The short name, "Grab"; empty for an unknown value.
    FString GetNameStringByValue(int64 Value) const;
    // Accepts the full or the short name; INDEX_NONE when unknown.
    int64 GetValueByName(FName EnumName) const;
    bool IsValidEnumValue(int64 Value) const { return !GetNameByValue(Value).IsNone(); }

    static const TArray<UEnum*>& GetAllEnums();

    template <typename E>
    static UEnum* CreateNative(const char* CppName, const char* PackageName, std::initializer_list<std::pair<const char*, E>> Values)
    {
        TArray<std::pair<FString, int64>> Plain;
        for (const auto& [EntryName, Value] : Values) Plain.Add({FString(EntryName), static_cast<int64>(Value)});
        return CreateNativeImpl(CppName, PackageName, Plain);
    }

private:
    static UEnum* CreateNativeImpl(const char* CppName, const char* PackageName, const TArray<std::pair<FString, int64>>& Values);
    FName Name;
    FString PackageName;
    TArray<std::pair<FName, int64>> Entries;
};

template <typename E>
UEnum* StaticEnum()
{
    static_assert(TReflectedEnum<E>::bIsReflected, "declare the enum with DECLARE_ENUM_REFLECTION");
    return TReflectedEnum<E>::Get();
}

// Header, after the enum:  DECLARE_ENUM_REFLECTION(EGrip_Code)
// Source:  IMPLEMENT_ENUM(EGrip_Code, "/Script/Lumetrix_VR", {"Open", EGrip_Code::Open}, ...)
#define DECLARE_ENUM_REFLECTION(EnumType) \
    template <> \
    struct TReflectedEnum<EnumType> \
    { \
        static constexpr bool bIsReflected = true; \
        static UEnum* Get(); \
    };
#define IMPLEMENT_ENUM(EnumType, PackageName, ...) \
    UEnum* TReflectedEnum<EnumType>::Get() \
    { \
        static UEnum* const Enum = UEnum::CreateNative<EnumType>(#EnumType, PackageName, {__VA_ARGS__}); \
        return Enum; \
    } \
    static const FDeferredRegistration EnumType##_EnumRegistration(nullptr, &TReflectedEnum<EnumType>::Get);

enum class EIncludeSuperFlag
{
    ExcludeSuper,
    IncludeSuper,
};

class UClass
{
public:
    struct FImplementedInterface
    {
        UClass* Class = nullptr;
        // Turns an object of the implementing class into its native interface pointer.
        void* (*CastToInterface)(UObject*) = nullptr;
    };

    FName GetFName() const { return Name; }
    // The registered name, without the prefix letter: "TP_MotionController".
    FString GetName() const { return Name.ToString(); }
    // The C++ name: "ATP_MotionController".
    const FString& GetCppName() const { return CppName; }
    // "/Script/Lumetrix_VR.TP_MotionController"
    FString GetPathName() const;
    const FString& GetPackageName() const { return PackageName; }
    UPackage* GetOuterUPackage() const;

    UClass* GetSuperClass() const { return SuperClass; }
    bool IsChildOf(const UClass* SomeBase) const;
    template <typename T>
    bool IsChildOf() const { return IsChildOf(T::StaticClass()); }

    uint32 GetClassFlags() const { return ClassFlags; }
    bool HasAnyClassFlags(uint32 Test) const { return (ClassFlags & Test) != 0; }
    FName GetConfigName() const { return ClassConfigName; }
    // The class every object of this one must live inside (its outer); null for any outer.
    UClass* GetClassWithin() const { return ClassWithin; }

    const TArray<FProperty*>& GetOwnProperties() const { return PropertyPointers; }
    const TArray<UFunction*>& GetOwnFunctions() const { return FunctionPointers; }
    const TArray<FImplementedInterface>& GetOwnInterfaces() const { return Interfaces; }

    // Searches this class, then its supers.
    FProperty* FindPropertyByName(FName PropertyName) const;
    // Searches this class, then (with IncludeSuper) its supers, then the interfaces they implement.
    UFunction* FindFunctionByName(FName FunctionName, EIncludeSuperFlag Super = EIncludeSuperFlag::IncludeSuper) const;
    bool ImplementsInterface(const UClass* InterfaceClass) const;
    void* GetInterfaceAddress(UObject* Object, const UClass* InterfaceClass) const;

    // The class default object, built at engine start-up (or on first demand after it).
    UObject* GetDefaultObject(bool bCreateIfNeeded = true);
    template <typename T>
    T* GetDefaultObject() { return static_cast<T*>(GetDefaultObject()); }
    bool CanConstruct() const { return ClassConstructor != nullptr && !HasAnyClassFlags(CLASS_Abstract); }

    // By registered name ("GX_LevelScriptActor"), C++ name ("AGX_LevelScriptActor") or path
    // ("/Script/Lumetrix_VR.GX_LevelScriptActor", "/Game/X/Y.Y_C"); null when unknown.
    static UClass* FindClass(const FString& NameOrPath);
    // Every class created so far, in creation order.
    static const TArray<UClass*>& GetAllClasses();

    template <typename T>
    static UClass* RegisterNativeClass(const char* InCppName, const char* InPackageName);

    // Engine start-up: fills in the reflection data of every class created so far.
    static void BuildAllReflection();

private:
    template <typename T>
    friend class TClassBuilder;
    friend struct FObjectSystem;

    static UClass* Allocate(const char* InCppName, const char* InPackageName, UClass* InSuper, UObject* (*InConstructor)(),
                            void (*InRegister)(UClass*), bool bAbstract);
    void BuildReflection();
    void AddProperty(std::unique_ptr<FProperty> Property);
    void AddFunction(std::unique_ptr<UFunction> Function);

    FName Name;
    FString CppName;
    FString PackageName;
    UClass* SuperClass = nullptr;
    uint32 ClassFlags = CLASS_None;
    FName ClassConfigName;
    bool bConfigSet = false;
    UClass* ClassWithin = nullptr;
    UObject* (*ClassConstructor)() = nullptr;
    void (*RegisterFn)(UClass*) = nullptr;
    bool bReflectionBuilt = false;
    bool bBuildingReflection = false;
    UObject* ClassDefaultObject = nullptr;
    int32 UniqueNameCounter = 0;

    TArray<std::unique_ptr<FProperty>> Properties;
    TArray<FProperty*> PropertyPointers;
    TArray<std::unique_ptr<UFunction>> Functions;
    TArray<UFunction*> FunctionPointers;
    TArray<FImplementedInterface> Interfaces;
};

// --- Native function bodies ---

namespace ReflectionDetail
{
template <typename C>
C* TargetFor(UObject* Object)
{
    if constexpr (TIsUObjectClass<C>)
    {
        return static_cast<C*>(Object);
    }
    else
    {
        void* Address = Object->GetInterfaceAddress(C::UClassType::StaticClass());
        checkf(Address, TEXT("%s does not implement %s natively"), *Object->GetName(), *C::UClassType::StaticClass()->GetName());
        return static_cast<C*>(Address);
    }
}

template <typename A>
constexpr uint64 ParamFlagsFor()
{
    uint64 Flags = CPF_Parm;
    if constexpr (std::is_reference_v<A>)
    {
        Flags |= std::is_const_v<std::remove_reference_t<A>> ? (CPF_ConstParm | CPF_ReferenceParm) : CPF_OutParm;
    }
    return Flags;
}
}

template <typename C, typename MemberFn, typename R, typename... A>
class TNativeFunction final : public UFunction
{
    static_assert(!(std::is_rvalue_reference_v<A> || ...), "reflected functions take values or references");

public:
    TNativeFunction(FName InName, MemberFn InFn, const char* const* ParamNames, size_t NumNames, uint32 InFlags) : Fn(InFn)
    {
        Name = InName;
        FunctionFlags = InFlags;
        checkf(NumNames == sizeof...(A), TEXT("%s registers %d parameter names for %d parameters"), *InName.ToString(),
               int32(NumNames), int32(sizeof...(A)));
        const char* const* ParamName = ParamNames;
        (AddParam(FName(*ParamName++), TypeOf<std::decay_t<A>>(), ReflectionDetail::ParamFlagsFor<A>()), ...);
        if constexpr (!std::is_void_v<R>)
        {
            AddParam(FName("ReturnValue"), TypeOf<std::decay_t<R>>(), CPF_Parm | CPF_ReturnParm);
        }
    }

    void Invoke(UObject* Object, void* Parms) const override
    {
        InvokeImpl(Object, static_cast<char*>(Parms), std::index_sequence_for<A...>());
    }

private:
    template <size_t... I>
    void InvokeImpl(UObject* Object, char* Parms, std::index_sequence<I...>) const
    {
        C* Target = ReflectionDetail::TargetFor<C>(Object);
        if constexpr (std::is_void_v<R>)
        {
            (Target->*Fn)(*reinterpret_cast<std::decay_t<A>*>(Parms + Offsets[int32(I)])...);
        }
        else
        {
            *reinterpret_cast<std::decay_t<R>*>(Parms + Offsets[int32(sizeof...(A))]) =
                (Target->*Fn)(*reinterpret_cast<std::decay_t<A>*>(Parms + Offsets[int32(I)])...);
        }
    }

    MemberFn Fn;
};

// --- Registration ---

// The one place a class lists its reflected members (called once, at engine start-up),
// each by its own name, written once:
//   REFLECT_PROPERTY(C, Delay, CPF_EditAnywhere | CPF_BlueprintReadWrite, EAccess::Public);
//   REFLECT_FUNCTION(C, SetStatus, {"i"}, FUNC_Public | FUNC_Final);
//   REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);   (Physics/OverlapHandler.h)
//   C.Interface<ITP_InteractionInterface>();
// Functions always get FUNC_Native (and FUNC_Const for const members); FUNC_Public when no access is given.
// A registered name that is not the member's own (a test double, say) uses C.Property / C.Function.
template <typename T>
class TClassBuilder
{
public:
    explicit TClassBuilder(UClass* InClass) : Class(InClass) {}

    template <typename C, typename V>
    TClassBuilder& Property(const char* PropertyName, V C::*Member, uint64 Flags = CPF_None, EAccess Access = EAccess::Public)
    {
        static_assert(std::is_base_of_v<C, T>, "register members of the class itself");
        Class->AddProperty(std::make_unique<TMemberProperty<C, V>>(FName(PropertyName), Member, Flags, Access));
        return *this;
    }

    template <typename C, typename R, typename... A>
    TClassBuilder& Function(const char* FunctionName, R (C::*Fn)(A...), std::initializer_list<const char*> ParamNames = {},
                            uint32 Flags = FUNC_None)
    {
        return Function(FunctionName, Fn, ParamNames.begin(), ParamNames.size(), Flags);
    }
    template <typename C, typename R, typename... A>
    TClassBuilder& Function(const char* FunctionName, R (C::*Fn)(A...) const, std::initializer_list<const char*> ParamNames = {},
                            uint32 Flags = FUNC_None)
    {
        return Function(FunctionName, Fn, ParamNames.begin(), ParamNames.size(), Flags);
    }
    // Parameter names kept elsewhere (the engine's overlap signatures).
    template <typename C, typename R, typename... A, size_t N>
    TClassBuilder& Function(const char* FunctionName, R (C::*Fn)(A...), const std::array<const char*, N>& ParamNames,
                            uint32 Flags = FUNC_None)
    {
        return Function(FunctionName, Fn, ParamNames.data(), N, Flags);
    }

    template <typename C, typename R, typename... A>
    TClassBuilder& Function(const char* FunctionName, R (C::*Fn)(A...), const char* const* ParamNames, size_t NumNames,
                            uint32 Flags)
    {
        CheckOwner<C>();
        Class->AddFunction(std::make_unique<TNativeFunction<C, R (C::*)(A...), R, A...>>(FName(FunctionName), Fn, ParamNames,
                                                                                           NumNames, WithDefaults(Flags)));
        return *this;
    }
    template <typename C, typename R, typename... A>
    TClassBuilder& Function(const char* FunctionName, R (C::*Fn)(A...) const, const char* const* ParamNames, size_t NumNames,
                            uint32 Flags)
    {
        CheckOwner<C>();
        Class->AddFunction(std::make_unique<TNativeFunction<const C, R (C::*)(A...) const, R, A...>>(
            FName(FunctionName), Fn, ParamNames, NumNames, WithDefaults(Flags) | FUNC_Const));
        return *this;
    }

    // The class implements interface I natively.
    template <typename I>
    TClassBuilder& Interface()
    {
        static_assert(std::is_base_of_v<I, T>, "the class must derive from the native interface class");
        Class->Interfaces.Add({I::UClassType::StaticClass(), [](UObject* Object) -> void* {
                                   return static_cast<I*>(static_cast<T*>(Object));
                               }});
        return *this;
    }

    TClassBuilder& ClassFlags(uint32 Flags)
    {
        Class->ClassFlags |= Flags;
        return *this;
    }
    TClassBuilder& Config(const char* ConfigName)
    {
        Class->ClassConfigName = FName(ConfigName);
        Class->bConfigSet = true;
        Class->ClassFlags |= CLASS_Config;
        return *this;
    }
    // Objects of the class (and of its subclasses) live only inside a W.
    template <typename W>
    TClassBuilder& Within()
    {
        Class->ClassWithin = W::StaticClass();
        return *this;
    }
    UClass* GetClass() const { return Class; }

private:
    template <typename C>
    static void CheckOwner()
    {
        if constexpr (TIsUObjectClass<C>)
        {
            static_assert(std::is_base_of_v<C, T>, "register functions of the class itself");
        }
    }
    static uint32 WithDefaults(uint32 Flags)
    {
        Flags |= FUNC_Native;
        if (!(Flags & (FUNC_Public | FUNC_Protected | FUNC_Private))) Flags |= FUNC_Public;
        return Flags;
    }

    UClass* Class;
};

// A member registered under its own name: REFLECT_PROPERTY(C, Status, CPF_BlueprintReadWrite, EAccess::Public).
#define REFLECT_PROPERTY(Builder, Member, ...) (Builder).Property(#Member, &ThisClass::Member __VA_OPT__(, ) __VA_ARGS__)
#define REFLECT_FUNCTION(Builder, Member, ...) (Builder).Function(#Member, &ThisClass::Member __VA_OPT__(, ) __VA_ARGS__)

// Queued at static initialisation, processed at engine start-up (after the modules are loaded).
struct FDeferredRegistration
{
    FDeferredRegistration(UClass* (*ClassFn)(), UEnum* (*EnumFn)());
    static void ProcessAll();
};

namespace ReflectionDetail
{
template <typename T>
UObject* Construct() { return new T(); }
template <typename T>
void Register(UClass* Class)
{
    TClassBuilder<T> Builder(Class);
    T::RegisterReflection(Builder);
}
}

template <typename T>
UClass* UClass::RegisterNativeClass(const char* InCppName, const char* InPackageName)
{
    UClass* Super = nullptr;
    if constexpr (!std::is_same_v<typename T::Super, T>)
    {
        static_assert(std::is_base_of_v<typename T::Super, T>, "GENERATED_BODY names a super class the class does not derive from");
        Super = T::Super::StaticClass();
    }
    UObject* (*Constructor)() = nullptr;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
    {
        Constructor = &ReflectionDetail::Construct<T>;
    }
    return Allocate(InCppName, InPackageName, Super, Constructor, &ReflectionDetail::Register<T>, std::is_abstract_v<T>);
}

#define IMPLEMENT_CLASS(TClass, PackageName) \
    UClass* TClass::StaticClass() \
    { \
        static UClass* const Class = UClass::RegisterNativeClass<TClass>(#TClass, PackageName); \
        return Class; \
    } \
    static const FDeferredRegistration TClass##_ClassRegistration(&TClass::StaticClass, nullptr);
