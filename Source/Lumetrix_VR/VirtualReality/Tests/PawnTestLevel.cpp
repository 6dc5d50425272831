/*
 * Builds and runs the small level in which the pawn tests play. StartPlay selects the device,
 * fills the level from a callback and keeps the session, which owns the world that the raw World,
 * Player and Pawn pointers lead into. Frame then advances that world, and the remaining helpers
 * read the camera, the fades and the haptics. StopPlay drops session and pointers together and
 * resets the shared XR state, so a test can start several sessions in turn.
 */
#include "PawnTestLevel.h"

#include "Navigation/NavMeshBoundsVolume.h"
#include "Physics/BoxComponent.h"
#include "VirtualReality/TP_VRGameModeBaseCPP.h"
#include "VirtualReality/TP_VirtualRealityPawn_GamePad.h"
#include "World/GameModeBase.h"
#include "World/PlaySession.h"
#include "World/PlayerController.h"
#include "World/PlayerStart.h"
#include "World/World.h"
#include "XR/CameraComponent.h"
#include "XR/InputSettings.h"
#include "XR/PlayerCameraManager.h"
#include "XR/PlayerInput.h"

IMPLEMENT_CLASS(ATestFloorSlab, "/Script/PawnTests")
void ATestFloorSlab::RegisterReflection(TClassBuilder<ATestFloorSlab>& C)
{
    REFLECT_PROPERTY(C, Box, CPF_VisibleAnywhere, EAccess::Public);
}

ATestFloorSlab::ATestFloorSlab()
{
    Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
    SetRootComponent(Box);
    // Extents are half sizes: 500 gives a 10 m side and 10 gives a thickness of 20 units, so a
    // slab centred at Z -10 has its top at 0.
    Box->InitBoxExtent(FVector(500.0f, 500.0f, 10.0f));
    Box->SetCollisionProfileName(TEXT("BlockAll"));
}

// The project's game mode with the gamepad pawn as its default, as content selects it.
class ATestGamePadGameMode : public ATP_VRGameModeBaseCPP
{
    GENERATED_BODY(ATestGamePadGameMode, ATP_VRGameModeBaseCPP)
public:
    // Runs after the base constructor, so this choice replaces whatever pawn the base set.
    ATestGamePadGameMode() { DefaultPawnClass = ATP_VirtualRealityPawn_GamePad::StaticClass(); }
};
IMPLEMENT_CLASS(ATestGamePadGameMode, "/Script/PawnTests")
void ATestGamePadGameMode::RegisterReflection(TClassBuilder<ATestGamePadGameMode>&) {}

// The class name without its leading A, the form in which the settings name a game mode.
const TCHAR* const GGamePadTestGameMode = TEXT("TestGamePadGameMode");

void FPawnLevelTest::SetUp()
{
    // The XR system is shared by all tests in the process, so each one begins by clearing it.
    XR.Reset();
    // The project's own bindings: the keys a trainee would press.
    FInputSettings Settings;
    std::string Error;
    ASSERT_TRUE(FInputSettings::LoadFromFile(PELMORA_SOURCE_DIR "/Config/DefaultInput.ini", Settings, Error)) << Error;
    FPlayerInput::SetSettings(Settings);
}

void FPawnLevelTest::TearDown()
{
    StopPlay();
}

void FPawnLevelTest::StopPlay()
{
    // May be called twice, as when a test stops play itself and TearDown follows: resetting an
    // empty session does nothing.
    Session.reset();
    World = nullptr;
    Player = nullptr;
    Pawn = nullptr;
    XR.Reset();
}

void FPawnLevelTest::StartPlay(const FPawnLevelSetup& Setup)
{
    if (!Setup.Device.empty())
    {
        XR.SetDevice(Setup.Device);
    }
    FPlaySessionParams Params;
    Params.Settings.GlobalDefaultGameMode = Setup.GameMode;
    Params.Settings.GameInstanceClass = "GX_GameInstance";
    // Setup is captured by reference, so this callback must run before StartPlay returns.
    Params.LoadLevel = [&Setup](UWorld& Level, const FString&, FString&) {
        if (Setup.bFloor)
        {
            Level.SpawnActor<ATestFloorSlab>(FVector(0.0f, 0.0f, -10.0f), FRotator::ZeroRotator);
            // The bounds brush is a 2 m cube: scaled to cover the slab and some height above it.
            const FTransform Bounds(FRotator::ZeroRotator, FVector(0.0f, 0.0f, 0.0f), FVector(6.0f, 6.0f, 2.0f));
            // Scaled by 6, 6 and 2, the brush spans 12 m by 12 m by 4 m around the origin, 1 m
            // past the slab on each side.
            Level.SpawnActor<ANavMeshBoundsVolume>(ANavMeshBoundsVolume::StaticClass(), Bounds);
        }
        if (Setup.Furnish)
        {
            Setup.Furnish(Level);
        }
        Level.SpawnActor<APlayerStart>(Setup.Start, FRotator(0.0f, Setup.StartYaw, 0.0f));
        return true;
    };
    FString Error;
    Session = FPlaySession::Start(Params, &Error);
    ASSERT_NE(Session, nullptr) << *Error;
    World = Session->GetWorld();
    Player = World->GetFirstPlayerController();
    ASSERT_NE(Player, nullptr);
    Pawn = Player->GetPawn();
    ASSERT_NE(Pawn, nullptr);
}

void FPawnLevelTest::Frame(int32 Count)
{
    for (int32 i = 0; i < Count; ++i)
    {
        // Steps by the world's fixed time, so results do not depend on how fast the test runs.
        World->Tick(World->FixedDeltaSeconds);
    }
}

FVector FPawnLevelTest::HeadInWorld() const
{
    const UCameraComponent* Camera = Prop<UCameraComponent*>(Pawn, "VRCamera");
    return Camera ? Camera->GetComponentLocation() : FVector::ZeroVector;
}

void FPawnLevelTest::ExpectHeadOver(const FVector& Spot) const
{
    const FVector Head = HeadInWorld();
    // Height is left out on purpose: only the spot on the ground counts.
    EXPECT_NEAR(Head.X, Spot.X, 0.1f) << "head " << Head;
    EXPECT_NEAR(Head.Y, Spot.Y, 0.1f) << "head " << Head;
}

APlayerCameraManager* FPawnLevelTest::CameraManager() const
{
    return Player ? Player->PlayerCameraManager : nullptr;
}

int32 FPawnLevelTest::FadeCount() const
{
    APlayerCameraManager* Manager = CameraManager();
    return Manager ? Manager->GetFadeRecords().Num() : 0;
}

int32 FPawnLevelTest::RumbleCount(float Intensity) const
{
    int32 Count = 0;
    for (const FHapticRecord& Record : XR.GetHaptics())
    {
        Count += FMath::IsNearlyEqual(Record.Intensity, Intensity, 1e-4f) ? 1 : 0;
    }
    return Count;
}
