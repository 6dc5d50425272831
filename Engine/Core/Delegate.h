/*
 * Keeps a list of object and function pairs and calls each through reflection when the event
 * fires. The macros near the end turn a method expression into text, the Internal_ methods turn
 * that text into a name, and Add resolves the name to a reflected function before storing it.
 * Broadcast then packs its arguments into a parameter block for each binding and hands it to
 * ProcessEvent. Objects are held weakly, so a binding may outlive its object and is passed over
 * from then on.
 */
#pragma once

#include "Core/PropertyAccess.h"
#include "Core/WeakObjectPtr.h"

// Dynamic multicast delegates: handlers are bound by the name of a reflected function and run
// through the reflection layer with a parameter block, as the engine's dynamic delegates are.
// Binding a function that is not reflected (or whose reflected signature differs) fails an
// ensure, is logged, and binds nothing.

namespace DelegateDetail
{
// "&AGX_FloorActor::OnOverlapBegin" -> "OnOverlapBegin"
FName FunctionNameFromText(const char* Text);
// Null, with the failed ensure logged, when Object has no reflected function that fits.
UFunction* FindBindableFunction(UObject* Object, FName FunctionName, const TArray<const FPropertyType*>& Signature);
}

template <typename... ParamTypes>
class TDynamicMulticastDelegate
{
public:
    template <typename UserClass, typename MethodClass, typename... FnParams>
    void Internal_AddDynamic(UserClass* Object, void (MethodClass::*)(FnParams...), const char* FunctionText)
    {
        // The comparison is exact: a handler taking const T& does not match an event declared with
        // T, even though both reflect as the same type.
        static_assert(std::is_same_v<std::tuple<FnParams...>, std::tuple<ParamTypes...>>,
                      "the handler's parameters must match the delegate's signature");
        // Duplicates are allowed here, so adding the same handler twice makes it run twice per
        // broadcast. The result of Add is dropped; a refused binding shows up only through the
        // ensure and the log.
        Add(ToUObject(Object), DelegateDetail::FunctionNameFromText(FunctionText), false);
    }
    template <typename UserClass, typename MethodClass, typename... FnParams>
    void Internal_AddUniqueDynamic(UserClass* Object, void (MethodClass::*)(FnParams...), const char* FunctionText)
    {
        static_assert(std::is_same_v<std::tuple<FnParams...>, std::tuple<ParamTypes...>>,
                      "the handler's parameters must match the delegate's signature");
        Add(ToUObject(Object), DelegateDetail::FunctionNameFromText(FunctionText), true);
    }
    template <typename UserClass, typename Method>
    void Internal_RemoveDynamic(UserClass* Object, Method, const char* FunctionText)
    {
        // The method pointer itself is unused; the name taken from the text decides which binding
        // goes.
        Remove(ToUObject(Object), DelegateDetail::FunctionNameFromText(FunctionText));
    }
    template <typename UserClass, typename Method>
    bool Internal_IsAlreadyBound(UserClass* Object, Method, const char* FunctionText) const
    {
        return Contains(ToUObject(Object), DelegateDetail::FunctionNameFromText(FunctionText));
    }

    // Binding by name alone (content does this).
    bool AddByName(UObject* Object, FName FunctionName) { return Add(Object, FunctionName, true); }
    void Remove(const UObject* Object, FName FunctionName)
    {
        // Uses GetEvenIfPendingKill rather than Get, so an object already marked for destruction
        // can still be unbound.
        Bindings.RemoveAll([&](const FBinding& B) { return B.Object.GetEvenIfPendingKill() == Object && B.FunctionName == FunctionName; });
    }
    void RemoveAll(const UObject* Object)
    {
        Bindings.RemoveAll([&](const FBinding& B) { return B.Object.GetEvenIfPendingKill() == Object; });
    }
    bool Contains(const UObject* Object, FName FunctionName) const
    {
        return Bindings.ContainsByPredicate([&](const FBinding& B) {
            return B.Object.GetEvenIfPendingKill() == Object && B.FunctionName == FunctionName;
        });
    }
    void Clear() { Bindings.Reset(); }
    // True when at least one bound object is still valid.
    bool IsBound() const
    {
        return Bindings.ContainsByPredicate([](const FBinding& B) { return B.Object.IsValid(); });
    }
    // Bindings of dead objects count as well, since nothing here prunes them; IsBound can be false
    // while this is above zero.
    int32 NumBindings() const { return Bindings.Num(); }

