// The hand: grabbing and releasing through real overlaps of its grab sphere, the grip state it
// shows, its rumble, and the mirrored left hand.
#include "VirtualReality/Tests/HandTestTypes.h"

#include "Assets/AssetRegistry.h"
#include "Assets/Material.h"
#include "Assets/SkeletalMesh.h"
#include "Assets/StaticMesh.h"
#include "Physics/SphereComponent.h"
#include "Physics/StaticMeshComponent.h"
#include "Scene/ArrowComponent.h"
#include "Scene/SkeletalMeshComponent.h"
#include "VirtualReality/GX_DynamicActor.h"
#include "VirtualReality/GX_FloorActor.h"
#include "VirtualReality/TP_HandAnimInstance.h"
#include "VirtualReality/TP_PickupCube.h"
#include "XR/MotionControllerComponent.h"

#include <string>

namespace
{
using FHandGrabTest = FHandTest;

// One prop of a table case. The offset is applied after play has begun, by moving the prop there
// from its parking place.
struct FPlacedProp
{
    FVector Offset;   // from the grab sphere's centre
    bool bInteractable;
};

// Each case fills the sphere, then follows one grab and release through to the end: what the hand
// finds, whom it tells, what it rumbles and which state it shows. The cases without a takeable
// prop go the same way and must leave every prop untouched.
TEST_F(FHandGrabTest, TakesTheNearestInteractableInTheSphere)
{
    struct FCase
    {
        const char* Name;
        std::vector<FPlacedProp> Props;   // spawned in this order
        int32 Expected;                   // index of the prop taken, -1 for none
    };
    // Distance decides first and the order of arrival only breaks a tie: at 3 and 4 units the
    // nearer wins whether it came first or second, while at 3 and -3 the first stays.
    // Interactability is settled before distance, so a plain actor at 1 unit loses to a prop at 5.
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
            // The props are spawned far below the hand, so none touches the sphere until the test
            // moves it there. The cast gives both branches of the conditional one type, as the two
            // prop classes do not convert to each other.
            Props.push_back(Placed.bInteractable ? static_cast<AActor*>(SpawnProp<AHandTestProp>(FVector(0, 0, -500)))
                                                 : SpawnProp<AHandTestPlainActor>(FVector(0, 0, -500)));
        }
        StartPlay();
        // Moved in table order, so that "first found" in the tie case means the first entry of the
        // table.
        for (size_t I = 0; I < Props.size(); ++I)
        {
            Props[I]->SetActorLocation(SphereCentre(Hand) + Case.Props[I].Offset);
        }
        // The grip state is brought up to date by a frame, so it is read after one. The search in
        // GetActorNearHand needs none.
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
                // Pickup is handed the motion controller component, not the hand mesh, although
                // the prop then hangs itself on the mesh. A prop that was passed over must not
                // have been told anything.
                EXPECT_EQ(Interactable->HeldBy, Prop == Expected ? static_cast<USceneComponent*>(Hand->GetMotionController()) : nullptr);
            }
        }
        // The 0.7 rumble marks a real pickup. Closing on nothing, or on a plain actor, gives an
        // empty list.
        EXPECT_EQ(TakeRumbles(), Expected ? std::vector<float>{0.7f} : std::vector<float>{});
        Frames(1);
        // Holds in the cases without a prop too: the state shows that the grip is closed, not that
        // something is in it.
        EXPECT_EQ(Hand->GetCurrentGripState(), EGrip_Code::Grab);

        Hand->ReleaseActor();
        if (AHandTestProp* Taken = Cast<AHandTestProp>(Expected))
        {
            EXPECT_EQ(Taken->Drops, 1);
        }
        EXPECT_EQ(TakeRumbles(), Expected ? std::vector<float>{0.2f} : std::vector<float>{});
        EXPECT_EQ(Hand->GetAttachedActor(), nullptr);
        // Destroys this case's world, so the hand and the props above must not be used past this
        // line.
        Restart();
    }
}

