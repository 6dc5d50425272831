/*
 * Assembles the workstation from meshes, a trigger box, steam and a sound, and turns touches and
 * frame counts into steps of the training. The steps are one status number behind
 * AGX_LevelScriptActor: AdvanceStatus names the step to leave and the step to enter, so a call
 * made at another step changes nothing. The overlap handlers show, hide or attach parts at once
 * and start the cool-down, while Tick does the waiting and acts on the flags content raises. Both
 * use the constructor's components without testing them, except FrozenFX, which may be null.
 */
#include "Lab/GX_WorkstationActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/ParticleSystem.h"
#include "Assets/Sound.h"
#include "Assets/StaticMesh.h"
#include "Audio/AudioComponent.h"
#include "Audio/ParticleSystemComponent.h"
#include "Lab/GX_DewarActor.h"
#include "Lab/GX_EthaneTipActor.h"
#include "Lab/GX_GlacerixActor.h"
#include "Lab/GX_GridBoxTweezerActor.h"
#include "Lab/GX_TweezerActor.h"
#include "Physics/BoxComponent.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"
#include "Training/GX_LevelScriptActor.h"
#include "VirtualReality/PropRules.h"

#include <optional>

IMPLEMENT_CLASS(AGX_WorkstationActor, LUMETRIX_VR_PACKAGE)
void AGX_WorkstationActor::RegisterReflection(TClassBuilder<AGX_WorkstationActor>& C)
{
    // Names, flags and access repeat the UPROPERTY declarations in the header; a member added,
    // renamed or moved there has to be changed here as well.
    REFLECT_PROPERTY(C, Workstation_P3, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, Workstation_P2, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, BoxComp, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, Workstation_P0, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, Workstation_P1, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, is_OnTable, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, is_PutBack, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, Ethane_Progress, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, Is_EthaneAdding, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, Is_CoolingDown, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, CoolDownTime, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, FrozenFX, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, Water_Mesh, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, PouringSound, CPF_VisibleAnywhere, EAccess::Private);
    // The two handlers the constructor binds with AddDynamic, one for the centre cup and one for
    // the grid box.
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnGridBoxOverlapBegin);
    REFLECT_FUNCTION(C, GetEthaneProgress, {}, FUNC_Public | FUNC_Final);
}

namespace
{
// A body part: seen, and felt by nothing but the pawn.
void SetUpBodyPart(UStaticMeshComponent* Part, USceneComponent* Parent, const FVector& Location, UStaticMesh* Mesh)
{
    Part->SetupAttachment(Parent);
    Part->SetGenerateOverlapEvents(false);
    Part->SetSimulatePhysics(false);
    Part->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
    // The blanket ignore has to come before the pawn's line: set afterwards, it would overwrite
    // the pawn's overlap response too.
    Part->SetCollisionResponseToAllChannels(ECR_Ignore);
    Part->SetCollisionResponseToChannel(ECC_Pawn, ECR_Overlap);
    Part->SetVisibility(true, true);
    Part->SetRelativeLocation(Location);
    Part->SetStaticMesh(Mesh);
}
}

