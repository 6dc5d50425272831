/*
 * Starts play sessions from settings held in memory and a small level loader written in the
 * fixture, then checks what stands in the world afterwards: game instance, game mode, level script
 * actor, player controller and pawn. The test classes are registered by name so the settings can
 * pick them as text, and they record what happened to them for the tests to read once the start
 * has returned. Later tests cover possession, starts that must fail, and the parsing and checking
 * of the settings themselves.
 */
#include "World/Tests/WorldTestTypes.h"

#include "World/GameInstance.h"
#include "World/GameModeBase.h"
#include "World/GameplayStatics.h"
#include "World/LevelScriptActor.h"
#include "World/PlaySession.h"
#include "World/PlayerStart.h"
#include "XR/InputComponent.h"

// A pawn that notes what it saw of its controller and input.
class ATestPawn : public APawn
{
    GENERATED_BODY(ATestPawn, APawn)
public:
    ATestPawn() { CreateDefaultSubobject<USceneComponent>(TEXT("DefaultSceneRoot")); }
    void BeginPlay() override
    {
        Super::BeginPlay();
        // Kept as a snapshot, because asking for the controller after the start could not tell
        // whether possession came before or after BeginPlay.
        ControllerAtBeginPlay = GetController();
        // The pawn's name is chosen when it is spawned, so the expected event is built from
        // GetName() too instead of a fixed string.
        TestEvents().push_back(std::string(*GetName()) + ":BeginPlay");
    }
    void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override
    {
        // A count rather than a flag, so that a second setup for the same possession would show up
        // as 2.
        ++InputSetups;
        InputAtSetup = PlayerInputComponent;
    }
    // Null means either that BeginPlay has not run or that it ran with no controller; the event
    // list tells the two apart.
    AController* ControllerAtBeginPlay = nullptr;
    int32 InputSetups = 0;
    UInputComponent* InputAtSetup = nullptr;
};
IMPLEMENT_CLASS(ATestPawn, "/Script/WorldTests")
void ATestPawn::RegisterReflection(TClassBuilder<ATestPawn>&) {}

// Exists to make a session spawn ATestPawn for its player. It is registered without the A prefix,
// so settings name it TestGameMode or /Script/WorldTests.TestGameMode.
class ATestGameMode : public AGameModeBase
{
    GENERATED_BODY(ATestGameMode, AGameModeBase)
public:
    ATestGameMode() { DefaultPawnClass = ATestPawn::StaticClass(); }
};
IMPLEMENT_CLASS(ATestGameMode, "/Script/WorldTests")
void ATestGameMode::RegisterReflection(TClassBuilder<ATestGameMode>&) {}

class UTestGameInstance : public UGameInstance
{
    GENERATED_BODY(UTestGameInstance, UGameInstance)
public:
    // Counting the calls lets a test require exactly one Init per session, which a plain check of
    // the class would not show.
    void Init() override { ++Inits; }
    int32 Inits = 0;
};
IMPLEMENT_CLASS(UTestGameInstance, "/Script/WorldTests")
void UTestGameInstance::RegisterReflection(TClassBuilder<UTestGameInstance>&) {}

