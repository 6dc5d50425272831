#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "World/Actor.h"

class UShapeComponent;
class UStaticMeshComponent;

// A prop the trainee cannot carry: a body that physics bodies collide with, a box that
// reports overlaps, and one state flag whose meaning each subclass gives. Other props
// reach its parts by index, without knowing its class.
UCLASS()
class LUMETRIX_VR_API AGX_StaticActor : public AActor
{
    GENERATED_BODY(AGX_StaticActor, AActor)
public:
    AGX_StaticActor();
    ~AGX_StaticActor() override;

    UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
    UStaticMeshComponent* meshComp = nullptr;

    // 0 is the body, 1 the overlap box; anything else null.
    virtual USceneComponent* GetComponentByIndex(int32 Index) const;
    virtual bool GetIsAccessible() const;
    virtual void SetIsAccessible(bool bAccessible);

    void Tick(float DeltaSeconds) override;

protected:
    void BeginPlay() override;

    UPROPERTY(VisibleAnywhere)
    UShapeComponent* shapeComp = nullptr;

    bool bIsAccessible = false;
};
