#include "Runner/Reflect.h"

#include <cstdio>
#include <iostream>

namespace
{
struct FCommand
{
    const char* Name;
    const char* Usage;
    int32 (*Run)(const TArray<FString>& Args);
};

int32 Reflect(const TArray<FString>& Args) { return ReflectCommand(Args, std::cout, std::cerr); }

// One line per subcommand; each gets the arguments after its name and returns the exit code.
const FCommand GCommands[] = {
    {"reflect", "pelmora reflect [CLASS] [--json]   the classes, properties and functions content can use", &Reflect},
};

void PrintUsage(std::FILE* To)
{
    std::fprintf(To, "usage:\n");
    for (const FCommand& Command : GCommands)
    {
        std::fprintf(To, "  %s\n", Command.Usage);
    }
}
}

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
        if (Name.Equals(Command.Name, ESearchCase::CaseSensitive))
        {
            return Command.Run(Args);
        }
    }
    std::fprintf(stderr, "pelmora: unknown command '%s'\n", *Name);
    PrintUsage(stderr);
    return 2;
}
