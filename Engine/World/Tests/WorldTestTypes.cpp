/*
 * Test actors append their life-cycle calls as "Name:Event" strings to one process-wide list, so a
 * test can check the order of calls across several actors. Other hooks store counts, copied values
 * or locations in the object itself, and optional callbacks let a test act from inside BeginPlay,
 * Tick or Count. The fixture empties the shared list before it creates each test's world. That
 * world has not begun play, so a test must call BeginPlay on it before Frames ticks any actor.
 */
#include "World/Tests/WorldTestTypes.h"

std::vector<std::string>& TestEvents()
{
    static std::vector<std::string> Events;
    return Events;
}

namespace
{
    void Record(const AActor* Actor, const char* Event)
    {
        TestEvents().push_back(std::string(*Actor->GetName()) + ":" + Event);
    }
}

IMPLEMENT_CLASS(UTestSocketComponent, "/Script/WorldTests")
void UTestSocketComponent::RegisterReflection(TClassBuilder<UTestSocketComponent>&) {}

FTransform UTestSocketComponent::GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace) const
{
    if (!DoesSocketExist(InSocketName))
    {
        return Super::GetSocketTransform(InSocketName, TransformSpace);
    }
    return SocketTransformFromLocal(FTransform(FRotator(0.0f, 90.0f, 0.0f), FVector(10.0f, 0.0f, 0.0f)), TransformSpace);
}

// The base runs first, so the entry shows locations as the base hook leaves them. Without a child
// the second vector is zero, the same as for a child at the origin.
void UTestSocketComponent::OnUpdateTransform(EUpdateTransformFlags Flags, ETeleportType Teleport)
{
    Super::OnUpdateTransform(Flags, Teleport);
    const USceneComponent* Child = GetChildComponent(0);
    HookCalls.push_back({GetComponentLocation(), Child ? Child->GetComponentLocation() : FVector::ZeroVector});
}

IMPLEMENT_CLASS(ATestActor, "/Script/WorldTests")
void ATestActor::RegisterReflection(TClassBuilder<ATestActor>& C)
{
    REFLECT_PROPERTY(C, Root);
    REFLECT_PROPERTY(C, Target);
    REFLECT_PROPERTY(C, Side);
    REFLECT_FUNCTION(C, Ping, {"From"});
    REFLECT_FUNCTION(C, Count);
}

ATestActor::ATestActor()
{
    PrimaryActorTick.bCanEverTick = true;
    Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}

void ATestActor::OnConstruction(const FTransform& Transform)
{
    Super::OnConstruction(Transform);
    // Shows whether Side was already set when construction ran, for example between a deferred
    // spawn and FinishSpawning. The initial -1 means this hook has not run.
    SideAtConstruction = Side;
    Record(this, "OnConstruction");
}

void ATestActor::BeginPlay()
{
    Super::BeginPlay();
    SideAtBeginPlay = Side;
    Record(this, "BeginPlay");
    if (OnBeginPlay)
    {
        OnBeginPlay(*this);
    }
}

void ATestActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
    // Only the Destroyed reason is spelled out; the Quit that DestroyWorld passes is logged as
    // plain "EndPlay".
    Record(this, EndPlayReason == EEndPlayReason::Destroyed ? "EndPlay(Destroyed)" : "EndPlay");
    Super::EndPlay(EndPlayReason);
}

void ATestActor::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    Record(this, "Tick");
    if (OnTick)
    {
        // Moved out and cleared before the call, so the callback can set a new OnTick for the next
        // tick without it being wiped afterwards.
        auto Run = std::move(OnTick);
        OnTick = nullptr;
        Run(*this);
    }
}

void ATestActor::Destroyed()
{
    Record(this, "Destroyed");
    Super::Destroyed();
}

void ATestActor::Ping(AActor* From)
{
    ++Pings;
    LastPingFrom = From;
}

void ATestActor::Count()
{
    ++Counts;
    if (OnCount)
    {
        // Unlike OnTick this callback stays set and runs on every call; it sees Counts already
        // raised.
        OnCount(*this);
    }
}

IMPLEMENT_CLASS(ATestBoardActor, "/Script/WorldTests")
void ATestBoardActor::RegisterReflection(TClassBuilder<ATestBoardActor>& C)
{
    REFLECT_PROPERTY(C, Line1);
    REFLECT_PROPERTY(C, Line2);
}

ATestBoardActor::ATestBoardActor()
{
    Line1 = CreateDefaultSubobject<USceneComponent>(TEXT("Line1"));
    Line2 = CreateDefaultSubobject<USceneComponent>(TEXT("Line2"));
    Line2->SetupAttachment(Line1);
}

IMPLEMENT_CLASS(ATestLateRootActor, "/Script/WorldTests")
void ATestLateRootActor::RegisterReflection(TClassBuilder<ATestLateRootActor>& C)
{
    REFLECT_PROPERTY(C, First);
    REFLECT_PROPERTY(C, Second);
}

ATestLateRootActor::ATestLateRootActor()
{
    First = CreateDefaultSubobject<USceneComponent>(TEXT("First"));
    Second = CreateDefaultSubobject<USceneComponent>(TEXT("Second"));
    First->SetupAttachment(Second);
}

void FWorldTest::SetUp()
{
    // Cleared before the world exists, which drops entries logged while the previous test's world
    // was torn down.
    TestEvents().clear();
    World = UWorld::CreateWorld();
}

void FWorldTest::TearDown()
{
    World->DestroyWorld();
    // DestroyWorld runs the collector on the world, so the old pointer must not be used again.
    World = nullptr;
}
