#pragma once

// A world per test, probes that touch things, and small meshes made in code, for the
// prop and floor tests.

#include "CoreMinimal.h"
#include "Assets/StaticMesh.h"
#include "Physics/BoxComponent.h"
#include "Physics/SphereComponent.h"
#include "VirtualReality/GX_DynamicActor.h"
#include "VirtualReality/GX_StaticActor.h"
#include "World/Actor.h"
#include "World/Pawn.h"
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

// A carryable 20 cm crate standing on its origin, with a touch box as the lab props
// have (the body itself reports no overlaps). It notes the world time of every touch of
// a fixed prop (the floor) and of every reset; its hand handler prepares the socket grip
// GripSocket (when set) as the equipment props do.
class APropTestCrate : public AGX_DynamicActor
{
    GENERATED_BODY(APropTestCrate, AGX_DynamicActor)
public:
    APropTestCrate();

    void ResetActorState() override;
    UFUNCTION() void OnTouchBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

    bool IsPickable() const { return m_isPickable; }

    UPROPERTY() UBoxComponent* Touch = nullptr;
    FName GripSocket;
    TArray<float> FloorTouches;
    TArray<float> Resets;
};

// A fixed prop with a 20 cm body that may be let fall.
class APropTestFixed : public AGX_StaticActor
{
    GENERATED_BODY(APropTestFixed, AGX_StaticActor)
public:
    APropTestFixed();
    UShapeComponent* GetShape() const { return shapeComp; }
};

// A pawn with a 10 cm ball for a body.
class APropTestPawn : public APawn
{
    GENERATED_BODY(APropTestPawn, APawn)
public:
    APropTestPawn();
    UPROPERTY() USphereComponent* Body = nullptr;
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
// The crates' and fixed props' mesh: a 20 cm cube standing on its origin, made once.
UStaticMesh* CrateMesh();

#ifndef EXPECT_VEC_NEAR
#define EXPECT_VEC_NEAR(A, B, Tol) EXPECT_TRUE((A).Equals((B), Tol)) << #A " = " << (A) << ", expected " << (B)
#endif
