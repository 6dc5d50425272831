/*
 * Turns script text into a list of line positions, and turns a kept line back into a command on
 * demand. ParseTraineeScript puts each line through ParseScriptLine, which splits it into words
 * and hands them to the parser found for the first word; of a line that passes, only its offset,
 * length and number are kept. FScriptCommands::operator[] runs the same ParseScriptLine over the
 * stored text, so checking and reading cannot disagree. Faults gather in the caller's list, and a
 * parse succeeds only when it added none itself.
 */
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
    // Reached only by a value outside the enumerators. With no default case above, a compiler can
    // warn when a new operator is left without a text.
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
    // The cast matters: the ctype functions are undefined for a negative char, which a byte of
    // 0x80 or more can be.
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
                // A backslash before any other character stays as text, so "a\nb" in a script
                // keeps both the backslash and the n.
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
            // Inside a bare word a quote is an ordinary character, while '#' ends the word without
            // a blank before it: 5#x gives the word 5 and the rest is comment.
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

namespace
{
// One line's command; false with what was expected (empty for a blank or comment line).
// The line's number and text are the caller's: they are not read here.
bool ParseScriptLine(std::string_view Line, std::vector<std::string>& Words, FScriptCommand& C, std::string& Error)
{
    // A blank line fails with Error still empty, which is how ParseTraineeScript tells it from a
    // fault. A command's Parse that fails must therefore set P.Error, or its line is skipped
    // without a message.
    if (!TokenizeScriptLine(Line, Words, Error) || Words.empty())
        return false;
    FLineParser P{Words, 1, {}};
    if (!ParseCommand(P, C))
    {
        Error = P.Error;
        return false;
    }
    return true;
}

std::string SourceOf(std::string_view Line)
{
    while (!Line.empty() && (Line.back() == '\r' || Line.back() == ' '))
        Line.remove_suffix(1);
    return std::string(Line);
}
}

// Index must be below size(), or at() throws. The command is built anew for each call and returned
// by value, so code that needs it more than once should hold on to its copy.
FScriptCommand FScriptCommands::operator[](size_t Index) const
{
    // Each kept line parsed once already; the same text gives the same command.
    const FLine& L = Lines.at(Index);
    const std::string_view Line = std::string_view(Text).substr(L.Begin, L.Length);
    FScriptCommand C;
    std::vector<std::string> Words;
    std::string Error;
    ParseScriptLine(Line, Words, C, Error);
    C.Line = L.Number;
    C.Source = SourceOf(Line);
    return C;
}

bool ParseTraineeScript(std::string_view Text, const std::string& File, FTraineeScript& Out, std::vector<FScriptError>& Errors)
{
    Out = FTraineeScript{};
    Out.File = File;
    const size_t ErrorsBefore = Errors.size();
    // Editors that save UTF-8 with a byte-order mark put it before the first command.
    if (Text.substr(0, 3) == "\xEF\xBB\xBF")
        Text.remove_prefix(3);
    // Copied after the byte-order mark is cut off, because the offsets stored in Lines count from
    // the start of the shortened text.
    Out.Commands.Text = std::string(Text);
    auto Fault = [&](int LineNo, std::string Message) {
        Errors.push_back({File, LineNo, std::move(Message)});
        // Only this call's faults count, as the list may already hold others. The fiftieth adds
        // the closing message too, so one script adds at most 51 entries.
        if (Errors.size() - ErrorsBefore < GMaxScriptErrors)
            return false;
        Errors.push_back({File, LineNo, "too many faults: the rest of the script is not checked"});
        return true;
    };
    bool bFramesRun = false;
    int LineNo = 0;
    size_t Start = 0;
    std::vector<std::string> Words;
    while (Start <= Text.size())
    {
        // CR, LF and CRLF each end a line, as editors on every system save them.
        size_t End = Text.find_first_of("\r\n", Start);
        if (End == std::string_view::npos)
            End = Text.size();
        const std::string_view Line = Text.substr(Start, End - Start);
        ++LineNo;
        // For "wait 5\r\nhead", End is 6 and the next line starts at 8; after a lone LF it would
        // start at 7. At the end of the text Start passes Text.size(), which ends the loop.
        Start = End + (Text.substr(End, 2) == "\r\n" ? 2 : 1);

        if (Line.find('\0') != std::string_view::npos)
        {
            if (Fault(LineNo, "a NUL byte, which no script line holds"))
                break;
            continue;
        }
        FScriptCommand C;
        std::string Error;
        if (!ParseScriptLine(Line, Words, C, Error))
        {
            if (Error.empty())
                continue; // blank or only a comment
            if (Fault(LineNo, Error))
                break;
            continue;
        }
        const bool bSetup = GetScriptCommandKind(C.Op).bSetup;
        if (bSetup && bFramesRun)
        {
            if (Fault(LineNo, "expected '" + Words[0] + "' before the first command that runs the session "
                              "(only " + SetupCommandWords() + " may come before it)"))
                break;
            continue;
        }
        // Only a line that was kept sets this, so a faulty session command does not also make the
        // set-up lines after it fail.
        bFramesRun = bFramesRun || !bSetup;
        Out.Commands.Lines.push_back({uint32_t(Line.data() - Text.data()), uint32_t(Line.size()), LineNo});
    }
    Out.Commands.Lines.shrink_to_fit();
    return Errors.size() == ErrorsBefore;
}

// When the file cannot be read, Out keeps what it held; after a failed parse it holds the lines
// that were good.
bool LoadTraineeScript(const std::string& Path, FTraineeScript& Out, std::vector<FScriptError>& Errors)
{
    std::string Text;
    std::string Why;
    if (!FFileHelper::ReadWholeFile(Path, Text, &Why))
    {
        Errors.push_back({Path, 0, Why});
        return false;
    }
    return ParseTraineeScript(Text, Path, Out, Errors);
}
}
