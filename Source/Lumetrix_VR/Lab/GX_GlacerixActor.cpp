/*
 * Runs the instrument from two stylus buttons and a per-frame Tick. TurnOnMachine sets the plunger
 * moving and OnOverlapBegin the platform; Tick then moves each by a fixed step through StepPlunger
 * and StepHolder until a world height stops it. When the platform reaches its top at step 22,
 * StepHolder starts the plunger again, and once that stands above SequenceHeight, SequenceFrame
 * drives blotting, plunge and sinking by frame numbers. Motion and timing count frames, not
 * seconds, so both follow the frame rate. The constructor makes the moving parts and sounds
 * unconditionally, and the later methods use them without null checks.
 */
#include "Lab/GX_GlacerixActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/Material.h"
#include "Assets/Sound.h"
#include "Assets/StaticMesh.h"
#include "Audio/AudioComponent.h"
#include "Physics/BoxComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/ShapeComponent.h"
#include "Physics/StaticMeshComponent.h"
#include "Lab/GX_PenActor.h"
#include "Training/GX_LevelScriptActor.h"

#include <optional>

IMPLEMENT_CLASS(AGX_GlacerixActor, LUMETRIX_VR_PACKAGE)
void AGX_GlacerixActor::RegisterReflection(TClassBuilder<AGX_GlacerixActor>& C)
{
    // The flags and access levels repeat the header's UPROPERTY marks, so a change in one place
    // has to be made in the other too. The motion flags and SequenceFrame are not registered.
    REFLECT_PROPERTY(C, WorkstationHolder, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, Door, CPF_VisibleAnywhere, EAccess::Public);
    REFLECT_PROPERTY(C, Plunger_Collider, CPF_VisibleAnywhere, EAccess::Public);
    REFLECT_PROPERTY(C, Plunger, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, TestButton_Collider, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, Pen_Collider, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, PowerButton_Collider, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, PlungerSound, CPF_VisibleAnywhere, EAccess::Public);
    REFLECT_PROPERTY(C, Holder_Sound, CPF_VisibleAnywhere, EAccess::Public);
    REFLECT_PROPERTY(C, Blotter_Sound, CPF_VisibleAnywhere, EAccess::Public);
    REFLECT_PROPERTY(C, Button_Sound, CPF_VisibleAnywhere, EAccess::Public);
    REFLECT_PROPERTY(C, isButtonTouched, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, Screen, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, InnerHolder, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, InnerHolder_LeftU, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, InnerHolder_RightU, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, InnerHolder_LeftD, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, InnerHolder_RightD, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, Bottom_Cover, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, WorkstationHolder_Collider, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, Door_Collider, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, MainMaterial, CPF_EditAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, OptionMaterial, CPF_EditAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, ACT, CPF_EditAnywhere, EAccess::Protected);
    REFLECT_FUNCTION(C, MoveWorkstationHolder, {"F"}, FUNC_Public | FUNC_Final);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
    REFLECT_FUNCTION(C, PlungerDelay, {}, FUNC_Public | FUNC_Final);
    REFLECT_FUNCTION(C, SetInteractableByRotation, {"SM_Mesh"}, FUNC_Public | FUNC_Final);
    REFLECT_OVERLAP_HANDLER(C, TouchScreen);
    REFLECT_OVERLAP_HANDLER(C, TurnOnMachine);
}

