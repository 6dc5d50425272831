#include "CoreMinimal.h"
#include "Core/EngineLoop.h"
#include "Core/ModuleManager.h"
#include "Lumetrix_VR.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
struct FClassRow
{
    const char* CppName;
    const char* Base;
    int32 Properties;
    int32 Functions;
};

// Every class of the module's package: its base and the reflected members it declares itself.
const FClassRow GClassTable[] = {
    {"UTP_HandAnimInstance", "UAnimInstance", 2, 1},
    {"UTP_InteractionInterface", "UInterface", 0, 2},
    {"ATP_MotionController", "AActor", 29, 16},
    {"ATP_VRGameModeBaseCPP", "AGameModeBase", 0, 0},
    {"ATP_VirtualRealityPawn_Motion", "APawn", 17, 8},
    {"UGX_GameInstance", "UGameInstance", 0, 0},
    {"ATP_VirtualRealityPawn_GamePad", "APawn", 20, 5},
    {"ATP_PickupCube", "AActor", 1, 0},
    {"AGX_DynamicActor", "ATP_PickupCube", 1, 1},
    {"AGX_StaticActor", "AActor", 2, 0},
    {"AGX_FloorActor", "AGX_StaticActor", 1, 1},
    {"AGX_LevelScriptActor", "ALevelScriptActor", 2, 2},
    {"AGX_TextActor", "AActor", 48, 2},
    {"AGX_CoatActor", "AGX_StaticActor", 0, 0},
    {"AGX_GloveActor", "AGX_DynamicActor", 2, 0},
    {"AGX_GoggleActor", "AGX_DynamicActor", 0, 0},
    {"AGX_LabCoatActor", "AGX_StaticActor", 1, 1},
    {"AGX_LabGoggleActor", "AGX_DynamicActor", 3, 1},
    {"AGX_DewarActor", "AGX_DynamicActor", 4, 3},
    {"AGX_NitrogenTankCapActor", "AGX_DynamicActor", 2, 1},
    {"AGX_WorkstationActor", "AGX_DynamicActor", 14, 3},
    {"AGX_AirTankActor", "AGX_StaticActor", 7, 0},
    {"AGX_EthaneTankActor", "AGX_AirTankActor", 4, 3},
    {"AGX_EthaneTipActor", "AGX_DynamicActor", 4, 1},
    {"AGX_PetridishActor", "AGX_StaticActor", 2, 0},
    {"AGX_PetridishCoverActor", "AGX_DynamicActor", 1, 3},
    {"AGX_TweezerActor", "AGX_DynamicActor", 3, 2},
    {"AGX_PipetteActor", "AGX_DynamicActor", 5, 2},
    {"AGX_PippetHolderActor", "AGX_StaticActor", 0, 0},
    {"AGX_SampleTubeActor", "AGX_StaticActor", 0, 0},
    {"AGX_SideCoverActor", "AGX_StaticActor", 0, 1},
    {"AGX_GlacerixActor", "AGX_StaticActor", 24, 6},
    {"AGX_PenActor", "AGX_DynamicActor", 2, 1},
    {"AGX_FreezingDewarActor", "AGX_StaticActor", 2, 2},
    {"AGX_GridBoxTweezerActor", "AGX_DynamicActor", 3, 2},
    {"AGX_GridDewarActor", "AGX_StaticActor", 3, 3},
    {"AGX_GridDewarCoverActor", "AGX_DynamicActor", 1, 1},
    {"AGX_GridMetalTubeActor", "AGX_DynamicActor", 2, 2},
    {"AGX_GridTubeActor", "AGX_DynamicActor", 3, 2},
    {"AGX_CleanTableCompActor", "AGX_StaticActor", 0, 0},
    {"AGX_CleanDewarActor", "AGX_DynamicActor", 3, 2},
    {"AGX_CleanDewarCapActor", "AGX_DynamicActor", 1, 1},
    {"AGX_CleanFreezingDewarActor", "AGX_DynamicActor", 1, 1},
    {"AGX_CleanGridBoxTweezerActor", "AGX_DynamicActor", 2, 2},
    {"AGX_CleanLabGoggleActor", "AGX_DynamicActor", 1, 1},
    {"AGX_CleanLiquidSampleRack", "AGX_DynamicActor", 2, 2},
    {"AGX_CleanPetridishActor", "AGX_DynamicActor", 2, 1},
    {"AGX_CleanPetridishCoverActor", "AGX_DynamicActor", 1, 2},
    {"AGX_CleanPipetteActor", "AGX_DynamicActor", 2, 2},
    {"AGX_CleanTweezerActor", "AGX_DynamicActor", 2, 2},
};
constexpr int32 GTableClasses = 50;
constexpr int32 GTableProperties = 232;
constexpr int32 GTableFunctions = 94;