    // Runs every handler bound at the time of the call, in binding order; handlers of objects
    // that are pending kill or gone are skipped.
    void Broadcast(ParamTypes... Params) const
    {
        // Iterates over a copy because a handler may add, remove or clear bindings while it runs.
        // Such changes count from the next broadcast: a handler unbound by an earlier one still
        // runs in this round.
        const TArray<FBinding> Snapshot = Bindings;
        for (const FBinding& Binding : Snapshot)
        {
            // Resolved right before the call, so an object killed by an earlier handler in the
            // same round is skipped.
            UObject* Object = Binding.Object.Get();
            if (!Object)
            {
                continue;
            }
            // Every handler gets its own block, filled again from Params. The comma fold runs left
            // to right, so with two parameters the first goes to index 0 and the second to index
            // 1.
            FParamBlock Block(Binding.Function);
            int32 Index = 0;
            (Block.Set(Index++, Params), ...);
            Object->ProcessEvent(const_cast<UFunction*>(Binding.Function), Block.GetData());
        }
    }

private:
    struct FBinding
    {
        FWeakObjectPtr Object;
        FName FunctionName;
        // Found once at bind time, so a broadcast does no lookup by name.
        const UFunction* Function = nullptr;
    };

    static const TArray<const FPropertyType*>& Signature()
    {
        // Decay strips const and references, so a const FString& parameter is described by the
        // type of FString. The list is built on first use, once per set of parameter types.
        static const TArray<const FPropertyType*> Types{TypeOf<std::decay_t<ParamTypes>>()...};
        return Types;
    }

    // False means the function was refused; true with bUnique may also mean that the binding was
    // already there and nothing was added.
    bool Add(UObject* Object, FName FunctionName, bool bUnique)
    {
        UFunction* Function = DelegateDetail::FindBindableFunction(Object, FunctionName, Signature());
        if (!Function)
        {
            return false;
        }
        if (bUnique && Contains(Object, FunctionName))
        {
            return true;
        }
        Bindings.Add({FWeakObjectPtr(Object), FunctionName, Function});
        return true;
    }

    TArray<FBinding> Bindings;
};

// The handler must be written out as &Class::Method, because #FuncName records the text as typed.
// A variable holding the method pointer would pass its own name instead.
#define AddDynamic(UserObject, FuncName) Internal_AddDynamic(UserObject, FuncName, #FuncName)
#define AddUniqueDynamic(UserObject, FuncName) Internal_AddUniqueDynamic(UserObject, FuncName, #FuncName)
#define RemoveDynamic(UserObject, FuncName) Internal_RemoveDynamic(UserObject, FuncName, #FuncName)
#define IsAlreadyBound(UserObject, FuncName) Internal_IsAlreadyBound(UserObject, FuncName, #FuncName)

// Each use makes a distinct class, even for equal parameter types. In the variants below the
// parameter names are dropped, and a type with a bare comma between template arguments would be
// split into two macro arguments.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName) \
    class DelegateName : public TDynamicMulticastDelegate<> {};
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(DelegateName, T1, N1) \
    class DelegateName : public TDynamicMulticastDelegate<T1> {};
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(DelegateName, T1, N1, T2, N2) \
    class DelegateName : public TDynamicMulticastDelegate<T1, T2> {};
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(DelegateName, T1, N1, T2, N2, T3, N3) \
    class DelegateName : public TDynamicMulticastDelegate<T1, T2, T3> {};
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4) \
    class DelegateName : public TDynamicMulticastDelegate<T1, T2, T3, T4> {};
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5) \
    class DelegateName : public TDynamicMulticastDelegate<T1, T2, T3, T4, T5> {};
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6) \
    class DelegateName : public TDynamicMulticastDelegate<T1, T2, T3, T4, T5, T6> {};
