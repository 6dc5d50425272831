// The hand: grabbing and releasing through real overlaps of its grab sphere, the grip state it
// shows, its rumble, and the mirrored left hand.
#include "VirtualReality/Tests/HandTestTypes.h"

#include "Assets/AssetRegistry.h"
#include "Assets/SkeletalMesh.h"
#include "Assets/StaticMesh.h"
#include "Physics/SphereComponent.h"
#include "Physics/StaticMeshComponent.h"
#include "Scene/SkeletalMeshComponent.h"
#include "VirtualReality/TP_HandAnimInstance.h"
#include "XR/MotionControllerComponent.h"

namespace
{
using FHandGrabTest = FHandTest;

struct FPlacedProp
{
    FVector Offset;   // from the grab sphere's centre
    bool bInteractable;
};

TEST_F(FHandGrabTest, TakesTheNearestInteractableInTheSphere)
{
    struct FCase
    {
        const char* Name;
        std::vector<FPlacedProp> Props;   // spawned in this order
        int32 Expected;                   // index of the prop taken, -1 for none
    };
    const FCase Cases[] = {
        {"3 units beats 4", {{FVector(3, 0, 0), true}, {FVector(0, 4, 0), true}}, 0},
        {"3 units beats 4, found second", {{FVector(0, 4, 0), true}, {FVector(3, 0, 0), true}}, 1},
        {"a tie keeps the first found", {{FVector(3, 0, 0), true}, {FVector(-3, 0, 0), true}}, 0},
        {"a nearer actor without the interface is passed over", {{FVector(1, 0, 0), false}, {FVector(0, 0, 5), true}}, 1},
        {"an actor without the interface alone is never taken", {{FVector(1, 0, 0), false}}, -1},
        {"out of reach", {{FVector(12, 0, 0), true}}, -1},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, FVector(0, 0, 100));
        std::vector<AActor*> Props;
        for (const FPlacedProp& Placed : Case.Props)
        {
            Props.push_back(Placed.bInteractable ? static_cast<AActor*>(SpawnProp<AHandTestProp>(FVector(0, 0, -500)))
                                                 : SpawnProp<AHandTestPlainActor>(FVector(0, 0, -500)));
        }
        StartPlay();
        for (size_t I = 0; I < Props.size(); ++I)
        {
            Props[I]->SetActorLocation(SphereCentre(Hand) + Case.Props[I].Offset);
        }
        Frames(1);

        AActor* Expected = Case.Expected >= 0 ? Props[size_t(Case.Expected)] : nullptr;
        EXPECT_EQ(Hand->GetActorNearHand(), Expected);
        EXPECT_EQ(Hand->GetCurrentGripState(), Expected ? EGrip_Code::CanGrab : EGrip_Code::Open);

        Hand->GrabActor();
        EXPECT_EQ(Hand->GetAttachedActor(), Expected);
        for (AActor* Prop : Props)
        {
            if (AHandTestProp* Interactable = Cast<AHandTestProp>(Prop))
            {
                EXPECT_EQ(Interactable->Pickups, Prop == Expected ? 1 : 0);
                EXPECT_EQ(Interactable->HeldBy, Prop == Expected ? static_cast<USceneComponent*>(Hand->GetMotionController()) : nullptr);
            }
        }
        EXPECT_EQ(TakeRumbles(), Expected ? std::vector<float>{0.7f} : std::vector<float>{});
        Frames(1);
        EXPECT_EQ(Hand->GetCurrentGripState(), EGrip_Code::Grab);

        Hand->ReleaseActor();
        if (AHandTestProp* Taken = Cast<AHandTestProp>(Expected))
        {
            EXPECT_EQ(Taken->Drops, 1);
        }
        EXPECT_EQ(TakeRumbles(), Expected ? std::vector<float>{0.2f} : std::vector<float>{});
        EXPECT_EQ(Hand->GetAttachedActor(), nullptr);
        Restart();
    }
}

