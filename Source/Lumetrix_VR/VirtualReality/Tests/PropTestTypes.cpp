/*
 * Builds the actors and meshes that the prop tests place in a world. The probe and the crate bind
 * begin-overlap handlers in their constructors, and those handlers fill arrays that a test reads
 * after moving things or running frames. The crate and the fixed prop both take their body from
 * CrateMesh, so they share one mesh object. The crate can also pass a touch on to PropRules as a
 * socket grip.
 */
#include "VirtualReality/Tests/PropTestTypes.h"

#include "Physics/CollisionProfile.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"
#include "VirtualReality/PropRules.h"

IMPLEMENT_CLASS(APropTestProbe, "/Script/PelmoraTests")
void APropTestProbe::RegisterReflection(TClassBuilder<APropTestProbe>& C)
{
    REFLECT_PROPERTY(C, Box);
    REFLECT_OVERLAP_HANDLER(C, OnBegin, FUNC_Public);
}

APropTestProbe::APropTestProbe()
{
    Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
    SetRootComponent(Box);
    Box->OnComponentBeginOverlap.AddDynamic(this, &APropTestProbe::OnBegin);
}

void APropTestProbe::OnBegin(UPrimitiveComponent*, AActor*, UPrimitiveComponent* OtherComp, int32, bool, const FHitResult&)
{
    // Repeats are kept: a component that leaves and comes back is listed twice, so tests can count
    // touches.
    Touched.Add(OtherComp);
}

APropTestProbe* FPropWorldTest::SpawnProbe(const char* Name, const FVector& Location, const FVector& Extent)
{
    APropTestProbe* Probe = Spawn<APropTestProbe>(Name, FTransform(Location));
    // Extents are half sizes: the default of 5 gives a box 10 cm wide.
    Probe->Box->SetBoxExtent(Extent);
    return Probe;
}

UStaticMesh* MakeBoxMesh(const FVector& Extent, bool bStanding)
{
    UStaticMesh* Mesh = NewObject<UStaticMesh>();
    FMeshCollisionPrimitive Box;
    Box.Shape = EMeshCollisionShape::Box;
    Box.BoxExtent = Extent;
    // Standing lifts the centre by the half height. With an extent of 10 the centre is at Z 10 and
    // the box spans Z 0 to 20; otherwise it spans -10 to 10.
    Box.Center = bStanding ? FVector(0, 0, Extent.Z) : FVector::ZeroVector;
    Mesh->CollisionPrimitives.Add(Box);
    return Mesh;
}

UStaticMesh* CrateMesh()
{
    // Made on the first call and shared from then on, so changing it in one test would change it
    // for every later user.
    static UStaticMesh* const Mesh = MakeBoxMesh(FVector(10.0f), true);
    return Mesh;
}

IMPLEMENT_CLASS(APropTestCrate, "/Script/PelmoraTests")
void APropTestCrate::RegisterReflection(TClassBuilder<APropTestCrate>& C)
{
    REFLECT_PROPERTY(C, Touch);
    REFLECT_OVERLAP_HANDLER(C, OnTouchBegin, FUNC_Public);
}

APropTestCrate::APropTestCrate()
{
    PickupMesh->SetStaticMesh(CrateMesh());
    Touch = CreateDefaultSubobject<UBoxComponent>(TEXT("Touch"));
    Touch->SetupAttachment(PickupMesh);
    // Raised by its own half height, so the touch box fills the same Z 0 to 20 as the standing
    // mesh.
    Touch->SetRelativeLocation(FVector(0, 0, 10));
    Touch->InitBoxExtent(FVector(10.0f));
    Touch->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    Touch->OnComponentBeginOverlap.AddDynamic(this, &APropTestCrate::OnTouchBegin);
}

void APropTestCrate::ResetActorState()
{
    Resets.Add(GetWorld()->GetTimeSeconds());
    Super::ResetActorState();
}

void APropTestCrate::OnTouchBegin(UPrimitiveComponent*, AActor* OtherActor, UPrimitiveComponent*, int32, bool, const FHitResult&)
{
    // Other actors fail the cast and are not counted as floor, but the grip step below still runs
    // for them.
    if (Cast<AGX_StaticActor>(OtherActor))
    {
        FloorTouches.Add(GetWorld()->GetTimeSeconds());
    }
    if (!GripSocket.IsNone())
    {
        PropRules::PrepareSocketGrip(*this, OtherActor, GripSocket, 0.25f, 1.0f);
    }
}

IMPLEMENT_CLASS(APropTestFixed, "/Script/PelmoraTests")
void APropTestFixed::RegisterReflection(TClassBuilder<APropTestFixed>&) {}

APropTestFixed::APropTestFixed()
{
    meshComp->SetStaticMesh(CrateMesh());
}

IMPLEMENT_CLASS(APropTestPawn, "/Script/PelmoraTests")
void APropTestPawn::RegisterReflection(TClassBuilder<APropTestPawn>& C)
{
    REFLECT_PROPERTY(C, Body);
}

APropTestPawn::APropTestPawn()
{
    Body = CreateDefaultSubobject<USphereComponent>(TEXT("Body"));
    SetRootComponent(Body);
    Body->InitSphereRadius(10.0f);
    Body->SetCollisionProfileName(UCollisionProfile::Pawn_ProfileName);
}
