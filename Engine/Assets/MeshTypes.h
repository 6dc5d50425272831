#pragma once

#include "CoreMinimal.h"

// A named place on a mesh, relative to the mesh component.
struct FMeshSocket
{
    FName SocketName;
    FVector RelativeLocation = FVector::ZeroVector;
    FRotator RelativeRotation = FRotator::ZeroRotator;
    FVector RelativeScale = FVector(1.0f);

    FTransform GetLocalTransform() const { return FTransform(RelativeRotation, RelativeLocation, RelativeScale); }
};

enum class EMeshCollisionShape : uint8
{
    Box,
    Sphere,
    Capsule,
};

// One simple collision primitive of a mesh, in the mesh's own space.
struct FMeshCollisionPrimitive
{
    EMeshCollisionShape Shape = EMeshCollisionShape::Box;
    FVector Center = FVector::ZeroVector;
    FRotator Rotation = FRotator::ZeroRotator;
    FVector BoxExtent = FVector::ZeroVector;   // half size, for boxes
    float Radius = 0.0f;                       // spheres and capsules
    float CapsuleHalfHeight = 0.0f;            // along local Z, cap included

    FTransform GetLocalTransform() const { return FTransform(Rotation, Center); }
};

// Axis-aligned bounds in the mesh's space; empty when Min > Max.
struct FMeshBounds
{
    FVector Min = FVector(1.0f);
    FVector Max = FVector(-1.0f);

    bool IsValid() const { return Min.X <= Max.X && Min.Y <= Max.Y && Min.Z <= Max.Z; }
    FVector GetCenter() const { return (Min + Max) * 0.5f; }
    FVector GetExtent() const { return (Max - Min) * 0.5f; }
};

class UMaterialInterface;

// A material slot of a mesh, with the material the asset gives it (null when empty).
struct FMeshMaterialSlot
{
    FName MaterialSlotName;
    UMaterialInterface* MaterialInterface = nullptr;
};

// What a mesh component reads of the asset it shows, whichever kind of mesh that is.
class IMeshAsset
{
public:
    // Null for no such socket (or no name).
    virtual const FMeshSocket* FindSocket(FName InSocketName) const = 0;
    // Null for an empty or unknown slot.
    virtual UMaterialInterface* GetMaterial(int32 MaterialIndex) const = 0;
    virtual int32 GetNumMaterials() const = 0;

protected:
    ~IMeshAsset() = default;
};
