#pragma once

// Level files (Content/Maps/*.level.json): the placed actors of a level and its
// script class, as plain data. Reading checks the file's shape; the checks that
// need the class registry (classes, properties, components, value types) are
// the level loader's, which reports through the same error type.
//
//   { "levelScript": "CLASS", "gameMode": "CLASS",
//     "actors": [ { "name": "Floor", "class": "CLASS",
//                   "location": [x, y, z], "rotation": [pitch, yaw, roll], "scale": [x, y, z],
//                   "properties": { "Name": value, ... },
//                   "components": { "SubobjectName": { "location": ..., "rotation": ..., "scale": ...,
//                                                       "visible": bool, "properties": { ... } } } } ] }
//
// CLASS is a registered class name ("GX_FloorActor") or a content class path
// ("Class'/Game/Classes/LabLevelScript.LabLevelScript_C'").

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Runner
{
struct FLevelError
{
    std::string File;
    int Line = 0;
    std::string Path; // JSON pointer of the faulty value
    std::string Message;

    std::string Text() const; // "FILE:LINE: PATH: message"
};

struct FLevelValue
{
    std::string Name;
    nlohmann::json Value;
    std::string Path;
    int Line = 0;
};

struct FLevelVector
{
    double X = 0, Y = 0, Z = 0;
};

struct FLevelComponentDesc
{
    std::string Name;
    std::string Path;
    int Line = 0;
    std::optional<FLevelVector> Location, Rotation, Scale;
    std::optional<bool> bVisible;
    std::vector<FLevelValue> Properties;
};

struct FLevelActorDesc
{
    std::string Name;
    std::string Class;
    std::string Path;
    int Line = 0;
    int ClassLine = 0;
    FLevelVector Location;
    FLevelVector Rotation;
    FLevelVector Scale{1, 1, 1};
    std::vector<FLevelValue> Properties;
    std::vector<FLevelComponentDesc> Components;
};

struct FLevelDesc
{
    std::string File;
    std::string LevelScriptClass; // empty: the engine's plain level script actor
    int LevelScriptLine = 0;
    std::string GameModeClass;    // empty: the project's default game mode
    int GameModeLine = 0;
    std::vector<FLevelActorDesc> Actors;
};

class FLevelFileReader
{
public:
    // Parses and shape-checks the text; every fault adds an error.
    static bool Read(std::string_view Text, const std::string& File, FLevelDesc& Out, std::vector<FLevelError>& Errors);
    static bool ReadFile(const std::string& Path, FLevelDesc& Out, std::vector<FLevelError>& Errors);
};
}
