/*
 * Keeps the run-time descriptions of classes, enums and functions in one registry and answers
 * lookups on them. Static initialisers queue function pointers; ProcessAll later calls them to
 * create the classes and enums, and then has the classes fill in their flags, properties and
 * functions, supers first. AddParam lays out the memory block through which a function's arguments
 * and result pass. Member lookups start at the class itself and climb its supers, so the most
 * derived match wins.
 */
#include "Core/Class.h"
#include "Core/Package.h"

#include <vector>

namespace
{
// Storage and EnumStorage own the objects; All and AllEnums list the same objects as raw pointers
// in creation order. Growing a vector of unique_ptr moves the owners but not the objects, so
// pointers handed out earlier stay valid.
struct FClassRegistry
{
    std::vector<std::unique_ptr<UClass>> Storage;
    TArray<UClass*> All;
    std::vector<std::unique_ptr<UEnum>> EnumStorage;
    TArray<UEnum*> AllEnums;
    // A queued pair holds a class function or an enum function; the registration macros pass null
    // for the other.
    std::vector<std::pair<UClass* (*)(), UEnum* (*)()>> Queue;
    bool bQueueProcessed = false;
};

FClassRegistry& Registry()
{
    // Built on first use, because registrations in other source files reach it during static
    // initialisation, whose order between files is not fixed.
    static FClassRegistry Instance;
    return Instance;
}

// The text follows the order of Names, not the order of the bits. A set bit with no entry in Names
// is left out, and no match at all gives an empty string.
template <typename Flag>
FString FlagsToString(uint64 Flags, std::initializer_list<std::pair<Flag, const char*>> Names)
{
    FString Out;
    for (const auto& [Bit, Name] : Names)
    {
        if (Flags & uint64(Bit))
        {
            if (!Out.IsEmpty()) Out += "|";
            Out += Name;
        }
    }
    return Out;
}
}

const char* LexToString(EAccess Access)
{
    switch (Access)
    {
    case EAccess::Public: return "public";
    case EAccess::Protected: return "protected";
    case EAccess::Private: return "private";
    }
    // Reached only by a value that is none of the enumerators.
    return "public";
}

FString PropertyFlagsToString(uint64 Flags)
{
    return FlagsToString<EPropertyFlags>(Flags, {{CPF_EditAnywhere, "EditAnywhere"},
                                                 {CPF_EditDefaultsOnly, "EditDefaultsOnly"},
                                                 {CPF_EditInstanceOnly, "EditInstanceOnly"},
                                                 {CPF_VisibleAnywhere, "VisibleAnywhere"},
                                                 {CPF_VisibleDefaultsOnly, "VisibleDefaultsOnly"},
                                                 {CPF_VisibleInstanceOnly, "VisibleInstanceOnly"},
                                                 {CPF_BlueprintReadWrite, "BlueprintReadWrite"},
                                                 {CPF_BlueprintReadOnly, "BlueprintReadOnly"},
                                                 {CPF_Parm, "Parm"},
                                                 {CPF_OutParm, "OutParm"},
                                                 {CPF_ReturnParm, "ReturnParm"},
                                                 {CPF_ConstParm, "ConstParm"},
                                                 {CPF_ReferenceParm, "ReferenceParm"}});
}

FString FunctionFlagsToString(uint32 Flags)
{
    return FlagsToString<EFunctionFlags>(Flags, {{FUNC_Final, "Final"},
                                                 {FUNC_Native, "Native"},
                                                 {FUNC_Event, "Event"},
                                                 {FUNC_Public, "Public"},
                                                 {FUNC_Protected, "Protected"},
                                                 {FUNC_Private, "Private"},
                                                 {FUNC_BlueprintCallable, "BlueprintCallable"},
                                                 {FUNC_BlueprintPure, "BlueprintPure"},
                                                 {FUNC_BlueprintEvent, "BlueprintEvent"},
                                                 {FUNC_Const, "Const"},
                                                 {FUNC_HasOutParms, "HasOutParms"},
                                                 {FUNC_Static, "Static"}});
}

FString ClassFlagsToString(uint32 Flags)
{
    return FlagsToString<EClassFlags>(Flags, {{CLASS_Abstract, "Abstract"},
                                              {CLASS_Native, "Native"},
                                              {CLASS_Config, "Config"},
                                              {CLASS_Transient, "Transient"},
                                              {CLASS_NotPlaceable, "NotPlaceable"},
                                              {CLASS_Interface, "Interface"},
                                              {CLASS_MinimalAPI, "MinimalAPI"},
                                              {CLASS_RequiredAPI, "RequiredAPI"},
                                              {CLASS_DefaultConfig, "DefaultConfig"},
                                              {CLASS_Const, "Const"}});
}

