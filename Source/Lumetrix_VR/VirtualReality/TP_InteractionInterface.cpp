/*
 * Dispatches the grab events to whatever object implements the interface. Execute_Pickup and
 * Execute_Drop look up the event by name on the object, check its signature, and run it through
 * ProcessEvent; an object without a reflected event gets its native body called directly. Calling
 * Pickup or Drop themselves stops the program.
 */
#include "VirtualReality/TP_InteractionInterface.h"
#include "Scene/SceneComponent.h"

namespace
{
// The event names, made once at start-up.
const FName NAME_Pickup(TEXT("Pickup"));
const FName NAME_Drop(TEXT("Drop"));

// A content override with other parameters than the event's is refused, not run with garbage.
bool FitsEvent(UObject* O, const UFunction* Func)
{
    // The interface's own event of the same name is the pattern that the found function has to
    // match.
    const UFunction* Event = UTP_InteractionInterface::StaticClass()->FindFunctionByName(Func->GetFName());
    // A return value or a different number of parameters already rules the function out. For
    // Pickup the count must be one, for Drop zero.
    bool bFits = Event && !Func->GetReturnProperty() && Func->GetParams().Num() == Event->GetParams().Num();
    for (int32 I = 0; bFits && I < Event->GetParams().Num(); ++I)
    {
        // Types are compared position by position, and the loop ends at the first mismatch.
        bFits = Func->GetParams()[I]->GetType() == Event->GetParams()[I]->GetType();
    }
    if (!bFits)
    {
        UE_LOG(LogObj, Error, TEXT("%s: %s does not fit the interaction event; not called"), *O->GetName(), *Func->GetSignatureText());
    }
    return bFits;
}
}

IMPLEMENT_CLASS(UTP_InteractionInterface, LUMETRIX_VR_PACKAGE)
void UTP_InteractionInterface::RegisterReflection(TClassBuilder<UTP_InteractionInterface>& C)
{
    C.ClassFlags(CLASS_Abstract | CLASS_MinimalAPI);
    const uint32 EventFlags = FUNC_Public | FUNC_Event | FUNC_BlueprintEvent | FUNC_BlueprintCallable;
    // The native body is registered as the event's implementation; its parameter list here is what
    // FitsEvent later compares overrides with.
    C.Function("Pickup", &ITP_InteractionInterface::Pickup_Implementation, {"AttachTo"}, EventFlags);
    C.Function("Drop", &ITP_InteractionInterface::Drop_Implementation, {}, EventFlags);
}

void ITP_InteractionInterface::Pickup(USceneComponent* AttachTo)
{
    (void)AttachTo;
    checkf(false, TEXT("Do not directly call Event functions in Interfaces. Call Execute_Pickup instead."));
}

void ITP_InteractionInterface::Drop()
{
    checkf(false, TEXT("Do not directly call Event functions in Interfaces. Call Execute_Drop instead."));
}

void ITP_InteractionInterface::Drop_Implementation() {}

void ITP_InteractionInterface::Pickup_Implementation(USceneComponent* AttachTo) { (void)AttachTo; }

void ITP_InteractionInterface::Execute_Pickup(UObject* O, USceneComponent* AttachTo)
{
    // Both checks are preconditions for the caller: GetActorNearHand and ReleaseActor in the
    // motion controller test for the interface before they get here.
    check(O != 0);
    check(O->GetClass()->ImplementsInterface(UTP_InteractionInterface::StaticClass()));
    if (UFunction* const Func = O->FindFunction(NAME_Pickup))
    {
        // A function that does not fit ends the call. The native body below is only for objects on
        // which no function was found, so a refused override does not fall back to it.
        if (FitsEvent(O, Func))
        {
            FParamBlock Parms(Func);
            // The block is laid out for Func, and slot 0 is its only parameter. Setting it is
            // sound only because FitsEvent has just matched the type.
            Parms.Set(0, AttachTo);
            O->ProcessEvent(Func, Parms.GetData());
        }
    }
    else if (auto* I = static_cast<ITP_InteractionInterface*>(O->GetInterfaceAddress(UTP_InteractionInterface::StaticClass())))
    {
        // The interface address is used because the interface part of an object need not begin
        // where the UObject does.
        I->Pickup_Implementation(AttachTo);
    }
}

// The same path as Execute_Pickup, with an empty parameter block.
void ITP_InteractionInterface::Execute_Drop(UObject* O)
{
    check(O != 0);
    check(O->GetClass()->ImplementsInterface(UTP_InteractionInterface::StaticClass()));
    if (UFunction* const Func = O->FindFunction(NAME_Drop))
    {
        if (FitsEvent(O, Func))
        {
            FParamBlock Parms(Func);
            O->ProcessEvent(Func, Parms.GetData());
        }
    }
    else if (auto* I = static_cast<ITP_InteractionInterface*>(O->GetInterfaceAddress(UTP_InteractionInterface::StaticClass())))
    {
        I->Drop_Implementation();
    }
}
