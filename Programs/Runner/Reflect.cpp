/*
 * Prints what reflection knows about one class or a whole package, as indented text or as JSON.
 * ReflectCommand parses the arguments, starts the engine and hands over to RunReflect, which finds
 * the class or walks the package and passes each class to PrintClass or ClassJson. Those two
 * writers share the helpers for subobjects and inherited properties but build their output
 * separately, so a new detail has to be added to both. Results go to Out and messages to Err, so
 * JSON on Out is not mixed with error text, and the returned number is the exit code.
 */
#include "Runner/Reflect.h"
#include "Core/EngineLoop.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <ostream>

namespace
{
using nlohmann::ordered_json;

// Cuts a joined flag string at each bar into a JSON array. "A|B" first gives Head "A" and Rest
// "B"; "B" has no bar, so it is taken whole. An empty string skips the loop and gives an empty
// array, not null.
ordered_json FlagList(const FString& Joined)
{
    ordered_json List = ordered_json::array();
    FString Rest = Joined, Head;
    while (!Rest.IsEmpty())
    {
        if (!Rest.Split("|", &Head, &Rest))
        {
            Head = Rest;
            // Split found no bar, so this was the last piece; without emptying Rest the loop would
            // never end.
            Rest.Reset();
        }
        List.push_back(Head.ToStdString());
    }
    return List;
}

// The two leading spaces belong to the result, so an item without flags leaves no trailing gap or
// empty brackets on its line.
FString Bracketed(const FString& Flags) { return Flags.IsEmpty() ? FString() : "  [" + Flags + "]"; }

// A class without a superclass reads "(none)" in the text output, where ClassJson writes null.
FString BaseName(const UClass* Class) { return Class->GetSuperClass() ? Class->GetSuperClass()->GetCppName() : FString("(none)"); }

FString InterfaceNames(const UClass* Class)
{
    FString Out;
    for (const UClass::FImplementedInterface& Interface : Class->GetOwnInterfaces())
    {
        if (!Out.IsEmpty()) Out += ", ";
        Out += Interface.Class->GetCppName();
    }
    return Out;
}

// A default subobject of the class's default object, with the reflected member that holds
// it (and the class that declares the member, when it is a base's).
struct FSubobject
{
    // Not owned: the pointer refers to a live engine object, so an entry must not outlive the
    // engine run.
    const UObject* Object = nullptr;
    // Null when no reflected object property on the class or its bases points at the part; both
    // writers handle that case.
    const FProperty* Member = nullptr;
};

// Finds the member by comparing pointers: it reads each object property out of the default object
// and looks for the one whose value is Sub. The walk goes from the class up through its bases, so
// if two members hold the same part, the one declared nearest to Class is reported.
const FProperty* HolderOf(const UClass* Class, const UObject* Defaults, const UObject* Sub)
{
    for (const UClass* C = Class; C; C = C->GetSuperClass())
    {
        for (const FProperty* Property : C->GetOwnProperties())
        {
            // The kind must be tested first, because the cast on the next line reads the
            // property's memory as an object pointer, which would be wrong for a number or a
            // struct.
            if (Property->GetType()->Kind == EPropertyKind::Object &&
                *static_cast<UObject* const*>(Property->ContainerPtrToValuePtr(Defaults)) == Sub)
            {
                return Property;
            }
        }
    }
    return nullptr;
}

// Collects the parts from the class default object, which already holds what the constructors of
// the class and its bases built. Parts created by a base are therefore listed too, and HolderOf
// tells which class declares their member.
TArray<FSubobject> Subobjects(const UClass* Class)
{
    TArray<FSubobject> Out;
    // The false asks for the default object only if it exists, so listing a class does not
    // construct one. The const_cast is needed because GetDefaultObject is not a const method.
    const UObject* Defaults = const_cast<UClass*>(Class)->GetDefaultObject(false);
    if (!Defaults)
    {
        // Without a default object the class is shown with no subobjects rather than as an error.
        return Out;
    }
    TArray<UObject*> Inner;
    // The last argument leaves out nested objects, so only direct children of the default object
    // are considered.
    GetObjectsWithOuter(Defaults, Inner, false);
    for (const UObject* Sub : Inner)
    {
        // A constructor may build a part and destroy it again (a base's box replaced by a capsule).
        if (Sub->HasAnyFlags(RF_DefaultSubObject) && !Sub->IsPendingKill())
        {
            Out.Add({Sub, HolderOf(Class, Defaults, Sub)});
        }
    }
    return Out;
}

// What a level may set on a placed instance that the class's bases declare.
TArray<const FProperty*> InheritedLevelProperties(const UClass* Class)
{
    TArray<const FProperty*> Out;
    // Starts at the superclass because the writers list the class's own properties separately. The
    // nearest base comes first, and a root class gives an empty list.
    for (const UClass* C = Class->GetSuperClass(); C; C = C->GetSuperClass())
    {
        for (const FProperty* Property : C->GetOwnProperties())
        {
            // Either flag is enough; a property with neither is left out.
            if (Property->HasAnyPropertyFlags(CPF_EditAnywhere | CPF_EditInstanceOnly))
            {
                Out.Add(Property);
            }
        }
    }
    return Out;
}

// Property must not be null here; PrintClass calls this for a part only after checking that it has
// a member.
FString InheritedMark(const UClass* Class, const FProperty* Property)
{
    return Property->GetOwnerClass() == Class ? FString() : "  (inherited from " + Property->GetOwnerClass()->GetCppName() + ")";
}

// Unlike InheritedMark this accepts a null property, since ClassJson passes Part.Member unchecked.
// The result is null both for no member and for a member the class declares itself; the "member"
// key beside it tells the two apart.
ordered_json InheritedFrom(const UClass* Class, const FProperty* Property)
{
    return Property && Property->GetOwnerClass() != Class ? ordered_json(Property->GetOwnerClass()->GetCppName().ToStdString())
                                                           : ordered_json();
}

void PrintClass(const UClass* Class, std::ostream& Out)
{
    Out << "class " << *Class->GetCppName() << " : " << *BaseName(Class) << "\n";
    Out << "  name: " << *Class->GetName() << "  path: " << *Class->GetPathName() << "\n";
    Out << "  flags: " << *ClassFlagsToString(Class->GetClassFlags()) << "  config: " << *Class->GetConfigName().ToString() << "\n";
    if (const UClass* Within = Class->GetClassWithin())
    {
        Out << "  within: " << *Within->GetCppName() << "\n";
    }
    if (!Class->GetOwnInterfaces().IsEmpty())
    {
        Out << "  implements: " << *InterfaceNames(Class) << "\n";
    }
    // Counts and lists only what the class itself declares; editable properties of its bases
    // follow in their own section at the end.
    Out << "  properties: " << Class->GetOwnProperties().Num() << "\n";
    for (const FProperty* Property : Class->GetOwnProperties())
    {
        Out << "    " << *Property->GetCPPType() << " " << *Property->GetName() << "  " << LexToString(Property->GetAccess())
            << *Bracketed(PropertyFlagsToString(Property->GetPropertyFlags())) << "\n";
    }
    Out << "  functions: " << Class->GetOwnFunctions().Num() << "\n";
    for (const UFunction* Function : Class->GetOwnFunctions())
    {
        Out << "    " << *Function->GetSignatureText() << *Bracketed(FunctionFlagsToString(Function->GetFunctionFlags())) << "\n";
    }
    // Gathered before printing because the count goes out ahead of the entries.
    const TArray<FSubobject> Parts = Subobjects(Class);
    Out << "  subobjects: " << Parts.Num() << "\n";
    for (const FSubobject& Part : Parts)
    {
        Out << "    " << *Part.Object->GetName() << "  " << *Part.Object->GetClass()->GetCppName() << "  ";
        if (Part.Member)
        {
            Out << "held by " << *Part.Member->GetName() << *InheritedMark(Class, Part.Member) << "\n";
        }
        else
        {
            Out << "held by no reflected member\n";
        }
    }
    const TArray<const FProperty*> Inherited = InheritedLevelProperties(Class);
    Out << "  inherited properties a level may set: " << Inherited.Num() << "\n";
    for (const FProperty* Property : Inherited)
    {
        Out << "    " << *Property->GetCPPType() << " " << *Property->GetName() << "  " << LexToString(Property->GetAccess())
            << *Bracketed(PropertyFlagsToString(Property->GetPropertyFlags())) << *InheritedMark(Class, Property) << "\n";
    }
}

// Builds one object per class, with the keys in the order they are assigned here, because
// ordered_json keeps insertion order. Missing single values are written as null and empty lists as
// [], so every class has the same set of keys.
ordered_json ClassJson(const UClass* Class)
{
    ordered_json J;
    J["name"] = Class->GetName().ToStdString();
    J["cppName"] = Class->GetCppName().ToStdString();
    J["path"] = Class->GetPathName().ToStdString();
    J["base"] = Class->GetSuperClass() ? ordered_json(Class->GetSuperClass()->GetCppName().ToStdString()) : ordered_json();
    J["flags"] = FlagList(ClassFlagsToString(Class->GetClassFlags()));
    J["config"] = Class->GetConfigName().ToString().ToStdString();
    J["within"] = Class->GetClassWithin() ? ordered_json(Class->GetClassWithin()->GetCppName().ToStdString()) : ordered_json();
    // Assigned before the loop so that a class without interfaces still gets an empty array; the
    // other lists below do the same.
    J["interfaces"] = ordered_json::array();
    for (const UClass::FImplementedInterface& Interface : Class->GetOwnInterfaces())
    {
        J["interfaces"].push_back(Interface.Class->GetCppName().ToStdString());
    }
    J["properties"] = ordered_json::array();
    for (const FProperty* Property : Class->GetOwnProperties())
    {
        // A braced list made up of pairs that start with a string becomes a JSON object, so each
        // push_back adds one object to the array.
        J["properties"].push_back({{"name", Property->GetName().ToStdString()},
                                   {"type", Property->GetCPPType().ToStdString()},
                                   {"specifiers", FlagList(PropertyFlagsToString(Property->GetPropertyFlags()))},
                                   {"access", LexToString(Property->GetAccess())}});
    }
    J["functions"] = ordered_json::array();
    for (const UFunction* Function : Class->GetOwnFunctions())
    {
        ordered_json Params = ordered_json::array();
        for (int32 I = 0; I < Function->NumParms(); ++I)
        {
            const FParamProperty* Param = Function->GetParams()[I];
            Params.push_back({{"name", Param->GetName().ToStdString()}, {"type", Param->GetCPPParamType().ToStdString()}});
        }
        J["functions"].push_back({{"name", Function->GetName().ToStdString()},
                                  {"parameters", Params},
                                  {"return", Function->GetReturnProperty() ? ordered_json(Function->GetReturnProperty()->GetCPPType().ToStdString())
                                                                           : ordered_json()},
                                  {"flags", FlagList(FunctionFlagsToString(Function->GetFunctionFlags()))}});
    }
    J["subobjects"] = ordered_json::array();
    for (const FSubobject& Part : Subobjects(Class))
    {
        J["subobjects"].push_back({{"name", Part.Object->GetName().ToStdString()},
                                   {"class", Part.Object->GetClass()->GetCppName().ToStdString()},
                                   {"member", Part.Member ? ordered_json(Part.Member->GetName().ToStdString()) : ordered_json()},
                                   {"inheritedFrom", InheritedFrom(Class, Part.Member)}});
    }
    J["inheritedProperties"] = ordered_json::array();
    for (const FProperty* Property : InheritedLevelProperties(Class))
    {
        J["inheritedProperties"].push_back({{"name", Property->GetName().ToStdString()},
                                            {"type", Property->GetCPPType().ToStdString()},
                                            {"specifiers", FlagList(PropertyFlagsToString(Property->GetPropertyFlags()))},
                                            {"access", LexToString(Property->GetAccess())},
                                            {"inheritedFrom", InheritedFrom(Class, Property)}});
    }
    return J;
}

// Sorts a local copy, so the package's own class order is untouched. Ignoring case gives a listing
// ordered by letters rather than by capitals.
TArray<UClass*> SortedClasses(const UPackage* Package)
{
    TArray<UClass*> Classes = Package->GetClasses();
    Classes.Sort([](const UClass* A, const UClass* B) { return A->GetName().Compare(B->GetName(), ESearchCase::IgnoreCase) < 0; });
    return Classes;
}
}

