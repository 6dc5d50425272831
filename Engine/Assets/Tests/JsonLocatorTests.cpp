/*
 * Pins how places in a JSON text map to line numbers. FJsonLocator answers a JSON pointer with the
 * one-based line its key or element stands on, and ParseJsonText either accepts a text or reports
 * a fault with a line and a message. The expected lines are counted by hand, so they depend on the
 * exact newlines in the literals.
 */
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
    // A slash turns into ~1 and a tilde into ~0, so neither can be taken for a pointer's separator
    // or escape.
    EXPECT_EQ(JsonPointerToken("a/b~c"), "a~1b~0c");
    // Strings holding brackets, quotes and newlines escapes do not confuse it.
    const FJsonLocator Tricky("{\"s\": \"[{\\\"\\n\",\n\"t\": 1}");
    // The \n inside the value is a two-character escape, not a line break, so only the real
    // newline after the comma counts.
    EXPECT_EQ(Tricky.LineOf("/t"), 2);
}

// Every JSON file (levels, assets) goes through one reader: what the JSON library would
// crash, abort or silently take on is refused with the line it stands on.
TEST(JsonLocator, ParseRefusesWhatCannotBeReadSafelyWithItsLine)
{
    const std::string Deep = "{\n\"a\":\n" + std::string(300, '[') + std::string(300, ']') + "}";
    const std::string Huge = std::string(100000, '[') + std::string(100000, ']');
    struct FCase
    {
        std::string Text;
        int Line;
        const char* Message;
    };
    const FCase Cases[] = {
        {Deep, 3, "nested deeper than 256 arrays and objects"},
        {Huge, 1, "nested deeper than 256 arrays and objects"},
        {"{\"a\": 1}\n" + std::string(1, '\0') + " garbage", 2, "a NUL byte"},
        {"{\"a\": \"x" + std::string(1, '\0') + "y\"}", 1, "a NUL byte"},
        {"{\n\"path\": \"/Game/A\\u0000/B\"}", 2, "a \\u0000 in a string"},
        {"{\n\"a\": [1,\n 1e400]}", 3, "number 1e400 is beyond the range of a double"},
        {"{\"a\": -1.5E+999}", 1, "number -1.5E+999 is beyond the range of a double"},
        {"{\n\"a\": 1,\n\"b\": 2,\n\"a\": 3}", 4, "key \"a\" given twice in one object (first at line 2)"},
        {"{\"x\": {\n\"k\": 1, \"j\": 2,\n\"k\": {}}}", 3, "key \"k\" given twice in one object (first at line 2)"},
        {"{\n\"a\": 1\n\"b\": 2}", 3, "syntax error while parsing object"},
    };
    for (const FCase& C : Cases)
    {
        // Cut to 60 characters so the 200000 brackets of Huge do not flood a failure report.
        SCOPED_TRACE(C.Text.substr(0, 60));
        nlohmann::json Json;
        FJsonLocator Locator;
        FJsonFault Fault;
        EXPECT_FALSE(ParseJsonText(C.Text, Json, Locator, Fault));
        EXPECT_EQ(Fault.Line, C.Line);
        EXPECT_NE(Fault.Message.find(C.Message), std::string::npos) << Fault.Message;
    }

    // At the limit, underflowing numbers and escaped characters are fine.
    const std::string AtLimit = std::string(256, '[') + std::string(256, ']');
    for (const std::string& Text : {AtLimit, std::string("{\"a\": 1e-400, \"caf\\u00e9\": \"\\ud83d\\ude00\"}")})
    {
        nlohmann::json Json;
        FJsonLocator Locator;
        FJsonFault Fault;
        EXPECT_TRUE(ParseJsonText(Text, Json, Locator, Fault)) << Fault.Message;
    }
}

TEST(JsonLocator, KeysAreMatchedAsTheJsonLibraryDecodesThem)
{
    // The text spells the accented letter as an escape while the pointers hold its two UTF-8
    // bytes; both must name the same key.
    const FJsonLocator L("{\n\"caf\\u00e9\": {\n\"tab\\tkey\": [\n0,\n1]},\n\"b\": 2}");
    EXPECT_EQ(L.LineOf("/" + JsonPointerToken("caf\xC3\xA9")), 2);
    EXPECT_EQ(L.LineOf("/" + JsonPointerToken("caf\xC3\xA9") + "/" + JsonPointerToken("tab\tkey") + "/1"), 5);
    EXPECT_EQ(L.LineOf("/b"), 6);
}
