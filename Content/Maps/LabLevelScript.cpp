#include "Maps/LabLevelScript.h"

#include "Physics/HitResult.h"
#include "Physics/OverlapHandler.h"
#include "Physics/PrimitiveComponent.h"
#include "World/World.h"

IMPLEMENT_CLASS(ALabLevelScript_C, "/Game/Maps/LabLevelScript")
void ALabLevelScript_C::RegisterReflection(TClassBuilder<ALabLevelScript_C>& C)
{
    REFLECT_PROPERTY(C, Gloves, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, Coat, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, Goggles, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_OVERLAP_HANDLER(C, OnGlovesOverlapBegin);
}

namespace
{
AActor* FirstOfClass(const UWorld* World, const char* ClassName)
{
    UClass* Class = UClass::FindClass(FString(ClassName));
    if (!Class || !World)
        return nullptr;
    for (AActor* Actor : World->GetActors())
        if (Actor && !Actor->IsPendingKill() && Actor->IsA(Class))
            return Actor;
    return nullptr;
}

bool Worn(const AActor* Gear, const char* Flag)
{
    bool bWorn = false;
    return Gear && GetPropertyValue(Gear, FName(Flag), bWorn) && bWorn;
}

UPrimitiveComponent* TouchBox(const AActor* Gear)
{
    UObject* Box = nullptr;
    return Gear && GetPropertyValue(Gear, FName("BoxComp"), Box) ? Cast<UPrimitiveComponent>(Box) : nullptr;
}
}

ALabLevelScript_C::ALabLevelScript_C()
{
    PrimaryActorTick.bCanEverTick = true;
}

void ALabLevelScript_C::BeginPlay()
{
    Super::BeginPlay();
    Gloves = FirstOfClass(GetWorld(), "GX_GloveActor");
    Coat = FirstOfClass(GetWorld(), "GX_LabCoatActor");
    Goggles = FirstOfClass(GetWorld(), "GX_LabGoggleActor");
    // The module leaves the gloves' touch reaction unbound; the lab connects it.
    if (UPrimitiveComponent* Box = TouchBox(Gloves))
        Box->OnComponentBeginOverlap.AddDynamic(this, &ALabLevelScript_C::OnGlovesOverlapBegin);
}

void ALabLevelScript_C::OnGlovesOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent*, int32, bool,
                                             const FHitResult&)
{
    UClass* HandClass = UClass::FindClass(FString("TP_MotionController"));
    if (!Gloves || !OtherActor || !HandClass || !OtherActor->IsA(HandClass))
        return;
    SetPropertyValue(Gloves, FName("Is_Weard_Gloves"), true);
    if (OverlappedComp)
        OverlappedComp->SetGenerateOverlapEvents(false);
}

bool ALabLevelScript_C::Advance(int32 From, int32 To)
{
    int32 Step = 0;
    if (!GetPropertyValue(this, FName("Status"), Step) || Step != From)
        return false;
    return SetPropertyValue(this, FName("Status"), To);
}

void ALabLevelScript_C::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    // The board counts its first frame as a change from 0 to 40; the start waits for it
    // so the welcome is a change of its own.
    if (FramesPlayed < 2 && ++FramesPlayed == 2)
    {
        Advance(40, 0);
        return;
    }
    // One step a frame at most, so the board shows every step it passes.
    if (Worn(Gloves, "Is_Weard_Gloves") && Advance(0, 34))
        return;
    if (Worn(Coat, "Is_Weard_Coat") && Advance(34, 35))
        return;
    if (Worn(Goggles, "Is_Weard"))
        Advance(35, 36);
}
