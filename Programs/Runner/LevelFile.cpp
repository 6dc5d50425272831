/*
 * Turns the JSON text of a level into plain descriptions of its actors and components, and
 * collects an error with line and JSON pointer where the shape is not the expected one. The text
 * is parsed first; then one reader object walks the tree from level to actor to component, sharing
 * the file name, the line locator and the error list. Many checks go on after an error, so that
 * one run can report several. Success means that the error list did not grow; after a failure the
 * output may be partly filled.
 */
#include "Runner/LevelFile.h"

#include "Core/FileHelper.h"
#include "Runner/TraineeScript.h"

#include "Assets/JsonLocator.h"

#include <cmath>
#include <set>
#include <sstream>

namespace Runner
{
std::string FLevelError::Text() const
{
    // Line 0 is the file as a whole (it cannot be read), as the engine's loaders say it.
    return File + (Line > 0 ? ":" + std::to_string(Line) : std::string()) + ": " + (Path.empty() ? std::string() : Path + ": ") + Message;
}

namespace
{
using nlohmann::json;

// Bounds each number of a location, rotation or scale alike; exactly 1e7 still passes.
constexpr double GMaxPlacement = 1e7;

// Scripts name every placed actor, beside the engine's own, and each name means one actor.
std::string NameFault(const std::string& Name, std::set<std::string>& Taken)
{
    if (!IsScriptName(Name))
        return "expected a name of letters, digits and '_' that does not start with a digit, as scripts name actors, got '" +
               Name + "'";
    if (Name == "Pawn" || Name == "LeftHand" || Name == "RightHand" || Name == "Level")
        return "'" + Name + "' names one of the engine's own actors (Pawn, LeftHand, RightHand, Level)";
    // The name is taken only once it has passed the tests above, so two actors called "Pawn" both
    // get the message about the engine's actors, not one about a duplicate.
    if (!Taken.insert(Name).second)
        return "a second actor named '" + Name + "' (actor names must be unique)";
    return {};
}

// Holds references only, so it must not outlive the call to Read that sets it up.
struct FReader
{
    const std::string& File;
    const FJsonLocator& Locator;
    std::vector<FLevelError>& Errors;

    // Returns false in every case, so that a check can report and fail in one return statement.
    bool Error(const std::string& Path, const std::string& Message)
    {
        Errors.push_back({File, Locator.LineOf(Path), Path, Message});
        return false;
    }

    // Reports each unknown key, not just the first, at the key's own path: "colour" in the first
    // actor is found at "/actors/0/colour". Keys taken from the file go through JsonPointerToken,
    // because a raw '/' inside a key would read as one more level of the pointer.
    bool OnlyKeys(const json& Object, const std::string& Path, std::initializer_list<const char*> Allowed)
    {
        bool bOk = true;
        for (auto It = Object.begin(); It != Object.end(); ++It)
        {
            bool bKnown = false;
            for (const char* A : Allowed)
                bKnown = bKnown || It.key() == A;
            if (!bKnown)
            {
                std::string List;
                for (const char* A : Allowed)
                    List += std::string(List.empty() ? "" : ", ") + A;
                bOk = Error(Path + "/" + JsonPointerToken(It.key()), "unknown key '" + It.key() + "' (expected one of " + List + ")");
            }
        }
        return bOk;
    }

    // An absent optional key leaves Out as it was and counts as success. A missing required key is
    // reported at the object that should hold it, as there is no value to point at. An empty
    // string is an error even when optional: for the script and game mode classes, empty stands
    // for "not given".
    bool String(const json& Object, const char* Key, const std::string& Path, std::string& Out, bool bRequired)
    {
        auto It = Object.find(Key);
        if (It == Object.end())
            return bRequired ? Error(Path, std::string("missing \"") + Key + "\"") : true;
        if (!It->is_string() || It->get_ref<const std::string&>().empty())
            return Error(Path + "/" + Key, std::string("expected a non-empty string for \"") + Key + "\"");
        Out = It->get<std::string>();
        return true;
    }

