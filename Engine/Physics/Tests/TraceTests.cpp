#include "Physics/Tests/PhysicsTestTypes.h"

#include "Physics/KismetSystemLibrary.h"
#include "Physics/SphereComponent.h"

#include <cmath>
#include <optional>
#include <string>

namespace
{
std::string Label(const FHitResult& Hit)
{
    const AActor* Actor = Hit.GetActor();
    const UPrimitiveComponent* Component = Hit.GetComponent();
    if (!Actor || !Component)
    {
        return "";
    }
    return std::string(*Actor->GetName()) + "." + std::string(*Component->GetName());
}

class FTraces : public FPhysicsTest
{
protected:
    AOverlapTestActor* Place(const char* Name, const FVector& Location, const FVector& Extent, const char* Profile)
    {
        AOverlapTestActor* Actor = SpawnProbe(Name, Location, Extent);
        Actor->Box->SetCollisionProfileName(FName(Profile));
        return Actor;
    }

    // A floor with its top at Z 0 and a few things standing on or above it:
    //   Trigger  overlaps everything, Z 80..120 above the origin;
    //   Crate    blocks everything, world dynamic, top at Z 20 over X 200;
    //   Player   a pawn (ignores visibility), top at Z 100 over X -200;
    //   Ghost    no collision, over X 400;
    //   Ramp     world static, pitched 30 degrees over Y 300.
    void BuildRoom()
    {
        Floor = Place("Floor", FVector(0, 0, -10), FVector(500, 500, 10), "BlockAll");
        Place("Trigger", FVector(0, 0, 100), FVector(20), "OverlapAllDynamic");
        Crate = Place("Crate", FVector(200, 0, 10), FVector(10), "BlockAllDynamic");
        Place("Player", FVector(-200, 0, 50), FVector(20, 20, 50), "Pawn");
        Place("Ghost", FVector(400, 0, 50), FVector(20), "NoCollision");
        AOverlapTestActor* Ramp = Place("Ramp", FVector(0, 300, 0), FVector(100, 50, 10), "BlockAll");
        Ramp->SetActorRotation(FRotator(30, 0, 0));
        World->BeginPlay();
    }

    AActor* Find(const char* Name) const
    {
        for (AActor* Actor : World->GetActors())
        {
            if (Actor->GetName() == FString(Name))
            {
                return Actor;
            }
        }
        return nullptr;
    }

