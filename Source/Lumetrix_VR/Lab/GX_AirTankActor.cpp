/*
 * Builds a gas tank actor out of attached parts: the tank body, two knobs, two pointers and a
 * trigger capsule for each knob. All the work happens in the constructor, which hangs the knobs
 * and pointers on meshComp and each capsule on its own knob, so a capsule follows its knob when
 * that turns. The knob meshes raise no overlap events; touch is detected through the capsules
 * alone. Nothing here runs per frame.
 */
#include "Lab/GX_AirTankActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/StaticMesh.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_AirTankActor, LUMETRIX_VR_PACKAGE)
void AGX_AirTankActor::RegisterReflection(TClassBuilder<AGX_AirTankActor>& C)
{
    REFLECT_PROPERTY(C, firstKnob, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, secondKnob, CPF_BlueprintReadWrite, EAccess::Public);
    // Registered as visible, while the other members listed here are registered as Blueprint
    // read/write.
    REFLECT_PROPERTY(C, firstPointer, CPF_VisibleAnywhere, EAccess::Public);
    REFLECT_PROPERTY(C, secondPointer, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, secondKnobCollisionComp, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, m_isSecondKnobOn, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, m_isFirstKnobOn, CPF_BlueprintReadWrite, EAccess::Public);
}

AGX_AirTankActor::AGX_AirTankActor()
{
    // The finders are static, so the asset lookups run once, on the first construction, and later
    // instances reuse the results. FObjectFinder may only be used inside a constructor.
    static ConstructorHelpers::FObjectFinder<UStaticMesh> TankMesh(TEXT("StaticMesh'/Game/Models/EthaneTank.EthaneTank'"));
    static ConstructorHelpers::FObjectFinder<UStaticMesh> KnobMesh(TEXT("StaticMesh'/Game/Models/EthaneKnob.EthaneKnob'"));
    static ConstructorHelpers::FObjectFinder<UStaticMesh> SmallKnobMesh(TEXT("StaticMesh'/Game/Models/EthaneKnob_02.EthaneKnob_02'"));
    static ConstructorHelpers::FObjectFinder<UStaticMesh> PointerMesh(TEXT("StaticMesh'/Game/Models/EthanePointer.EthanePointer'"));

    PrimaryActorTick.bCanEverTick = false;

    // A failed lookup only leaves the component without a mesh. The same check guards each part
    // below, so the component tree and its transforms are the same either way.
    if (TankMesh.Succeeded())
    {
        meshComp->SetStaticMesh(TankMesh.Object);
    }

    // The large knob on top: it blocks but reports nothing; its zone does.
    firstKnob = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("FirstKnobComp"));
    firstKnob->SetupAttachment(meshComp);
    firstKnob->SetGenerateOverlapEvents(false);
    // PhysicsOnly keeps the mesh out of traces and overlap queries, so those find the capsule and
    // not the knob.
    firstKnob->SetCollisionEnabled(ECollisionEnabled::PhysicsOnly);
    firstKnob->SetCollisionResponseToAllChannels(ECR_Block);
    firstKnob->SetRelativeLocation(FVector(0.0f, 0.0f, 46.0f));
    if (KnobMesh.Succeeded())
    {
        firstKnob->SetStaticMesh(KnobMesh.Object);
    }

    // The large knob's zone takes the place of the base's box, and turns with the knob.
    shapeComp->DestroyComponent(false);
    UCapsuleComponent* Zone = CreateDefaultSubobject<UCapsuleComponent>(TEXT("MainCollisionBox"));
    // Code that goes through shapeComp now reaches the capsule instead of the destroyed component.
    shapeComp = Zone;
    Zone->SetupAttachment(firstKnob);
    Zone->SetGenerateOverlapEvents(true);
    Zone->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    Zone->SetCollisionResponseToAllChannels(ECR_Overlap);
    Zone->SetRelativeLocation(FVector(0.0f, 0.0f, 2.0f));
    // Half height equals radius, so the capsule is a sphere. Its centre sits at 46 + 2 = 48 above
    // the meshComp origin, reaching from 44.5 to 51.5 at unit scale.
    Zone->SetCapsuleSize(3.5f, 3.5f, true);

    secondKnob = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("SecondKnobMesh"));
    secondKnob->SetupAttachment(meshComp);
    secondKnob->SetGenerateOverlapEvents(false);
    // Unlike the large knob, this one has no physical body and blocks nothing.
    secondKnob->SetCollisionEnabled(ECollisionEnabled::NoCollision);
    secondKnob->SetCollisionResponseToAllChannels(ECR_Ignore);
    secondKnob->SetRelativeLocation(FVector(-25.21f, -1.248f, 41.682f));
    secondKnob->SetRelativeRotation(FRotator(0.0f, 0.0f, -120.0f));
    if (SmallKnobMesh.Succeeded())
    {
        secondKnob->SetStaticMesh(SmallKnobMesh.Object);
    }

    secondKnobCollisionComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("SecondKnobCollisionComponent"));
    secondKnobCollisionComp->SetupAttachment(secondKnob);
    secondKnobCollisionComp->SetGenerateOverlapEvents(true);
    secondKnobCollisionComp->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    secondKnobCollisionComp->SetCollisionResponseToAllChannels(ECR_Overlap);
    // The offset is in the knob's rolled space: at -120 degrees its Z axis points partly down, so
    // 3.26 along it puts the centre about 1.6 lower than the knob's origin.
    secondKnobCollisionComp->SetRelativeLocation(FVector(0.0f, -0.04f, 3.26f));
    // Scales the radius below as well: 1.8 * 0.75 = 1.35 effective.
    secondKnobCollisionComp->SetRelativeScale3D(FVector(0.75f));
    secondKnobCollisionComp->SetCapsuleSize(1.8f, 1.8f, true);

    firstPointer = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Pointer_01"));
    // Attached to the tank and not to a knob, so turning a knob leaves the pointer where it is.
    firstPointer->SetupAttachment(meshComp);
    firstPointer->SetGenerateOverlapEvents(false);
    firstPointer->SetCollisionEnabled(ECollisionEnabled::NoCollision);
    firstPointer->SetRelativeLocation(FVector(-12.653f, -4.8575f, 54.3f));
    firstPointer->SetRelativeRotation(FRotator(55.0f, -133.1f, -127.52f));
    if (PointerMesh.Succeeded())
    {
        firstPointer->SetStaticMesh(PointerMesh.Object);
    }

    secondPointer = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Pointer_02"));
    secondPointer->SetupAttachment(meshComp);
    secondPointer->SetGenerateOverlapEvents(false);
    secondPointer->SetCollisionEnabled(ECollisionEnabled::NoCollision);
    secondPointer->SetRelativeLocation(FVector(-26.3f, -3.678f, 51.83f));
    secondPointer->SetRelativeRotation(FRotator(12.839f, -172.94f, -150.13f));
    if (PointerMesh.Succeeded())
    {
        secondPointer->SetStaticMesh(PointerMesh.Object);
    }
}

AGX_AirTankActor::~AGX_AirTankActor() = default;

// A still model.
void AGX_AirTankActor::Tick(float /*DeltaSeconds*/) {}