// One hand is taken through all its states in turn, and each stage starts from the pose the one
// before left. The order of the steps therefore matters to the numbers expected, above all to the
// second value of the gesture.
TEST_F(FHandGrabTest, GripStateThroughAGrabCycle)
{
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, FVector(0, 0, 100));
    AHandTestProp* Prop = SpawnProp<AHandTestProp>(FVector(0, 0, -500));
    StartPlay();
    UTP_HandAnimInstance* Anim = Cast<UTP_HandAnimInstance>(Hand->GetHandMesh()->GetAnimInstance());
    ASSERT_NE(Anim, nullptr);
    // Asks the hand and its animation instance the same questions, so that a state that did not
    // get across to the animation shows up. It also ties the hand mesh's collision to the state:
    // on in Grab, off in Open and CanGrab. Call it after a frame, which is what carries a change
    // over.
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
    // Both bIsHolding and GetIsGrabActor say that the grip is closed and are true with an empty
    // hand. Whether something is held is told by GetAttachedActor, null here. The pose {2.0, 1.0}
    // is the default of GripHandGesture.
    Expect(EGrip_Code::Grab, {2.0f, 1.0f}, true, "empty grip");
    EXPECT_TRUE(Hand->GetIsGrabActor());
    Hand->ReleaseActor();
    EXPECT_FALSE(Hand->GetIsGrabActor());
    Frames(1);
    Expect(EGrip_Code::Open, {0.0f, 1.0f}, false, "released empty");
    EXPECT_EQ(TakeRumbles(), std::vector<float>{});

    // A prop in reach prepares its own grip pose, as the lab props do when the hand touches them.
    Prop->SetActorLocation(SphereCentre(Hand) + FVector(2, 0, 0));
    // Stands in for the prop's touch handler, as AHandTestProp has none. The pose is stored now
    // but shown only once the hand closes: the next frame still gives the in-reach pose.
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
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Hand->GripHandGesture, (TArray<float>{2.0f, 1.0f}));   // the prop's drop puts the default back
    Frames(1);
    // In reach, the first value alone is set, to 1.0. The second stays as the last pose left it:
    // 1.0 after the open hand further up, but 0.6 here, left over from the held {0.3, 0.6}.
    Expect(EGrip_Code::CanGrab, {1.0f, 0.6f}, false, "released, still in reach");
    EXPECT_EQ(TakeRumbles(), (std::vector<float>{0.7f, 0.2f}));

    // Destroyed while held: the release only opens the grip; the next grab takes over.
    Hand->GrabActor();
    // Destroy marks the prop, but its memory stays until the collection at the end of the frame.
    // Its Drops can therefore still be read after the release, and no longer once Frames has run.
    // The count stays at the 1 of the earlier release, so the destroyed prop got no second drop.
    Prop->Destroy();
    Hand->ReleaseActor();
    EXPECT_EQ(Prop->Drops, 1);
    Frames(1);
    EXPECT_EQ(Hand->GetAttachedActor(), nullptr);   // the collector cleared it at the end of the frame
    Frames(1);
    // Opening replaces the whole pose, so the second value is back at 1.0 after the 0.6 seen
    // above.
    Expect(EGrip_Code::Open, {0.0f, 1.0f}, false, "prop gone");
    AHandTestProp* Next = SpawnProp<AHandTestProp>(SphereCentre(Hand));
    // No frame has run since the prop was spawned in the sphere, and the hand last showed Open.
    // The grab has to look for what is near at the moment it is called and not rely on the state
    // of the last frame.
    Hand->GrabActor();
    EXPECT_EQ(Hand->GetAttachedActor(), Next);
    EXPECT_EQ(Next->Pickups, 1);
}

// The gesture is an array that any prop may write, so its length is not assured. The hand itself
// carries whatever was written, while the animation gets the pose only if it has exactly two
// values and {0.0, 1.0} otherwise.
TEST_F(FHandGrabTest, APoseOfTheWrongLengthNeverBreaksTheGrip)
{
    struct FCase
    {
        const char* Name;
        TArray<float> Pose;            // what a prop's handler wrote
        TArray<float> InReachAfter;    // the hand's pose on the frame after the release
    };
    // Traced through the release: an empty pose has no first value to open and becomes the full
    // {1.0, 1.0}; {0.4} becomes {1.0} and stays one long; {0.1, 0.2, 0.3} becomes {1.0, 0.2, 0.3}.
    // The hand must not write to a second value that is not there.
    const FCase Cases[] = {
        {"no values", {}, {1.0f, 1.0f}},
        {"one value", {0.4f}, {1.0f}},
        {"three values", {0.1f, 0.2f, 0.3f}, {1.0f, 0.2f, 0.3f}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, FVector(0, 0, 100));
        AHandTestProp* Prop = SpawnProp<AHandTestProp>(FVector(0, 0, -500));
        StartPlay();
        UTP_HandAnimInstance* Anim = Cast<UTP_HandAnimInstance>(Hand->GetHandMesh()->GetAnimInstance());
        ASSERT_NE(Anim, nullptr);
        Prop->SetActorLocation(SphereCentre(Hand) + FVector(2, 0, 0));
        // Written straight into the hand, before it closes, as a prop's handler would on touch.
        Hand->GripHandGesture = Case.Pose;
        Frames(1);

        Hand->GrabActor();
        Frames(1);
        EXPECT_EQ(Hand->GetCurrentGripState(), EGrip_Code::Grab);
        EXPECT_EQ(Hand->GetCurrentHandGesture(), Case.Pose);
        // The animation only ever sees two values.
        EXPECT_EQ(Anim->GetCurrentGripState(), EGrip_Code::Grab);
        EXPECT_EQ(Anim->GetHandGuestureParameters(), (TArray<float>{0.0f, 1.0f}));

        // Let go with the prop still in reach: the first value opens to 1.0, the rest is kept.
        Hand->ReleaseActor();
        Frames(1);
        EXPECT_EQ(Hand->GetCurrentGripState(), EGrip_Code::CanGrab);
        EXPECT_EQ(Hand->GetCurrentHandGesture(), Case.InReachAfter);
        // The empty pose has grown to two values by now and gets through to the animation as it
        // is. The poses of one and three values still fall back to {0.0, 1.0}.
        EXPECT_EQ(Anim->GetHandGuestureParameters(),
                  Case.InReachAfter.Num() == 2 ? Case.InReachAfter : (TArray<float>{0.0f, 1.0f}));
        Restart();
    }
}