// Every part is attached to the inherited PickupMesh, so the offsets below are relative to the
// body and the parts travel with it when it is carried or attached.
AGX_WorkstationActor::AGX_WorkstationActor()
{
    // The finders are static, so each asset is looked up once, on the first construction, and
    // shared by later instances.
    static ConstructorHelpers::FObjectFinder<UStaticMesh> BodyMesh(TEXT("StaticMesh'/Game/Test_Geometry/Test_Textures/Workstation.Workstation'"));
    static ConstructorHelpers::FObjectFinder<UStaticMesh> Part0Mesh(TEXT("StaticMesh'/Game/Test_Geometry/Test_Textures/Workstation_P0.Workstation_P0'"));
    static ConstructorHelpers::FObjectFinder<UStaticMesh> Part1Mesh(TEXT("StaticMesh'/Game/Test_Geometry/Test_Textures/Workstation_P1.Workstation_P1'"));
    static ConstructorHelpers::FObjectFinder<UStaticMesh> Part2Mesh(TEXT("StaticMesh'/Game/Test_Geometry/Test_Textures/Workstation_P2.Workstation_P2'"));
    static ConstructorHelpers::FObjectFinder<UStaticMesh> GridBoxMesh(TEXT("StaticMesh'/Game/Test_Geometry/Test_Textures/Grid_Box.Grid_Box'"));
    static ConstructorHelpers::FObjectFinder<USoundWave> Pouring(TEXT("/Game/Test_Geometry/Test_Textures/Sounds/PouringSound"));

    if (BodyMesh.Succeeded())
    {
        PickupMesh->SetStaticMesh(BodyMesh.Object);
        PickupMesh->SetSimulatePhysics(false);
    }

    Workstation_P0 = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Workstation_P0"));
    SetUpBodyPart(Workstation_P0, PickupMesh, FVector(-0.094f, -0.131f, 0.806f), Part0Mesh.Object);
    Workstation_P1 = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Workstation_P1"));
    SetUpBodyPart(Workstation_P1, PickupMesh, FVector(0.176f, -0.007f, 1.622f), Part1Mesh.Object);
    Workstation_P2 = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Workstation_P2"));
    SetUpBodyPart(Workstation_P2, PickupMesh, FVector(-0.04f, 0.0f, 3.582f), Part2Mesh.Object);

    // The blue grid box, upside down in its slot.
    Workstation_P3 = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Workstation_P3"));
    Workstation_P3->SetupAttachment(PickupMesh);
    Workstation_P3->SetGenerateOverlapEvents(true);
    Workstation_P3->SetSimulatePhysics(false);
    Workstation_P3->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    // The grid box has its own handler, so a touch here is told apart from one in the centre cup
    // without comparing components.
    Workstation_P3->OnComponentBeginOverlap.AddDynamic(this, &AGX_WorkstationActor::OnGridBoxOverlapBegin);
    Workstation_P3->SetVisibility(true, true);
    Workstation_P3->SetRelativeLocation(FVector(-3.3521385f, 2.5355682f, 4.9615173f));
    // FRotator takes pitch, yaw, roll, so the 180 is a roll and leaves the box facing the same way
    // along its X axis.
    Workstation_P3->SetRelativeRotation(FRotator(0.0f, 0.0f, 180.0f));
    Workstation_P3->SetRelativeScale3D(FVector(1.4f, 1.4f, 0.7f));
    Workstation_P3->SetStaticMesh(GridBoxMesh.Object);

    // The centre cup.
    BoxComp = CreateDefaultSubobject<UBoxComponent>(TEXT("BoxComp"));
    BoxComp->SetupAttachment(PickupMesh);
    BoxComp->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    BoxComp->SetGenerateOverlapEvents(true);
    BoxComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_WorkstationActor::OnOverlapBegin);
    BoxComp->SetRelativeLocation(FVector(0.0f, 0.0f, 4.47f));
    // The extent is left at the engine's default of 32, so the scale sets the size: 32 * 0.25 = 8
    // to each side and 32 * 0.125 = 4 up and down. Around the centre at 4.47 the cup reaches from
    // 0.47 to 8.47 above the body's origin, at body scale 1.
    BoxComp->SetRelativeScale3D(FVector(0.25f, 0.25f, 0.125f));

    // The nitrogen's surface; its mesh is the content's.
    Water_Mesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("WaterComp"));
    Water_Mesh->SetupAttachment(PickupMesh);
    // The height at which the surface starts; Tick lowers it from here towards 4.84.
    Water_Mesh->SetRelativeLocation(FVector(0.0f, 0.0f, 5.6f));
    Water_Mesh->SetRelativeScale3D(FVector(0.16f, 0.16f, 0.01f));
    // Visibility doubles as the record that nitrogen was poured: Tick lets the surface sink only
    // while it is shown.
    Water_Mesh->SetVisibility(false, true);

    // The steam runs from the start and is only ever shown or hidden.
    static ConstructorHelpers::FObjectFinder<UParticleSystem> Steam(TEXT("ParticleSystem'/Game/Test_Geometry/Test_Particle/P_Steam_Lit.P_Steam_Lit'"));
    if (Steam.Succeeded())
    {
        FrozenFX = CreateDefaultSubobject<UParticleSystemComponent>(TEXT("FrozenEffect"));
        FrozenFX->SetupAttachment(PickupMesh);
        FrozenFX->SetTemplate(Steam.Object);
        FrozenFX->SetVisibility(false, true);
        FrozenFX->SetRelativeLocation(FVector(0.0f, 0.0f, 7.0f));
    }

    PouringSound = CreateDefaultSubobject<UAudioComponent>(TEXT("AudioTest1"));
    PouringSound->SetupAttachment(PickupMesh);
    // Silent until the dewar's touch calls Play.
    PouringSound->SetAutoActivate(false);
    PouringSound->SetSound(Pouring.Object);

    // Hands reach the workstation by its body as well as by its cup.
    PickupMesh->SetGenerateOverlapEvents(true);
}

AGX_WorkstationActor::~AGX_WorkstationActor() = default;