namespace
{
// World heights and steps of the plunger and the platform, in centimetres; the level's
// placement of the instrument decides where its parts stand against them.
constexpr float PartStep = 0.07f;
// With an upright, unscaled body, the platform starts 8.33 above it and the plunger 67.62 above
// it. Both start inside their limits, and the plunge position at 73 stays under SequenceHeight,
// when the body stands between about 118.7 and 136.
constexpr float PlungerTop = 209.963f;
constexpr float PlungerBottom = 185.0f;
constexpr float PlungerRaisedHeight = 203.83669f;
// Lies 0.963 below PlungerTop, so a plunger that stops at the top and steps back by 0.07 still
// stands at 209.893 or more and keeps the sequence counting.
constexpr float SequenceHeight = 209.0f;
constexpr float HolderBottom = 127.0f;
constexpr float HolderTop = 145.5f;
// The two sound heights lie just inside the platform's limits, so they are crossed while it is
// still running.
constexpr float HolderSoundLow = 128.0f;
constexpr float HolderSoundHigh = 145.0f;
// Over the 61 frames of one turn this makes 20.13 degrees for the arms, and 0.083 makes 5.063 for
// the pads, which takes the pads from their 5 degrees to about 0 against their arms.
constexpr float UpperArmTurn = 0.33f;
constexpr float LowerPadTurn = 0.083f;
// The sinking makes 261 of these steps, 18.27 in all. A platform resting at its top, between
// 145.43 and 145.5, ends near 127.2, just above HolderBottom.
constexpr float SinkStep = 0.07f;
const FVector PlungePosition(-17.0f, 0.0f, 73.0f);

// A part that only the player's body reaches: the pawn channel overlaps, every other is ignored.
void MakePawnOnlyPart(UStaticMeshComponent* Part, ECollisionEnabled::Type Collision)
{
    Part->SetGenerateOverlapEvents(true);
    Part->SetCollisionEnabled(Collision);
    // The general ignore has to come first: it writes every channel and would wipe out the pawn's
    // overlap if it came second.
    Part->SetCollisionResponseToAllChannels(ECR_Ignore);
    Part->SetCollisionResponseToChannel(ECC_Pawn, ECR_Overlap);
    Part->SetVisibility(true, true);
}

// A screen button: a hidden box of 3 cm that overlaps every channel.
UBoxComponent* MakeButton(AActor* Owner, const TCHAR* Name, USceneComponent* Parent, const FVector& Location)
{
    // Default subobjects can be created only while Owner is being constructed, so this helper,
    // MakeSound and MakeArm are for the constructor alone.
    UBoxComponent* Button = Owner->CreateDefaultSubobject<UBoxComponent>(Name);
    Button->SetupAttachment(Parent);
    Button->SetRelativeLocation(Location);
    Button->SetRelativeRotation(FRotator(-90.0f, 0.0f, 0.0f));
    // These are half sizes before the parent's scale: under the screen's 0.13 in Y, 3 becomes 0.39
    // cm.
    Button->SetBoxExtent(FVector(3.0f));
    Button->SetCollisionResponseToAllChannels(ECR_Overlap);
    // Hiding affects drawing only; the box still reports overlaps.
    Button->SetHiddenInGame(true);
    return Button;
}

UAudioComponent* MakeSound(AActor* Owner, const TCHAR* Name, USceneComponent* Parent, USoundWave* Sound)
{
    UAudioComponent* Audio = Owner->CreateDefaultSubobject<UAudioComponent>(Name);
    Audio->SetupAttachment(Parent);
    // Without this the sound would start together with the actor; here it waits for an explicit
    // Play.
    Audio->SetAutoActivate(false);
    Audio->SetSound(Sound);
    return Audio;
}

void SetMeshIfFound(UStaticMeshComponent* Part, UStaticMesh* Mesh)
{
    // A missing mesh leaves the part empty but still created and attached, so Tick can go on
    // moving it.
    if (Mesh)
    {
        Part->SetStaticMesh(Mesh);
    }
}

// A blotting arm or pad hung from Parent, with the engine's collision settings.
UStaticMeshComponent* MakeArm(AActor* Owner, const TCHAR* Name, USceneComponent* Parent, const FVector& Location,
                              const FRotator& Rotation, UStaticMesh* Mesh)
{
    UStaticMeshComponent* Arm = Owner->CreateDefaultSubobject<UStaticMeshComponent>(Name);
    Arm->SetupAttachment(Parent);
    Arm->SetRelativeLocation(Location);
    Arm->SetRelativeRotation(Rotation);
    SetMeshIfFound(Arm, Mesh);
    return Arm;
}

// Pitch and yaw stay as they are.
void AddRoll(USceneComponent* Part, float Degrees)
{
    FRotator Rotation = Part->RelativeRotation;
    Rotation.Roll += Degrees;
    // The setter replaces the whole rotation, which is why the current one is read first and only
    // its roll changed.
    Part->SetRelativeRotation(Rotation);
}

bool IsStylus(const AActor* OtherActor)
{
    // The cast gives null for another class and for no actor, so both button handlers turn away a
    // bare hand.
    return Cast<AGX_PenActor>(OtherActor) != nullptr;
}
} // namespace

