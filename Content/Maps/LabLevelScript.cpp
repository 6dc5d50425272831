#include "Maps/LabLevelScript.h"

#include "Assets/AssetRegistry.h"
#include "Assets/Material.h"
#include "Audio/AudioComponent.h"
#include "Audio/TextRenderComponent.h"
#include "Physics/HitResult.h"
#include "Physics/OverlapHandler.h"
#include "Physics/PrimitiveComponent.h"
#include "Training/GX_StepScript.h"
#include "VirtualReality/PropRules.h"
#include "World/World.h"

DEFINE_LOG_CATEGORY_STATIC(LogLabLevel, Log, All);

IMPLEMENT_CLASS(ALabLevelScript_C, "/Game/Maps/LabLevelScript")
void ALabLevelScript_C::RegisterReflection(TClassBuilder<ALabLevelScript_C>& C)
{
    REFLECT_PROPERTY(C, Gloves, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, Coat, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, Goggles, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, Desk, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, Workstation, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, EthaneTank, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, EthaneTip, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, Tweezers, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, Hood, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_OVERLAP_HANDLER(C, OnGlovesOverlapBegin);
    REFLECT_PROPERTY(C, Highlighted, CPF_BlueprintReadOnly, EAccess::Public);
    REFLECT_PROPERTY(C, PutAway, CPF_BlueprintReadOnly, EAccess::Public);
    REFLECT_PROPERTY(C, ProcedureComplete, CPF_BlueprintReadOnly, EAccess::Public);
    REFLECT_OVERLAP_HANDLER(C, OnCleanGogglesOverlapBegin);
}

namespace
{
// How long the thanks of step 33 stay on the board before the cleanup: past their 4.7-second
// cue, so the trainee hears them out and reads them once more.
constexpr float ThankYouSeconds = 6.0f;

// The gear and what it moves, as the lab's content names it.
struct FGearRule
{
    int32 From, To;
    AActor* ALabLevelScript_C::*Gear;
    const char* ClassName;
    const char* Flag;
};

UClass* FindClassOrLog(const char* Name)
{
    UClass* Class = UClass::FindClass(FString(Name));
    if (!Class)
        UE_LOG(LogLabLevel, Error, TEXT("no class '%s'"), Name);
    return Class;
}

// The first live actor of Class in the level; logged, with what follows, when there is none
// (unless WithoutIt is null: the caller reports it).
AActor* FirstOfClass(const UWorld* World, UClass* Class, const char* WithoutIt)
{
    if (!Class || !World)
        return nullptr;
    for (AActor* Actor : World->GetActors())
        if (Actor && !Actor->IsPendingKill() && Actor->IsA(Class))
            return Actor;
    if (WithoutIt)
        UE_LOG(LogLabLevel, Error, TEXT("no %s placed in the level: %s"), *Class->GetName(), WithoutIt);
    return nullptr;
}

// The actor the level names Name; logged, with what follows, when there is none.
AActor* NamedActor(const UWorld* World, const char* Name, const char* WithoutIt)
{
    if (!World)
        return nullptr;
    for (AActor* Actor : World->GetActors())
        if (Actor && !Actor->IsPendingKill() && Actor->GetFName() == FName(Name))
            return Actor;
    UE_LOG(LogLabLevel, Error, TEXT("no actor named %s placed in the level: %s"), Name, WithoutIt);
    return nullptr;
}

// Class's reflected property Name when it is of the type asked for; logged otherwise.
const FProperty* FindPropertyOrLog(UClass* Class, const char* Name, const FString& Expected, bool (*Fits)(const FPropertyType&))
{
    if (!Class)
        return nullptr;
    const FProperty* Property = Class->FindPropertyByName(FName(Name));
    if (!Property || !Fits(*Property->GetType()))
    {
        UE_LOG(LogLabLevel, Error, TEXT("%s has no %s property '%s'"), *Class->GetName(), *Expected, Name);
        return nullptr;
    }
    return Property;
}

const FProperty* FindFlagOrLog(UClass* Class, const char* Name)
{
    return FindPropertyOrLog(Class, Name, "bool", [](const FPropertyType& Type) { return &Type == TypeOf<bool>(); });
}

// An object property holding a T (or one of its subclasses).
template <typename T>
const FProperty* FindPartOrLog(UClass* Class, const char* Name)
{
    return FindPropertyOrLog(Class, Name, T::StaticClass()->GetCppName() + "*", [](const FPropertyType& Type) {
        return Type.Kind == EPropertyKind::Object && Type.GetObjectClass() && Type.GetObjectClass()->IsChildOf(T::StaticClass());
    });
}

// Property's value on Object, which must be of the property's class.
template <typename T>
T& ValueOf(const FProperty* Property, UObject* Object)
{
    return *static_cast<T*>(Property->ContainerPtrToValuePtr(static_cast<void*>(Object)));
}
}

ALabLevelScript_C::ALabLevelScript_C()
{
    PrimaryActorTick.bCanEverTick = true;
}

void ALabLevelScript_C::BeginPlay()
{
    Super::BeginPlay();
    // Every class and property the script reads is looked up once, here; what cannot be
    // found is logged, and the steps that need it stay where they are.
    const FGearRule Rules[] = {
        {0, 34, &ALabLevelScript_C::Gloves, "GX_GloveActor", "Is_Weard_Gloves"},
        {34, 35, &ALabLevelScript_C::Coat, "GX_LabCoatActor", "Is_Weard_Coat"},
        {35, 36, &ALabLevelScript_C::Goggles, "GX_LabGoggleActor", "Is_Weard"},
    };
    GearSteps.Reset();
    for (const FGearRule& Rule : Rules)
    {
        UClass* Class = FindClassOrLog(Rule.ClassName);
        this->*Rule.Gear = FirstOfClass(GetWorld(), Class, "its step does not move");
        GearSteps.Add({Rule.From, Rule.To, {Rule.Gear, FindFlagOrLog(Class, Rule.Flag)}, StepScript::Instruction(Rule.From)});
    }
    GlovesFlag = GearSteps[0].Worn.Property;

    // The liquid-nitrogen bench: the workstation put on the desk, and the ethane it is given.
    UClass* StationClass = FindClassOrLog("GX_WorkstationActor");
    Workstation = FirstOfClass(GetWorld(), StationClass, "step 36 stays and no ethane is counted");
    Desk = NamedActor(GetWorld(), "Desk", "the workstation is never on the desk; step 36 stays");
    OnTable.Property = FindFlagOrLog(StationClass, "is_OnTable");
    Hood = NamedActor(GetWorld(), "Hood", "the workstation is never back in the hood; step 37 stays");
    PutBack.Property = FindFlagOrLog(StationClass, "is_PutBack");
    EthaneAdding.Property = FindFlagOrLog(StationClass, "Is_EthaneAdding");
    CentreCup.Property = FindPartOrLog<UPrimitiveComponent>(StationClass, "BoxComp");
    UClass* TankClass = FindClassOrLog("GX_EthaneTankActor");
    EthaneTank = FirstOfClass(GetWorld(), TankClass, "no ethane is counted");
    LargeKnobOpen.Property = FindFlagOrLog(TankClass, "m_isFirstKnobOn");
    SmallKnobOpen.Property = FindFlagOrLog(TankClass, "m_isSecondKnobOn");
    UClass* TipClass = FindClassOrLog("GX_EthaneTipActor");
    EthaneTip = FirstOfClass(GetWorld(), TipClass, "no ethane is counted");
    TipCapsule.Property = FindPartOrLog<UPrimitiveComponent>(TipClass, "ethaneTipCollisionComp");
    // The fine tweezers' grid, which goes into the grid box at step 26.
    UClass* TweezerClass = FindClassOrLog("GX_TweezerActor");
    Tweezers = FirstOfClass(GetWorld(), TweezerClass, "their grid stays in view after the grid box");
    TweezerGrid.Property = FindPartOrLog<UPrimitiveComponent>(TweezerClass, "tweezer_grid");

    // The module leaves the gloves' touch reaction unbound; the lab connects it.
    if (Gloves)
    {
        if (const FProperty* BoxProperty = FindPartOrLog<UPrimitiveComponent>(Gloves->GetClass(), "BoxComp"))
        {
            if (UPrimitiveComponent* Box = Cast<UPrimitiveComponent>(ValueOf<UObject*>(BoxProperty, Gloves)))
                Box->OnComponentBeginOverlap.AddDynamic(this, &ALabLevelScript_C::OnGlovesOverlapBegin);
            else
                UE_LOG(LogLabLevel, Error, TEXT("%s has no touch box: the gloves cannot be put on"), *Gloves->GetName());
        }
    }

    // The board whose instructions the gear steps wait for.
    Board = nullptr;
    BoardSounds.Reset();
    BoardLines = {};
    UClass* BoardClass = FindClassOrLog("GX_TextActor");
    Board = FirstOfClass(GetWorld(), BoardClass, "the gear steps move without waiting for instructions");
    if (Board)
    {
        const char* const LineNames[] = {"TextComp1", "TextComp2", "TextComp3"};
        for (int32 I = 0; I < 3; ++I)
        {
            if (const FProperty* Line = FindPartOrLog<UTextRenderComponent>(BoardClass, LineNames[I]))
                BoardLines[size_t(I)] = Cast<UTextRenderComponent>(ValueOf<UObject*>(Line, Board));
            if (!BoardLines[size_t(I)])
            {
                UE_LOG(LogLabLevel, Error, TEXT("%s has no line %s: the gear steps move without waiting for instructions"),
                       *Board->GetName(), LineNames[I]);
                Board = nullptr;
                break;
            }
        }
    }
    if (Board)
        Board->GetComponents(BoardSounds);

    BeginCleanup();
}

void ALabLevelScript_C::OnGlovesOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent*, int32, bool,
                                             const FHitResult&)
{
    if (!Gloves || !GlovesFlag || !Gloves->IsA(GlovesFlag->GetOwnerClass()) || !PropRules::AsHand(OtherActor))
        return;
    ValueOf<bool>(GlovesFlag, Gloves) = true;
    if (OverlappedComp)
        OverlappedComp->SetGenerateOverlapEvents(false);
}

