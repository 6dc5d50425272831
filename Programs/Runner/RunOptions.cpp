/*
 * Turns the run command's arguments into an FRunOptions and supplies its usage text.
 * ParseRunOptions walks the list once and stops at the first bad argument with a message in Error,
 * checking headset names through IsHeadsetName.
 */
#include "Runner/RunOptions.h"

#include <charconv>
#include <cmath>

namespace Runner
{
const char* RunUsage()
{
    // Static, so the text is built once and the returned pointer stays valid after the call.
    static const std::string Usage = std::string("usage: ") + GRunSynopsis + "\n" +
           "  --script FILE  trainee script to run (default: the walkthrough, Scripts/walkthrough.trainee)\n"
           "  --level FILE   level file to load (default: the lab, Maps/Lab.level.json)\n"
           "  --content DIR  content root (default: the project's Content/)\n"
           "  --hmd NAME     simulated headset: SteamVR, OculusHMD or none (default: the script's, else SteamVR)\n"
           "  --rate HZ      fixed frame rate (default 90)\n"
           "  --json         print the session as JSON lines, one event a line\n"
           "  --quiet        print only the summary and failures\n"
           "exit codes: 0 ran to the end, 1 a failed expect or until, 2 bad input\n";
    return Usage.c_str();
}

// The comparison respects case, so "steamvr" is refused. A name added here also belongs in the
// usage text above.
bool IsHeadsetName(const std::string& Name)
{
    return Name == "SteamVR" || Name == "OculusHMD" || Name == "none";
}

bool ParseRunOptions(const std::vector<std::string>& Args, FRunOptions& Out, std::string& Error)
{
    // Clears whatever the caller passed in, so options not given hold their defaults. After a
    // failure Out may be partly filled.
    Out = FRunOptions{};
    for (size_t I = 0; I < Args.size(); ++I)
    {
        const std::string& A = Args[I];
        auto Value = [&](std::string& Into) {
            if (I + 1 >= Args.size() || Args[I + 1].empty())
            {
                Error = "option " + A + " needs a value";
                return false;
            }
            Into = Args[++I];
            return true;
        };
        if (A == "--script")
        {
            if (!Value(Out.Script))
                return false;
        }
        else if (A == "--level")
        {
            if (!Value(Out.Level))
                return false;
        }
        else if (A == "--content")
        {
            if (!Value(Out.Content))
                return false;
        }
        else if (A == "--hmd")
        {
            if (!Value(Out.Hmd))
                return false;
            if (!IsHeadsetName(Out.Hmd))
            {
                Error = std::string("option --hmd needs a headset: ") + GHeadsetNames + ", got '" + Out.Hmd + "'";
                return false;
            }
            // Records that the headset came from the command line, which the Hmd text alone does
            // not show.
            Out.bHmdGiven = true;
        }
        else if (A == "--rate")
        {
            std::string Text;
            if (!Value(Text))
                return false;
            double Rate = 0;
            auto [Ptr, Ec] = std::from_chars(Text.data(), Text.data() + Text.size(), Rate);
            // from_chars stops at the first character it cannot use, so "90fps" converts but
            // leaves Ptr short of the end and is refused. The isfinite test is needed because NaN
            // passes both range comparisons.
            if (Ec != std::errc() || Ptr != Text.data() + Text.size() || !std::isfinite(Rate) || Rate < 1.0 || Rate > 1000.0)
            {
                Error = "option --rate needs a frame rate from 1 to 1000 Hz, got '" + Text + "'";
                return false;
            }
            Out.Rate = Rate;
        }
        else if (A == "--json")
            Out.bJson = true;
        else if (A == "--quiet")
            Out.bQuiet = true;
        else if (A == "--help" || A == "-h")
            Out.bHelp = true;
        else
        {
            Error = "unknown option '" + A + "'";
            return false;
        }
    }
    return true;
}
}
