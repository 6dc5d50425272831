/*
 * Builds the instruction board and drives it from its own Tick. The constructor walks CueSlots to
 * make one audio component for each slot, and the same table feeds the property registration and
 * GetCue, so a slot's position is the cue number the step script uses. Tick reads the level's
 * step, handles a change of step first, then hands TickCounter and IsSoundPlayed to
 * StepScript::Run and carries out the frame it returns. That order matters: the change clears
 * IsSoundPlayed, and Run must see that in the same frame.
 */
#include "Training/GX_TextActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/Sound.h"
#include "Audio/AudioComponent.h"
#include "Audio/TextRenderComponent.h"
#include "Physics/StaticMeshComponent.h"
#include "Training/GX_LevelScriptActor.h"
#include "Training/GX_StepScript.h"
#include "VirtualReality/TP_VirtualRealityPawn_Motion.h"
#include "World/PlayerController.h"
#include "World/World.h"

#include <iterator>
#include <limits>

IMPLEMENT_CLASS(AGX_TextActor, LUMETRIX_VR_PACKAGE)

// Two pairs share an asset or take theirs out of numeric order (SSound34/35, SSound37/38):
// that is how the recordings were cut, keep it.
const AGX_TextActor::FCueSlot AGX_TextActor::CueSlots[] = {
    {&AGX_TextActor::SSoundSuccess, "SSoundSuccess", "AudioTestSuccess", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/FinishTask.FinishTask")},
    {&AGX_TextActor::SSound1, "SSound1", "AudioTest1", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v0.v0")},
    {&AGX_TextActor::SSound2, "SSound2", "AudioTest2", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v1.v1")},
    {&AGX_TextActor::SSound3, "SSound3", "AudioTest3", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v2.v2")},
    {&AGX_TextActor::SSound4, "SSound4", "AudioTest4", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v3.v3")},
    {&AGX_TextActor::SSound5, "SSound5", "AudioTest5", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v4.v4")},
    {&AGX_TextActor::SSound6, "SSound6", "AudioTest6", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v5.v5")},
    {&AGX_TextActor::SSound7, "SSound7", "AudioTest7", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v6.v6")},
    {&AGX_TextActor::SSound8, "SSound8", "AudioTest8", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v7.v7")},
    {&AGX_TextActor::SSound9, "SSound9", "AudioTest9", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v8.v8")},
    {&AGX_TextActor::SSound10, "SSound10", "AudioTest10", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v9.v9")},
    {&AGX_TextActor::SSound11, "SSound11", "AudioTest11", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v10.v10")},
    {&AGX_TextActor::SSound12, "SSound12", "AudioTest12", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v11.v11")},
    {&AGX_TextActor::SSound13, "SSound13", "AudioTest13", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v12.v12")},
    {&AGX_TextActor::SSound14, "SSound14", "AudioTest14", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v13.v13")},
    {&AGX_TextActor::SSound15, "SSound15", "AudioTest15", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v14.v14")},
    {&AGX_TextActor::SSound16, "SSound16", "AudioTest16", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v15.v15")},
    {&AGX_TextActor::SSound17, "SSound17", "AudioTest17", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v16.v16")},
    {&AGX_TextActor::SSound18, "SSound18", "AudioTest18", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/new_v17.new_v17")},
    {&AGX_TextActor::SSound19, "SSound19", "AudioTest19", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v18.v18")},
    {&AGX_TextActor::SSound20, "SSound20", "AudioTest20", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v19.v19")},
    {&AGX_TextActor::SSound21, "SSound21", "AudioTest21", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v20.v20")},
    {&AGX_TextActor::SSound22, "SSound22", "AudioTest22", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v21.v21")},
    {&AGX_TextActor::SSound23, "SSound23", "AudioTest23", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/vFix22.vFix22")},
    {&AGX_TextActor::SSound24, "SSound24", "AudioTest24", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/new_v24.new_v24")},
    {&AGX_TextActor::SSound25, "SSound25", "AudioTest25", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v25.v25")},
    {&AGX_TextActor::SSound26, "SSound26", "AudioTest26", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v26.v26")},
    {&AGX_TextActor::SSound27, "SSound27", "AudioTest27", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v27.v27")},
    {&AGX_TextActor::SSound28, "SSound28", "AudioTest28", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v27_5.v27_5")},
    {&AGX_TextActor::SSound29, "SSound29", "AudioTest29", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v28.v28")},
    {&AGX_TextActor::SSound30, "SSound30", "AudioTest30", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v29.v29")},
    {&AGX_TextActor::SSound31, "SSound31", "AudioTest31", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v30.v30")},
    {&AGX_TextActor::SSound32, "SSound32", "AudioTest32", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v31.v31")},
    {&AGX_TextActor::SSound33, "SSound33", "AudioTest33", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v32.v32")},
    {&AGX_TextActor::SSound34, "SSound34", "AudioTest34", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v33.v33")},
    {&AGX_TextActor::SSound35, "SSound35", "AudioTest35", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v33.v33")},
    {&AGX_TextActor::SSound36, "SSound36", "AudioTest36", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v34.v34")},
    {&AGX_TextActor::SSound37, "SSound37", "AudioTest37", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v36.v36")},
    {&AGX_TextActor::SSound38, "SSound38", "AudioTest38", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v35.v35")},
    {&AGX_TextActor::SSound39, "SSound39", "AudioTest39", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v37.v37")},
    {&AGX_TextActor::SSound40, "SSound40", "AudioTest40", TEXT("/Game/Test_Geometry/Test_Textures/Sounds/v38.v38")},
};
// Makes the members reachable by name, which is how the tests get at a cue. The private components
// are registered as visible only; the three text lines and IsShow can be edited.
void AGX_TextActor::RegisterReflection(TClassBuilder<AGX_TextActor>& C)
{
    REFLECT_PROPERTY(C, TextComp1, CPF_EditAnywhere | CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, TextComp2, CPF_EditAnywhere | CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, TextComp3, CPF_EditAnywhere | CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, IsShow, CPF_EditAnywhere | CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, WhiteBoard, CPF_VisibleAnywhere, EAccess::Private);
    REFLECT_PROPERTY(C, BlackBoard, CPF_VisibleAnywhere, EAccess::Private);
    for (const FCueSlot& Slot : CueSlots)
    {
        // Taking name and member pointer from one slot keeps them paired; a slot added to the
        // table is registered here without a further line.
        C.Property(Slot.MemberName, Slot.Member, CPF_VisibleAnywhere, EAccess::Private);
    }
    REFLECT_PROPERTY(C, SSound41, CPF_VisibleAnywhere, EAccess::Private);
    REFLECT_FUNCTION(C, ClearTextLines, {}, FUNC_Public | FUNC_Final);
    REFLECT_FUNCTION(C, SetTextLines, {"string1", "string2", "string3"}, FUNC_Public | FUNC_Final);
}

namespace
{
    // Makes one black text line and leaves attaching and placing it to the constructor, as the
    // first line must stay unattached. The placeholder shows until the first block is written;
    // BoardPlaceholders in the tests repeats these strings letter for letter.
    UTextRenderComponent* MakeLine(AGX_TextActor* Board, const char* Name, const char* Placeholder)
    {
        UTextRenderComponent* Line = Board->CreateDefaultSubobject<UTextRenderComponent>(Name);
        Line->SetRelativeScale3D(FVector(0.8f, 0.8f, 0.8f));
        Line->SetText(FString(Placeholder));
        Line->SetWorldSize(5.0f);
        Line->SetTextRenderColor(FColor(0, 0, 0, 255));
        return Line;
    }
}

AGX_TextActor::AGX_TextActor()
{
    // GetCue uses the script's numbers directly as indices, so the table needs 40 cues plus the
    // chime, 41 slots. Only the count is checked here: slots in the wrong order would still build
    // and play the wrong cue.
    static_assert(std::size(CueSlots) == StepScript::NumCues + 1, "the chime and every cue of the step script");
    PrimaryActorTick.bCanEverTick = true;

    // Looked up by the first construction (the class default object) only.
    static const TArray<USoundWave*> Sounds = [] {
        TArray<USoundWave*> Found;
        for (const FCueSlot& Slot : CueSlots)
        {
            // Added whatever the lookup gives, so that Sounds[n] still belongs to CueSlots[n] when
            // an asset is not found.
            Found.Add(ConstructorHelpers::FObjectFinder<USoundWave>(Slot.SoundPath).Object);
        }
        return Found;
    }();

    // The first line is the one unattached component, so it becomes the root.
    TextComp1 = MakeLine(this, "TextLine1", "Testline1");

    WhiteBoard = CreateDefaultSubobject<UStaticMeshComponent>("Whiteboard");
    WhiteBoard->SetupAttachment(TextComp1);
    BlackBoard = CreateDefaultSubobject<UStaticMeshComponent>("Blackboard");
    BlackBoard->SetupAttachment(TextComp1);

    TextComp2 = MakeLine(this, "TextLine2", "Textline2");
    TextComp2->SetupAttachment(TextComp1);
    TextComp2->SetRelativeLocation(FVector(0.0f, 0.0f, 2.0f));
    TextComp2->SetRelativeRotation(FRotator(0.0f, 180.0f, 0.0f));

    TextComp3 = MakeLine(this, "TextLine3", "Textline3");
    TextComp3->SetupAttachment(TextComp1);
    TextComp3->SetRelativeLocation(FVector(0.0f, 0.0f, 3.0f));
    TextComp3->SetRelativeRotation(FRotator(0.0f, 180.0f, 0.0f));

    for (int32 Index = 0; Index < Sounds.Num(); ++Index)
    {
        // Index 3, for example, makes the subobject AudioTest3, gives it Sounds[3] and stores it
        // in SSound3. Slots that share an asset still get components of their own, so stopping
        // SSound34 leaves SSound35 alone.
        UAudioComponent* Cue = CreateDefaultSubobject<UAudioComponent>(CueSlots[Index].SubobjectName);
        Cue->SetupAttachment(TextComp1);
        // Cues sound when the step script asks, not when the board registers.
        Cue->SetAutoActivate(false);
        Cue->SetSound(Sounds[Index]);
        this->*CueSlots[Index].Member = Cue;
    }

    TickCounter = 0;
    IsSoundPlayed = false;
    // 0 is also a real step: a first frame that finds the level at 40 counts as a change and rings
    // the chime, one that finds it at 0 does not.
    LastStatus = 0;
}

AGX_TextActor::~AGX_TextActor() = default;

// Follows the slot's member pointer, so GetCue(0) gives SSoundSuccess and GetCue(40) gives
// SSound40. Index must lie within 0..40, the range of the table.
UAudioComponent* AGX_TextActor::GetCue(int32 Index) const
{
    return this->*CueSlots[Index].Member;
}

void AGX_TextActor::ClearTextLines()
{
    TextComp1->SetText(FString());
    TextComp2->SetText(FString());
    TextComp3->SetText(FString());
}

void AGX_TextActor::SetTextLines(FString string1, FString string2, FString string3)
{
    TextComp1->SetText(string1);
    TextComp2->SetText(string2);
    TextComp3->SetText(string3);
}

void AGX_TextActor::Tick(float /*DeltaSeconds*/)
{
    // Every wait of the board is counted in frames, so neither the base Tick nor the
    // frame time is used.
    AGX_LevelScriptActor* Level = AGX_LevelScriptActor::FromWorld(GetWorld());
    if (!Level)
    {
        // Leaves before any state changes, so a change of step is still noticed on the first frame
        // that has our script actor.
        return;
    }

    // Stays null without a controller or when the controlled pawn is of another class. The board
    // still rings, plays and writes then; only the score, the error count and the finished flag
    // are skipped.
    ATP_VirtualRealityPawn_Motion* Pawn = nullptr;
    if (APlayerController* Controller = GetWorld()->GetFirstPlayerController())
    {
        Pawn = Cast<ATP_VirtualRealityPawn_Motion>(Controller->GetPawn());
    }

    const int32 Status = Level->Status;
    if (Status != LastStatus)
    {
        // Any change counts, back to an earlier step too; one missed for want of a
        // pawn is not made up later.
        SSoundSuccess->Play(0.0f);
        // Lets Run treat this as the first frame of the step and start its sounds. TickCounter is
        // not touched here; within a frame Run alone changes it.
        IsSoundPlayed = false;
        if (Pawn)
        {
            // Content may write any value into the count: it stops at the end of its range
            // instead of wrapping round to the other end.
            Pawn->Score += 3.0f;
            if (Pawn->Errors > std::numeric_limits<int32>::min())
            {
                Pawn->Errors -= 1;
            }
        }
        // Outside the pawn test, so a change is handled once. Going from 15 to 16 adds 3 to the
        // score in one frame; the next frame finds 16 on both sides and adds nothing.
        LastStatus = Status;
    }

    const StepScript::FFrame Frame = StepScript::Run(Status, TickCounter, IsSoundPlayed);
    if (Frame.bSetsFinished && Pawn)
    {
        Pawn->isFinished = true;
    }
    // Bounded by NumSounds, not by the array size: unused entries are zeroed, which reads as Stop
    // on component 0 and would cut off a chime just started.
    for (int32 Index = 0; Index < Frame.NumSounds; ++Index)
    {
        const StepScript::FOp& Op = Frame.Sounds[Index];
        UAudioComponent* Cue = GetCue(Op.Arg);
        // Run puts only Stop and Play into Sounds and deals with the tick counter itself, so
        // whatever is not Stop is Play.
        if (Op.Op == StepScript::EOp::Stop)
        {
            Cue->Stop();
        }
        else
        {
            Cue->Play(0.0f);
        }
    }
    // On a frame without lines, such as the one skipped at the limit of steps 0 and 4, the text
    // already on the board stays.
    if (Frame.bWritesLines)
    {
        ClearTextLines();
        SetTextLines(FString(Frame.Lines[0]), FString(Frame.Lines[1]), FString(Frame.Lines[2]));
    }
}
