#pragma once

#include "CoreMinimal.h"

#include <vector>

// The registered components of one kind that the XR layer moves each frame, in registration order.
template <typename T>
class TTrackedComponentList
{
public:
    // The one list of T's components.
    static TTrackedComponentList& Get()
    {
        static TTrackedComponentList List;
        return List;
    }

    void Add(T* Component)
    {
        for (T* Existing : Components)
            if (Existing == Component)
                return;
        Components.push_back(Component);
    }
    void Remove(T* Component)
    {
        for (size_t i = 0; i < Components.size(); ++i)
            if (Components[i] == Component)
            {
                Components.erase(Components.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    // Visit may move components and so start overlaps that register or unregister others:
    // walk a copy, and skip what left the list meanwhile.
    template <typename F>
    void ForEachIn(UWorld& World, F&& Visit)
    {
        const std::vector<T*> Snapshot = Components;
        for (T* Component : Snapshot)
        {
            bool bStillListed = false;
            for (T* Existing : Components)
                bStillListed |= Existing == Component;
            if (bStillListed && IsValid(Component) && Component->GetWorld() == &World)
                Visit(Component);
        }
    }

private:
    std::vector<T*> Components;
};

// The tracking side of a component class the XR layer moves in the frame's input step: it is
// listed from its registration until it unregisters or is destroyed, and UpdateAll moves the
// listed ones of a world with Update. The class declares OnRegister, OnUnregister, BeginDestroy
// and a static UpdateAll(UWorld&); this defines them.
#define IMPLEMENT_TRACKED_COMPONENT(Class, Update)                                                          \
    void Class::OnRegister()                                                                                \
    {                                                                                                       \
        Super::OnRegister();                                                                                \
        TTrackedComponentList<Class>::Get().Add(this);                                                      \
    }                                                                                                       \
    void Class::OnUnregister()                                                                              \
    {                                                                                                       \
        TTrackedComponentList<Class>::Get().Remove(this);                                                   \
        Super::OnUnregister();                                                                              \
    }                                                                                                       \
    void Class::BeginDestroy()                                                                              \
    {                                                                                                       \
        TTrackedComponentList<Class>::Get().Remove(this);                                                   \
        Super::BeginDestroy();                                                                              \
    }                                                                                                       \
    void Class::UpdateAll(UWorld& World)                                                                    \
    {                                                                                                       \
        TTrackedComponentList<Class>::Get().ForEachIn(World, [](Class* Component) { Component->Update(); }); \
    }
