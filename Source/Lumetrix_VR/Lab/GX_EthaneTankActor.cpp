#include "Lab/GX_EthaneTankActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/Material.h"
#include "Assets/Sound.h"
#include "Audio/AudioComponent.h"
#include "Audio/ParticleSystemComponent.h"
#include "Lab/GX_EthaneTipActor.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_EthaneTankActor, LUMETRIX_VR_PACKAGE)
void AGX_EthaneTankActor::RegisterReflection(TClassBuilder<AGX_EthaneTankActor>& C)
{
    C.Interface<ITP_InteractionInterface>();
    REFLECT_PROPERTY(C, particle, CPF_VisibleAnywhere, EAccess::Public);
    REFLECT_PROPERTY(C, Is_Second_Open, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, ethaneTipPosCollisionComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, Hissing_Sound, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnTipOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapEnd);
}

AGX_EthaneTankActor::AGX_EthaneTankActor()
{
    PrimaryActorTick.bCanEverTick = true;
    bHandAtFirstKnob = false;
    bKnobGrabbed = false;

    // Looked up anew at every construction.
    ConstructorHelpers::FObjectFinder<UMaterialInterface> Green(TEXT("Material'/Game/Models/EthaneTank_MainMat.EthaneTank_MainMat'"));
    if (Green.Succeeded())
    {
        meshComp->SetMaterial(4, Green.Object);
    }

    // Where the tip rests.
    ethaneTipPosCollisionComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("EthaneTipCollision"));
    ethaneTipPosCollisionComp->SetupAttachment(meshComp);
    ethaneTipPosCollisionComp->SetCapsuleSize(1.0f, 1.0f, true);
    ethaneTipPosCollisionComp->SetRelativeLocation(FVector(-29.33f, 0.75f, 42.8f));

    shapeComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_EthaneTankActor::OnOverlapBegin);
    shapeComp->OnComponentEndOverlap.AddDynamic(this, &AGX_EthaneTankActor::OnOverlapEnd);
    secondKnobCollisionComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_EthaneTankActor::OnOverlapBegin);
    ethaneTipPosCollisionComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_EthaneTankActor::OnTipOverlapBegin);

    static ConstructorHelpers::FObjectFinder<USoundWave> Hiss(TEXT("/Game/Test_Geometry/Test_Textures/Sounds/decompress.decompress"));
    Hissing_Sound = CreateDefaultSubobject<UAudioComponent>(TEXT("AudioTest"));
    Hissing_Sound->SetupAttachment(meshComp);
    Hissing_Sound->SetAutoActivate(false);
    Hissing_Sound->SetSound(Hiss.Object);
}

AGX_EthaneTankActor::~AGX_EthaneTankActor() = default;

USceneComponent* AGX_EthaneTankActor::GetComponentByIndex(int32 Index) const
{
    switch (Index)
    {
    case 0:
        return GetRootComponent();
    case 1:
        return shapeComp;
    case 2:
        return secondKnobCollisionComp;
    case 3:
        return ethaneTipPosCollisionComp;
    default:
        return nullptr;
    }
}

void AGX_EthaneTankActor::Tick(float /*DeltaSeconds*/) {}

void AGX_EthaneTankActor::Pickup_Implementation(USceneComponent*) {}

void AGX_EthaneTankActor::Drop_Implementation()
{
    bKnobGrabbed = false;
}

void AGX_EthaneTankActor::OnOverlapBegin(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32, bool, const FHitResult&) {}

void AGX_EthaneTankActor::OnTipOverlapBegin(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32, bool, const FHitResult&) {}

void AGX_EthaneTankActor::OnOverlapEnd(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32) {}
