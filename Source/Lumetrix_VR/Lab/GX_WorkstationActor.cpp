#include "Lab/GX_WorkstationActor.h"

#include "Audio/AudioComponent.h"
#include "Audio/ParticleSystemComponent.h"
#include "Physics/BoxComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_WorkstationActor, LUMETRIX_VR_PACKAGE)
void AGX_WorkstationActor::RegisterReflection(TClassBuilder<AGX_WorkstationActor>& C)
{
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
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnGridBoxOverlapBegin);
    REFLECT_FUNCTION(C, GetEthaneProgress, {}, FUNC_Public | FUNC_Final);
}

AGX_WorkstationActor::AGX_WorkstationActor()
{
    Workstation_P0 = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Workstation_P0"));
    Workstation_P0->SetupAttachment(PickupMesh);
    Workstation_P1 = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Workstation_P1"));
    Workstation_P1->SetupAttachment(PickupMesh);
    Workstation_P2 = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Workstation_P2"));
    Workstation_P2->SetupAttachment(PickupMesh);
    Workstation_P3 = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Workstation_P3"));
    Workstation_P3->SetupAttachment(PickupMesh);
    BoxComp = CreateDefaultSubobject<UBoxComponent>(TEXT("BoxComp"));
    BoxComp->SetupAttachment(PickupMesh);
    Water_Mesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("WaterComp"));
    Water_Mesh->SetupAttachment(PickupMesh);
    PouringSound = CreateDefaultSubobject<UAudioComponent>(TEXT("AudioTest1"));
    PouringSound->SetupAttachment(PickupMesh);
    PouringSound->SetAutoActivate(false);
}

AGX_WorkstationActor::~AGX_WorkstationActor() = default;

void AGX_WorkstationActor::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
}

void AGX_WorkstationActor::OnOverlapBegin(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32, bool, const FHitResult&) {}

void AGX_WorkstationActor::OnGridBoxOverlapBegin(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32, bool, const FHitResult&) {}

float AGX_WorkstationActor::GetEthaneProgress()
{
    return Ethane_Progress;
}