AGX_GlacerixActor::AGX_GlacerixActor()
{
    // Tick carries out the motion; without this flag the buttons would beep and nothing would
    // move.
    PrimaryActorTick.bCanEverTick = true;

    // The finders are static, so the assets are looked up once, when the first object of the class
    // is constructed. A failed lookup leaves Object null, which SetMeshIfFound accepts.
    static ConstructorHelpers::FObjectFinder<UStaticMesh> BodyMesh(
        TEXT("StaticMesh'/Game/Test_Geometry/New_Glacerix/glacerix_seperate_polySurface3.glacerix_seperate_polySurface3'"));
    static ConstructorHelpers::FObjectFinder<UStaticMesh> HolderMesh(
        TEXT("StaticMesh'/Game/Test_Geometry/Test_Textures/Workstation_Holder.Workstation_Holder'"));
    static ConstructorHelpers::FObjectFinder<UStaticMesh> InnerHolderMesh(TEXT("StaticMesh'/Game/Test_Geometry/Test_Textures/Holder.Holder'"));
    static ConstructorHelpers::FObjectFinder<UStaticMesh> BlotterUpMesh(TEXT("StaticMesh'/Game/Test_Geometry/Test_Textures/blotter_up.blotter_up'"));
    static ConstructorHelpers::FObjectFinder<UStaticMesh> BlotterDownMesh(
        TEXT("StaticMesh'/Game/Test_Geometry/Test_Textures/blotter_down.blotter_down'"));
    static ConstructorHelpers::FObjectFinder<UStaticMesh> DoorMesh(TEXT("StaticMesh'/Game/Test_Geometry/Test_Textures/Door.Door'"));
    static ConstructorHelpers::FObjectFinder<UStaticMesh> PlungerMesh(TEXT("StaticMesh'/Game/Test_Geometry/Test_Textures/Plunger.Plunger'"));
    static ConstructorHelpers::FObjectFinder<UStaticMesh> BottomCoverMesh(
        TEXT("StaticMesh'/Game/Test_Geometry/Test_Textures/BottomCover.BottomCover'"));
    static ConstructorHelpers::FObjectFinder<USoundWave> PlungeWave(TEXT("/Game/Test_Geometry/Test_Textures/Sounds/PlungerSound.PlungerSound"));
    static ConstructorHelpers::FObjectFinder<USoundWave> BlotterWave(TEXT("/Game/Test_Geometry/Test_Textures/Sounds/blotter.blotter"));
    static ConstructorHelpers::FObjectFinder<USoundWave> MotorWave(TEXT("/Game/Test_Geometry/Test_Textures/Sounds/Workstation_GD.Workstation_GD"));
    static ConstructorHelpers::FObjectFinder<USoundWave> BeepWave(TEXT("/Game/Test_Geometry/Test_Textures/Sounds/BeepSound.BeepSound"));
    static ConstructorHelpers::FObjectFinder<UMaterial> MainScreenMaterial(TEXT("/Game/Test_Geometry/Test_Textures/Screen_Shot_2.Screen_Shot_2"));
    static ConstructorHelpers::FObjectFinder<UMaterial> OptionScreenMaterial(TEXT("/Game/Test_Geometry/Test_Textures/Screen_Shot_1.Screen_Shot_1"));

    // The body does not collide as a whole: its parts below do. Without the body mesh the
    // base's box stays.
    if (BodyMesh.Succeeded())
    {
        meshComp->SetRelativeRotation(FRotator::ZeroRotator);
        meshComp->SetStaticMesh(BodyMesh.Object);
        shapeComp->DestroyComponent(false);
        // Cleared so that the member does not keep pointing at the destroyed box.
        shapeComp = nullptr;
    }

    WorkstationHolder = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Workstation_Holder"));
    WorkstationHolder->SetupAttachment(meshComp);
    WorkstationHolder->SetRelativeLocation(FVector(3.73f, 0.0f, 8.33f));
    SetMeshIfFound(WorkstationHolder, HolderMesh.Object);
    // The platform also takes part in physics, unlike the other parts set up by this helper, which
    // answer queries only.
    MakePawnOnlyPart(WorkstationHolder, ECollisionEnabled::QueryAndPhysics);

    WorkstationHolder_Collider = CreateDefaultSubobject<UBoxComponent>(TEXT("Workstation_Holder_Collider"));
    WorkstationHolder_Collider->SetupAttachment(WorkstationHolder);
    WorkstationHolder_Collider->SetRelativeLocation(FVector(-20.6f, 0.0f, 1.22f));
    WorkstationHolder_Collider->SetBoxExtent(FVector(8.7f, 8.7f, 1.3f));
    WorkstationHolder_Collider->SetCollisionResponseToAllChannels(ECR_Overlap);

    InnerHolder = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Inner_Holder"));
    InnerHolder->SetupAttachment(meshComp);
    InnerHolder->SetRelativeLocation(FVector(-17.0f, 0.0f, 62.63f));
    SetMeshIfFound(InnerHolder, InnerHolderMesh.Object);
    MakePawnOnlyPart(InnerHolder, ECollisionEnabled::QueryOnly);
    bIsHolderRising = true;

    // The left arm is the right one mirrored; its pad inherits the mirror. The pads are made
    // also without the arm's mesh: the sequence turns them all the same.
    InnerHolder_LeftU = MakeArm(this, TEXT("Inner_Holder_LU"), InnerHolder, FVector(0.0f, -1.37f, -7.2f), FRotator(180.0f, 0.0f, -5.0f),
                                BlotterUpMesh.Object);
    InnerHolder_LeftU->SetRelativeScale3D(FVector(1.0f, -1.0f, 1.0f));
    InnerHolder_LeftD = MakeArm(this, TEXT("Inner_Holder_LD"), InnerHolder_LeftU, FVector(0.0f, 1.88f, -6.02f), FRotator(0.0f, 0.0f, 5.0f),
                                BlotterDownMesh.Object);
    InnerHolder_RightU = MakeArm(this, TEXT("Inner_Holder_RU"), InnerHolder, FVector(0.0f, 1.37f, -7.2f), FRotator(0.0f, 0.0f, -5.0f),
                                 BlotterUpMesh.Object);
    InnerHolder_RightD = MakeArm(this, TEXT("Inner_Holder_RD"), InnerHolder_RightU, FVector(0.0f, 1.88f, -6.02f), FRotator(0.0f, 0.0f, 5.0f),
                                 BlotterDownMesh.Object);

    Door = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Door"));
    Door->SetupAttachment(meshComp);
    Door->SetRelativeLocation(FVector(-22.010479f, -13.193662f, 50.48f));
    Door->SetRelativeRotation(FRotator::ZeroRotator);
    SetMeshIfFound(Door, DoorMesh.Object);
    MakePawnOnlyPart(Door, ECollisionEnabled::QueryOnly);

    // Net effect of the three writes: the door button overlaps every channel.
    Door_Collider = CreateDefaultSubobject<UBoxComponent>(TEXT("Door_Collider"));
    Door_Collider->SetupAttachment(Door);
    Door_Collider->SetRelativeLocation(FVector(-2.8f, 24.7f, 0.0f));
    Door_Collider->SetBoxExtent(FVector(1.3f, 1.3f, 12.7f));
    Door_Collider->SetCollisionResponseToAllChannels(ECR_Ignore);
    Door_Collider->SetCollisionResponseToChannel(ECC_Pawn, ECR_Overlap);
    Door_Collider->SetCollisionResponseToAllChannels(ECR_Overlap);
    Door_Collider->OnComponentBeginOverlap.AddDynamic(this, &AGX_GlacerixActor::OnOverlapBegin);

    // The plunger overlaps nothing by its own settings; what touches it brings its own.
    Plunger = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Plunger"));
    Plunger->SetupAttachment(meshComp);
    Plunger->SetRelativeLocation(FVector(-17.0f, 0.0f, 67.620285f));
    // A pure yaw keeps the plunger's local Z upright, so the local offsets of the sinking phase in
    // Tick move it straight down.
    Plunger->SetRelativeRotation(FRotator(0.0f, 90.0f, 0.0f));
    SetMeshIfFound(Plunger, PlungerMesh.Object);
    Plunger->SetGenerateOverlapEvents(true);
    Plunger->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    Plunger->SetCollisionResponseToAllChannels(ECR_Ignore);
    Plunger->SetVisibility(true, true);

    Plunger_Collider = CreateDefaultSubobject<UBoxComponent>(TEXT("Plunger_Collider"));
    Plunger_Collider->SetupAttachment(Plunger);
    Plunger_Collider->SetRelativeLocation(FVector(0.0f, 0.0f, -32.33f));
    Plunger_Collider->SetBoxExtent(FVector(0.8f));

    // The screen's mesh is content's: without one it reports no touch.
    Screen = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Screen"));
    Screen->SetupAttachment(meshComp);
    Screen->SetRelativeLocation(FVector(-23.267395f, 0.0f, 74.93f));
    Screen->SetRelativeRotation(FRotator(0.0f, 90.0f, 90.0f));
    Screen->SetRelativeScale3D(FVector(0.19f, 0.13f, 1.0f));
    Screen->SetVisibility(true, true);
    Screen->OnComponentBeginOverlap.AddDynamic(this, &AGX_GlacerixActor::TouchScreen);

    // The start button is made before the continue button: one press that reaches both
    // reaches the start button first (the engine sends begin-overlaps in creation order).
    PowerButton_Collider = MakeButton(this, TEXT("PowerButton_Collider"), Screen, FVector(31.950323f, 11.452312f, 0.0f));
    PowerButton_Collider->OnComponentBeginOverlap.AddDynamic(this, &AGX_GlacerixActor::TurnOnMachine);
    Pen_Collider = MakeButton(this, TEXT("Pen_Collider"), meshComp, FVector(-7.0f, 14.0f, 8.0f));
    // The buttons' edges are 0.43 apart in the screen's units (11.45 - 5.03, less two half sizes
    // of 3), about 0.055 cm after its 0.13 scale, so one stylus can touch both. Up to step 15,
    // with the platform at rest, the start button then sets bIsPlungerMoving first and
    // OnOverlapBegin leaves the platform alone.
    TestButton_Collider = MakeButton(this, TEXT("TestButton_Collider"), Screen, FVector(31.950338f, 5.0256658f, 0.0f));
    TestButton_Collider->OnComponentBeginOverlap.AddDynamic(this, &AGX_GlacerixActor::OnOverlapBegin);

    Bottom_Cover = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Bottom_Cover"));
    Bottom_Cover->SetupAttachment(meshComp);
    Bottom_Cover->SetRelativeLocation(FVector(-13.13f, 0.0f, 37.63f));
    Bottom_Cover->SetRelativeRotation(FRotator(0.0f, -16.0f, 0.0f));
    SetMeshIfFound(Bottom_Cover, BottomCoverMesh.Object);
    MakePawnOnlyPart(Bottom_Cover, ECollisionEnabled::QueryOnly);

    PlungerSound = MakeSound(this, TEXT("Audio_Plunger"), meshComp, PlungeWave.Object);
    Holder_Sound = MakeSound(this, TEXT("Audio_WH"), meshComp, MotorWave.Object);
    Blotter_Sound = MakeSound(this, TEXT("Audio_Blotter"), meshComp, BlotterWave.Object);
    Button_Sound = MakeSound(this, TEXT("ButtonSound"), meshComp, BeepWave.Object);

    // These empty materials stand in when a screen picture is not found, so neither pointer is
    // left null.
    MainMaterial = CreateDefaultSubobject<UMaterial>(TEXT("MainMaterial"));
    OptionMaterial = CreateDefaultSubobject<UMaterial>(TEXT("OptionMaterial"));
    if (MainScreenMaterial.Succeeded())
    {
        MainMaterial = MainScreenMaterial.Object;
    }
    if (OptionScreenMaterial.Succeeded())
    {
        OptionMaterial = OptionScreenMaterial.Object;
    }
}

