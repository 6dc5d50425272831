/*
 * Maps device key events and analog values to named actions and axes on the pawns of the world's
 * player controllers. The settings are resolved to interned names and key-table pointers once, on
 * first use or in SetSettings, and shared through one static. ProcessInput dispatches the frame's
 * button events first and updates the axes afterwards. Static hooks let pawns create and destroy
 * the input component that receives both.
 */
#include "XR/PlayerInput.h"

#include "Core/Paths.h"
#include "World/Pawn.h"
#include "World/PlayerController.h"
#include "World/World.h"
#include "XR/InputComponent.h"
#include "XR/KeyTable.h"
#include "XR/XRSystem.h"

#include <optional>

DEFINE_LOG_CATEGORY_STATIC(LogInput, Log, All);

namespace
{
// The settings with names interned and keys resolved once, since they are read every frame.
struct FResolvedSettings
{
    FInputSettings Settings;
    struct FAction
    {
        FName Name;
        // Points at the key table's own entry, so two spellings of a key that differ in case
        // compare equal by address.
        const FKeyInfo* Key;
    };
    struct FAxis
    {
        FName Name;
        const FKeyInfo* Key;
        float Scale;
    };
    TArray<FAction> Actions;
    TArray<FAxis> Axes;

    explicit FResolvedSettings(const FInputSettings& In) : Settings(In)
    {
        for (const FInputActionKeyMapping& M : Settings.ActionMappings)
            Actions.Add({FName(M.ActionName.c_str()), FindKeyInfo(M.Key)});
        for (const FInputAxisKeyMapping& M : Settings.AxisMappings)
            Axes.Add({FName(M.AxisName.c_str()), FindKeyInfo(M.Key), M.Scale});
    }
};

// A function-local static is built on first call, so its use does not depend on the order of
// static initialisers. It stays empty until settings are loaded or set.
std::optional<FResolvedSettings>& Active()
{
    static std::optional<FResolvedSettings> Settings;
    return Settings;
}

const FResolvedSettings& Resolved()
{
    std::optional<FResolvedSettings>& Settings = Active();
    if (!Settings)
    {
        FInputSettings Loaded;
        std::string Error;
        if (!FInputSettings::LoadFromFile(FPaths::ProjectConfigDir() + "/DefaultInput.ini", Loaded, Error))
        {
            UE_LOG(LogInput, Error, TEXT("%s; no input is mapped"), Error.c_str());
            // The empty settings are cached like good ones, so a broken file is logged once and
            // not read again each frame.
            Loaded = FInputSettings();
        }
        Settings.emplace(Loaded);
    }
    return *Settings;
}

UInputComponent* CreatePawnInputComponent(APawn* Pawn)
{
    UInputComponent* Component = NewObject<UInputComponent>(Pawn);
    Component->RegisterComponent();
    return Component;
}

void DestroyPawnInputComponent(APawn*, UInputComponent* Component)
{
    if (Component)
        Component->DestroyComponent();
}

// Installed before any world exists; the pawn and controller ask through these.
const bool GHooksInstalled = [] {
    APawn::CreatePlayerInputComponentHook = &CreatePawnInputComponent;
    APawn::DestroyPlayerInputComponentHook = &DestroyPawnInputComponent;
    return true;
}();
} // namespace

const FInputSettings& FPlayerInput::GetSettings()
{
    return Resolved().Settings;
}

void FPlayerInput::SetSettings(const FInputSettings& Settings)
{
    // Destroys the previous resolved settings, so a reference from GetSettings must not be kept
    // across this call.
    Active().emplace(Settings);
}

void FPlayerInput::ProcessInput(UWorld& World)
{
    (void)GHooksInstalled;
    const FResolvedSettings& Settings = Resolved();
    FXRSystem& XR = FXRSystem::Get();
    // Taken once before the loop, so each controller works through the same list of events.
    const std::vector<FXRSystem::FKeyEvent> Events = XR.TakeKeyEvents();

    for (APlayerController* Controller : World.GetPlayerControllers())
    {
        if (!IsValid(Controller))
            continue;
        for (const FXRSystem::FKeyEvent& Event : Events)
        {
            const FKeyInfo* Key = FindKeyInfo(Event.Key);
            for (const FResolvedSettings::FAction& Action : Settings.Actions)
            {
                if (Action.Key != Key)
                    continue;
                // Looked up per event: a handler may have changed the pawn or its bindings.
                APawn* Pawn = Controller->GetPawn();
                UInputComponent* Input = IsValid(Pawn) ? Pawn->InputComponent : nullptr;
                if (IsValid(Input))
                    Input->DispatchAction(Action.Name, Event.bPressed ? IE_Pressed : IE_Released);
            }
        }
        // Fetched again because an action handler may have changed the pawn since the last event.
        APawn* Pawn = Controller->GetPawn();
        UInputComponent* Input = IsValid(Pawn) ? Pawn->InputComponent : nullptr;
        if (IsValid(Input))
        {
            // Mapped keys add up: a stick at 0.25 with scale 1 plus a held button with scale 0.5
            // gives 0.75.
            Input->UpdateAxes([&](FName Axis) {
                float Value = 0.0f;
                for (const FResolvedSettings::FAxis& Mapping : Settings.Axes)
                    if (Mapping.Name == Axis)
                        Value += Mapping.Scale * XR.GetKeyValue(Mapping.Key);
                return Value;
            });
        }
    }
}
