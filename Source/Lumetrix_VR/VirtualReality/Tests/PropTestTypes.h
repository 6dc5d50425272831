#pragma once

// A world per test, probes that touch things, and small meshes made in code, for the
// prop and floor tests.

#include "CoreMinimal.h"
#include "Assets/StaticMesh.h"
#include "Physics/BoxComponent.h"
#include "World/Actor.h"
#include "World/World.h"

#include <gtest/gtest.h>

// An actor whose root is a box trigger "Box"; it counts the begin overlaps its box hears.
class APropTestProbe : public AActor
{
    GENERATED_BODY(APropTestProbe, AActor)
public:
    APropTestProbe();

    UFUNCTION() void OnBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

    UPROPERTY() UBoxComponent* Box = nullptr;
    TArray<UPrimitiveComponent*> Touched;
};

class FPropWorldTest : public ::testing::Test
{
protected:
    void SetUp() override { World = UWorld::CreateWorld(); }
    void TearDown() override
    {
        World->DestroyWorld();
        World = nullptr;
    }

    template <typename T>
    T* Spawn(const char* Name, const FTransform& Transform = FTransform::Identity)
    {
        FActorSpawnParameters Params;
        Params.Name = FName(Name);
        return Cast<T>(World->SpawnActor(T::StaticClass(), &Transform, Params));
    }
    APropTestProbe* SpawnProbe(const char* Name, const FVector& Location, const FVector& Extent = FVector(5.0f));

    void Frames(int32 Count)
    {
        for (int32 I = 0; I < Count; ++I)
        {
            World->Tick(World->FixedDeltaSeconds);
        }
    }
    float Now() const { return World->GetTimeSeconds(); }

    UWorld* World = nullptr;
};

// A mesh asset with one box of collision; with bStanding the box sits on the mesh's origin.
UStaticMesh* MakeBoxMesh(const FVector& Extent, bool bStanding = false);

#define EXPECT_VEC_NEAR(A, B, Tol) EXPECT_TRUE((A).Equals((B), Tol)) << #A " = " << (A) << ", expected " << (B)