// --- UFunction ---

void UFunction::AddParam(FName ParamName, const FPropertyType* Type, uint64 Flags)
{
    // Rounds the end of the block up to the type's alignment. After a 1-byte parameter, one of
    // size and alignment 8 gets (1 + 7) / 8 * 8 = 8, and ParmsSize becomes 16.
    const size_t Offset = (ParmsSize + Type->Align - 1) / Type->Align * Type->Align;
    Params.Add(std::make_unique<FParamProperty>(ParamName, Type, Flags, Offset));
    FParamProperty* Param = Params.Last().get();
    ParamPointers.Add(Param);
    Offsets.Add(Offset);
    // The result must be added last: NumParms subtracts one for it, and GetSignatureText lists
    // only the first NumParms entries.
    if (Flags & CPF_ReturnParm) ReturnProperty = Param;
    if (Flags & CPF_OutParm) FunctionFlags |= FUNC_HasOutParms;
    ParmsSize = Offset + Type->Size;
    ParmsAlign = std::max(ParmsAlign, Type->Align);
}

const FParamProperty* UFunction::FindParam(FName ParamName) const
{
    for (const FParamProperty* Param : ParamPointers)
    {
        if (Param->GetFName() == ParamName) return Param;
    }
    return nullptr;
}

FString FParamProperty::GetCPPParamType() const
{
    FString Out;
    if (HasAnyPropertyFlags(CPF_ConstParm)) Out += "const ";
    Out += GetCPPType();
    // A const reference carries CPF_ReferenceParm and a non-const one CPF_OutParm, so either flag
    // means the parameter was declared with an ampersand.
    if (HasAnyPropertyFlags(CPF_ReferenceParm | CPF_OutParm)) Out += "&";
    return Out;
}

FString UFunction::GetSignatureText() const
{
    FString Out = (ReturnProperty ? ReturnProperty->GetCPPType() : FString("void")) + " " + GetName() + "(";
    for (int32 I = 0; I < NumParms(); ++I)
    {
        if (I > 0) Out += ", ";
        Out += ParamPointers[I]->GetCPPParamType() + " " + ParamPointers[I]->GetName();
    }
    return Out + ")";
}

// --- UEnum ---

UEnum* UEnum::CreateNativeImpl(const char* CppName, const char* InPackageName, const TArray<std::pair<FString, int64>>& Values)
{
    FClassRegistry& R = Registry();
    R.EnumStorage.push_back(std::make_unique<UEnum>());
    UEnum* Enum = R.EnumStorage.back().get();
    Enum->Name = FName(CppName);
    Enum->PackageName = InPackageName;
    for (const auto& [EntryName, Value] : Values)
    {
        // Entries are stored under their qualified name, so "Open" in EGrip_Code becomes
        // "EGrip_Code::Open". The name lookups below rely on that form.
        Enum->Entries.Add({FName(FString(CppName) + "::" + EntryName), Value});
    }
    R.AllEnums.Add(Enum);
    return Enum;
}

UPackage* UEnum::GetPackage() const { return UPackage::FindOrCreate(PackageName); }

FName UEnum::GetNameByValue(int64 Value) const
{
    // When two enumerators share a value, the one listed first gives the name.
    for (const auto& [EntryName, EntryValue] : Entries)
    {
        if (EntryValue == Value) return EntryName;
    }
    return FName();
}

FString UEnum::GetNameStringByValue(int64 Value) const
{
    const FName Full = GetNameByValue(Value);
    if (Full.IsNone()) return FString();
    FString Short;
    return Full.ToString().Split("::", nullptr, &Short) ? Short : Full.ToString();
}

int64 UEnum::GetValueByName(FName EnumName) const
{
    // Qualifies a short name: "Open" becomes "EGrip_Code::Open". A name that is already qualified
    // gets a doubled prefix here and matches through the direct comparison with EnumName instead.
    const FName Full(GetName() + "::" + EnumName.ToString());
    for (const auto& [EntryName, Value] : Entries)
    {
        if (EntryName == EnumName || EntryName == Full) return Value;
    }
    return INDEX_NONE;
}