    AOverlapTestActor* Floor = nullptr;
    AOverlapTestActor* Crate = nullptr;
};

// The ramp's top face, pitched by 30 degrees: its normal is (-sin 30, 0, cos 30)
// and a vertical line through its centre meets it 10 / cos 30 above the centre.
const FVector RampNormal(-0.5f, 0.0f, std::sqrt(3.0f) / 2.0f);
const float RampTop = 10.0f / (std::sqrt(3.0f) / 2.0f);

struct FTraceCase
{
    const char* Name;
    // A channel trace when set, else an object-type trace over Objects.
    std::optional<ECollisionChannel> Channel;
    TArray<ECollisionChannel> Objects;
    FVector2D Where; // the trace runs straight down from Z 200 to Z -100 here
    const char* Ignored = nullptr;
    // Object type the trace itself ignores (channel traces only).
    std::optional<ECollisionChannel> TraceIgnores;
    const char* Expected = ""; // "" for no hit
    float ExpectedZ = 0.0f;
    FVector ExpectedNormal = FVector(0, 0, 1);
};

TEST_F(FTraces, FirstBlockingHitByChannelOrObjectType)
{
    BuildRoom();
    const FTraceCase Cases[] = {
        {"visibility passes the trigger to the floor", ECC_Visibility, {}, {0, 0}, nullptr, {}, "Floor.Box", 0.0f},
        {"visibility passes the pawn", ECC_Visibility, {}, {-200, 0}, nullptr, {}, "Floor.Box", 0.0f},
        {"the camera stops at the pawn", ECC_Camera, {}, {-200, 0}, nullptr, {}, "Player.Box", 100.0f},
        {"a blocking crate", ECC_WorldStatic, {}, {200, 0}, nullptr, {}, "Crate.Box", 20.0f},
        {"no collision is not there", ECC_Visibility, {}, {400, 0}, nullptr, {}, "Floor.Box", 0.0f},
        {"a pitched face", ECC_Visibility, {}, {0, 300}, nullptr, {}, "Ramp.Box", RampTop, RampNormal},
        {"the floor ignored leaves only overlaps", ECC_Visibility, {}, {0, 0}, "Floor", {}, "", 0.0f},
        {"an ignored actor lets the trace through", ECC_Visibility, {}, {200, 0}, "Crate", {}, "Floor.Box", 0.0f},
        {"the trace ignores world dynamic", ECC_Visibility, {}, {200, 0}, nullptr, ECC_WorldDynamic, "Floor.Box", 0.0f},
        {"object types hit overlapping things too", {}, {ECC_WorldDynamic}, {0, 0}, nullptr, {}, "Trigger.Box", 120.0f},
        {"world static under the crate", {}, {ECC_WorldStatic}, {200, 0}, nullptr, {}, "Floor.Box", 0.0f},
        {"a pawn by its object type", {}, {ECC_Pawn}, {-200, 0}, nullptr, {}, "Player.Box", 100.0f},
        {"nearest of two types", {}, {ECC_WorldStatic, ECC_WorldDynamic}, {0, 0}, nullptr, {}, "Trigger.Box", 120.0f},
        {"no physics bodies here", {}, {ECC_PhysicsBody}, {0, 0}, nullptr, {}, "", 0.0f},
        {"nothing beside the floor", ECC_Visibility, {}, {700, 0}, nullptr, {}, "", 0.0f},
    };
    for (const FTraceCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const FVector Start(Case.Where.X, Case.Where.Y, 200.0f);
        const FVector End(Case.Where.X, Case.Where.Y, -100.0f);
        FCollisionQueryParams Params;
        if (Case.Ignored)
        {
            Params.AddIgnoredActor(Find(Case.Ignored));
        }
        FHitResult Hit;
        bool bHit = false;
        if (Case.Channel)
        {
            FCollisionResponseParams Responses;
            if (Case.TraceIgnores)
            {
                Responses.CollisionResponse.SetResponse(*Case.TraceIgnores, ECR_Ignore);
            }
            bHit = World->LineTraceSingleByChannel(Hit, Start, End, *Case.Channel, Params, Responses);
        }
        else
        {
            FCollisionObjectQueryParams Objects;
            for (ECollisionChannel Type : Case.Objects)
            {
                Objects.AddObjectTypesToQuery(Type);
            }
            bHit = World->LineTraceSingleByObjectType(Hit, Start, End, Objects, Params);
        }
        EXPECT_EQ(Hit.TraceStart, Start);
        EXPECT_EQ(Hit.TraceEnd, End);
        EXPECT_EQ(Label(Hit), Case.Expected);
        EXPECT_EQ(bHit, *Case.Expected != '\0');
        EXPECT_EQ(Hit.bBlockingHit, bHit);
        if (!bHit)
        {
            EXPECT_EQ(Hit.Time, 1.0f);
            continue;
        }
        const FVector Impact(Case.Where.X, Case.Where.Y, Case.ExpectedZ);
        EXPECT_VEC_NEAR(Hit.ImpactPoint, Impact, 0.05f);
        EXPECT_EQ(Hit.Location, Hit.ImpactPoint);
        EXPECT_VEC_NEAR(Hit.ImpactNormal, Case.ExpectedNormal, 1e-3f);
        EXPECT_EQ(Hit.Normal, Hit.ImpactNormal);
        EXPECT_NEAR(Hit.Time, (200.0f - Case.ExpectedZ) / 300.0f, 1e-3f);
        EXPECT_NEAR(Hit.Distance, 200.0f - Case.ExpectedZ, 0.05f);
        EXPECT_FALSE(Hit.bStartPenetrating);
    }
}

TEST_F(FTraces, FollowMovesPhysicsSettingsAndDestruction)
{
    BuildRoom();
    const FVector Start(300, 200, 200);
    const FVector End(300, 200, -100);
    const auto Trace = [&] {
        FHitResult Hit;
        World->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility);
        return Hit;
    };
    EXPECT_EQ(Label(Trace()), "Floor.Box");

    // Moved under the line, the crate is hit at its new top.
    Crate->SetActorLocation(FVector(300, 200, 50));
    FHitResult Hit = Trace();
    EXPECT_EQ(Label(Hit), "Crate.Box");
    EXPECT_NEAR(Hit.ImpactPoint.Z, 60.0f, 0.05f);

