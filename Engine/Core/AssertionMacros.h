#pragma once

#include "Core/CoreTypes.h"

// check/checkf stop the program with their text (a broken invariant is a programming error);
// ensure/ensureMsgf log the first failure of each site, count every failure, and let play go on.
struct FDebug
{
    [[noreturn]] static void AssertFailed(const char* Expr, const char* File, int32 Line);
    [[noreturn]] static void AssertFailedf(const char* Expr, const char* File, int32 Line, const char* Format, ...)
        __attribute__((format(printf, 4, 5)));
    static void EnsureFailed(const char* Expr, const char* File, int32 Line);
    static void EnsureFailedf(const char* Expr, const char* File, int32 Line, const char* Format, ...)
        __attribute__((format(printf, 4, 5)));

    // Every failed ensure since start-up, logged or not.
    static int32 GetEnsureFailureCount();
    // Lets a site log again (tests that expect a given ensure).
    static void ResetEnsureSites();
};

#define check(InExpression) \
    do { if (!(InExpression)) [[unlikely]] { FDebug::AssertFailed(#InExpression, __FILE__, __LINE__); } } while (0)
#define checkf(InExpression, InFormat, ...) \
    do { if (!(InExpression)) [[unlikely]] { FDebug::AssertFailedf(#InExpression, __FILE__, __LINE__, InFormat __VA_OPT__(,) __VA_ARGS__); } } while (0)

#define ensure(InExpression) \
    ([&]() -> bool { const bool bEnsureOk = static_cast<bool>(InExpression); \
        if (!bEnsureOk) [[unlikely]] { FDebug::EnsureFailed(#InExpression, __FILE__, __LINE__); } \
        return bEnsureOk; }())
#define ensureMsgf(InExpression, InFormat, ...) \
    ([&]() -> bool { const bool bEnsureOk = static_cast<bool>(InExpression); \
        if (!bEnsureOk) [[unlikely]] { FDebug::EnsureFailedf(#InExpression, __FILE__, __LINE__, InFormat __VA_OPT__(,) __VA_ARGS__); } \
        return bEnsureOk; }())
