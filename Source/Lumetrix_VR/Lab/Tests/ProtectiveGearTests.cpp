/*
 * Puts the wearable gear into a running world and checks who can put it on, then checks what each
 * gear class builds for itself. A table row names the gear, the toucher and the expected result;
 * the toucher is moved onto the gear, frames are ticked, and the worn flag, chimes, visibility and
 * overlap settings are compared with the row. The toucher then leaves and returns, to show that
 * nothing happens twice. Chimes are counted from the global playback log, which is emptied before
 * each case. Members are mostly read by their reflected names, so those strings must match the
 * classes' spelling.
 */
#include "Assets/Sound.h"
#include "Assets/StaticMesh.h"
#include "Audio/AudioComponent.h"
#include "Audio/PlaybackLog.h"
#include "Core/PropertyAccess.h"
#include "Lab/GX_CoatActor.h"
#include "Lab/GX_GloveActor.h"
#include "Lab/GX_GoggleActor.h"
#include "Lab/GX_LabCoatActor.h"
#include "Lab/GX_LabGoggleActor.h"
#include "Physics/BoxComponent.h"
#include "Physics/SphereComponent.h"
#include "Physics/StaticMeshComponent.h"
#include "Training/GX_LevelScriptActor.h"
#include "VirtualReality/TP_MotionController.h"
#include "VirtualReality/TP_VirtualRealityPawn_Motion.h"
#include "VirtualReality/Tests/PropTestTypes.h"
#include "World/World.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace
{
    // The value chooses both what is prepared before the touch and which actor is then moved onto
    // the gear.
    enum class EToucher
    {
        Hand,               // an empty hand
        HandHoldingProp,    // a hand carrying another prop
        Head,               // the trainee's own body: a head collider on the pawn
        HandCarryingTarget, // a hand picks the gear up and carries it to the head
        Prop,               // another prop's touch box (the gloves') moved onto the gear
    };

    enum class EGear
    {
        LabCoat,
        Goggles,
        Gloves,
    };

    struct FGearCase
    {
        // This becomes part of the test's name, so it must be unique in the table and hold only
        // letters, digits or underscores.
        const char* Name;
        EGear Gear;
        EToucher Toucher;
        bool bHiddenBefore;  // content hid the gear's mesh beforehand
        // Besides the flag itself, this decides whether the mesh should be hidden and the touch
        // box silenced.
        bool bWorn;
        // The total over the whole case, counted again after the toucher has come back. A 1
        // therefore means one chime for two touches.
        int32 Chimes;
    };

    void PrintTo(const FGearCase& C, std::ostream* Out) { *Out << C.Name; }

    // The coat answers a hand, full or empty, and the goggles answer the head. Each also gets
    // touchers it must ignore, and no row expects the gloves to be worn. Goggles hidden beforehand
    // still become worn, but without a chime.
    const FGearCase GearCases[] = {
        {"HandPutsOnTheCoat", EGear::LabCoat, EToucher::Hand, false, true, 0},
        {"HandHoldingAPropPutsOnTheCoat", EGear::LabCoat, EToucher::HandHoldingProp, false, true, 0},
        {"HeadDoesNotPutOnTheCoat", EGear::LabCoat, EToucher::Head, false, false, 0},
        {"HeadPutsOnTheGoggles", EGear::Goggles, EToucher::Head, false, true, 1},
        {"HiddenGogglesGoOnSilently", EGear::Goggles, EToucher::Head, true, true, 0},
        {"HandDoesNotPutOnTheGoggles", EGear::Goggles, EToucher::Hand, false, false, 0},
        {"GogglesCarriedToTheHead", EGear::Goggles, EToucher::HandCarryingTarget, false, true, 1},
        {"HandLeavesTheGlovesAlone", EGear::Gloves, EToucher::Hand, false, false, 0},
        {"HeadLeavesTheGlovesAlone", EGear::Gloves, EToucher::Head, false, false, 0},
        {"PropDoesNotPutOnTheCoat", EGear::LabCoat, EToucher::Prop, false, false, 0},
        {"PropDoesNotPutOnTheGoggles", EGear::Goggles, EToucher::Prop, false, false, 0},
    };

    // The parks are 2000 cm away from the gear along different axes, so nothing touches the gear
    // or another toucher until a case moves it.
    const FVector GearPlace(0.0f, 0.0f, 100.0f);
    const FVector HandPark(0.0f, -2000.0f, 100.0f);
    const FVector PawnPark(0.0f, 2000.0f, 0.0f);
    const FVector Elsewhere(2000.0f, 0.0f, 100.0f);

    // A reflected member read by name, as content reads it.
    template <typename T>
    T* Member(const UObject* Object, const char* Name)
    {
        // A failed lookup leaves this null and records a failure without stopping the test, so
        // callers assert the pointer before they use it.
        T* Value = nullptr;
        FString Error;
        EXPECT_TRUE(GetPropertyValue(Object, Name, Value, &Error)) << *Error;
        return Value;
    }

    class FGearTest : public ::testing::TestWithParam<FGearCase>
    {
    protected:
        void SetUp() override
        {
            // Records are matched by owner name, and an actor in a later world can bear the same
            // name as one in an earlier world. Old records would then be counted as this case's
            // chimes.
            GetPlaybackLog().Empty();
            World = UWorld::CreateWorld();
            World->SpawnLevelScriptActor(AGX_LevelScriptActor::StaticClass());
        }
        void TearDown() override { World->DestroyWorld(); }

        void Frames(int32 Count)
        {
            // A fixed time step makes a number of frames stand for the same simulated time in
            // every run.
            for (int32 i = 0; i < Count; ++i) World->Tick(World->FixedDeltaSeconds);
        }

        AActor* SpawnGear(EGear Gear)
        {
            const FRotator None = FRotator::ZeroRotator;
            switch (Gear)
            {
            case EGear::LabCoat: return World->SpawnActor<AGX_LabCoatActor>(GearPlace, None);
            case EGear::Goggles: return World->SpawnActor<AGX_LabGoggleActor>(GearPlace, None);
            case EGear::Gloves: return World->SpawnActor<AGX_GloveActor>(GearPlace, None);
            }
            // Reached only for a value outside the enum; the case asserts the pointer before going
            // on.
            return nullptr;
        }

        // The names follow the members' own spelling, "Weard" included. They are looked up as
        // text, so correcting the spelling only here would make the lookup fail.
        static const char* FlagOf(EGear Gear)
        {
            switch (Gear)
            {
            case EGear::LabCoat: return "Is_Weard_Coat";
            case EGear::Goggles: return "Is_Weard";
            case EGear::Gloves: return "Is_Weard_Gloves";
            }
            return "";
        }

        // The gear's visible mesh and the box that reports its touches.
        static UStaticMeshComponent* MeshOf(AActor* Gear)
        {
            UStaticMeshComponent* Mesh = nullptr;
            // The coat derives from the static actor and keeps its mesh in meshComp; the goggles
            // and gloves keep theirs in PickupMesh. A failed read leaves null, which the case
            // asserts against.
            GetPropertyValue(Gear, Gear->IsA(AGX_StaticActor::StaticClass()) ? "meshComp" : "PickupMesh", Mesh);
            return Mesh;
        }
        static UPrimitiveComponent* TouchBoxOf(AActor* Gear)
        {
            UPrimitiveComponent* Box = nullptr;
            if (Gear->IsA(AGX_StaticActor::StaticClass()))
            {
                // Each branch reads into a pointer of the type its member is read as elsewhere, a
                // shape for the coat and a box for the others, and only then widens it to the
                // common return type.
                UShapeComponent* Shape = nullptr;
                GetPropertyValue(Gear, "shapeComp", Shape);
                Box = Shape;
            }
            else
            {
                UBoxComponent* Touch = nullptr;
                GetPropertyValue(Gear, "BoxComp", Touch);
                Box = Touch;
            }
            return Box;
        }

        int32 ChimesOf(const AActor* Gear) const
        {
            int32 Count = 0;
            for (const FPlaybackRecord& R : GetPlaybackLog().GetRecords())
            {
                // Other actors may play sounds in the same world, so both the owner and the kind
                // of event have to match.
                if (R.OwnerName == Gear->GetName() && R.Event == EPlaybackEvent::SoundPlay)
                {
                    EXPECT_FLOAT_EQ(R.StartTime, 0.0f);  // from the start
                    ++Count;
                }
            }
            return Count;
        }

        // Puts the hand where Target is, lets the world see it, and grabs.
        void Grab(ATP_MotionController* Hand, AActor* Target)
        {
            // The frame between the move and the grab lets the overlap be found before the hand
            // looks for something to take. The closing assert makes sure that the hand holds
            // Target and not something else nearby.
            Hand->SetActorLocation(Target->GetActorLocation());
            Frames(1);
            Hand->GrabActor();
            Frames(1);
            ASSERT_EQ(Hand->GetAttachedActor(), Target);
        }

        UWorld* World = nullptr;
    };

    TEST_P(FGearTest, TouchedInTheWorld)
    {
        const FGearCase& C = GetParam();

        AActor* Gear = SpawnGear(C.Gear);
        ASSERT_NE(Gear, nullptr);
        ATP_MotionController* Hand = World->SpawnActor<ATP_MotionController>(HandPark, FRotator::ZeroRotator);
        ASSERT_NE(Hand, nullptr);
        ATP_VirtualRealityPawn_Motion* Pawn = World->SpawnActor<ATP_VirtualRealityPawn_Motion>(PawnPark, FRotator::ZeroRotator);
        ASSERT_NE(Pawn, nullptr);
        // The trainee's head, as the level gives the pawn one: a collider on its camera.
        USceneComponent* Camera = Member<USceneComponent>(Pawn, "VRCamera");
        ASSERT_NE(Camera, nullptr);
        USphereComponent* Head = NewObject<USphereComponent>(Pawn, USphereComponent::StaticClass(), FName("HeadCollider"));
        // Attachment, radius and overlap settings are all given before RegisterComponent, so the
        // collider enters the world complete and in its place on the camera.
        Head->SetupAttachment(Camera);
        Head->SetSphereRadius(12.0f);
        Head->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
        Head->SetGenerateOverlapEvents(true);
        Head->RegisterComponent();
        // The gloves have a touch box, so a hand can hold them.
        AGX_GloveActor* Carried = nullptr;
        // Carried stays null for the other touchers. Only the two branches below that belong to
        // these values use it.
        if (C.Toucher == EToucher::HandHoldingProp || C.Toucher == EToucher::Prop)
        {
            Carried = World->SpawnActor<AGX_GloveActor>(Elsewhere, FRotator::ZeroRotator);
        }

        // Gear, hand, pawn and prop are all spawned by now, so they begin play together. The
        // pawn's two controllers are read only after this call.
        World->BeginPlay();
        // Untracked, the pawn's own hands would hang at its head; lower them to its sides.
        struct FSide
        {
            const char* Member;
            float Y;
        };
        // A hand left at the head would reach the gear along with it. In the row where the head
        // touches the coat, that hand would put the coat on and the row would fail.
        for (const FSide& Side : {FSide{"LeftController", -40.0f}, FSide{"RightController", 40.0f}})
        {
            ATP_MotionController* Own = Member<ATP_MotionController>(Pawn, Side.Member);
            ASSERT_NE(Own, nullptr);
            Own->GetRootComponent()->SetRelativeLocation(FVector(20.0f, Side.Y, -90.0f));
        }
        Frames(1);
        // The offset lets the cases place the head instead of the pawn's origin. With a head 150
        // above the origin, gear at Z 100 would need the pawn at Z -50.
        const FVector HeadOffset = Head->GetComponentLocation() - Pawn->GetActorLocation();
        UStaticMeshComponent* Mesh = MeshOf(Gear);
        UPrimitiveComponent* TouchBox = TouchBoxOf(Gear);
        ASSERT_NE(Mesh, nullptr);
        ASSERT_NE(TouchBox, nullptr);
        if (C.bHiddenBefore)
        {
            Mesh->SetVisibility(false, true);
        }
        // Both values are read after the optional hiding, so they describe the gear just as the
        // toucher finds it.
        const bool bVisibleBefore = Mesh->IsVisible();
        const ECollisionEnabled::Type BodyBefore = Mesh->GetCollisionEnabled();

        // The first touch.
        switch (C.Toucher)
        {
        case EToucher::Hand:
            break;
        case EToucher::HandHoldingProp:
            // The prop waits at Elsewhere, so the hand is already full before it comes near the
            // gear.
            Grab(Hand, Carried);
            break;
        case EToucher::Head:
            break;
        case EToucher::Prop:
            break;
        case EToucher::HandCarryingTarget:
            // The hand has to be on the goggles to grab them, so this row also covers a touch that
            // must not put them on.
            Grab(Hand, Gear);
            // Touching them with the hand did nothing yet.
            EXPECT_EQ(ChimesOf(Gear), 0);
            break;
        }
        FVector Target = Gear->GetActorLocation();
        // Target is where the toucher's own origin must go. For the head it is shifted back by the
        // offset; for carried gear it is the head's place, since there the gear travels to the
        // trainee.
        if (C.Toucher == EToucher::Head) Target -= HeadOffset;
        if (C.Toucher == EToucher::HandCarryingTarget) Target = Pawn->GetActorLocation() + HeadOffset;
        // The casts give the branches one type, because the pawn, glove and hand pointers have no
        // common type of their own for the conditional to choose.
        AActor* Toucher = C.Toucher == EToucher::Head ? static_cast<AActor*>(Pawn)
                          : C.Toucher == EToucher::Prop ? static_cast<AActor*>(Carried)
                                                        : Hand;
        // Read after the preparation, so a hand that fetched the prop goes back to Elsewhere, and
        // one that picked up the goggles goes back to GearPlace, not to HandPark.
        const FVector Park = Toucher->GetActorLocation();
        Toucher->SetActorLocation(Target);
        Frames(2);
        // Gear left alone was touched all the same: who touched is what decides.
        if (!C.bWorn)
        {
            // Asked only of gear left alone, because worn gear is expected to have switched its
            // overlap events off.
            EXPECT_TRUE(TouchBox->IsOverlappingActor(Toucher));
        }

        // Starting from the opposite of the expected value means that a read which left the
        // variable untouched could not pass.
        bool bWorn = !C.bWorn;
        ASSERT_TRUE(GetPropertyValue(Gear, FlagOf(C.Gear), bWorn));
        EXPECT_EQ(bWorn, C.bWorn);
        EXPECT_EQ(ChimesOf(Gear), C.Chimes);
        // Worn gear hides and reports no more touches; anything else stays as it was.
        EXPECT_EQ(Mesh->IsVisible(), C.bWorn ? false : bVisibleBefore);
        // With the box silent, the toucher's return below cannot start a second reaction on worn
        // gear.
        EXPECT_EQ(TouchBox->GetGenerateOverlapEvents(), !C.bWorn);
        if (C.bWorn)
        {
            EXPECT_FALSE(Mesh->GetGenerateOverlapEvents());
        }
        // Worn gear stays where it was with its body as it was: the hidden coat still blocks.
        EXPECT_EQ(Mesh->GetCollisionEnabled(), BodyBefore);

        // Away and back again: no second reaction.
        Toucher->SetActorLocation(Park);
        // These frames let the first touch end, so that moving back is a new touch and not the old
        // one continued.
        Frames(2);
        Toucher->SetActorLocation(Target);
        Frames(2);
        EXPECT_EQ(ChimesOf(Gear), C.Chimes);
        ASSERT_TRUE(GetPropertyValue(Gear, FlagOf(C.Gear), bWorn));
        EXPECT_EQ(bWorn, C.bWorn);
    }

    INSTANTIATE_TEST_SUITE_P(Gear, FGearTest, ::testing::ValuesIn(GearCases),
                             [](const ::testing::TestParamInfo<FGearCase>& I) { return std::string(I.param.Name); });
}