    // Its shape grows with the actor's scale.
    Crate->SetActorScale3D(FVector(1, 1, 2));
    EXPECT_NEAR(Trace().ImpactPoint.Z, 70.0f, 0.05f);
    Crate->SetActorScale3D(FVector(1));

    // Falling, it is found where physics put it.
    Crate->Box->SetCollisionProfileName(FName("PhysicsActor"));
    Crate->Box->SetSimulatePhysics(true);
    Frames(180);
    Hit = Trace();
    EXPECT_EQ(Label(Hit), "Crate.Box");
    EXPECT_NEAR(Hit.ImpactPoint.Z, Crate->GetActorLocation().Z + 10.0f, 0.05f);
    EXPECT_NEAR(Hit.ImpactPoint.Z, 20.0f, 0.6f);

    // Queries see it only while it has query collision.
    Crate->Box->SetCollisionEnabled(ECollisionEnabled::PhysicsOnly);
    EXPECT_EQ(Label(Trace()), "Floor.Box");
    Crate->Box->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
    EXPECT_EQ(Label(Trace()), "Crate.Box");
    Crate->SetActorEnableCollision(false);
    EXPECT_EQ(Label(Trace()), "Floor.Box");
    Crate->SetActorEnableCollision(true);
    Hit = Trace();
    EXPECT_EQ(Label(Hit), "Crate.Box");

    // The hit holds its actor weakly: destroyed, it reads null, and the next
    // trace goes through to the floor.
    Crate->Destroy();
    EXPECT_EQ(Label(Trace()), "Floor.Box");
    Frames(1);
    EXPECT_EQ(Hit.GetActor(), nullptr);
    EXPECT_EQ(Hit.GetComponent(), nullptr);
}

TEST_F(FTraces, StartInsideHitsAtTheStartAgainstTheDirection)
{
    BuildRoom();
    FHitResult Hit;
    const FVector Start(100, 100, -5);
    ASSERT_TRUE(World->LineTraceSingleByObjectType(Hit, Start, FVector(100, 100, 100), FCollisionObjectQueryParams(ECC_WorldStatic)));
    EXPECT_EQ(Label(Hit), "Floor.Box");
    EXPECT_TRUE(Hit.bBlockingHit);
    EXPECT_TRUE(Hit.bStartPenetrating);
    EXPECT_FALSE(Hit.IsValidBlockingHit());
    EXPECT_EQ(Hit.Time, 0.0f);
    EXPECT_EQ(Hit.Distance, 0.0f);
    EXPECT_EQ(Hit.ImpactPoint, Start);
    EXPECT_EQ(Hit.ImpactNormal, FVector(0, 0, -1));

    // Starting on the floor's top: going down is into it, going up is not.
    EXPECT_TRUE(World->LineTraceSingleByChannel(Hit, FVector(100, 100, 0), FVector(100, 100, -50), ECC_Visibility));
    EXPECT_TRUE(Hit.bStartPenetrating);
    EXPECT_FALSE(World->LineTraceSingleByChannel(Hit, FVector(100, 100, 0), FVector(100, 100, 50), ECC_Visibility));

    // A segment that is not finite hits nothing and says so.
    FLogCapture Log;
    const float NaN = std::nanf("");
    EXPECT_FALSE(World->LineTraceSingleByChannel(Hit, FVector(NaN, 0, 100), FVector(0, 0, -100), ECC_Visibility));
    EXPECT_FALSE(Hit.bBlockingHit);
    EXPECT_EQ(Log.Count(TEXT("not finite")), 1);
}

