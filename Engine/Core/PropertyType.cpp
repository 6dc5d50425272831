/*
 * Converts reflected property values to text and back, and nulls pointers to objects that are
 * about to be freed. The scalar importers trim their input, parse into a local and write the
 * caller's value once the whole text has been accepted. Compound forms rest on SplitListText,
 * which cuts a parenthesised list at its top-level commas; ParseFields then matches the pieces to
 * expected keys and ParseFloatFields reads them as numbers. Object references go through the hook
 * table returned by AssetTextHooks, which starts out empty and has to be filled before asset paths
 * can be read.
 */
#include "Core/PropertyType.h"
#include "Core/Class.h"

#include <cerrno>
#include <cmath>
#include <cstdio>

// __cxa_demangle returns a malloc'd buffer that the caller owns, so it is freed after Out has
// taken the text. On failure the raw name is used instead, and freeing null is harmless.
FString DemangledTypeName(const std::type_info& Info)
{
    int Status = 0;
    char* Demangled = abi::__cxa_demangle(Info.name(), nullptr, nullptr, &Status);
    FString Out(Status == 0 && Demangled ? Demangled : Info.name());
    std::free(Demangled);
    return Out;
}

// Looks at the Object and Array kinds, recursing through nested arrays until it reaches object
// pointers. Array elements keep their places: a doomed entry becomes null and the array does not
// shrink.
void FPropertyType::NullReferencesTo(void* Value, const FDoomedObjects& Doomed) const
{
    if (Kind == EPropertyKind::Object)
    {
        if (UObject* Target = GetObject(Value); Target && Doomed.Contains(Target))
        {
            SetObject(Value, nullptr);
        }
    }
    else if (Kind == EPropertyKind::Array)
    {
        const FPropertyType* Inner = GetInner();
        // Decided once for the whole array, so an array of floats costs no call per element.
        if (Inner->Kind != EPropertyKind::Object && Inner->Kind != EPropertyKind::Array)
        {
            return;
        }
        const int32 Num = ArrayNum(Value);
        for (int32 I = 0; I < Num; ++I)
        {
            Inner->NullReferencesTo(ArrayElement(Value, I), Doomed);
        }
    }
}

