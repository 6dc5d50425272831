#pragma once

#include "CoreMinimal.h"

class UWorld;

// Lives for the whole session, across the world it plays.
class UGameInstance : public UObject
{
    GENERATED_BODY(UGameInstance, UObject)

public:
    UGameInstance();

    virtual void Init() {}
    virtual void Shutdown() {}

    UWorld* GetWorld() const override { return World; }
    void SetWorld(UWorld* InWorld) { World = InWorld; }

private:
    UWorld* World = nullptr;
};