namespace
{
    // These tests look at what construction leaves behind, so the world gets no level script, and
    // play begins only in the test that needs a worn coat.
    class FGearBuildTest : public ::testing::Test
    {
    protected:
        void SetUp() override { World = UWorld::CreateWorld(); }
        void TearDown() override { World->DestroyWorld(); }

        template <typename T>
        T* Spawn()
        {
            return World->SpawnActor<T>(GearPlace, FRotator::ZeroRotator);
        }

        static std::vector<std::string> ComponentNames(const AActor* Actor)
        {
            std::vector<std::string> Names;
            // The names keep the order in which the actor lists its components, so a comparison
            // catches a changed order as well as an added or missing one.
            for (const UActorComponent* C : Actor->GetOwnedComponents()) Names.push_back(*C->GetName());
            return Names;
        }

        static std::string MeshPath(const UStaticMeshComponent* Mesh)
        {
            // A component without a mesh gives an empty path, so nothing is read through a null
            // mesh.
            return Mesh->GetStaticMesh() ? std::string(*Mesh->GetStaticMesh()->GetPathName()) : std::string();
        }

        UWorld* World = nullptr;
    };

    // A touch box as the gear builds it: queries only, reports overlaps, engine default size.
    void ExpectTouchBox(const UPrimitiveComponent* Box, const USceneComponent* Parent)
    {
        // The assert leaves only this helper, but it does so before the null pointer would be
        // used.
        ASSERT_NE(Box, nullptr);
        EXPECT_EQ(Box->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
        EXPECT_TRUE(Box->GetGenerateOverlapEvents());
        EXPECT_EQ(Box->GetAttachParent(), Parent);
        // The size is compared only when the shape really is a box; another shape would pass on
        // the checks above. An extent of 32 makes the box 64 across.
        if (const UBoxComponent* AsBox = Cast<UBoxComponent>(Box))
        {
            EXPECT_TRUE(AsBox->GetUnscaledBoxExtent().Equals(FVector(32.0f)));
        }
    }

    TEST_F(FGearBuildTest, CoatAndGoggleClassesAddNothingToTheirBases)
    {
        // Comparing with a freshly spawned base instead of a fixed list lets the base gain
        // components without breaking this test.
        EXPECT_EQ(ComponentNames(Spawn<AGX_CoatActor>()), ComponentNames(Spawn<AGX_StaticActor>()));
        AGX_GoggleActor* Goggles = Spawn<AGX_GoggleActor>();
        AGX_DynamicActor* Plain = Spawn<AGX_DynamicActor>();
        EXPECT_EQ(ComponentNames(Goggles), ComponentNames(Plain));
        EXPECT_EQ(MeshPath(Goggles->PickupMesh), MeshPath(Plain->PickupMesh));
        EXPECT_TRUE(Goggles->PickupMesh->IsVisible());
    }

    TEST_F(FGearBuildTest, LabCoatWearsTheCoatMeshAndListensOnItsBox)
    {
        AGX_LabCoatActor* Coat = Spawn<AGX_LabCoatActor>();
        EXPECT_FALSE(Coat->Is_Weard_Coat);
        EXPECT_EQ(MeshPath(Coat->meshComp), "/Game/Test_Geometry/labcoat_labcoat.labcoat_labcoat");
        // The body takes part in physics but not in queries, so a touch has to be reported by the
        // separate query-only box checked next.
        EXPECT_EQ(Coat->meshComp->GetCollisionEnabled(), ECollisionEnabled::PhysicsOnly);
        ExpectTouchBox(Member<UShapeComponent>(Coat, "shapeComp"), Coat->meshComp);
    }

    TEST_F(FGearBuildTest, WornCoatStillBlocksFallingBodies)
    {
        AGX_LabCoatActor* Coat = Spawn<AGX_LabCoatActor>();
        ATP_MotionController* Hand = World->SpawnActor<ATP_MotionController>(HandPark, FRotator::ZeroRotator);
        // The coat's body is 100 cm tall on its origin: its top is at 200.
        APropTestCrate* Crate = World->SpawnActor<APropTestCrate>(GearPlace + FVector(0.0f, 0.0f, 130.0f), FRotator::ZeroRotator);
        ASSERT_NE(Hand, nullptr);
        ASSERT_NE(Crate, nullptr);
        World->BeginPlay();
        Hand->SetActorLocation(Coat->GetActorLocation());
        World->Tick(World->FixedDeltaSeconds);
        // The wearing is asserted first, because a coat that was never hidden would block the
        // crate too and prove nothing.
        ASSERT_TRUE(Coat->Is_Weard_Coat);
        ASSERT_FALSE(Coat->meshComp->IsVisible());

        Hand->SetActorLocation(HandPark);
        // Physics is switched on only now, with the coat worn and the hand out of the way, so the
        // fall takes place entirely over hidden gear.
        Crate->PickupMesh->SetSimulatePhysics(true);
        // The crate starts at 100 + 130 = 230 and has 30 cm to fall to the coat's top at 200. The
        // 180 frames leave it ample time to land and settle, or to drop well below 200 if nothing
        // held it.
        for (int32 Frame = 0; Frame < 2 * 90; ++Frame) World->Tick(World->FixedDeltaSeconds);
        // The crate stands on its origin, so it rests on the hidden coat's top.
        EXPECT_NEAR(Crate->GetActorLocation().Z, GearPlace.Z + 100.0f, 2.0f);
    }

    TEST_F(FGearBuildTest, LabGogglesCarryTheChimeAndTheirBox)
    {
        AGX_LabGoggleActor* Goggles = Spawn<AGX_LabGoggleActor>();
        EXPECT_FALSE(Goggles->Is_Weard);
        EXPECT_EQ(MeshPath(Goggles->PickupMesh), "/Game/Test_Geometry/glass.glass");
        UAudioComponent* Chime = Member<UAudioComponent>(Goggles, "SSoundSuccess");
        ASSERT_NE(Chime, nullptr);
        // The component's own name differs from the member SSoundSuccess that finds it, so the two
        // are checked separately.
        EXPECT_EQ(Chime->GetFName(), FName("AudioTestSuccess"));
        EXPECT_EQ(Chime->GetAttachParent(), Goggles->PickupMesh);
        // With automatic activation the chime would sound without being worn, and the rows that
        // expect no chime would fail.
        EXPECT_FALSE(Chime->bAutoActivate);
        ASSERT_NE(Chime->Sound, nullptr);
        EXPECT_EQ(std::string(*Chime->Sound->GetPathName()), "/Game/Test_Geometry/Test_Textures/Sounds/FinishTask.FinishTask");
        ExpectTouchBox(Member<UBoxComponent>(Goggles, "BoxComp"), Goggles->PickupMesh);
    }

    TEST_F(FGearBuildTest, GlovesAreNeverShown)
    {
        AGX_GloveActor* Gloves = Spawn<AGX_GloveActor>();
        EXPECT_FALSE(Gloves->Is_Weard_Gloves);
        UBoxComponent* Box = Member<UBoxComponent>(Gloves, "BoxComp");
        ExpectTouchBox(Box, Gloves->PickupMesh);
        // No touch or BeginPlay has happened here, so the mesh is hidden by construction and not
        // by being worn.
        EXPECT_FALSE(Gloves->PickupMesh->IsVisible());
        // They keep the base's cube.
        EXPECT_EQ(MeshPath(Gloves->PickupMesh), MeshPath(Spawn<AGX_DynamicActor>()->PickupMesh));
    }
}