AGX_GlacerixActor::~AGX_GlacerixActor() = default;

void AGX_GlacerixActor::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);

    // The sequence counts while the plunger stands above the sequence height.
    if (Plunger->GetComponentLocation().Z > SequenceHeight)
    {
        ++SequenceFrame;
    }
    // The steps come after the count, so a plunger that rises past SequenceHeight in this frame is
    // counted from the next one. StepHolder comes after StepPlunger, so a plunger it sets off
    // makes its first step one frame later.
    if (bIsPlungerMoving)
    {
        StepPlunger();
    }
    if (bIsHolderMoving)
    {
        StepHolder();
    }

    // The frames of the plunge rows also count once more each: at the plunge position the
    // plunger stands below the sequence height, so these are then the only counts.
    if (SequenceFrame >= 180 && SequenceFrame <= 240)
    {
        // The count rises by one a frame here, which gives 61 turns from 180 to 240. If it stood
        // still inside the range, the arms would go on turning each frame.
        TurnBlottingArms(-UpperArmTurn, -LowerPadTurn);
    }
    else if (SequenceFrame >= 600 && SequenceFrame <= 660)
    {
        // The same 61 frames with opposite signs bring the arms and pads back to where they
        // started.
        TurnBlottingArms(UpperArmTurn, LowerPadTurn);
    }
    else if (SequenceFrame == 900)
    {
        // The extra count takes the frame from 900 to 901 at once, so the sound cannot start
        // twice. The plunge follows 19 frames later, when the count reaches 920.
        PlungerSound->Play(0.0f);
        ++SequenceFrame;
    }
    else if (SequenceFrame >= 920 && SequenceFrame <= 1319)
    {
        // The first of these frames drops the plunger in one jump and the rest hold it there.
        // Should the plunge position stand above SequenceHeight, the count would rise by two a
        // frame, 921, 923 and so on, and pass over 1300, so the motor sound would not start.
        Plunger->SetRelativeLocation(PlungePosition);
        ++SequenceFrame;
    }
    else if (SequenceFrame >= 1320 && SequenceFrame <= 1580)
    {
        // Equal offsets keep the distance between plunger and platform the same while both sink.
        Plunger->AddLocalOffset(FVector(0.0f, 0.0f, -SinkStep));
        WorkstationHolder->AddLocalOffset(FVector(0.0f, 0.0f, -SinkStep));
        ++SequenceFrame;
    }

    // The tests from here on see the count after the branches above have raised it. The motor is
    // thus heard when 1299 becomes 1300, during the last frames of the hold and before the sinking
    // begins at 1320.
    if (SequenceFrame == 1300)
    {
        Holder_Sound->Play(0.0f);
    }
    // Met when 1579 becomes 1580. The next frame makes the last sinking step and leaves 1581,
    // which no branch matches, so the sequence rests there.
    if (SequenceFrame == 1580)
    {
        Holder_Sound->Stop();
        AGX_LevelScriptActor::AdvanceStatus(this, 23, 24);
    }
    // Ten frames into each turn of the arms.
    if (SequenceFrame == 190 || SequenceFrame == 610)
    {
        Blotter_Sound->Play(0.0f);
    }
}

