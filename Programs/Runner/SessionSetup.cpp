// Set-up: the script, the level and the input settings read and checked, the device
// chosen, the world started and the script bound to it, before the first frame.

#include "Runner/SessionRunner.h"

#include "Runner/ScriptCommands.h"

#include "Assets/ContentPath.h"
#include "Core/Paths.h"
#include "World/LevelScriptActor.h"
#include "World/PlaySession.h"
#include "World/World.h"
#include "XR/XRSystem.h"

#include <filesystem>

namespace Runner
{
bool UseContent(const FRunOptions& Options, std::string& Error)
{
    if (Options.Content.empty())
        return true;
    std::error_code Ec;
    if (!std::filesystem::is_directory(Options.Content, Ec))
    {
        Error = "pelmora: no content folder '" + Options.Content + "'";
        return false;
    }
    ContentRoot::Set(Options.Content);
    return true;
}

bool FSessionRunner::BadInput(const std::string& Text)
{
    std::fprintf(Err, "%s\n", Text.c_str());
    return false;
}

bool FSessionRunner::Prepare()
{
    std::string ContentError;
    if (!UseContent(Options, ContentError))
        return BadInput(ContentError);
    const std::string ContentDir = ContentRoot::Get();
    // The project's settings are checked whole, even what the level replaces for this session.
    FPlaySessionParams Params;
    FString SettingsError;
    if (!FPlaySessionParams::FromProject(Params, &SettingsError) || !Params.Settings.Check(&SettingsError))
        return BadInput(SettingsError.ToStdString());
    std::string LevelPath = Options.Level;
    if (LevelPath.empty())
    {
        // The project's start map, as a level file under the content root.
        const std::string Map = Params.Settings.GameDefaultMap.ToStdString();
        if (Map.rfind("/Game/", 0) != 0)
            return BadInput(FProjectSettings::DefaultFile().ToStdString() + ": GameDefaultMap '" + Map +
                            "' is no /Game/ map of the content");
        LevelPath = ContentDir + "/" + Map.substr(6) + ".level.json";
    }
    const std::string ScriptPath = Options.Script.empty() ? ContentDir + "/Scripts/walkthrough.trainee" : Options.Script;

    bool bOk = true;
    std::vector<FScriptError> ScriptErrors;
    if (!LoadTraineeScript(ScriptPath, Script, ScriptErrors))
    {
        for (const FScriptError& E : ScriptErrors)
            BadInput(E.Text());
        bOk = false;
    }
    std::vector<FLevelError> LevelErrors;
    if (!FLevelFileReader::ReadFile(LevelPath, Level, LevelErrors) || !FLevelLoader::Check(Level, Resolved, LevelErrors))
    {
        for (const FLevelError& E : LevelErrors)
            BadInput(E.Text());
        bOk = false;
    }
    std::string InputError;
    if (!FInputSettings::LoadFromFile(FPaths::ProjectConfigDir() + "/DefaultInput.ini", Input, InputError))
        bOk = BadInput(InputError);
    if (!bOk)
        return false;

    // The device as the headset runtime reports it, before anything begins play.
    for (const FScriptCommand& C : Script.Commands)
        if (const FScriptCommandKind& Kind = GetScriptCommandKind(C.Op); Kind.bSetup)
            Kind.Run(*this, C);
    std::string Device = RequestedDevice;
    if (Options.bHmdGiven)
        Device = Options.Hmd;
    if (Device == "none" || Device == "None")
        Device.clear();
    DeviceName = Device.empty() ? "none" : Device;
    FXRSystem& XR = FXRSystem::Get();
    XR.Reset();
    XR.SetDevice(Device);
    XR.SetPlayArea(PlayArea);

    bEchoBefore = GLog->IsEchoingToStderr();
    GLog->SetEchoToStderr(false);
    Capture = std::make_unique<FLogCapture>();

    // The level's own game mode wins over the project's, as a world's override does.
    if (Resolved.GameModeClass)
        Params.Settings.GlobalDefaultGameMode = Resolved.GameModeClass->GetPathName();
    Params.LoadLevel = [this, &LevelErrors](UWorld& InWorld, const FString&, FString& OutError) {
        InWorld.FixedDeltaSeconds = float(1.0 / Options.Rate);
        if (FLevelLoader::Spawn(&InWorld, Resolved, Spawned, LevelErrors))
            return true;
        OutError = LevelErrors.empty() ? FString("the level could not be spawned") : FString(LevelErrors[0].Text().c_str());
        return false;
    };
    FString StartError;
    Play = FPlaySession::Start(Params, &StartError);
    if (!Play)
        return BadInput("pelmora: " + StartError.ToStdString());
    World = Play->GetWorld();
    for (size_t I = 0; I < Spawned.size(); ++I)
        Placed[Level.Actors[I].Name] = Spawned[I];

    std::vector<FScriptError> BindErrors;
    if (!BindTraineeScript(Script, Lookup(), Input, BindErrors))
    {
        for (const FScriptError& E : BindErrors)
            BadInput(E.Text());
        return false;
    }

    // The trainee stands at the tracking origin, hands in front at hip height.
    const float Eye = XR.GetTrackingOrigin() == EHMDTrackingOrigin::Eye ? -180.0f : 0.0f;
    Raw[Head] = {FVector(0, 0, 170 + Eye), FRotator(0, 0, 0)};
    Raw[LeftController] = {FVector(30, -20, 100 + Eye), FRotator(0, 0, 0)};
    Raw[RightController] = {FVector(30, 20, 100 + Eye), FRotator(0, 0, 0)};
    XR.SetControllerTracked(EControllerHand::Left, true);
    XR.SetControllerTracked(EControllerHand::Right, true);
    ApplyPoses();

    Observer = std::make_unique<FSessionObserver>(Log, *World, Lookup());
    Log.Emit("session", 0, 0.0, {{"level", LevelPath}, {"script", ScriptPath}, {"hmd", DeviceName}, {"rate", Options.Rate}});
    if (StartupLog)
        EmitLogLines(*StartupLog); // what the engine said as it started (class defaults that found no asset)
    EmitLogLines(); // what began play said
    return true;
}
}
