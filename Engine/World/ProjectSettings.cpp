#include "World/ProjectSettings.h"

#include "Assets/AssetRegistry.h"
#include "Core/FileHelper.h"
#include "World/GameInstance.h"
#include "World/GameModeBase.h"

#include <sstream>

namespace
{
    const char* const MapsSection = "/Script/EngineSettings.GameMapsSettings";

    std::string Trim(const std::string& S)
    {
        const size_t Begin = S.find_first_not_of(" \t\r");
        if (Begin == std::string::npos)
        {
            return {};
        }
        return S.substr(Begin, S.find_last_not_of(" \t\r") - Begin + 1);
    }

    bool Refuse(FString* OutError, const FString& Message)
    {
        if (OutError)
        {
            *OutError = Message;
        }
        return false;
    }

    UClass* Resolve(const FString& Name, UClass* Base, const char* What, FString* OutError)
    {
        if (Name.IsEmpty())
        {
            return Base;
        }
        FString Why;
        UClass* Class = FAssetRegistry::LoadClass(Name, Base, &Why);
        if (!Class)
        {
            Refuse(OutError, FString::Printf("%s %s: %s", What, *Name, *Why));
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
    for (int32 LineNumber = 1; std::getline(In, Line); ++LineNumber)
    {
        const std::string Clean = Trim(Line);
        if (Clean.empty() || Clean[0] == ';' || Clean[0] == '#')
        {
            continue;
        }
        if (Clean[0] == '[')
        {
            if (Clean.back() != ']' || Clean.size() < 3)
            {
                return Refuse(OutError, FString::Printf("%s:%d: a section header is [Name]", *FileName, LineNumber));
            }
            Section = Clean.substr(1, Clean.size() - 2);
            continue;
        }
        const size_t Equals = Clean.find('=');
        if (Equals == std::string::npos || Equals == 0)
        {
            return Refuse(OutError, FString::Printf("%s:%d: expected Key=Value, found \"%s\"", *FileName, LineNumber, Clean.c_str()));
        }
        if (Section != MapsSection)
        {
            continue;
        }
        const std::string Key = Trim(Clean.substr(0, Equals));
        std::string Value = Trim(Clean.substr(Equals + 1));
        if (Value.size() >= 2 && Value.front() == '"' && Value.back() == '"')
        {
            Value = Value.substr(1, Value.size() - 2);
        }
        if (Key == "GameDefaultMap")
        {
            Result.GameDefaultMap = FString(Value.c_str());
        }
        else if (Key == "GlobalDefaultGameMode")
        {
            Result.GlobalDefaultGameMode = FString(Value.c_str());
        }
        else if (Key == "GameInstanceClass")
        {
            Result.GameInstanceClass = FString(Value.c_str());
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
    if (!FFileHelper::ReadWholeFile(FilePath.ToStdString(), Text))
    {
        return Refuse(OutError, FString::Printf("%s: cannot be read", *FilePath));
    }
    return Parse(FString(Text.c_str()), FilePath, Out, OutError);
}

FString FProjectSettings::DefaultFile()
{
#ifdef PELMORA_SOURCE_DIR
    return FString(PELMORA_SOURCE_DIR "/Config/DefaultEngine.ini");
#else
    return FString("Config/DefaultEngine.ini");
#endif
}

UClass* FProjectSettings::ResolveGameMode(FString* OutError) const
{
    return Resolve(GlobalDefaultGameMode, AGameModeBase::StaticClass(), "game mode", OutError);
}

UClass* FProjectSettings::ResolveGameInstance(FString* OutError) const
{
    return Resolve(GameInstanceClass, UGameInstance::StaticClass(), "game instance", OutError);
}
