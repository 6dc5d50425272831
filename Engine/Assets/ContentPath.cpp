/*
 * Turns the text of a content path into its parts, and those parts into a file under the content
 * root. Parse cuts off an optional quoted type, splits the rest at slashes, checks the pieces and
 * rebuilds PackagePath from them; RelativeFile and Resolve rely on that form. Resolve then checks
 * where the file lands once links are followed. The root is a single string shared by the whole
 * process, so a Set affects the Resolve calls that come after it.
 */
#include "Assets/ContentPath.h"

#include "Core/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace
{
    // Dots, slashes, backslashes and colons are left out, so a name that passes can neither be
    // ".." nor bring its own separator or extension.
    bool IsNameChar(char C)
    {
        return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '_' || C == '-';
    }

    bool IsName(std::string_view S)
    {
        if (S.empty() || S.size() > 128)
        {
            return false;
        }
        for (char C : S)
        {
            if (!IsNameChar(C))
            {
                return false;
            }
        }
        return true;
    }

    // Stricter than IsName: "GX_FloorActor" passes, "2Mesh" and "My-Mesh" do not.
    bool IsIdentifier(std::string_view S)
    {
        if (S.empty() || (S[0] >= '0' && S[0] <= '9'))
        {
            return false;
        }
        for (char C : S)
        {
            if (!IsNameChar(C) || C == '-')
            {
                return false;
            }
        }
        return true;
    }

    // Lets Parse record the reason and leave in one statement; Error is not touched when parsing
    // succeeds.
    std::optional<FContentPath> Fail(std::string* Error, std::string Why)
    {
        if (Error)
        {
            *Error = std::move(Why);
        }
        return std::nullopt;
    }

    std::string& RootStorage()
    {
        // Built on first use, so the default is worked out once, even when that first use is a Set
        // about to overwrite it.
        static std::string Root = FPaths::FromEnvironmentOrSource("PELMORA_CONTENT", "Content");
        return Root;
    }
}

// Needs a path filled in by Parse: the 2 stands for the slashes around the mount, so "/Game/A/B"
// is cut at 4 + 2 = 6 and leaves "A/B". On a default-constructed path substr would throw.
std::string FContentPath::RelativeFile() const
{
    // PackagePath is "/Game/A/B" or "/Engine/A/B"; /Game maps onto the root itself.
    std::string Rest = PackagePath.substr(Mount.size() + 2);
    return (Mount == "Engine" ? "Engine/" : "") + Rest + ".asset.json";
}