UObject* ALabLevelScript_C::Reach(FActorProperty& Value, const char* Verb, const FString& Consequence)
{
    if (!Value.Property)
        return nullptr;
    AActor* On = this->*Value.On;
    // Content may point the member at another actor (or none) while the level plays.
    if (!On || On->IsPendingKill() || !On->IsA(Value.Property->GetOwnerClass()))
    {
        if (!Value.bReported)
            UE_LOG(LogLabLevel, Error, TEXT("cannot %s %s: no %s to %s it on; %s"), Verb, *Value.Property->GetName(),
                   *Value.Property->GetOwnerClass()->GetName(), Verb, *Consequence);
        Value.bReported = true;
        return nullptr;
    }
    Value.bReported = false;
    return On;
}

bool ALabLevelScript_C::ReadFlag(FActorProperty& Flag, const FString& Consequence)
{
    UObject* On = Reach(Flag, "read", Consequence);
    return On && ValueOf<bool>(Flag.Property, On);
}

bool ALabLevelScript_C::WriteFlag(FActorProperty& Flag, bool bValue, const FString& Consequence)
{
    UObject* On = Reach(Flag, "write", Consequence);
    if (!On)
        return false;
    bool& Value = ValueOf<bool>(Flag.Property, On);
    if (Value != bValue)
        Value = bValue;
    return true;
}