// Checks the height reached by the previous step, then moves by 0.07. A first run rises from rest,
// stops just above 203.837 and disarms; the next run passes that height and goes on to the top,
// where the direction turns. The top is tested before the raised height because a plunger above
// the top is above both.
void AGX_GlacerixActor::StepPlunger()
{
    const float Z = Plunger->GetComponentLocation().Z;
    if (Z > PlungerTop)
    {
        bIsPlungerLowering = true;
        bIsPlungerMoving = false;
    }
    else if (Z < PlungerBottom)
    {
        bIsPlungerLowering = false;
        // The bottom is the one place that arms the raise stop again, so a plunger has to come all
        // the way down before it will stop at that height once more.
        PlungerStepArmed = 1;
        bIsPlungerMoving = false;
    }
    else if (Z > PlungerRaisedHeight && PlungerStepArmed == 1)
    {
        // The result is not looked at: the plunger stops and disarms here whatever the training
        // step is.
        AGX_LevelScriptActor::AdvanceStatus(this, 15, 16);
        PlungerStepArmed = 0;
        bIsPlungerMoving = false;
    }
    // A stopping plunger takes one last step, in its new direction.
    Plunger->AddWorldOffset(FVector(0.0f, 0.0f, bIsPlungerLowering ? -PartStep : PartStep));
}

