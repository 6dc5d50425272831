#pragma once

// The script commands, one entry each: the word that starts its line, how the rest
// of the line is read, what is checked against the level before the first frame,
// and what it does in the session. Parsing, binding and the session all go through
// this table, so nothing else names the commands one by one.
//
// Adding a command: give it a value in EScriptOp (TraineeScript.h), then an entry with
// its three functions in the file of its concern under Commands/ (set-up, moves, input,
// teleport, checks, reflection writes); a new concern is one more file and one more
// line in AllScriptCommands. The verb list of the unknown-command error follows the
// table's order.

#include "Runner/ScriptBinding.h"
#include "Runner/TraineeScript.h"

#include <span>
#include <string>
#include <vector>

namespace Runner
{
struct FLineParser;
class FSessionRunner;

struct FScriptCommandKind
{
    EScriptOp Op;
    // Several kinds may share a word ("expect step", "expect ACTOR.PROPERTY"): the first
    // kind with a parser reads the line and may give the command a sibling's Op.
    const char* Verb;
    // Reads the words after the verb into the command (its Op already set); false with
    // P.Error set. Null for a kind that its sibling's parser makes.
    bool (*Parse)(FLineParser& P, FScriptCommand& C) = nullptr;
    // Adds a message for every name or value the loaded level refutes; null when the text
    // alone says all.
    void (*Bind)(const FScriptCommand& C, const FBindContext& Names, std::vector<std::string>& Errors) = nullptr;
    // Runs the command; returns a session exit code (SessionRanToEnd to go on).
    int (*Run)(FSessionRunner& Session, const FScriptCommand& C) = nullptr;
    // Set-up commands come before anything runs frames and run at set-up, before the
    // world starts (they choose the device); the rest run in order, in the world.
    bool bSetup = false;
};

// The kinds of each concern, in the order their words are listed.
std::span<const FScriptCommandKind> SetupCommands();
std::span<const FScriptCommandKind> MoveCommands();
std::span<const FScriptCommandKind> InputCommands();
std::span<const FScriptCommandKind> TeleportCommands();
std::span<const FScriptCommandKind> CheckCommands();
std::span<const FScriptCommandKind> ReflectionCommands();

// Every kind, concern by concern.
const std::vector<FScriptCommandKind>& AllScriptCommands();

// The kind that reads lines starting with Verb; null for no command.
const FScriptCommandKind* FindScriptCommandByVerb(const std::string& Verb);

// The kind of a parsed command.
const FScriptCommandKind& GetScriptCommandKind(EScriptOp Op);

// "hmd, playarea, wait, ...": every command word once, in table order.
std::string ScriptCommandWords();
// "hmd and playarea": the words of the set-up commands.
std::string SetupCommandWords();
}
