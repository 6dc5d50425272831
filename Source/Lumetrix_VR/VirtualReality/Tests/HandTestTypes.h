#pragma once

// Props the hand tests reach for, and a fixture with a fresh world (the props' one), a player
// controller (the rumble goes through it) and no headset unless a test sets one.

#include "CoreMinimal.h"
#include "Physics/BoxComponent.h"
#include "VirtualReality/GX_StaticActor.h"
#include "VirtualReality/TP_InteractionInterface.h"
#include "VirtualReality/TP_MotionController.h"
#include "VirtualReality/Tests/PropTestTypes.h"
#include "World/Actor.h"
#include "World/PlayerController.h"
#include "World/World.h"
#include "XR/XRSystem.h"

#include <gtest/gtest.h>

#include <vector>

class UStaticMeshComponent;

// Behaves as a grabbable prop: hangs itself on the hand's mesh when picked up, lets go when
// dropped and puts the hand's default grip pose back.
class AHandTestProp : public AActor, public ITP_InteractionInterface
{
    GENERATED_BODY(AHandTestProp, AActor)
public:
    AHandTestProp();
    void Pickup_Implementation(USceneComponent* AttachTo) override;
    void Drop_Implementation() override;

    UPROPERTY() UBoxComponent* Body = nullptr;
    int32 Pickups = 0;
    int32 Drops = 0;
    USceneComponent* HeldBy = nullptr;
};

// Something in reach that does not speak the interaction interface.
class AHandTestPlainActor : public AActor
{
    GENERATED_BODY(AHandTestPlainActor, AActor)
public:
    AHandTestPlainActor();
    UPROPERTY() UBoxComponent* Body = nullptr;
};

// A fixed prop the hand turns rather than carries, as the ethane tank's knobs: it never hangs on
// the hand.
class AHandTestKnob : public AGX_StaticActor, public ITP_InteractionInterface
{
    GENERATED_BODY(AHandTestKnob, AGX_StaticActor)
public:
    AHandTestKnob();
    void Pickup_Implementation(USceneComponent*) override { ++Pickups; }
    void Drop_Implementation() override { ++Drops; }
    int32 Pickups = 0;
    int32 Drops = 0;
};

// A slot that, like the lab's holders, takes a test prop that enters it onto itself.
class AHandTestHolder : public AActor
{
    GENERATED_BODY(AHandTestHolder, AActor)
public:
    AHandTestHolder();
    UFUNCTION() void OnSlotOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                                        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
    UPROPERTY() UBoxComponent* Slot = nullptr;
};

// A small static mesh (a 10-unit cube once it has the cube mesh) and a box beside it, either of
// which a test may let loose.
class AHandTestPhysicsThing : public AActor
{
    GENERATED_BODY(AHandTestPhysicsThing, AActor)
public:
    AHandTestPhysicsThing();
    FVector GetTouchPoint() const;
    UPROPERTY() USceneComponent* Root = nullptr;
    UPROPERTY() UStaticMeshComponent* Mesh = nullptr;
    UPROPERTY() UBoxComponent* Box = nullptr;
};

// A block of world-static level geometry (a floor, a ledge) that blocks everything.
class AHandTestBlock : public AActor
{
    GENERATED_BODY(AHandTestBlock, AActor)
public:
    AHandTestBlock();
    UPROPERTY() UBoxComponent* Box = nullptr;
};

// A hand as the pawn spawns one: its side is set before the spawn finishes, so construction and
// BeginPlay see it.
ATP_MotionController* SpawnHandIn(UWorld* World, EControllerHand Side, const FTransform& Transform);

class FHandTest : public FPropWorldTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    // A fresh world for the next case of a table.
    void Restart()
    {
        TearDown();
        SetUp();
    }

    ATP_MotionController* SpawnHand(EControllerHand Side, const FVector& Location);
    template <typename T>
    T* SpawnProp(const FVector& Location)
    {
        return World->SpawnActor<T>(Location, FRotator::ZeroRotator);
    }
    AHandTestBlock* SpawnBlock(const FVector& Centre, const FVector& HalfExtent);
    // A 10 m square floor with its top at Z 0 and the navigation bounds around it.
    void BuildFloorLevel();
    void StartPlay() { World->BeginPlay(); }
    void DestroyPlayer();
    static FVector SphereCentre(const ATP_MotionController* Hand);
    // Carries Mover in 2 cm steps, a frame each, until Part's centre is at To, so that Part
    // passes into everything on the way as a real hand (or a carried prop) would.
    void CarryTo(AActor* Mover, const USceneComponent* Part, const FVector& To);
    // The intensities rumbled so far, then forgets them.
    std::vector<float> TakeRumbles();

    APlayerController* Player = nullptr;
};
