// wait, head, hand, reach, bring, turn: frames go by while the headset and the
// controllers move as a trainee's would, in straight lines a step at a time.

#include "Runner/ScriptCommands.h"
#include "Runner/ScriptLineParser.h"
#include "Runner/SessionRunner.h"
#include "Runner/ValueText.h"

#include "Scene/SceneComponent.h"
#include "World/Actor.h"

#include <cmath>

namespace Runner
{
namespace
{
bool ParseWait(FLineParser& P, FScriptCommand& C)
{
    return P.FrameCount(C.Frames, "a frame count of at least 1") && P.End();
}

int RunWait(FSessionRunner& S, const FScriptCommand& C)
{
    for (int I = 0; I < C.Frames; ++I)
        S.Frame();
    return SessionRanToEnd;
}

bool ParseHead(FLineParser& P, FScriptCommand& C)
{
    if (!P.Vector(C.Vec, 3, "a position X Y Z"))
        return false;
    // The options may come in any order but once each: a second 'yaw' finds bHasYaw set and drops
    // to the error at the end. For 'over', a negative Frames means not given yet.
    while (!P.AtEnd())
    {
        if (P.Peek() == "yaw" && !C.bHasYaw)
        {
            ++P.Pos;
            if (!P.Number(C.Yaw, "a yaw in degrees after 'yaw'"))
                return false;
            C.bHasYaw = true;
        }
        else if (P.Peek() == "pitch" && !C.bHasPitch)
        {
            ++P.Pos;
            if (!P.Number(C.Pitch, "a pitch in degrees after 'pitch'"))
                return false;
            // Beyond straight up or down the head would be upside down.
            if (C.Pitch < -90 || C.Pitch > 90)
            {
                // Number has already moved past the value, so Pos goes back for Fail to be called
                // at the refused number.
                --P.Pos;
                return P.Fail("a pitch from -90 to 90 degrees after 'pitch'");
            }
            C.bHasPitch = true;
        }
        else if (P.Peek() == "over" && C.Frames < 0)
        {
            // Over reads the word 'over' itself, so Pos is not moved on first, unlike with 'yaw'
            // and 'pitch'.
            if (!P.Over(C))
                return false;
        }
        else
            return P.Fail("'yaw D', 'pitch D', 'over N' or the end of the line");
    }
    return true;
}

bool ParseHand(FLineParser& P, FScriptCommand& C)
{
    if (!P.Hand(C.Hand) || !P.Vector(C.Vec, 3, "a position X Y Z"))
        return false;
    // Same scheme as in ParseHead: any order, each option once.
    while (!P.AtEnd())
    {
        if (P.Peek() == "rot" && !C.bHasRot)
        {
            ++P.Pos;
            if (!P.Vector(C.Rot, 3, "a rotation P Y R in degrees after 'rot'"))
                return false;
            C.bHasRot = true;
        }
        else if (P.Peek() == "over" && C.Frames < 0)
        {
            if (!P.Over(C))
                return false;
        }
        else
            return P.Fail("'rot P Y R', 'over N' or the end of the line");
    }
    return true;
}

// head and hand: to a tracking-space position (and heading and pitch, or rotation).
int RunHeadOrHand(FSessionRunner& S, const FScriptCommand& C)
{
    const int Device = C.Op == EScriptOp::Head ? Head : (C.Hand == EScriptHand::Left ? LeftController : RightController);
    FPose Tracking;
    float YawOffset = 0;
    S.TrackingPose(Device, Tracking, YawOffset);
    // Starts from the present rotation, so whatever the command leaves out is kept. At pitch -10
    // and yaw 30, 'yaw 90' gives pitch -10 and yaw 90, and a pitch given as well is then put on
    // top of that.
    FRotator Rotation = Tracking.Rotation;
    if (C.Op == EScriptOp::Head && C.bHasYaw)
        Rotation = FRotator(Rotation.Pitch, float(C.Yaw), Rotation.Roll);
    if (C.Op == EScriptOp::Head && C.bHasPitch)
        Rotation = FRotator(float(C.Pitch), Rotation.Yaw, Rotation.Roll);
    if (C.Op == EScriptOp::Hand && C.bHasRot)
        Rotation = FRotator(float(C.Rot[0]), float(C.Rot[1]), float(C.Rot[2]));
    const FVector Wanted(float(C.Vec[0]), float(C.Vec[1]), float(C.Vec[2]));
    // RawTarget takes the way still to go, not the place itself: from 0 0 170 to 50 0 170 it gets
    // 50 0 0.
    return S.Move(C, Device, S.RawTarget(Device, Wanted - Tracking.Position, Rotation), C.Frames);
}

// Serves 'reach HAND TARGET' and 'bring HAND HELD to TARGET'; only 'bring' reads the held part and
// the word 'to'.
bool ParseReach(FLineParser& P, FScriptCommand& C)
{
    if (!P.Hand(C.Hand))
        return false;
    if (C.Op == EScriptOp::Bring && (!P.Ref(C.Held, false) || !P.Keyword("to")))
        return false;
    if (!P.Ref(C.Target, false))
        return false;
    // A local flag is enough, as it only guards against a second 'offset'. RunReach adds C.Offset
    // whether or not one was given.
    bool bHasOffset = false;
    while (!P.AtEnd())
    {
        if (P.Peek() == "offset" && !bHasOffset)
        {
            ++P.Pos;
            if (!P.Vector(C.Offset, 3, "an offset X Y Z after 'offset'"))
                return false;
            bHasOffset = true;
        }
        else if (P.Peek() == "over" && C.Frames < 0)
        {
            if (!P.Over(C))
                return false;
        }
        else
            return P.Fail("'offset X Y Z', 'over N' or the end of the line");
    }
    return true;
}

// An actor without a root, or a component that is no scene component: a move to it
// would go to the world's origin.
bool HasNoPlace(UObject* Object)
{
    if (const AActor* Actor = Cast<AActor>(Object))
        return !Actor->GetRootComponent();
    return Object->IsA(UActorComponent::StaticClass()) && !Object->IsA(USceneComponent::StaticClass());
}

void BindReach(const FScriptCommand& C, const FBindContext& Names, std::vector<std::string>& Errors)
{
    // For 'reach' the second entry is null and is skipped. For 'bring' both parts are checked, so
    // one line can give two errors.
    for (const FScriptRef* Part : {&C.Target, C.Op == EScriptOp::Bring ? &C.Held : nullptr})
    {
        if (!Part)
            continue;
        std::string Error;
        FResolvedRef Ref;
        if (!ResolveScriptRef(*Part, C.Op, Names.FindActor, Ref, Error))
            Errors.push_back(Error);
        else if (HasNoPlace(Ref.Object))
            Errors.push_back("expected something with a place in the world, got '" + Part->Text() + "' (" + ClassNameOf(Ref.Object) +
                             ", no scene component)");
    }
}

// A component gives its own location and an actor that of the whole actor. The zero at the end is
// the world's origin, which is why BindReach turns away things without a place.
FVector WorldLocation(UObject* Object)
{
    if (USceneComponent* Scene = Cast<USceneComponent>(Object))
        return Scene->GetComponentLocation();
    if (AActor* Actor = Cast<AActor>(Object))
        return Actor->GetActorLocation();
    return FVector::ZeroVector;
}

// Whether Actor hangs on Carrier, directly or through what it is attached to.
bool RidesOn(const AActor* Actor, const AActor* Carrier)
{
    // The walk starts at the parent, so an actor does not ride on itself, and a null Actor gives
    // false. A part attached to a tray that is attached to the hand does ride on the hand.
    for (const AActor* A = Actor ? Actor->GetAttachParentActor() : nullptr; A; A = A->GetAttachParentActor())
        if (A == Carrier)
            return true;
    return false;
}

// reach: the hand's grab sphere to the target; bring: a part of what the hand holds.
int RunReach(FSessionRunner& S, const FScriptCommand& C)
{
    AActor* Hand = S.GetHand(C.Hand);
    USceneComponent* Controller = ReadComponent(Hand, "MotionController");
    // For 'bring' the tool stays null until the held part is resolved below.
    USceneComponent* Tool = C.Op == EScriptOp::Reach ? ReadComponent(Hand, "GrabShpere") : nullptr;
    FResolvedRef Target, Held;
    if (int E = S.Resolve(C, C.Target, Target))
        return E;
    if (C.Op == EScriptOp::Bring)
    {
        if (int E = S.Resolve(C, C.Held, Held))
            return E;
        // A named component is the tool itself; for a bare actor its root component stands in.
        Tool = Cast<USceneComponent>(Held.Object);
        if (!Tool && Held.Actor)
            Tool = Cast<AActor>(Held.Actor)->GetRootComponent();
        // Only what rides on the hand moves with it; anything else would send the hand
        // off by the distance between two things it does not carry.
        if (!RidesOn(Cast<AActor>(Held.Actor), Hand))
        {
            const UObject* Holding = ReadProperty<UObject*>(Hand, "AttachedActor", nullptr);
            return S.Fail(C, "the " + std::string(C.Hand == EScriptHand::Left ? "left" : "right") + " hand does not hold '" +
                                 C.Held.Actor + "'; it holds " +
                                 (Holding ? "'" + Holding->GetName().ToStdString() + "'" : std::string("nothing")));
        }
    }
    // Can be asked only after the branch above, which sets the tool for 'bring'.
    if (!Controller || !Tool)
        return S.Fail(C, "the hand has no motion controller or grab sphere to move");
    // The offset is added along the world's axes and does not turn with the target.
    const FVector Goal = WorldLocation(Target.Object) + FVector(float(C.Offset[0]), float(C.Offset[1]), float(C.Offset[2]));
    // The tool rides rigidly on the controller while only the position changes.
    const FVector WorldDelta = Goal - Tool->GetComponentLocation();
    const int Device = C.Hand == EScriptHand::Left ? LeftController : RightController;
    // Copies the present raw pose, so the rotation stays as it is and only the position changes.
    FPose Target2 = S.Raw[Device];
    FPose Tracking;
    float YawOffset = 0;
    S.TrackingPose(Device, Tracking, YawOffset);
    // The delta goes from world to tracking space first, and then the yaw offset is turned back
    // out to reach the raw pose. With an offset of 90, a tracking delta of 0 10 0 becomes 10 0 0.
    // Without this step the hand would leave in a direction wrong by that angle.
    Target2.Position += FRotator(0, -YawOffset, 0).RotateVector(S.WorldToTrackingDelta(WorldDelta));
    return S.Move(C, Device, Target2, C.Frames);
}

bool ParseTurn(FLineParser& P, FScriptCommand& C)
{
    if (!P.Hand(C.Hand) || !P.Keyword("yaw") || !P.Number(C.Yaw, "a yaw in degrees"))
        return false;
    // The limit holds for both directions, as a negative yaw turns the other way.
    if (std::fabs(C.Yaw) > GMaxTurnDegrees)
    {
        --P.Pos;
        return P.Fail("a turn of at most 3600 degrees either way");
    }
    C.bHasYaw = true;
    if (!P.AtEnd())
    {
        if (P.Peek() != "over")
            return P.Fail("'over N' or the end of the line");
        if (!P.Over(C))
            return false;
    }
    return P.End();
}

// A twist goes the whole way round it is given, not the short way to where it ends:
// a full turn passes through every heading.
int RunTurn(FSessionRunner& S, const FScriptCommand& C)
{
    const int Device = C.Hand == EScriptHand::Left ? LeftController : RightController;
    const float StartYaw = S.Raw[Device].Rotation.Yaw;
    // Without 'over', the turn takes as many frames as keep each one within GTurnStep degrees,
    // rounded up. The minimum of 1 makes a turn of 0 run one frame and keeps the division below
    // from dividing by zero.
    const int Steps = C.Frames > 0 ? C.Frames : std::max(1, int(std::ceil(std::fabs(C.Yaw) / GTurnStep)));
    for (int I = 1; I <= Steps; ++I)
    {
        // Each yaw is worked out from StartYaw and not added to the last, so rounding does not
        // pile up and the final frame gets the full turn. From 0, 'yaw 360 over 4' passes 90, 180,
        // 270 and 360; the yaw is not wrapped here.
        S.Raw[Device].Rotation.Yaw = StartYaw + float(C.Yaw) * float(I) / float(Steps);
        S.Frame();
    }
    return SessionRanToEnd;
}

// Commands that share a function are told apart by Op inside it. Only 'reach' and 'bring' name
// things in the world, so only they have a Bind.
const FScriptCommandKind Kinds[] = {
    {.Op = EScriptOp::Wait, .Verb = "wait", .Parse = ParseWait, .Run = RunWait},
    {.Op = EScriptOp::Head, .Verb = "head", .Parse = ParseHead, .Run = RunHeadOrHand},
    {.Op = EScriptOp::Hand, .Verb = "hand", .Parse = ParseHand, .Run = RunHeadOrHand},
    {.Op = EScriptOp::Reach, .Verb = "reach", .Parse = ParseReach, .Bind = BindReach, .Run = RunReach},
    {.Op = EScriptOp::Bring, .Verb = "bring", .Parse = ParseReach, .Bind = BindReach, .Run = RunReach},
    {.Op = EScriptOp::Turn, .Verb = "turn", .Parse = ParseTurn, .Run = RunTurn},
};
}

std::span<const FScriptCommandKind> MoveCommands()
{
    return Kinds;
}
}