TEST_F(FHandGrabTest, GripStateThroughAGrabCycle)
{
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, FVector(0, 0, 100));
    AHandTestProp* Prop = SpawnProp<AHandTestProp>(FVector(0, 0, -500));
    StartPlay();
    UTP_HandAnimInstance* Anim = Cast<UTP_HandAnimInstance>(Hand->GetHandMesh()->GetAnimInstance());
    ASSERT_NE(Anim, nullptr);
    auto Expect = [&](EGrip_Code State, TArray<float> Gesture, bool bHolding, const char* When) {
        SCOPED_TRACE(When);
        EXPECT_EQ(Hand->GetCurrentGripState(), State);
        EXPECT_EQ(Hand->GetCurrentHandGesture(), Gesture);
        EXPECT_EQ(Hand->bIsHolding, bHolding);
        EXPECT_EQ(Anim->GetCurrentGripState(), State);
        EXPECT_EQ(Anim->GetHandGuestureParameters(), Gesture);
        EXPECT_EQ(Hand->GetHandMesh()->GetCollisionEnabled(),
                  State == EGrip_Code::Grab ? ECollisionEnabled::QueryAndPhysics : ECollisionEnabled::NoCollision);
    };

    Frames(1);
    Expect(EGrip_Code::Open, {0.0f, 1.0f}, false, "nothing in reach");

    // Closing on nothing: no pickup, no rumble, the grip pose until release.
    Hand->GrabActor();
    EXPECT_TRUE(Hand->GetIsGrabActor());
    EXPECT_EQ(Hand->GetAttachedActor(), nullptr);
    Frames(2);
    Expect(EGrip_Code::Grab, {2.0f, 1.0f}, true, "empty grip");
    EXPECT_TRUE(Hand->GetIsGrabActor());
    Hand->ReleaseActor();
    EXPECT_FALSE(Hand->GetIsGrabActor());
    Frames(1);
    Expect(EGrip_Code::Open, {0.0f, 1.0f}, false, "released empty");
    EXPECT_EQ(TakeRumbles(), std::vector<float>{});

    // A prop in reach prepares its own grip pose, as the lab props do when the hand touches them.
    Prop->SetActorLocation(SphereCentre(Hand) + FVector(2, 0, 0));
    Hand->GripHandGesture = {0.3f, 0.6f};
    Frames(1);
    Expect(EGrip_Code::CanGrab, {1.0f, 1.0f}, false, "in reach");

    Hand->GrabActor();
    EXPECT_EQ(Prop->Pickups, 1);
    EXPECT_EQ(Prop->GetRootComponent()->GetAttachParent(), Hand->GetHandMesh());
    Frames(1);
    Expect(EGrip_Code::Grab, {0.3f, 0.6f}, true, "holding");

    Hand->ReleaseActor();
    EXPECT_EQ(Prop->Drops, 1);
    EXPECT_EQ(Hand->GripHandGesture, (TArray<float>{2.0f, 1.0f}));   // the prop's drop puts the default back
    Frames(1);
    Expect(EGrip_Code::CanGrab, {1.0f, 0.6f}, false, "released, still in reach");
    EXPECT_EQ(TakeRumbles(), (std::vector<float>{0.7f, 0.2f}));

    // Destroyed while held: the release only opens the grip; the next grab takes over.
    Hand->GrabActor();
    Prop->Destroy();
    Hand->ReleaseActor();
    EXPECT_EQ(Prop->Drops, 1);
    Frames(1);
    EXPECT_EQ(Hand->GetAttachedActor(), nullptr);   // the collector cleared it at the end of the frame
    Frames(1);
    Expect(EGrip_Code::Open, {0.0f, 1.0f}, false, "prop gone");
    AHandTestProp* Next = SpawnProp<AHandTestProp>(SphereCentre(Hand));
    Hand->GrabActor();
    EXPECT_EQ(Hand->GetAttachedActor(), Next);
    EXPECT_EQ(Next->Pickups, 1);
}

