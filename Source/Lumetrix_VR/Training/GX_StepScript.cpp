/*
 * Turns a training step into what one frame has to do: lines to show, sound actions to carry out
 * and whether to set the finished state. The texts and cues are constant tables, Rows for plain
 * steps and TimedSteps for the two that change their text after a number of frames. Run handles
 * one frame per call and keeps no state of its own; the caller owns TickCounter and IsSoundPlayed
 * and passes them back in. The caller also has to clear IsSoundPlayed when the step changes, since
 * a step entered with it set shows its lines without its sounds.
 */
#include "GX_StepScript.h"

#include <initializer_list>

namespace StepScript
{
namespace
{
    constexpr FOp Stop(int Cue) { return {EOp::Stop, Cue}; }
    constexpr FOp Play(int Cue) { return {EOp::Play, Cue}; }
    // Arg is a tick count here, not a cue. Step 3 uses it to start step 4 at 1001, whatever count
    // step 0 left behind.
    constexpr FOp Counter(int Value) { return {EOp::SetTickCounter, Value}; }
    constexpr FOp PlayChime{EOp::Play, Chime};

    // Packs a list of actions into the fixed array and counts them: {Stop(39), PlayChime, Play(3)}
    // gives NumOps 3. The tables are constexpr, so a list longer than Ops can hold fails to
    // compile instead of writing past the end.
    constexpr FBlock Block(std::initializer_list<FOp> Ops, std::array<std::string_view, 3> Lines)
    {
        FBlock B{Lines, {}, 0};
        for (const FOp& Op : Ops)
            B.Ops[B.NumOps++] = Op;
        return B;
    }

    // Ties a plain step to its block. The step is stored rather than taken from the position, so
    // gaps such as 4 and 23 need no filler rows.
    struct FRow
    {
        int Status;
        FBlock Block;
    };

    // Play and Stop are paired by hand across rows, as with Play(3) in step 1 and Stop(3) in step
    // 2. Cue numbers are not a fixed distance from the step (step 8 plays 11, step 24 plays 26),
    // so a changed Play needs its Stop changed too.
    constexpr FRow Row(int Status, std::initializer_list<FOp> Ops, std::array<std::string_view, 3> Lines)
    {
        return {Status, Block(Ops, Lines)};
    }

