// The gamepad pawn driven by the headset's gaze and the gamepad: the pin follows the gaze onto
// the nav mesh, the button pins it, the stick (or the gaze) turns the facing, the release
// teleports behind a fade.
#include "PawnTestLevel.h"

#include "Assets/MaterialInstanceDynamic.h"
#include "Physics/BoxComponent.h"
#include "Physics/StaticMeshComponent.h"
#include "VirtualReality/TP_VRGameModeBaseCPP.h"
#include "VirtualReality/TP_VirtualRealityPawn_GamePad.h"
#include "World/World.h"
#include "XR/CameraComponent.h"
#include "XR/PlayerCameraManager.h"

// The gamepad pawn with a pin that has neither mesh nor material, and a game mode that plays it.
class ATestBarePinGamePad : public ATP_VirtualRealityPawn_GamePad
{
    GENERATED_BODY(ATestBarePinGamePad, ATP_VirtualRealityPawn_GamePad)
public:
    ATestBarePinGamePad()
    {
        UObject* Pin = nullptr;
        GetPropertyValue(this, FName("TeleportPin"), Pin);
        if (UStaticMeshComponent* Mesh = Cast<UStaticMeshComponent>(Pin))
        {
            Mesh->SetStaticMesh(nullptr);
            Mesh->SetMaterial(0, nullptr);
        }
    }
};
IMPLEMENT_CLASS(ATestBarePinGamePad, "/Script/PawnTests")
void ATestBarePinGamePad::RegisterReflection(TClassBuilder<ATestBarePinGamePad>&) {}

class ATestBarePinGameMode : public ATP_VRGameModeBaseCPP
{
    GENERATED_BODY(ATestBarePinGameMode, ATP_VRGameModeBaseCPP)
public:
    ATestBarePinGameMode() { DefaultPawnClass = ATestBarePinGamePad::StaticClass(); }
};
IMPLEMENT_CLASS(ATestBarePinGameMode, "/Script/PawnTests")
void ATestBarePinGameMode::RegisterReflection(TClassBuilder<ATestBarePinGameMode>&) {}

namespace
{
const char* const GPinButton = "Gamepad_FaceButton_Bottom";
const char* const GStickUp = "Gamepad_LeftY";
const char* const GStickRight = "Gamepad_LeftX";

// Looking down at the slab from standing height the gaze lands about two metres ahead; looking
// up it finds nothing.
constexpr float GLookDown = -30.0f;
constexpr float GLookUp = 30.0f;

class FGamePadPawnTest : public FPawnLevelTest
{
protected:
    void Start(float Yaw = 0.0f, bool bFloor = true, std::function<void(UWorld&)> Furnish = {}, const TCHAR* GameMode = GGamePadTestGameMode)
    {
        FPawnLevelSetup Setup;
        Setup.GameMode = GameMode;
        Setup.Device = "SteamVR";
        Setup.StartYaw = Yaw;
        Setup.bFloor = bFloor;
        Setup.Furnish = std::move(Furnish);
        StartPlay(Setup);
        GamePad = Cast<ATP_VirtualRealityPawn_GamePad>(Pawn);
        ASSERT_NE(GamePad, nullptr);
        Pin = Prop<UStaticMeshComponent*>(GamePad, "TeleportPin");
        Ring = Prop<UStaticMeshComponent*>(GamePad, "Ring");
        Arrow = Prop<UStaticMeshComponent*>(GamePad, "Arrow");
        ASSERT_NE(Pin, nullptr);
        ASSERT_NE(Ring, nullptr);
        ASSERT_NE(Arrow, nullptr);
    }
    void Stop()
    {
        StopPlay();
    }
    void Look(float Pitch, float Yaw, FVector Head = FVector(0.0f, 0.0f, 170.0f))
    {
        XR.SetHMDPose(FRotator(Pitch, Yaw, 0.0f), Head);
    }
    // Looks down onto the slab at the head's yaw and pins what the gaze finds there.
    FVector PinAhead(float HeadYaw = 0.0f, FVector Head = FVector(0.0f, 0.0f, 170.0f))
    {
        Look(GLookDown, HeadYaw, Head);
        Frame();
        EXPECT_TRUE(Prop<bool>(GamePad, "bCurrentLocationValid"));
        Press(GPinButton);
        Frame();
        EXPECT_TRUE(Prop<bool>(GamePad, "bLocationPinned"));
        return Pin->GetComponentLocation();
    }
    float HeightScale() const
    {
        UMaterialInstanceDynamic* Glow = Prop<UMaterialInstanceDynamic*>(GamePad, "RingGlowMatInst");
        return Glow ? Glow->K2_GetScalarParameterValue("HeightScale") : -1.0f;
    }

