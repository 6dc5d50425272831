#include "Runner/Reflect.h"
#include "Tests/ModuleClassTable.h"
#include "VirtualReality/TP_HandAnimInstance.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <vector>

namespace
{
struct FReflectRun
{
    int32 Code = -1;
    std::string Out, Err;
};

FReflectRun RunReflectCommand(const TArray<FString>& Args)
{
    std::ostringstream Out, Err;
    FReflectRun Result;
    Result.Code = ReflectCommand(Args, Out, Err);
    Result.Out = Out.str();
    Result.Err = Err.str();
    return Result;
}
}

TEST(ReflectCommand, ArgumentsAndTheirErrors)
{
    struct FCase
    {
        TArray<FString> Args;
        bool bOk;
        const char* Class;
        bool bJson;
        const char* ErrorNeedle;
    };
    const FCase Cases[] = {
        {{}, true, "", false, nullptr},
        {{"GX_LevelScriptActor"}, true, "GX_LevelScriptActor", false, nullptr},
        {{"--json"}, true, "", true, nullptr},
        {{"TP_HandAnimInstance", "--json"}, true, "TP_HandAnimInstance", true, nullptr},
        {{"--jsn"}, false, "", false, "unknown option '--jsn'"},
        {{"A", "B"}, false, "", false, "one class at a time"},
    };
    for (const FCase& Case : Cases)
    {
        FReflectOptions Options;
        FString Error;
        EXPECT_EQ(ParseReflectArgs(Case.Args, Options, Error), Case.bOk);
        if (Case.bOk)
        {
            EXPECT_EQ(Options.ClassName, FString(Case.Class));
            EXPECT_EQ(Options.bJson, Case.bJson);
        }
        else
        {
            EXPECT_NE(Error.Find(Case.ErrorNeedle), INDEX_NONE) << *Error;
        }
    }
    const FReflectRun BadOption = RunReflectCommand({"--bogus"});
    EXPECT_EQ(BadOption.Code, 2);
    EXPECT_NE(BadOption.Err.find("unknown option '--bogus'"), std::string::npos);
    const FReflectRun BadClass = RunReflectCommand({"GX_NoSuchActor"});
    EXPECT_EQ(BadClass.Code, 2);
    EXPECT_NE(BadClass.Err.find("no class named 'GX_NoSuchActor'"), std::string::npos);
    EXPECT_TRUE(BadClass.Out.empty());
}

TEST(ReflectCommand, TextListsEveryClassOfThePackageWithItsMembers)
{
    const FReflectRun Result = RunReflectCommand({});
    ASSERT_EQ(Result.Code, 0) << Result.Err;
    const TArray<UClass*> Classes = UPackage::FindOrCreate("/Script/Lumetrix_VR")->GetClasses();
    int32 Properties = 0, Functions = 0;
    for (const UClass* Class : Classes)
    {
        SCOPED_TRACE(*Class->GetCppName());
        const std::string Header = "class " + Class->GetCppName().ToStdString() + " : " + Class->GetSuperClass()->GetCppName().ToStdString() + "\n";
        EXPECT_NE(Result.Out.find(Header), std::string::npos);
        Properties += Class->GetOwnProperties().Num();
        Functions += Class->GetOwnFunctions().Num();
    }
    const std::string Summary = "package /Script/Lumetrix_VR  [CompiledIn]: " + std::to_string(Classes.Num()) + " classes, 1 enums, " +
                                std::to_string(Properties) + " properties, " + std::to_string(Functions) + " functions\n";
    EXPECT_EQ(Result.Out.rfind(Summary, 0), 0u) << Result.Out.substr(0, 200);
    EXPECT_NE(Result.Out.find("  EGrip_Code::CanGrab = 1\n"), std::string::npos);
    EXPECT_NE(Result.Out.find("    TArray<float> HandGuestureParameters  private  [EditDefaultsOnly|BlueprintReadWrite]\n"), std::string::npos);
    EXPECT_NE(Result.Out.find("    void Pickup(USceneComponent* AttachTo)  [Native|Event|Public|BlueprintCallable|BlueprintEvent]\n"),
              std::string::npos);
}