// Runs the platform between its two limits, turning the direction at each end so that the next
// press sends it the other way. The level has to place it between 127 and 145.5: from below the
// bottom limit, each press would raise it by one step of 0.07 only.
void AGX_GlacerixActor::StepHolder()
{
    const float Z = WorkstationHolder->GetComponentLocation().Z;
    if (Z < HolderBottom)
    {
        bIsHolderMoving = false;
        bIsHolderRising = true;
    }
    else if (Z > HolderTop)
    {
        bIsHolderMoving = false;
        bIsHolderRising = false;
        // Raised with the workstation on it: the plunger goes up and the sequence begins.
        if (AGX_LevelScriptActor::AdvanceStatus(this, 22, 23))
        {
            bIsPlungerMoving = true;
        }
    }
    // The direction has already turned when a limit was passed, so this last step brings the
    // platform back inside: 145.52 becomes 145.45. Otherwise the next run would meet the same
    // limit at once and stop.
    WorkstationHolder->AddWorldOffset(FVector(0.0f, 0.0f, bIsHolderRising ? PartStep : -PartStep));
    if (bIsHolderMoving)
    {
        // Read again, because the height above was taken before the step.
        const float Now = WorkstationHolder->GetComponentLocation().Z;
        if (Now < HolderSoundLow)
        {
            // On the way up Play is called in each frame until the platform passes 128; from there
            // the sound runs on until Stop above 145.
            Holder_Sound->Play(0.0f);
        }
        else if (Now > HolderSoundHigh)
        {
            Holder_Sound->Stop();
        }
    }
}