// A prop may leave the hand without the hand being told, when some handler attaches it elsewhere.
// The release has to notice that the prop no longer hangs on the hand: a Drop at that point could
// pull it out of its new place.
TEST_F(FHandGrabTest, PropPutElsewhereByAHandlerGetsNoDrop)
{
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, FVector(0, 0, 100));
    AHandTestProp* Prop = SpawnProp<AHandTestProp>(FVector(0, 0, -500));
    AHandTestHolder* Holder = SpawnProp<AHandTestHolder>(FVector(300, 0, 100));
    StartPlay();
    Prop->SetActorLocation(SphereCentre(Hand));
    Hand->GrabActor();
    ASSERT_EQ(Prop->GetRootComponent()->GetAttachParent(), Hand->GetHandMesh());
    // Throws away the 0.7 of the pickup, so that the check after the release sees that release
    // alone.
    TakeRumbles();

    // Carrying the prop into the holder's slot: its overlap handler takes it out of the hand.
    Hand->SetActorLocation(FVector(300, 0, 100) - (SphereCentre(Hand) - Hand->GetActorLocation()));
    // No frame lies between the move and this check, so the holder's overlap handler has run
    // within SetActorLocation. The target above is the slot's place less the sphere's offset from
    // the hand, which puts the sphere's centre, and not the hand's origin, at (300, 0, 100).
    ASSERT_EQ(Prop->GetRootComponent()->GetAttachParent(), Holder->GetRootComponent());
    const FVector InSlot = Prop->GetActorLocation();

    Hand->ReleaseActor();
    EXPECT_EQ(Prop->Drops, 0);
    // The hand forgets the prop although it sent no Drop and gave no rumble; otherwise the next
    // grab would start with a prop that is no longer its own.
    EXPECT_EQ(Hand->GetAttachedActor(), nullptr);
    EXPECT_EQ(TakeRumbles(), std::vector<float>{});
    // Moves the hand well away and lets two frames pass, which would drag the prop along if
    // anything still tied it to the hand.
    Hand->SetActorLocation(FVector(0, 0, 100));
    Frames(2);
    EXPECT_EQ(Prop->GetRootComponent()->GetAttachParent(), Holder->GetRootComponent());
    EXPECT_VEC_NEAR(Prop->GetActorLocation(), InSlot, 1e-3f);
}

// The counterpart of the prop taken by a holder. A knob is never attached to the hand either, yet
// it must hear the Drop, or it would go on turning with a hand that has let go. The missing
// attachment alone is thus no reason to keep the Drop back.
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
    // The pickup rumbled with 0.7 as for a carried prop, but the 0.2 of a release stays out, since
    // nothing left the hand.
    EXPECT_EQ(TakeRumbles(), std::vector<float>{});
}

// The same grab and release is felt in two ways: as a haptic effect on the hand's own controller
// when a headset is on, else as force feedback on the player's gamepad. The choice hangs on the
// enabled flag, not on the device's name.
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
        // Each case sets its own device, the ones without a headset too, so none relies on what
        // the case before left behind.
        FXRSystem::Get().SetDevice(Case.Device, Case.bHMDEnabled);
        ATP_MotionController* Hand = SpawnHand(Case.Side, FVector(0, 0, 100));
        AHandTestProp* Prop = SpawnProp<AHandTestProp>(FVector(0, 0, -500));
        StartPlay();
        Prop->SetActorLocation(SphereCentre(Hand));
        Frames(1);
        Hand->GrabActor();
        Hand->ReleaseActor();

        // Reads the full records, where TakeRumbles would give the intensities alone. The kind,
        // the side and the motors are what tells the two ways apart.
        const std::vector<FHapticRecord> Haptics = FXRSystem::Get().GetHaptics();
        // Exactly one record for the grab and one for the release. It has to be an assertion, as
        // the loop below reads both entries by index.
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
                // Force feedback has no side: a left and a right hand both drive all four motors
                // for a tenth of a second, so Case.Side is not looked at here.
                EXPECT_FLOAT_EQ(Haptics[I].Duration, 0.1f);
                EXPECT_TRUE(Haptics[I].bLeftLarge && Haptics[I].bLeftSmall && Haptics[I].bRightLarge && Haptics[I].bRightSmall);
            }
        }
        Restart();
    }
}

// The rumble goes through the player controller, so without one it has to be skipped quietly, and
// the prop must still hear both its events. The prop is spawned inside the sphere before play
// begins, and the grab finds it there without a frame or a move.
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