    ATP_VirtualRealityPawn_GamePad* GamePad = nullptr;
    UStaticMeshComponent* Pin = nullptr;
    UStaticMeshComponent* Ring = nullptr;
    UStaticMeshComponent* Arrow = nullptr;
};

float YawOf(const FVector& Direction) { return Direction.Rotation().Yaw; }

void ExpectYaw(float Actual, float Expected)
{
    EXPECT_NEAR(FRotator::NormalizeAxis(Actual - Expected), 0.0f, 0.05f) << "actual " << Actual;
}
} // namespace

TEST_F(FGamePadPawnTest, BuildsItsMarkersAndFindsItsMaterial)
{
    Start();
    EXPECT_TRUE(Pin->bAbsoluteLocation);
    EXPECT_TRUE(Pin->bAbsoluteRotation);
    EXPECT_FALSE(Pin->bAbsoluteScale);
    ExpectNearVector(Pin->RelativeScale3D, FVector(0.75f, 0.75f, 1.0f), 1e-4f);
    ExpectNearVector(Ring->RelativeScale3D, FVector(0.5f, 0.5f, 0.15f), 1e-4f);
    EXPECT_EQ(Ring->GetAttachParent(), Pin);
    EXPECT_EQ(Arrow->GetAttachParent(), Pin);
    for (UStaticMeshComponent* Marker : {Pin, Ring, Arrow})
    {
        SCOPED_TRACE(*Marker->GetName());
        EXPECT_NE(Marker->GetStaticMesh(), nullptr);
        EXPECT_NE(Marker->GetMaterial(0), nullptr);
        EXPECT_FALSE(Marker->GetGenerateOverlapEvents());
        EXPECT_EQ(Marker->GetCollisionProfileName(), FName("NoCollision"));
    }
    // The pin's glow is a dynamic instance of its own material, in its slot.
    UMaterialInstanceDynamic* Glow = Prop<UMaterialInstanceDynamic*>(GamePad, "RingGlowMatInst");
    ASSERT_NE(Glow, nullptr);
    EXPECT_EQ(Pin->GetMaterial(0), Glow);
    UCameraComponent* Camera = Prop<UCameraComponent*>(GamePad, "VRCamera");
    EXPECT_FLOAT_EQ(Camera->FieldOfView, 10.0f);
    USceneComponent* Trace = Prop<USceneComponent*>(GamePad, "TraceDirection");
    EXPECT_EQ(Trace->GetAttachParent(), Camera);
    EXPECT_NEAR(Trace->RelativeRotation.Pitch, -10.0f, 1e-4f);
}

TEST_F(FGamePadPawnTest, PinFollowsTheGazeOntoTheNavMeshAndHidesWithoutADestination)
{
    Start();
    Look(GLookDown, 0.0f);
    Frame();
    EXPECT_TRUE(Prop<bool>(GamePad, "bCurrentLocationValid"));
    const FVector Found = Pin->GetComponentLocation();
    // Down 40 degrees from 170 high: about 203 ahead, on the slab.
    EXPECT_NEAR(Found.X, 170.0f / FMath::Tan(FMath::DegreesToRadians(40.0f)), 5.0f);
    EXPECT_NEAR(Found.Y, 0.0f, 5.0f);
    EXPECT_NEAR(Found.Z, 0.0f, 10.0f);
    ExpectNearVector(Prop<FVector>(GamePad, "CurrentLookAtLocation"), Found, 1e-3f);
    EXPECT_TRUE(Pin->IsVisible());
    EXPECT_TRUE(Ring->IsVisible());
    EXPECT_FALSE(Arrow->IsVisible());   // no facing to show before a pin
    EXPECT_FLOAT_EQ(HeightScale(), 0.35f);

    Look(GLookDown, 90.0f);
    Frame();
    EXPECT_NEAR(Pin->GetComponentLocation().Y, Found.X, 5.0f);

    const FVector Side = Pin->GetComponentLocation();
    FVector Where(1.0f, 2.0f, 3.0f);
    FVector Normal(4.0f, 5.0f, 6.0f);
    EXPECT_TRUE(GamePad->GetTeleportDestination(Where, Normal));
    ExpectNearVector(Where, Side, 1e-3f);
    ExpectNearVector(Normal, FVector(0.0f, 0.0f, 1.0f), 1e-3f);   // the slab's top

    Look(GLookUp, 0.0f);
    Frame();
    EXPECT_FALSE(Prop<bool>(GamePad, "bCurrentLocationValid"));
    EXPECT_FALSE(Pin->IsVisible());
    EXPECT_FALSE(Ring->IsVisible());
    EXPECT_FALSE(Arrow->IsVisible());
    // Nothing found leaves the last destination where it was.
    ExpectNearVector(Prop<FVector>(GamePad, "CurrentLookAtLocation"), Side, 1e-3f);
    Where = FVector(1.0f, 2.0f, 3.0f);
    Normal = FVector(4.0f, 5.0f, 6.0f);
    EXPECT_FALSE(GamePad->GetTeleportDestination(Where, Normal));
    ExpectNearVector(Where, FVector(1.0f, 2.0f, 3.0f), 0.0f);
    ExpectNearVector(Normal, FVector(4.0f, 5.0f, 6.0f), 0.0f);

    // Without navigation nothing is ever found.
    StopPlay();
    Start(0.0f, false);
    Look(GLookDown, 0.0f);
    Frame();
    EXPECT_FALSE(Prop<bool>(GamePad, "bCurrentLocationValid"));
    EXPECT_FALSE(Pin->IsVisible());
}