    // Steps 1..38 without the timed step 4; 23 has no block. The stop actions
    // name fixed cues, not whatever played last.
    constexpr FRow Rows[] = {
    Row(1, {Stop(39), PlayChime, Play(3)},
        {"Now pick up the dewar.",
         "",
         ""}),
    Row(2, {Stop(3), Play(4)},
        {"Uncap the liquid nitrogen dewar",
         "",
         ""}),
    Row(3, {Stop(4), Counter(1001), Play(5)},
        {"Then, pour liquid nitrogen into workstation.",
         "After adding nitrogen, recap the dewar.",
         ""}),
    Row(5, {Stop(6), PlayChime, Play(8)},
        {"Now pick up the ethane dispensing tip",
         "on the left side of the tank.",
         ""}),
    Row(6, {Stop(8), PlayChime, Play(9)},
        {"Place the ethane dispensing tip into the center cup of workstation.",
         "",
         ""}),
    Row(7, {Stop(9), PlayChime, Play(10)},
        {"Now, turn the small knob located on",
         "the backside of the tank to start dispensing.",
         "Ethane is flammable - be careful!"}),
    Row(8, {Stop(10), PlayChime, Play(11)},
        {"Keep filling until the ethane cup is",
         "100% full!",
         "Then, put the ethane dispensing tip back."}),
    Row(9, {Stop(11), PlayChime, Play(12)},
        {"Turn the small knob on the",
         "ethane tank to stop dispensing.",
         ""}),
    Row(10, {Stop(12), PlayChime, Play(13)},
        {"Now turn off the ethan tank completely ",
         "by turning the big knob clockwise.",
         ""}),
    Row(11, {Stop(13), PlayChime, Play(14)},
        {"Now, locate the petridish on the desk",
         " and remove the cover.",
         ""}),
    Row(12, {Stop(14), PlayChime, Play(15)},
        {"You can see the grid in the petri dish!",
         "Grab the tweezers",
         "on the desk."}),
    Row(13, {Stop(15), PlayChime, Play(16)},
        {"Pick up the grid with the",
         "tweezers, and",
         "don't forget to cover the petri dish!"}),
    Row(14, {Stop(16), PlayChime, Play(17)},
        {"Attach the tweezers to the plunger",
         "",
         ""}),
    Row(15, {Stop(17), PlayChime, Play(18)},
        {"Use the stylus to press the button that says ",
         " 'START PROCEDURE' on the Glacerix screen once",
         "to raise the plunger."}),
    Row(16, {Stop(18), PlayChime, Play(19)},
        {"Now, pick up your pipette!",
         "",
         ""}),
    Row(17, {Stop(19), PlayChime, Play(20)},
        {"Use the pipette to pick up your",
         "sample from the ",
         "yellow tube rack on the left."}),
    Row(18, {Stop(20), PlayChime, Play(21)},
        {"Open the side port on the",
         "right side of the Glacerix",
         ""}),
    Row(19, {Stop(21), PlayChime, Play(22)},
        {"Use the pipette to touch the grid",
         "at the bottom of tweezers",
         "through the side port."}),
    Row(20, {Stop(22), PlayChime, Play(23)},
        {"Grab the workstation",
         "",
         ""}),
    Row(21, {Stop(23), PlayChime},
        {"and put it on the workstation platform.",
         "",
         ""}),
    Row(22, {PlayChime, Play(24)},
        {"Use the stylus to press 'CONTINUE' once",
         "on the Glacerix screen",
         "to start blotting and plunging!"}),
    Row(24, {Stop(24), PlayChime, Play(26)},
        {"OK, now we are going to transfer your grid to a grid box for storage.",
         "Grab the tweezers and slowly detach it from the plunger.",
         "Make sure the grid is always submerged or close to the liquid nitrogen."}),
    Row(25, {Stop(26), PlayChime, Play(27)},
        {"Carefully insert the grid into the blue grid box",
         "that's already in the workstation.",
         ""}),
    Row(26, {Stop(27), PlayChime, Play(28)},
        {"Okay,",
         "fill the temporary storage dewar with",
         "with liquid nitrogen to cool it down."}),
    Row(27, {Stop(28), PlayChime, Play(29)},
        {"Pick up the large grid box tweezers",
         "and put them in the temporary storage dewar for cooldown.",
         ""}),
    Row(28, {Stop(29), PlayChime, Play(30)},
        {"Great! Now let's use the large liquid nitrogen storage dewar on the floor to your right.",
         "Uncap it and take out the plastic tube.",
         "The tube is used for storing grid boxes!"}),
    Row(29, {Stop(30), PlayChime, Play(31)},
        {"Quickly transfer the plastic tube into",
         "the temporary storage dewar.",
         ""}),
    Row(30, {Stop(31), PlayChime, Play(32)},
        {"Pick up your grid box from the workstation",
         "using the large, cooled down tweezers.",
         ""}),
    Row(31, {Stop(32), PlayChime, Play(33)},
        {"and quickly put it into the plastic tube ",
         "that's in the temporary storage dewar",
         ""}),
    Row(32, {Stop(33), PlayChime, Play(35)},
        {"We have reached the last step!",
         "Put the plastic tube back into the large storage dewar",
         "and recap it!"}),
    Row(33, {Stop(35), PlayChime, Play(36)},
        {"Thank you for finishing the Glacerix training!",
         "",
         "Keep practicing!"}),
    Row(34, {PlayChime, Play(38)},
        {"Then we need to wear the safty coat.",
         "It's located on your back side",
         "Touch the coat to equip it."}),
    Row(35, {PlayChime, Play(37)},
        {"Now put on the goggles.",
         "They will also prevent you from some dangerous conditions",
         "Again, safety first!"}),
    Row(36, {PlayChime, Play(39)},
        {"Pick up the workstation",
         "which is in the hood",
         "and put it on your desk!"}),
    Row(37, {PlayChime, Play(40)},
        {"Ok.",
         "Put the workstation back into the hood",
         ""}),
    Row(38, {PlayChime},
        {"Now let's clean the lab",
         "Put the highlighted device back into the wheeled cart",
         ""}),
    };