// This rumble comes from touch alone, with no grab, and at 0.8 it differs from the 0.7 and 0.2 of
// a grab cycle. Both conditions are needed: a static mesh at rest gives none, and neither does a
// simulating box.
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
        // The thing has both a mesh and a box, so the one not under test is emptied, by a null
        // mesh or a zero extent, and left without physics. What the sphere then touches is the
        // part the case names. All this is set before play begins.
        Thing->Mesh->SetStaticMesh(Case.bStaticMesh ? LoadObject<UStaticMesh>(nullptr, TEXT("/Engine/BasicShapes/Cube.Cube")) : nullptr);
        Thing->Box->SetBoxExtent(Case.bStaticMesh ? FVector(0.0f) : FVector(5.0f));
        Thing->Mesh->SetSimulatePhysics(Case.bStaticMesh && Case.bSimulate);
        Thing->Box->SetSimulatePhysics(!Case.bStaticMesh && Case.bSimulate);
        StartPlay();
        // Drops whatever the start of play may have rumbled, so that the list read below holds the
        // touch alone.
        TakeRumbles();
        // Reach into it before it falls away.
        Hand->SetActorLocation(Hand->GetActorLocation() + (Thing->GetTouchPoint() - SphereCentre(Hand)));
        // The touch is answered within the move itself; no frame has run since the hand reached
        // out.
        EXPECT_EQ(TakeRumbles(), Case.Rumbles);
        Restart();
    }
}

// Both hands use the right hand's mesh, and the left one turns it over by a negative Z scale. That
// scale is inherited by the grab sphere and by the props hung on the mesh, so the test checks that
// the reach, the sphere's place and the grab all survive it.
TEST_F(FHandGrabTest, LeftHandIsTheRightMeshMirrored)
{
    ATP_MotionController* Right = SpawnHand(EControllerHand::Right, FVector(0, 0, 100));
    ATP_MotionController* Left = SpawnHand(EControllerHand::Left, FVector(0, 100, 100));
    // Read before play begins, so the tracking source has to follow the side by the time the spawn
    // is finished.
    EXPECT_EQ(Right->GetMotionController()->GetTrackingSource(), EControllerHand::Right);
    EXPECT_EQ(Left->GetMotionController()->GetTrackingSource(), EControllerHand::Left);
    StartPlay();
    EXPECT_VEC_NEAR(Right->GetHandMesh()->RelativeScale3D, FVector(0.8f, 0.8f, 0.8f), 1e-6f);
    EXPECT_VEC_NEAR(Right->GetHandMesh()->GetComponentScale(), FVector(0.8f, 0.8f, 0.8f), 1e-6f);
    EXPECT_VEC_NEAR(Left->GetHandMesh()->GetComponentScale(), FVector(0.8f, 0.8f, -0.8f), 1e-6f);

    // The mirrored sphere still reaches 8 units (10 scaled by 0.8) and takes what it touches.
    EXPECT_FLOAT_EQ(Left->GrabShpere->GetScaledSphereRadius(), 8.0f);
    // Offsets from each hand's own origin, as the two hands stand 100 units apart in Y.
    const FVector RightOffset = SphereCentre(Right) - Right->GetActorLocation();
    const FVector LeftOffset = SphereCentre(Left) - Left->GetActorLocation();
    // The mirror flips the mesh's Z, which its 90-degree roll turns into the hand's Y: the sphere
    // lies on the other side of the mesh's own plane (0.03 units left of the controller).
    EXPECT_NEAR(LeftOffset.X, RightOffset.X, 1e-3f);
    // With numbers: the sphere lies 1.484932 up the mesh's Z, which the 0.8 scale makes 1.188. The
    // right sphere is then at Y -0.03 + 1.188 = 1.158 and the left one at -0.03 - 1.188 = -1.218.
    // Adding 0.03 to each measures from the mesh's plane and leaves 1.188 and -1.188.
    EXPECT_NEAR(LeftOffset.Y + 0.03f, -(RightOffset.Y + 0.03f), 1e-3f);
    EXPECT_NEAR(LeftOffset.Z, RightOffset.Z, 1e-3f);
    // Without a clear offset to the side the mirror check above would prove nothing, as zero is
    // its own mirror image.
    EXPECT_GT(RightOffset.Y, 1.0f);
    // At 8.5 units the prop's centre lies outside the 8-unit sphere and its box alone reaches in.
    // The overlap is between the shapes, so that is enough to be taken.
    AHandTestProp* Prop = SpawnProp<AHandTestProp>(SphereCentre(Left) + FVector(0, 0, 8.5f));
    Frames(1);
    Left->GrabActor();
    EXPECT_EQ(Prop->Pickups, 1);
    EXPECT_EQ(Prop->GetRootComponent()->GetAttachParent(), Left->GetHandMesh());
}

