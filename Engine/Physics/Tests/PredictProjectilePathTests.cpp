/*
 * Checks UGameplayStatics::PredictProjectilePath against paths worked out by hand. The fixture
 * builds a small range of floor, crate and trigger, and the tests start from one level throw and
 * change single parameters of it. Expected points come from the closed form of the flight,
 * expected hits from the straight step that crosses a surface. Further tests move the crate
 * between predictions, pass requests that cannot be flown, and look at what the parameter
 * constructors set.
 */
#include "Physics/Tests/PhysicsTestTypes.h"

#include "Physics/PhysicsScene.h"
#include "Physics/PredictProjectilePath.h"
#include "World/GameplayStatics.h"

#include <cmath>
#include <optional>
#include <string>

namespace
{
// Gives an empty string unless both actor and component are set, which matches the "" that a case
// without a hit expects.
std::string Label(const FHitResult& Hit)
{
    const AActor* Actor = Hit.GetActor();
    const UPrimitiveComponent* Component = Hit.GetComponent();
    return Actor && Component ? std::string(*Actor->GetName()) + "." + std::string(*Component->GetName()) : "";
}

class FProjectilePath : public FPhysicsTest
{
protected:
    AOverlapTestActor* Place(const char* Name, const FVector& Location, const FVector& Extent, const char* Profile)
    {
        AOverlapTestActor* Actor = SpawnProbe(Name, Location, Extent);
        Actor->Box->SetCollisionProfileName(FName(Profile));
        return Actor;
    }

    // A floor with its top at Z 0 (X and Y within +-500), a world-dynamic crate
    // over X 90..110, Z 70..90, and a trigger over X 140..180.
    void BuildRange()
    {
        Place("Floor", FVector(0, 0, -10), FVector(500, 500, 10), "BlockAll");
        // Kept because the tests move it, ignore it and pass it as the context object that leads
        // to the world.
        Crate = Place("Crate", FVector(100, 0, 80), FVector(10), "BlockAllDynamic");
        // The trigger spans Z 0..120 and the level path enters it at X 140 (t 0.28, Z 61.6). The
        // channel case that ignores the crate therefore also shows that an overlap does not end
        // the path.
        Place("Trigger", FVector(160, 0, 60), FVector(20, 20, 60), "OverlapAllDynamic");
        World->BeginPlay();
    }

    // Thrown level at 500 cm/s from 1 m up: the path the hand's arc asks for.
    static FPredictProjectilePathParams Level()
    {
        FPredictProjectilePathParams Params;
        Params.StartLocation = FVector(0, 0, 100);
        Params.LaunchVelocity = FVector(500, 0, 0);
        Params.bTraceWithCollision = true;
        Params.ProjectileRadius = 0.0f;
        // 2 s at 20 steps a second makes 40 steps of 0.05 s, so a path without a hit has 41 points
        // with the start.
        Params.MaxSimTime = 2.0f;
        Params.SimFrequency = 20.0f;
        // With world static as the sole object type, the path passes through the crate and ends on
        // the floor; cases swap the list or switch to a channel.
        Params.ObjectTypes.Add(UEngineTypes::ConvertToObjectType(ECC_WorldStatic));
        return Params;
    }

    // The closed form the path must follow: p0 + v0 t + g t^2 / 2.
    static FVector At(const FPredictProjectilePathParams& Params, float GravityZ, float T)
    {
        // GravityZ is signed, negative being down, so its term is added: at -980 and t 0.2 the
        // height is 100 - 19.6 = 80.4.
        return Params.StartLocation + Params.LaunchVelocity * T + FVector(0, 0, 0.5f * GravityZ * T * T);
    }

