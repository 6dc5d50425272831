#pragma once

#include "Core/Array.h"
#include "Core/Log.h"
#include "Core/Name.h"
#include "Core/Text.h"

#include <type_traits>
#include <typeinfo>

class FProperty;
class UClass;
class UFunction;
class UPackage;
class UWorld;
template <typename T>
class TClassBuilder;

enum EObjectFlags : uint32
{
    RF_NoFlags = 0,
    RF_Public = 1u << 0,
    RF_Standalone = 1u << 1,
    RF_Transactional = 1u << 2,
    RF_ClassDefaultObject = 1u << 4,
    RF_ArchetypeObject = 1u << 5,
    RF_Transient = 1u << 6,
    RF_DefaultSubObject = 1u << 7,
    RF_BeginDestroyed = 1u << 8,
    // Freed by the collection that is running: set on every object it frees before it nulls
    // the pointers to them.
    RF_Unreachable = 1u << 9,
};
inline EObjectFlags operator|(EObjectFlags A, EObjectFlags B) { return EObjectFlags(uint32(A) | uint32(B)); }
inline EObjectFlags operator&(EObjectFlags A, EObjectFlags B) { return EObjectFlags(uint32(A) & uint32(B)); }
inline EObjectFlags operator~(EObjectFlags A) { return EObjectFlags(~uint32(A)); }

// A reflected property was written by name (SetPropertyValue, SetPropertyValueFromText).
struct FPropertyChangedEvent
{
    explicit FPropertyChangedEvent(FProperty* InProperty) : Property(InProperty) {}
    FName GetPropertyName() const;

    FProperty* Property = nullptr;
};

// Declares the reflection hooks of a class. Pair it with IMPLEMENT_CLASS(Class, "/Script/Package")
// and a definition of RegisterReflection (empty when the class reflects nothing of its own).
#define GENERATED_BODY(TClass, TSuperClass) \
public: \
    using ThisClass = TClass; \
    using Super = TSuperClass; \
    static UClass* StaticClass(); \
    static void RegisterReflection(TClassBuilder<TClass>& C); \
    UObject* _getUObject() const { return const_cast<TClass*>(this); } \
private:

// The base of every engine object. Objects are made only by NewObject / CreateDefaultSubobject,
// owned by the object system, and freed by CollectGarbage() once marked pending kill.
class UObject
{
public:
    using ThisClass = UObject;
    using Super = UObject;   // the root: its own super
    static UClass* StaticClass();
    static void RegisterReflection(TClassBuilder<UObject>& C);
    UObject* _getUObject() const { return const_cast<UObject*>(this); }

    UObject();
    virtual ~UObject();
    UObject(const UObject&) = delete;
    UObject& operator=(const UObject&) = delete;

    // Object memory starts zeroed, as the engine's does, so a reflected pointer left without an
    // initialiser reads null rather than garbage.
    static void* operator new(size_t Size);
    static void operator delete(void* Ptr);

    FString GetName() const { return Name.ToString(); }
    FName GetFName() const { return Name; }
    UObject* GetOuter() const { return Outer; }
    UClass* GetClass() const { return Class; }
    FString GetPathName() const;
    UPackage* GetOutermost() const;
    template <typename T>
    T* GetTypedOuter() const;
    int32 GetUniqueID() const { return InternalIndex; }

    bool HasAnyFlags(EObjectFlags Test) const { return (uint32(Flags) & uint32(Test)) != 0; }
    EObjectFlags GetFlags() const { return Flags; }
    void SetFlags(EObjectFlags NewFlags) { Flags = Flags | NewFlags; }
    void ClearFlags(EObjectFlags Clear) { Flags = Flags & ~Clear; }
    bool IsTemplate() const { return HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject); }

    // The world this object lives in, through its outer chain; null for class defaults.
    virtual UWorld* GetWorld() const;

    bool IsPendingKill() const { return bPendingKill; }
    // Freed at the next CollectGarbage(), with every object it is the outer of.
    void MarkPendingKill();
    // Called once, just before the collector frees the object.
    virtual void BeginDestroy() {}
    // Called by NewObject after the constructor.
    virtual void PostInitProperties() {}
    // Called after a write by name, so that state built from the property (a mesh's
    // collision) follows the new value; a plain member write calls nothing.
    virtual void PostEditChangeProperty(FPropertyChangedEvent&) {}

    bool IsA(const UClass* SomeBase) const;
    template <typename T>
    bool IsA() const { return IsA(T::StaticClass()); }

    UFunction* FindFunction(FName FunctionName) const;
    // Runs a reflected function with a parameter block laid out as the function's parameters.
    virtual void ProcessEvent(UFunction* Function, void* Parms);

    // The object seen as the native interface class of InterfaceClass; null when not implemented natively.
    void* GetInterfaceAddress(UClass* InterfaceClass) const;

    template <typename T>
    T* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false);

