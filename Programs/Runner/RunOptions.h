#pragma once

// Options of `pelmora run`.

#include <string>
#include <vector>

namespace Runner
{
struct FRunOptions
{
    std::string Script;   // empty: the built-in walkthrough, Scripts/walkthrough.trainee of the content
    std::string Level;    // empty: the lab, Maps/Lab.level.json of the content
    std::string Content;  // empty: the engine's content root
    std::string Hmd;      // device name; wins over the script's hmd line
    bool bHmdGiven = false;
    double Rate = 90.0;   // frames per second of the fixed step
    bool bJson = false;
    bool bQuiet = false;
    bool bHelp = false;
};

// The simulated headsets a session can have, as `--hmd` and a script's `hmd` name them.
inline constexpr const char* GHeadsetNames = "SteamVR, OculusHMD or none";
bool IsHeadsetName(const std::string& Name);

// False with a message for an unknown option, a missing or bad value.
bool ParseRunOptions(const std::vector<std::string>& Args, FRunOptions& Out, std::string& Error);

// "pelmora run [--script FILE] ...", the one spelling of the command line.
inline constexpr const char* GRunSynopsis =
    "pelmora run [--script FILE] [--level FILE] [--content DIR] [--hmd NAME] [--rate HZ] [--json] [--quiet]";

const char* RunUsage();
}
