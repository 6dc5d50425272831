#pragma once

// Small actors and components the scene and world tests play with, and a fixture that
// gives each test a fresh world.

#include "CoreMinimal.h"
#include "Scene/SceneComponent.h"
#include "World/Actor.h"
#include "World/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Every life-cycle call of the test actors, in order: "Name:Event".
std::vector<std::string>& TestEvents();

// A scene component with one socket, "Socket", at (10, 0, 0) yaw 90; it records every
// transform hook with the world locations of itself and its first child at that moment.
class UTestSocketComponent : public USceneComponent
{
    GENERATED_BODY(UTestSocketComponent, USceneComponent)

public:
    bool DoesSocketExist(FName InSocketName) const override { return InSocketName == FName("Socket"); }
    FTransform GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace = RTS_World) const override;

    struct FHookCall
    {
        FVector Own;
        FVector FirstChild;
    };
    std::vector<FHookCall> HookCalls;
    int32 AttachmentChanges = 0;

protected:
    void OnUpdateTransform(EUpdateTransformFlags Flags, ETeleportType Teleport) override;
    void OnAttachmentChanged() override { ++AttachmentChanges; }
};

// An actor with a root scene component "Root"; records its life cycle in TestEvents().
class ATestActor : public AActor
{
    GENERATED_BODY(ATestActor, AActor)

public:
    ATestActor();

    void OnConstruction(const FTransform& Transform) override;
    void BeginPlay() override;
    void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
    void Tick(float DeltaSeconds) override;
    void Destroyed() override;

    UFUNCTION() void Ping(AActor* From);
    UFUNCTION() void Count();

    UPROPERTY() USceneComponent* Root = nullptr;
    UPROPERTY() AActor* Target = nullptr;
    UPROPERTY() int32 Side = 0;
    int32 Pings = 0;
    AActor* LastPingFrom = nullptr;
    int32 Counts = 0;
    // Run once from the next Tick (then cleared).
    std::function<void(ATestActor&)> OnTick;
    std::function<void(ATestActor&)> OnCount;
    std::function<void(ATestActor&)> OnBeginPlay;
    int32 SideAtConstruction = -1;
    int32 SideAtBeginPlay = -1;
};

// Builds its components the way the instruction board does: the first one has no
// parent and the others hang under it; no root is set explicitly.
class ATestBoardActor : public AActor
{
    GENERATED_BODY(ATestBoardActor, AActor)

public:
    ATestBoardActor();
    UPROPERTY() USceneComponent* Line1 = nullptr;
    UPROPERTY() USceneComponent* Line2 = nullptr;
};

// The first component made is attached to the second: the root is the second.
class ATestLateRootActor : public AActor
{
    GENERATED_BODY(ATestLateRootActor, AActor)

public:
    ATestLateRootActor();
    UPROPERTY() USceneComponent* First = nullptr;
    UPROPERTY() USceneComponent* Second = nullptr;
};

class FWorldTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    template <typename T = ATestActor>
    T* Spawn(const FVector& Location = FVector::ZeroVector, const FRotator& Rotation = FRotator::ZeroRotator)
    {
        return World->SpawnActor<T>(Location, Rotation);
    }
    // A registered scene component of Owner, not attached.
    template <typename T = USceneComponent>
    T* NewComponent(AActor* Owner)
    {
        T* Component = NewObject<T>(Owner);
        Component->RegisterComponent();
        return Component;
    }
    void Frames(int32 Count)
    {
        for (int32 I = 0; I < Count; ++I)
        {
            World->Tick(World->FixedDeltaSeconds);
        }
    }

    UWorld* World = nullptr;
};

// Expect two vectors / rotators to agree within a small tolerance, printing both.
#define EXPECT_VEC(A, B) EXPECT_TRUE((A).Equals((B), 1e-3f)) << #A " = " << (A) << ", expected " << (B)
#define EXPECT_ROT(A, B) EXPECT_TRUE((A).Equals((B), 1e-2f)) << #A " = " << (A) << ", expected " << (B)