TEST_F(FGamePadPawnTest, GazeLandsOnWorldStaticGeometryWithNavigationCloseBelowTheHit)
{
    struct FCase
    {
        const char* What;
        float PillarHeight;
        const char* Profile;
        float LookPitch;
        bool bFound;
        FVector2D Near;     // where a found pin stands, on the floor, to within Within
        float Within;
    };
    // A 20 x 20 pillar 50 ahead, too thin to stand on: only the floor around it is navigable.
    // The gaze runs 10 degrees below the look; from 170 high it meets the pillar's top.
    const FCase Cases[] = {
        // 60 above the floor: the floor is within the 100 of the query.
        {"onto a low pillar's top", 60.0f, "BlockAll", -55.6f, true, FVector2D(50.0f, 0.0f), 100.0f},
        // 150 above: nothing navigable within reach of the hit.
        {"onto a tall pillar's top", 150.0f, "BlockAll", -11.8f, false, FVector2D(0.0f, 0.0f), 0.0f},
        // Only world-static geometry stops the gaze: it flies on to the floor 425 ahead.
        {"past a movable block", 150.0f, "BlockAllDynamic", -11.8f, true, FVector2D(425.0f, 0.0f), 10.0f},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.What);
        Start(0.0f, true, [&Case](UWorld& Level) {
            ATestFloorSlab* Pillar = Level.SpawnActor<ATestFloorSlab>(FVector(50.0f, 0.0f, Case.PillarHeight / 2.0f), FRotator::ZeroRotator);
            Pillar->Box->SetBoxExtent(FVector(10.0f, 10.0f, Case.PillarHeight / 2.0f));
            Pillar->Box->SetCollisionProfileName(FName(Case.Profile));
        });
        Look(Case.LookPitch, 0.0f);
        Frame();
        EXPECT_EQ(Prop<bool>(GamePad, "bCurrentLocationValid"), Case.bFound);
        EXPECT_EQ(Pin->IsVisible(), Case.bFound);
        if (Case.bFound)
        {
            const FVector Found = Pin->GetComponentLocation();
            EXPECT_NEAR(Found.Z, 0.0f, 12.0f) << "actual " << Found;
            EXPECT_LE(FVector2D::Distance(FVector2D(Found.X, Found.Y), Case.Near), Case.Within) << "actual " << Found;
        }
        StopPlay();
    }
}

TEST_F(FGamePadPawnTest, PressingWithNothingFoundTeleportsNowhere)
{
    Start(30.0f);
    Look(GLookUp, 0.0f);
    Frame();
    Press(GPinButton);
    Frame();
    EXPECT_FALSE(Prop<bool>(GamePad, "bLocationPinned"));
    // Looking down while the button is held pins nothing either: the press is what pins.
    Look(GLookDown, 0.0f);
    Frame();
    Release(GPinButton);
    Frame(20);
    EXPECT_EQ(FadeCount(), 0);
    ExpectNearVector(GamePad->GetActorLocation(), FVector::ZeroVector);
    EXPECT_NEAR(GamePad->GetActorRotation().Yaw, 30.0f, 1e-3f);
}

