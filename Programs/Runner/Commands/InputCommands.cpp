// press, release, axis: the project's input actions and axes, through the keys the
// device in use maps them to.

#include "Runner/ScriptCommands.h"
#include "Runner/ScriptLineParser.h"
#include "Runner/SessionRunner.h"

#include "XR/XRSystem.h"

namespace Runner
{
namespace
{
// Actions and axes are searched separately, so an axis name given to 'press' is not found. Names
// compare as FName and not as raw strings, under the engine's own rules for names.
bool NameMatches(const FInputSettings& Input, const std::string& Name, bool bAxis)
{
    const FName Wanted(Name.c_str());
    if (bAxis)
    {
        for (const FInputAxisKeyMapping& M : Input.AxisMappings)
            if (FName(M.AxisName.c_str()) == Wanted)
                return true;
        return false;
    }
    for (const FInputActionKeyMapping& M : Input.ActionMappings)
        if (FName(M.ActionName.c_str()) == Wanted)
            return true;
    return false;
}

bool ParseButton(FLineParser& P, FScriptCommand& C)
{
    return P.Word(C.Name, "an input action name") && P.End();
}

// Adds to Errors and goes on, so a script with several wrong names can have them reported
// together.
void BindButton(const FScriptCommand& C, const FBindContext& Names, std::vector<std::string>& Errors)
{
    if (!NameMatches(Names.Input, C.Name, false))
        Errors.push_back("expected an input action of the project's input settings, got '" + C.Name + "'");
}

// Pressing a held button (or releasing a free one) changes nothing, as on a real controller.
int RunButton(FSessionRunner& S, const FScriptCommand& C)
{
    // The key is looked up when the command runs, not when it is parsed, so it follows the device
    // in use.
    const std::string Key = S.KeyFor(C.Name, false);
    FXRSystem& XR = FXRSystem::Get();
    if (C.Op == EScriptOp::Press)
        XR.PressKey(Key);
    else
        XR.ReleaseKey(Key);
    // No frame is run here; the world gets to act on the key in the frames of later commands.
    return SessionRanToEnd;
}

bool ParseAxis(FLineParser& P, FScriptCommand& C)
{
    // The axis value travels in Yaw, the same field that 'head' and 'turn' use for degrees.
    return P.Word(C.Name, "an input axis name") && P.Number(C.Yaw, "an axis value") && P.End();
}

void BindAxis(const FScriptCommand& C, const FBindContext& Names, std::vector<std::string>& Errors)
{
    if (!NameMatches(Names.Input, C.Name, true))
        Errors.push_back("expected an input axis of the project's input settings, got '" + C.Name + "'");
    else if (C.Yaw < -1.0 || C.Yaw > 1.0)
        Errors.push_back("expected an axis value from -1 to 1, got " + std::to_string(C.Yaw));
}

int RunAxis(FSessionRunner& S, const FScriptCommand& C)
{
    // As with buttons, no frame goes by here.
    FXRSystem::Get().SetAxis(S.KeyFor(C.Name, true), float(C.Yaw));
    return SessionRanToEnd;
}

const FScriptCommandKind Kinds[] = {
    {.Op = EScriptOp::Press, .Verb = "press", .Parse = ParseButton, .Bind = BindButton, .Run = RunButton},
    {.Op = EScriptOp::Release, .Verb = "release", .Parse = ParseButton, .Bind = BindButton, .Run = RunButton},
    {.Op = EScriptOp::Axis, .Verb = "axis", .Parse = ParseAxis, .Bind = BindAxis, .Run = RunAxis},
};
}

std::span<const FScriptCommandKind> InputCommands()
{
    return Kinds;
}
}
