#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "World/Actor.h"

class UAudioComponent;
class UStaticMeshComponent;
class UTextRenderComponent;
class USoundWave;

// The instruction board. Each frame it reads the training step; a step other than the
// one it last saw (an earlier one too) rings the chime and counts on the player's score,
// then the step script writes the step's three lines and, on the step's first frame,
// switches the voice cue.
// Nothing else calls the board: it acts only from its own Tick.
UCLASS()
class LUMETRIX_VR_API AGX_TextActor : public AActor
{
    GENERATED_BODY(AGX_TextActor, AActor)
public:
    AGX_TextActor();
    ~AGX_TextActor() override;

    void Tick(float DeltaSeconds) override;

    UFUNCTION()
    void ClearTextLines();

    UFUNCTION()
    void SetTextLines(FString string1, FString string2, FString string3);

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    UTextRenderComponent* TextComp1 = nullptr;
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    UTextRenderComponent* TextComp2 = nullptr;
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    UTextRenderComponent* TextComp3 = nullptr;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    bool IsShow = false;

private:
    // The chime (index 0) and the voice cues SSound1..SSound40 (index n), as the step
    // script numbers them.
    UAudioComponent* GetCue(int32 Index) const;

    UPROPERTY(VisibleAnywhere)
    UStaticMeshComponent* WhiteBoard = nullptr;
    UPROPERTY(VisibleAnywhere)
    UStaticMeshComponent* BlackBoard = nullptr;

    UPROPERTY(VisibleAnywhere) UAudioComponent* SSoundSuccess = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound1 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound2 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound3 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound4 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound5 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound6 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound7 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound8 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound9 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound10 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound11 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound12 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound13 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound14 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound15 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound16 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound17 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound18 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound19 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound20 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound21 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound22 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound23 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound24 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound25 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound26 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound27 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound28 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound29 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound30 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound31 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound32 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound33 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound34 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound35 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound36 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound37 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound38 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound39 = nullptr;
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound40 = nullptr;
    // Kept for content; never built.
    UPROPERTY(VisibleAnywhere) UAudioComponent* SSound41 = nullptr;

    int32 TickCounter = 0;      // frames of the timed parts of steps 0 and 4
    bool IsSoundPlayed = false; // the current step's first-frame sounds have run
    int32 LastStatus = 0;       // the step seen at the last change

    // Member, subobject and sound of each audio component, in declaration order.
    struct FCueSlot
    {
        UAudioComponent* AGX_TextActor::*Member;
        const char* MemberName;
        const char* SubobjectName;
        const TCHAR* SoundPath;
    };
    static const FCueSlot CueSlots[];
};
