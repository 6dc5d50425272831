#include "Runner/TraineeScript.h"

#include "Core/FileHelper.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cmath>
#include <sstream>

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
constexpr double GMaxScriptNumber = 1e7;

struct FLineParser
{
    const std::vector<std::string>& Words;
    size_t Pos = 1; // the command word is consumed
    std::string Error;

    bool AtEnd() const { return Pos >= Words.size(); }
    std::string Peek() const { return AtEnd() ? std::string() : Words[Pos]; }
    std::string Got() const { return AtEnd() ? std::string("the end of the line") : "'" + Words[Pos] + "'"; }

    bool Fail(const std::string& Expected)
    {
        if (Error.empty())
            Error = "expected " + Expected + ", got " + Got();
        return false;
    }

    bool Word(std::string& Out, const char* What)
    {
        if (AtEnd())
            return Fail(What);
        Out = Words[Pos++];
        return true;
    }

    bool Keyword(const char* Expected)
    {
        if (AtEnd() || Words[Pos] != Expected)
            return Fail(std::string("'") + Expected + "'");
        ++Pos;
        return true;
    }

    bool Number(double& Out, const char* What)
    {
        if (AtEnd())
            return Fail(What);
        const std::string& W = Words[Pos];
        double V = 0;
        auto [Ptr, Ec] = std::from_chars(W.data(), W.data() + W.size(), V);
        if (Ec != std::errc() || Ptr != W.data() + W.size() || !std::isfinite(V))
            return Fail(What);
        // Poses and angles become floats; far beyond any room they turn into inf or lose
        // every centimetre, so they are refused here rather than reaching the world.
        if (std::fabs(V) > GMaxScriptNumber)
            return Fail(std::string(What) + " (at most 10000000 either way)");
        Out = V;
        ++Pos;
        return true;
    }

    bool Integer(int& Out, const char* What, int Min)
    {
        if (AtEnd())
            return Fail(What);
        const std::string& W = Words[Pos];
        int V = 0;
        auto [Ptr, Ec] = std::from_chars(W.data(), W.data() + W.size(), V);
        if (Ec != std::errc() || Ptr != W.data() + W.size() || V < Min)
            return Fail(What);
        Out = V;
        ++Pos;
        return true;
    }

    bool Vector(double (&Out)[3], int Count, const char* What)
    {
        for (int I = 0; I < Count; ++I)
            if (!Number(Out[I], What))
                return false;
        return true;
    }

    bool Hand(EScriptHand& Out)
    {
        const std::string W = Peek();
        if (W == "left" || W == "right")
        {
            Out = W == "left" ? EScriptHand::Left : EScriptHand::Right;
            ++Pos;
            return true;
        }
        return Fail("'left' or 'right'");
    }

    // ACTOR[.COMPONENT]; with bMember the last part is a property or function:
    // ACTOR.MEMBER or ACTOR.COMPONENT.MEMBER.
    bool Ref(FScriptRef& Out, bool bMember, const char* What = nullptr)
    {
        if (!What)
            What = bMember ? "ACTOR.PROPERTY (or ACTOR.COMPONENT.PROPERTY)" : "ACTOR or ACTOR.COMPONENT";
        if (AtEnd())
            return Fail(What);
        std::vector<std::string> Parts;
        std::stringstream In(Words[Pos]);
        std::string Part;
        while (std::getline(In, Part, '.'))
            Parts.push_back(Part);
        if (!Words[Pos].empty() && Words[Pos].back() == '.')
            Parts.push_back("");
        const size_t MinParts = bMember ? 2 : 1;
        bool bOk = Parts.size() >= MinParts && Parts.size() <= MinParts + 1;
        for (const std::string& P : Parts)
            bOk = bOk && IsScriptName(P);
        if (!bOk)
            return Fail(What);
        Out = FScriptRef{};
        Out.Actor = Parts[0];
        if (bMember)
        {
            Out.Member = Parts.back();
            if (Parts.size() == 3)
                Out.Component = Parts[1];
        }
        else if (Parts.size() == 2)
            Out.Component = Parts[1];
        ++Pos;
        return true;
    }