const TArray<UEnum*>& UEnum::GetAllEnums() { return Registry().AllEnums; }

// --- UClass ---

UClass* UClass::Allocate(const char* InCppName, const char* InPackageName, UClass* InSuper, UObject* (*InConstructor)(),
                         void (*InRegister)(UClass*), bool bAbstract)
{
    FClassRegistry& R = Registry();
    R.Storage.push_back(std::make_unique<UClass>());
    UClass* Class = R.Storage.back().get();
    Class->CppName = InCppName;
    // "ATP_MotionController" registers as "TP_MotionController". The length test keeps a
    // one-letter name from becoming empty.
    const bool bPrefixed = Class->CppName.Len() > 1 && (Class->CppName[0] == 'A' || Class->CppName[0] == 'U');
    Class->Name = FName(bPrefixed ? Class->CppName.Mid(1) : Class->CppName);
    Class->PackageName = InPackageName;
    Class->SuperClass = InSuper;
    Class->ClassConstructor = InConstructor;
    Class->RegisterFn = InRegister;
    if (bAbstract) Class->ClassFlags |= CLASS_Abstract;
    R.All.Add(Class);
    // Until ProcessAll has finished, a new class is only recorded here; after that, its reflection
    // is built as soon as it is created.
    if (R.bQueueProcessed)
    {
        Class->BuildReflection();
    }
    return Class;
}

void UClass::BuildReflection()
{
    // Building twice would run RegisterFn again and trip the duplicate checks in AddProperty and
    // AddFunction. The second flag stops a call that comes back to this class while it is still
    // being built.
    if (bReflectionBuilt || bBuildingReflection)
    {
        return;
    }
    bBuildingReflection = true;
    if (SuperClass)
    {
        // The super must be complete first, since its flags, config name and ClassWithin are
        // copied down below.
        SuperClass->BuildReflection();
    }
    ClassFlags |= CLASS_Native;
    if (RegisterFn)
    {
        RegisterFn(this);
    }
    if (SuperClass)
    {
        // Flags are added, so a subclass cannot drop one it inherits. From a super with
        // CLASS_Config and CLASS_Abstract, only CLASS_Config comes down; abstractness is decided
        // per class in Allocate.
        ClassFlags |= SuperClass->ClassFlags & (CLASS_Inherit | CLASS_Interface);
    }
    // A config name set by the class's own registration stays; otherwise the nearest super's
    // choice applies, and a root class falls back to "Engine".
    if (!bConfigSet)
    {
        ClassConfigName = SuperClass ? SuperClass->ClassConfigName : FName("Engine");
    }
    if (!ClassWithin && SuperClass)
    {
        ClassWithin = SuperClass->ClassWithin;
    }
    bBuildingReflection = false;
    bReflectionBuilt = true;
}

void UClass::BuildAllReflection()
{
    // Copy: building may create classes that were not asked for yet.
    const TArray<UClass*> Snapshot = Registry().All;
    for (UClass* Class : Snapshot)
    {
        Class->BuildReflection();
    }
}

void UClass::AddProperty(std::unique_ptr<FProperty> Property)
{
    // Only this class's own list is checked, so a subclass may register a name its super already
    // uses; FindPropertyByName then returns the subclass's property.
    checkf(!PropertyPointers.ContainsByPredicate([&](const FProperty* P) { return P->GetFName() == Property->GetFName(); }),
           TEXT("%s registers the property %s twice"), *GetName(), *Property->GetName());
    Property->OwnerClass = this;
    // The raw pointer has to be taken before the move on the next line, which leaves Property
    // empty.
    PropertyPointers.Add(Property.get());
    Properties.Add(std::move(Property));
}

void UClass::AddFunction(std::unique_ptr<UFunction> Function)
{
    checkf(!FunctionPointers.ContainsByPredicate([&](const UFunction* F) { return F->GetFName() == Function->GetFName(); }),
           TEXT("%s registers the function %s twice"), *GetName(), *Function->GetName());
    Function->OwnerClass = this;
    FunctionPointers.Add(Function.get());
    Functions.Add(std::move(Function));
}

FString UClass::GetPathName() const { return PackageName + "." + GetName(); }

FName FPropertyChangedEvent::GetPropertyName() const { return Property ? Property->GetFName() : FName(); }

UPackage* UClass::GetOuterUPackage() const { return UPackage::FindOrCreate(PackageName); }

