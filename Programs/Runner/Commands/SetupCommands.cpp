// hmd, playarea: what the headset runtime reports, chosen before the world starts.

#include "Runner/RunOptions.h"
#include "Runner/ScriptCommands.h"
#include "Runner/ScriptLineParser.h"
#include "Runner/SessionRunner.h"

namespace Runner
{
namespace
{
// A wrong name fails before it is consumed; a missing one is left to Word, which is given the same
// expected text.
bool ParseHmd(FLineParser& P, FScriptCommand& C)
{
    const std::string Expected = std::string("a device name (") + GHeadsetNames + ")";
    if (!P.AtEnd() && !IsHeadsetName(P.Peek()))
        return P.Fail(Expected);
    return P.Word(C.Name, Expected.c_str()) && P.End();
}

int RunHmd(FSessionRunner& S, const FScriptCommand& C)
{
    S.RequestedDevice = C.Name;
    return SessionRanToEnd;
}

bool ParsePlayArea(FLineParser& P, FScriptCommand& C)
{
    if (!P.Vector(C.Vec, 2, "the play area's size X Y in centimetres"))
        return false;
    // Zero is refused too, since it would put two opposite edges of the rectangle on one line.
    if (C.Vec[0] <= 0 || C.Vec[1] <= 0)
    {
        // Steps back over the two numbers Vector consumed, so Pos is at the size again when Fail
        // is called.
        P.Pos -= 2;
        return P.Fail("a play area size above 0");
    }
    return P.End();
}

// The SteamVR chaperone's rectangle, centred on the tracking origin.
int RunPlayArea(FSessionRunner& S, const FScriptCommand& C)
{
    // A size of 300 by 200 gives the corners (-150, -100), (150, -100), (150, 100) and (-150,
    // 100), in order round the rectangle and at height 0.
    const float X = float(C.Vec[0]) / 2, Y = float(C.Vec[1]) / 2;
    S.PlayArea = {FVector(-X, -Y, 0), FVector(X, -Y, 0), FVector(X, Y, 0), FVector(-X, Y, 0)};
    return SessionRanToEnd;
}

const FScriptCommandKind Kinds[] = {
    {.Op = EScriptOp::Hmd, .Verb = "hmd", .Parse = ParseHmd, .Run = RunHmd, .bSetup = true},
    {.Op = EScriptOp::PlayArea, .Verb = "playarea", .Parse = ParsePlayArea, .Run = RunPlayArea, .bSetup = true},
};
}

std::span<const FScriptCommandKind> SetupCommands()
{
    return Kinds;
}
}