UPrimitiveComponent* ALabLevelScript_C::ReadPart(FActorProperty& Part, const FString& Consequence)
{
    UObject* On = Reach(Part, "read", Consequence);
    return On ? Cast<UPrimitiveComponent>(ValueOf<UObject*>(Part.Property, On)) : nullptr;
}

bool ALabLevelScript_C::InstructionGiven(const FInstruction* Instruction) const
{
    if (!Board || Board->IsPendingKill())
        return true;
    if (!Instruction)
        return false;
    for (size_t I = 0; I < 3; ++I)
        if (std::string_view(*BoardLines[I]->Text.ToString()) != (*Instruction)[I])
            return false;
    for (const UAudioComponent* Sound : BoardSounds)
        if (Sound->IsPlaying())
            return false;
    return true;
}

void ALabLevelScript_C::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    TickCleanup(ReadStatus(this));
    // The board counts its first frame as a change from 0 to 40; the start waits for it
    // so the welcome is a change of its own.
    if (FramesPlayed < 2 && ++FramesPlayed == 2)
    {
        AdvanceStatus(this, 40, 0);
        return;
    }
    // Gear put on early moves its step once the procedure gets there and the board has given
    // that step's instruction; one step a frame at most, so the board shows every one.
    FollowEthaneFlow();
    const std::optional<int32> Step = ReadStatus(this);
    // The workstation put down on the desk once it has been asked for: the workstation
    // itself moves the step on.
    static const FString OnTableStays("step 36 stays");
    if (Step == 36 && WorkstationRestsOn(Desk) && InstructionGiven(StepScript::Instruction(36)))
        WriteFlag(OnTable, true, OnTableStays);
    // What the tweezers' own tick would do: at the grid box step their grid has gone into it.
    static const FString GridStays("the tweezers' grid stays in view");
    if (Step == 26)
        if (UPrimitiveComponent* Grid = ReadPart(TweezerGrid, GridStays); Grid && Grid->IsVisible())
            Grid->SetVisibility(false, true);
    // The workstation back into the hood at the end, once that has been asked for: 37 -> 33 is the
    // workstation's own.
    static const FString PutBackStays("step 37 stays");
    if (Step == 37 && WorkstationRestsOn(Hood) && InstructionGiven(StepScript::Instruction(37)))
        WriteFlag(PutBack, true, PutBackStays);
    // The thanks stay on the board for a while, their cue over, before the cleanup.
    const float Now = GetWorld()->GetTimeSeconds();
    if (Step != 33)
        ThankYouSince = -1.0f;
    else if (ThankYouSince < 0.0f)
        ThankYouSince = Now;
    else if (Now - ThankYouSince >= ThankYouSeconds && InstructionGiven(StepScript::Instruction(33)))
    {
        AdvanceStatus(this, 33, 38);
        return;
    }
    for (FGearStep& Gear : GearSteps)
    {
        if (Step == Gear.From && ReadFlag(Gear.Worn, FString::Printf("step %d stays", Gear.From)) && InstructionGiven(Gear.Instruction))
        {
            AdvanceStatus(this, Gear.From, Gear.To);
            return;
        }
    }
}

