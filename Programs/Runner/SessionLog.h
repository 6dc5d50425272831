#pragma once

// What a session prints as it goes: one event at a time, as a readable line or
// (--json) as one JSON object a line. Every event carries its frame and the
// training time at the session's rate.

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

namespace Runner
{
class FSessionLog
{
public:
    using FEvent = nlohmann::ordered_json;

    FSessionLog(std::FILE* Out, bool bJson, bool bQuiet) : Out(Out), bJson(bJson), bQuiet(bQuiet) {}

    // Kinds: session, step, board, sound, grab, drop, haptic, teleport, fade, log, call, expect, fail, summary.
    // The summary and failures are printed even when quiet.
    void Emit(const std::string& Kind, int64_t Frame, double Time, FEvent Fields);

    // The readable form of one event (without the trailing newline).
    static std::string FormatText(const FEvent& Event);

    bool IsJson() const { return bJson; }

private:
    std::FILE* Out;
    bool bJson;
    bool bQuiet;
};
}
