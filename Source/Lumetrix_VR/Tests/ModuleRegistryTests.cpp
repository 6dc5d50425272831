/*
 * Checks the module's reflected classes, functions, enum and start-up registration against
 * GModuleClassTable and fixed counts. ModuleClasses supplies the registered classes to the table
 * tests and to CheckFunctionConventions, which checks each function and returns counts that two
 * tests compare with fixed numbers. One test also starts a play session from the project's
 * settings, with a level class declared here in place of a loaded map. The tests share the global
 * class registry and module manager and depend on start-up having finished before they run.
 */
#include "CoreMinimal.h"
#include "Core/EngineLoop.h"
#include "Core/ModuleManager.h"
#include "Lumetrix_VR.h"
#include "Physics/HitResult.h"
#include "Physics/PrimitiveComponent.h"
#include "Tests/ModuleClassTable.h"
#include "Training/GX_LevelScriptActor.h"
#include "VirtualReality/GX_GameInstance.h"
#include "VirtualReality/TP_MotionController.h"
#include "VirtualReality/TP_VRGameModeBaseCPP.h"
#include "VirtualReality/TP_VirtualRealityPawn_Motion.h"
#include "World/PlaySession.h"
#include "World/PlayerController.h"
#include "World/World.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// A level Blueprint as content makes one: a class of its own whose parent is the module's
// level script actor.
class ARegistryTestLevel_C : public AGX_LevelScriptActor
{
    GENERATED_BODY(ARegistryTestLevel_C, AGX_LevelScriptActor)
};
// The package differs from LUMETRIX_VR_PACKAGE, so ModuleClasses does not return this class and
// the module's count of 50 stays as it is. Its lookup path is the package, a dot and the name
// without its prefix letter.
IMPLEMENT_CLASS(ARegistryTestLevel_C, "/Game/Tests/RegistryTestLevel")
void ARegistryTestLevel_C::RegisterReflection(TClassBuilder<ARegistryTestLevel_C>&) {}