TEST(ReflectCommand, JsonCarriesTheSameSurface)
{
    const FReflectRun Result = RunReflectCommand({"--json"});
    ASSERT_EQ(Result.Code, 0) << Result.Err;
    const nlohmann::json J = nlohmann::json::parse(Result.Out);
    EXPECT_EQ(J["package"], "/Script/Lumetrix_VR");
    EXPECT_EQ(J["flags"], nlohmann::json::array({"CompiledIn"}));
    ASSERT_EQ(J["enums"].size(), 1u);
    EXPECT_EQ(J["enums"][0]["values"][2]["name"], "EGrip_Code::Grab");
    EXPECT_EQ(J["enums"][0]["values"][2]["value"], 2);
    const TArray<UClass*> Classes = UPackage::FindOrCreate("/Script/Lumetrix_VR")->GetClasses();
    ASSERT_EQ(J["classes"].size(), size_t(Classes.Num()));
    for (const nlohmann::json& Entry : J["classes"])
    {
        const UClass* Class = UClass::FindClass(FString(Entry["path"].get<std::string>()));
        ASSERT_NE(Class, nullptr) << Entry["path"];
        EXPECT_EQ(Entry["base"], Class->GetSuperClass()->GetCppName().ToStdString());
        EXPECT_EQ(Entry["properties"].size(), size_t(Class->GetOwnProperties().Num()));
        EXPECT_EQ(Entry["functions"].size(), size_t(Class->GetOwnFunctions().Num()));
    }

    const FReflectRun One = RunReflectCommand({"TP_HandAnimInstance", "--json"});
    ASSERT_EQ(One.Code, 0) << One.Err;
    const nlohmann::json Anim = nlohmann::json::parse(One.Out);
    EXPECT_EQ(Anim["cppName"], "UTP_HandAnimInstance");
    const nlohmann::json& SetGrip = Anim["functions"][0];
    EXPECT_EQ(SetGrip["name"], "SetGripState");
    EXPECT_EQ(SetGrip["parameters"][1]["name"], "HandGestureInput");
    EXPECT_EQ(SetGrip["parameters"][1]["type"], "const TArray<float>&");
    EXPECT_TRUE(SetGrip["return"].is_null());
    EXPECT_EQ(Anim["properties"][0]["specifiers"], nlohmann::json::array({"EditDefaultsOnly", "BlueprintReadWrite"}));
}

// What a content author reads of each class built so far is its row of the module's table.
TEST(ReflectCommand, EveryBuiltClassShowsItsRowOfTheModuleTable)
{
    const FReflectRun All = RunReflectCommand({"--json"});
    ASSERT_EQ(All.Code, 0) << All.Err;
    const nlohmann::json J = nlohmann::json::parse(All.Out);
    ASSERT_FALSE(J["classes"].empty());
    for (const nlohmann::json& Entry : J["classes"])
    {
        const std::string CppName = Entry["cppName"];
        SCOPED_TRACE(CppName);
        const FModuleClassRow* Row = FindModuleClassRow(FString(CppName));
        ASSERT_NE(Row, nullptr) << "the package lists a class that is not in the table";
        EXPECT_EQ(Entry["name"], std::string(Row->CppName + 1));
        EXPECT_EQ(Entry["base"], Row->Base);
        EXPECT_EQ(Entry["properties"].size(), size_t(Row->Properties));
        EXPECT_EQ(Entry["functions"].size(), size_t(Row->Functions));
        std::string Flags;
        for (const nlohmann::json& Flag : Entry["flags"]) Flags += (Flags.empty() ? "" : "|") + Flag.get<std::string>();
        EXPECT_EQ(Flags, Row->Flags);
        EXPECT_EQ(Entry["config"], Row->Config);
        EXPECT_EQ(Entry["interfaces"], Row->Implements ? nlohmann::json::array({Row->Implements}) : nlohmann::json::array());
        EXPECT_EQ(Entry["within"], Row->Within ? nlohmann::json(Row->Within) : nlohmann::json());

        // The same class on its own, as text, by its registered name.
        const FReflectRun One = RunReflectCommand({FString(Row->CppName + 1)});
        ASSERT_EQ(One.Code, 0) << One.Err;
        const std::string Base = Row->Base;
        EXPECT_EQ(One.Out.rfind("class " + CppName + " : " + Base + "\n", 0), 0u) << One.Out;
        EXPECT_NE(One.Out.find("  flags: " + std::string(Row->Flags) + "  config: " + Row->Config + "\n"), std::string::npos) << One.Out;
        EXPECT_NE(One.Out.find("  properties: " + std::to_string(Row->Properties) + "\n"), std::string::npos) << One.Out;
        EXPECT_NE(One.Out.find("  functions: " + std::to_string(Row->Functions) + "\n"), std::string::npos) << One.Out;
        EXPECT_EQ(One.Out.find("  implements: ") != std::string::npos, Row->Implements != nullptr) << One.Out;
        EXPECT_EQ(One.Out.find("  within: " + std::string(Row->Within ? Row->Within : "") + "\n") != std::string::npos, Row->Within != nullptr)
            << One.Out;
    }
}

