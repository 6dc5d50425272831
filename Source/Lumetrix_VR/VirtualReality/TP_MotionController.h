#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "Physics/HitResult.h"
#include "VirtualReality/Grip_Code.h"
#include "World/Actor.h"
#include "XR/XRTypes.h"

class UArrowComponent;
class UHapticFeedbackEffect_Base;
class UMaterial;
class UMaterialInstance;
class UMotionControllerComponent;
class UPrimitiveComponent;
class USceneComponent;
class USkeletalMeshComponent;
class USphereComponent;
class USplineComponent;
class USplineMeshComponent;
class UStaticMesh;
class UStaticMeshComponent;
class USteamVRChaperoneComponent;

// One of the trainee's hands: follows its tracked controller, takes hold of the nearest thing in
// reach that speaks the interaction interface, shows its grip, rumbles, and carries the teleport
// aim (arc, destination marker and play-area outline).
UCLASS()
class LUMETRIX_VR_API ATP_MotionController : public AActor
{
    GENERATED_BODY(ATP_MotionController, AActor)

public:
    ATP_MotionController();
    ~ATP_MotionController() override;

    void OnConstruction(const FTransform& Transform) override;
    void BeginPlay() override;
    void Tick(float DeltaSeconds) override;

    // --- Grabbing -------------------------------------------------------------------------
    UFUNCTION(BlueprintCallable)
    void GrabActor();
    UFUNCTION(BlueprintCallable)
    void ReleaseActor();
    // The nearest overlapping actor that implements the interaction interface; null when none.
    UFUNCTION(BlueprintCallable, BlueprintPure)
    AActor* GetActorNearHand() const;
    UFUNCTION(BlueprintCallable)
    bool GetIsGrabActor();
    UFUNCTION(BlueprintCallable)
    void UpdateHandAnimation();
    UFUNCTION(BlueprintCallable)
    void RumbleController(float Intensity);
    UFUNCTION()
    void OnComponentBeginOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                                 int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

    // --- Teleport aim ---------------------------------------------------------------------
    UFUNCTION(BlueprintCallable)
    void ActivateTeleporter();
    UFUNCTION(BlueprintCallable)
    void DisableTeleporter();
    UFUNCTION(BlueprintCallable)
    void ClearArc();
    // Throws the aim and projects its landing point onto the nav mesh; the outputs are written
    // only when that works.
    UFUNCTION(BlueprintCallable)
    bool TraceTeleportDestination(TArray<FVector>& TracePoints, FVector& NavMeshLocation, FVector& TraceLocation);
    UFUNCTION(BlueprintCallable)
    void UpdateArcSpline(bool FoundValidLocation, TArray<FVector> SplinePoints);
    UFUNCTION(BlueprintCallable)
    void UpdateArcEndPoint(bool ValidLocationFound, FVector NewLocation);
    // Where the pawn must stand so that the headset ends up over the destination marker.
    UFUNCTION(BlueprintCallable, BlueprintPure)
    void GetTeleportDestination(FVector& MyLocation, FRotator& MyRotation);
    UFUNCTION(BlueprintCallable)
    void SetupRoomScaleOutline();
    UFUNCTION(BlueprintCallable)
    void UpdateRoomScaleOutline();

    // Read-only views for the pawn and for tests.
    UMotionControllerComponent* GetMotionController() const { return MotionController; }
    USkeletalMeshComponent* GetHandMesh() const { return HandMesh; }
    UArrowComponent* GetArcDirection() const { return ArcDirection; }
    USplineComponent* GetArcSpline() const { return ArcSpline; }
    UStaticMeshComponent* GetArcEndPoint() const { return ArcEndPoint; }
    UStaticMeshComponent* GetTeleportCylinder() const { return TeleportCylinder; }
    UStaticMeshComponent* GetRing() const { return Ring; }
    UStaticMeshComponent* GetArrow() const { return Arrow; }
    UStaticMeshComponent* GetRoomScaleMesh() const { return RoomScaleMesh; }
    const TArray<USplineMeshComponent*>& GetSplineMeshes() const { return SplineMeshes; }
    EGrip_Code GetCurrentGripState() const { return CurrentGripState; }
    AActor* GetAttachedActor() const { return AttachedActor; }
    const TArray<float>& GetCurrentHandGesture() const { return CurrentHandGesture; }
    bool IsTeleporterActive() const { return bIsTeleporterActive; }
    bool IsValidTeleportDestination() const { return bIsValidTeleportDestination; }
    bool IsRoomScale() const { return bIsRoomScale; }
    FRotator GetInitialControllerRotation() const { return InitialControllerRotation; }
    FRotator GetTeleportRotation() const { return TeleportRotation; }

private:
    // While the teleporter is active, the player pawn writes the facing chosen for after the
    // teleport (TeleportRotation) every frame, as content may through reflection.
    friend class ATP_VirtualRealityPawn_Motion;

    UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
    USceneComponent* RootScene = nullptr;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
    UMotionControllerComponent* MotionController = nullptr;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
    USkeletalMeshComponent* HandMesh = nullptr;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
    UArrowComponent* ArcDirection = nullptr;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
    USplineComponent* ArcSpline = nullptr;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
    UStaticMeshComponent* ArcEndPoint = nullptr;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
    UStaticMeshComponent* TeleportCylinder = nullptr;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
    UStaticMeshComponent* Ring = nullptr;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
    UStaticMeshComponent* Arrow = nullptr;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
    UStaticMeshComponent* RoomScaleMesh = nullptr;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
    USteamVRChaperoneComponent* SteamVRChaperone = nullptr;

    UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
    EGrip_Code CurrentGripState = EGrip_Code::Open;
    UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
    AActor* AttachedActor = nullptr;
    UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
    bool bIsTeleporterActive = false;
    UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
    TArray<USplineMeshComponent*> SplineMeshes;
    UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
    bool bLastFrameValidDestination = false;
    UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
    bool bIsRoomScale = false;
    UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
    FVector TeleportDestination = FVector::ZeroVector;
    UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
    bool bIsValidTeleportDestination = false;
    UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
    bool bWantsToGrip = false;
    UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
    FRotator TeleportRotation = FRotator::ZeroRotator;
    UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
    float TeleportLaunchVelocity = 900.0f;
    UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
    FRotator InitialControllerRotation = FRotator::ZeroRotator;
    UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
    UHapticFeedbackEffect_Base* VRHapticEffect = nullptr;
    UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
    UStaticMesh* BeamMesh = nullptr;
    UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
    UMaterial* BeamMaterial = nullptr;
    UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
    UMaterialInstance* GloveMaterial = nullptr;

    float HandScale = 0.8f;
    TArray<float> CurrentHandGesture;

    // The first world-static surface within 200 units below From; false when there is none.
    bool FindFloorBelow(const FVector& From, FVector& OutFloor);

public:
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
    USphereComponent* GrabShpere = nullptr;
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    EControllerHand Hand = EControllerHand::Left;

    // The pose used while gripping; props write it (always two values) to prepare their grip.
    TArray<float> GripHandGesture;
    // Holding or gripping; props read and write it.
    bool bIsHolding = false;
};
