/*
 * Builds a cube rooted on its own mesh and swaps it between two states: hanging from a hand with
 * physics off, and simulating freely. Pickup and Drop are the two ends of that swap, and the
 * physics flag of PickupMesh is what they share.
 */
#include "VirtualReality/TP_PickupCube.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/Material.h"
#include "Assets/StaticMesh.h"
#include "Physics/CollisionProfile.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(ATP_PickupCube, LUMETRIX_VR_PACKAGE)
void ATP_PickupCube::RegisterReflection(TClassBuilder<ATP_PickupCube>& C)
{
    C.Interface<ITP_InteractionInterface>();
    REFLECT_PROPERTY(C, PickupMesh, CPF_VisibleAnywhere | CPF_BlueprintReadWrite, EAccess::Public);
}

ATP_PickupCube::ATP_PickupCube()
{
    PrimaryActorTick.bCanEverTick = true;

    PickupMesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("RootMesh"));
    SetRootComponent(PickupMesh);
    PickupMesh->SetRelativeScale3D(FVector(1.0f));
    // Physics starts off, so a placed cube stays put until the first Drop turns simulation on.
    PickupMesh->SetSimulatePhysics(false);
    PickupMesh->SetNotifyRigidBodyCollision(true);
    PickupMesh->SetGenerateOverlapEvents(false);
    PickupMesh->SetCollisionProfileName(UCollisionProfile::PhysicsActor_ProfileName);

    static ConstructorHelpers::FObjectFinder<UStaticMesh> CubeMesh(TEXT("StaticMesh'/Game/VirtualReality/Meshes/1x1_cube.1x1_cube'"));
    static ConstructorHelpers::FObjectFinder<UMaterialInstanceConstant> CubeMaterial(
        TEXT("MaterialInstanceConstant'/Game/VirtualReality/Materials/MI_SmallCubes.MI_SmallCubes'"));
    if (CubeMesh.Succeeded())
    {
        PickupMesh->SetStaticMesh(CubeMesh.Object);
        PickupMesh->SetMaterial(0, CubeMaterial.Object);
    }
}

ATP_PickupCube::~ATP_PickupCube() = default;

void ATP_PickupCube::BeginPlay()
{
    Super::BeginPlay();
}

void ATP_PickupCube::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
}

// Simulation stops before attaching, because a simulating body would not follow the hand. A null
// AttachTo skips the attachment but still leaves physics off, so the cube then stays where it is.
void ATP_PickupCube::Pickup_Implementation(USceneComponent* AttachTo)
{
    PickupMesh->SetSimulatePhysics(false);
    if (AttachTo && GetRootComponent())
    {
        GetRootComponent()->AttachToComponent(AttachTo->GetChildComponent(0), FAttachmentTransformRules::KeepWorldTransform);
    }
}

void ATP_PickupCube::Drop_Implementation()
{
    PickupMesh->SetSimulatePhysics(true);
    DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
}
