/*
 * Checks a level description against the registered classes and then builds the level in a world.
 * Checking resolves class names, property values and component names into a form that points back
 * into the description, and gathers errors instead of stopping at the first. Spawning relies on a
 * check that succeeded: it creates the actors in file order, then writes their values, then
 * finishes them. References between actors are carried as positions in the actor list, so the
 * description, the resolved level and the spawned actors must keep the same order.
 */
#include "Runner/LevelLoader.h"

#include "Runner/ValueText.h"
#include "Assets/AssetRegistry.h"
#include "Scene/SceneComponent.h"
#include "World/Actor.h"
#include "World/LevelScriptActor.h"
#include "World/World.h"

#include <map>

namespace Runner
{
namespace
{
using nlohmann::json;

// Used in messages only, for what the file holds in place of the expected value.
const char* JsonKindName(const json& V)
{
    switch (V.type())
    {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "a boolean";
    case json::value_t::string: return "a string";
    case json::value_t::array: return "an array";
    case json::value_t::object: return "an object";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: return "an integer";
    // Floating-point numbers end up here, as the integer kinds are handled above.
    default: return "a number";
    }
}

// The JSON value in the text form of ValueText; false when its JSON type cannot be
// a value of Type at all (a string for a float, a number for a name, ...).
bool JsonToText(const FPropertyType* Type, const json& V, std::string& Out, std::string& Expected)
{
    switch (Type->Kind)
    {
    case EPropertyKind::Bool:
        Expected = "true or false";
        if (!V.is_boolean())
            return false;
        Out = V.get<bool>() ? "true" : "false";
        return true;
    case EPropertyKind::Byte:
    case EPropertyKind::Int:
        Expected = "an integer";
        // True for signed and unsigned integers, but not for 3.0, which JSON parsing stores as a
        // float. Whether the number fits the property is left to ToEngineText.
        if (!V.is_number_integer())
            return false;
        Out = V.dump();
        return true;
    case EPropertyKind::Float:
    case EPropertyKind::Double:
        Expected = "a number";
        // Integers are accepted as well, so a float property may be written as 5.
        if (!V.is_number())
            return false;
        Out = V.dump();
        return true;
    case EPropertyKind::Str:
    case EPropertyKind::Name:
    case EPropertyKind::Text:
        Expected = "a string";
        if (!V.is_string())
            return false;
        Out = V.get<std::string>();
        return true;
    case EPropertyKind::Enum:
        Expected = "an enumerator name as a string";
        if (!V.is_string())
            return false;
        Out = V.get<std::string>();
        return true;
    case EPropertyKind::Class:
        Expected = "a class name as a string, or null";
        // A null becomes the text "None", so clearing a class reference takes the same text path
        // as setting one.
        if (V.is_null())
        {
            Out = "None";
            return true;
        }
        if (!V.is_string())
            return false;
        Out = V.get<std::string>();
        return true;
    case EPropertyKind::Struct:
    case EPropertyKind::Array:
    {
        // Items are written into the list text one by one: each must be a value of its own
        // kind, never text that would be read as several items or as the whole value.
        const FPropertyType* Inner = Type->Kind == EPropertyKind::Array ? Type->GetInner() : nullptr;
        // True only for an array of plain items. Nested arrays, structs and object references are
        // refused as items, so the call to itself below goes one level deep at most.
        const bool bScalarInner = Inner && Inner->Kind != EPropertyKind::Struct && Inner->Kind != EPropertyKind::Array &&
                                  Inner->Kind != EPropertyKind::Object;
        Expected = Type->Kind == EPropertyKind::Struct ? "an array of numbers" : "an array";
        if (!V.is_array())
            return false;
        Out = "(";
        for (size_t I = 0; I < V.size(); ++I)
        {
            const json& Item = V[I];
            std::string ItemText, ItemExpected;
            const std::string Which = " (item " + std::to_string(I) + " is " + JsonKindName(Item) + ")";
            // Without an inner type, as for a struct, only numbers are accepted: a vector is
            // written [1, 2, 3].
            if (!Inner && !Item.is_number())
            {
                Expected += Which;
                return false;
            }
            if (Inner && (!bScalarInner || !JsonToText(Inner, Item, ItemText, ItemExpected)))
            {
                // ItemExpected is filled by the nested call, so it has a meaning only for plain
                // items; the other kinds get a fixed phrase.
                Expected = "an array whose items are each " + (bScalarInner ? ItemExpected : std::string("a plain value")) + Which;
                return false;
            }
            // The list text has no quoting here: an item "a,b" would come out as "(a,b)" and read
            // as two items.
            if (Item.is_string() && ItemText.find_first_of(",()") != std::string::npos)
            {
                Expected = "an array of items without ',', '(' or ')' (item " + std::to_string(I) + " is \"" + ItemText + "\")";
                return false;
            }
            // [1, 2.5, 3] becomes "(1,2.5,3)", and an empty array becomes "()".
            Out += (I ? "," : "") + (Inner ? ItemText : Item.dump());
        }
        Out += ")";
        return true;
    }
    case EPropertyKind::Object:
        // Object references have no form here; Value deals with them before it calls this
        // function.
        break;
    }
    return false;
}

// State shared by the passes of Check. Both ActorIndex and ActorClasses must be complete before
// the first call to Value, since a property may name an actor that stands later in the file.
struct FChecker
{
    const FLevelDesc& Level;
    std::vector<FLevelError>& Errors;
    std::map<std::string, int> ActorIndex; // by name
    // One entry for each actor of the level, in its order; null where the class was refused.
    std::vector<UClass*> ActorClasses;

