/*
 * Wraps one session in the engine's lifetime: options are parsed, content is chosen, the engine
 * starts, the session runs and the engine shuts down. Bad options, unusable content and a failed
 * start each return SessionBadInput before a session is made.
 */
#include "Runner/Session.h"

#include "Runner/SessionRunner.h"

#include "Core/EngineLoop.h"

namespace Runner
{
int FSession::Run()
{
    FSessionRunner Runner(Options, Out, Err, Summary, OnFrame);
    Runner.StartupLog = &StartupLog;
    return Runner.Run();
}

int RunCommand(int Argc, char** Argv)
{
    std::vector<std::string> Args(Argv, Argv + Argc);
    FRunOptions Options;
    std::string Error;
    if (!ParseRunOptions(Args, Options, Error))
    {
        std::fprintf(stderr, "pelmora run: %s\n%s", Error.c_str(), RunUsage());
        return SessionBadInput;
    }
    if (Options.bHelp)
    {
        std::fputs(RunUsage(), stdout);
        return SessionRanToEnd;
    }
    // Class defaults find their assets once, as the engine starts: from the content the
    // session uses, and what they miss is told in the session's log.
    std::string ContentError;
    if (!UseContent(Options, ContentError))
    {
        std::fprintf(stderr, "%s\n", ContentError.c_str());
        return SessionBadInput;
    }
    const bool bEcho = GLog->IsEchoingToStderr();
    // Startup lines are captured instead of echoed, then passed to the session or printed below if
    // the start failed. The earlier echo setting is restored either way.
    GLog->SetEchoToStderr(false);
    TArray<FLogLine> StartupLog;
    bool bStarted = false;
    {
        FLogCapture Startup;
        bStarted = FEngineLoop::PreInit();
        StartupLog = Startup.GetLines();
    }
    GLog->SetEchoToStderr(bEcho);
    if (!bStarted)
    {
        for (const FLogLine& Line : StartupLog)
            std::fprintf(stderr, "%s\n", *Line.Format());
        std::fprintf(stderr, "pelmora run: the engine did not start\n");
        return SessionBadInput;
    }
    int Exit = SessionBadInput;
    {
        // The inner scope destroys the session, and the log lines it owns, before the engine
        // exits.
        FSession Session(Options, stdout, stderr);
        Session.StartupLog = std::move(StartupLog);
        Exit = Session.Run();
    }
    FEngineLoop::Exit();
    return Exit;
}
}