std::optional<FContentPath> FContentPath::Parse(std::string_view Text, std::string* Error)
{
    if (Text.size() > 1024)
    {
        return Fail(Error, "path is too long");
    }
    FContentPath Out;
    std::string_view Inner = Text;
    if (const size_t Quote = Text.find('\''); Quote != std::string_view::npos)
    {
        // The first test catches a lone quote at the end ("Mesh'"), the last a third quote
        // somewhere inside.
        if (Text.size() < Quote + 2 || Text.back() != '\'' || Text.find('\'', Quote + 1) != Text.size() - 1)
        {
            return Fail(Error, "unbalanced quotes");
        }
        Out.TypePrefix = std::string(Text.substr(0, Quote));
        if (!IsIdentifier(Out.TypePrefix))
        {
            return Fail(Error, "the type before the quote is not a class name");
        }
        Inner = Text.substr(Quote + 1, Text.size() - Quote - 2);
    }
    if (Inner.empty() || Inner[0] != '/')
    {
        return Fail(Error, "a content path starts with /Game/, /Engine/ or /Script/");
    }

    std::vector<std::string_view> Segments;
    // "/Game/A/B.B" gives "Game", "A", "B.B". A doubled or trailing slash gives an empty segment,
    // which IsName refuses further down.
    for (size_t Start = 1;;)
    {
        const size_t Slash = Inner.find('/', Start);
        Segments.push_back(Inner.substr(Start, Slash == std::string_view::npos ? std::string_view::npos : Slash - Start));
        if (Slash == std::string_view::npos)
        {
            break;
        }
        Start = Slash + 1;
    }
    if (Segments.size() < 2)
    {
        return Fail(Error, "a content path names a folder and an asset");
    }
    Out.Mount = std::string(Segments[0]);
    if (Out.Mount != "Game" && Out.Mount != "Engine" && Out.Mount != "Script")
    {
        return Fail(Error, "unknown mount point /" + Out.Mount + "/");
    }
    // Both /Engine/X/Y and /Game/Engine/X/Y would map to Engine/X/Y.asset.json, giving one file
    // two object paths. An asset directly at /Game/Engine is still allowed.
    if (Out.Mount == "Game" && Segments.size() > 2 && Segments[1] == "Engine")
    {
        return Fail(Error, "/Game/Engine/ is reserved for engine content");
    }

    // The last segment is "Asset" or "Asset.Object"; every other one a plain folder name.
    std::string_view Last = Segments.back();
    std::string_view ObjectPart;
    if (const size_t Dot = Last.find('.'); Dot != std::string_view::npos)
    {
        ObjectPart = Last.substr(Dot + 1);
        Last = Last.substr(0, Dot);
        if (ObjectPart.empty())
        {
            return Fail(Error, "empty object name after the dot");
        }
    }
    for (size_t I = 1; I + 1 < Segments.size(); ++I)
    {
        if (!IsName(Segments[I]))
        {
            return Fail(Error, "bad folder name '" + std::string(Segments[I]) + "'");
        }
    }
    if (!IsName(Last))
    {
        return Fail(Error, "bad asset name '" + std::string(Last) + "'");
    }

    Out.AssetName = std::string(Last);
    Out.PackagePath = "/" + Out.Mount;
    for (size_t I = 1; I + 1 < Segments.size(); ++I)
    {
        Out.PackagePath += '/';
        Out.PackagePath += Segments[I];
    }
    Out.PackagePath += "/" + Out.AssetName;

    if (Out.Mount == "Script")
    {
        // "/Script/Package.Class": the class name is whatever was registered.
        if (Segments.size() != 2 || ObjectPart.empty() || !IsIdentifier(ObjectPart))
        {
            return Fail(Error, "a script path is /Script/Package.Class");
        }
        Out.ObjectName = std::string(ObjectPart);
        return Out;
    }
    // For package B, the forms "B", "B.B" and "B.B_C" are accepted and "B.D" is refused. In a
    // content path, then, only the "_C" form makes ObjectName longer than AssetName, which is what
    // IsClassPath tests.
    if (ObjectPart.empty())
    {
        Out.ObjectName = Out.AssetName;
    }
    else if (ObjectPart == Last || ObjectPart == std::string(Last) + "_C")
    {
        Out.ObjectName = std::string(ObjectPart);
    }
    else
    {
        return Fail(Error, "object '" + std::string(ObjectPart) + "' is not the asset '" + Out.AssetName + "' of its package");
    }
    return Out;
}

namespace ContentRoot
{
    const std::string& Get()
    {
        return RootStorage();
    }

    void Set(std::string Root)
    {
        RootStorage() = std::move(Root);
    }

    std::optional<std::string> Resolve(const FContentPath& Path, std::string* Error)
    {
        namespace fs = std::filesystem;
        if (Path.IsScriptPath())
        {
            if (Error)
            {
                *Error = "a script path names a class, not a file";
            }
            return std::nullopt;
        }
        std::error_code Ec;
        fs::path Root = fs::weakly_canonical(fs::path(Get()), Ec);
        // A trailing slash leaves an empty last component, which would match nothing in the
        // comparison below. A bare "/" has no relative path and stays as it is.
        if (Root.has_relative_path() && Root.filename().empty())
        {
            Root = Root.parent_path();
        }
        // The weak form accepts a path whose tail does not exist, so success here does not mean
        // that the file is there.
        const fs::path File = fs::weakly_canonical(Root / Path.RelativeFile(), Ec);
        if (Ec)
        {
            if (Error)
            {
                *Error = "cannot resolve " + Path.RelativeFile() + ": " + Ec.message();
            }
            return std::nullopt;
        }
        // Compare whole components so "/x/Content2" is not taken for inside "/x/Content".
        auto R = Root.begin();
        auto F = File.begin();
        for (; R != Root.end(); ++R, ++F)
        {
            if (F == File.end() || *R != *F)
            {
                if (Error)
                {
                    *Error = Path.RelativeFile() + " leads outside the content root";
                }
                return std::nullopt;
            }
        }
        return File.string();
    }
}