// Options and the class name may come in any order. OutOptions is not reset first, and after a
// failure it may already hold values from earlier arguments, so callers should use it only when
// this returns true.
bool ParseReflectArgs(const TArray<FString>& Args, FReflectOptions& OutOptions, FString& OutError)
{
    for (const FString& Arg : Args)
    {
        if (Arg.Equals("--json", ESearchCase::CaseSensitive))
        {
            OutOptions.bJson = true;
        }
        else if (Arg.StartsWith("-"))
        {
            // Testing for a leading dash before taking a class name keeps a mistyped option from
            // being looked up as a class. "--JSON" ends here too, as the match above respects
            // case.
            OutError = FString::Printf("unknown option '%s' (usage: pelmora reflect [CLASS] [--json])", *Arg);
            return false;
        }
        else if (!OutOptions.ClassName.IsEmpty())
        {
            OutError = FString::Printf("one class at a time: '%s' and '%s' (usage: pelmora reflect [CLASS] [--json])", *OutOptions.ClassName, *Arg);
            return false;
        }
        else
        {
            OutOptions.ClassName = Arg;
        }
    }
    return true;
}

int32 RunReflect(const FReflectOptions& Options, std::ostream& Out, std::ostream& Err)
{
    // With a class name given, Options.Package is not consulted; the lookup goes by the name
    // alone.
    if (!Options.ClassName.IsEmpty())
    {
        const UClass* Class = UClass::FindClass(Options.ClassName);
        if (!Class)
        {
            Err << "pelmora reflect: no class named '" << *Options.ClassName << "'\n";
            return 2;
        }
        if (Options.bJson)
        {
            Out << ClassJson(Class).dump(2) << "\n";
        }
        else
        {
            PrintClass(Class, Out);
        }
        return 0;
    }

    const UPackage* Package = UPackage::FindOrCreate(Options.Package);
    const TArray<UClass*> Classes = SortedClasses(Package);
    const TArray<UEnum*> Enums = Package->GetEnums();
    if (Options.bJson)
    {
        ordered_json J;
        J["package"] = Options.Package.ToStdString();
        J["flags"] = Package->HasAnyPackageFlags(PKG_CompiledIn) ? ordered_json::array({"CompiledIn"}) : ordered_json::array();
        J["enums"] = ordered_json::array();
        for (const UEnum* Enum : Enums)
        {
            ordered_json Values = ordered_json::array();
            for (int32 I = 0; I < Enum->NumEnums(); ++I)
            {
                Values.push_back({{"name", Enum->GetNameByIndex(I).ToString().ToStdString()}, {"value", Enum->GetValueByIndex(I)}});
            }
            J["enums"].push_back({{"name", Enum->GetName().ToStdString()}, {"values", Values}});
        }
        J["classes"] = ordered_json::array();
        for (const UClass* Class : Classes)
        {
            J["classes"].push_back(ClassJson(Class));
        }
        Out << J.dump(2) << "\n";
        return 0;
    }

    // The totals belong in the heading line, so they are summed before any class is printed. Only
    // own members are added, so a member inherited by several classes is not counted repeatedly.
    int32 Properties = 0, Functions = 0;
    for (const UClass* Class : Classes)
    {
        Properties += Class->GetOwnProperties().Num();
        Functions += Class->GetOwnFunctions().Num();
    }
    Out << "package " << *Options.Package << (Package->HasAnyPackageFlags(PKG_CompiledIn) ? "  [CompiledIn]" : "") << ": " << Classes.Num()
        << " classes, " << Enums.Num() << " enums, " << Properties << " properties, " << Functions << " functions\n";
    for (const UEnum* Enum : Enums)
    {
        Out << "\nenum " << *Enum->GetName() << "\n";
        for (int32 I = 0; I < Enum->NumEnums(); ++I)
        {
            Out << "  " << *Enum->GetNameByIndex(I).ToString() << " = " << Enum->GetValueByIndex(I) << "\n";
        }
    }
    for (const UClass* Class : Classes)
    {
        Out << "\n";
        PrintClass(Class, Out);
    }
    return 0;
}

int32 ReflectCommand(const TArray<FString>& Args, std::ostream& Out, std::ostream& Err)
{
    FReflectOptions Options;
    FString Error;
    // Arguments are checked before the engine starts, so a bad command line fails without the cost
    // of a start.
    if (!ParseReflectArgs(Args, Options, Error))
    {
        Err << "pelmora reflect: " << *Error << "\n";
        return 2;
    }
    // Must be read before PreInit, which would otherwise hide whether the engine was already up
    // when the command was called.
    const bool bWasRunning = FEngineLoop::IsInitialized();
    if (!FEngineLoop::PreInit())
    {
        Err << "pelmora reflect: the engine did not start\n";
        return 1;
    }
    const int32 Code = RunReflect(Options, Out, Err);
    // Stops the engine only if this call started it; a caller that already had it running keeps
    // it. The exit code is taken beforehand, since RunReflect needs the engine alive.
    if (!bWasRunning)
    {
        FEngineLoop::Exit();
    }
    return Code;
}
