#include "Lab/GX_AirTankActor.h"

#include "Physics/CapsuleComponent.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_AirTankActor, LUMETRIX_VR_PACKAGE)
void AGX_AirTankActor::RegisterReflection(TClassBuilder<AGX_AirTankActor>& C)
{
    REFLECT_PROPERTY(C, firstKnob, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, secondKnob, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, firstPointer, CPF_VisibleAnywhere, EAccess::Public);
    REFLECT_PROPERTY(C, secondPointer, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, secondKnobCollisionComp, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, m_isSecondKnobOn, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, m_isFirstKnobOn, CPF_BlueprintReadWrite, EAccess::Public);
}

AGX_AirTankActor::AGX_AirTankActor()
{
    PrimaryActorTick.bCanEverTick = false;

    firstKnob = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("FirstKnobComp"));
    firstKnob->SetupAttachment(meshComp);
    secondKnob = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("SecondKnobMesh"));
    secondKnob->SetupAttachment(meshComp);
    secondKnobCollisionComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("SecondKnobCollisionComponent"));
    secondKnobCollisionComp->SetupAttachment(secondKnob);
    firstPointer = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Pointer_01"));
    firstPointer->SetupAttachment(meshComp);
    secondPointer = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Pointer_02"));
    secondPointer->SetupAttachment(meshComp);
}

AGX_AirTankActor::~AGX_AirTankActor() = default;

// A still model.
void AGX_AirTankActor::Tick(float /*DeltaSeconds*/) {}
