/*
 * Parses asset files and reads their values strictly, turning each problem into an FAssetFileError
 * that names file, line and value. FAssetFile keeps the parsed JSON with a locator that maps JSON
 * pointers back to lines. FAssetObjectReader walks one object of it, remembers the keys it was
 * asked for, and in Finish rejects the rest, so Finish must come after the last read.
 */
#include "Assets/AssetFile.h"

#include "Assets/JsonLocator.h"
#include "Core/FileHelper.h"

#include <cmath>

namespace
{
    // Asset values become floats: far beyond any room they turn into infinity or lose every
    // centimetre, so they are held to what a level may place.
    constexpr double GMaxAssetNumber = 1e7;

    // The limit is inclusive and applies to both signs: -10000000 passes, 10000001 does not.
    bool IsAssetNumber(const nlohmann::json& V)
    {
        return V.is_number() && std::fabs(V.get<double>()) <= GMaxAssetNumber;
    }

    // Gives, for example, "A.asset.json:12: at /sockets/0/name: a socket needs a name"; an unknown
    // line or an empty pointer drops its part.
    std::string Describe(const std::string& File, int Line, const std::string& Pointer, const std::string& Message)
    {
        std::string Out = File;
        if (Line > 0)
        {
            Out += ':';
            Out += std::to_string(Line);
        }
        Out += ": ";
        if (!Pointer.empty())
        {
            Out += "at " + Pointer + ": ";
        }
        return Out + Message;
    }
}

// The base class is initialised first, so Describe still sees the full strings before the members
// move them away.
FAssetFileError::FAssetFileError(std::string InFile, int InLine, std::string InPointer, std::string InMessage)
    : std::runtime_error(Describe(InFile, InLine, InPointer, InMessage))
    , File(std::move(InFile))
    , Line(InLine)
    , Pointer(std::move(InPointer))
    , Message(std::move(InMessage))
{
}

FAssetFile FAssetFile::Load(const std::string& FilePath)
{
    std::string Text;
    std::string Why;
    if (!FFileHelper::ReadWholeFile(FilePath, Text, &Why))
    {
        throw FAssetFileError(FilePath, 0, "", Why);
    }
    return FromText(std::move(Text), FilePath);
}

FAssetFile FAssetFile::FromText(std::string Text, std::string FileName)
{
    FAssetFile Out;
    Out.File = std::move(FileName);
    FJsonFault Fault;
    // On a parse fault the line comes from the fault itself, not from LineOf, and only syntax
    // faults get the prefix.
    if (!ParseJsonText(Text, Out.Json, Out.Locator, Fault))
    {
        throw FAssetFileError(Out.File, Fault.Line, "", (Fault.bSyntax ? "invalid JSON: " : "") + Fault.Message);
    }
    if (!Out.Json.is_object())
    {
        Out.Fail("", "an asset file holds one JSON object");
    }
    return Out;
}

int FAssetFile::LineOf(const std::string& Pointer) const
{
    return Locator.LineOf(Pointer);
}

void FAssetFile::Fail(const std::string& Pointer, const std::string& Message) const
{
    // A missing key has no line of its own: the locator points at the object that lacks it.
    throw FAssetFileError(File, LineOf(Pointer), Pointer, Message);
}

FAssetObjectReader::FAssetObjectReader(const FAssetFile& InFile, const nlohmann::json& InObject, std::string InPointer)
    : File(InFile)
    , Object(InObject)
    , Where(std::move(InPointer))
{
}

// Does not mark the key as read, so a key that is only tested here still fails in Finish.
bool FAssetObjectReader::Has(const char* Key) const
{
    return Object.contains(Key);
}

const nlohmann::json* FAssetObjectReader::Find(const char* Key, bool bRequired)
{
    // Noted before the lookup, so an optional key counts as expected whether or not it is present.
    // The returned pointer leads into the JSON of the file, which must outlive the reader.
    Read.insert(Key);
    const auto It = Object.find(Key);
    if (It == Object.end())
    {
        if (bRequired)
        {
            Fail(Key, std::string("missing required key \"") + Key + "\"");
        }
        return nullptr;
    }
    return &*It;
}

void FAssetObjectReader::Fail(const char* Key, const std::string& Message) const
{
    File.Fail(Where + "/" + JsonPointerToken(Key), Message);
}

std::string FAssetObjectReader::String(const char* Key, bool bRequired, const std::string& Default)
{
    const nlohmann::json* V = Find(Key, bRequired);
    if (!V)
    {
        return Default;
    }
    if (!V->is_string())
    {
        Fail(Key, "expected a string");
    }
    return V->get<std::string>();
}

// Default is returned as it is, without the range test; a key that is present but of the wrong
// type throws rather than falling back to it.
double FAssetObjectReader::Number(const char* Key, bool bRequired, double Default)
{
    const nlohmann::json* V = Find(Key, bRequired);
    if (!V)
    {
        return Default;
    }
    if (!IsAssetNumber(*V))
    {
        Fail(Key, V->is_number() ? "expected a number of at most 10000000 either way" : "expected a number");
    }
    return V->get<double>();
}

std::array<double, 3> FAssetObjectReader::Vector(const char* Key, bool bRequired, std::array<double, 3> Default)
{
    const nlohmann::json* V = Find(Key, bRequired);
    if (!V)
    {
        return Default;
    }
    // The default replaces the whole list only when the key is absent; a list of two numbers is an
    // error and is never filled up.
    if (!V->is_array() || V->size() != 3)
    {
        Fail(Key, "expected a list of three numbers");
    }
    std::array<double, 3> Out{};
    for (size_t I = 0; I < 3; ++I)
    {
        if (!IsAssetNumber((*V)[I]))
        {
            Fail(Key, (*V)[I].is_number() ? "expected a list of three numbers of at most 10000000 either way"
                                          : "expected a list of three numbers");
        }
        Out[I] = (*V)[I].get<double>();
    }
    return Out;
}

void FAssetObjectReader::Finish() const
{
    // Stops at the first key nobody asked for, which catches misspelt optional keys that would
    // otherwise silently take their defaults.
    for (auto It = Object.begin(); It != Object.end(); ++It)
    {
        if (!Read.count(It.key()))
        {
            File.Fail(Where + "/" + JsonPointerToken(It.key()), "unknown key \"" + It.key() + "\"");
        }
    }
}