TEST_F(FGamePadPawnTest, StickTurnsTheFacingRelativeToTheLineOfSight)
{
    struct FCase
    {
        float HeadYaw;
        FVector Head;
        float Up, Right;
        bool bLetGoDuringFade;
        float Yaw;                 // the pawn's yaw after the move
        FVector PawnFromPin;
    };
    // The pawn starts at yaw 0; the head looks 40 degrees to the right of it, so the pin lies
    // along yaw 40 and "up" on the stick means "along the line of sight".
    const FCase Cases[] = {
        {40.0f, FVector(0, 0, 170), 0.0f, 0.0f, false, 0.0f, FVector::ZeroVector},   // centred: keeps its facing
        {40.0f, FVector(0, 0, 170), 1.0f, 0.0f, false, 40.0f, FVector::ZeroVector},
        {40.0f, FVector(0, 0, 170), 0.0f, 1.0f, false, 130.0f, FVector::ZeroVector},
        {40.0f, FVector(0, 0, 170), 0.0f, -1.0f, false, -50.0f, FVector::ZeroVector},
        {40.0f, FVector(0, 0, 170), -1.0f, 0.0f, false, -140.0f, FVector::ZeroVector},
        {40.0f, FVector(0, 0, 170), 0.2f, 0.0f, false, 40.0f, FVector::ZeroVector},   // any push counts
        {40.0f, FVector(0, 0, 170), 0.0f, 1.0f, true, 0.0f, FVector::ZeroVector},     // read again at the move
        // The head 50 to the right of the tracking origin, facing yaw 0: it lands over the pin.
        {0.0f, FVector(0, 50, 170), 0.0f, 0.0f, false, 0.0f, FVector(0.0f, -50.0f, 0.0f)},
        {0.0f, FVector(0, 50, 170), 0.0f, 1.0f, false, 90.0f, FVector(50.0f, 0.0f, 0.0f)},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "head yaw " << Case.HeadYaw << " at " << Case.Head << " stick " << Case.Up
                                        << ", " << Case.Right << (Case.bLetGoDuringFade ? " let go" : ""));
        Start();
        const FVector Pinned = PinAhead(Case.HeadYaw, Case.Head);
        ASSERT_TRUE(Prop<bool>(GamePad, "bLocationPinned"));
        ExpectNearVector(Prop<FVector>(GamePad, "PinnedLocation"), Pinned, 1e-3f);
        EXPECT_FLOAT_EQ(HeightScale(), 1.0f);
        EXPECT_FALSE(Arrow->IsVisible());

        Stick(GStickUp, Case.Up);
        Stick(GStickRight, Case.Right);
        // Looking away while pinned leaves the pin where it is.
        Look(GLookDown, Case.HeadYaw + 10.0f, Case.Head);
        Frame();
        ExpectNearVector(Pin->GetComponentLocation(), Pinned, 1e-3f);
        const bool bPushed = Case.Up != 0.0f || Case.Right != 0.0f;
        EXPECT_EQ(Arrow->IsVisible(), bPushed);
        if (bPushed)
        {
            // The arrow shows the facing turned on by the head's yaw.
            const float Facing = Prop<FRotator>(GamePad, "PinnedRotation").Yaw;
            ExpectYaw(Arrow->GetComponentRotation().Yaw, Facing + Case.HeadYaw + 10.0f);
        }

        Release(GPinButton);
        if (Case.bLetGoDuringFade)
        {
            Frame();
            Stick(GStickUp, 0.0f);
            Stick(GStickRight, 0.0f);
            Frame(8);
        }
        else
        {
            Frame(9);
        }
        ASSERT_EQ(FadeCount(), 2);
        const FCameraFadeRecord& Out = CameraManager()->GetFadeRecords()[0];
        const FCameraFadeRecord& In = CameraManager()->GetFadeRecords()[1];
        ExpectFade(Out, 0.0f, 1.0f, 0.1f, true);
        ExpectFade(In, 1.0f, 0.0f, 0.2f, false);
        // The move (and the fade back) come with the timer, FadeOutDuration later to within a frame.
        EXPECT_NEAR(In.WorldTime - Out.WorldTime, 0.1f, 1.5f * World->FixedDeltaSeconds);

        ExpectNearVector(GamePad->GetActorLocation(), Pinned + Case.PawnFromPin, 0.1f);
        ExpectYaw(GamePad->GetActorRotation().Yaw, Case.Yaw);
        ExpectHeadOver(Pinned);
        StopPlay();
    }
}

