/*
 * Pins what the level reader makes of JSON text, before any class or property name is looked up.
 * One test reads a well-formed level and checks values, defaults and the source lines kept with
 * them. The others feed it broken text and check that each fault carries its line, its JSON path
 * and a message that names the cause. Class names such as "X" pass here because the reader checks
 * shape only; whether they exist is the level loader's concern.
 */
#include "Runner/LevelFile.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Runner;

namespace
{
const char* GoodLevel = R"({
  "levelScript": "Class'/Game/Classes/LabLevelScript.LabLevelScript_C'", "gameMode": "LabGameMode_C",
  "actors": [
    { "name": "Floor", "class": "GX_FloorActor",
      "location": [0, 0, -32],
      "properties": { "teleportDynamicActorTimer": 3.0 } },
    {
      "name": "Board",
      "class": "GX_TextActor",
      "location": [120, 0, 150], "rotation": [0, 180, 0], "scale": [2, 2, 2],
      "components": {
        "TextLine1": { "location": [0, 0, 10], "visible": false,
                       "properties": { "WorldSize": 6 } }
      }
    }
  ]
})";
}

TEST(LevelFile, ReadsActorsTransformsPropertiesAndComponents)
{
    FLevelDesc Level;
    std::vector<FLevelError> Errors;
    ASSERT_TRUE(FLevelFileReader::Read(GoodLevel, "Lab.level.json", Level, Errors)) << Errors[0].Text();
    EXPECT_EQ(Level.LevelScriptClass, "Class'/Game/Classes/LabLevelScript.LabLevelScript_C'");
    EXPECT_EQ(Level.GameModeClass, "LabGameMode_C");
    EXPECT_EQ(Level.GameModeLine, 2);
    ASSERT_EQ(Level.Actors.size(), 2u);

    const FLevelActorDesc& Floor = Level.Actors[0];
    EXPECT_EQ(Floor.Name, "Floor");
    EXPECT_EQ(Floor.Class, "GX_FloorActor");
    // Actor transforms are plain values that are always there, filled with defaults when the file
    // leaves them out.
    EXPECT_DOUBLE_EQ(Floor.Location.Z, -32);
    EXPECT_DOUBLE_EQ(Floor.Scale.X, 1); // default scale
    ASSERT_EQ(Floor.Properties.size(), 1u);
    EXPECT_EQ(Floor.Properties[0].Name, "teleportDynamicActorTimer");
    EXPECT_EQ(Floor.Properties[0].Line, 6);
    // The path is a JSON pointer in which actors are counted from 0, so the first actor's property
    // sits under /actors/0.
    EXPECT_EQ(Floor.Properties[0].Path, "/actors/0/properties/teleportDynamicActorTimer");

    const FLevelActorDesc& Board = Level.Actors[1];
    EXPECT_EQ(Board.ClassLine, 9);
    // Rotation is kept as the file's three numbers in a vector, not as a rotator. The second one
    // is the yaw, as the loader's test shows when [0, 90, 0] turns an actor by a yaw of 90.
    EXPECT_DOUBLE_EQ(Board.Rotation.Y, 180);
    EXPECT_DOUBLE_EQ(Board.Scale.Z, 2);
    ASSERT_EQ(Board.Components.size(), 1u);
    const FLevelComponentDesc& Line1 = Board.Components[0];
    EXPECT_EQ(Line1.Name, "TextLine1");
    // Component overrides are optionals, unlike an actor's transform: an absent key means the
    // component keeps what its class gave it, which must stay distinct from a written zero or
    // false.
    ASSERT_TRUE(Line1.Location.has_value());
    EXPECT_DOUBLE_EQ(Line1.Location->Z, 10);
    EXPECT_FALSE(Line1.Rotation.has_value());
    ASSERT_TRUE(Line1.bVisible.has_value());
    EXPECT_FALSE(*Line1.bVisible);
    ASSERT_EQ(Line1.Properties.size(), 1u);
    EXPECT_EQ(Line1.Properties[0].Value, 6);
}