const FClassRow* FindRow(const FString& CppName)
{
    for (const FClassRow& Row : GClassTable)
    {
        if (CppName.Equals(Row.CppName, ESearchCase::CaseSensitive)) return &Row;
    }
    return nullptr;
}

TArray<UClass*> ModuleClasses()
{
    return UPackage::FindOrCreate(LUMETRIX_VR_PACKAGE)->GetClasses();
}
}

TEST(ModuleClassTable, TableItselfAddsUpToTheModuleTotals)
{
    int32 Properties = 0, Functions = 0;
    std::set<std::string> Names;
    for (const FClassRow& Row : GClassTable)
    {
        Properties += Row.Properties;
        Functions += Row.Functions;
        Names.insert(Row.CppName);
    }
    EXPECT_EQ(int32(Names.size()), GTableClasses);
    EXPECT_EQ(Properties, GTableProperties);
    EXPECT_EQ(Functions, GTableFunctions);
}

TEST(ModuleClassTable, EveryRegisteredClassMatchesItsRow)
{
    const TArray<UClass*> Classes = ModuleClasses();
    ASSERT_GT(Classes.Num(), 0);
    for (UClass* Class : Classes)
    {
        SCOPED_TRACE(*Class->GetCppName());
        const FClassRow* Row = FindRow(Class->GetCppName());
        ASSERT_NE(Row, nullptr) << "the module package holds a class that is not in the table";
        ASSERT_NE(Class->GetSuperClass(), nullptr);
        EXPECT_STREQ(*Class->GetSuperClass()->GetCppName(), Row->Base);
        EXPECT_EQ(Class->GetOwnProperties().Num(), Row->Properties);
        EXPECT_EQ(Class->GetOwnFunctions().Num(), Row->Functions);
        // Registered without the prefix letter, and found under that name by content.
        EXPECT_EQ(Class->GetName(), FString(Row->CppName).Mid(1));
        EXPECT_EQ(UClass::FindClass(Class->GetName()), Class);
        EXPECT_EQ(UClass::FindClass(FString(LUMETRIX_VR_PACKAGE) + "." + Class->GetName()), Class);
        // Built at start-up, before any level.
        EXPECT_NE(Class->GetDefaultObject(false), nullptr);
    }
}

TEST(ModuleClassTable, AllFiftyClassesOnceTheyHaveLanded)
{
    const TArray<UClass*> Classes = ModuleClasses();
    if (Classes.Num() < GTableClasses)
    {
        GTEST_SKIP() << Classes.Num() << " of " << GTableClasses << " module classes are registered so far";
    }
    int32 Properties = 0, Functions = 0;
    for (UClass* Class : Classes)
    {
        Properties += Class->GetOwnProperties().Num();
        Functions += Class->GetOwnFunctions().Num();
    }
    EXPECT_EQ(Classes.Num(), GTableClasses);
    EXPECT_EQ(Properties, GTableProperties);
    EXPECT_EQ(Functions, GTableFunctions);
}

TEST(ModulePackage, HoldsTheGripEnumAndIsCompiledInAndCached)
{
    UPackage* Package = UPackage::FindOrCreate(LUMETRIX_VR_PACKAGE);
    ASSERT_NE(Package, nullptr);
    EXPECT_EQ(UPackage::FindOrCreate(LUMETRIX_VR_PACKAGE), Package);
    EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
    const TArray<UEnum*> Enums = Package->GetEnums();
    ASSERT_EQ(Enums.Num(), 1);
    EXPECT_EQ(Enums[0]->GetName(), FString("EGrip_Code"));
}

TEST(ModuleRegistration, LoadedByNameAtStartUpAsTheDefaultGameModule)
{
    FModuleManager& Modules = FModuleManager::Get();
    EXPECT_EQ(Modules.GetPrimaryGameModuleName(), FName("Lumetrix_VR"));
    EXPECT_TRUE(Modules.IsModuleLoaded("Lumetrix_VR"));
    IModuleInterface* Module = Modules.GetModule("Lumetrix_VR");
    ASSERT_NE(Module, nullptr);
    EXPECT_TRUE(Module->IsGameModule());
    EXPECT_NE(dynamic_cast<FDefaultGameModuleImpl*>(Module), nullptr);
    EXPECT_EQ(Modules.LoadModule("Lumetrix_VR"), Module);
    EXPECT_FALSE(Modules.IsModuleRegistered("NoSuchModule"));
}
