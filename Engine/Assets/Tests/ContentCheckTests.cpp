/*
 * Checks the content under the current root rather than files made for a test: all of it through
 * ValidateContent, then four basic shapes by name.
 */
#include "Assets/AssetRegistry.h"
#include "Assets/Material.h"
#include "Assets/StaticMesh.h"

#include <gtest/gtest.h>

namespace
{
    // Every asset file of the game's content loads, and what it refers to exists.
    TEST(ContentCheck, EveryAssetFileLoads)
    {
        const TArray<FString> Problems = FAssetRegistry::ValidateContent();
        for (const FString& Problem : Problems)
        {
            ADD_FAILURE() << *Problem;
        }
    }

    TEST(ContentCheck, EngineBasicShapesAreThere)
    {
        for (const char* Shape : {"Sphere", "Cylinder", "Cube", "Plane"})
        {
            UStaticMesh* Mesh = FAssetRegistry::Load<UStaticMesh>(FString::Printf("StaticMesh'/Engine/BasicShapes/%s.%s'", Shape, Shape));
            ASSERT_NE(Mesh, nullptr) << Shape;
            // Max.Z is compared with itself, so only X and Y are held to 50 and a shape may have
            // any height.
            EXPECT_TRUE(Mesh->GetBoundingBox().Max.Equals(FVector(50, 50, Mesh->GetBoundingBox().Max.Z))) << Shape;
            EXPECT_NE(Cast<UMaterial>(Mesh->GetMaterial(0)), nullptr) << Shape;
        }
    }
}
