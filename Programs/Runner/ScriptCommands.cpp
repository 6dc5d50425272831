/*
 * Joins the command kinds of the separate concerns into one table and searches it linearly by
 * word, by op or for the word lists in messages. Both lookups take the first match, so table order
 * decides which kind reads a shared word. The table is built once, on first use, and not changed
 * afterwards, so pointers and references into it stay valid while the program runs.
 */
#include "Runner/ScriptCommands.h"

#include "CoreMinimal.h"

namespace Runner
{
const std::vector<FScriptCommandKind>& AllScriptCommands()
{
    static const std::vector<FScriptCommandKind> All = [] {
        std::vector<FScriptCommandKind> Kinds;
        for (std::span<const FScriptCommandKind> Concern :
             {SetupCommands(), MoveCommands(), InputCommands(), TeleportCommands(), CheckCommands(), ReflectionCommands()})
            Kinds.insert(Kinds.end(), Concern.begin(), Concern.end());
        return Kinds;
    }();
    return All;
}

const FScriptCommandKind* FindScriptCommandByVerb(const std::string& Verb)
{
    for (const FScriptCommandKind& Kind : AllScriptCommands())
        if (Kind.Parse && Verb == Kind.Verb)
            return &Kind;
    return nullptr;
}

const FScriptCommandKind& GetScriptCommandKind(EScriptOp Op)
{
    for (const FScriptCommandKind& Kind : AllScriptCommands())
        if (Kind.Op == Op)
            return Kind;
    checkf(false, TEXT("script command %d has no entry in the command table"), int(Op));
    return AllScriptCommands().front();
}

namespace
{
// The words of the commands with a parser (of the set-up ones only), in table order; Last
// joins the last two.
std::string JoinCommandWords(bool bSetupOnly, const char* Last)
{
    std::vector<std::string> Words;
    for (const FScriptCommandKind& Kind : AllScriptCommands())
        if (Kind.Parse && (Kind.bSetup || !bSetupOnly))
            Words.push_back(Kind.Verb);
    std::string Out;
    // With " and " as Last, three words give "a, b and c" and two give "a and b"; a single word
    // gets no separator.
    for (size_t I = 0; I < Words.size(); ++I)
        Out += (I == 0 ? "" : I + 1 == Words.size() ? Last : ", ") + Words[I];
    return Out;
}
}

std::string ScriptCommandWords()
{
    return JoinCommandWords(false, ", ");
}

std::string SetupCommandWords()
{
    return JoinCommandWords(true, " and ");
}
}
