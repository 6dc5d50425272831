#pragma once

// Per-object tick settings. The world ticks whatever can ever tick and is enabled,
// in a fixed order (see World.h); there are no tick groups or prerequisites.
struct FTickFunction
{
    // Set in constructors: whether this object is ever ticked.
    bool bCanEverTick = false;
    // Whether ticking is on when the object begins play.
    bool bStartWithTickEnabled = true;

    void SetTickFunctionEnable(bool bInEnabled) { bEnabled = bInEnabled; }
    bool IsTickFunctionEnabled() const { return bCanEverTick && bEnabled; }

private:
    bool bEnabled = true;
};

struct FActorTickFunction : FTickFunction
{
};

struct FActorComponentTickFunction : FTickFunction
{
};

enum ELevelTick
{
    LEVELTICK_TimeOnly = 0,
    LEVELTICK_ViewportsOnly = 1,
    LEVELTICK_All = 2,
    LEVELTICK_PauseTick = 3,
};
