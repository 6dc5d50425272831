// The lab's content classes in play: the game mode's pawn, its head collider.
#include "CoreMinimal.h"
#include "Physics/BoxComponent.h"
#include "Physics/HitResult.h"
#include "Physics/SphereComponent.h"
#include "VirtualRealityCPP/Blueprints/LabGameMode.h"
#include "VirtualRealityCPP/Blueprints/LabPawn.h"
#include "World/PlaySession.h"
#include "World/PlayerController.h"
#include "World/PlayerStart.h"
#include "World/World.h"
#include "XR/CameraComponent.h"
#include "XR/XRSystem.h"
#include "Physics/OverlapHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A box that notes who touches it, as the goggles' box does.
class ALabTestProbe : public AActor
{
    GENERATED_BODY(ALabTestProbe, AActor)
public:
    ALabTestProbe()
    {
        Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
        SetRootComponent(Box);
        Box->InitBoxExtent(FVector(5.0f));
        // Query only: the box reports overlaps but takes no part in physics simulation.
        Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
        Box->SetGenerateOverlapEvents(true);
        Box->OnComponentBeginOverlap.AddDynamic(this, &ALabTestProbe::OnOverlapBegin);
    }
    UFUNCTION()
    void OnOverlapBegin(UPrimitiveComponent*, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32, bool, const FHitResult&)
    {
        // Appended without looking for duplicates, so the size counts begin events, which the
        // one-touch check relies on.
        Touches.push_back({OtherActor, OtherComp});
    }
    UPROPERTY() UBoxComponent* Box = nullptr;
    std::vector<std::pair<AActor*, UPrimitiveComponent*>> Touches;
};

IMPLEMENT_CLASS(ALabTestProbe, "/Script/LabContentTests")
void ALabTestProbe::RegisterReflection(TClassBuilder<ALabTestProbe>& C)
{
    REFLECT_PROPERTY(C, Box);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin, FUNC_Public);
}

namespace
{
// Starts a fresh play session for each test, with a simulated headset at standing height. Head
// mirrors the pose last given to the headset, so MoveHead can carry on from it.
class FLabContentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The XR system is shared by the whole process, so clear whatever an earlier test left
        // before setting the device and pose.
        XR.Reset();
        XR.SetDevice("SteamVR");
        XR.SetHMDPose(FRotator::ZeroRotator, Head);
        FPlaySessionParams Params;
        Params.Settings.GlobalDefaultGameMode = "/Game/VirtualRealityCPP/Blueprints/LabGameMode.LabGameMode_C";
        Params.Settings.GameInstanceClass = "GX_GameInstance";
        // The level is built in code. Capturing this lets the callback store the probe for the
        // tests. Its box reaches 5 units each way, so it spans X 155 to 165.
        Params.LoadLevel = [this](UWorld& Level, const FString&, FString&) {
            Level.SpawnActor<APlayerStart>(FVector(100, 0, 0), FRotator::ZeroRotator);
            Probe = Level.SpawnActor<ALabTestProbe>(FVector(160, 0, 170), FRotator::ZeroRotator);
            return true;
        };
        FString Error;
        Session = FPlaySession::Start(Params, &Error);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use World and
        // Pawn unchecked.
        ASSERT_NE(Session, nullptr) << *Error;
        World = Session->GetWorld();
        Pawn = Cast<ALabPawn_C>(World->GetFirstPlayerController()->GetPawn());
        ASSERT_NE(Pawn, nullptr);
    }
    void TearDown() override
    {
        // End the session while the headset state still stands, then reset it. World, Pawn and
        // Probe belong to the session and must not be used after this.
        Session.reset();
        XR.Reset();
    }
    // The trainee walks the head in a straight line, 2 cm a frame.
    void MoveHead(const FVector& To)
    {
        // Rounding up keeps a step within 2 units: 30 units take 15 steps, 25 take 13. The minimum
        // of one avoids dividing by zero and still ticks once when the head is already there.
        const int Steps = FMath::Max(1, FMath::CeilToInt(FVector::Dist(Head, To) / 2.0f));
        const FVector From = Head;
        for (int I = 1; I <= Steps; ++I)
        {
            // Interpolated from the fixed start rather than summed, so the last step lands on To
            // without drift.
            Head = From + (To - From) * (float(I) / float(Steps));
            XR.SetHMDPose(FRotator::ZeroRotator, Head);
            World->Tick(World->FixedDeltaSeconds);
        }
    }

    FXRSystem& XR = FXRSystem::Get();
    FVector Head = FVector(0, 0, 170);
    std::unique_ptr<FPlaySession> Session;
    UWorld* World = nullptr;
    ALabPawn_C* Pawn = nullptr;
    ALabTestProbe* Probe = nullptr;
};
}

TEST_F(FLabContentTest, TheGameModeGivesTheTraineeTheLabPawnWithAHeadOnTheCamera)
{
    EXPECT_TRUE(Pawn->IsA(ATP_VirtualRealityPawn_Motion::StaticClass()));
    ASSERT_NE(Pawn->HeadCollider, nullptr);
    UObject* Camera = nullptr;
    ASSERT_TRUE(GetPropertyValue(Pawn, FName("VRCamera"), Camera));
    // Attached to the camera, the collider follows the head rather than the pawn's root.
    EXPECT_EQ(Pawn->HeadCollider->GetAttachParent(), Camera);
    EXPECT_FLOAT_EQ(Pawn->HeadCollider->GetUnscaledSphereRadius(), ALabPawn_C::HeadRadius);
    EXPECT_TRUE(Pawn->HeadCollider->GetGenerateOverlapEvents());
}

TEST_F(FLabContentTest, TheHeadTouchesWhatTheTraineeLeansInto)
{
    World->Tick(World->FixedDeltaSeconds);
    EXPECT_TRUE(Probe->Touches.empty());
    // Lean forwards: the probe is 60 cm ahead of the pawn at eye height.
    MoveHead(FVector(30, 0, 170));
    // The head is now at X 130, 25 short of the box's near face, so this holds only while the
    // head's radius is below that.
    EXPECT_TRUE(Probe->Touches.empty());
    MoveHead(FVector(55, 0, 170));
    // At X 155 the head's centre reaches the near face, so the spheres of the head and the box
    // must overlap.
    ASSERT_EQ(Probe->Touches.size(), 1u);
    EXPECT_EQ(Probe->Touches[0].first, Pawn);
    EXPECT_EQ(Probe->Touches[0].second, Pawn->HeadCollider);
    // Standing in it is one touch, not one per frame.
    MoveHead(FVector(58, 0, 170));
    EXPECT_EQ(Probe->Touches.size(), 1u);
}