namespace
{
    // Holds the parameters each test adjusts before it calls FPlaySession::Start. The loader
    // lambda captures this fixture, so the fixture has to outlive any session that may call it.
    class FGameFrameworkTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // The event list is reached through a function and is not part of the fixture, so
            // entries from an earlier test would otherwise break the exact comparison.
            TestEvents().clear();
            // The mode is given by short name and the instance by full script path, so one start
            // exercises both ways of naming a class.
            Params.Settings.GlobalDefaultGameMode = "TestGameMode";
            Params.Settings.GameInstanceClass = "/Script/WorldTests.TestGameInstance";
            Params.Settings.GameDefaultMap = "/Game/Maps/Test";
            // bWithStart is read when the level is loaded, not here, so a test can still change it
            // after SetUp as long as it does so before Start.
            Params.LoadLevel = [this](UWorld& World, const FString& Map, FString&) {
                LoadedMap = Map;
                World.SpawnActor<ATestActor>(FActorSpawnParameters{FName("Placed")});
                if (bWithStart)
                {
                    // Pitch 10 and roll 5 are there to be dropped: the pawn must come out with yaw
                    // 45 alone, and a start with only yaw could not prove that.
                    World.SpawnActor<APlayerStart>(FVector(100, 200, 0), FRotator(10, 45, 5));
                }
                return true;
            };
        }
        void TearDown() override
        {
            // Ends the session while the fixture's other members still exist. Tests whose start
            // failed leave the pointer null, and reset accepts that.
            Session.reset();
        }

        FPlaySessionParams Params;
        std::unique_ptr<FPlaySession> Session;
        FString LoadedMap;
        bool bWithStart = true;
    };

    TEST_F(FGameFrameworkTest, DefaultPawnIsSpawnedAtThePlayerStartAndPossessed)
    {
        Session = FPlaySession::Start(Params);
        ASSERT_NE(Session, nullptr);
        UWorld* World = Session->GetWorld();
        EXPECT_EQ(LoadedMap, FString("/Game/Maps/Test"));
        // Cast yields null for an object of another class, so the assertion below checks both that
        // an instance exists and that the settings chose its class.
        UTestGameInstance* Instance = Cast<UTestGameInstance>(World->GetGameInstance());
        ASSERT_NE(Instance, nullptr);
        EXPECT_EQ(Instance->Inits, 1);
        ASSERT_NE(Cast<ATestGameMode>(World->GetAuthGameMode()), nullptr);
        ASSERT_NE(World->GetLevelScriptActor(), nullptr);

        APlayerController* Player = World->GetFirstPlayerController();
        ASSERT_NE(Player, nullptr);
        ATestPawn* Pawn = Cast<ATestPawn>(Player->GetPawn());
        ASSERT_NE(Pawn, nullptr);
        EXPECT_EQ(UGameplayStatics::GetPlayerController(Pawn, 0), Player);
        EXPECT_EQ(UGameplayStatics::GetPlayerPawn(World, 0), Pawn);
        // The session makes one local player, so index 1 has no pawn and must answer null rather
        // than fall back to player 0.
        EXPECT_EQ(UGameplayStatics::GetPlayerPawn(World, 1), nullptr);
        EXPECT_EQ(Pawn->GetController(), Player);
        EXPECT_TRUE(Pawn->IsPlayerControlled());
        // Upright at the start: its location and yaw only.
        EXPECT_VEC(Pawn->GetActorLocation(), FVector(100, 200, 0));
        EXPECT_ROT(Pawn->GetActorRotation(), FRotator(0, 45, 0));
        // Possessed and given its input before play began.
        EXPECT_EQ(Pawn->ControllerAtBeginPlay, Player);
        EXPECT_EQ(Pawn->InputSetups, 1);
        // Has to stop the test on null: the equality below would also hold if both pointers were
        // null, and the line after it reads through the component.
        ASSERT_NE(Pawn->InputAtSetup, nullptr);
        EXPECT_EQ(Pawn->InputAtSetup, Pawn->InputComponent);
        EXPECT_EQ(Cast<UInputComponent>(Pawn->InputComponent)->GetOwner(), Pawn);
        // The placed actors began first, then the pawn.
        EXPECT_EQ(TestEvents(), (std::vector<std::string>{"Placed:OnConstruction", "Placed:BeginPlay", std::string(*Pawn->GetName()) + ":BeginPlay"}));
        // Tick takes a number of frames, not seconds. Reading exactly 3 afterwards also shows that
        // the start itself advanced no frame.
        Session->Tick(3);
        EXPECT_EQ(World->GetFrameNumber(), 3);
    }

    TEST_F(FGameFrameworkTest, WithoutAStartThePawnStandsAtTheOrigin)
    {
        bWithStart = false;
        // Must be in place before Start, since the message about the missing player start is
        // logged while the session is being set up.
        FLogCapture Log;
        Session = FPlaySession::Start(Params);
        ASSERT_NE(Session, nullptr);
        APawn* Pawn = UGameplayStatics::GetPlayerPawn(Session->GetWorld(), 0);
        ASSERT_NE(Pawn, nullptr);
        EXPECT_VEC(Pawn->GetActorLocation(), FVector::ZeroVector);
        EXPECT_TRUE(Log.Contains("no player start"));
    }

    TEST_F(FGameFrameworkTest, PossessionMovesBetweenControllersAndPawns)
    {
        // An empty name falls back to AGameModeBase, which gives the player no pawn here, so the
        // test decides every possession itself.
        Params.Settings.GlobalDefaultGameMode = "";
        Session = FPlaySession::Start(Params);
        ASSERT_NE(Session, nullptr);
        UWorld* World = Session->GetWorld();
        APlayerController* Player = World->GetFirstPlayerController();
        ASSERT_NE(Player, nullptr);
        EXPECT_EQ(Player->GetPawn(), nullptr);

        ATestPawn* First = World->SpawnActor<ATestPawn>();
        ATestPawn* Second = World->SpawnActor<ATestPawn>();
        Player->Possess(First);
        EXPECT_EQ(First->GetController(), Player);
        EXPECT_EQ(First->InputSetups, 1);
        // Taking a second pawn has to release the first, so both ends are checked: First loses its
        // controller and Second gains one.
        Player->Possess(Second);
        EXPECT_EQ(First->GetController(), nullptr);
        EXPECT_EQ(Second->GetController(), Player);
        // A plain controller takes a pawn that Player still holds. Player's own pointer must be
        // cleared as well, or two controllers would claim Second.
        AController* Other = World->SpawnActor<AController>();
        Other->Possess(Second);
        EXPECT_EQ(Player->GetPawn(), nullptr);
        EXPECT_EQ(Second->GetController(), Other);
        // A destroyed pawn leaves its controller.
        Second->Destroy();
        EXPECT_EQ(Other->GetPawn(), nullptr);
        // Player already lost its pawn to Other, so this checks that UnPossess with nothing
        // possessed does no harm.
        Player->UnPossess();
        EXPECT_EQ(Player->GetPawn(), nullptr);
    }

    TEST_F(FGameFrameworkTest, BadSettingsStopTheStart)
    {
        struct FCase
        {
            const char* GameMode;
            const char* GameInstance;
            const char* Reason;
        };
        // One name that is not registered, then two that are registered but derive from the wrong
        // base. The last row leaves the mode empty so that the game instance is what stops the
        // start.
        const FCase Cases[] = {
            {"NoSuchMode", "", "game mode NoSuchMode: no class is registered as NoSuchMode"},
            {"TestPawn", "", "game mode TestPawn: class TestPawn is not a GameModeBase"},
            {"", "TestGameMode", "game instance TestGameMode: class TestGameMode is not a GameInstance"},
        };
        for (const FCase& Case : Cases)
        {
            SCOPED_TRACE(Case.GameMode);
            Params.Settings.GlobalDefaultGameMode = Case.GameMode;
            Params.Settings.GameInstanceClass = Case.GameInstance;
            FString Error;
            EXPECT_EQ(FPlaySession::Start(Params, &Error), nullptr);
            EXPECT_TRUE(Error.Contains(Case.Reason, ESearchCase::CaseSensitive)) << *Error;
        }
        // Replaces the fixture's loader with one that fails and gives a reason, to see that reason
        // carried out through Start.
        Params.LoadLevel = [](UWorld&, const FString&, FString& Error) {
            Error = "no such map";
            return false;
        };
        // The loop left a wrong game instance class behind in Params; both names are emptied so
        // the map is the one thing that can fail.
        Params.Settings.GlobalDefaultGameMode = "";
        Params.Settings.GameInstanceClass = "";
        FString Error;
        EXPECT_EQ(FPlaySession::Start(Params, &Error), nullptr);
        EXPECT_EQ(Error, FString("map /Game/Maps/Test: no such map"));
    }

    TEST(ProjectSettingsTest, ParsesTheMapsSection)
    {
        // The first GameDefaultMap belongs to another section and must not count. The rest puts
        // spaces around key and value, quotes around a value and a carriage return at a line end,
        // none of which may reach the result.
        const char* Text =
            "; comment\n"
            "[/Script/Engine.InputSettings]\n"
            "GameDefaultMap=/Game/Wrong\n"
            "\n"
            "[/Script/EngineSettings.GameMapsSettings]\n"
            "  GameDefaultMap = /Game/Maps/Lab  \n"
            "GlobalDefaultGameMode=\"/Script/WorldTests.TestGameMode\"\n"
            "GameInstanceClass=TestGameInstance\r\n";
        FProjectSettings Settings;
        FString Error;
        ASSERT_TRUE(FProjectSettings::Parse(Text, "DefaultEngine.ini", Settings, &Error)) << *Error;
        EXPECT_EQ(Settings.GameDefaultMap, FString("/Game/Maps/Lab"));
        EXPECT_EQ(Settings.ResolveGameMode(&Error), ATestGameMode::StaticClass());
        EXPECT_EQ(Settings.ResolveGameInstance(&Error), UTestGameInstance::StaticClass());
        // Settings that were never filled in resolve to the base game mode, which is what the
        // possession test relies on.
        EXPECT_EQ(FProjectSettings().ResolveGameMode(&Error), AGameModeBase::StaticClass());

        struct FBad
        {
            const char* Text;
            const char* Error;
        };
        const FBad Bad[] = {
            {"[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap\n", "DefaultEngine.ini:2: expected Key=Value"},
            {"[Unclosed\n", "DefaultEngine.ini:1: a section header is [Name]"},
            {"\n\n=value\n", "DefaultEngine.ini:3: expected Key=Value"},
        };
        for (const FBad& Case : Bad)
        {
            EXPECT_FALSE(FProjectSettings::Parse(Case.Text, "DefaultEngine.ini", Settings, &Error)) << Case.Text;
            EXPECT_TRUE(Error.StartsWith(Case.Error, ESearchCase::CaseSensitive)) << *Error;
        }
        EXPECT_FALSE(FProjectSettings::Load("/nonexistent/DefaultEngine.ini", Settings, &Error));
    }

    // A setting that names nothing usable is refused with its line, whatever a session
    // would put in its place.
    TEST(ProjectSettingsTest, CheckNamesTheLineOfEverySettingThatNamesNothing)
    {
        struct FCase
        {
            const char* Text;
            const char* Error;
        };
        const FCase Cases[] = {
            {"[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=/Game/Maps/Lab\nGlobalDefaultGameMode=NoSuchMode\n",
             "DefaultEngine.ini:3: game mode NoSuchMode: no class is registered as NoSuchMode"},
            {"[/Script/EngineSettings.GameMapsSettings]\n\nGlobalDefaultGameMode=TestGameInstance\n",
             "DefaultEngine.ini:3: game mode TestGameInstance: class TestGameInstance is not a GameModeBase"},
            {"[/Script/EngineSettings.GameMapsSettings]\nGameInstanceClass=/Script/WorldTests.TestGameMode\n",
             "DefaultEngine.ini:2: game instance /Script/WorldTests.TestGameMode: class TestGameMode is not a GameInstance"},
            {"[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=Maps/Lab\n",
             "DefaultEngine.ini:2: GameDefaultMap 'Maps/Lab' is no /Game/ map of the content"},
        };
        for (const FCase& Case : Cases)
        {
            SCOPED_TRACE(Case.Text);
            FProjectSettings Settings;
            FString Error;
            // Parsing has to succeed here, as it looks at the form of the text alone. Whether a
            // name leads to a usable class or map is decided by Check, which still reports the
            // line each setting was read from.
            ASSERT_TRUE(FProjectSettings::Parse(Case.Text, "DefaultEngine.ini", Settings, &Error)) << *Error;
            EXPECT_FALSE(Settings.Check(&Error));
            EXPECT_EQ(Error.ToStdString(), Case.Error);
        }
        // Leaves out the default map and the game instance: a setting that is absent passes Check,
        // while one that is present and wrong does not.
        FProjectSettings Good;
        FString Error;
        ASSERT_TRUE(FProjectSettings::Parse("[/Script/EngineSettings.GameMapsSettings]\nGlobalDefaultGameMode=TestGameMode\n",
                                            "DefaultEngine.ini", Good, &Error));
        EXPECT_TRUE(Good.Check(&Error)) << *Error;
    }

    TEST(ProjectSettingsTest, TheProjectFileParses)
    {
        FPlaySessionParams Params;
        FString Error;
        ASSERT_TRUE(FPlaySessionParams::FromProject(Params, &Error)) << *Error;
        // Only asks that the project names both classes, so the project may change which ones
        // without touching this test.
        EXPECT_FALSE(Params.Settings.GlobalDefaultGameMode.IsEmpty());
        EXPECT_FALSE(Params.Settings.GameInstanceClass.IsEmpty());
    }
}