bool ALabLevelScript_C::WorkstationRestsOn(const AActor* Furniture) const
{
    const AActor* Station = Workstation;
    if (!Station || Station->IsPendingKill() || !Furniture)
        return false;
    const UPrimitiveComponent* Body = Cast<UPrimitiveComponent>(Station->GetRootComponent());
    // Still in a hand (or put into something), or still falling or sliding.
    if (!Body || Body->GetAttachParent() || Body->GetPhysicsLinearVelocity().SizeSquared() > 1.0f)
        return false;
    // Its base on the desk's top.
    FHitResult Hit;
    FCollisionQueryParams Params;
    Params.AddIgnoredActor(Station);
    const FVector Base = Body->GetComponentLocation();
    return GetWorld()->LineTraceSingleByObjectType(Hit, Base + FVector(0, 0, 2), Base - FVector(0, 0, 2),
                                                   FCollisionObjectQueryParams(ECC_WorldStatic), Params) &&
           Hit.GetActor() == Furniture;
}

void ALabLevelScript_C::FollowEthaneFlow()
{
    static const FString Down("Is_EthaneAdding stays down");
    static const FString NotCounted("the ethane fill does not count");
    bool bFlowing = ReadFlag(LargeKnobOpen, Down) && ReadFlag(SmallKnobOpen, Down);
    if (bFlowing)
    {
        const UPrimitiveComponent* Cup = ReadPart(CentreCup, Down);
        const UPrimitiveComponent* Tip = ReadPart(TipCapsule, Down);
        bFlowing = Cup && Tip && Cup->IsOverlappingComponent(Tip);
    }
    WriteFlag(EthaneAdding, bFlowing, NotCounted);
}

// --- The cleanup ---------------------------------------------------------------------------