// A class counts as a child of itself. A null SomeBase gives false, since the loop ends before C
// is null in the comparison.
bool UClass::IsChildOf(const UClass* SomeBase) const
{
    for (const UClass* C = this; C; C = C->SuperClass)
    {
        if (C == SomeBase) return true;
    }
    return false;
}

FProperty* UClass::FindPropertyByName(FName PropertyName) const
{
    for (const UClass* C = this; C; C = C->SuperClass)
    {
        for (FProperty* Property : C->PropertyPointers)
        {
            if (Property->GetFName() == PropertyName) return Property;
        }
    }
    return nullptr;
}

UFunction* UClass::FindFunctionByName(FName FunctionName, EIncludeSuperFlag Super) const
{
    // With ExcludeSuper the step expression yields null, so the loop runs once, for this class
    // alone.
    for (const UClass* C = this; C; C = Super == EIncludeSuperFlag::IncludeSuper ? C->SuperClass : nullptr)
    {
        for (UFunction* Function : C->FunctionPointers)
        {
            if (Function->GetFName() == FunctionName) return Function;
        }
    }
    // Interfaces come in a second pass, so a function registered on the class or on a searched
    // super wins over an interface function of the same name.
    for (const UClass* C = this; C; C = Super == EIncludeSuperFlag::IncludeSuper ? C->SuperClass : nullptr)
    {
        for (const FImplementedInterface& Interface : C->Interfaces)
        {
            // This call uses the default IncludeSuper, so an interface's own supers are searched
            // even when the caller asked for ExcludeSuper.
            if (UFunction* Function = Interface.Class->FindFunctionByName(FunctionName)) return Function;
        }
    }
    return nullptr;
}

bool UClass::ImplementsInterface(const UClass* InterfaceClass) const
{
    if (!InterfaceClass)
    {
        return false;
    }
    for (const UClass* C = this; C; C = C->SuperClass)
    {
        for (const FImplementedInterface& Interface : C->Interfaces)
        {
            // Implementing an interface also counts as implementing the interfaces it derives
            // from.
            if (Interface.Class->IsChildOf(InterfaceClass)) return true;
        }
    }
    return false;
}

void* UClass::GetInterfaceAddress(UObject* Object, const UClass* InterfaceClass) const
{
    for (const UClass* C = this; C; C = C->SuperClass)
    {
        for (const FImplementedInterface& Interface : C->Interfaces)
        {
            // Needs the exact interface, unlike ImplementsInterface: the cast yields a pointer to
            // that one native type, and a void pointer cannot be adjusted to a base afterwards.
            // Object must be an instance of this class, because the cast is unchecked.
            if (Interface.Class == InterfaceClass && Interface.CastToInterface) return Interface.CastToInterface(Object);
        }
    }
    return nullptr;
}

UClass* UClass::FindClass(const FString& NameOrPath)
{
    // A dot marks the text as a path, which is compared with the package and name together.
    // Without one, the first class created with that registered or C++ name is returned.
    const bool bPath = NameOrPath.Contains(".");
    for (UClass* Class : Registry().All)
    {
        if (bPath ? Class->GetPathName() == NameOrPath : (Class->GetName() == NameOrPath || Class->GetCppName() == NameOrPath))
        {
            return Class;
        }
    }
    return nullptr;
}

// This is the live list, which grows when a class is created, so a loop that may create classes
// should work on a copy, as BuildAllReflection does.
const TArray<UClass*>& UClass::GetAllClasses() { return Registry().All; }

// --- Deferred registration ---

FDeferredRegistration::FDeferredRegistration(UClass* (*ClassFn)(), UEnum* (*EnumFn)())
{
    // Only the pointers are stored; calling them now could reach statics in other source files
    // that are not yet initialised.
    Registry().Queue.emplace_back(ClassFn, EnumFn);
}

void FDeferredRegistration::ProcessAll()
{
    FClassRegistry& R = Registry();
    // The called functions must not queue further registrations, since growing the vector would
    // invalidate this loop. A class already created as another's super is simply returned again by
    // its function.
    for (const auto& [ClassFn, EnumFn] : R.Queue)
    {
        if (ClassFn) ClassFn();
        if (EnumFn) EnumFn();
    }
    // Waits for the whole queue, so that registration code finds the queued classes and enums
    // already created.
    UClass::BuildAllReflection();
    R.bQueueProcessed = true;
}