namespace PropertyTypeDetail
{
FString ObjectPointerName(const UClass* Class) { return Class->GetCppName() + "*"; }

FString SubclassOfName(const UClass* Class) { return "TSubclassOf<" + Class->GetCppName() + ">"; }

FString EnumName(const UEnum* Enum) { return Enum->GetName(); }

namespace
{
// A null pointer is treated as empty text, so the importers built on this need no null check of
// their own.
FString Trimmed(const char* Text) { return FString(Text ? Text : "").TrimStartAndEnd(); }
}

bool ImportBool(const char* Text, bool& Out)
{
    const FString T = Trimmed(Text);
    if (T == "true" || T == "1" || T == "yes") { Out = true; return true; }
    if (T == "false" || T == "0" || T == "no") { Out = false; return true; }
    return false;
}

// Accepts a base 10 number that fills the whole text and lies in Min..Max. With an int8's limits,
// "127" passes while "128" and "12x" are refused, and Out keeps its old value.
bool ImportInteger(const char* Text, int64 Min, int64 Max, int64& Out)
{
    const FString T = Trimmed(Text);
    if (T.IsEmpty()) return false;
    char* End = nullptr;
    // strtoll sets errno on overflow but never clears it, so a stale error would otherwise reject
    // good input.
    errno = 0;
    const long long Parsed = std::strtoll(*T, &End, 10);
    if (errno != 0 || *End != '\0' || Parsed < Min || Parsed > Max) return false;
    Out = Parsed;
    return true;
}

bool ImportUnsigned(const char* Text, uint64 Max, uint64& Out)
{
    const FString T = Trimmed(Text);
    // strtoull does not fail on "-1" but wraps it to the largest value, so a minus sign has to be
    // caught here.
    if (T.IsEmpty() || T[0] == '-') return false;
    char* End = nullptr;
    errno = 0;
    const unsigned long long Parsed = std::strtoull(*T, &End, 10);
    if (errno != 0 || *End != '\0' || Parsed > Max) return false;
    Out = Parsed;
    return true;
}

bool ImportDouble(const char* Text, double& Out)
{
    FString T = Trimmed(Text);
    // Allows the C++ literal form, so "1.5f" reads as 1.5. A lone "f" becomes empty and is refused
    // on the next line.
    if (T.EndsWith("f")) T = T.Left(T.Len() - 1);
    if (T.IsEmpty()) return false;
    char* End = nullptr;
    const double Parsed = std::strtod(*T, &End);
    // Overflow makes strtod return infinity, so the finite test also covers numbers too large for
    // a double.
    if (*End != '\0' || !std::isfinite(Parsed)) return false;
    Out = Parsed;
    return true;
}

bool ImportFloat(const char* Text, float& Out)
{
    double Parsed;
    if (!ImportDouble(Text, Parsed) || std::fabs(Parsed) > double(std::numeric_limits<float>::max())) return false;
    Out = float(Parsed);
    return true;
}

FString ExportDouble(double Value) { return FString::SanitizeFloat(Value); }

// SanitizeFloat stops at float precision, so its text is kept only if it reads back as the same
// double. 0.1 passes as it is; 1.0/3 does not, and the loop adds digits until 16 of them give
// 0.3333333333333333. Seventeen significant digits are enough for any finite double.
FString ExportDoubleExact(double Value)
{
    const FString Short = FString::SanitizeFloat(Value);
    if (std::strtod(*Short, nullptr) == Value)
    {
        return Short;
    }
    char Buffer[32];
    for (int Digits = 1; Digits <= 17; ++Digits)
    {
        std::snprintf(Buffer, sizeof(Buffer), "%.*g", Digits, Value);
        if (std::strtod(Buffer, nullptr) == Value) break;
    }
    return FString(Buffer);
}

// "()" gives no items, while "(a,)" gives "a" and an empty item. OutItems is cleared once the
// outer parentheses are found, so a later failure can leave it partly filled.
bool SplitListText(const char* Text, TArray<FString>& OutItems)
{
    const FString T = Trimmed(Text);
    if (T.Len() < 2 || T[0] != '(' || T[T.Len() - 1] != ')') return false;
    const FString Body = T.Mid(1, T.Len() - 2);
    OutItems.Reset();
    if (Body.TrimStartAndEnd().IsEmpty()) return true;
    int32 Depth = 0;
    FString Current;
    for (char C : Body)
    {
        if (C == '(') ++Depth;
        // A closing parenthesis without its opener, as in "(a)b)", fails at once.
        if (C == ')' && --Depth < 0) return false;
        if (C == ',' && Depth == 0)
        {
            OutItems.Add(Current.TrimStartAndEnd());
            Current.Reset();
            continue;
        }
        Current += C;
    }
    if (Depth != 0) return false;
    OutItems.Add(Current.TrimStartAndEnd());
    return true;
}

FString ExportEnum(const UEnum* Enum, int64 Value)
{
    if (Enum && Enum->IsValidEnumValue(Value)) return Enum->GetNameByValue(Value).ToString();
    return FString::Printf("%lld", static_cast<long long>(Value));
}

bool ImportEnum(const UEnum* Enum, const char* Text, int64& Out)
{
    const FString T = Trimmed(Text);
    if (Enum)
    {
        const int64 Value = Enum->GetValueByName(FName(T));
        if (Value != INDEX_NONE)
        {
            Out = Value;
            return true;
        }
        return false;   // a reflected enum only takes its own names
    }
    return ImportInteger(*T, INT64_MIN, INT64_MAX, Out);
}

// The function-local static is built on first use, so hooks can be registered during static
// initialisation whatever the file order.
FAssetTextHooks& AssetTextHooks()
{
    static FAssetTextHooks Hooks;
    return Hooks;
}

FString ExportObject(const UObject* Object)
{
    if (!Object)
    {
        return "None";
    }
    const FAssetTextHooks& Hooks = AssetTextHooks();
    const FString Path = Hooks.PathOf ? Hooks.PathOf(Object) : FString();
    return Path.IsEmpty() ? Object->GetName() : Path;
}

// Out is written on success only, and "None" succeeds with null. OutReason is filled just when the
// load itself fails, not when the class is no asset class or a hook is unset.
bool ImportObject(const char* Text, const UClass* Class, UObject*& Out, FString* OutReason)
{
    const FString T = Trimmed(Text);
    if (T == "None" || T == "nullptr")
    {
        Out = nullptr;
        return true;
    }
    // Other objects are named by the code that owns them, not by text.
    const FAssetTextHooks& Hooks = AssetTextHooks();
    if (!Hooks.IsAssetClass || !Hooks.Load || !Hooks.IsAssetClass(Class))
    {
        return false;
    }
    FString Why;
    UObject* Asset = Hooks.Load(T, const_cast<UClass*>(Class), &Why);
    if (!Asset)
    {
        if (OutReason)
        {
            *OutReason = Why;
        }
        return false;
    }
    Out = Asset;
    return true;
}

FString ExportClass(const UClass* Class) { return Class ? Class->GetPathName() : FString("None"); }

bool ImportClass(const char* Text, const UClass* Meta, UClass*& Out)
{
    const FString T = Trimmed(Text);
    if (T == "None" || T == "nullptr")
    {
        Out = nullptr;
        return true;
    }
    UClass* Class = UClass::FindClass(T);
    if (!Class || !Class->IsChildOf(Meta)) return false;
    Out = Class;
    return true;
}
}