TEST_F(FGamePadPawnTest, GazeTurnsTheFacingOnceItLooksFarEnoughFromThePin)
{
    struct FCase
    {
        float TurnHead;         // degrees the head turns after pinning
        bool bTurns;            // the look-at point ends more than 100 from the pin
        float TurnDuringFade;   // where the head looks after the release, until the move
        bool bTurnsAtMove;      // the look-at point lies more than 100 from the pin at the move
    };
    // The pin lies about 203 ahead: turning the head by 20 degrees moves the look-at point about
    // 70 from it, by 60 degrees about 203. Whether the facing counts is decided at the move; the
    // facing itself is the one of the last frame before the release.
    const FCase Cases[] = {
        {20.0f, false, 20.0f, false},
        {60.0f, true, 60.0f, true},
        {-60.0f, true, -60.0f, true},
        {0.0f, false, 0.0f, false},
        {60.0f, true, 0.0f, false},     // looked back at the pin: keeps the pawn's facing
        {20.0f, false, 60.0f, true},    // looked away after: the facing from the 20-degree look
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "turn " << Case.TurnHead << " then " << Case.TurnDuringFade);
        Start(10.0f);
        ASSERT_TRUE(SetPropertyValue(GamePad, "bUseGamepad", false));
        const FVector Pinned = PinAhead();
        // The stick means nothing in this mode.
        Stick(GStickRight, 1.0f);
        Look(GLookDown, Case.TurnHead);
        Frame();
        const FVector LookAt = Prop<FVector>(GamePad, "CurrentLookAtLocation");
        EXPECT_EQ(FVector::Dist(LookAt, Pinned) > 100.0f, Case.bTurns);
        EXPECT_EQ(Arrow->IsVisible(), Case.bTurns);
        const float Facing = YawOf(LookAt - Pinned);
        // The facing follows the gaze while pinned, near the pin or not.
        ExpectYaw(Prop<FRotator>(GamePad, "PinnedRotation").Yaw, Facing);
        if (Case.bTurns)
        {
            ExpectYaw(Arrow->GetComponentRotation().Yaw, Facing);
        }
        Release(GPinButton);
        Frame();
        Look(GLookDown, Case.TurnDuringFade);
        Frame(8);
        ASSERT_EQ(FadeCount(), 2);
        const FVector LookAtAtMove = Prop<FVector>(GamePad, "CurrentLookAtLocation");
        EXPECT_EQ(FVector::Dist(LookAtAtMove, Pinned) > 100.0f, Case.bTurnsAtMove);
        ExpectNearVector(GamePad->GetActorLocation(), Pinned, 0.1f);
        ExpectYaw(GamePad->GetActorRotation().Yaw, Case.bTurnsAtMove ? Facing : 10.0f);
        StopPlay();
    }
}

TEST_F(FGamePadPawnTest, ANewPinDuringTheFadeIsWhereThePawnGoes)
{
    Start();
    PinAhead();
    Release(GPinButton);
    Frame(2);
    // Pinned again further to the side before the screen is dark.
    const FVector Second = PinAhead(90.0f);
    Release(GPinButton);
    Frame(5);
    ExpectNearVector(GamePad->GetActorLocation(), FVector::ZeroVector);   // the first timer was replaced
    Frame(4);
    ExpectNearVector(GamePad->GetActorLocation(), Second, 0.1f);
    EXPECT_EQ(FadeCount(), 3);
}

TEST_F(FGamePadPawnTest, WithoutACameraManagerTheTeleportGoesOnUnfaded)
{
    Start();
    CameraManager()->Destroy();
    Frame();
    ASSERT_EQ(CameraManager(), nullptr);
    const FVector Pinned = PinAhead();
    Release(GPinButton);
    Frame(9);
    ExpectNearVector(GamePad->GetActorLocation(), Pinned, 0.1f);
}

TEST_F(FGamePadPawnTest, APinWithoutMaterialHasNoGlowAndStillTeleports)
{
    Start(0.0f, true, {}, TEXT("TestBarePinGameMode"));
    EXPECT_EQ(Pin->GetMaterial(0), nullptr);
    EXPECT_EQ(Prop<UMaterialInstanceDynamic*>(GamePad, "RingGlowMatInst"), nullptr);
    const FVector Pinned = PinAhead();
    Release(GPinButton);
    Frame(9);
    ASSERT_EQ(FadeCount(), 2);
    ExpectNearVector(GamePad->GetActorLocation(), Pinned, 0.1f);
}