    // Options may come in any order, each at most once.
    bool Over(FScriptCommand& C)
    {
        if (C.Frames >= 0)
            return Fail("each option once");
        ++Pos;
        return Integer(C.Frames, "a frame count of at least 1 after 'over'", 1);
    }

    bool End()
    {
        if (!AtEnd())
            return Fail("the end of the line");
        return true;
    }
};

bool ParseCompare(const std::string& W, ECompareOp& Out)
{
    static const std::pair<const char*, ECompareOp> Ops[] = {
        {"==", ECompareOp::Equal}, {"!=", ECompareOp::NotEqual}, {"<", ECompareOp::Less},
        {"<=", ECompareOp::LessEqual}, {">", ECompareOp::Greater}, {">=", ECompareOp::GreaterEqual}};
    for (const auto& [Text, Op] : Ops)
        if (W == Text)
        {
            Out = Op;
            return true;
        }
    return false;
}

bool ParseCommand(FLineParser& P, FScriptCommand& C)
{
    const std::string& Verb = P.Words[0];
    if (Verb == "hmd")
    {
        C.Op = EScriptOp::Hmd;
        return P.Word(C.Name, "a device name (SteamVR, OculusHMD or none)") && P.End();
    }
    if (Verb == "playarea")
    {
        C.Op = EScriptOp::PlayArea;
        if (!P.Vector(C.Vec, 2, "the play area's size X Y in centimetres"))
            return false;
        if (C.Vec[0] <= 0 || C.Vec[1] <= 0)
        {
            P.Pos -= 2;
            return P.Fail("a play area size above 0");
        }
        return P.End();
    }
    if (Verb == "wait")
    {
        C.Op = EScriptOp::Wait;
        return P.Integer(C.Frames, "a frame count of at least 1", 1) && P.End();
    }
    if (Verb == "head")
    {
        C.Op = EScriptOp::Head;
        if (!P.Vector(C.Vec, 3, "a position X Y Z"))
            return false;
        while (!P.AtEnd())
        {
            if (P.Peek() == "yaw" && !C.bHasYaw)
            {
                ++P.Pos;
                if (!P.Number(C.Yaw, "a yaw in degrees after 'yaw'"))
                    return false;
                C.bHasYaw = true;
            }
            else if (P.Peek() == "over" && C.Frames < 0)
            {
                if (!P.Over(C))
                    return false;
            }
            else
                return P.Fail("'yaw D', 'over N' or the end of the line");
        }
        return true;
    }
    if (Verb == "hand")
    {
        C.Op = EScriptOp::Hand;
        if (!P.Hand(C.Hand) || !P.Vector(C.Vec, 3, "a position X Y Z"))
            return false;
        while (!P.AtEnd())
        {
            if (P.Peek() == "rot" && !C.bHasRot)
            {
                ++P.Pos;
                if (!P.Vector(C.Rot, 3, "a rotation P Y R in degrees after 'rot'"))
                    return false;
                C.bHasRot = true;
            }
            else if (P.Peek() == "over" && C.Frames < 0)
            {
                if (!P.Over(C))
                    return false;
            }
            else
                return P.Fail("'rot P Y R', 'over N' or the end of the line");
        }
        return true;
    }
    if (Verb == "reach" || Verb == "bring")
    {
        C.Op = Verb == "reach" ? EScriptOp::Reach : EScriptOp::Bring;
        if (!P.Hand(C.Hand))
            return false;
        if (C.Op == EScriptOp::Bring && (!P.Ref(C.Held, false) || !P.Keyword("to")))
            return false;
        if (!P.Ref(C.Target, false))
            return false;
        bool bHasOffset = false;
        while (!P.AtEnd())
        {
            if (P.Peek() == "offset" && !bHasOffset)
            {
                ++P.Pos;
                if (!P.Vector(C.Offset, 3, "an offset X Y Z after 'offset'"))
                    return false;
                bHasOffset = true;
            }
            else if (P.Peek() == "over" && C.Frames < 0)
            {
                if (!P.Over(C))
                    return false;
            }
            else
                return P.Fail("'offset X Y Z', 'over N' or the end of the line");
        }
        return true;
    }
    if (Verb == "turn")
    {
        C.Op = EScriptOp::Turn;
        if (!P.Hand(C.Hand) || !P.Keyword("yaw") || !P.Number(C.Yaw, "a yaw in degrees"))
            return false;
        C.bHasYaw = true;
        if (!P.AtEnd())
        {
            if (P.Peek() != "over")
                return P.Fail("'over N' or the end of the line");
            if (!P.Over(C))
                return false;
        }
        return P.End();
    }
    if (Verb == "press" || Verb == "release")
    {
        C.Op = Verb == "press" ? EScriptOp::Press : EScriptOp::Release;
        return P.Word(C.Name, "an input action name") && P.End();
    }
    if (Verb == "axis")
    {
        C.Op = EScriptOp::Axis;
        return P.Word(C.Name, "an input axis name") && P.Number(C.Yaw, "an axis value") && P.End();
    }
    if (Verb == "teleport")
    {
        C.Op = EScriptOp::Teleport;
        if (!P.Hand(C.Hand) || !P.Vector(C.Vec, 2, "a world location X Y"))
            return false;
        if (!P.AtEnd())
        {
            if (!P.Keyword("facing") || !P.Number(C.Yaw, "a facing yaw in degrees after 'facing'"))
                return false;
            C.bHasYaw = true;
        }
        return P.End();
    }
    if (Verb == "until")
    {
        C.Op = EScriptOp::UntilStep;
        if (!P.Keyword("step") || !P.Integer(C.Step, "a step number", INT32_MIN))
            return false;
        if (!P.AtEnd())
        {
            if (!P.Keyword("within") || !P.Integer(C.Frames, "a frame count of at least 1 after 'within'", 1))
                return false;
        }
        return P.End();
    }
    if (Verb == "expect")
    {
        if (P.Peek() == "step")
        {
            C.Op = EScriptOp::ExpectStep;
            ++P.Pos;
            return P.Integer(C.Step, "a step number", INT32_MIN) && P.End();
        }
        C.Op = EScriptOp::ExpectProperty;
        if (!P.Ref(C.Target, true, "'step N' or ACTOR.PROPERTY (or ACTOR.COMPONENT.PROPERTY)"))
            return false;
        if (P.AtEnd() || !ParseCompare(P.Peek(), C.Compare))
            return P.Fail("one of == != < <= > >=");
        ++P.Pos;
        if (P.AtEnd())
            return P.Fail("a value");
        C.Values.assign(P.Words.begin() + P.Pos, P.Words.end());
        return true;
    }
    if (Verb == "set")
    {
        C.Op = EScriptOp::Set;
        if (!P.Ref(C.Target, true))
            return false;
        if (P.AtEnd())
            return P.Fail("a value");
        C.Values.assign(P.Words.begin() + P.Pos, P.Words.end());
        return true;
    }
    if (Verb == "call")
    {
        C.Op = EScriptOp::Call;
        if (!P.Ref(C.Target, true, "ACTOR.FUNCTION (or ACTOR.COMPONENT.FUNCTION)"))
            return false;
        C.Values.assign(P.Words.begin() + P.Pos, P.Words.end());
        return true;
    }
    P.Error = "expected a command (hmd, playarea, wait, head, hand, reach, bring, turn, press, release, axis, "
              "teleport, until, expect, set, call), got '" + Verb + "'";
    return false;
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
        const bool bSetup = C.Op == EScriptOp::Hmd || C.Op == EScriptOp::PlayArea;
        if (bSetup && bFramesRun)
        {
            Errors.push_back({File, LineNo, "expected '" + Words[0] + "' before the first command that runs the session "
                                            "(only hmd and playarea may come before it)"});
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