namespace
{
TArray<UClass*> ModuleClasses()
{
    return UPackage::FindOrCreate(LUMETRIX_VR_PACKAGE)->GetClasses();
}

// What the module's reflected functions add up to.
struct FFunctionCensus
{
    // The first three are nested: a pure function also counts as callable, and PureConst counts
    // those pure functions that are const. The two overlap counts go by parameter types and are
    // independent of them.
    int32 Callable = 0, Pure = 0, PureConst = 0, BeginOverlaps = 0, EndOverlaps = 0;
};

// Every reflected function of the module against the declaration conventions: native and
// public; Blueprint-callable only on the classes content calls into; the only virtual plain
// function ResetActorState; overlap handlers with the engine's parameter names.
FFunctionCensus CheckFunctionConventions()
{
    // In the order of the event's parameters. End-overlap handlers are held against the first four
    // entries of the same arrays.
    const FPropertyType* const OverlapTypes[] = {TypeOf<UPrimitiveComponent*>(), TypeOf<AActor*>(), TypeOf<UPrimitiveComponent*>(),
                                                 TypeOf<int32>(),               TypeOf<bool>(),   TypeOf<FHitResult>()};
    const char* const OverlapNames[] = {"OverlappedComp", "OtherActor", "OtherComp", "OtherBodyIndex", "bFromSweep", "SweepResult"};
    const std::set<std::string> CallableOwners{"ATP_MotionController", "ATP_VirtualRealityPawn_GamePad", "UTP_HandAnimInstance",
                                               "UTP_InteractionInterface"};
    FFunctionCensus Census;
    for (const UClass* Class : ModuleClasses())
    {
        for (const UFunction* Function : Class->GetOwnFunctions())
        {
            SCOPED_TRACE(*(Class->GetCppName() + "::" + Function->GetName()));
            EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_Native));
            EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_Public));
            EXPECT_FALSE(Function->HasAnyFunctionFlags(FUNC_Protected | FUNC_Private | FUNC_Static));
            if (Function->HasAnyFunctionFlags(FUNC_BlueprintCallable))
            {
                ++Census.Callable;
                EXPECT_TRUE(CallableOwners.count(Class->GetCppName().ToStdString())) << "content graphs cannot call this class's functions";
                if (Function->HasAnyFunctionFlags(FUNC_BlueprintPure))
                {
                    ++Census.Pure;
                    Census.PureConst += Function->HasAnyFunctionFlags(FUNC_Const) ? 1 : 0;
                }
            }
            else
            {
                EXPECT_FALSE(Function->HasAnyFunctionFlags(FUNC_BlueprintPure | FUNC_BlueprintEvent | FUNC_Event));
                if (!Function->HasAnyFunctionFlags(FUNC_Final))
                {
                    EXPECT_STREQ(*Function->GetName(), "ResetActorState");
                }
            }

            // A handler of the begin-overlap (six parameters) or end-overlap (the first four) event.
            const TArray<FParamProperty*>& Params = Function->GetParams();
            const bool bNamedLikeAHandler = !Params.IsEmpty() && Params[0]->GetName().Equals("OverlappedComp", ESearchCase::CaseSensitive);
            // The shape is judged by count, return value and types, not by name. Six parameters
            // with an int32 in the fifth place, where bool is expected, end the loop at index 4
            // and the function is not taken as a handler.
            bool bOverlapShape = (Params.Num() == 6 || Params.Num() == 4) && !Function->GetReturnProperty();
            for (int32 I = 0; bOverlapShape && I < Params.Num(); ++I) bOverlapShape = Params[I]->GetType() == OverlapTypes[I];
            if (!bOverlapShape)
            {
                // Catches a handler whose signature has drifted: its first parameter still has the
                // handler's name but the types no longer fit.
                EXPECT_FALSE(bNamedLikeAHandler) << "an overlap handler that does not take the event's parameters";
                continue;
            }
            (Params.Num() == 6 ? Census.BeginOverlaps : Census.EndOverlaps)++;
            for (int32 I = 0; I < Params.Num(); ++I) EXPECT_STREQ(*Params[I]->GetName(), OverlapNames[I]);
            if (Params.Num() == 6)
            {
                // The sweep result has to arrive as a const reference, which the type comparison
                // above does not cover.
                EXPECT_TRUE(Params[5]->HasAnyPropertyFlags(CPF_ConstParm) && Params[5]->HasAnyPropertyFlags(CPF_ReferenceParm));
            }
        }
    }
    return Census;
}
}

// Needs no registered class, as it compares the table with its own totals. The set drops repeated
// names, so 50 rows with one name used twice give 49 and fail.
TEST(ModuleClassTable, TableItselfAddsUpToTheModuleTotals)
{
    int32 Properties = 0, Functions = 0;
    std::set<std::string> Names;
    for (const FModuleClassRow& Row : GModuleClassTable)
    {
        Properties += Row.Properties;
        Functions += Row.Functions;
        Names.insert(Row.CppName);
    }
    EXPECT_EQ(int32(Names.size()), GModuleClasses);
    EXPECT_EQ(Properties, GModuleProperties);
    EXPECT_EQ(Functions, GModuleFunctions);
}

// Goes from registered class to row, so it also holds while only some classes are registered; a
// row without a class is not reported here. The first class without a row ends the test, because
// Row is read right after.
TEST(ModuleClassTable, EveryRegisteredClassMatchesItsRow)
{
    const TArray<UClass*> Classes = ModuleClasses();
    ASSERT_GT(Classes.Num(), 0);
    for (UClass* Class : Classes)
    {
        SCOPED_TRACE(*Class->GetCppName());
        const FModuleClassRow* Row = FindModuleClassRow(Class->GetCppName());
        ASSERT_NE(Row, nullptr) << "the module package holds a class that is not in the table";
        ASSERT_NE(Class->GetSuperClass(), nullptr);
        EXPECT_STREQ(*Class->GetSuperClass()->GetCppName(), Row->Base);
        EXPECT_EQ(Class->GetOwnProperties().Num(), Row->Properties);
        EXPECT_EQ(Class->GetOwnFunctions().Num(), Row->Functions);
        EXPECT_STREQ(*ClassFlagsToString(Class->GetClassFlags()), Row->Flags);
        EXPECT_STREQ(*Class->GetConfigName().ToString(), Row->Config);
        // Names are joined without a separator. With at most one interface in a row this is the
        // plain name, and a second interface on a class gives a text that its row does not match.
        FString Implements;
        for (const UClass::FImplementedInterface& Interface : Class->GetOwnInterfaces()) Implements += Interface.Class->GetCppName();
        EXPECT_STREQ(*Implements, Row->Implements ? Row->Implements : "");
        EXPECT_STREQ(Class->GetClassWithin() ? *Class->GetClassWithin()->GetCppName() : "", Row->Within ? Row->Within : "");
        // Registered without the prefix letter, and found under that name by content.
        EXPECT_STREQ(*Class->GetName(), Row->CppName + 1);
        EXPECT_EQ(UClass::FindClass(Class->GetName()), Class);
        EXPECT_EQ(UClass::FindClass(FString(LUMETRIX_VR_PACKAGE) + "." + Class->GetName()), Class);
        // Built at start-up, before any level.
        EXPECT_NE(Class->GetDefaultObject(false), nullptr);
    }
}

