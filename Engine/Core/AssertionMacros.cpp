/*
 * Turns failed checks and ensures into output. A failed check prints its expression, site and
 * message to stderr and aborts. A failed ensure raises a running count and is logged only the
 * first time its site fails, then control returns to the caller. The printf-style variants format
 * their message first and then take the same path as the plain ones, which pass an empty message.
 */
#include "Core/AssertionMacros.h"
#include "Core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

namespace
{
[[noreturn]] void Fail(const char* Expr, const char* File, int32 Line, const std::string& Message)
{
    // Straight to stderr: the log sink may be muted, and this is the last thing the program says.
    std::fprintf(stderr, "Assertion failed: %s [File:%s] [Line: %d]\n", Expr, File, Line);
    if (!Message.empty())
    {
        std::fprintf(stderr, "%s\n", Message.c_str());
    }
    // abort runs no destructors and need not flush open streams, so the text is pushed out first.
    std::fflush(stderr);
    std::abort();
}

struct FEnsureState
{
    std::set<std::pair<std::string, int32>> FiredSites;
    int32 Failures = 0;
};

FEnsureState& Ensures()
{
    static FEnsureState State;
    return State;
}

void Ensure(const char* Expr, const char* File, int32 Line, const std::string& Message)
{
    FEnsureState& S = Ensures();
    ++S.Failures;
    // The count above has already gone up, so a site that fails three times adds 3 to Failures but
    // logs once. File is compared by its text, not its address.
    if (!S.FiredSites.emplace(File, Line).second)
    {
        return;
    }
    GLog->Serialize(LogCore.GetCategoryName(), ELogVerbosity::Error,
                    FString::Printf("Ensure condition failed: %s [File:%s] [Line: %d]%s%s", Expr, File, Line,
                                    Message.empty() ? "" : "\n", Message.c_str()));
}
}

void FDebug::AssertFailed(const char* Expr, const char* File, int32 Line)
{
    Fail(Expr, File, Line, std::string());
}

void FDebug::AssertFailedf(const char* Expr, const char* File, int32 Line, const char* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    const std::string Message = FString::PrintfV(Format, Args).ToStdString();
    va_end(Args);
    Fail(Expr, File, Line, Message);
}

void FDebug::EnsureFailed(const char* Expr, const char* File, int32 Line)
{
    Ensure(Expr, File, Line, std::string());
}

void FDebug::EnsureFailedf(const char* Expr, const char* File, int32 Line, const char* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    const std::string Message = FString::PrintfV(Format, Args).ToStdString();
    va_end(Args);
    Ensure(Expr, File, Line, Message);
}

int32 FDebug::GetEnsureFailureCount() { return Ensures().Failures; }

// Failures is left alone, so the count keeps rising across resets.
void FDebug::ResetEnsureSites() { Ensures().FiredSites.clear(); }
