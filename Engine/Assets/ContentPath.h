#pragma once

#include <optional>
#include <string>
#include <string_view>

// A parsed content path: "StaticMesh'/Game/Models/DewarMesh.DewarMesh'",
// "/Engine/BasicShapes/Sphere.Sphere", "/Game/A/B" or a class path ending in "_C".
// Parsing only accepts names that map onto plain files under the content root.
struct FContentPath
{
    std::string TypePrefix;   // "StaticMesh" of StaticMesh'...', empty without a wrapper
    std::string Mount;        // "Game", "Engine" or "Script"
    std::string PackagePath;  // "/Game/Models/DewarMesh"
    std::string AssetName;    // "DewarMesh" (the package's short name)
    std::string ObjectName;   // "DewarMesh", or "RightHand_AnimBP_C" for a class path

    bool IsClassPath() const { return ObjectName.size() > AssetName.size(); }
    bool IsScriptPath() const { return Mount == "Script"; }

    // "/Game/Models/DewarMesh.DewarMesh": the key assets are cached under.
    std::string ObjectPath() const { return PackagePath + "." + ObjectName; }

    // Path of the asset file relative to the content root, with forward slashes:
    // "Models/DewarMesh.asset.json", "Engine/BasicShapes/Sphere.asset.json".
    std::string RelativeFile() const;

    // Returns nothing and, when given, the reason in Error for anything that is not a
    // well-formed path. Script paths ("/Script/Lumetrix_VR.GX_FloorActor") name
    // registered classes and never files.
    static std::optional<FContentPath> Parse(std::string_view Text, std::string* Error = nullptr);
};

// Where content lives. Defaults to $PELMORA_CONTENT, else the source tree's Content/.
namespace ContentRoot
{
    const std::string& Get();
    void Set(std::string Root);

    // The file for a parsed path, or nothing (with the reason) when it would lie
    // outside the root once links are followed.
    std::optional<std::string> Resolve(const FContentPath& Path, std::string* Error = nullptr);
}
