// The props' touch rules that no existing prop shows on its own: which touches of a hand are its
// grab sphere's. Everything is moved into the box for real.
#include "Physics/BoxComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/SphereComponent.h"
#include "Scene/SkeletalMeshComponent.h"
#include "VirtualReality/PropRules.h"
#include "VirtualReality/Tests/HandTestTypes.h"
#include "VirtualReality/Tests/PropTestTypes.h"

#include <vector>

// A fixed prop whose box notes every touch and, for each, the hand whose grab sphere it was
// (null for anything else), as the side-port cover and the tank's knobs tell a hand's reach.
class APropRulesTestPanel : public AGX_StaticActor
{
    GENERATED_BODY(APropRulesTestPanel, AGX_StaticActor)
public:
    APropRulesTestPanel()
    {
        Cast<UBoxComponent>(shapeComp)->InitBoxExtent(FVector(4.0f));
        shapeComp->OnComponentBeginOverlap.AddDynamic(this, &APropRulesTestPanel::OnOverlapBegin);
    }
    UFUNCTION()
    void OnOverlapBegin(UPrimitiveComponent*, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32, bool, const FHitResult&)
    {
        Touches.push_back({OtherComp, PropRules::HandOfGrabSphere(OtherActor, OtherComp)});
    }
    struct FTouch
    {
        UPrimitiveComponent* Component;
        ATP_MotionController* GrabSphereHand;
    };
    std::vector<FTouch> Touches;
};

IMPLEMENT_CLASS(APropRulesTestPanel, "/Script/PelmoraTests")
void APropRulesTestPanel::RegisterReflection(TClassBuilder<APropRulesTestPanel>& C)
{
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
}

namespace
{
using FPropRulesTest = FHandTest;

TEST_F(FPropRulesTest, OnlyAHandsGrabSphereIsItsReach)
{
    const FVector PanelPlace(0, 0, 100);
    APropRulesTestPanel* Panel = SpawnProp<APropRulesTestPanel>(PanelPlace);
    ATP_MotionController* Left = SpawnHand(EControllerHand::Left, FVector(0, -300, 100));
    ATP_MotionController* Right = SpawnHand(EControllerHand::Right, FVector(0, 300, 100));
    // Another part of the left hand that touches things: a knuckle on its mesh, well off the sphere.
    USphereComponent* Knuckle = NewObject<USphereComponent>(Left, USphereComponent::StaticClass(), FName("Knuckle"));
    Knuckle->SetupAttachment(Left->GetHandMesh());
    Knuckle->SetRelativeLocation(FVector(-40, 0, 0));
    Knuckle->InitSphereRadius(2.0f);
    Knuckle->SetCollisionProfileName("OverlapAllDynamic");
    Knuckle->RegisterComponent();
    APropTestCrate* Crate = Spawn<APropTestCrate>("Crate", FTransform(FVector(300, 0, 90)));
    StartPlay();
    Frames(1);
    ASSERT_TRUE(Panel->Touches.empty());

    CarryTo(Left, Knuckle, PanelPlace);
    ASSERT_EQ(Panel->Touches.size(), 1u);
    EXPECT_EQ(Panel->Touches[0].Component, Knuckle);
    EXPECT_EQ(Panel->Touches[0].GrabSphereHand, nullptr) << "the knuckle is no grab sphere";
    CarryTo(Left, Knuckle, FVector(0, -300, 100));

    CarryTo(Right, Right->GrabShpere, PanelPlace);
    ASSERT_EQ(Panel->Touches.size(), 2u);
    EXPECT_EQ(Panel->Touches[1].Component, Right->GrabShpere);
    EXPECT_EQ(Panel->Touches[1].GrabSphereHand, Right);

    CarryTo(Left, Left->GrabShpere, PanelPlace);
    ASSERT_EQ(Panel->Touches.size(), 3u);
    EXPECT_EQ(Panel->Touches[2].GrabSphereHand, Left);

    // A prop's box is nobody's reach.
    CarryTo(Crate, Crate->Touch, PanelPlace);
    ASSERT_EQ(Panel->Touches.size(), 4u);
    EXPECT_EQ(Panel->Touches[3].Component, Crate->Touch);
    EXPECT_EQ(Panel->Touches[3].GrabSphereHand, nullptr);
}
}