    bool Error(int Line, const std::string& Path, const std::string& Message)
    {
        Errors.push_back({Level.File, Line, Path, Message});
        return false;
    }

    // Returns null after reporting exactly one error, or a class that derives from Base and can be
    // constructed. What completes the sentence "class 'X' is not ...".
    UClass* ResolveClass(const std::string& Name, int Line, const std::string& Path, const char* Base, const char* What)
    {
        UClass* BaseClass = UClass::FindClass(FString(Base));
        // Class paths with their wrapper, script paths and plain names, as content writes them.
        UClass* Class = FAssetRegistry::LoadClass(FString(Name.c_str()), nullptr);
        if (!Class)
        {
            Error(Line, Path, "unknown class '" + Name + "' (expected a registered class name or a content class path)");
            return nullptr;
        }
        // If Base itself is not registered, BaseClass is null and the class is refused, as its
        // kind cannot be confirmed.
        if (!BaseClass || !Class->IsChildOf(BaseClass))
        {
            Error(Line, Path, "class '" + Name + "' is not " + What);
            return nullptr;
        }
        if (!Class->CanConstruct())
        {
            Error(Line, Path, "class '" + Name + "' is abstract and cannot be spawned");
            return nullptr;
        }
        return Class;
    }

    // Resolves one property into one of two forms: text to import, or in ActorRef the position of
    // another placed actor. The owner may be an actor's class or a component's. On failure one
    // error has been added and the caller drops Out.
    bool Value(UClass* Owner, const FLevelValue& V, FResolvedValue& Out)
    {
        FProperty* Property = Owner->FindPropertyByName(FName(V.Name.c_str()));
        if (!Property)
            return Error(V.Line, V.Path, "unknown property '" + V.Name + "' of " + Owner->GetName().ToStdString());
        // Either of the two flags is enough.
        if (!Property->HasAnyPropertyFlags(CPF_EditAnywhere | CPF_EditInstanceOnly))
            return Error(V.Line, V.Path, "property '" + V.Name + "' of " + Owner->GetName().ToStdString() +
                                             " cannot be set on a placed instance (it is " +
                                             PropertyFlagsToString(Property->GetPropertyFlags()).ToStdString() + ")");
        Out.Property = Property;
        const FPropertyType* Type = Property->GetType();
        const std::string TypeName = Type->GetName().ToStdString();
        // Has to come before the general object case below, which would take a content path for
        // the name of a placed actor.
        if (Type->Kind == EPropertyKind::Object && FAssetRegistry::IsAssetClass(Type->GetObjectClass()))
        {
            // Meshes, materials, sounds: named by content path, in the engine's text form.
            if (!V.Value.is_null() && !V.Value.is_string())
                return Error(V.Line, V.Path, "wrong value type for '" + V.Name + "' (" + TypeName +
                                                 "): expected a content path or null, got " + JsonKindName(V.Value));
            Out.Text = V.Value.is_null() ? "None" : V.Value.get<std::string>();
            // The import goes into a scratch buffer whose contents are dropped. It is done only to
            // learn now, before anything is spawned, whether the path leads to an asset of this
            // type.
            FValueBuffer Probe(Type);
            FString Why;
            if (!Type->ImportText(Out.Text.c_str(), Probe.Get(), &Why))
                return Error(V.Line, V.Path, "no " + Type->GetObjectClass()->GetName().ToStdString() + " at '" + Out.Text +
                                                 "' for '" + V.Name + "': " + Why.ToStdString());
            return true;
        }
        if (Type->Kind == EPropertyKind::Object)
        {
            // Out.Text stays empty, and ApplyValues takes empty text on an object property as a
            // null reference.
            if (V.Value.is_null())
                return true;
            if (!V.Value.is_string())
                return Error(V.Line, V.Path, "wrong value type for '" + V.Name + "' (" + TypeName +
                                                 "): expected the name of a placed actor or null, got " + JsonKindName(V.Value));
            const std::string Name = V.Value.get<std::string>();
            auto It = ActorIndex.find(Name);
            if (It == ActorIndex.end())
                return Error(V.Line, V.Path, "no placed actor named '" + Name + "' for '" + V.Name + "'");
            // Target is null when that actor's own class was refused. This has been reported
            // already, so the reference raises no second error.
            UClass* Target = ActorClasses[size_t(It->second)];
            if (Target && !Target->IsChildOf(Type->GetObjectClass()))
                return Error(V.Line, V.Path, "actor '" + Name + "' is a " + Target->GetName().ToStdString() + ", not a " +
                                                 Type->GetObjectClass()->GetName().ToStdString() + " as '" + V.Name + "' needs");
            // A position and not a pointer, because no actor exists yet; Spawn fills its list in
            // the same order.
            Out.ActorRef = It->second;
            return true;
        }
        // JsonToText would refuse these too, but with a message about item values rather than
        // about the property.
        if (Type->Kind == EPropertyKind::Array && Type->GetInner() && Type->GetInner()->Kind == EPropertyKind::Object)
            return Error(V.Line, V.Path, "'" + V.Name + "' is an array of object references, which a level file cannot set");
        std::string Expected;
        if (!JsonToText(Type, V.Value, Out.Text, Expected))
            return Error(V.Line, V.Path, "wrong value type for '" + V.Name + "' (" + TypeName + "): expected " + Expected +
                                             ", got " + JsonKindName(V.Value));
        // The JSON type fits by now. What is refused here is the value itself, so the message
        // quotes it.
        if (!ToEngineText(Type, Out.Text, Out.Text))
            return Error(V.Line, V.Path, "value " + V.Value.dump() + " is not a valid " + TypeName + " for '" + V.Name + "'");
        return true;
    }

