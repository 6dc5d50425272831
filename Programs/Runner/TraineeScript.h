#pragma once

// Trainee scripts: plain text, one command a line, '#' starts a comment.
// Parsing only checks what the text alone can tell (command words, argument
// shapes, numbers, ordering); names of actors, properties and input actions
// are checked against the loaded level before the first frame (ScriptBinding.h);
// each command's own words, check and run are its entry in ScriptCommands.h.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Runner
{
enum class EScriptOp : uint8_t
{
    Hmd,
    PlayArea,
    Wait,
    Head,
    Hand,
    Reach,
    Bring,
    Turn,
    Press,
    Release,
    Axis,
    Teleport,
    UntilStep,
    ExpectStep,
    ExpectProperty,
    ExpectResult,
    Set,
    Call,
};

enum class EScriptHand : uint8_t { Left, Right };

enum class ECompareOp : uint8_t { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

const char* CompareOpText(ECompareOp Op);

// ACTOR, ACTOR.COMPONENT or ACTOR.COMPONENT.MEMBER as written in the script.
struct FScriptRef
{
    std::string Actor;
    std::string Component; // empty when not named
    std::string Member;    // property or function (set/expect/call), empty otherwise

    std::string Text() const;
};

struct FScriptCommand
{
    EScriptOp Op = EScriptOp::Wait;
    int Line = 0;
    EScriptHand Hand = EScriptHand::Left;

    std::string Name;       // hmd device, input action or axis
    FScriptRef Target;      // reach/bring target, set/expect/call subject
    FScriptRef Held;        // bring: the part of the held object that moves to Target

    double Vec[3] = {0, 0, 0};   // head/hand position, playarea size (X, Y), teleport (X, Y)
    double Rot[3] = {0, 0, 0};   // hand: pitch, yaw, roll
    bool bHasRot = false;
    double Offset[3] = {0, 0, 0};
    double Yaw = 0;              // head yaw, turn yaw, teleport facing, axis value
    bool bHasYaw = false;
    double Pitch = 0;            // head pitch (looking up is positive)
    bool bHasPitch = false;

    int Frames = -1;             // wait N, over N, within N (-1: not given)
    int Step = 0;                // until/expect step N
    ECompareOp Compare = ECompareOp::Equal;
    std::vector<std::string> Values; // set/expect value tokens, call arguments

    std::string Source;          // the line as written, for messages
};

struct FScriptError
{
    std::string File;
    int Line = 0;
    std::string Message;

    std::string Text() const; // "FILE:LINE: message"
};

struct FTraineeScript
{
    std::string File;
    std::vector<FScriptCommand> Commands;
};

// Parses the whole text; every bad line adds an error (nothing stops at the first).
bool ParseTraineeScript(std::string_view Text, const std::string& File, FTraineeScript& Out, std::vector<FScriptError>& Errors);

// Reads and parses a file; an unreadable file is one error at line 0.
bool LoadTraineeScript(const std::string& Path, FTraineeScript& Out, std::vector<FScriptError>& Errors);

// A name as scripts write actors, components and members: letters, digits and '_',
// not starting with a digit.
bool IsScriptName(const std::string& Name);

// Splits one line into words: blanks separate, '#' outside quotes ends the line,
// "double quotes" keep blanks (\" and \\ escape). False with a message on an open quote.
bool TokenizeScriptLine(std::string_view Line, std::vector<std::string>& Words, std::string& Error);
}
