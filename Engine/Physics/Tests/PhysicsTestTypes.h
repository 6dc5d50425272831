#pragma once

// Actors the collision and physics tests play with, and a fixture that gives
// each test a fresh world.

#include "CoreMinimal.h"
#include "Physics/BoxComponent.h"
#include "Physics/PrimitiveComponent.h"
#include "World/Actor.h"
#include "World/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Every overlap event the recorders saw, in order:
// "begin Self.Comp Other.Comp" / "end Self.Comp Other.Comp".
std::vector<std::string>& OverlapEvents();

// An actor whose root is a box "Box" (a trigger by default). Every primitive
// component added with Add() reports its overlap events to OverlapEvents().
class AOverlapTestActor : public AActor
{
    GENERATED_BODY(AOverlapTestActor, AActor)

public:
    AOverlapTestActor();

    template <typename T>
    T* Add(const char* Name, USceneComponent* Parent = nullptr)
    {
        T* Component = NewObject<T>(this, T::StaticClass(), FName(Name));
        Listen(Component);
        if (Parent)
        {
            Component->SetupAttachment(Parent);
        }
        Component->RegisterComponent();
        return Component;
    }
    void Listen(UPrimitiveComponent* Component);

    UFUNCTION() void OnBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
    UFUNCTION() void OnEnd(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
        int32 OtherBodyIndex);

    UPROPERTY() UBoxComponent* Box = nullptr;
    // Run after recording each begin / end event of this actor's components.
    std::function<void(UPrimitiveComponent* Self, UPrimitiveComponent* Other)> OnBeginHook;
    std::function<void(UPrimitiveComponent* Self, UPrimitiveComponent* Other)> OnEndHook;
};

class FPhysicsTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    AOverlapTestActor* SpawnProbe(const char* Name, const FVector& Location, const FVector& Extent = FVector(10.0f));
    void Frames(int32 Count)
    {
        for (int32 I = 0; I < Count; ++I)
        {
            World->Tick(World->FixedDeltaSeconds);
        }
    }
    // The events recorded so far, then forgets them.
    std::vector<std::string> TakeEvents();

    UWorld* World = nullptr;
};

#define EXPECT_VEC_NEAR(A, B, Tol) EXPECT_TRUE((A).Equals((B), Tol)) << #A " = " << (A) << ", expected " << (B)
