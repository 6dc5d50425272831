/*
 * Declares log categories, the sink that receives lines and the captures that record them. UE_LOG
 * tests the category's level first and calls FMsg::Logf only when the line gets through; the sink
 * then gives it to stderr and to the live captures. The sink and captures are friends, since one
 * fills the other's private list.
 */
#pragma once

#include "Core/Array.h"
#include "Core/Name.h"

namespace ELogVerbosity
{
// The order matters: a larger value is more verbose, and IsSuppressed compares the numbers.
enum Type : uint8
{
    NoLogging = 0,
    Fatal,
    Error,
    Warning,
    Display,
    Log,
    Verbose,
    VeryVerbose,
    All = VeryVerbose,
};
const char* ToString(Type Verbosity);
}

// A log category: a name and the most verbose level that still gets through.
struct FLogCategoryBase
{
    // Only the pointer is kept, so the name must outlive the category; the macros pass a string
    // literal.
    constexpr FLogCategoryBase(const char* InName, ELogVerbosity::Type InVerbosity) : Name(InName), Verbosity(InVerbosity) {}

    const char* GetCategoryName() const { return Name; }
    ELogVerbosity::Type GetVerbosity() const { return Verbosity; }
    void SetVerbosity(ELogVerbosity::Type V) { Verbosity = V; }
    // With the level at Log (5), Warning (3) passes and Verbose (6) is dropped. Fatal passes even
    // at NoLogging.
    bool IsSuppressed(ELogVerbosity::Type V) const { return V != ELogVerbosity::Fatal && V > Verbosity; }

private:
    const char* Name;
    ELogVerbosity::Type Verbosity;
};

// CompileTimeVerbosity is accepted but has no effect. The matching DEFINE_LOG_CATEGORY needs this
// struct to be visible.
#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
    struct FLogCategory##CategoryName : FLogCategoryBase \
    { constexpr FLogCategory##CategoryName() : FLogCategoryBase(#CategoryName, ELogVerbosity::DefaultVerbosity) {} }; \
    extern FLogCategory##CategoryName CategoryName;
#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategory##CategoryName CategoryName;
#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
    static struct FLogCategory##CategoryName : FLogCategoryBase \
    { constexpr FLogCategory##CategoryName() : FLogCategoryBase(#CategoryName, ELogVerbosity::DefaultVerbosity) {} } CategoryName;

DECLARE_LOG_CATEGORY_EXTERN(LogTemp, Log, All)
DECLARE_LOG_CATEGORY_EXTERN(LogCore, Log, All)
DECLARE_LOG_CATEGORY_EXTERN(LogObj, Log, All)

struct FLogLine
{
    FName Category;
    ELogVerbosity::Type Verbosity = ELogVerbosity::Log;
    FString Text;

    // The line as printed: "LogTemp: Warning: text" ("LogTemp: text" for Log and Display).
    FString Format() const;
};

class FLogCapture;

// Where log lines go: stderr (unless muted) and every live FLogCapture.
class FLogSink
{
public:
    void Serialize(const char* Category, ELogVerbosity::Type Verbosity, const FString& Text);
    void SetEchoToStderr(bool bEcho) { bEchoToStderr = bEcho; }
    bool IsEchoingToStderr() const { return bEchoToStderr; }

private:
    friend class FLogCapture;
    // Not owned; each capture takes itself out in its destructor.
    TArray<FLogCapture*> Captures;
    bool bEchoToStderr = true;
};

extern FLogSink* GLog;

// Records every line logged while it lives (tests, the session runner).
class FLogCapture
{
public:
    FLogCapture();
    ~FLogCapture();
    // The sink holds the capture's address, and a copy would never have been registered.
    FLogCapture(const FLogCapture&) = delete;
    FLogCapture& operator=(const FLogCapture&) = delete;

    const TArray<FLogLine>& GetLines() const { return Lines; }
    // Lines whose text contains Text (case-sensitive).
    int32 Count(const FString& Text) const;
    bool Contains(const FString& Text) const { return Count(Text) > 0; }
    void Clear() { Lines.Reset(); }

private:
    friend class FLogSink;
    TArray<FLogLine> Lines;
};

struct FMsg
{
    // The attribute lets the compiler check the arguments against Format, parameter 3, starting at
    // parameter 4.
    static void Logf(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const char* Format, ...)
        __attribute__((format(printf, 3, 4)));
};

// Arguments of a suppressed line are not evaluated, so they must not carry needed side effects.
// The do-while makes the macro one statement, usable in an unbraced if with an else.
#define UE_LOG(CategoryName, Verbosity, Format, ...) \
    do { \
        if (!(CategoryName).IsSuppressed(ELogVerbosity::Verbosity)) \
        { FMsg::Logf(CategoryName, ELogVerbosity::Verbosity, Format __VA_OPT__(,) __VA_ARGS__); } \
    } while (0)
