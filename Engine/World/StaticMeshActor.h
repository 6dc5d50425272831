#pragma once

#include "CoreMinimal.h"
#include "World/Actor.h"

class UStaticMeshComponent;

// A placed piece of level geometry: one static mesh that blocks everything, standing
// still. Its mesh is set per instance (the level names the asset).
class AStaticMeshActor : public AActor
{
    GENERATED_BODY(AStaticMeshActor, AActor)

public:
    AStaticMeshActor();

    UStaticMeshComponent* GetStaticMeshComponent() const { return StaticMeshComponent; }

    UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
    UStaticMeshComponent* StaticMeshComponent = nullptr;
};
