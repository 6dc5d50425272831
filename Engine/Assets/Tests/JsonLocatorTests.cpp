#include "Assets/JsonLocator.h"

#include <gtest/gtest.h>

namespace
{
const char* Mesh = R"({
  "class": "StaticMesh",
  "sockets": [
    { "name": "Grip",
      "location": [0, 0, 4] },
    {
      "name": "Tip",
      "rotation": [0, 90, 0],
      "extra": {
        "scale": [1, 1, 1],
        "tags": { "hand": "left" }
      }
    }
  ]
})";
}

TEST(JsonLocator, FindsLinesOfKeysAndArrayElements)
{
    const FJsonLocator L(Mesh);
    EXPECT_EQ(L.LineOf(""), 1);
    EXPECT_EQ(L.LineOf("/class"), 2);
    EXPECT_EQ(L.LineOf("/sockets"), 3);
    EXPECT_EQ(L.LineOf("/sockets/0"), 4);
    EXPECT_EQ(L.LineOf("/sockets/0/location"), 5);
    EXPECT_EQ(L.LineOf("/sockets/1"), 6);
    EXPECT_EQ(L.LineOf("/sockets/1/rotation"), 8);
    EXPECT_EQ(L.LineOf("/sockets/1/extra/tags/hand"), 11);
    // A pointer that names nothing falls back to its nearest existing parent.
    EXPECT_EQ(L.LineOf("/sockets/1/extra/nothing"), 9);
    EXPECT_EQ(L.LineOf("/sockets/9/name"), 3);

    const FJsonLocator Escaped("{\n\"a/b\": {\n \"x~y\": [1,\n 2]}}");
    std::string Pointer = "/";
    Pointer += JsonPointerToken("a/b");
    Pointer += "/";
    Pointer += JsonPointerToken("x~y");
    Pointer += "/1";
    EXPECT_EQ(Escaped.LineOf(Pointer), 4);
    EXPECT_EQ(JsonPointerToken("a/b~c"), "a~1b~0c");
    // Strings holding brackets, quotes and newlines escapes do not confuse it.
    const FJsonLocator Tricky("{\"s\": \"[{\\\"\\n\",\n\"t\": 1}");
    EXPECT_EQ(Tricky.LineOf("/t"), 2);
}
