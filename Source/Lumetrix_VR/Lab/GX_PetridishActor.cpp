/*
 * Assembles the dish in its constructor and handles no events itself. Two sensors serve different
 * visitors: the box stands for the dish's body, and a small capsule stands for the grid, taking
 * over the inherited shapeComp pointer. The cover changes the dish from outside through
 * SetIsAccessible.
 */
#include "Lab/GX_PetridishActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/StaticMesh.h"
#include "Physics/BoxComponent.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_PetridishActor, LUMETRIX_VR_PACKAGE)
void AGX_PetridishActor::RegisterReflection(TClassBuilder<AGX_PetridishActor>& C)
{
    REFLECT_PROPERTY(C, petridish_grid, CPF_BlueprintReadWrite, EAccess::Protected);
    REFLECT_PROPERTY(C, boxComp, CPF_VisibleAnywhere, EAccess::Protected);
}

AGX_PetridishActor::AGX_PetridishActor()
{
    static ConstructorHelpers::FObjectFinder<UStaticMesh> DishMesh(TEXT("StaticMesh'/Game/Models/GridHolderDMesh.GridHolderDMesh'"));
    static ConstructorHelpers::FObjectFinder<UStaticMesh> GridMesh(TEXT("StaticMesh'/Game/Models/Tweezer_Grid.Tweezer_Grid'"));

    // The grid can be taken until the cover goes on.
    bIsAccessible = true;

    boxComp = CreateDefaultSubobject<UBoxComponent>(TEXT("PetridishComp"));
    boxComp->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    // Extents are half sizes, so the box measures 9 by 9 by 2. Raised by 1.5, it covers heights
    // 0.5 to 2.5 above its parent's origin, before scaling.
    boxComp->SetBoxExtent(FVector(4.5f, 4.5f, 1.0f));
    boxComp->SetRelativeLocation(FVector(0.0f, 0.0f, 1.5f));
    if (DishMesh.Succeeded())
    {
        meshComp->SetStaticMesh(DishMesh.Object);
        boxComp->SetupAttachment(meshComp);
    }

    petridish_grid = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Petridish_grid"));
    petridish_grid->SetupAttachment(meshComp);
    if (GridMesh.Succeeded())
    {
        petridish_grid->SetStaticMesh(GridMesh.Object);
    }
    // The grid mesh is there to be seen; touches are left to the capsule created below, which is
    // attached to it.
    petridish_grid->SetGenerateOverlapEvents(false);
    petridish_grid->SetCollisionEnabled(ECollisionEnabled::NoCollision);
    petridish_grid->SetVisibility(true, true);
    petridish_grid->SetRelativeLocation(FVector(0.0f, 0.0f, 0.3f));
    petridish_grid->SetRelativeRotation(FRotator(0.0f, 0.0f, 90.0f));

    // The base's box gives way to a small sphere around the grid: what the tweezers' tips touch.
    shapeComp->DestroyComponent(false);
    UCapsuleComponent* GridTouch = CreateDefaultSubobject<UCapsuleComponent>(TEXT("PetridishGridComp"));
    // Repointed right after the base's shape is destroyed, so code that goes through shapeComp
    // reaches the new capsule and not the dead component.
    shapeComp = GridTouch;
    GridTouch->SetupAttachment(petridish_grid);
    GridTouch->SetGenerateOverlapEvents(true);
    GridTouch->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    GridTouch->SetCollisionResponseToAllChannels(ECR_Overlap);
    // A half height equal to the radius leaves no cylinder between the caps, which makes this a
    // sphere of radius 1 centred on the grid's origin.
    GridTouch->SetCapsuleSize(1.0f, 1.0f);
}

AGX_PetridishActor::~AGX_PetridishActor() = default;