    AOverlapTestActor* Crate = nullptr;
};

// Level from (0, 0, 100) at 500 cm/s under -980: the step from t 0.45
// (225, 0, 0.775) to t 0.5 (250, 0, -22.5) crosses the floor's top a fraction
// 0.775 / 23.275 of the way, at X 225.83, t 0.45166.
const float FloorFraction = 0.775f / 23.275f;
// Interpolated along the straight step, as the trace runs. The parabola itself would cross Z 0
// slightly further on, at X 225.88.
const FVector FloorHit(225.0f + 25.0f * FloorFraction, 0.0f, 0.0f);
const float FloorHitTime = 0.45f + 0.05f * FloorFraction;
// Into the crate's near face at X 90 between t 0.15 (75, 0, 88.975) and t 0.2
// (100, 0, 80.4): fraction 0.6, Z 83.83, t 0.18.
const FVector CrateHit(90.0f, 0.0f, 88.975f - 0.6f * 8.575f);
// Under -490 the floor is crossed between t 0.6 (300, 0, 11.8) and t 0.65
// (325, 0, -3.5125).
const float HalfGravityFraction = 11.8f / 15.3125f;
// The fraction is about 0.771, which puts the hit at X 319.27 and t 0.6385.
const FVector HalfGravityHit(300.0f + 25.0f * HalfGravityFraction, 0.0f, 0.0f);

// One row of the table: how to alter the level throw, and what must come back. Impact, Normal and
// HitTime are compared just when the prediction reports a hit, so rows without one leave them
// empty.
struct FPathCase
{
    const char* Name;
    // Null leaves the parameters of Level() as they are.
    std::function<void(FPredictProjectilePathParams&, AActor* Crate)> Adjust;
    // Unset means -980.
    std::optional<float> SceneGravityZ;
    const char* Expected; // "" for no hit
    FVector Impact;
    FVector Normal;
    float HitTime;
    // The floor is hit in the tenth step: ten points from t 0 to 0.45 plus the hit make 11.
    int32 Points; // path points including the start (and the hit)
};

TEST_F(FProjectilePath, PathPointsInOrderAndTheHit)
{
    BuildRange();
    // Flights without a hit vary in length: 0.3 s is 6 steps and 7 points, while 0.33 s adds a
    // step of 0.03 s and makes 8. The lob over the edge is still nearly 300 cm up when it passes X
    // 500, where the floor ends.
    const FPathCase Cases[] = {
        {"world static: over the crate to the floor", nullptr, {}, "Floor.Box", FloorHit, FVector(0, 0, 1), FloorHitTime, 11},
        {"world dynamic: into the crate",
            [](FPredictProjectilePathParams& P, AActor*) { P.ObjectTypes = {ObjectTypeQuery2}; }, {}, "Crate.Box", CrateHit,
            FVector(-1, 0, 0), 0.18f, 5},
        {"by channel the crate blocks",
            [](FPredictProjectilePathParams& P, AActor*) {
                // ObjectTypes still holds world static from Level(), which would let the path
                // through to the floor. Hitting the crate shows that the channel decides once this
                // flag is set.
                P.bTraceWithChannel = true;
                P.TraceChannel = ECC_WorldStatic;
            },
            {}, "Crate.Box", CrateHit, FVector(-1, 0, 0), 0.18f, 5},
        {"by channel with the crate ignored",
            [](FPredictProjectilePathParams& P, AActor* Crate) {
                P.bTraceWithChannel = true;
                P.TraceChannel = ECC_Visibility;
                // The crate blocks this channel, as the next test shows, so reaching the floor
                // depends on this entry.
                P.ActorsToIgnore.Add(Crate);
            },
            {}, "Floor.Box", FloorHit, FVector(0, 0, 1), FloorHitTime, 11},
        {"gravity overridden",
            [](FPredictProjectilePathParams& P, AActor*) { P.OverrideGravityZ = -490.0f; }, {}, "Floor.Box", HalfGravityHit,
            FVector(0, 0, 1), 0.6f + 0.05f * HalfGravityFraction, 14},
        {"the world's gravity", nullptr, -490.0f, "Floor.Box", HalfGravityHit, FVector(0, 0, 1),
            0.6f + 0.05f * HalfGravityFraction, 14},
        {"no collision flies the whole time",
            [](FPredictProjectilePathParams& P, AActor*) { P.bTraceWithCollision = false; }, {}, "", {}, {}, 0, 41},
        {"no object types hit nothing",
            [](FPredictProjectilePathParams& P, AActor*) { P.ObjectTypes.Reset(); }, {}, "", {}, {}, 0, 41},
        {"too short to come down",
            [](FPredictProjectilePathParams& P, AActor*) { P.MaxSimTime = 0.3f; }, {}, "", {}, {}, 0, 7},
        {"a last step cut short",
            [](FPredictProjectilePathParams& P, AActor*) { P.MaxSimTime = 0.33f; }, {}, "", {}, {}, 0, 8},
        {"up and over the floor's edge",
            [](FPredictProjectilePathParams& P, AActor*) { P.LaunchVelocity = FVector(636.4f, 0, 636.4f); }, {}, "", {}, {},
            0, 41},
    };
    for (const FPathCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FPredictProjectilePathParams Params = Level();
        if (Case.Adjust)
        {
            Case.Adjust(Params, Crate);
        }
        // The cases share one scene, so gravity is set again for each; otherwise the -490 row
        // would carry over into the rows after it.
        FPhysScene::Get(World)->SetGravityZ(Case.SceneGravityZ.value_or(-980.0f));
        // An override of 0 counts as none, and the scene's gravity applies.
        const float GravityZ = Params.OverrideGravityZ != 0.0f ? Params.OverrideGravityZ : Case.SceneGravityZ.value_or(-980.0f);

        FPredictProjectilePathResult Result;
        const bool bHit = UGameplayStatics::PredictProjectilePath(Crate, Params, Result);
        EXPECT_EQ(bHit, *Case.Expected != '\0');
        EXPECT_EQ(Label(Result.HitResult), Case.Expected);
        // An assert, because the indexing below relies on this count and would run past the array
        // if points were missing.
        ASSERT_EQ(Result.PathData.Num(), Case.Points);

        // Every point but a hit lies on the closed form at a whole step (the
        // last one at the end of the flight), times rising from 0.
        const int32 Flown = bHit ? Case.Points - 1 : Case.Points;
        for (int32 I = 0; I < Flown; ++I)
        {
            const FPredictProjectilePathPointData& Point = Result.PathData[I];
            // For the 0.33 s flight the last index is 7, which as a whole step would be 0.35; the
            // flight ends at 0.33 instead.
            const float T = I == Flown - 1 && !bHit ? Params.MaxSimTime : 0.05f * float(I);
            EXPECT_NEAR(Point.Time, T, 1e-5f) << "point " << I;
            EXPECT_VEC_NEAR(Point.Location, At(Params, GravityZ, T), 1e-3f);
            EXPECT_VEC_NEAR(Point.Velocity, Params.LaunchVelocity + FVector(0, 0, GravityZ * T), 1e-3f);
        }
        const FPredictProjectilePathPointData& Last = Result.PathData.Last();
        if (!bHit)
        {
            EXPECT_FALSE(Result.HitResult.bBlockingHit);
            // With nothing hit, the last destination is the end of the path itself.
            EXPECT_EQ(Result.LastTraceDestination.Location, Last.Location);
            EXPECT_EQ(Result.LastTraceDestination.Time, Last.Time);
            continue;
        }
        EXPECT_VEC_NEAR(Result.HitResult.ImpactPoint, Case.Impact, 0.05f);
        EXPECT_VEC_NEAR(Result.HitResult.ImpactNormal, Case.Normal, 1e-3f);
        // With a radius of 0 the projectile's centre and the point of contact are the same.
        EXPECT_EQ(Result.HitResult.Location, Result.HitResult.ImpactPoint);
        EXPECT_EQ(Last.Location, Result.HitResult.Location);
        EXPECT_NEAR(Last.Time, Case.HitTime, 1e-4f);
        EXPECT_VEC_NEAR(Last.Velocity, Params.LaunchVelocity + FVector(0, 0, GravityZ * Last.Time), 0.1f);
        // The hit belongs to the step that found it; the last trace went on
        // to that step's end.
        const FPredictProjectilePathPointData& BeforeHit = Result.PathData[Case.Points - 2];
        EXPECT_EQ(Result.HitResult.TraceStart, BeforeHit.Location);
        EXPECT_NEAR(Result.LastTraceDestination.Time, BeforeHit.Time + 0.05f, 1e-5f);
        EXPECT_EQ(Result.HitResult.TraceEnd, Result.LastTraceDestination.Location);
        EXPECT_VEC_NEAR(Result.LastTraceDestination.Location, At(Params, GravityZ, Result.LastTraceDestination.Time), 1e-3f);
        // The hit's Time is a fraction of its step, not seconds: for the crate (0.18 - 0.15) /
        // 0.05 = 0.6.
        EXPECT_NEAR(Result.HitResult.Time, (Last.Time - BeforeHit.Time) / 0.05f, 1e-3f);
    }
}

// Predicts three times with the same parameters and result object, so a changed answer can come
// only from where the crate is, or from hit data left over from the call before.
TEST_F(FProjectilePath, FollowsTheWorldAsItChanges)
{
    BuildRange();
    FPredictProjectilePathParams Params = Level();
    Params.bTraceWithChannel = true;
    Params.TraceChannel = ECC_Visibility;
    FPredictProjectilePathResult Result;
    ASSERT_TRUE(UGameplayStatics::PredictProjectilePath(Crate, Params, Result));
    EXPECT_EQ(Label(Result.HitResult), "Crate.Box");

    // Moved aside, the crate no longer stands in the way.
    Crate->SetActorLocation(FVector(100, 200, 80));
    ASSERT_TRUE(UGameplayStatics::PredictProjectilePath(Crate, Params, Result));
    EXPECT_EQ(Label(Result.HitResult), "Floor.Box");
    EXPECT_VEC_NEAR(Result.HitResult.ImpactPoint, FloorHit, 0.05f);

    // A falling crate is met where physics has put it: dropped from above the
    // range, it rests on the floor over X 190..210, where the path comes down
    // through Z 20.
    Crate->Box->SetCollisionProfileName(FName("PhysicsActor"));
    Crate->SetActorLocation(FVector(200, 0, 150));
    Crate->Box->SetSimulatePhysics(true);
    // The crate has 140 cm to fall and must have settled by now: its centre comes to rest near Z
    // 10 and its top near Z 20, which the path crosses at about X 202.
    Frames(180);
    ASSERT_TRUE(UGameplayStatics::PredictProjectilePath(Crate, Params, Result));
    EXPECT_EQ(Label(Result.HitResult), "Crate.Box");
    EXPECT_NEAR(Result.HitResult.ImpactPoint.Z, 20.0f, 0.6f);
    EXPECT_NEAR(Result.HitResult.ImpactNormal.Z, 1.0f, 1e-2f);
}

// Covers requests that are refused, then ones that are accepted with a limit: no time to fly, a
// radius, and too many steps.
TEST_F(FProjectilePath, UnusableRequestsGiveNoPath)
{
    BuildRange();
    struct FCase
    {
        const char* Name;
        std::function<void(FPredictProjectilePathParams&)> Adjust;
    };
    const float NaN = std::nanf("");
    const FCase Cases[] = {
        {"no frequency", [](FPredictProjectilePathParams& P) { P.SimFrequency = 0.0f; }},
        {"a negative frequency", [](FPredictProjectilePathParams& P) { P.SimFrequency = -20.0f; }},
        {"a NaN start", [NaN](FPredictProjectilePathParams& P) { P.StartLocation.X = NaN; }},
        {"an infinite velocity", [](FPredictProjectilePathParams& P) { P.LaunchVelocity.Z = INFINITY; }},
        {"a NaN time", [NaN](FPredictProjectilePathParams& P) { P.MaxSimTime = NaN; }},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FPredictProjectilePathParams Params = Level();
        Case.Adjust(Params);
        // Made anew for each case, so the count of 1 below belongs to this request alone.
        FLogCapture Log;
        FPredictProjectilePathResult Result;
        // A leftover point from an earlier use: a refused request must clear it and not just
        // return false.
        Result.AddPoint(FVector(1, 2, 3), FVector::ZeroVector, 9.0f);
        EXPECT_FALSE(UGameplayStatics::PredictProjectilePath(Crate, Params, Result));
        EXPECT_EQ(Result.PathData.Num(), 0);
        EXPECT_FALSE(Result.HitResult.bBlockingHit);
        EXPECT_EQ(Log.Count(TEXT("no path")), 1);
    }

    // Without a world there is nothing to fly through.
    FPredictProjectilePathResult Result;
    EXPECT_FALSE(UGameplayStatics::PredictProjectilePath(nullptr, Level(), Result));
    EXPECT_EQ(Result.PathData.Num(), 0);

    // No time to fly: the start alone.
    FPredictProjectilePathParams Params = Level();
    Params.MaxSimTime = 0.0f;
    // False here means that nothing was hit, not that the request was refused: the path still
    // holds its start.
    EXPECT_FALSE(UGameplayStatics::PredictProjectilePath(Crate, Params, Result));
    ASSERT_EQ(Result.PathData.Num(), 1);
    EXPECT_EQ(Result.PathData[0].Location, Params.StartLocation);

    // A radius is traced as a line, and said so.
    Params = Level();
    Params.ProjectileRadius = 5.0f;
    FLogCapture Log;
    EXPECT_TRUE(UGameplayStatics::PredictProjectilePath(Crate, Params, Result));
    // A swept sphere of radius 5 would touch down sooner, with its centre at Z 5 near X 220, so
    // landing on FloorHit shows that a line was traced.
    EXPECT_VEC_NEAR(Result.HitResult.ImpactPoint, FloorHit, 0.05f);
    EXPECT_EQ(Log.Count(TEXT("traced as a line")), 1);

    // Far more steps than a frame can take are flown as the most it can.
    Params = Level();
    Params.bTraceWithCollision = false;
    // This asks for 2 million steps; the path is held to 10000, plus the start.
    Params.SimFrequency = 1e6f;
    EXPECT_FALSE(UGameplayStatics::PredictProjectilePath(Crate, Params, Result));
    EXPECT_EQ(Result.PathData.Num(), 10001);
    // The steps get longer and the flight is not cut: 10000 steps of the requested length would
    // end at 0.01 s.
    EXPECT_EQ(Result.PathData.Last().Time, 2.0f);
}

// Nothing is predicted here, so the world needs neither the range nor BeginPlay.
TEST_F(FProjectilePath, ConstructorsSetUpTheTrace)
{
    AOverlapTestActor* Hand = SpawnProbe("Hand", FVector::ZeroVector);
    // The arguments are radius, start, velocity and time. Without a fifth one the path is flown
    // with no collision, at the default 20 steps a second and with no gravity override.
    const FPredictProjectilePathParams Plain(0.0f, FVector(1, 2, 3), FVector(4, 5, 6), 1.5f);
    EXPECT_FALSE(Plain.bTraceWithCollision);
    EXPECT_EQ(Plain.StartLocation, FVector(1, 2, 3));
    EXPECT_EQ(Plain.LaunchVelocity, FVector(4, 5, 6));
    EXPECT_EQ(Plain.MaxSimTime, 1.5f);
    EXPECT_EQ(Plain.SimFrequency, 20.0f);
    EXPECT_EQ(Plain.OverrideGravityZ, 0.0f);

    // The type of the fifth argument picks the kind of trace: an object type query here, a
    // collision channel further down. The actor after it goes on the ignore list.
    const FPredictProjectilePathParams ByObject(0.0f, FVector::ZeroVector, FVector::ZeroVector, 2.0f, ObjectTypeQuery1, Hand);
    EXPECT_TRUE(ByObject.bTraceWithCollision);
    EXPECT_FALSE(ByObject.bTraceWithChannel);
    EXPECT_EQ(ByObject.ObjectTypes, TArray<EObjectTypeQuery>{ObjectTypeQuery1});
    EXPECT_EQ(ByObject.ActorsToIgnore, TArray<AActor*>{Hand});

    const FPredictProjectilePathParams ByChannel(0.0f, FVector::ZeroVector, FVector::ZeroVector, 2.0f, ECC_Visibility);
    EXPECT_TRUE(ByChannel.bTraceWithCollision);
    EXPECT_TRUE(ByChannel.bTraceWithChannel);
    EXPECT_EQ(ByChannel.TraceChannel, ECC_Visibility);
    // No actor was passed, so the list stays empty and holds no null entry.
    EXPECT_EQ(ByChannel.ActorsToIgnore.Num(), 0);
}
} // namespace
