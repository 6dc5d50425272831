// The summary at the end of a session: the trainee's standing as the pawn keeps it, whether
// and when the procedure was complete, the session's length and what its frames cost.

#include "Runner/SessionRunner.h"

#include "Runner/ValueText.h"

#include "World/Actor.h"

namespace Runner
{
void FSessionRunner::EmitSummary()
{
    AActor* Pawn = World ? GetPawn() : nullptr;
    Summary.Step = CurrentStep();
    Summary.Score = ReadProperty<float>(Pawn, "Score", 0.0f);
    Summary.Errors = ReadProperty<int32>(Pawn, "Errors", 0);
    Summary.bIsFinished = ReadProperty<bool>(Pawn, "isFinished", false);
    // A pawn that keeps no score (the gamepad pawn) has none to print, not a score of 0.
    const bool bScored = Pawn && Pawn->GetClass()->FindPropertyByName(FName("Score"));
    auto Scored = [bScored](auto Value) { return bScored ? FSessionLog::FEvent(Value) : FSessionLog::FEvent(); };
    // A level whose script cannot say the procedure is complete has neither answer.
    const bool bCanComplete = Observer && Observer->CanComplete();
    Summary.CompleteSeconds = Observer ? Observer->CompletedAt() : std::nullopt;
    Log.Emit("summary", Frames, Time(),
             {{"step", Summary.Step ? FSessionLog::FEvent(*Summary.Step) : FSessionLog::FEvent()},
              {"Score", Scored(Summary.Score)},
              {"Errors", Scored(Summary.Errors)},
              {"isFinished", Scored(Summary.bIsFinished)},
              {"complete", bCanComplete ? FSessionLog::FEvent(Summary.CompleteSeconds.has_value()) : FSessionLog::FEvent()},
              {"completeSeconds", Summary.CompleteSeconds ? FSessionLog::FEvent(*Summary.CompleteSeconds) : FSessionLog::FEvent()},
              {"frames", Frames},
              {"rate", Options.Rate},
              {"trainingSeconds", Time()},
              {"wallSeconds", WallSeconds},
              {"frameMeanUs", Summary.FrameCosts.Mean()},
              {"frameP99Us", Summary.FrameCosts.Percentile(99)}});
}
}
