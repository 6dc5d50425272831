#include "Runner/Session.h"

#include "Runner/SessionRunner.h"

#include "Core/EngineLoop.h"

namespace Runner
{
int FSession::Run()
{
    FSessionRunner Runner(Options, Out, Err, Summary, OnFrame);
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
    if (!FEngineLoop::PreInit())
    {
        std::fprintf(stderr, "pelmora run: the engine did not start\n");
        return SessionBadInput;
    }
    int Exit = SessionBadInput;
    {
        FSession Session(Options, stdout, stderr);
        Exit = Session.Run();
    }
    FEngineLoop::Exit();
    return Exit;
}
}