TEST(ModuleClassTable, AllFiftyClassesOnceTheyHaveLanded)
{
    const TArray<UClass*> Classes = ModuleClasses();
    // Fewer than 50 skips the test; more than 50 goes on and fails the count below, so an extra
    // class is not passed over.
    if (Classes.Num() < GModuleClasses)
    {
        GTEST_SKIP() << Classes.Num() << " of " << GModuleClasses << " module classes are registered so far";
    }
    int32 Properties = 0, Functions = 0;
    for (UClass* Class : Classes)
    {
        Properties += Class->GetOwnProperties().Num();
        Functions += Class->GetOwnFunctions().Num();
    }
    EXPECT_EQ(Classes.Num(), GModuleClasses);
    EXPECT_EQ(Properties, GModuleProperties);
    EXPECT_EQ(Functions, GModuleFunctions);
    const FFunctionCensus Census = CheckFunctionConventions();
    // Together 52 handlers. These totals hold for the full set of classes, so they are checked
    // only after the skip above.
    EXPECT_EQ(Census.BeginOverlaps, 49);
    EXPECT_EQ(Census.EndOverlaps, 3);
}

// The four classes content graphs call into have all landed, so their 22 callable functions
// are all there already.
TEST(ModuleFunctions, NativePublicWithTheCallableOnesWhereContentCallsThem)
{
    // The table gives these four classes 16 + 5 + 1 + 2 = 24 functions, so two of them are
    // reflected without being callable. The overlap counts are left alone here because they grow
    // with each class that registers handlers.
    const FFunctionCensus Census = CheckFunctionConventions();
    EXPECT_EQ(Census.Callable, 22);
    EXPECT_EQ(Census.Pure, 5);
    EXPECT_EQ(Census.PureConst, 1);
}

TEST(ModuleContent, TheProjectAndALevelBlueprintFindTheModuleClassesByName)
{
    FPlaySessionParams Params;
    FString Error;
    ASSERT_TRUE(FPlaySessionParams::FromProject(Params, &Error)) << *Error;
    EXPECT_EQ(Params.Settings.ResolveGameMode(&Error), ATP_VRGameModeBaseCPP::StaticClass()) << *Error;
    EXPECT_EQ(Params.Settings.ResolveGameInstance(&Error), UGX_GameInstance::StaticClass()) << *Error;

    UClass* const LevelClass = UClass::FindClass("/Game/Tests/RegistryTestLevel.RegistryTestLevel_C");
    ASSERT_NE(LevelClass, nullptr);
    EXPECT_EQ(LevelClass->GetSuperClass(), UClass::FindClass("GX_LevelScriptActor"));
    // Takes the place of loading a map: the session gets a level whose script actor is the test
    // Blueprint class. It has to be set before Start, which is given Params.
    Params.LoadLevel = [LevelClass](UWorld& Level, const FString&, FString&) { return Level.SpawnLevelScriptActor(LevelClass) != nullptr; };
    std::unique_ptr<FPlaySession> Session = FPlaySession::Start(Params, &Error);
    ASSERT_NE(Session, nullptr) << *Error;
    UWorld* const World = Session->GetWorld();
    EXPECT_EQ(Session->GetGameInstance()->GetClass(), UGX_GameInstance::StaticClass());
    ASSERT_NE(World->GetAuthGameMode(), nullptr);
    EXPECT_EQ(World->GetAuthGameMode()->GetClass(), ATP_VRGameModeBaseCPP::StaticClass());
    const AGX_LevelScriptActor* Level = Cast<AGX_LevelScriptActor>(World->GetLevelScriptActor());
    ASSERT_NE(Level, nullptr);
    EXPECT_EQ(Level->GetClass(), LevelClass);
    ASSERT_NE(World->GetFirstPlayerController(), nullptr);
    EXPECT_NE(Cast<ATP_VirtualRealityPawn_Motion>(World->GetFirstPlayerController()->GetPawn()), nullptr);
    // The same actor object has to survive ticking, not just one of the same class.
    Session->Tick(2);
    EXPECT_EQ(Cast<AGX_LevelScriptActor>(World->GetLevelScriptActor()), Level);
}