    // Looks the name up among the subobjects of the class's default object, as no instance exists
    // yet. Spawn repeats the lookup on the spawned actor and uses the result without a null test,
    // so the two lookups have to stay alike.
    bool Component(UClass* ActorClass, const FLevelComponentDesc& Desc, FResolvedComponent& Out)
    {
        // Set before any return, so that even a refused component entry has its description.
        Out.Desc = &Desc;
        UObject* Defaults = ActorClass->GetDefaultObject();
        TArray<UObject*> Subobjects;
        if (Defaults)
            GetObjectsWithOuter(Defaults, Subobjects, false);
        UObject* Found = nullptr;
        for (UObject* Sub : Subobjects)
            if (Sub->GetFName() == FName(Desc.Name.c_str()))
                Found = Sub;
        if (!Found)
        {
            std::string Known;
            for (UObject* Sub : Subobjects)
                Known += (Known.empty() ? "" : ", ") + Sub->GetName().ToStdString();
            return Error(Desc.Line, Desc.Path, "unknown component '" + Desc.Name + "' of " + ActorClass->GetName().ToStdString() +
                                                   " (its components: " + (Known.empty() ? "none" : Known) + ")");
        }
        // These test whether the settings were given, not their values: "visible": false counts as
        // a setting.
        const bool bSceneSettings = Desc.Location || Desc.Rotation || Desc.Scale || Desc.bVisible;
        // Components without a transform can still take properties; only the placement settings
        // and visibility are refused.
        if (bSceneSettings && !Found->IsA(USceneComponent::StaticClass()))
            return Error(Desc.Line, Desc.Path, "component '" + Desc.Name + "' is a " + Found->GetClass()->GetName().ToStdString() +
                                                   ", which has no transform or visibility");
        bool bOk = true;
        // Goes through all properties even after one failed, so that each gets its own error.
        for (const FLevelValue& V : Desc.Properties)
        {
            FResolvedValue R;
            if (Value(Found->GetClass(), V, R))
                Out.Values.push_back(R);
            else
                bOk = false;
        }
        return bOk;
    }
};
}

// Out keeps pointers into Level, down to single actors and components. Level must therefore
// outlive Out, and its lists must not change in between.
bool FLevelLoader::Check(const FLevelDesc& Level, FResolvedLevel& Out, std::vector<FLevelError>& Errors)
{
    Out = FResolvedLevel{};
    Out.Desc = &Level;
    const size_t ErrorsBefore = Errors.size();
    FChecker C{Level, Errors, {}, {}};

    if (!Level.LevelScriptClass.empty())
        Out.LevelScriptClass = C.ResolveClass(Level.LevelScriptClass, Level.LevelScriptLine, "/levelScript", "LevelScriptActor",
                                              "a level script actor class");
    if (!Level.GameModeClass.empty())
        Out.GameModeClass = C.ResolveClass(Level.GameModeClass, Level.GameModeLine, "/gameMode", "GameModeBase", "a game mode class");

    // First pass: names and classes of all actors, with no property looked at yet.
    for (size_t I = 0; I < Level.Actors.size(); ++I)
    {
        const FLevelActorDesc& A = Level.Actors[I];
        C.ActorIndex[A.Name] = int(I);
        UClass* Class = C.ResolveClass(A.Class, A.ClassLine, A.Path + "/class", "Actor", "an actor class");
        if (Class && Class->HasAnyClassFlags(CLASS_NotPlaceable))
        {
            C.Error(A.ClassLine, A.Path + "/class", "class '" + A.Class + "' cannot be placed in a level");
            // From here on the actor counts as unresolved: its properties are skipped and
            // references to it raise no further error.
            Class = nullptr;
        }
        if (Class && Class->IsChildOf(ALevelScriptActor::StaticClass()))
        {
            C.Error(A.ClassLine, A.Path + "/class", "a level script actor is named by \"levelScript\", not placed");
            Class = nullptr;
        }
        // Null is added as well; leaving it out would shift the position of each later actor.
        C.ActorClasses.push_back(Class);
    }

    // Every board scores each step change on the one pawn: a second would count it twice.
    if (UClass* BoardClass = UClass::FindClass(FString("GX_TextActor")))
    {
        // The first board is the accepted one, and derived classes count too. With boards at
        // positions 2, 5 and 7, errors go to 5 and 7, and both name the one at 2.
        const FLevelActorDesc* First = nullptr;
        for (size_t I = 0; I < Level.Actors.size(); ++I)
        {
            if (!C.ActorClasses[I] || !C.ActorClasses[I]->IsChildOf(BoardClass))
                continue;
            const FLevelActorDesc& A = Level.Actors[I];
            if (!First)
                First = &A;
            else
                C.Error(A.ClassLine, A.Path + "/class", "a second instruction board ('" + A.Name + "'): a level holds one, and '" +
                                                            First->Name + "' (line " + std::to_string(First->ClassLine) + ") is it");
        }
    }

    // Second pass: values and components, now that a reference to any actor can be looked up.
    for (size_t I = 0; I < Level.Actors.size(); ++I)
    {
        const FLevelActorDesc& A = Level.Actors[I];
        FResolvedActor R;
        R.Desc = &A;
        R.Class = C.ActorClasses[I];
        if (R.Class)
        {
            for (const FLevelValue& V : A.Properties)
            {
                FResolvedValue Value;
                if (C.Value(R.Class, V, Value))
                    R.Values.push_back(Value);
            }
            for (const FLevelComponentDesc& Comp : A.Components)
            {
                FResolvedComponent Component;
                // The result can be dropped, because an error in the component shows in the count
                // compared at the end.
                C.Component(R.Class, Comp, Component);
                R.Components.push_back(std::move(Component));
            }
        }
        // Added even without a class, so that Out.Actors matches Level.Actors position by
        // position.
        Out.Actors.push_back(std::move(R));
    }
    return Errors.size() == ErrorsBefore;
}

namespace
{
FVector ToVector(const FLevelVector& V)
{
    return FVector(float(V.X), float(V.Y), float(V.Z));
}

// The file gives pitch, yaw and roll in that order, so [0, 90, 0] is a quarter turn about the
// vertical axis.
FRotator ToRotator(const FLevelVector& V)
{
    return FRotator(float(V.X), float(V.Y), float(V.Z));
}

// Writes by name, so each object hears of its new values (a mesh or a box size set here
// builds its collision from them).
void ApplyValues(UObject* Object, const std::vector<FResolvedValue>& Values, const std::vector<AActor*>& Spawned)
{
    for (const FResolvedValue& V : Values)
    {
        const FName Name = V.Property->GetFName();
        // Only a null actor reference has an object type and empty text; a null asset carries
        // "None" and goes through the text import. An empty string for a property of another kind
        // is a real value and is written as text.
        if (V.ActorRef >= 0 || (V.Text.empty() && V.Property->GetType()->Kind == EPropertyKind::Object))
            SetPropertyValue(Object, Name, static_cast<UObject*>(V.ActorRef >= 0 ? Spawned[size_t(V.ActorRef)] : nullptr));
        else
            SetPropertyValueFromText(Object, Name, FString(V.Text.c_str())); // checked before anything was spawned
    }
}

// Finds direct subobjects by name, or returns null.
UObject* FindComponent(AActor* Actor, const std::string& Name)
{
    TArray<UObject*> Subobjects;
    GetObjectsWithOuter(Actor, Subobjects, false);
    for (UObject* Sub : Subobjects)
        if (Sub->GetFName() == FName(Name.c_str()))
            return Sub;
    return nullptr;
}
}

// Needs a Level that Check accepted, since the classes and values are used here without further
// tests. On success Spawned holds the actors in file order; on failure it is empty and the actors
// spawned so far have been destroyed.
bool FLevelLoader::Spawn(UWorld* World, const FResolvedLevel& Level, std::vector<AActor*>& Spawned, std::vector<FLevelError>& Errors)
{
    Spawned.clear();
    const FLevelDesc& Desc = *Level.Desc;
    // Not entered in Spawned, where it would shift the positions that ActorRef counts by.
    World->SpawnLevelScriptActor(Level.LevelScriptClass ? Level.LevelScriptClass : ALevelScriptActor::StaticClass());

    // Every actor exists (construction deferred) before any property is applied, so that
    // references between placed actors resolve whatever their order in the file.
    std::vector<FTransform> Transforms;
    for (const FResolvedActor& A : Level.Actors)
    {
        const FTransform Transform(ToRotator(A.Desc->Rotation), ToVector(A.Desc->Location), ToVector(A.Desc->Scale));
        FActorSpawnParameters Params;
        Params.Name = FName(A.Desc->Name.c_str());
        Params.bDeferConstruction = true;
        // An actor placed so that it overlaps another is spawned all the same, where it stands.
        Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
        AActor* Actor = World->SpawnActor(A.Class, &Transform, Params);
        if (!Actor)
        {
            Errors.push_back({Desc.File, A.Desc->Line, A.Desc->Path, "the world refused to spawn '" + A.Desc->Name + "'"});
            // No property has been written yet at this point, so undoing means only destroying
            // what was spawned.
            for (AActor* Done : Spawned)
                Done->Destroy();
            Spawned.clear();
            return false;
        }
        Spawned.push_back(Actor);
        // Kept because FinishSpawning needs the same transform again at the end.
        Transforms.push_back(Transform);
    }

    // Spawned is complete now, so an ActorRef may point forward as well as back.
    for (size_t I = 0; I < Level.Actors.size(); ++I)
    {
        const FResolvedActor& A = Level.Actors[I];
        AActor* Actor = Spawned[I];
        ApplyValues(Actor, A.Values, Spawned);
        for (const FResolvedComponent& C : A.Components)
        {
            UObject* Component = FindComponent(Actor, C.Desc->Name);
            ApplyValues(Component, C.Values, Spawned);
            // The cast gives null for components without a transform; Check has already refused
            // placement settings on those.
            if (USceneComponent* Scene = Cast<USceneComponent>(Component))
            {
                // Only settings written in the file are applied; the others keep what the actor's
                // class gave the component.
                if (C.Desc->Location)
                    Scene->SetRelativeLocation(ToVector(*C.Desc->Location));
                if (C.Desc->Rotation)
                    Scene->SetRelativeRotation(ToRotator(*C.Desc->Rotation));
                if (C.Desc->Scale)
                    Scene->SetRelativeScale3D(ToVector(*C.Desc->Scale));
                if (C.Desc->bVisible)
                    Scene->SetVisibility(*C.Desc->bVisible, true);
            }
        }
    }
    // A separate loop, so that construction of the first actor already finds the values of the
    // last one in place.
    for (size_t I = 0; I < Spawned.size(); ++I)
        Spawned[I]->FinishSpawning(Transforms[I]);
    return true;
}
}
