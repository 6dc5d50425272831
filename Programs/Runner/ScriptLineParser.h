#pragma once

// Reads the words of one script line after its command word, for the commands'
// parsers: numbers, names, references and options, each failure put as
// "expected WHAT, got WORD" (the first one wins).

#include "Runner/TraineeScript.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace Runner
{
inline constexpr double GMaxScriptNumber = 1e7;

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

    // A count of frames: every one runs a world frame, so none may run for hours.
    bool FrameCount(int& Out, const char* What)
    {
        if (!Integer(Out, What, 1))
            return false;
        if (Out > GMaxScriptFrames)
        {
            --Pos;
            return Fail("a frame count of at most " + std::to_string(GMaxScriptFrames));
        }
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
        return FrameCount(C.Frames, "a frame count of at least 1 after 'over'");
    }

    bool End()
    {
        if (!AtEnd())
            return Fail("the end of the line");
        return true;
    }
};
}