TEST_F(FHandGrabTest, PropPutElsewhereByAHandlerGetsNoDrop)
{
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, FVector(0, 0, 100));
    AHandTestProp* Prop = SpawnProp<AHandTestProp>(FVector(0, 0, -500));
    AHandTestHolder* Holder = SpawnProp<AHandTestHolder>(FVector(300, 0, 100));
    StartPlay();
    Prop->SetActorLocation(SphereCentre(Hand));
    Hand->GrabActor();
    ASSERT_EQ(Prop->GetRootComponent()->GetAttachParent(), Hand->GetHandMesh());
    TakeRumbles();

    // Carrying the prop into the holder's slot: its overlap handler takes it out of the hand.
    Hand->SetActorLocation(FVector(300, 0, 100) - (SphereCentre(Hand) - Hand->GetActorLocation()));
    ASSERT_EQ(Prop->GetRootComponent()->GetAttachParent(), Holder->GetRootComponent());
    const FVector InSlot = Prop->GetActorLocation();

    Hand->ReleaseActor();
    EXPECT_EQ(Prop->Drops, 0);
    EXPECT_EQ(Hand->GetAttachedActor(), nullptr);
    EXPECT_EQ(TakeRumbles(), std::vector<float>{});
    Hand->SetActorLocation(FVector(0, 0, 100));
    Frames(2);
    EXPECT_EQ(Prop->GetRootComponent()->GetAttachParent(), Holder->GetRootComponent());
    EXPECT_VEC_NEAR(Prop->GetActorLocation(), InSlot, 1e-3f);
}

TEST_F(FHandGrabTest, FixedPropHearsTheReleaseWithoutRumble)
{
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, FVector(0, 0, 100));
    AHandTestKnob* Knob = SpawnProp<AHandTestKnob>(FVector(0, 0, -500));
    StartPlay();
    Knob->SetActorLocation(SphereCentre(Hand) + FVector(4, 0, 0));
    Frames(1);
    EXPECT_EQ(Hand->GetCurrentGripState(), EGrip_Code::CanGrab);
    Hand->GrabActor();
    EXPECT_EQ(Knob->Pickups, 1);
    EXPECT_EQ(Hand->GetAttachedActor(), Knob);
    EXPECT_EQ(Knob->GetRootComponent()->GetAttachParent(), nullptr);   // turned, not carried
    EXPECT_EQ(TakeRumbles(), std::vector<float>{0.7f});

    Hand->ReleaseActor();
    EXPECT_EQ(Knob->Drops, 1);
    EXPECT_EQ(Hand->GetAttachedActor(), nullptr);
    EXPECT_EQ(TakeRumbles(), std::vector<float>{});
}

TEST_F(FHandGrabTest, RumbleWithAndWithoutAHeadset)
{
    struct FCase
    {
        const char* Device;   // "" for none
        bool bHMDEnabled;
        EControllerHand Side;
    };
    const FCase Cases[] = {
        {"", false, EControllerHand::Right},        {"", false, EControllerHand::Left},
        {"SteamVR", true, EControllerHand::Right},  {"OculusHMD", true, EControllerHand::Left},
        {"SteamVR", false, EControllerHand::Left},   // a device whose headset is off counts as none
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(std::string(Case.Device) + (Case.Side == EControllerHand::Left ? " left" : " right"));
        FXRSystem::Get().SetDevice(Case.Device, Case.bHMDEnabled);
        ATP_MotionController* Hand = SpawnHand(Case.Side, FVector(0, 0, 100));
        AHandTestProp* Prop = SpawnProp<AHandTestProp>(FVector(0, 0, -500));
        StartPlay();
        Prop->SetActorLocation(SphereCentre(Hand));
        Frames(1);
        Hand->GrabActor();
        Hand->ReleaseActor();

        const std::vector<FHapticRecord> Haptics = FXRSystem::Get().GetHaptics();
        ASSERT_EQ(Haptics.size(), 2u);
        const float Intensities[] = {0.7f, 0.2f};
        for (size_t I = 0; I < 2; ++I)
        {
            EXPECT_FLOAT_EQ(Haptics[I].Intensity, Intensities[I]);
            if (Case.bHMDEnabled)
            {
                EXPECT_EQ(Haptics[I].Kind, FHapticRecord::Effect);
                EXPECT_EQ(Haptics[I].Hand, Case.Side);
                EXPECT_FALSE(Haptics[I].bLoop);
                EXPECT_NE(Haptics[I].EffectName.find("MotionControllerHaptics"), std::string::npos);
            }
            else
            {
                EXPECT_EQ(Haptics[I].Kind, FHapticRecord::ForceFeedback);
                EXPECT_FLOAT_EQ(Haptics[I].Duration, 0.1f);
                EXPECT_TRUE(Haptics[I].bLeftLarge && Haptics[I].bLeftSmall && Haptics[I].bRightLarge && Haptics[I].bRightSmall);
            }
        }
        Restart();
    }
}

