// The `pelmora` command: one subcommand a call.
#include "Runner/Reflect.h"
#include "Runner/Session.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace
{
// PrintUsage and main both walk the table of these, so a new entry there is listed and can be
// called without other changes.
struct FCommand
{
    const char* Name;
    const char* Synopsis;
    const char* What;
    int32 (*Run)(const TArray<FString>& Args);
};

int32 Reflect(const TArray<FString>& Args) { return ReflectCommand(Args, std::cout, std::cerr); }

int32 Run(const TArray<FString>& Args)
{
    // The session parses C-style arguments; keep the strings alive for the call.
    std::vector<std::string> Storage;
    Storage.reserve(Args.Num());
    for (const FString& Arg : Args)
        Storage.emplace_back(*Arg);
    // Pointers are taken only once Storage is full: a later growth could move the strings and
    // leave these dangling.
    std::vector<char*> Argv;
    for (std::string& Arg : Storage)
        Argv.push_back(Arg.data());
    // The closing null is not counted. For `pelmora run --level X` the count passed is 2 and Argv
    // has 3 entries.
    Argv.push_back(nullptr);
    return Runner::RunCommand(static_cast<int>(Storage.size()), Argv.data());
}

// One line per subcommand; each gets the arguments after its name and returns the exit code.
const FCommand GCommands[] = {
    {"run", Runner::GRunSynopsis, "a training session", &Run},
    {"reflect", "pelmora reflect [CLASS] [--json]", "the classes, properties and functions content can use", &Reflect},
};

void PrintUsage(std::FILE* To)
{
    std::fprintf(To, "usage:\n");
    for (const FCommand& Command : GCommands)
    {
        std::fprintf(To, "  %s   %s\n", Command.Synopsis, Command.What);
    }
}
}

// Asking for help prints to stdout and returns 0; a missing or unknown subcommand prints to stderr
// and returns 2. Otherwise the subcommand's result is the exit code.
int main(int argc, char** argv)
{
    if (argc < 2)
    {
        PrintUsage(stderr);
        return 2;
    }
    const FString Name(argv[1]);
    if (Name == "help" || Name == "--help" || Name == "-h")
    {
        PrintUsage(stdout);
        return 0;
    }
    TArray<FString> Args;
    for (int I = 2; I < argc; ++I)
    {
        Args.Add(FString(argv[I]));
    }
    for (const FCommand& Command : GCommands)
    {
        // The match is exact, so "Run" does not find "run".
        if (Name.Equals(Command.Name, ESearchCase::CaseSensitive))
        {
            return Command.Run(Args);
        }
    }
    std::fprintf(stderr, "pelmora: unknown command '%s'\n", *Name);
    PrintUsage(stderr);
    return 2;
}