// Every wait is polled here. An AdvanceStatus call goes on being made for as long as its condition
// holds, so a condition met too early is not lost: it takes effect in the first frame that finds
// the status at the step it leaves.
void AGX_WorkstationActor::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);

    // The poured nitrogen settles a little every frame.
    const bool bNitrogenShown = Water_Mesh->IsVisible();
    // The gap is measured along world Z, so tilting the body changes it. Upright and at scale 1
    // the surface sinks from 5.6 to 4.84, which at 0.000025 a frame takes about 30,400 frames.
    if (bNitrogenShown && Water_Mesh->GetComponentLocation().Z - PickupMesh->GetComponentLocation().Z > 4.84f)
    {
        Water_Mesh->AddLocalOffset(FVector(0.0f, 0.0f, -0.000025f));
    }

    if (Is_CoolingDown)
    {
        CoolDownTime += 1.0f;
    }
    // 500 frames are about 5.6 seconds at 90 frames a second, and longer at a lower rate, because
    // DeltaSeconds plays no part in the count.
    if (CoolDownTime >= 500.0f)
    {
        AGX_LevelScriptActor::AdvanceStatus(this, 3, 4);
    }

    // Tested before the count, so the fill stops at 500 exactly.
    if (Ethane_Progress >= 500.0f)
    {
        // The frame that counts 499 up to 500 leaves the flag set; the next one clears it here,
        // before the addition below, and moves the step on. If content raises the flag again, it
        // is cleared again before it can count.
        Is_EthaneAdding = false;
        AGX_LevelScriptActor::AdvanceStatus(this, 7, 8);
    }
    if (Is_EthaneAdding)
    {
        Ethane_Progress += 1.0f;
    }

    // While the ethane is handled the workstation stays where it is, dropped or not.
    const std::optional<int32> Step = AGX_LevelScriptActor::ReadStatus(this);
    // Step is read after the calls above, so a change from 7 to 8 in this frame is already seen.
    // Without a status the optional is empty and the hold is skipped.
    if (Step && *Step >= 6 && *Step <= 10)
    {
        // Repeated each frame, so simulation switched on in between lasts no longer than the next
        // Tick. Nothing here switches it back on after step 10.
        PickupMesh->SetSimulatePhysics(false);
    }

    if (bIsGrabbed)
    {
        AGX_LevelScriptActor::AdvanceStatus(this, 20, 21);
    }
    if (is_OnTable)
    {
        AGX_LevelScriptActor::AdvanceStatus(this, 36, 1);
    }
    if (is_PutBack)
    {
        AGX_LevelScriptActor::AdvanceStatus(this, 37, 33);
    }
}

void AGX_WorkstationActor::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                                          int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
    // The cooled grid-box tweezers taking the grid box out go first, with or without a step.
    const AGX_GridBoxTweezerActor* GridBoxTweezers = Cast<AGX_GridBoxTweezerActor>(OtherActor);
    // Cast hands a null actor through as null, which is why this can stand before the null test
    // below.
    if (GridBoxTweezers && GridBoxTweezers->bIsCooled)
    {
        // Only the mesh is hidden; its collision and its overlap handler stay as they are.
        Workstation_P3->SetVisibility(false, true);
    }

    if (!OtherActor)
    {
        return;
    }

    // Nitrogen poured: steam, surface and sound at any step; the cool-down only at its own.
    if (Cast<AGX_DewarActor>(OtherActor))
    {
        if (FrozenFX)
        {
            FrozenFX->SetVisibility(true, true);
        }
        Water_Mesh->SetVisibility(true, true);
        // Starts from the beginning of the sound at each new touch of the dewar.
        PouringSound->Play(0.0f);
        // An empty status compares unequal to 3, so without a training state the pour is only seen
        // and heard.
        if (AGX_LevelScriptActor::ReadStatus(this) == 3)
        {
            Is_CoolingDown = true;
        }
    }

    // Onto the instrument, wherever it is touched: the workstation rides on its platform from
    // now on. Only at its step does that move the training on and end the steam.
    if (AGX_GlacerixActor* Instrument = Cast<AGX_GlacerixActor>(OtherActor))
    {
        USceneComponent* Root = GetRootComponent();
        if (Root && Instrument->WorkstationHolder)
        {
            // Location and rotation snap to the socket while the workstation keeps its own world
            // scale.
            Root->AttachToComponent(Instrument->WorkstationHolder, FAttachmentTransformRules::SnapToTargetNotIncludingScale,
                                    TEXT("workstationSocket1"));
        }
        // AdvanceStatus stands first on purpose: with the operands swapped, a missing steam effect
        // would keep the training at step 21.
        if (AGX_LevelScriptActor::AdvanceStatus(this, 21, 22) && FrozenFX)
        {
            FrozenFX->SetVisibility(false, true);
        }
    }

    // The actor is passed on whatever it is. For an empty hand this names the socket and the two
    // finger-pose values that its next grab uses; BenchGripTests.cpp expects the same name and
    // numbers, so change them together.
    PropRules::PrepareSocketGrip(*this, OtherActor, TEXT("WorkStation_Socket"), 0.25f, 1.0f);

    // Only the tip's long capsule counts as the tip in the cup.
    const AGX_EthaneTipActor* Tip = Cast<AGX_EthaneTipActor>(OtherActor);
    // OtherComp is tested for null first, so a null component can never match a null
    // ethaneTipCollisionComp.
    if (Tip && OtherComp && OtherComp == Tip->ethaneTipCollisionComp)
    {
        AGX_LevelScriptActor::AdvanceStatus(this, 6, 7);
    }
}

void AGX_WorkstationActor::OnGridBoxOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                                 UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                                 const FHitResult& /*SweepResult*/)
{
    // The grid tweezers at the grid box: the grid goes in.
    if (Cast<AGX_TweezerActor>(OtherActor))
    {
        // Only the status changes here. The grid mesh belongs to the tweezers, whose own Tick,
        // where it is enabled, hides it on reading 26.
        AGX_LevelScriptActor::AdvanceStatus(this, 25, 26);
    }
}

// Gives the raw frame count, not a fraction: 250 means half of the 500 frames.
float AGX_WorkstationActor::GetEthaneProgress()
{
    return Ethane_Progress;
}