TEST_F(FHandGrabTest, NoPlayerControllerNoRumble)
{
    DestroyPlayer();
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, FVector(0, 0, 100));
    AHandTestProp* Prop = SpawnProp<AHandTestProp>(SphereCentre(Hand));
    StartPlay();
    Hand->GrabActor();
    EXPECT_EQ(Prop->Pickups, 1);
    Hand->ReleaseActor();
    EXPECT_EQ(Prop->Drops, 1);
    EXPECT_TRUE(FXRSystem::Get().GetHaptics().empty());
}

TEST_F(FHandGrabTest, TouchingALoosePhysicsMeshRumbles)
{
    struct FCase
    {
        const char* Name;
        bool bStaticMesh;   // else a box component
        bool bSimulate;
        std::vector<float> Rumbles;
    };
    const FCase Cases[] = {
        {"loose static mesh", true, true, {0.8f}},
        {"static mesh at rest in place", true, false, {}},
        {"loose box", false, true, {}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, FVector(0, 0, 100));
        AHandTestPhysicsThing* Thing = SpawnProp<AHandTestPhysicsThing>(FVector(500, 0, 100));
        Thing->Mesh->SetStaticMesh(Case.bStaticMesh ? LoadObject<UStaticMesh>(nullptr, TEXT("/Engine/BasicShapes/Cube.Cube")) : nullptr);
        Thing->Box->SetBoxExtent(Case.bStaticMesh ? FVector(0.0f) : FVector(5.0f));
        Thing->Mesh->SetSimulatePhysics(Case.bStaticMesh && Case.bSimulate);
        Thing->Box->SetSimulatePhysics(!Case.bStaticMesh && Case.bSimulate);
        StartPlay();
        TakeRumbles();
        // Reach into it before it falls away.
        Hand->SetActorLocation(Hand->GetActorLocation() + (Thing->GetTouchPoint() - SphereCentre(Hand)));
        EXPECT_EQ(TakeRumbles(), Case.Rumbles);
        Restart();
    }
}