namespace
{
// How a copy is put away.
enum class ECleanupBy
{
    Flag,      // its bIsOnTable: on the cart (the pipette: in its holder)
    OntoCopy,  // it sits on the copy of the row named (the cap, the cover): it rides on it to the cart
    GogglesBox // the goggles' box, which content places on them, has touched the cart
};

// The copies in the order they are highlighted: the gear table's first, on the way in from the
// hood, then round the bench from the instrument's end to the storage corner; each with the
// device whose place it takes.
struct FCleanupRule
{
    const char* CopyClass;
    const char* DeviceClass;
    ECleanupBy By;
    const char* Partner;  // OntoCopy: the partner copy's class
    bool bBodyReports;    // its cart (or holder) reaction hangs on its body
};

const FCleanupRule CleanupRules[] = {
    {"GX_CleanLabGoggleActor", "GX_LabGoggleActor", ECleanupBy::GogglesBox, nullptr, true},
    {"GX_CleanPetridishCoverActor", "GX_PetridishCoverActor", ECleanupBy::OntoCopy, "GX_CleanPetridishActor", false},
    {"GX_CleanPetridishActor", "GX_PetridishActor", ECleanupBy::Flag, nullptr, false},
    {"GX_CleanTweezerActor", "GX_TweezerActor", ECleanupBy::Flag, nullptr, true},
    {"GX_CleanPipetteActor", "GX_PipetteActor", ECleanupBy::Flag, nullptr, true},
    {"GX_CleanLiquidSampleRack", "GX_SampleTubeActor", ECleanupBy::Flag, nullptr, false},
    {"GX_CleanDewarCapActor", "GX_NitrogenTankCapActor", ECleanupBy::OntoCopy, "GX_CleanDewarActor", false},
    {"GX_CleanDewarActor", "GX_DewarActor", ECleanupBy::Flag, nullptr, true},
    {"GX_CleanGridBoxTweezerActor", "GX_GridBoxTweezerActor", ECleanupBy::Flag, nullptr, true},
    {"GX_CleanFreezingDewarActor", "GX_FreezingDewarActor", ECleanupBy::Flag, nullptr, true},
};

UPrimitiveComponent* BodyOf(const AActor* Actor) { return Actor ? Cast<UPrimitiveComponent>(Actor->GetRootComponent()) : nullptr; }

// Out of play: not seen, not touched, not ticking, not falling. One still in a hand leaves
// it, so letting go later drops nothing.
void TakeOutOfPlay(AActor* Actor)
{
    if (PropRules::AsHand(Actor->GetAttachParentActor()))
        Actor->DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
    Actor->SetActorHiddenInGame(true);
    Actor->SetActorEnableCollision(false);
    Actor->SetActorTickEnabled(false);
    if (UPrimitiveComponent* Body = BodyOf(Actor))
        Body->SetSimulatePhysics(false);
}
}

void ALabLevelScript_C::BeginCleanup()
{
    CleanupDevices.Reset();
    CleanupNext = INDEX_NONE;
    Highlighted = nullptr;
    PutAway = 0;
    ProcedureComplete = false;
    bCleanGogglesOnCart = false;
    UWorld* World = GetWorld();

    // A level with no copies at all has no cleanup: said once. One that lacks some says which.
    bool bAnyCopy = false;
    for (const FCleanupRule& Rule : CleanupRules)
        bAnyCopy = bAnyCopy || FirstOfClass(World, UClass::FindClass(FString(Rule.CopyClass)), nullptr);
    if (!bAnyCopy)
    {
        UE_LOG(LogLabLevel, Error, TEXT("no cleanup props placed in the level: the cleanup is never done"));
        return;
    }
    CartClass = FindClassOrLog("GX_CleanTableCompActor");
    FirstOfClass(World, CartClass, "nothing is ever put away on a cart");
    HighlightMaterial = LoadObject<UMaterialInterface>(nullptr, TEXT("/Game/Lab/Materials/M_Highlight.M_Highlight"));
    if (!HighlightMaterial)
        UE_LOG(LogLabLevel, Error, TEXT("no highlight material /Game/Lab/Materials/M_Highlight: the highlighted device looks as it is"));
    BoardChime = nullptr;
    if (Board)
        if (const FProperty* Chime = FindPartOrLog<UAudioComponent>(Board->GetClass(), "SSoundSuccess"))
            BoardChime = Cast<UAudioComponent>(ValueOf<UObject*>(Chime, Board));

    for (const FCleanupRule& Rule : CleanupRules)
    {
        UClass* CopyClass = FindClassOrLog(Rule.CopyClass);
        FCleanupDevice Device;
        Device.Copy = FirstOfClass(World, CopyClass, "the cleanup is never done");
        Device.Device = FirstOfClass(World, FindClassOrLog(Rule.DeviceClass), "nothing leaves the cleanup for its copy");
        if (Rule.By == ECleanupBy::Flag)
            Device.OnTable = FindFlagOrLog(CopyClass, "bIsOnTable");
        if (Rule.By == ECleanupBy::OntoCopy)
            Device.Partner = FirstOfClass(World, FindClassOrLog(Rule.Partner), "what goes onto it is never put away");
        Device.bByBox = Rule.By == ECleanupBy::GogglesBox;
        if (UPrimitiveComponent* Body = BodyOf(Device.Copy))
        {
            Device.bSimulates = Body->IsSimulatingPhysics();
            if (Rule.bBodyReports)
                Body->SetGenerateOverlapEvents(true);
        }
        if (Device.bByBox && Device.Copy)
        {
            // Carried on the goggles, where the level puts it on them.
            const FProperty* BoxProperty = FindPartOrLog<UPrimitiveComponent>(CopyClass, "BoxComp");
            UPrimitiveComponent* Box = BoxProperty ? Cast<UPrimitiveComponent>(ValueOf<UObject*>(BoxProperty, Device.Copy)) : nullptr;
            if (Box && BodyOf(Device.Copy))
            {
                Box->AttachToComponent(BodyOf(Device.Copy), FAttachmentTransformRules::KeepRelativeTransform);
                Box->OnComponentBeginOverlap.AddDynamic(this, &ALabLevelScript_C::OnCleanGogglesOverlapBegin);
            }
            else
                UE_LOG(LogLabLevel, Error, TEXT("%s has no touch box: it is never put away"), *Device.Copy->GetName());
        }
        if (Device.Copy)
            TakeOutOfPlay(Device.Copy);
        CleanupDevices.Add(Device);
    }
}