// Spot checks on names, asset references and visibility, at Z 0 and with no prop around. The
// visibility is looked at before play for one part and after BeginPlay for all five markers, as
// the start of play must not show them.
TEST_F(FHandGrabTest, BuiltAsTheContentExpects)
{
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, FVector(0, 0, 0));
    // The subobject's name is spelt differently from the member's. Content finds the component by
    // this exact name, so correcting the spelling would cut that link.
    EXPECT_EQ(Hand->GetMotionController()->GetFName(), FName("MotionContoller"));
    EXPECT_EQ(Hand->GetMotionController()->GetChildComponent(0), Hand->GetHandMesh());
    EXPECT_EQ(Hand->GetHandMesh()->GetAnimInstance()->GetClass()->GetName(), FString("RightHand_AnimBP_C"));
    EXPECT_EQ(Hand->GrabShpere->GetAttachParent(), Hand->GetHandMesh());
    EXPECT_EQ(Hand->GrabShpere->GetCollisionProfileName(), FName("OverlapAllDynamic"));
    for (const char* Name : {"VRHapticEffect", "BeamMesh", "BeamMaterial", "GloveMaterial"})
    {
        SCOPED_TRACE(Name);
        UObject* Asset = nullptr;
        // These members are private, so they are read by name through reflection, the way content
        // reaches them. The assertion fails if a name or type no longer matches.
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
        // The markers belong to the teleporter, which is off at first. They neither collide nor
        // raise overlaps, so they cannot get in the way of the hand or set off a prop's handler.
        EXPECT_FALSE(Part->IsVisible());
        EXPECT_FALSE(Part->IsCollisionEnabled());
        EXPECT_FALSE(Part->GetGenerateOverlapEvents());
    }
}

