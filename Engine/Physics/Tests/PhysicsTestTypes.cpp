/*
 * Records overlap events as text so that tests can compare them in order. A probe actor binds its
 * begin and end handlers to its box, and a handler call checks its arguments, appends one line to
 * a list shared by the whole process, then runs the actor's hook if one is set. The fixture
 * empties that list and makes a new world around each test.
 */
#include "Physics/Tests/PhysicsTestTypes.h"
#include "Physics/OverlapHandler.h"

std::vector<std::string>& OverlapEvents()
{
    static std::vector<std::string> Events;
    return Events;
}

namespace
{
// A null component gives "?.?", and a component without an owner gives "?." and its own name.
std::string Label(const UPrimitiveComponent* Component)
{
    const AActor* Owner = Component ? Component->GetOwner() : nullptr;
    return std::string(Owner ? *Owner->GetName() : "?") + "." + std::string(Component ? *Component->GetName() : "?");
}
} // namespace

IMPLEMENT_CLASS(AOverlapTestActor, "/Script/PhysicsTests")
void AOverlapTestActor::RegisterReflection(TClassBuilder<AOverlapTestActor>& C)
{
    REFLECT_PROPERTY(C, Box);
    REFLECT_OVERLAP_HANDLER(C, OnBegin, FUNC_Public);
    REFLECT_OVERLAP_HANDLER(C, OnEnd, FUNC_Public);
}

AOverlapTestActor::AOverlapTestActor()
{
    Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
    SetRootComponent(Box);
    Listen(Box);
}

void AOverlapTestActor::Listen(UPrimitiveComponent* Component)
{
    Component->OnComponentBeginOverlap.AddDynamic(this, &AOverlapTestActor::OnBegin);
    Component->OnComponentEndOverlap.AddDynamic(this, &AOverlapTestActor::OnEnd);
}

void AOverlapTestActor::OnBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32,
    bool bFromSweep, const FHitResult&)
{
    EXPECT_EQ(OverlappedComp->GetOwner(), this);
    EXPECT_EQ(OtherActor, OtherComp->GetOwner());
    EXPECT_FALSE(bFromSweep);
    OverlapEvents().push_back("begin " + Label(OverlappedComp) + " " + Label(OtherComp));
    // The hook runs after the event is stored, so whatever the hook triggers is listed behind it.
    if (OnBeginHook)
    {
        OnBeginHook(OverlappedComp, OtherComp);
    }
}

void AOverlapTestActor::OnEnd(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32)
{
    EXPECT_EQ(OverlappedComp->GetOwner(), this);
    EXPECT_EQ(OtherActor, OtherComp->GetOwner());
    OverlapEvents().push_back("end " + Label(OverlappedComp) + " " + Label(OtherComp));
    if (OnEndHook)
    {
        OnEndHook(OverlappedComp, OtherComp);
    }
}

void FPhysicsTest::SetUp()
{
    OverlapEvents().clear();
    World = UWorld::CreateWorld();
}

void FPhysicsTest::TearDown()
{
    // The world goes first, so events recorded while it is torn down are cleared below as well.
    World->DestroyWorld();
    World = nullptr;
    OverlapEvents().clear();
}

AOverlapTestActor* FPhysicsTest::SpawnProbe(const char* Name, const FVector& Location, const FVector& Extent)
{
    FActorSpawnParameters Params;
    Params.Name = FName(Name);
    AOverlapTestActor* Actor = World->SpawnActor<AOverlapTestActor>(Location, FRotator::ZeroRotator, Params);
    // The actor is spawned with the box's default extent and resized afterwards.
    Actor->Box->SetBoxExtent(Extent);
    return Actor;
}

std::vector<std::string> FPhysicsTest::TakeEvents()
{
    // This must be a copy: a reference would be emptied by the clear below.
    std::vector<std::string> Out = OverlapEvents();
    OverlapEvents().clear();
    return Out;
}
