#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_StaticActor.h"

class UAudioComponent;
class UBoxComponent;
class UMaterial;
class UPrimitiveComponent;
class UStaticMeshComponent;
struct FHitResult;

// The plunge-freezing instrument on the bench: a body with a rising and sinking workstation
// platform, a plunger the grid tweezers clamp to, two pairs of blotting arms, a door and a
// touch screen whose buttons answer only to the stylus. The start button raises the plunger,
// the continue button raises the platform; then a frame-counted sequence blots, plunges and
// sinks. All heights are world heights, so the level's placement decides them.
UCLASS()
class LUMETRIX_VR_API AGX_GlacerixActor : public AGX_StaticActor
{
    GENERATED_BODY(AGX_GlacerixActor, AGX_StaticActor)
public:
    AGX_GlacerixActor();
    ~AGX_GlacerixActor() override;

    void Tick(float DeltaSeconds) override;

    // The platform the workstation snaps onto (its socket "workstationSocket1").
    UStaticMeshComponent* GetWorkstationHolder() const { return WorkstationHolder; }

    UFUNCTION()
    void MoveWorkstationHolder(float F);
    // The continue button and the door button.
    UFUNCTION()
    void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
    // One plunger step, as Tick makes every frame while the plunger moves.
    UFUNCTION()
    void PlungerDelay();
    UFUNCTION()
    void SetInteractableByRotation(UStaticMeshComponent* SM_Mesh);
    UFUNCTION()
    void TouchScreen(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                     int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
    // The start button.
    UFUNCTION()
    void TurnOnMachine(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                       int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

    UPROPERTY(BlueprintReadWrite)
    UStaticMeshComponent* WorkstationHolder = nullptr;

    UPROPERTY(VisibleAnywhere)
    UStaticMeshComponent* Door = nullptr;

    UPROPERTY(VisibleAnywhere)
    UBoxComponent* Plunger_Collider = nullptr;

    // The tweezers clamp to its socket "Plunger_Socket_T".
    UPROPERTY(BlueprintReadWrite)
    UStaticMeshComponent* Plunger = nullptr;

    // The continue button.
    UPROPERTY(BlueprintReadWrite)
    UBoxComponent* TestButton_Collider = nullptr;

    UPROPERTY(BlueprintReadWrite)
    UBoxComponent* Pen_Collider = nullptr;

    // The start button.
    UPROPERTY(BlueprintReadWrite)
    UBoxComponent* PowerButton_Collider = nullptr;

    UPROPERTY(VisibleAnywhere)
    UAudioComponent* PlungerSound = nullptr;

    UPROPERTY(VisibleAnywhere)
    UAudioComponent* Holder_Sound = nullptr;

    UPROPERTY(VisibleAnywhere)
    UAudioComponent* Blotter_Sound = nullptr;

    UPROPERTY(VisibleAnywhere)
    UAudioComponent* Button_Sound = nullptr;

    // A stylus press on the continue or door button at the step that asks for it; for content.
    UPROPERTY(BlueprintReadWrite)
    bool isButtonTouched = false;

protected:
    // Needs a mesh from content before it reports touches.
    UPROPERTY(VisibleAnywhere)
    UStaticMeshComponent* Screen = nullptr;

    UPROPERTY(VisibleAnywhere)
    UStaticMeshComponent* InnerHolder = nullptr;

    UPROPERTY(VisibleAnywhere)
    UStaticMeshComponent* InnerHolder_LeftU = nullptr;

    UPROPERTY(VisibleAnywhere)
    UStaticMeshComponent* InnerHolder_RightU = nullptr;

    UPROPERTY(VisibleAnywhere)
    UStaticMeshComponent* InnerHolder_LeftD = nullptr;

    UPROPERTY(VisibleAnywhere)
    UStaticMeshComponent* InnerHolder_RightD = nullptr;

    UPROPERTY(VisibleAnywhere)
    UStaticMeshComponent* Bottom_Cover = nullptr;

    UPROPERTY(VisibleAnywhere)
    UBoxComponent* WorkstationHolder_Collider = nullptr;

    // The door button: it only beeps.
    UPROPERTY(VisibleAnywhere)
    UBoxComponent* Door_Collider = nullptr;

    // Pictures content may show on the screen.
    UPROPERTY(EditAnywhere)
    UMaterial* MainMaterial = nullptr;

    UPROPERTY(EditAnywhere)
    UMaterial* OptionMaterial = nullptr;

    UPROPERTY(EditAnywhere)
    AActor* ACT = nullptr;

    // One frame's move of the plunger and of the platform, with the stops and steps they make.
    void StepPlunger();
    void StepHolder();
    // The four blotting parts by Upper (the upper arms) and Lower (the pads) degrees of roll.
    void TurnBlottingArms(float Upper, float Lower);

    bool bIsPlungerMoving = false;
    bool bIsHolderMoving = false;
    // The direction of each part's next run.
    bool bIsHolderRising = true;
    bool bIsPlungerLowering = false;
    // 1 while a rising plunger may still complete the raise step.
    int32 PlungerStepArmed = 1;
    // Frames of the blot-and-plunge sequence; never reset, so it runs once per level.
    int32 SequenceFrame = 0;
};