// Compares each component of a new hand with one row of a table: name, parent, relative transform,
// collision profile and assets. The table is also the order in which the parts are made, so moving
// a row, or a line in the constructor, makes the last comparison fail.
TEST_F(FHandGrabTest, EveryPartMadeInOrderWhereTheContentExpectsIt)
{
    struct FPart
    {
        const char* Member;       // the reflected member
        const char* Name;         // the subobject name content sees
        // Looked up as a member and not as a subobject, so the hand mesh's parent is written
        // "MotionController" although that component is named "MotionContoller".
        const char* Parent;       // member of the attach parent, "" for none
        FVector Location;
        FRotator Rotation;
        FVector Scale;
        const char* Profile;      // "" for a part without collision settings
        // An absolute part ignores its parent for that share of the transform. RoomScaleMesh mixes
        // them: it moves with the arrow, but keeps its own rotation and scale.
        bool bAbsolute[3];        // location, rotation, scale
        const char* Mesh;         // "" for none
        const char* Material;     // slot 0, "" for none
    };
    const FVector One(1.0f);
    const FPart Parts[] = {
        {"RootScene", "RootScene", "", FVector::ZeroVector, FRotator::ZeroRotator, One, "", {false, false, false}, "", ""},
        {"MotionController", "MotionContoller", "RootScene", FVector::ZeroVector, FRotator::ZeroRotator, One, "BlockAll",
         {false, false, false}, "", ""},
        {"HandMesh", "HandMesh", "MotionController", FVector(-12.8f, -0.03f, -1.8f), FRotator(0, 0, 90), FVector(0.8f), "NoCollision",
         {false, false, false}, "", ""},
        {"ArcDirection", "ArcDirection", "HandMesh", FVector(14.175764f, 0.859525f, -4.318897f), FRotator::ZeroRotator, One, "",
         {false, false, false}, "", ""},
        {"ArcSpline", "ArcSpline", "HandMesh", FVector(12.532683f, -1.756977f, 2.553327f), FRotator::ZeroRotator, One, "",
         {false, false, false}, "", ""},
        {"GrabShpere", "GrabShpere", "HandMesh", FVector(14.286342f, 0.224237f, 1.484932f), FRotator::ZeroRotator, One,
         "OverlapAllDynamic", {false, false, false}, "", ""},
        {"ArcEndPoint", "ArcEndPoint", "RootScene", FVector::ZeroVector, FRotator::ZeroRotator, FVector(0.15f), "NoCollision",
         {true, true, true}, "/Engine/BasicShapes/Sphere.Sphere", "/Game/VirtualReality/Materials/M_ArcEndpoint.M_ArcEndpoint"},
        {"TeleportCylinder", "TeleportCylinder", "RootScene", FVector::ZeroVector, FRotator::ZeroRotator, FVector(0.75f, 0.75f, 1.0f),
         "NoCollision", {true, true, true}, "/Engine/BasicShapes/Cylinder.Cylinder",
         "/Game/VirtualReality/Materials/MI_TeleportCylinderPreview.MI_TeleportCylinderPreview"},
        {"Ring", "Ring", "TeleportCylinder", FVector::ZeroVector, FRotator::ZeroRotator, FVector(0.5f, 0.5f, 0.15f), "NoCollision",
         {false, false, false}, "/Game/VirtualReality/Meshes/SM_FatCylinder.SM_FatCylinder",
         "/Game/VirtualReality/Materials/M_ArcEndpoint.M_ArcEndpoint"},
        {"Arrow", "Arrow", "TeleportCylinder", FVector::ZeroVector, FRotator::ZeroRotator, One, "NoCollision", {false, false, false},
         "/Game/VirtualReality/Meshes/BeaconDirection.BeaconDirection", "/Game/VirtualReality/Materials/M_ArcEndpoint.M_ArcEndpoint"},
        {"RoomScaleMesh", "RoomScaleMesh", "Arrow", FVector::ZeroVector, FRotator::ZeroRotator, One, "NoCollision", {false, true, true},
         "/Game/VirtualReality/Meshes/1x1_cube.1x1_cube", "/Game/VirtualReality/Materials/MI_ChaperoneOutline.MI_ChaperoneOutline"},
    };
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, FVector(0, 0, 0));
    // Reads a component or asset by its reflected name. A failed lookup is recorded and gives
    // null, as an ASSERT cannot be used in a function that returns a value; callers that go on to
    // use the result assert on it themselves.
    auto Member = [&](const char* Name) -> UObject* {
        UObject* Value = nullptr;
        EXPECT_TRUE(GetPropertyValue(Hand, Name, Value)) << Name;
        return Value;
    };
    // Taken from the actor as it stands, so a component too many is caught as well as a missing
    // one.
    TArray<FName> Made;
    for (const UActorComponent* Component : Hand->GetOwnedComponents())
    {
        Made.Add(Component->GetFName());
    }
    TArray<FName> Expected;
    for (const FPart& Part : Parts)
    {
        SCOPED_TRACE(Part.Name);
        Expected.Add(FName(Part.Name));
        USceneComponent* Component = Cast<USceneComponent>(Member(Part.Member));
        ASSERT_NE(Component, nullptr);
        EXPECT_EQ(Component->GetFName(), FName(Part.Name));
        // An empty name is tested by its first character. The root then has to have no parent at
        // all.
        EXPECT_EQ(Component->GetAttachParent(), *Part.Parent ? Member(Part.Parent) : nullptr);
        EXPECT_VEC_NEAR(Component->RelativeLocation, Part.Location, 1e-6f);
        EXPECT_TRUE(Component->RelativeRotation.Equals(Part.Rotation, 1e-6f)) << Component->RelativeRotation;
        EXPECT_VEC_NEAR(Component->RelativeScale3D, Part.Scale, 1e-6f);
        EXPECT_EQ(Component->bAbsoluteLocation, Part.bAbsolute[0]);
        EXPECT_EQ(Component->bAbsoluteRotation, Part.bAbsolute[1]);
        EXPECT_EQ(Component->bAbsoluteScale, Part.bAbsolute[2]);
        if (*Part.Profile)
        {
            UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
            ASSERT_NE(Primitive, nullptr);
            EXPECT_EQ(Primitive->GetCollisionProfileName(), FName(Part.Profile));
        }
        if (*Part.Mesh)
        {
            UStaticMeshComponent* Marker = Cast<UStaticMeshComponent>(Component);
            ASSERT_NE(Marker, nullptr);
            // Compared by pointer: loading a path again gives the object that is already in
            // memory, so the same asset means the same address.
            EXPECT_EQ(Marker->GetStaticMesh(), LoadObject<UStaticMesh>(nullptr, Part.Mesh));
            EXPECT_EQ(Marker->GetMaterial(0), LoadObject<UMaterialInterface>(nullptr, Part.Material));
            EXPECT_FALSE(Marker->GetGenerateOverlapEvents());
        }
    }
    // Made last, and kept out of the table because it is checked for its name, place in the order
    // and presence, not for a transform or a parent.
    Expected.Add(FName("SteamVRChaperone"));
    EXPECT_EQ(Made, Expected);
    EXPECT_NE(Member("SteamVRChaperone"), nullptr);

    EXPECT_FALSE(Hand->GetHandMesh()->CastShadow);
    EXPECT_EQ(Hand->GetHandMesh()->GetSkeletalMesh(),
              LoadObject<USkeletalMesh>(nullptr, TEXT("/Game/VirtualReality/VR_Hands/Meshes/StylizedManHand_Right.StylizedManHand_Right")));
    EXPECT_EQ(Hand->GetHandMesh()->GetAnimationMode(), EAnimationMode::AnimationBlueprint);
    EXPECT_FLOAT_EQ(Hand->GetArcDirection()->ArrowSize, 0.2f);
    // The radius before scaling. The hand mesh's 0.8 brings it down to the 8 units that the reach
    // tests count on.
    EXPECT_FLOAT_EQ(Hand->GrabShpere->GetUnscaledSphereRadius(), 10.0f);
    EXPECT_TRUE(Hand->GrabShpere->GetGenerateOverlapEvents());
    struct FAsset
    {
        const char* Member;
        const char* Path;
    };
    for (const FAsset& Asset : {FAsset{"VRHapticEffect", "/Game/VirtualRealityCPP/Blueprints/MotionControllerHaptics.MotionControllerHaptics"},
                                FAsset{"BeamMesh", "/Game/VirtualReality/Meshes/BeamMesh.BeamMesh"},
                                FAsset{"BeamMaterial", "/Game/VirtualReality/Materials/M_SplineArcMat.M_SplineArcMat"},
                                FAsset{"GloveMaterial", "/Game/VirtualReality/Mannequin/Character/Materials/MI_StylizedManHand_Inst.MI_StylizedManHand_Inst"}})
    {
        SCOPED_TRACE(Asset.Member);
        UObject* Loaded = Member(Asset.Member);
        ASSERT_NE(Loaded, nullptr);
        EXPECT_EQ(Loaded->GetPathName(), FString(Asset.Path));
    }
    float LaunchVelocity = 0.0f;
    ASSERT_TRUE(GetPropertyValue(Hand, "TeleportLaunchVelocity", LaunchVelocity));
    EXPECT_FLOAT_EQ(LaunchVelocity, 900.0f);
    // The two poses a new hand starts with: the grip pose kept ready for closing, and the open
    // pose it shows now. The drop of a prop puts the first of them back.
    EXPECT_EQ(Hand->GripHandGesture, (TArray<float>{2.0f, 1.0f}));
    EXPECT_EQ(Hand->GetCurrentHandGesture(), (TArray<float>{0.0f, 1.0f}));
    EXPECT_EQ(Hand->Hand, EControllerHand::Right);
    // The class default is the left hand, while the hand above was spawned as a right one. A hand
    // whose side is never set is therefore a left hand.
    EXPECT_EQ(Cast<ATP_MotionController>(ATP_MotionController::StaticClass()->GetDefaultObject(false))->Hand, EControllerHand::Left);
}

