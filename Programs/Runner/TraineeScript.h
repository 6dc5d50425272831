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

struct FTraineeScript;

// The commands of a script. Each is kept as its line of the script's text and parsed
// again whenever it is read, so a script takes a small multiple of its text in memory
// however short its lines are.
class FScriptCommands
{
public:
    size_t size() const { return Lines.size(); }
    bool empty() const { return Lines.empty(); }
    FScriptCommand operator[](size_t Index) const;

    class FIterator
    {
    public:
        FIterator(const FScriptCommands* InOwner, size_t InIndex) : Owner(InOwner), Index(InIndex) {}
        FScriptCommand operator*() const { return (*Owner)[Index]; }
        FIterator& operator++()
        {
            ++Index;
            return *this;
        }
        bool operator!=(const FIterator& Other) const { return Index != Other.Index; }

    private:
        const FScriptCommands* Owner;
        size_t Index;
    };
    FIterator begin() const { return {this, 0}; }
    FIterator end() const { return {this, size()}; }

private:
    friend bool ParseTraineeScript(std::string_view, const std::string&, FTraineeScript&, std::vector<FScriptError>&);
    struct FLine
    {
        uint32_t Begin = 0;
        uint32_t Length = 0;
        int32_t Number = 0;
    };
    std::string Text;
    std::vector<FLine> Lines;
};

struct FTraineeScript
{
    std::string File;
    FScriptCommands Commands;
};

// Frame counts (wait, over, within) and turns have these bounds; beyond them a line is refused.
inline constexpr int GMaxScriptFrames = 100000;
inline constexpr double GMaxTurnDegrees = 3600.0;
// A script with more faulty lines stops being checked there.
inline constexpr size_t GMaxScriptErrors = 50;

// Parses the whole text; every bad line adds an error (nothing stops at the first, but
// checking stops after GMaxScriptErrors). CR, LF and CRLF each end a line.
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
