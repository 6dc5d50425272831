/*
 * Joins a touch box, a sound and the pickup mesh into an item that can be put on. The box rides on
 * the mesh and its begin overlap feeds one handler, which sets the worn flag, plays the sound and
 * hides the mesh. The handler ends by turning off the overlap events of both components, so it is
 * not called again unless something turns them back on.
 */
#include "Lab/GX_LabGoggleActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/Sound.h"
#include "Assets/StaticMesh.h"
#include "Audio/AudioComponent.h"
#include "Physics/BoxComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"
#include "VirtualReality/TP_VirtualRealityPawn_Motion.h"

IMPLEMENT_CLASS(AGX_LabGoggleActor, LUMETRIX_VR_PACKAGE)
void AGX_LabGoggleActor::RegisterReflection(TClassBuilder<AGX_LabGoggleActor>& C)
{
    REFLECT_PROPERTY(C, Is_Weard, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, SSoundSuccess, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, BoxComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
}

AGX_LabGoggleActor::AGX_LabGoggleActor()
{
    // The board's success chime.
    static ConstructorHelpers::FObjectFinder<USoundWave> Chime(TEXT("/Game/Test_Geometry/Test_Textures/Sounds/FinishTask.FinishTask"));
    static ConstructorHelpers::FObjectFinder<UStaticMesh> GlassMesh(TEXT("StaticMesh'/Game/Test_Geometry/glass.glass'"));

    SSoundSuccess = CreateDefaultSubobject<UAudioComponent>(TEXT("AudioTestSuccess"));
    SSoundSuccess->SetupAttachment(PickupMesh);
    // Keeps the chime silent at spawn; it sounds when the overlap handler calls Play.
    SSoundSuccess->SetAutoActivate(false);
    SSoundSuccess->SetSound(Chime.Object);

    if (GlassMesh.Succeeded())
    {
        PickupMesh->SetStaticMesh(GlassMesh.Object);
    }

    BoxComp = CreateDefaultSubobject<UBoxComponent>(TEXT("BoxComp"));
    BoxComp->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    BoxComp->SetGenerateOverlapEvents(true);
    // On the goggles, so the trainee puts them on where they are (or carries them to the head).
    BoxComp->SetupAttachment(PickupMesh);
    BoxComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_LabGoggleActor::OnOverlapBegin);
}

AGX_LabGoggleActor::~AGX_LabGoggleActor() = default;

void AGX_LabGoggleActor::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                        UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                        const FHitResult& /*SweepResult*/)
{
    // The cast judges the touching actor itself; a null or an actor of another class leaves the
    // goggles unchanged and still listening.
    if (!Cast<ATP_VirtualRealityPawn_Motion>(OtherActor))
    {
        return;
    }
    // Set before the visibility test, so goggles that were hidden beforehand count as worn as
    // well.
    Is_Weard = true;
    // Goggles already hidden are put on silently.
    if (PickupMesh->IsVisible())
    {
        SSoundSuccess->Play(0.0f);
        PickupMesh->SetVisibility(false, true);
    }
    // The box is what calls this handler; the mesh is silenced too, so that it reports no overlaps
    // while out of sight.
    PickupMesh->SetGenerateOverlapEvents(false);
    BoxComp->SetGenerateOverlapEvents(false);
}
