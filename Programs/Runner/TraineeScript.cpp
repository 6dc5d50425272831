#include "Runner/TraineeScript.h"

#include "Runner/ScriptCommands.h"
#include "Runner/ScriptLineParser.h"

#include "Core/FileHelper.h"

#include <cctype>

namespace Runner
{
const char* CompareOpText(ECompareOp Op)
{
    switch (Op)
    {
    case ECompareOp::Equal: return "==";
    case ECompareOp::NotEqual: return "!=";
    case ECompareOp::Less: return "<";
    case ECompareOp::LessEqual: return "<=";
    case ECompareOp::Greater: return ">";
    case ECompareOp::GreaterEqual: return ">=";
    }
    return "?";
}

std::string FScriptRef::Text() const
{
    std::string Out = Actor;
    if (!Component.empty())
        Out += "." + Component;
    if (!Member.empty())
        Out += "." + Member;
    return Out;
}

std::string FScriptError::Text() const
{
    // Line 0 is the file as a whole (it cannot be read), as the engine's loaders say it.
    return File + (Line > 0 ? ":" + std::to_string(Line) : std::string()) + ": " + Message;
}

bool IsScriptName(const std::string& Name)
{
    if (Name.empty() || std::isdigit(static_cast<unsigned char>(Name[0])))
        return false;
    for (char C : Name)
        if (!(std::isalnum(static_cast<unsigned char>(C)) || C == '_'))
            return false;
    return true;
}

bool TokenizeScriptLine(std::string_view Line, std::vector<std::string>& Words, std::string& Error)
{
    Words.clear();
    size_t I = 0;
    while (I < Line.size())
    {
        const char C = Line[I];
        if (C == ' ' || C == '\t' || C == '\r')
        {
            ++I;
            continue;
        }
        if (C == '#')
            break;
        std::string Word;
        if (C == '"')
        {
            ++I;
            bool bClosed = false;
            while (I < Line.size())
            {
                char D = Line[I++];
                if (D == '"')
                {
                    bClosed = true;
                    break;
                }
                if (D == '\\' && I < Line.size() && (Line[I] == '"' || Line[I] == '\\'))
                    D = Line[I++];
                Word += D;
            }
            if (!bClosed)
            {
                Error = "expected a closing '\"'";
                return false;
            }
        }
        else
        {
            while (I < Line.size() && Line[I] != ' ' && Line[I] != '\t' && Line[I] != '\r' && Line[I] != '#')
                Word += Line[I++];
        }
        Words.push_back(std::move(Word));
    }
    return true;
}

namespace
{
bool ParseCommand(FLineParser& P, FScriptCommand& C)
{
    const std::string& Verb = P.Words[0];
    const FScriptCommandKind* Kind = FindScriptCommandByVerb(Verb);
    if (!Kind)
    {
        P.Error = "expected a command (" + ScriptCommandWords() + "), got '" + Verb + "'";
        return false;
    }
    C.Op = Kind->Op;
    return Kind->Parse(P, C);
}
}

bool ParseTraineeScript(std::string_view Text, const std::string& File, FTraineeScript& Out, std::vector<FScriptError>& Errors)
{
    Out = FTraineeScript{};
    Out.File = File;
    const size_t ErrorsBefore = Errors.size();
    // Editors that save UTF-8 with a byte-order mark put it before the first command.
    if (Text.substr(0, 3) == "\xEF\xBB\xBF")
        Text.remove_prefix(3);
    bool bFramesRun = false;
    int LineNo = 0;
    size_t Start = 0;
    while (Start <= Text.size())
    {
        size_t End = Text.find('\n', Start);
        if (End == std::string_view::npos)
            End = Text.size();
        const std::string_view Line = Text.substr(Start, End - Start);
        ++LineNo;
        Start = End + 1;

        std::vector<std::string> Words;
        std::string Error;
        if (!TokenizeScriptLine(Line, Words, Error))
        {
            Errors.push_back({File, LineNo, Error});
            continue;
        }
        if (Words.empty())
            continue;

        FScriptCommand C;
        C.Line = LineNo;
        C.Source = std::string(Line);
        while (!C.Source.empty() && (C.Source.back() == '\r' || C.Source.back() == ' '))
            C.Source.pop_back();
        FLineParser P{Words, 1, {}};
        if (!ParseCommand(P, C))
        {
            Errors.push_back({File, LineNo, P.Error});
            continue;
        }
        const bool bSetup = GetScriptCommandKind(C.Op).bSetup;
        if (bSetup && bFramesRun)
        {
            Errors.push_back({File, LineNo, "expected '" + Words[0] + "' before the first command that runs the session "
                                            "(only " + SetupCommandWords() + " may come before it)"});
            continue;
        }
        bFramesRun = bFramesRun || !bSetup;
        Out.Commands.push_back(std::move(C));
    }
    return Errors.size() == ErrorsBefore;
}

bool LoadTraineeScript(const std::string& Path, FTraineeScript& Out, std::vector<FScriptError>& Errors)
{
    std::string Text;
    if (!FFileHelper::ReadWholeFile(Path, Text))
    {
        Errors.push_back({Path, 0, "cannot be read"});
        return false;
    }
    return ParseTraineeScript(Text, Path, Out, Errors);
}
}