    // An absent key succeeds and leaves Out without a value, which lets the caller tell "not
    // given" from [0, 0, 0].
    bool Vector(const json& Object, const char* Key, const std::string& Path, std::optional<FLevelVector>& Out)
    {
        auto It = Object.find(Key);
        if (It == Object.end())
            return true;
        // The order matters: the items may be indexed only once the value is known to be an array
        // of three.
        const bool bShape = It->is_array() && It->size() == 3 && (*It)[0].is_number() && (*It)[1].is_number() && (*It)[2].is_number();
        if (!bShape)
            return Error(Path + "/" + Key, std::string("expected [x, y, z] (three numbers) for \"") + Key + "\"");
        // Transforms become floats; far beyond any room they turn into inf or lose every
        // centimetre, and the physics and navigation behind them with it.
        for (const json& N : *It)
            if (std::fabs(N.get<double>()) > GMaxPlacement)
                return Error(Path + "/" + Key, std::string("expected numbers of at most 10000000 either way for \"") + Key + "\"");
        Out = FLevelVector{(*It)[0].get<double>(), (*It)[1].get<double>(), (*It)[2].get<double>()};
        return true;
    }

    // Values are copied as raw JSON, since their types can be judged only against a class. Path
    // and line are worked out here and travel with each value, because the locator does not.
    bool Properties(const json& Object, const std::string& Path, std::vector<FLevelValue>& Out)
    {
        auto It = Object.find("properties");
        if (It == Object.end())
            return true;
        const std::string Here = Path + "/properties";
        if (!It->is_object())
            return Error(Here, "expected an object of property values for \"properties\"");
        for (auto P = It->begin(); P != It->end(); ++P)
        {
            const std::string ValuePath = Here + "/" + JsonPointerToken(P.key());
            Out.push_back({P.key(), P.value(), ValuePath, Locator.LineOf(ValuePath)});
        }
        return true;
    }

    bool Component(const std::string& Name, const json& Object, const std::string& Path, FLevelComponentDesc& Out)
    {
        Out.Name = Name;
        Out.Path = Path;
        Out.Line = Locator.LineOf(Path);
        if (!Object.is_object())
            return Error(Path, "expected an object of settings for component '" + Name + "'");
        // Each check stands to the left of "&& bOk", so it runs even after an earlier one failed;
        // swapping the operands would hide later errors.
        bool bOk = OnlyKeys(Object, Path, {"location", "rotation", "scale", "visible", "properties"});
        bOk = Vector(Object, "location", Path, Out.Location) && bOk;
        bOk = Vector(Object, "rotation", Path, Out.Rotation) && bOk;
        bOk = Vector(Object, "scale", Path, Out.Scale) && bOk;
        if (auto It = Object.find("visible"); It != Object.end())
        {
            if (It->is_boolean())
                Out.bVisible = It->get<bool>();
            else
                bOk = Error(Path + "/visible", "expected true or false for \"visible\"");
        }
        return Properties(Object, Path, Out.Properties) && bOk;
    }