void ALabLevelScript_C::OnCleanGogglesOverlapBegin(UPrimitiveComponent*, AActor* OtherActor, UPrimitiveComponent*, int32, bool,
                                                   const FHitResult&)
{
    if (CartClass && OtherActor && OtherActor->IsA(CartClass))
        bCleanGogglesOnCart = true;
}

void ALabLevelScript_C::StartCleanup()
{
    for (const FCleanupDevice& Device : CleanupDevices)
    {
        if (Device.Device && !Device.Device->IsPendingKill())
            TakeOutOfPlay(Device.Device);
    }
    for (const FCleanupDevice& Device : CleanupDevices)
    {
        if (!Device.Copy || Device.Copy->IsPendingKill())
            continue;
        Device.Copy->SetActorHiddenInGame(false);
        Device.Copy->SetActorEnableCollision(true);
        Device.Copy->SetActorTickEnabled(true);
        if (UPrimitiveComponent* Body = BodyOf(Device.Copy))
            Body->SetSimulatePhysics(Device.bSimulates);
    }
    CleanupNext = 0;
    if (!CleanupDevices.IsEmpty())
        Highlight(CleanupDevices[0].Copy);
}

bool ALabLevelScript_C::IsPutAway(const FCleanupDevice& Device) const
{
    AActor* Copy = Device.Copy;
    if (!Copy || Copy->IsPendingKill())
        return false;
    if (Device.bByBox)
        return bCleanGogglesOnCart;
    if (Device.Partner)
        return Copy->GetAttachParentActor() == Device.Partner;
    return Device.OnTable && Copy->IsA(Device.OnTable->GetOwnerClass()) && ValueOf<bool>(Device.OnTable, Copy);
}

void ALabLevelScript_C::Highlight(AActor* Copy)
{
    // Back to its own look, the last one; the new one in the highlight over every slot.
    if (UPrimitiveComponent* Body = BodyOf(Highlighted))
        for (int32 Slot = 0; Slot < Body->GetNumMaterials(); ++Slot)
            Body->SetMaterial(Slot, nullptr);
    Highlighted = Copy;
    if (UPrimitiveComponent* Body = BodyOf(Copy); Body && HighlightMaterial)
        for (int32 Slot = 0; Slot < FMath::Max(1, Body->GetNumMaterials()); ++Slot)
            Body->SetMaterial(Slot, HighlightMaterial);
    if (Copy)
        UE_LOG(LogLabLevel, Log, TEXT("cleanup: %s is highlighted (%d of %d)"), *Copy->GetName(), CleanupNext + 1, CleanupDevices.Num());
}

void ALabLevelScript_C::TickCleanup(std::optional<int32> Step)
{
    if (Step != 38 || CleanupDevices.IsEmpty() || ProcedureComplete)
        return;
    if (CleanupNext == INDEX_NONE)
    {
        StartCleanup();
        return;
    }
    // One device a frame at most, so each is seen highlighted; one already put away when its
    // turn comes counts at once.
    const FCleanupDevice& Device = CleanupDevices[CleanupNext];
    if (!IsPutAway(Device))
        return;
    ++PutAway;
    UE_LOG(LogLabLevel, Log, TEXT("cleanup: %s is put away (%d of %d)"), *Device.Copy->GetName(), PutAway, CleanupDevices.Num());
    if (++CleanupNext < CleanupDevices.Num())
    {
        Highlight(CleanupDevices[CleanupNext].Copy);
        return;
    }
    Highlight(nullptr);
    ProcedureComplete = true;
    if (BoardChime)
        BoardChime->Play(0.0f);
    UE_LOG(LogLabLevel, Log, TEXT("the cleanup is done: all %d devices are put away"), CleanupDevices.Num());
}
