#include "Assets/JsonLocator.h"

#include <gtest/gtest.h>

namespace
{
const char* Level = R"({
  "levelScript": "Class'/Game/Classes/LabLevelScript.LabLevelScript_C'",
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

TEST(JsonLocator, FindsLinesOfKeysAndArrayElements)
{
    const FJsonLocator L(Level);
    EXPECT_EQ(L.LineOf(""), 1);
    EXPECT_EQ(L.LineOf("/levelScript"), 2);
    EXPECT_EQ(L.LineOf("/actors"), 3);
    EXPECT_EQ(L.LineOf("/actors/0"), 4);
    EXPECT_EQ(L.LineOf("/actors/0/properties/teleportDynamicActorTimer"), 6);
    EXPECT_EQ(L.LineOf("/actors/1"), 7);
    EXPECT_EQ(L.LineOf("/actors/1/class"), 9);
    EXPECT_EQ(L.LineOf("/actors/1/components/TextLine1/properties/WorldSize"), 13);
    // A pointer that names nothing falls back to its nearest existing parent.
    EXPECT_EQ(L.LineOf("/actors/1/components/TextLine1/nothing"), 12);
    EXPECT_EQ(L.LineOf("/actors/9/name"), 3);

    const FJsonLocator Escaped("{\n\"a/b\": {\n \"x~y\": [1,\n 2]}}");
    EXPECT_EQ(Escaped.LineOf("/" + JsonPointerToken("a/b") + "/" + JsonPointerToken("x~y") + "/1"), 4);
    EXPECT_EQ(JsonPointerToken("a/b~c"), "a~1b~0c");
    // Strings holding brackets, quotes and newlines escapes do not confuse it.
    const FJsonLocator Tricky("{\"s\": \"[{\\\"\\n\",\n\"t\": 1}");
    EXPECT_EQ(Tricky.LineOf("/t"), 2);
}
