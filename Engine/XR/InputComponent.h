#pragma once

#include "Core/WeakObjectPtr.h"
#include "CoreMinimal.h"
#include "Scene/ActorComponent.h"

#include <functional>
#include <memory>

enum EInputEvent : uint8
{
    IE_Pressed = 0,
    IE_Released = 1,
    IE_Repeat = 2,
    IE_DoubleClick = 3,
    IE_Axis = 4,
};

// One handler of a named action's press or release. The handler runs only while the object it
// was bound to lives.
struct FInputActionBinding
{
    FName ActionName;
    EInputEvent KeyEvent = IE_Pressed;
    // A consumed event stops at this component; lower components of the input stack miss it.
    bool bConsumeInput = true;
    bool bExecuteWhenPaused = false;
    FWeakObjectPtr Object;
    std::function<void(UObject*)> Handler;
};

// A named axis: its value is refreshed every frame from the mapped keys, whether or not a
// handler is bound.
struct FInputAxisBinding
{
    FName AxisName;
    float AxisValue = 0.0f;
    bool bConsumeInput = true;
    bool bExecuteWhenPaused = false;
    FWeakObjectPtr Object;
    std::function<void(UObject*, float)> Handler;
};

// The input bindings of one actor, usually the possessed pawn. The player controller feeds it
// the project's mapped actions and axes each frame, before the actors tick.
class UInputComponent : public UActorComponent
{
    GENERATED_BODY(UInputComponent, UActorComponent)

public:
    template <typename UserClass>
    FInputActionBinding& BindAction(FName ActionName, EInputEvent KeyEvent, UserClass* Object, void (UserClass::*Func)())
    {
        FInputActionBinding& Binding = AddActionBinding(ActionName, KeyEvent, Object);
        Binding.Handler = [Func](UObject* Target) { (static_cast<UserClass*>(Target)->*Func)(); };
        return Binding;
    }

    FInputAxisBinding& BindAxis(FName AxisName);
    template <typename UserClass>
    FInputAxisBinding& BindAxis(FName AxisName, UserClass* Object, void (UserClass::*Func)(float))
    {
        FInputAxisBinding& Binding = BindAxis(AxisName);
        Binding.Object = Object;
        Binding.Handler = [Func](UObject* Target, float Value) { (static_cast<UserClass*>(Target)->*Func)(Value); };
        return Binding;
    }

    // The value of the first binding of the axis this frame; 0 when the axis is not bound.
    float GetAxisValue(FName AxisName) const;

    int32 GetNumActionBindings() const { return ActionBindings.Num(); }
    const FInputActionBinding& GetActionBinding(int32 Index) const { return *ActionBindings[Index]; }
    int32 GetNumAxisBindings() const { return AxisBindings.Num(); }
    const FInputAxisBinding& GetAxisBinding(int32 Index) const { return *AxisBindings[Index]; }
    void ClearActionBindings() { ActionBindings.Empty(); }
    void ClearBindingValues();

    // Runs every handler bound to the action's event, in binding order. True when one of
    // them consumes the event.
    bool DispatchAction(FName ActionName, EInputEvent KeyEvent);
    // Sets each axis binding's value through ValueOf(axis name) and runs its handler.
    void UpdateAxes(const std::function<float(FName)>& ValueOf);

private:
    FInputActionBinding& AddActionBinding(FName ActionName, EInputEvent KeyEvent, UObject* Object);

    // Bindings stay where they are when more are added: callers keep references to them.
    TArray<std::unique_ptr<FInputActionBinding>> ActionBindings;
    TArray<std::unique_ptr<FInputAxisBinding>> AxisBindings;
};