void AGX_GlacerixActor::TurnBlottingArms(float Upper, float Lower)
{
    // The upper arms turn by opposite rolls, the pads by the same (the left pad hangs under
    // the mirrored arm).
    AddRoll(InnerHolder_LeftU, Upper);
    AddRoll(InnerHolder_LeftD, Lower);
    AddRoll(InnerHolder_RightU, -Upper);
    AddRoll(InnerHolder_RightD, Lower);
}

// F is in centimetres along the world's Z, and a negative value lowers the platform. No limit is
// applied here; StepHolder meets the new height on its next run.
void AGX_GlacerixActor::MoveWorkstationHolder(float F)
{
    WorkstationHolder->AddWorldOffset(FVector(0.0f, 0.0f, F));
}

// Serves both the continue button and the door button; OverlappedComp tells which one was pressed.
// The step is read once, so the whole press is judged by the same value.
void AGX_GlacerixActor::OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* /*OtherComp*/,
                                       int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
    const std::optional<int32> Step = AGX_LevelScriptActor::ReadStatus(this);
    // The tests run from left to right, so the step is compared only when there is one. From step
    // 23 on, both buttons are silent.
    if (!IsStylus(OtherActor) || !Step || *Step > 22)
    {
        return;
    }
    // While the plunger moves the buttons are dead; the door only ever beeps.
    if (!bIsPlungerMoving)
    {
        Button_Sound->Play(0.0f);
        if (OverlappedComp == TestButton_Collider)
        {
            // A press during a run changes nothing, as the direction turns only at the limits in
            // StepHolder. Before step 22 the platform moves as well, but reaching the top does not
            // start the plunger.
            bIsHolderMoving = true;
        }
    }
    // Stands outside the block above, so the press is recorded even while the plunger moves.
    // Nothing here sets the flag back.
    if (*Step == 22)
    {
        isButtonTouched = true;
    }
}

// Called in addition to Tick, this gives the plunger a second step of 0.07 in the same frame. At
// rest it does nothing.
void AGX_GlacerixActor::PlungerDelay()
{
    if (bIsPlungerMoving)
    {
        StepPlunger();
    }
}

void AGX_GlacerixActor::SetInteractableByRotation(UStaticMeshComponent* /*SM_Mesh*/)
{
    // Kept for content that calls it; it changes nothing.
}

void AGX_GlacerixActor::TouchScreen(UPrimitiveComponent* /*OverlappedComp*/, AActor* /*OtherActor*/,
                                    UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                    const FHitResult& /*SweepResult*/)
{
    // The screen itself answers nobody, a hand included: its buttons answer the stylus.
}

// Sets the plunger off in whatever direction StepPlunger last left it, upward at first.
void AGX_GlacerixActor::TurnOnMachine(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                      UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                      const FHitResult& /*SweepResult*/)
{
    const std::optional<int32> Step = AGX_LevelScriptActor::ReadStatus(this);
    // Step 15 still passes, because StepPlunger completes it only when the plunger arrives at its
    // raised height. A moving platform blocks the press, just as a moving plunger blocks the
    // continue button.
    if (!IsStylus(OtherActor) || !Step || *Step > 15 || bIsHolderMoving)
    {
        return;
    }
    // Pressed while the plunger runs, it only beeps.
    bIsPlungerMoving = true;
    Button_Sound->Play(0.0f);
}