TEST_F(FTraces, BlueprintFormsIgnoreSelfAndTheGivenActors)
{
    BuildRoom();
    // A hand standing on the floor with a world-static box around the start.
    AOverlapTestActor* Hand = Place("Hand", FVector(100, -100, 50), FVector(10), "BlockAll");
    USphereComponent* Palm = Hand->Add<USphereComponent>("Palm", Hand->Box);
    const FVector Start(100, -100, 50);
    const FVector End(100, -100, -150);
    const TArray<EObjectTypeQuery> Static{UEngineTypes::ConvertToObjectType(ECC_WorldStatic)};
    const TArray<AActor*> None;

    struct FCase
    {
        const char* Name;
        const UObject* Context;
        bool bIgnoreSelf;
        TArray<AActor*> Ignored;
        const char* Expected;
    };
    const FCase Cases[] = {
        {"self counts without ignoring it", Hand, false, {}, "Hand.Box"},
        {"an actor ignores itself", Hand, true, {}, "Floor.Box"},
        {"a component ignores its owner", Palm, true, {}, "Floor.Box"},
        {"ignored by the list", Floor, false, {Hand}, "Floor.Box"},
        {"everything ignored", Hand, true, {Floor}, ""},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FHitResult Hit;
        const bool bHit = UKismetSystemLibrary::LineTraceSingleForObjects(
            Case.Context, Start, End, Static, false, Case.Ignored, EDrawDebugTrace::None, Hit, Case.bIgnoreSelf);
        EXPECT_EQ(Label(Hit), Case.Expected);
        EXPECT_EQ(bHit, *Case.Expected != '\0');
        EXPECT_EQ(Hit.TraceStart, Start);
        EXPECT_EQ(Hit.TraceEnd, End);
        if (std::string(Case.Expected) == "Floor.Box")
        {
            EXPECT_VEC_NEAR(Hit.ImpactPoint, FVector(100, -100, 0), 0.05f);
            EXPECT_NEAR(Hit.Time, 0.25f, 1e-3f);
        }
    }

    // By trace type: visibility passes the pawn, the camera does not.
    FHitResult Hit;
    EXPECT_TRUE(UKismetSystemLibrary::LineTraceSingle(Hand, FVector(-200, 0, 200), FVector(-200, 0, -100),
        UEngineTypes::ConvertToTraceType(ECC_Visibility), false, None, EDrawDebugTrace::ForDuration, Hit, true));
    EXPECT_EQ(Label(Hit), "Floor.Box");
    EXPECT_TRUE(UKismetSystemLibrary::LineTraceSingle(Hand, FVector(-200, 0, 200), FVector(-200, 0, -100),
        TraceTypeQuery2, false, None, EDrawDebugTrace::None, Hit, true));
    EXPECT_EQ(Label(Hit), "Player.Box");
    EXPECT_VEC_NEAR(Hit.ImpactPoint, FVector(-200, 0, 100), 0.05f);

    // Without a world there is nothing to hit.
    EXPECT_FALSE(UKismetSystemLibrary::LineTraceSingleForObjects(
        nullptr, Start, End, Static, false, None, EDrawDebugTrace::None, Hit, true));
    EXPECT_FALSE(Hit.bBlockingHit);
}

TEST_F(FTraces, DownFromALedgePointFindsTheFirstStaticSurfaceBelow)
{
    // A ledge 150 above the floor; a point on the floor next to it. Looking
    // 200 down from 150 above that point finds the floor; from higher up it
    // finds nothing within reach.
    Place("Floor", FVector(0, 0, -10), FVector(500, 500, 10), "BlockAll");
    Place("Ledge", FVector(0, 0, 140), FVector(50, 50, 10), "BlockAll");
    AOverlapTestActor* Hand = Place("Hand", FVector(80, 0, 100), FVector(5), "BlockAll");
    World->BeginPlay();
    const TArray<EObjectTypeQuery> Static{ObjectTypeQuery1};
    const TArray<AActor*> None;
    FHitResult Hit;

    EXPECT_TRUE(UKismetSystemLibrary::LineTraceSingleForObjects(
        Hand, FVector(80, 0, 150), FVector(80, 0, -50), Static, false, None, EDrawDebugTrace::None, Hit, true));
    EXPECT_VEC_NEAR(Hit.ImpactPoint, FVector(80, 0, 0), 0.05f);
    EXPECT_EQ(Label(Hit), "Floor.Box");
    EXPECT_TRUE(UKismetSystemLibrary::LineTraceSingleForObjects(
        Hand, FVector(0, 0, 300), FVector(0, 0, 100), Static, false, None, EDrawDebugTrace::None, Hit, true));
    EXPECT_VEC_NEAR(Hit.ImpactPoint, FVector(0, 0, 150), 0.05f);
    EXPECT_EQ(Label(Hit), "Ledge.Box");
    EXPECT_FALSE(UKismetSystemLibrary::LineTraceSingleForObjects(
        Hand, FVector(80, 0, 300), FVector(80, 0, 100), Static, false, None, EDrawDebugTrace::None, Hit, true));
}
} // namespace
