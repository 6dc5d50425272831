/*
 * Formats log messages and passes them to a sink, which prints them and copies them to the
 * registered captures. Logf is the way in: it expands the arguments, calls Serialize through GLog
 * and ends the process after a fatal line. Captures add and remove themselves on the sink, so
 * their lifetime decides what they record.
 */
#include "Core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

DEFINE_LOG_CATEGORY(LogTemp)
DEFINE_LOG_CATEGORY(LogCore)
DEFINE_LOG_CATEGORY(LogObj)

namespace
{
// Constant-initialised, so static initialisers of other files may already log.
constinit FLogSink GLogSink;
}

constinit FLogSink* GLog = &GLogSink;

const char* ELogVerbosity::ToString(Type Verbosity)
{
    switch (Verbosity)
    {
    case NoLogging: return "NoLogging";
    case Fatal: return "Fatal";
    case Error: return "Error";
    case Warning: return "Warning";
    case Display: return "Display";
    case Log: return "Log";
    case Verbose: return "Verbose";
    case VeryVerbose: return "VeryVerbose";
    }
    return "Unknown";
}

FString FLogLine::Format() const
{
    const bool bTagged = Verbosity != ELogVerbosity::Log && Verbosity != ELogVerbosity::Display;
    return FString::Printf("%s: %s%s%s", Category.GetPlainANSIString(), bTagged ? ELogVerbosity::ToString(Verbosity) : "",
                           bTagged ? ": " : "", *Text);
}

void FLogSink::Serialize(const char* Category, ELogVerbosity::Type Verbosity, const FString& Text)
{
    FLogLine Line{FName(Category), Verbosity, Text};
    // A fatal line is printed even when the echo is muted, because Logf aborts right after it.
    if (bEchoToStderr || Verbosity == ELogVerbosity::Fatal)
    {
        std::fprintf(stderr, "%s\n", *Line.Format());
    }
    for (FLogCapture* Capture : Captures)
    {
        Capture->Lines.Add(Line);
    }
}

FLogCapture::FLogCapture() { GLog->Captures.Add(this); }

// Goes through GLog again, so GLog must still point to the sink the constructor registered with.
FLogCapture::~FLogCapture() { GLog->Captures.Remove(this); }

int32 FLogCapture::Count(const FString& Text) const
{
    int32 N = 0;
    for (const FLogLine& Line : Lines)
    {
        // Counts lines, not occurrences: a line holding the text twice adds one, and an empty Text
        // matches every line.
        if (Line.Text.ToStdString().find(Text.ToStdString()) != std::string::npos) ++N;
    }
    return N;
}

void FMsg::Logf(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const char* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    const FString Text = FString::PrintfV(Format, Args);
    va_end(Args);
    GLog->Serialize(Category.GetCategoryName(), Verbosity, Text);
    if (Verbosity == ELogVerbosity::Fatal)
    {
        // abort is not required to flush open streams.
        std::fflush(stderr);
        std::abort();
    }
}
