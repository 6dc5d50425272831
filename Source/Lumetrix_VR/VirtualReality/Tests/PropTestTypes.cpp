#include "VirtualReality/Tests/PropTestTypes.h"

IMPLEMENT_CLASS(APropTestProbe, "/Script/PelmoraTests")
void APropTestProbe::RegisterReflection(TClassBuilder<APropTestProbe>& C)
{
    C.Property("Box", &ThisClass::Box);
    C.Function("OnBegin", &ThisClass::OnBegin, {"OverlappedComp", "OtherActor", "OtherComp", "OtherBodyIndex", "bFromSweep", "SweepResult"});
}

APropTestProbe::APropTestProbe()
{
    Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
    SetRootComponent(Box);
    Box->OnComponentBeginOverlap.AddDynamic(this, &APropTestProbe::OnBegin);
}

void APropTestProbe::OnBegin(UPrimitiveComponent*, AActor*, UPrimitiveComponent* OtherComp, int32, bool, const FHitResult&)
{
    Touched.Add(OtherComp);
}

APropTestProbe* FPropWorldTest::SpawnProbe(const char* Name, const FVector& Location, const FVector& Extent)
{
    APropTestProbe* Probe = Spawn<APropTestProbe>(Name, FTransform(Location));
    Probe->Box->SetBoxExtent(Extent);
    return Probe;
}

UStaticMesh* MakeBoxMesh(const FVector& Extent, bool bStanding)
{
    UStaticMesh* Mesh = NewObject<UStaticMesh>();
    FMeshCollisionPrimitive Box;
    Box.Shape = EMeshCollisionShape::Box;
    Box.BoxExtent = Extent;
    Box.Center = bStanding ? FVector(0, 0, Extent.Z) : FVector::ZeroVector;
    Mesh->CollisionPrimitives.Add(Box);
    return Mesh;
}
