/*
 * Maps a profile name to its collision settings through a fixed table. Find walks the rows that
 * Profiles builds on first use, and Make fills a row with one response for every channel. The
 * names appear both as constants and as literals in the table, so the two lists have to be kept in
 * step.
 */
#include "Physics/CollisionProfile.h"

const FName UCollisionProfile::NoCollision_ProfileName(TEXT("NoCollision"));
const FName UCollisionProfile::BlockAll_ProfileName(TEXT("BlockAll"));
const FName UCollisionProfile::BlockAllDynamic_ProfileName(TEXT("BlockAllDynamic"));
const FName UCollisionProfile::OverlapAllDynamic_ProfileName(TEXT("OverlapAllDynamic"));
const FName UCollisionProfile::PhysicsActor_ProfileName(TEXT("PhysicsActor"));
const FName UCollisionProfile::Pawn_ProfileName(TEXT("Pawn"));
// Has no row in the table, so Find returns null for it.
const FName UCollisionProfile::CustomCollisionProfileName(TEXT("Custom"));

namespace
{
FCollisionProfileData Make(ECollisionEnabled::Type Enabled, ECollisionChannel ObjectType, ECollisionResponse All)
{
    FCollisionProfileData Data;
    Data.CollisionEnabled = Enabled;
    Data.ObjectType = ObjectType;
    Data.Responses.SetAllChannels(All);
    return Data;
}

struct FNamedProfile
{
    FName Name;
    FCollisionProfileData Data;
};

const TArray<FNamedProfile>& Profiles()
{
    // Built on the first call, so a lookup made during static initialisation does not depend on
    // the constants above being ready.
    static const TArray<FNamedProfile> Table = [] {
        FCollisionProfileData Pawn = Make(ECollisionEnabled::QueryAndPhysics, ECC_Pawn, ECR_Block);
        // Pawns do not stop visibility traces.
        Pawn.Responses.SetResponse(ECC_Visibility, ECR_Ignore);
        return TArray<FNamedProfile>{
            {FName("NoCollision"), Make(ECollisionEnabled::NoCollision, ECC_WorldStatic, ECR_Ignore)},
            {FName("BlockAll"), Make(ECollisionEnabled::QueryAndPhysics, ECC_WorldStatic, ECR_Block)},
            {FName("BlockAllDynamic"), Make(ECollisionEnabled::QueryAndPhysics, ECC_WorldDynamic, ECR_Block)},
            {FName("OverlapAllDynamic"), Make(ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Overlap)},
            {FName("PhysicsActor"), Make(ECollisionEnabled::QueryAndPhysics, ECC_PhysicsBody, ECR_Block)},
            {FName("Pawn"), Pawn},
        };
    }();
    return Table;
}
} // namespace

const FCollisionProfileData* UCollisionProfile::Find(FName ProfileName)
{
    for (const FNamedProfile& Profile : Profiles())
    {
        if (ProfileName == Profile.Name)
        {
            // Points into the static table, which is never changed or freed, so callers may keep
            // the pointer.
            return &Profile.Data;
        }
    }
    return nullptr;
}
