#pragma once

// The board's step script: for each training step the three instruction lines
// and the voice-cue actions of the step's first frame. The table is plain data
// (GX_StepScript.cpp); Run is the small piece of logic around it.

#include <array>
#include <cstdint>
#include <string_view>

namespace StepScript
{
    // Audio component indices on the board: 0 is the success chime
    // (SSoundSuccess), 1..40 are the voice cues SSound1..SSound40.
    inline constexpr int Chime = 0;
    inline constexpr int NumCues = 40;

    enum class EOp : std::uint8_t
    {
        Stop,           // Stop() on component Arg
        Play,           // Play(0.0) on component Arg
        SetTickCounter, // TickCounter := Arg
    };

    struct FOp
    {
        EOp Op;
        int Arg;
        friend constexpr bool operator==(FOp, FOp) = default;
    };

    inline constexpr int MaxOps = 4;

    // Lines and first-frame actions of one step (or of one timed phase of a step).
    struct FBlock
    {
        std::array<std::string_view, 3> Lines;
        std::array<FOp, MaxOps> Ops{};
        int NumOps = 0;
    };

    // What the board does in one frame.
    struct FFrame
    {
        bool bWritesLines = false;               // ClearTextLines, then the three lines
        std::array<std::string_view, 3> Lines;
        std::array<FOp, MaxOps> Sounds{};        // Stop / Play only, in order
        int NumSounds = 0;
        bool bSetsFinished = false;              // pawn's isFinished := true, before the sounds
    };

    // Steps 0 and 4 show an introduction while TickCounter < Limit, skip one frame
    // at the limit and then show the follow-up block.
    struct FTimedStep
    {
        int Status;
        int Limit;
        FBlock Intro;
        FBlock FollowUp;
    };
    const FTimedStep* FindTimedStep(int Status);

    inline constexpr int FinishedStep = 33;

    // The lines a step settles on: its block, or for a timed step the follow-up after the
    // introduction; null for a value without a block. Content waits for them to be shown.
    const std::array<std::string_view, 3>* Instruction(int Status);

    // One frame of the step script for the current Status. Updates the board's
    // TickCounter and IsSoundPlayed as the step demands and returns what to show
    // and play.
    FFrame Run(int Status, std::int32_t& TickCounter, bool& IsSoundPlayed);
}