#include "Core/MathReflection.h"

// Fields may come in any order, and OutValues follows the order of Keys: with keys X and Y,
// "(Y=2,X=1)" gives {"1", "2"}.
bool PropertyTypeDetail::ParseFields(const char* Text, std::initializer_list<const char*> Keys, TArray<FString>& OutValues)
{
    TArray<FString> Items;
    if (!SplitListText(Text, Items) || Items.Num() != int32(Keys.size()))
    {
        return false;
    }
    OutValues.Reset();
    OutValues.SetNum(int32(Keys.size()));
    std::vector<bool> Seen(Keys.size(), false);
    for (const FString& Item : Items)
    {
        FString Key, Value;
        if (!Item.Split("=", &Key, &Value)) return false;
        Key = Key.TrimStartAndEnd();
        int32 Index = 0;
        bool bKnown = false;
        for (const char* Expected : Keys)
        {
            if (Key == Expected)
            {
                bKnown = true;
                break;
            }
            ++Index;
        }
        // The item count already equals the key count, so refusing unknown and repeated keys also
        // proves that none is missing.
        if (!bKnown || Seen[size_t(Index)]) return false;
        Seen[size_t(Index)] = true;
        OutValues[Index] = Value.TrimStartAndEnd();
    }
    return true;
}

// OutValues needs room for one float per key. Values are written as they parse, so a failure at
// the third leaves the first two changed.
bool PropertyTypeDetail::ParseFloatFields(const char* Text, std::initializer_list<const char*> Keys, float* OutValues)
{
    TArray<FString> Values;
    if (!ParseFields(Text, Keys, Values)) return false;
    for (int32 I = 0; I < Values.Num(); ++I)
    {
        if (!ImportFloat(*Values[I], OutValues[I])) return false;
    }
    return true;
}

FString PropertyTypeDetail::FloatFields(std::initializer_list<std::pair<const char*, float>> Fields)
{
    FString Out = "(";
    bool bFirst = true;
    for (const auto& [Key, Value] : Fields)
    {
        if (!bFirst) Out += ",";
        bFirst = false;
        Out += FString(Key) + "=" + ExportDouble(Value);
    }
    return Out + ")";
}