// Overlap handlers tell a hand from everything else by this cast.
TEST(ModuleClassTable, OnlyAHandCastsToTheHand)
{
    UClass* const Hand = ATP_MotionController::StaticClass();
    EXPECT_EQ(ATP_MotionController::StaticClass(), Hand);
    EXPECT_EQ(UClass::FindClass("TP_MotionController"), Hand);
    UWorld* const World = UWorld::CreateWorld();
    AActor* const Plain = World->SpawnActor<AActor>(FVector::ZeroVector, FRotator::ZeroRotator);
    ASSERT_NE(Plain, nullptr);
    EXPECT_EQ(Cast<ATP_MotionController>(Plain), nullptr);
    EXPECT_EQ(Cast<ATP_MotionController>(static_cast<AActor*>(nullptr)), nullptr);
    // Works on default objects, so no class has to be spawned. A module class derived from the
    // hand would fail too, because its cast succeeds while Class == Hand is false.
    for (UClass* Class : ModuleClasses())
    {
        SCOPED_TRACE(*Class->GetCppName());
        UObject* const Default = Class->GetDefaultObject(false);
        ASSERT_NE(Default, nullptr);
        EXPECT_EQ(Cast<ATP_MotionController>(Default) != nullptr, Class == Hand);
    }
    World->DestroyWorld();
}

TEST(ModulePackage, HoldsTheGripEnumAndIsCompiledInAndCached)
{
    UPackage* Package = UPackage::FindOrCreate(LUMETRIX_VR_PACKAGE);
    ASSERT_NE(Package, nullptr);
    EXPECT_EQ(UPackage::FindOrCreate(LUMETRIX_VR_PACKAGE), Package);
    EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
    const TArray<UEnum*> Enums = Package->GetEnums();
    // Asserted, not just expected, because Enums[0] is read next.
    ASSERT_EQ(Enums.Num(), 1);
    EXPECT_EQ(Enums[0]->GetName(), FString("EGrip_Code"));
}

TEST(ModuleRegistration, LoadedByNameAtStartUpAsTheDefaultGameModule)
{
    FModuleManager& Modules = FModuleManager::Get();
    EXPECT_STREQ(*Modules.GetPrimaryGameModuleName().ToString(), "Lumetrix_VR");
    EXPECT_STREQ(*Modules.GetProjectName(), "Pelmora") << "the project's name is its own, not the module's";
    EXPECT_TRUE(Modules.IsModuleLoaded("Lumetrix_VR"));
    IModuleInterface* Module = Modules.GetModule("Lumetrix_VR");
    ASSERT_NE(Module, nullptr);
    EXPECT_TRUE(Module->IsGameModule());
    EXPECT_NE(dynamic_cast<FDefaultGameModuleImpl*>(Module), nullptr);
    // Loading a loaded module again has to return the instance already there, not make a second
    // one.
    EXPECT_EQ(Modules.LoadModule("Lumetrix_VR"), Module);
    EXPECT_FALSE(Modules.IsModuleRegistered("NoSuchModule"));
}