    bool Actor(const json& Object, const std::string& Path, FLevelActorDesc& Out)
    {
        Out.Path = Path;
        Out.Line = Locator.LineOf(Path);
        if (!Object.is_object())
            return Error(Path, "expected an actor object");
        bool bOk = OnlyKeys(Object, Path, {"name", "class", "location", "rotation", "scale", "properties", "components"});
        bOk = String(Object, "name", Path, Out.Name, true) && bOk;
        bOk = String(Object, "class", Path, Out.Class, true) && bOk;
        // Kept apart from the actor's own line, so that a class the loader refuses is reported
        // where it is written.
        Out.ClassLine = Locator.LineOf(Path + "/class");
        std::optional<FLevelVector> Location, Rotation, Scale;
        bOk = Vector(Object, "location", Path, Location) && bOk;
        bOk = Vector(Object, "rotation", Path, Rotation) && bOk;
        bOk = Vector(Object, "scale", Path, Scale) && bOk;
        // An actor always gets a full transform, with zeros and a scale of 1 where the file gives
        // none. Components keep their optionals instead, so that a setting left out does not
        // overwrite what the component already has.
        Out.Location = Location.value_or(FLevelVector{});
        Out.Rotation = Rotation.value_or(FLevelVector{});
        Out.Scale = Scale.value_or(FLevelVector{1, 1, 1});
        bOk = Properties(Object, Path, Out.Properties) && bOk;
        if (auto It = Object.find("components"); It != Object.end())
        {
            if (!It->is_object())
                return Error(Path + "/components", "expected an object of component settings for \"components\"");
            for (auto C = It->begin(); C != It->end(); ++C)
            {
                FLevelComponentDesc Component;
                // The local variable hides the method of the same name, hence the "this->".
                bOk = this->Component(C.key(), C.value(), Path + "/components/" + JsonPointerToken(C.key()), Component) && bOk;
                Out.Components.push_back(std::move(Component));
            }
        }
        return bOk;
    }
};
}

// Out is reset first, so nothing of an earlier level remains. A text that does not parse gives a
// single error, as there is no tree to check further.
bool FLevelFileReader::Read(std::string_view Text, const std::string& File, FLevelDesc& Out, std::vector<FLevelError>& Errors)
{
    Out = FLevelDesc{};
    Out.File = File;
    json Root;
    FJsonLocator Locator;
    FJsonFault Fault;
    if (!ParseJsonText(Text, Root, Locator, Fault))
    {
        Errors.push_back({File, Fault.Line, "", (Fault.bSyntax ? "not valid JSON: " : "") + Fault.Message});
        return false;
    }
    FReader R{File, Locator, Errors};
    // The caller may pass a list that already holds errors, so success is judged by its growth.
    // This is also why the results of the checks below can be dropped.
    const size_t ErrorsBefore = Errors.size();
    if (!Root.is_object())
        return R.Error("", "expected a level object with \"actors\"");
    R.OnlyKeys(Root, "", {"levelScript", "gameMode", "actors"});
    R.String(Root, "levelScript", "", Out.LevelScriptClass, false);
    Out.LevelScriptLine = Locator.LineOf("/levelScript");
    R.String(Root, "gameMode", "", Out.GameModeClass, false);
    Out.GameModeLine = Locator.LineOf("/gameMode");

    auto Actors = Root.find("actors");
    if (Actors == Root.end())
        R.Error("", "missing \"actors\"");
    else if (!Actors->is_array())
        R.Error("/actors", "expected an array of actors for \"actors\"");
    else
    {
        std::set<std::string> Names;
        for (size_t I = 0; I < Actors->size(); ++I)
        {
            FLevelActorDesc Actor;
            const std::string Path = "/actors/" + std::to_string(I);
            // A name is judged, and taken, only for an actor read without errors, so a missing
            // name is not reported a second time as a badly formed one.
            if (R.Actor((*Actors)[I], Path, Actor))
                if (const std::string Fault = NameFault(Actor.Name, Names); !Fault.empty())
                    R.Error(Path + "/name", Fault);
            // Added even when faulty, which keeps positions in Actors equal to those in the file.
            Out.Actors.push_back(std::move(Actor));
        }
    }
    return Errors.size() == ErrorsBefore;
}

bool FLevelFileReader::ReadFile(const std::string& Path, FLevelDesc& Out, std::vector<FLevelError>& Errors)
{
    std::string Text;
    std::string Why;
    if (!FFileHelper::ReadWholeFile(Path, Text, &Why))
    {
        Errors.push_back({Path, 0, "", Why});
        return false;
    }
    return Read(Text, Path, Out, Errors);
}
}