    // An entry holds the step, its limit, the intro block and the follow-up block. Step 0 counted
    // from 0 shows its intro for 1000 frames. Step 4 entered at 1001 shows its intro for 999
    // frames, from 1001 to 1999, spends the frame at 2000 on re-arming and shows the follow-up
    // from 2001 on.
    constexpr FTimedStep TimedSteps[] = {
        {0, 1000,
            Block({Play(1)},
                {"Welcome to our Pelmora Training Module!",
                 "In this section you will learn about the operation of the glacerix.",
                 "Let's begin!"}),
            Block({Play(2)},
                {"At the beginning,",
                 "you need to put on the gloves.",
                 "Safety first!"})},
        {4, 2000,
            Block({Stop(5), Play(6)},
                {"Now the workstation is cooled down.",
                 "It's time to add ethane to the workstation.",
                 "The green ethane tank is on the left."}),
            Block({},
                {"There are two knobs used to dispense the ethane.",
                 "First, rotate the large knob counter-clockwise.",
                 ""})},
    };

    // Runs a block's first-frame actions once per entry; a block without actions
    // leaves IsSoundPlayed as it is.
    void FirstFrameActions(const FBlock& B, FFrame& Out, std::int32_t& TickCounter, bool& IsSoundPlayed)
    {
        // An empty block returns before the flag is set. The follow-up of step 4 has no actions,
        // so the flag stays false after the re-arm.
        if (IsSoundPlayed || B.NumOps == 0)
            return;
        for (int i = 0; i < B.NumOps; ++i)
        {
            // Counter changes act at once and are not handed on, so step 3 leaves only two entries
            // in Out.Sounds, Stop(4) and Play(5).
            if (B.Ops[i].Op == EOp::SetTickCounter)
                TickCounter = B.Ops[i].Arg;
            else
                Out.Sounds[Out.NumSounds++] = B.Ops[i];
        }
        IsSoundPlayed = true;
    }

    void ShowLines(const FBlock& B, FFrame& Out)
    {
        Out.bWritesLines = true;
        Out.Lines = B.Lines;
    }

    // The block of a plain step (1..38 without 4 and 23), null for anything else.
    const FBlock* FindBlock(int Status)
    {
        for (const FRow& R : Rows)
            if (R.Status == Status)
                return &R.Block;
        return nullptr;
    }
}

// Finds 0 and 4 only; null means the step is not timed.
const FTimedStep* FindTimedStep(int Status)
{
    for (const FTimedStep& T : TimedSteps)
        if (T.Status == Status)
            return &T;
    return nullptr;
}

// For a timed step this is the follow-up text, not the intro. Null for 23, below 0 and above 38.
// The pointer goes into a constant table, so it stays valid.
const std::array<std::string_view, 3>* Instruction(int Status)
{
    if (const FTimedStep* T = FindTimedStep(Status))
        return &T->FollowUp.Lines;
    const FBlock* B = FindBlock(Status);
    return B ? &B->Lines : nullptr;
}

FFrame Run(int Status, std::int32_t& TickCounter, bool& IsSoundPlayed)
{
    FFrame Out;
    // Timed steps are looked up first, so a row for 0 or 4 in Rows would never be used.
    if (const FTimedStep* T = FindTimedStep(Status))
    {
        if (TickCounter < T->Limit)
        {
            ShowLines(T->Intro, Out);
            ++TickCounter;
            FirstFrameActions(T->Intro, Out, TickCounter, IsSoundPlayed);
        }
        else if (TickCounter == T->Limit)
        {
            // One frame without change re-arms the sound for the follow-up.
            IsSoundPlayed = false;
            // Moves past the limit, or the next frame would land in this branch again and the
            // follow-up would never show.
            TickCounter = T->Limit + 1;
        }
        else
        {
            // The counter no longer rises here, so the follow-up stays until the step or the
            // counter is changed from outside.
            ShowLines(T->FollowUp, Out);
            FirstFrameActions(T->FollowUp, Out, TickCounter, IsSoundPlayed);
        }
        return Out;
    }
    if (const FBlock* B = FindBlock(Status))
    {
        // Decided on each frame of a plain step, not just the first, because it does not depend on
        // IsSoundPlayed.
        Out.bSetsFinished = Status == FinishedStep;
        FirstFrameActions(*B, Out, TickCounter, IsSoundPlayed);
        ShowLines(*B, Out);
    }
    // A step in neither table, such as 23, returns the frame as constructed and leaves TickCounter
    // and IsSoundPlayed alone.
    return Out;
}
}