private:
    friend struct FObjectSystem;
    UClass* Class = nullptr;
    UObject* Outer = nullptr;
    FName Name;
    EObjectFlags Flags = RF_NoFlags;
    int32 InternalIndex = INDEX_NONE;
    bool bPendingKill = false;
};

// Creates an object of Class (which must be T or a subclass) inside Outer. A null Outer means the
// transient package; NAME_None picks a unique "Class_N" name. An explicit name already taken inside
// the same outer is a fatal error.
UObject* StaticConstructObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags, UClass* RequiredBase);

template <typename T>
T* NewObject(UObject* Outer = nullptr, UClass* Class = T::StaticClass(), FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags)
{
    return static_cast<T*>(StaticConstructObject(Class, Outer, Name, Flags, T::StaticClass()));
}

// The class whose constructor runs innermost right now; null outside constructors.
UClass* GetClassUnderConstruction();

UObject* CreateDefaultSubobjectImpl(UObject* Owner, UClass* Class, FName SubobjectName, bool bTransient);

template <typename T>
T* UObject::CreateDefaultSubobject(FName SubobjectName, bool bTransient)
{
    return static_cast<T*>(CreateDefaultSubobjectImpl(this, T::StaticClass(), SubobjectName, bTransient));
}

// Not null and not pending kill.
inline bool IsValid(const UObject* Object) { return Object && !Object->IsPendingKill(); }

// --- Casting (null-safe; also to and from native interface classes) ---

template <typename T>
inline constexpr bool TIsUObjectClass = std::is_base_of_v<UObject, std::remove_cv_t<T>>;

template <typename From>
UObject* ToUObject(From* Src)
{
    if (!Src)
    {
        return nullptr;
    }
    if constexpr (TIsUObjectClass<From>)
    {
        return const_cast<UObject*>(static_cast<const UObject*>(Src));
    }
    else
    {
        return Src->_getUObject();
    }
}

template <typename To, typename From>
To* Cast(From* Src)
{
    UObject* Obj = ToUObject(Src);
    if (!Obj)
    {
        return nullptr;
    }
    if constexpr (TIsUObjectClass<To>)
    {
        return Obj->IsA(std::remove_cv_t<To>::StaticClass()) ? static_cast<To*>(Obj) : nullptr;
    }
    else
    {
        return static_cast<To*>(Obj->GetInterfaceAddress(std::remove_cv_t<To>::UClassType::StaticClass()));
    }
}

template <typename To, typename From>
const To* Cast(const From* Src)
{
    return Cast<To>(const_cast<From*>(Src));
}

[[noreturn]] void CastCheckedFailed(const UObject* Obj, const std::type_info& To);

template <typename To, typename From>
To* CastChecked(From* Src)
{
    To* Result = Cast<To>(Src);
    if (!Result)
    {
        CastCheckedFailed(ToUObject(Src), typeid(To));
    }
    return Result;
}

template <typename T>
T* UObject::GetTypedOuter() const
{
    for (UObject* O = Outer; O; O = O->GetOuter())
    {
        if (T* Typed = Cast<T>(O)) return Typed;
    }
    return nullptr;
}

// --- Object registry ---

UObject* StaticFindObjectFast(UClass* Class, UObject* Outer, FName Name);
template <typename T>
T* FindObject(UObject* Outer, FName Name)
{
    return static_cast<T*>(StaticFindObjectFast(T::StaticClass(), Outer, Name));
}
void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& OutObjects, bool bIncludeNestedObjects = true);
int32 GetNumObjects();

// Frees every object marked pending kill (and everything inside it) and nulls the reflected
// object pointers, also inside arrays, that named one of them. Call it at a safe point only
// (the world does, at the end of its frame).
void CollectGarbage();

// Engine shutdown only: frees every object, class defaults and packages included.
void ShutdownObjectSystem();
