// teleport: the hand aims its arc at a spot, holds the teleport button while the
// landing point walks onto it (and the facing is chosen), lets go and waits for the
// fade and the move, as a trainee does.

#include "Runner/Aim.h"
#include "Runner/ScriptCommands.h"
#include "Runner/ScriptLineParser.h"
#include "Runner/SessionRunner.h"
#include "Runner/ValueText.h"

#include "Scene/SceneComponent.h"
#include "World/Actor.h"
#include "XR/XRSystem.h"

#include <cmath>

namespace Runner
{
namespace
{
constexpr float GGravity = 980.0f; // the world's gravity, cm/s²

std::string Fmt(double V)
{
    char B[64];
    std::snprintf(B, sizeof(B), "%.2f", V);
    return B;
}

bool ParseTeleport(FLineParser& P, FScriptCommand& C)
{
    if (!P.Hand(C.Hand) || !P.Vector(C.Vec, 2, "a world location X Y"))
        return false;
    if (!P.AtEnd())
    {
        if (!P.Keyword("facing") || !P.Number(C.Yaw, "a facing yaw in degrees after 'facing'"))
            return false;
        C.bHasYaw = true;
    }
    return P.End();
}

int RunTeleport(FSessionRunner& S, const FScriptCommand& C)
{
    AActor* Pawn = S.GetPawn();
    AActor* Hand = S.GetHand(C.Hand);
    USceneComponent* Arc = ReadComponent(Hand, "ArcDirection");
    USceneComponent* Cylinder = ReadComponent(Hand, "TeleportCylinder");
    if (!Pawn || !Arc || !Cylinder)
        return S.Fail(C, "the pawn or its hand has no teleport arc");
    const int Device = C.Hand == EScriptHand::Left ? LeftController : RightController;
    FPose& Raw = S.Raw[Device];
    const bool bLeft = C.Hand == EScriptHand::Left;
    const std::string Action = bLeft ? "TeleportLeft" : "TeleportRight";
    const float Speed = ReadProperty<float>(Hand, "TeleportLaunchVelocity", 900.0f);
    const bool bRollToRotate = ReadProperty<bool>(Pawn, "bUseControllerRollToRotate", false);
    const float Facing = C.bHasYaw ? FRotator::NormalizeAxis(float(C.Yaw)) : FRotator::NormalizeAxis(Pawn->GetActorRotation().Yaw);
    const FVector Wanted(float(C.Vec[0]), float(C.Vec[1]), Pawn->GetActorLocation().Z);
    FVector Aim = Wanted;   // where the arc is aimed; corrected by where it actually lands

    // Turns the controller so that the aim arrow points along the solved throw.
    auto AimStep = [&](float MaxStep) {
        FRotator Direction;
        if (!SolveLaunchDirection(Arc->GetComponentLocation(), Aim, Speed, GGravity, Direction))
            Direction = FRotator(45.0f, (Aim - Arc->GetComponentLocation()).Rotation().Yaw, 0); // farthest throw
        const FRotator Current = Arc->GetForwardVector().Rotation();
        const float DPitch = FMath::Clamp(FRotator::NormalizeAxis(Direction.Pitch - Current.Pitch), -MaxStep, MaxStep);
        const float DYaw = FMath::Clamp(FRotator::NormalizeAxis(Direction.Yaw - Current.Yaw), -MaxStep, MaxStep);
        Raw.Rotation.Pitch = FMath::Clamp(Raw.Rotation.Pitch + DPitch, -89.0f, 89.0f);
        Raw.Rotation.Yaw += DYaw;
        return std::max(std::fabs(DPitch), std::fabs(DYaw));
    };

    // 1. Point the controller at the spot, then hold the button.
    for (int I = 0; I < 120 && AimStep(GTurnStep) > 0.2f; ++I)
        S.Frame();
    const float RollAtPress = Raw.Rotation.Roll;
    FXRSystem& XR = FXRSystem::Get();
    XR.PressKey(S.KeyFor(Action, false));
    S.Frame();

    // 2. Choose the facing (stick, or controller roll without a room-scale headset), and
    //    walk the landing point onto the spot.
    const std::string StickX = S.KeyFor(bLeft ? "MotionControllerThumbLeft_X" : "MotionControllerThumbRight_X", true);
    const std::string StickY = S.KeyFor(bLeft ? "MotionControllerThumbLeft_Y" : "MotionControllerThumbRight_Y", true);
    const float Turn = FRotator::NormalizeAxis(Facing - Pawn->GetActorRotation().Yaw);
    if (C.bHasYaw && !bRollToRotate)
    {
        XR.SetAxis(StickX, std::sin(FMath::DegreesToRadians(Turn)));
        XR.SetAxis(StickY, std::cos(FMath::DegreesToRadians(Turn)));
    }
    // Read every frame of the aim.
    static TPropertyReader<FRotator> TeleportRotation("TeleportRotation");
    static TPropertyReader<bool> ValidDestination("bIsValidTeleportDestination");
    bool bLanded = false;
    FVector Landing;
    for (int I = 0; I < 240 && !bLanded; ++I)
    {
        if (C.bHasYaw && bRollToRotate)
        {
            const float Have = TeleportRotation.Read(Hand, FRotator()).Yaw;
            const float Miss = FRotator::NormalizeAxis(Facing - Have);
            Raw.Rotation.Roll += FMath::Clamp(Miss / 3.0f, -GTurnStep, GTurnStep);
        }
        const float Turning = AimStep(GTurnStep);
        S.Frame();
        if (!ValidDestination.Read(Hand, false))
            continue;
        Landing = Cylinder->GetComponentLocation();
        const FVector Miss(Wanted.X - Landing.X, Wanted.Y - Landing.Y, 0);
        const float FacingMiss =
            std::fabs(FRotator::NormalizeAxis(Facing - TeleportRotation.Read(Hand, FRotator()).Yaw));
        if (Miss.Size2D() < 1.0f && Turning < 0.2f && (!C.bHasYaw || FacingMiss < 0.5f))
            bLanded = true;
        else if (Turning < 0.2f)
            Aim = FVector(Aim.X + Miss.X, Aim.Y + Miss.Y, Landing.Z);
    }
    if (!bLanded)
    {
        XR.ReleaseKey(S.KeyFor(Action, false));
        S.Frame();
        const bool bValid = ReadProperty<bool>(Hand, "bIsValidTeleportDestination", false);
        return S.Fail(C, "could not land the " + std::string(bLeft ? "left" : "right") + " arc on (" + Fmt(Wanted.X) + ", " +
                             Fmt(Wanted.Y) + ")" +
                             (bValid ? ", it lands at (" + Fmt(Landing.X) + ", " + Fmt(Landing.Y) + ")" : ": no valid destination"));
    }

    // 3. Let go and wait for the fade and the move.
    const FVector Before = Pawn->GetActorLocation();
    XR.ReleaseKey(S.KeyFor(Action, false));
    const int MaxWait = int(std::ceil(S.Options.Rate)) + 2;
    for (int I = 0; I < MaxWait && FVector::Dist(Pawn->GetActorLocation(), Before) < 0.01f; ++I)
        S.Frame();
    if (C.bHasYaw && !bRollToRotate)
    {
        XR.SetAxis(StickX, 0.0f);
        XR.SetAxis(StickY, 0.0f);
    }
    // The hand comes back level, as a trainee lowers the aim.
    FPose Rest = Raw;
    Rest.Rotation = FRotator(0, Rest.Rotation.Yaw, RollAtPress);
    return S.Move(C, Device, Rest, -1);
}

const FScriptCommandKind Kinds[] = {
    {.Op = EScriptOp::Teleport, .Verb = "teleport", .Parse = ParseTeleport, .Run = RunTeleport},
};
}

std::span<const FScriptCommandKind> TeleportCommands()
{
    return Kinds;
}
}
