/*
 * Stages the instrument and works it by touch, then reads back how it moved and what it played.
 * StartTraining comes before the props, and SpawnInstrument before any press, because the presses
 * use the Instrument and Stylus it sets. Each press carries the stylus by its touch sphere and
 * then asserts which buttons the sphere meets, so a wrong layout fails there and not later in a
 * test. LeaveButtons returns the sphere to StylusRest, which SpawnInstrument works out from the
 * two screen buttons.
 */
#include "Lab/Tests/InstrumentTestTypes.h"

#include "Audio/AudioComponent.h"
#include "Physics/BoxComponent.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/StaticMeshComponent.h"
#include "XR/MotionControllerComponent.h"

namespace
{
// The highest point of a turned and scaled box.
float TopOf(const UBoxComponent* Box)
{
    const FTransform& T = Box->GetComponentTransform();
    const FVector Extent = Box->GetUnscaledBoxExtent();
    // Each half edge is turned and scaled, and its share of the height added up. An unturned box
    // with extent (4, 3, 2) gives 0 + 0 + 2 = 2; rolled by 90 degrees about X, it gives 0 + 3 + 0
    // = 3.
    const float Half = FMath::Abs(T.TransformVector(FVector(Extent.X, 0, 0)).Z) + FMath::Abs(T.TransformVector(FVector(0, Extent.Y, 0)).Z) +
                       FMath::Abs(T.TransformVector(FVector(0, 0, Extent.Z)).Z);
    return Box->GetComponentLocation().Z + Half;
}
}

void FInstrumentTest::SetUp()
{
    FHandTest::SetUp();
    // The log outlives a single test, so it is emptied here to keep earlier sounds out of the
    // counts.
    GetPlaybackLog().Empty();
}

void FInstrumentTest::StartTraining(std::optional<int32> Step)
{
    // Without a step Level stays null, and SetStep, which writes through it, cannot be used.
    if (Step)
    {
        Level = Cast<AGX_LevelScriptActor>(World->SpawnLevelScriptActor(AGX_LevelScriptActor::StaticClass()));
        Level->Status = *Step;
    }
}

void FInstrumentTest::SpawnInstrument()
{
    Instrument = SpawnProp<AGX_GlacerixActor>(InstrumentPlace);
    FString Error;
    EXPECT_TRUE(SetPropertyValueFromText(Member<UStaticMeshComponent>(Instrument, "Screen"), "StaticMesh",
                                         "/Game/Lab/Meshes/GlacerixScreen.GlacerixScreen", &Error))
        << *Error;
    const FVector Buttons = (Instrument->PowerButton_Collider->GetComponentLocation() + Instrument->TestButton_Collider->GetComponentLocation()) * 0.5f;
    StylusRest = Buttons + FVector(-16.0f, 0.0f, 0.0f);
    Stylus = SpawnProp<AGX_PenActor>(StylusRest);
}

UCapsuleComponent* FInstrumentTest::StylusSphere() const { return Member<UCapsuleComponent>(Stylus, "Pointer_Collider"); }

ATP_MotionController* FInstrumentTest::HandOnto(USceneComponent* Part, const FVector& From)
{
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, From);
    CarryTo(Hand, Hand->GrabShpere, Part->GetComponentLocation());
    return Hand;
}

// Relies on the hand's mesh being the first child attached to the motion controller.
USceneComponent* FInstrumentTest::HandMeshOf(ATP_MotionController* Hand) { return Hand->GetMotionController()->GetChildComponent(0); }

void FInstrumentTest::PressScreenButtons()
{
    const FVector Buttons = (Instrument->PowerButton_Collider->GetComponentLocation() + Instrument->TestButton_Collider->GetComponentLocation()) * 0.5f;
    CarryTo(Stylus, StylusSphere(), Buttons);
    ASSERT_TRUE(StylusSphere()->IsOverlappingComponent(Instrument->PowerButton_Collider));
    ASSERT_TRUE(StylusSphere()->IsOverlappingComponent(Instrument->TestButton_Collider));
}

void FInstrumentTest::PressContinueFromAbove()
{
    UBoxComponent* Continue = Instrument->TestButton_Collider;
    const float Top = TopOf(Continue);
    // The stylus first rises to 30 cm above the button and then comes straight down, so that it
    // reaches the upper button first.
    const FVector Above(Continue->GetComponentLocation().X, Continue->GetComponentLocation().Y, Top + 30.0f);
    CarryTo(Stylus, StylusSphere(), Above);
    // The sphere's lowest point 5 mm into the continue button; the start button lies 8 mm lower.
    CarryTo(Stylus, StylusSphere(), FVector(Above.X, Above.Y, Top + StylusSphere()->GetScaledCapsuleRadius() - 0.5f));
    // With its centre at Top + radius - 0.5 the sphere ends at Top - 0.5, while the start button
    // begins at Top - 0.8, which leaves 0.3 cm between them.
    ASSERT_TRUE(StylusSphere()->IsOverlappingComponent(Continue));
    ASSERT_FALSE(StylusSphere()->IsOverlappingComponent(Instrument->PowerButton_Collider));
}

void FInstrumentTest::PressDoorButton()
{
    UBoxComponent* Door = Member<UBoxComponent>(Instrument, "Door_Collider");
    // Stops 16 cm in front of the door button, so that the last stretch runs along X only.
    CarryTo(Stylus, StylusSphere(), Door->GetComponentLocation() + FVector(-16.0f, 0.0f, 0.0f));
    CarryTo(Stylus, StylusSphere(), Door->GetComponentLocation());
    ASSERT_TRUE(StylusSphere()->IsOverlappingComponent(Door));
    ASSERT_FALSE(StylusSphere()->IsOverlappingComponent(Instrument->PowerButton_Collider));
    ASSERT_FALSE(StylusSphere()->IsOverlappingComponent(Instrument->TestButton_Collider));
}

void FInstrumentTest::LeaveButtons()
{
    CarryTo(Stylus, StylusSphere(), StylusRest);
    ASSERT_FALSE(StylusSphere()->IsOverlappingComponent(Instrument->PowerButton_Collider));
    ASSERT_FALSE(StylusSphere()->IsOverlappingComponent(Instrument->TestButton_Collider));
}

int32 FInstrumentTest::FramesUntilStill(int32 Limit)
{
    for (int32 Frame = 1; Frame <= Limit; ++Frame)
    {
        const float Plunger = PlungerZ(), Platform = PlatformZ();
        Frames(1);
        // Exact comparison is meant: still means that a whole frame changed neither height. An
        // instrument at rest returns 1, one that moves for three frames returns 4. A pause of one
        // frame between two movements also counts as still.
        if (PlungerZ() == Plunger && PlatformZ() == Platform)
        {
            return Frame;
        }
    }
    ADD_FAILURE() << "still moving after " << Limit << " frames";
    return Limit;
}

int32 FInstrumentTest::Count(const UAudioComponent* Sound, EPlaybackEvent Event) const
{
    int32 N = 0;
    for (const FPlaybackRecord& Record : GetPlaybackLog().GetRecords())
    {
        N += Record.Component == Sound && Record.Event == Event ? 1 : 0;
    }
    return N;
}