TEST(LevelFile, ShapeFaultsGiveFileLineAndPath)
{
    // Message is a fragment that has to occur in the error's text, while Line and Path must match
    // exactly. Path is empty for faults in the text itself, found before there is a tree to point
    // into.
    struct FCase { std::string Text; int Line; const char* Path; const char* Message; };
    // Near neighbours show the borders between the checks. 1e39 fits a double, so it is parsed and
    // then refused with a path for exceeding 10000000, while 1e400 does not fit and is refused as
    // text, without a path. -2e7 shows that the limit is on the magnitude. A missing "name" is
    // reported at the actor, since there is no key to point at. The NUL is appended as a character
    // because a literal converted to a string would end at it.
    const FCase Cases[] = {
        {"{\n \"actors\": [\n  {\"name\": \"A\", \"class\": \"X\",}\n ]\n}", 3, "", "not valid JSON"},
        {"[1, 2]", 1, "", "expected a level object"},
        {"{\n \"levelscript\": \"X\",\n \"actors\": []\n}", 2, "/levelscript", "unknown key 'levelscript'"},
        {"{\n \"actors\": {}\n}", 2, "/actors", "expected an array of actors"},
        {"{\n \"levelScript\": \"\", \"actors\": []\n}", 2, "/levelScript", "expected a non-empty string"},
        {"{\"actors\": [\n {\"class\": \"X\"}\n]}", 2, "/actors/0", "missing \"name\""},
        {"{\"actors\": [\n {\"name\": \"A\",\n  \"class\": 3}\n]}", 3, "/actors/0/class", "expected a non-empty string for \"class\""},
        {"{\"actors\": [\n {\"name\": \"A\", \"class\": \"X\",\n  \"location\": [1, 2]}\n]}", 3, "/actors/0/location", "expected [x, y, z]"},
        {"{\"actors\": [\n {\"name\": \"A\", \"class\": \"X\",\n  \"rotation\": [1, \"2\", 3]}\n]}", 3, "/actors/0/rotation", "three numbers"},
        {"{\"actors\": [\n {\"name\": \"A\", \"class\": \"X\",\n  \"location\": [1e39, 0, 0]}\n]}", 3, "/actors/0/location", "at most 10000000"},
        {"{\"actors\": [\n {\"name\": \"A\", \"class\": \"X\", \"components\": {\"C\":\n  {\"scale\": [1, -2e7, 1]}}}\n]}", 3, "/actors/0/components/C/scale", "at most 10000000"},
        {"{\"actors\": [\n {\"name\": \"A\", \"class\": \"X\",\n  \"propertys\": {}}\n]}", 3, "/actors/0/propertys", "unknown key 'propertys'"},
        {"{\"actors\": [\n {\"name\": \"A\", \"class\": \"X\",\n  \"properties\": [1]}\n]}", 3, "/actors/0/properties", "expected an object of property values"},
        {"{\"actors\": [\n {\"name\": \"A\", \"class\": \"X\",\n  \"components\": {\"C\":\n  {\"visible\": 1}}}\n]}", 4, "/actors/0/components/C/visible", "expected true or false"},
        {"{\"actors\": [\n {\"name\": \"A\", \"class\": \"X\",\n  \"components\": {\"C\":\n  {\"mesh\": 1}}}\n]}", 4, "/actors/0/components/C/mesh", "unknown key 'mesh'"},
        {"{\"actors\": [\n {\"name\": \"A\", \"class\": \"X\"},\n {\"name\": \"A\", \"class\": \"Y\"}\n]}", 3, "/actors/1/name", "a second actor named 'A'"},
        // Scripts must be able to name every placed actor, and only one actor by each name.
        {"{\"actors\": [\n {\"name\": \"Petri dish\", \"class\": \"X\"}\n]}", 2, "/actors/0/name", "got 'Petri dish'"},
        {"{\"actors\": [\n {\"name\": \"Dish.Cover\", \"class\": \"X\"}\n]}", 2, "/actors/0/name", "letters, digits and '_'"},
        {"{\"actors\": [\n {\"name\": \"2Dish\", \"class\": \"X\"}\n]}", 2, "/actors/0/name", "does not start with a digit"},
        {"{\"actors\": [\n {\"name\": \"Level\", \"class\": \"X\"}\n]}", 2, "/actors/0/name", "one of the engine's own actors"},
        {"{\"actors\": [\n {\"name\": \"Pawn\", \"class\": \"X\"}\n]}", 2, "/actors/0/name", "one of the engine's own actors"},
        // What the JSON library would crash, abort or silently take on.
        {"{\"actors\": [\n {\"name\": \"A\", \"class\": \"X\",\n  \"location\": [1e400, 0, 0]}\n]}", 3, "", "beyond the range of a double"},
        {"{\"actors\": [\n {\"name\": \"A\",\n  \"name\": \"B\", \"class\": \"X\"}\n]}", 3, "", "key \"name\" given twice in one object (first at line 2)"},
        {std::string("{\"actors\": []}\n\n") + '\0' + " garbage", 3, "", "a NUL byte"},
        {"{\"actors\": [\n {\"name\": \"A\", \"class\": \"X\\u0000Y\"}\n]}", 2, "", "\\u0000"},
        {"{\"actors\":\n" + std::string(5000, '[') + "]}", 2, "", "nested deeper than 256"},
    };
    for (const FCase& C : Cases)
    {
        FLevelDesc Level;
        std::vector<FLevelError> Errors;
        EXPECT_FALSE(FLevelFileReader::Read(C.Text, "bad.level.json", Level, Errors)) << C.Text;
        // Exactly one error, so a single fault must not set off others that follow from it. It
        // also guards the use of Errors[0] below.
        ASSERT_EQ(Errors.size(), 1u) << C.Text;
        EXPECT_EQ(Errors[0].Line, C.Line) << C.Text << "\n" << Errors[0].Text();
        EXPECT_EQ(Errors[0].Path, C.Path) << C.Text;
        EXPECT_NE(Errors[0].Message.find(C.Message), std::string::npos) << Errors[0].Text();
        // A search from the end limited to position 0 is a test for a prefix: the text must begin
        // with file and line.
        EXPECT_EQ(Errors[0].Text().rfind("bad.level.json:" + std::to_string(C.Line) + ": ", 0), 0u) << Errors[0].Text();
    }
}

TEST(LevelFile, EveryFaultOfAFileIsReported)
{
    FLevelDesc Level;
    std::vector<FLevelError> Errors;
    EXPECT_FALSE(FLevelFileReader::Read("{\"actors\": [\n {\"name\": \"A\"},\n {\"class\": \"X\", \"scale\": 1}\n]}", "f", Level, Errors));
    ASSERT_EQ(Errors.size(), 3u);
    EXPECT_EQ(Errors[0].Line, 2);
    EXPECT_EQ(Errors[1].Line, 3);
    EXPECT_EQ(Errors[2].Line, 3);

    // A missing file and a folder are refused alike, not read as text that is no JSON.
    for (const std::string& Path : {std::string("/nonexistent/Lab.level.json"), std::filesystem::temp_directory_path().string()})
    {
        SCOPED_TRACE(Path);
        // Emptied so that the count below covers this path alone and not the three faults above.
        Errors.clear();
        EXPECT_FALSE(FLevelFileReader::ReadFile(Path, Level, Errors));
        ASSERT_EQ(Errors.size(), 1u);
        // A file that cannot be read has no line or path to give, so its text holds neither.
        EXPECT_EQ(Errors[0].Text(), Path + ": cannot be read");
    }
}
