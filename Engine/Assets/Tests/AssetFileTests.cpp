/*
 * Feeds JSON texts, mostly faulty ones, to the asset file reader and compares the error it raises
 * with the expected file, line, JSON pointer and message. ErrorOf parses a text, runs a callback
 * on its root object and hands back the error; ReadMesh is the callback most cases share. Finish
 * comes after the reads because a key counts as unknown when nothing has asked for it.
 */
#include "Assets/AssetFile.h"

#include <gtest/gtest.h>

namespace
{
    // Runs Read on the file's top object and returns the error it raised.
    template <typename F>
    FAssetFileError ErrorOf(const std::string& Text, F&& Read)
    {
        try
        {
            // Parsing is inside the try too, so a text refused as JSON reaches the same catch as
            // one refused while its values are read.
            const FAssetFile File = FAssetFile::FromText(Text, "Models/X.asset.json");
            FAssetObjectReader Top(File, File.Root(), "");
            Read(Top);
            Top.Finish();
        }
        catch (const FAssetFileError& E)
        {
            return E;
        }
        ADD_FAILURE() << "no error for " << Text;
        return FAssetFileError("", 0, "", "");
    }

    void ReadMesh(FAssetObjectReader& R)
    {
        R.String("class", true);
        // The callback does not finish its element, yet an unknown key inside one has to be
        // refused, so ForEachObject is relied on for that check.
        R.ForEachObject("collision", [](FAssetObjectReader& P) {
            P.String("type", true);
            P.Vector("extent", true);
        });
    }

    TEST(AssetFile, ErrorsNameTheFileLineAndValue)
    {
        struct FCase
        {
            const char* Text;
            int Line;
            const char* Pointer;
            const char* Message;
        };
        const FCase Cases[] = {
            {"{\n  \"class\": \"StaticMesh\",\n  \"collision\": [\n    {\"type\": \"box\", \"extent\": [1, 2]}\n  ]\n}", 4, "/collision/0/extent", "three numbers"},
            {"{\n  \"class\": \"StaticMesh\",\n  \"colision\": []\n}", 3, "/colision", "unknown key"},
            {"{\n  \"collision\": []\n}", 1, "/class", "missing required key"},
            {"{\n  \"class\": 7\n}", 2, "/class", "expected a string"},
            {"{\n  \"class\": \"StaticMesh\",\n  \"collision\": {}\n}", 3, "/collision", "expected a list"},
            {"{\n  \"class\": \"StaticMesh\",\n  \"collision\": [\n    {\"type\": \"box\"}\n  ]\n}", 4, "/collision/0/extent", "missing required key"},
            {"{\n  \"class\": \"StaticMesh\",\n  \"collision\": [\n 3 ]\n}", 4, "/collision/0", "expected an object"},
            {"{\n  \"class\": \"StaticMesh\",\n  \"collision\": [\n    {\"type\": \"box\", \"extent\": [1, 2, 3], \"spin\": 1}\n  ]\n}", 4, "/collision/0/spin", "unknown key"},
            {"{\n  \"class\": \"StaticMesh\"\n  \"collision\": []\n}", 3, "", "invalid JSON"},
            {"[1, 2]", 1, "", "one JSON object"},
        };
        for (const FCase& Case : Cases)
        {
            SCOPED_TRACE(Case.Text);
            const FAssetFileError E = ErrorOf(Case.Text, ReadMesh);
            EXPECT_EQ(E.File, "Models/X.asset.json");
            EXPECT_EQ(E.Line, Case.Line);
            EXPECT_EQ(E.Pointer, Case.Pointer);
            EXPECT_NE(E.Message.find(Case.Message), std::string::npos) << E.Message;
            EXPECT_NE(std::string(E.what()).find("Models/X.asset.json:" + std::to_string(Case.Line)), std::string::npos) << E.what();
        }
    }

    // Asset numbers become floats: one beyond a float's range would be infinity, and one far
    // beyond any room loses every centimetre. They are held to what a level may place.
    TEST(AssetFile, NumbersBeyondWhatALevelMayPlaceAreRefused)
    {
        struct FCase
        {
            const char* Text;
            int Line;
            const char* Pointer;
        };
        // 1e39 is past a float's largest value, about 3.4e38. The value -20000000 would fit a
        // float, so it tests the limit itself and that it holds for negative numbers.
        const FCase Cases[] = {
            {"{\n  \"class\": \"StaticMesh\",\n  \"collision\": [\n    {\"type\": \"box\", \"extent\": [1e39, 1, 1]}\n  ]\n}", 4,
             "/collision/0/extent"},
            {"{\n  \"class\": \"StaticMesh\",\n  \"collision\": [\n    {\"type\": \"box\", \"extent\": [1, -20000000, 1]}\n  ]\n}", 4,
             "/collision/0/extent"},
        };
        for (const FCase& Case : Cases)
        {
            SCOPED_TRACE(Case.Text);
            const FAssetFileError E = ErrorOf(Case.Text, ReadMesh);
            EXPECT_EQ(E.Line, Case.Line);
            EXPECT_EQ(E.Pointer, Case.Pointer);
            EXPECT_NE(E.Message.find("at most 10000000 either way"), std::string::npos) << E.Message;
        }
        const FAssetFileError E = ErrorOf("{\"class\": \"SoundWave\",\n \"duration\": 3e38}", [](FAssetObjectReader& R) {
            R.String("class", true);
            R.Number("duration", true);
        });
        EXPECT_EQ(E.Line, 2);
        EXPECT_NE(E.Message.find("expected a number of at most 10000000 either way"), std::string::npos) << E.Message;
    }

    // The text is read as every JSON file is: its faults come with their line.
    TEST(AssetFile, JsonFaultsNameTheirLine)
    {
        // A repeated key, a number too large for a double, and 300 nested lists that are closed
        // properly, so that only their depth is at fault.
        const std::string Cases[] = {
            "{\"class\": \"StaticMesh\",\n\"class\": \"Material\"}",
            "{\"class\": \"StaticMesh\",\n\"bounds\": {\"min\": [0, 0, 1e999]}}",
            "{\"class\": \"StaticMesh\",\n\"sockets\": " + std::string(300, '[') + std::string(300, ']') + "}",
        };
        for (const std::string& Text : Cases)
        {
            SCOPED_TRACE(Text.substr(0, 60));
            const FAssetFileError E = ErrorOf(Text, ReadMesh);
            EXPECT_EQ(E.Line, 2);
            EXPECT_EQ(E.Pointer, "");
        }
    }

    TEST(AssetFile, ReadsValuesWithDefaults)
    {
        const FAssetFile File = FAssetFile::FromText(R"({"class": "SoundWave", "duration": 2.5, "at": [1, -2, 3.5]})", "S.asset.json");
        FAssetObjectReader R(File, File.Root(), "");
        EXPECT_EQ(R.String("class", true), "SoundWave");
        EXPECT_DOUBLE_EQ(R.Number("duration", true), 2.5);
        EXPECT_DOUBLE_EQ(R.Number("volume", false, 1.0), 1.0);
        const auto At = R.Vector("at", false);
        EXPECT_DOUBLE_EQ(At[1], -2.0);
        EXPECT_DOUBLE_EQ(At[2], 3.5);
        // Nothing is left over: class, duration and at were read, and asking for the absent volume
        // only gave its default.
        EXPECT_NO_THROW(R.Finish());
    }

    TEST(AssetFile, MissingFileIsAnError)
    {
        EXPECT_THROW(FAssetFile::Load("/nonexistent/dir/X.asset.json"), FAssetFileError);
    }
}
