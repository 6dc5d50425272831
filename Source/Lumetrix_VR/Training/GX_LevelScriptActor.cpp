/*
 * Holds the level's training step and lets other objects read or move it through their world. The
 * static helpers reach the actor through FromWorld, so a missing world or another kind of level
 * script actor gives null, an empty value or false instead of a failure.
 */
#include "Training/GX_LevelScriptActor.h"

#include "World/World.h"

IMPLEMENT_CLASS(AGX_LevelScriptActor, LUMETRIX_VR_PACKAGE)
void AGX_LevelScriptActor::RegisterReflection(TClassBuilder<AGX_LevelScriptActor>& C)
{
    // Two properties and two functions match this class's row in GModuleClassTable, so a member
    // added here needs a change there.
    REFLECT_PROPERTY(C, ACT, CPF_EditAnywhere, EAccess::Public);
    REFLECT_PROPERTY(C, Status, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_FUNCTION(C, GetStatus, {}, FUNC_Public | FUNC_Final);
    REFLECT_FUNCTION(C, SetStatus, {"i"}, FUNC_Public | FUNC_Final);
}

AGX_LevelScriptActor::AGX_LevelScriptActor()
{
    PrimaryActorTick.bCanEverTick = true;
}

AGX_LevelScriptActor::~AGX_LevelScriptActor() = default;

int32 AGX_LevelScriptActor::GetStatus()
{
    return Status;
}

void AGX_LevelScriptActor::SetStatus(int32 i)
{
    Status = i;
}

AGX_LevelScriptActor* AGX_LevelScriptActor::FromWorld(const UObject* WorldContext)
{
    const UWorld* World = WorldContext ? WorldContext->GetWorld() : nullptr;
    return World ? Cast<AGX_LevelScriptActor>(World->GetLevelScriptActor()) : nullptr;
}

std::optional<int32> AGX_LevelScriptActor::ReadStatus(const UObject* WorldContext)
{
    const AGX_LevelScriptActor* Level = FromWorld(WorldContext);
    return Level ? std::optional<int32>(Level->Status) : std::nullopt;
}

bool AGX_LevelScriptActor::AdvanceStatus(const UObject* WorldContext, int32 From, int32 To)
{
    AGX_LevelScriptActor* Level = FromWorld(WorldContext);
    if (!Level || Level->Status != From)
    {
        return false;
    }
    // With Status 7, a first call for 7 to 8 succeeds and a second one gets false, as the step is
    // already 8.
    Level->Status = To;
    return true;
}

void AGX_LevelScriptActor::BeginPlay()
{
    Super::BeginPlay();
    UE_LOG(LogTemp, Log, TEXT("==Let's begin=="));
}

void AGX_LevelScriptActor::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
}

void AGX_LevelScriptActor::EndPlay(EEndPlayReason::Type EndPlayReason)
{
    Super::EndPlay(EndPlayReason);
}