// A level author reads a class's parts (the names a level's "components" take) and what the
// bases let a placed instance set, without reading code.
TEST(ReflectCommand, ClassesListTheirPartsAndWhatALevelMaySetOfTheirBases)
{
    struct FPart
    {
        const char* Name;
        const char* Class;
        const char* Member;        // nullptr: no reflected member holds it
        const char* InheritedFrom; // nullptr: the class's own member
    };
    struct FCase
    {
        const char* Class;
        std::vector<FPart> Parts;
        std::vector<std::pair<const char*, const char*>> Inherited; // property, declaring class
    };
    const FCase Cases[] = {
        {"GX_LabCoatActor",
         {{"meshComp", "UStaticMeshComponent", "meshComp", "AGX_StaticActor"},
          {"CollisionShape", "UBoxComponent", "shapeComp", "AGX_StaticActor"}},
         {{"bHidden", "AActor"}}},
        {"GX_GloveActor",
         {{"RootMesh", "UStaticMeshComponent", "PickupMesh", "ATP_PickupCube"}, {"BoxComp", "UBoxComponent", "BoxComp", nullptr}},
         {{"m_isPickable", "AGX_DynamicActor"}, {"bHidden", "AActor"}}},
        // Its own settable delay is a property of its own, not an inherited one.
        {"GX_FloorActor",
         {{"meshComp", "UStaticMeshComponent", "meshComp", "AGX_StaticActor"},
          {"CollisionShape", "UBoxComponent", "shapeComp", "AGX_StaticActor"}},
         {{"bHidden", "AActor"}}},
        {"TP_HandAnimInstance", {}, {}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Class);
        const FReflectRun Json = RunReflectCommand({Case.Class, "--json"});
        ASSERT_EQ(Json.Code, 0) << Json.Err;
        const nlohmann::json J = nlohmann::json::parse(Json.Out);
        const FReflectRun Text = RunReflectCommand({Case.Class});
        ASSERT_EQ(Text.Code, 0) << Text.Err;

        ASSERT_EQ(J["subobjects"].size(), Case.Parts.size()) << J["subobjects"].dump();
        EXPECT_NE(Text.Out.find("  subobjects: " + std::to_string(Case.Parts.size()) + "\n"), std::string::npos) << Text.Out;
        for (size_t I = 0; I < Case.Parts.size(); ++I)
        {
            const FPart& Part = Case.Parts[I];
            const nlohmann::json& Entry = J["subobjects"][I];
            EXPECT_EQ(Entry["name"], Part.Name);
            EXPECT_EQ(Entry["class"], Part.Class);
            EXPECT_EQ(Entry["member"], Part.Member ? nlohmann::json(Part.Member) : nlohmann::json());
            EXPECT_EQ(Entry["inheritedFrom"], Part.InheritedFrom ? nlohmann::json(Part.InheritedFrom) : nlohmann::json());
            const std::string Line = std::string("    ") + Part.Name + "  " + Part.Class + "  held by " + Part.Member +
                                     (Part.InheritedFrom ? std::string("  (inherited from ") + Part.InheritedFrom + ")" : "") + "\n";
            EXPECT_NE(Text.Out.find(Line), std::string::npos) << Line << Text.Out;
        }

        ASSERT_EQ(J["inheritedProperties"].size(), Case.Inherited.size()) << J["inheritedProperties"].dump();
        EXPECT_NE(Text.Out.find("  inherited properties a level may set: " + std::to_string(Case.Inherited.size()) + "\n"),
                  std::string::npos);
        for (size_t I = 0; I < Case.Inherited.size(); ++I)
        {
            const nlohmann::json& Entry = J["inheritedProperties"][I];
            EXPECT_EQ(Entry["name"], Case.Inherited[I].first);
            EXPECT_EQ(Entry["inheritedFrom"], Case.Inherited[I].second);
            const std::string Mark = std::string(" ") + Case.Inherited[I].first + "  ";
            const size_t At = Text.Out.find(Mark, Text.Out.find("  inherited properties a level may set: "));
            ASSERT_NE(At, std::string::npos) << Text.Out;
            EXPECT_NE(Text.Out.find(std::string("(inherited from ") + Case.Inherited[I].second + ")\n", At), std::string::npos);
            // Every one of them is one a placed instance may take.
            const nlohmann::json& Specifiers = Entry["specifiers"];
            EXPECT_TRUE(std::find(Specifiers.begin(), Specifiers.end(), "EditAnywhere") != Specifiers.end() ||
                        std::find(Specifiers.begin(), Specifiers.end(), "EditInstanceOnly") != Specifiers.end())
                << Specifiers.dump();
        }
    }
}