// One line per reflected member and function, as `pelmora reflect` prints them: content finds
// them by these names, types, specifiers and parameter names.
std::vector<std::string> ReflectedLines(const UClass* Class)
{
    // Members come first and functions after them, each in the order the class reports. A member
    // gives its type, name, access and flags, as in "float TeleportLaunchVelocity private
    // [EditDefaultsOnly|BlueprintReadWrite]"; a function gives its signature and flags. Inherited
    // ones are left out, so a change in a base class does not alter the lists of its subclasses.
    std::vector<std::string> Lines;
    for (const FProperty* Property : Class->GetOwnProperties())
    {
        Lines.push_back((Property->GetCPPType() + " " + Property->GetName() + " " + LexToString(Property->GetAccess()) + " [" +
                         PropertyFlagsToString(Property->GetPropertyFlags()) + "]")
                            .ToStdString());
    }
    for (const UFunction* Function : Class->GetOwnFunctions())
    {
        Lines.push_back((Function->GetSignatureText() + " [" + FunctionFlagsToString(Function->GetFunctionFlags()) + "]").ToStdString());
    }
    return Lines;
}

// Pins the names, types and flags that content binds to. A renamed member, a reordered one or a
// changed specifier fails here, so the odd spellings in the table are part of what is kept. A line
// is to be changed together with the content that uses it.
TEST(ReflectedSurface, HandAndPropBasesAsContentNamesThem)
{
    struct FCase
    {
        UClass* Class;
        std::vector<std::string> Lines;   // members in declaration order, then functions
    };
    const FCase Cases[] = {
        {ATP_MotionController::StaticClass(),
         {
             "USceneComponent* RootScene private [VisibleAnywhere|BlueprintReadOnly]",
             "UMotionControllerComponent* MotionController private [VisibleAnywhere|BlueprintReadOnly]",
             "USkeletalMeshComponent* HandMesh private [VisibleAnywhere|BlueprintReadOnly]",
             "UArrowComponent* ArcDirection private [VisibleAnywhere|BlueprintReadOnly]",
             "USplineComponent* ArcSpline private [VisibleAnywhere|BlueprintReadOnly]",
             "UStaticMeshComponent* ArcEndPoint private [VisibleAnywhere|BlueprintReadOnly]",
             "UStaticMeshComponent* TeleportCylinder private [VisibleAnywhere|BlueprintReadOnly]",
             "UStaticMeshComponent* Ring private [VisibleAnywhere|BlueprintReadOnly]",
             "UStaticMeshComponent* Arrow private [VisibleAnywhere|BlueprintReadOnly]",
             "UStaticMeshComponent* RoomScaleMesh private [VisibleAnywhere|BlueprintReadOnly]",
             "USteamVRChaperoneComponent* SteamVRChaperone private [VisibleAnywhere|BlueprintReadOnly]",
             "EGrip_Code CurrentGripState private [EditDefaultsOnly|BlueprintReadWrite]",
             "AActor* AttachedActor private [EditDefaultsOnly|BlueprintReadWrite]",
             "bool bIsTeleporterActive private [EditDefaultsOnly|BlueprintReadWrite]",
             "TArray<USplineMeshComponent*> SplineMeshes private [EditDefaultsOnly|BlueprintReadWrite]",
             "bool bLastFrameValidDestination private [EditDefaultsOnly|BlueprintReadWrite]",
             "bool bIsRoomScale private [EditDefaultsOnly|BlueprintReadWrite]",
             "FVector TeleportDestination private [EditDefaultsOnly|BlueprintReadWrite]",
             "bool bIsValidTeleportDestination private [EditDefaultsOnly|BlueprintReadWrite]",
             "bool bWantsToGrip private [EditDefaultsOnly|BlueprintReadWrite]",
             "FRotator TeleportRotation private [EditDefaultsOnly|BlueprintReadWrite]",
             "float TeleportLaunchVelocity private [EditDefaultsOnly|BlueprintReadWrite]",
             "FRotator InitialControllerRotation private [EditDefaultsOnly|BlueprintReadWrite]",
             "UHapticFeedbackEffect_Base* VRHapticEffect private [EditDefaultsOnly|BlueprintReadWrite]",
             "UStaticMesh* BeamMesh private [EditDefaultsOnly|BlueprintReadWrite]",
             "UMaterial* BeamMaterial private [EditDefaultsOnly|BlueprintReadWrite]",
             "UMaterialInstance* GloveMaterial private [EditDefaultsOnly|BlueprintReadWrite]",
             "USphereComponent* GrabShpere public [VisibleAnywhere|BlueprintReadOnly]",
             "EControllerHand Hand public [EditAnywhere|BlueprintReadWrite]",
             "void GrabActor() [Final|Native|Public|BlueprintCallable]",
             "void ReleaseActor() [Final|Native|Public|BlueprintCallable]",
             "AActor* GetActorNearHand() [Final|Native|Public|BlueprintCallable|BlueprintPure|Const]",
             "bool GetIsGrabActor() [Final|Native|Public|BlueprintCallable]",
             "void UpdateHandAnimation() [Final|Native|Public|BlueprintCallable]",
             "void RumbleController(float Intensity) [Final|Native|Public|BlueprintCallable]",
             "void OnComponentBeginOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, "
             "int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult) [Final|Native|Public]",
             "void ActivateTeleporter() [Final|Native|Public|BlueprintCallable]",
             "void DisableTeleporter() [Final|Native|Public|BlueprintCallable]",
             "void ClearArc() [Final|Native|Public|BlueprintCallable]",
             "bool TraceTeleportDestination(TArray<FVector>& TracePoints, FVector& NavMeshLocation, FVector& TraceLocation) "
             "[Final|Native|Public|BlueprintCallable|HasOutParms]",
             "void UpdateArcSpline(bool FoundValidLocation, TArray<FVector> SplinePoints) [Final|Native|Public|BlueprintCallable]",
             "void UpdateArcEndPoint(bool ValidLocationFound, FVector NewLocation) [Final|Native|Public|BlueprintCallable]",
             "void GetTeleportDestination(FVector& MyLocation, FRotator& MyRotation) "
             "[Final|Native|Public|BlueprintCallable|BlueprintPure|HasOutParms]",
             "void SetupRoomScaleOutline() [Final|Native|Public|BlueprintCallable]",
             "void UpdateRoomScaleOutline() [Final|Native|Public|BlueprintCallable]",
         }},
        {ATP_PickupCube::StaticClass(), {"UStaticMeshComponent* PickupMesh public [VisibleAnywhere|BlueprintReadWrite]"}},
        // The reset is virtual (a prop's own runs) and reached by name only.
        {AGX_DynamicActor::StaticClass(), {"bool m_isPickable protected [EditInstanceOnly]", "void ResetActorState() [Native|Public]"}},
        {AGX_FloorActor::StaticClass(),
         {"float teleportDynamicActorTimer public [EditAnywhere]",
          "void OnComponentBeginOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, "
          "int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult) [Final|Native|Public]"}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(*Case.Class->GetName());
        const std::vector<std::string> Lines = ReflectedLines(Case.Class);
        // Checked before the loop, which reads both lists by the same index. An added or removed
        // member stops the test here.
        ASSERT_EQ(Lines.size(), Case.Lines.size());
        for (size_t I = 0; I < Lines.size(); ++I)
        {
            EXPECT_EQ(Lines[I], Case.Lines[I]);
        }
    }
    // The lines list members and functions but not interfaces, so the cube's is asked for
    // separately.
    EXPECT_TRUE(ATP_PickupCube::StaticClass()->ImplementsInterface(UTP_InteractionInterface::StaticClass()));
}

// Needs no world, just the asset. Both hands share this mesh, so a socket found here serves the
// left one too.
TEST(HandMeshAsset, CarriesEveryGripSocketThePropsUse)
{
    const USkeletalMesh* Mesh =
        LoadObject<USkeletalMesh>(nullptr, TEXT("/Game/VirtualReality/VR_Hands/Meshes/StylizedManHand_Right.StylizedManHand_Right"));
    ASSERT_NE(Mesh, nullptr);
    for (const char* Socket : {"Dewar_Socket", "TankCap_Socket", "WorkStation_Socket", "Tip_Socket", "Petridish_Socket",
                               "Tweezer_Socket", "Pipet_Socket", "Pen_Socket", "GridBoxTweezer_Socket", "Gridmetaltube_Socket",
                               "Gridtube_Socket", "LiquidSampleRack_Socket"})
    {
        // An expectation and not an assertion, so that one run names all the sockets that are
        // missing.
        EXPECT_NE(Mesh->FindSocket(Socket), nullptr) << Socket;
    }
}
} // namespace
