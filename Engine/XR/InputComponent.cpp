/*
 * Stores an actor's action and axis bindings and runs their handlers. Actions are pushed in as
 * events through DispatchAction, while axes are pulled once per UpdateAxes call and keep their
 * value for GetAxisValue until the next update or ClearBindingValues.
 */
#include "XR/InputComponent.h"

IMPLEMENT_CLASS(UInputComponent, "/Script/Engine")
void UInputComponent::RegisterReflection(TClassBuilder<UInputComponent>&)
{
}

FInputActionBinding& UInputComponent::AddActionBinding(FName ActionName, EInputEvent KeyEvent, UObject* Object)
{
    // Handler stays empty here. BindAction sets it before it returns, and DispatchAction calls it
    // without testing it.
    auto Binding = std::make_unique<FInputActionBinding>();
    Binding->ActionName = ActionName;
    Binding->KeyEvent = KeyEvent;
    Binding->Object = Object;
    ActionBindings.Add(std::move(Binding));
    return *ActionBindings[ActionBindings.Num() - 1];
}

FInputAxisBinding& UInputComponent::BindAxis(FName AxisName)
{
    auto Binding = std::make_unique<FInputAxisBinding>();
    Binding->AxisName = AxisName;
    AxisBindings.Add(std::move(Binding));
    return *AxisBindings[AxisBindings.Num() - 1];
}

float UInputComponent::GetAxisValue(FName AxisName) const
{
    for (const auto& Binding : AxisBindings)
        if (Binding->AxisName == AxisName)
            return Binding->AxisValue;
    return 0.0f;
}

void UInputComponent::ClearBindingValues()
{
    for (const auto& Binding : AxisBindings)
        Binding->AxisValue = 0.0f;
}

bool UInputComponent::DispatchAction(FName ActionName, EInputEvent KeyEvent)
{
    // A handler may bind more or clear the bindings: collect first, then run.
    struct FCall
    {
        // Copies, not references to the binding: ClearActionBindings in a handler frees the
        // bindings, including the one being run.
        FWeakObjectPtr Object;
        std::function<void(UObject*)> Handler;
    };
    TArray<FCall> Calls;
    bool bConsumed = false;
    for (const auto& Binding : ActionBindings)
        if (Binding->ActionName == ActionName && Binding->KeyEvent == KeyEvent)
        {
            Calls.Add({Binding->Object, Binding->Handler});
            bConsumed |= Binding->bConsumeInput;
        }
    // The weak pointer is resolved right before each call, so an object destroyed by an earlier
    // handler is skipped.
    for (const FCall& Call : Calls)
        if (UObject* Target = Call.Object.Get())
            Call.Handler(Target);
    return bConsumed;
}

void UInputComponent::UpdateAxes(const std::function<float(FName)>& ValueOf)
{
    // An index loop, because a handler may call BindAxis and grow the array. Num() is read again
    // each round, so the new binding is updated in this pass too.
    for (int32 i = 0; i < AxisBindings.Num(); ++i)
    {
        FInputAxisBinding& Binding = *AxisBindings[i];
        Binding.AxisValue = ValueOf(Binding.AxisName);
        if (Binding.Handler)
            if (UObject* Target = Binding.Object.Get())
                Binding.Handler(Target, Binding.AxisValue);
    }
}
