#include "Physics/PhysicsScene.h"

#include "Physics/PrimitiveComponent.h"
#include "World/World.h"
#include "World/WorldHooks.h"

#include <cmath>
#include <map>
#include <memory>

namespace
{
std::map<const UWorld*, std::unique_ptr<FPhysScene>>& Scenes()
{
    static std::map<const UWorld*, std::unique_ptr<FPhysScene>> Map;
    return Map;
}
} // namespace

FPhysScene::FPhysScene(UWorld* InWorld) : World(InWorld)
{
    Bodies.SetPairFilter([](uint64 A, uint64 B) {
        return UPrimitiveComponent::CanCollidePhysically(ComponentOf(A), ComponentOf(B));
    });
}

FPhysScene::~FPhysScene() = default;

FPhysScene* FPhysScene::Get(const UWorld* InWorld)
{
    if (!InWorld)
    {
        return nullptr;
    }
    const auto Found = Scenes().find(InWorld);
    return Found == Scenes().end() ? nullptr : Found->second.get();
}

void FPhysScene::AddPrimitive(UPrimitiveComponent* Component)
{
    Component->ScenePrimitiveIndex = Primitives.Add(Component);
}

void FPhysScene::RemovePrimitive(UPrimitiveComponent* Component)
{
    const int32 Index = Component->ScenePrimitiveIndex;
    if (!Primitives.IsValidIndex(Index) || Primitives[Index] != Component)
    {
        return;
    }
    // Swap with the last one so removal stays cheap with many components.
    UPrimitiveComponent* Last = Primitives.Last();
    Primitives[Index] = Last;
    Last->ScenePrimitiveIndex = Index;
    Primitives.Pop();
    Component->ScenePrimitiveIndex = INDEX_NONE;
}

void FPhysScene::Step(float DeltaSeconds)
{
    // A frame of exactly the longest sub-step is one step, whatever its rounding.
    const int32 Substeps = FMath::Clamp(int32(std::ceil(DeltaSeconds / MaxSubstepDeltaTime - 1e-3f)), 1, MaxSubsteps);
    for (int32 I = 0; I < Substeps; ++I)
    {
        Bodies.Step(DeltaSeconds / float(Substeps));
    }
    Moved.clear();
    Bodies.GetMovedBodies(Moved);
    // Handlers run while bodies are synced; a body removed or replaced by
    // one of them is skipped.
    std::vector<std::pair<Phys::BodyId, uint64>> Batch;
    Batch.reserve(Moved.size());
    for (Phys::BodyId Id : Moved)
    {
        Batch.emplace_back(Id, Bodies.GetUser(Id));
    }
    for (const auto& [Id, User] : Batch)
    {
        if (!Bodies.IsValid(Id) || Bodies.GetUser(Id) != User || !Bodies.IsSimulating(Id))
        {
            continue;
        }
        ComponentOf(User)->SyncFromPhysics(Bodies.GetPose(Id));
    }
}

// Every world gets a scene when it is made and loses it when it is freed;
// physics steps after the actors have ticked.
static const FWorldEventHookRegistrar GCreatePhysScene(EWorldEvent::Created, "Physics", [](UWorld& World) {
    Scenes()[&World] = std::make_unique<FPhysScene>(&World);
});
static const FWorldEventHookRegistrar GFreePhysScene(EWorldEvent::TornDown, "Physics", [](UWorld& World) {
    Scenes().erase(&World);
});
static const FWorldTickHookRegistrar GStepPhysScene(EWorldTickPhase::Physics, "Physics", [](UWorld& World, float DeltaSeconds) {
    if (FPhysScene* Scene = FPhysScene::Get(&World))
    {
        Scene->Step(DeltaSeconds);
    }
});