TEST_F(FHandGrabTest, LeftHandIsTheRightMeshMirrored)
{
    ATP_MotionController* Right = SpawnHand(EControllerHand::Right, FVector(0, 0, 100));
    ATP_MotionController* Left = SpawnHand(EControllerHand::Left, FVector(0, 100, 100));
    EXPECT_EQ(Right->GetMotionController()->GetTrackingSource(), EControllerHand::Right);
    EXPECT_EQ(Left->GetMotionController()->GetTrackingSource(), EControllerHand::Left);
    StartPlay();
    EXPECT_VEC_NEAR(Right->GetHandMesh()->RelativeScale3D, FVector(0.8f, 0.8f, 0.8f), 1e-6f);
    EXPECT_VEC_NEAR(Right->GetHandMesh()->GetComponentScale(), FVector(0.8f, 0.8f, 0.8f), 1e-6f);
    EXPECT_VEC_NEAR(Left->GetHandMesh()->GetComponentScale(), FVector(0.8f, 0.8f, -0.8f), 1e-6f);

    // The mirrored sphere still reaches 8 units (10 scaled by 0.8) and takes what it touches.
    EXPECT_FLOAT_EQ(Left->GrabShpere->GetScaledSphereRadius(), 8.0f);
    const FVector RightOffset = SphereCentre(Right) - Right->GetActorLocation();
    const FVector LeftOffset = SphereCentre(Left) - Left->GetActorLocation();
    // The mirror flips the mesh's Z, which its 90-degree roll turns into the hand's Y: the sphere
    // lies on the other side of the mesh's own plane (0.03 units left of the controller).
    EXPECT_NEAR(LeftOffset.X, RightOffset.X, 1e-3f);
    EXPECT_NEAR(LeftOffset.Y + 0.03f, -(RightOffset.Y + 0.03f), 1e-3f);
    EXPECT_NEAR(LeftOffset.Z, RightOffset.Z, 1e-3f);
    EXPECT_GT(RightOffset.Y, 1.0f);
    AHandTestProp* Prop = SpawnProp<AHandTestProp>(SphereCentre(Left) + FVector(0, 0, 8.5f));
    Frames(1);
    Left->GrabActor();
    EXPECT_EQ(Prop->Pickups, 1);
    EXPECT_EQ(Prop->GetRootComponent()->GetAttachParent(), Left->GetHandMesh());
}

TEST_F(FHandGrabTest, BuiltAsTheContentExpects)
{
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, FVector(0, 0, 0));
    EXPECT_EQ(Hand->GetMotionController()->GetFName(), FName("MotionContoller"));
    EXPECT_EQ(Hand->GetMotionController()->GetChildComponent(0), Hand->GetHandMesh());
    EXPECT_EQ(Hand->GetHandMesh()->GetAnimInstance()->GetClass()->GetName(), FString("RightHand_AnimBP_C"));
    EXPECT_EQ(Hand->GrabShpere->GetAttachParent(), Hand->GetHandMesh());
    EXPECT_EQ(Hand->GrabShpere->GetCollisionProfileName(), FName("OverlapAllDynamic"));
    for (const char* Name : {"VRHapticEffect", "BeamMesh", "BeamMaterial", "GloveMaterial"})
    {
        SCOPED_TRACE(Name);
        UObject* Asset = nullptr;
        ASSERT_TRUE(GetPropertyValue(Hand, Name, Asset));
        EXPECT_NE(Asset, nullptr);
    }
    EXPECT_FALSE(Hand->GetArcEndPoint()->IsVisible());
    StartPlay();
    for (UStaticMeshComponent* Part : {Hand->GetArcEndPoint(), Hand->GetTeleportCylinder(), Hand->GetRing(), Hand->GetArrow(),
                                       Hand->GetRoomScaleMesh()})
    {
        SCOPED_TRACE(*Part->GetName());
        EXPECT_NE(Part->GetStaticMesh(), nullptr);
        EXPECT_NE(Part->GetMaterial(0), nullptr);
        EXPECT_FALSE(Part->IsVisible());
        EXPECT_FALSE(Part->IsCollisionEnabled());
        EXPECT_FALSE(Part->GetGenerateOverlapEvents());
    }
}

TEST(HandMeshAsset, CarriesEveryGripSocketThePropsUse)
{
    const USkeletalMesh* Mesh =
        LoadObject<USkeletalMesh>(nullptr, TEXT("/Game/VirtualReality/VR_Hands/Meshes/StylizedManHand_Right.StylizedManHand_Right"));
    ASSERT_NE(Mesh, nullptr);
    for (const char* Socket : {"Dewar_Socket", "TankCap_Socket", "WorkStation_Socket", "Tip_Socket", "Petridish_Socket",
                               "Tweezer_Socket", "Pipet_Socket", "Pen_Socket", "GridBoxTweezer_Socket", "Gridmetaltube_Socket",
                               "Gridtube_Socket", "LiquidSampleRack_Socket"})
    {
        EXPECT_NE(Mesh->FindSocket(Socket), nullptr) << Socket;
    }
}
} // namespace
