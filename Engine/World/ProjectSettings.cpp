/*
 * Reads the start map, game mode and game instance from an ini file and later turns the two class
 * names into classes. Load fetches the text and hands it to Parse, which collects the values in a
 * local result and copies that out only on success. Each value keeps its line number, so the
 * Resolve methods and Check can still point into the file afterwards. Failures come back as false
 * or null, with a message when the caller passed OutError.
 */
#include "World/ProjectSettings.h"

#include "Assets/AssetRegistry.h"
#include "Core/FileHelper.h"
#include "Core/Paths.h"
#include "World/GameInstance.h"
#include "World/GameModeBase.h"

#include <sstream>

namespace
{
    const char* const MapsSection = "/Script/EngineSettings.GameMapsSettings";

    // Carriage returns count as blanks, so files with Windows line endings read the same. A blank
    // line gives an empty string.
    std::string Trim(const std::string& S)
    {
        const size_t Begin = S.find_first_not_of(" \t\r");
        if (Begin == std::string::npos)
        {
            return {};
        }
        // For "  ab " Begin is 2 and the last kept index is 3, so 3 - 2 + 1 = 2 characters are
        // taken.
        return S.substr(Begin, S.find_last_not_of(" \t\r") - Begin + 1);
    }

    // Returns false so that a caller can report and leave in one statement.
    bool Refuse(FString* OutError, const FString& Message)
    {
        if (OutError)
        {
            *OutError = Message;
        }
        return false;
    }

    FString Where(const FString& File, int32 Line)
    {
        return Line > 0 ? FString::Printf("%s:%d: ", *File, Line) : FString();
    }

    // An empty name is a choice, not a fault, and gives Base. A name that cannot be loaded gives
    // null, never Base.
    UClass* Resolve(const FString& Name, UClass* Base, const char* What, const FString& File, int32 Line, FString* OutError)
    {
        if (Name.IsEmpty())
        {
            return Base;
        }
        FString Why;
        UClass* Class = FAssetRegistry::LoadClass(Name, Base, &Why);
        if (!Class)
        {
            Refuse(OutError, FString::Printf("%s%s %s: %s", *Where(File, Line), What, *Name, *Why));
        }
        return Class;
    }
}

bool FProjectSettings::Parse(const FString& Text, const FString& FileName, FProjectSettings& Out, FString* OutError)
{
    std::istringstream In(Text.ToStdString());
    std::string Line;
    std::string Section;
    FProjectSettings Result;
    Result.FileName = FileName;
    for (int32 LineNumber = 1; std::getline(In, Line); ++LineNumber)
    {
        const std::string Clean = Trim(Line);
        // Comments are whole lines: a ; or # after a value stays part of that value.
        if (Clean.empty() || Clean[0] == ';' || Clean[0] == '#')
        {
            continue;
        }
        if (Clean[0] == '[')
        {
            // The shortest header is three characters, as in [A]; an empty [] is refused.
            if (Clean.back() != ']' || Clean.size() < 3)
            {
                return Refuse(OutError, FString::Printf("%s:%d: a section header is [Name]", *FileName, LineNumber));
            }
            Section = Clean.substr(1, Clean.size() - 2);
            continue;
        }
        // Only the first = splits the line, so a value may itself contain one.
        const size_t Equals = Clean.find('=');
        if (Equals == std::string::npos || Equals == 0)
        {
            return Refuse(OutError, FString::Printf("%s:%d: expected Key=Value, found \"%s\"", *FileName, LineNumber, Clean.c_str()));
        }
        // Checked after the syntax, so a malformed line in an unrelated section still refuses the
        // file.
        if (Section != MapsSection)
        {
            continue;
        }
        const std::string Key = Trim(Clean.substr(0, Equals));
        std::string Value = Trim(Clean.substr(Equals + 1));
        // The size check keeps a lone quote from counting as both ends, where size - 2 would wrap
        // around.
        if (Value.size() >= 2 && Value.front() == '"' && Value.back() == '"')
        {
            Value = Value.substr(1, Value.size() - 2);
        }
        if (Key == "GameDefaultMap")
        {
            // A repeated key overwrites the earlier value and its line together, so messages point
            // at the entry in force.
            Result.GameDefaultMap = FString(Value.c_str());
            Result.GameDefaultMapLine = LineNumber;
        }
        else if (Key == "GlobalDefaultGameMode")
        {
            Result.GlobalDefaultGameMode = FString(Value.c_str());
            Result.GlobalDefaultGameModeLine = LineNumber;
        }
        else if (Key == "GameInstanceClass")
        {
            Result.GameInstanceClass = FString(Value.c_str());
            Result.GameInstanceClassLine = LineNumber;
        }
        else
        {
            UE_LOG(LogTemp, Warning, TEXT("%s:%d: %s is not a setting the engine reads"), *FileName, LineNumber, Key.c_str());
        }
    }
    Out = Result;
    return true;
}

bool FProjectSettings::Load(const FString& FilePath, FProjectSettings& Out, FString* OutError)
{
    std::string Text;
    std::string Why;
    if (!FFileHelper::ReadWholeFile(FilePath.ToStdString(), Text, &Why))
    {
        return Refuse(OutError, FString::Printf("%s: %s", *FilePath, Why.c_str()));
    }
    // The text becomes a C string: a NUL would cut it off there unseen.
    if (const int Line = FFileHelper::FirstNulLine(Text))
    {
        return Refuse(OutError, FString::Printf("%s:%d: a NUL byte, which no settings file holds", *FilePath, Line));
    }
    return Parse(FString(Text.c_str()), FilePath, Out, OutError);
}

FString FProjectSettings::DefaultFile()
{
    return FString((FPaths::ProjectConfigDir() + "/DefaultEngine.ini").c_str());
}

UClass* FProjectSettings::ResolveGameMode(FString* OutError) const
{
    return Resolve(GlobalDefaultGameMode, AGameModeBase::StaticClass(), "game mode", FileName, GlobalDefaultGameModeLine, OutError);
}

UClass* FProjectSettings::ResolveGameInstance(FString* OutError) const
{
    return Resolve(GameInstanceClass, UGameInstance::StaticClass(), "game instance", FileName, GameInstanceClassLine, OutError);
}

bool FProjectSettings::Check(FString* OutError) const
{
    // An empty map name passes. Case counts, so /game/Lab is refused.
    if (!GameDefaultMap.IsEmpty() && !GameDefaultMap.StartsWith("/Game/", ESearchCase::CaseSensitive))
    {
        return Refuse(OutError, FString::Printf("%sGameDefaultMap '%s' is no /Game/ map of the content", *Where(FileName, GameDefaultMapLine),
                                                *GameDefaultMap));
    }
    // Stops at the first fault: with both classes wrong, OutError holds the game mode's message.
    return ResolveGameMode(OutError) && ResolveGameInstance(OutError);
}
