// The header markers (UPROPERTY(...), UFUNCTION(...)) say what the registration says: every
// header of the module and of the content is read as a reader of the code reads it, and each
// marked member must be registered with exactly the marker's specifiers and the access of the
// section it stands in; every registered member must carry a marker. Each class names its
// package the one way its kind does.
#include "CoreMinimal.h"
#include "Lumetrix_VR.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// Compares two accounts of the same classes: what their headers say in text and what the
// reflection system holds at run time. FHeaderReader blanks the comments of a header and scans it
// by character position, turning each reflected class into a list of markers; Disagreements then
// looks the class up and checks in both directions, marker against registration and registration
// against marker. The package test reads the implementation macros of the sources in the same
// textual way. The reader itself is tried first on a small made-up header with known answers.
// SourceRoot comes from the build, and reported paths are relative to it.
const fs::path SourceRoot = PELMORA_SOURCE_DIR;

// A file that cannot be opened yields an empty string, which then reads as a header without
// classes.
std::string ReadFile(const fs::path& Path)
{
    std::ifstream In(Path);
    std::stringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

// The text with comments blanked out (newlines kept, so lines still count) and string
// literals left as they are.
std::string WithoutComments(const std::string& Text)
{
    std::string Out = Text;
    for (size_t I = 0; I < Out.size(); ++I)
    {
        if (Out[I] == '"')
        {
            for (++I; I < Out.size() && Out[I] != '"'; ++I)
                if (Out[I] == '\\')
                    ++I;
        }
        else if (Out.compare(I, 2, "//") == 0)
        {
            // Stops on the newline and leaves it standing, which keeps the line count right.
            for (; I < Out.size() && Out[I] != '\n'; ++I)
                Out[I] = ' ';
        }
        else if (Out.compare(I, 2, "/*") == 0)
        {
            const size_t End = Out.find("*/", I + 2);
            const size_t Stop = End == std::string::npos ? Out.size() : End + 2;
            for (; I < Stop; ++I)
                if (Out[I] != '\n')
                    Out[I] = ' ';
            --I;
        }
    }
    return Out;
}

// The cast matters: std::isalnum is undefined for a negative value, which a plain char outside
// ASCII can have.
bool IsIdent(char C) { return std::isalnum(static_cast<unsigned char>(C)) || C == '_'; }

// One marked member as its header declares it.
struct FMarker
{
    std::string Owner; // the C++ class that declares it
    std::string File;
    // Counted from 1, at the line of the marker's macro and not of the member's name.
    int Line = 0;
    bool bFunction = false;
    std::string Name;
    std::set<std::string> Specifiers; // the bare words; key = value pairs (metadata) are left out
    EAccess Access = EAccess::Private;
    bool bConst = false;
};

// A class of a header: the registered class its markers belong to (the native side of an
// interface marks the interface class's events) and its markers.
struct FHeaderClass
{
    std::string File;
    std::string CppName;
    // Filled from the body macro; it stays empty for a class without one, and Classes() leaves
    // such a class out.
    std::string Registered;
    std::vector<FMarker> Markers;
};

// Works on one header's text. Its methods pass positions in Text to each other, and because
// comments are blanked and not removed, a position lies on the same line as in the file.
class FHeaderReader
{
public:
    FHeaderReader(std::string InFile, std::string InText) : File(std::move(InFile)), Text(WithoutComments(InText)) {}

    // Looks for the word "class", then an optional export macro, a name, and a colon or brace that
    // proves a definition. The body goes to ReadBody, and the search resumes behind it, so a class
    // nested in another is not listed on its own.
    std::vector<FHeaderClass> Classes()
    {
        std::vector<FHeaderClass> Out;
        for (size_t At = FindWord("class", 0); At != std::string::npos; At = FindWord("class", At + 1))
        {
            // 5 is the length of "class", and 15 below is that of the export macro.
            size_t I = SkipSpace(At + 5);
            if (Text.compare(I, 15, "LUMETRIX_VR_API") == 0)
                I = SkipSpace(I + 15);
            const std::string Name = Ident(I);
            if (Name.empty())
                continue;
            I = SkipSpace(I + Name.size());
            // A forward declaration, or a class named in a template or a parameter list.
            if (I >= Text.size() || (Text[I] != ':' && Text[I] != '{'))
                continue;
            // For a derived class this passes over the list of bases to the first brace.
            const size_t Open = Text.find('{', I);
            const size_t Close = Matching(Open, '{', '}');
            FHeaderClass Class{File, Name, "", {}};
            ReadBody(Open + 1, Close, Class);
            // An enum class with a body gets this far as well, since it holds the word "class";
            // having no GENERATED_BODY, it is dropped here.
            if (!Class.Registered.empty())
                Out.push_back(std::move(Class));
            At = Close;
        }
        return Out;
    }

private:
    // Finds a whole word: a hit with an identifier character on either side, such as "class"
    // within "subclass", is passed over. Returns npos when there is none.
    size_t FindWord(const char* Word, size_t From) const
    {
        const size_t Len = std::char_traits<char>::length(Word);
        for (size_t At = Text.find(Word, From); At != std::string::npos; At = Text.find(Word, At + 1))
        {
            const bool bStart = At == 0 || !IsIdent(Text[At - 1]);
            const bool bEnd = At + Len >= Text.size() || !IsIdent(Text[At + Len]);
            if (bStart && bEnd)
                return At;
        }
        return std::string::npos;
    }
    size_t SkipSpace(size_t I) const
    {
        while (I < Text.size() && std::isspace(static_cast<unsigned char>(Text[I])))
            ++I;
        return I;
    }
    // Returns an empty string when no identifier stands at I, which Classes() takes as "not a
    // class name".
    std::string Ident(size_t I) const
    {
        size_t End = I;
        while (End < Text.size() && IsIdent(Text[End]))
            ++End;
        return Text.substr(I, End - I);
    }
    // Open must be the position of the opening bracket itself. In {a{b}c} the depth goes 1, 2, 1,
    // 0 and the result is 6, the outer brace. Without a partner the result is the text's size.
    size_t Matching(size_t Open, char Up, char Down) const
    {
        int Depth = 0;
        for (size_t I = Open; I < Text.size(); ++I)
        {
            if (Text[I] == Up)
                ++Depth;
            else if (Text[I] == Down && --Depth == 0)
                return I;
        }
        return Text.size();
    }
    // One more than the newlines before I; it relies on WithoutComments having kept them.
    int LineOf(size_t I) const { return 1 + int(std::count(Text.begin(), Text.begin() + std::ptrdiff_t(I), '\n')); }

    // The words of a marker's parentheses, without metadata (Category = "X", meta = (...)).
    std::set<std::string> Specifiers(size_t Open, size_t Close) const
    {
        // A set, so the order in which a marker lists its words makes no difference to the
        // comparison.
        std::set<std::string> Out;
        std::string Inner = Text.substr(Open + 1, Close - Open - 1);
        int Depth = 0;
        std::string Item;
        // Ends the current item: trimmed, and kept unless it is blank or holds an equals sign. The
        // blank test is what makes UFUNCTION() give an empty set.
        auto Flush = [&] {
            const size_t B = Item.find_first_not_of(" \t\n");
            const size_t E = Item.find_last_not_of(" \t\n");
            if (B != std::string::npos && Item.find('=') == std::string::npos)
                Out.insert(Item.substr(B, E - B + 1));
            Item.clear();
        };
        for (char C : Inner)
        {
            // Commas inside nested parentheses do not split. In "EditAnywhere, meta = (A = 1, B)"
            // the second item is the whole meta part and is dropped for its equals sign; split at
            // each comma, "B)" would pass for a specifier.
            Depth += C == '(' ? 1 : C == ')' ? -1 : 0;
            if (C == ',' && Depth == 0)
                Flush();
            else
                Item += C;
        }
        // The last item has no comma after it, so it needs a flush of its own.
        Flush();
        return Out;
    }

    // Walks the class body and acts on words at depth 0, that is, directly in the class and not
    // inside an inline body or a parameter list. Access follows the section labels as it goes, and
    // each marker takes the value in force where it stands.
    void ReadBody(size_t Begin, size_t End, FHeaderClass& Class)
    {
        EAccess Access = EAccess::Private;
        int Depth = 0;
        for (size_t I = Begin; I < End; ++I)
        {
            const char C = Text[I];
            if (C == '{' || C == '(')
                ++Depth;
            else if (C == '}' || C == ')')
                --Depth;
            // Goes on just at the first character of a word; otherwise the tail of a longer name
            // could be read as a keyword.
            if (Depth != 0 || !IsIdent(C) || (I > Begin && IsIdent(Text[I - 1])))
                continue;
            const std::string Word = Ident(I);
            const size_t After = SkipSpace(I + Word.size());
            // The second test on the colon tells a section label from a name followed by a double
            // colon.
            if ((Word == "public" || Word == "protected" || Word == "private") && Text[After] == ':' && Text[After + 1] != ':')
            {
                Access = Word == "public" ? EAccess::Public : Word == "protected" ? EAccess::Protected : EAccess::Private;
            }
            else if (Word == "GENERATED_BODY" || Word == "GENERATED_INTERFACE_BODY")
            {
                const size_t Close = Matching(After, '(', ')');
                const std::string Args = Text.substr(After + 1, Close - After - 1);
                const size_t Comma = Args.find(',');
                // The registered name is the first argument of one macro and the second of the
                // other: GENERATED_BODY(AReaderProbe, AActor) gives AReaderProbe,
                // GENERATED_INTERFACE_BODY(IReaderProbe, UReaderProbe) gives UReaderProbe.
                std::string Registered = Word == "GENERATED_BODY" ? Args.substr(0, Comma) : Args.substr(Comma + 1);
                // Removes the space that follows the comma, since the name is later looked up and
                // compared as it stands.
                Registered.erase(std::remove_if(Registered.begin(), Registered.end(), [](char Ch) { return std::isspace(static_cast<unsigned char>(Ch)); }),
                                 Registered.end());
                Class.Registered = Registered;
                // GENERATED_BODY leaves the section private; the interface body is the class's last line.
                Access = Word == "GENERATED_BODY" ? EAccess::Private : EAccess::Public;
                // Jumps to the closing parenthesis, which the loop then passes; neither
                // parenthesis is counted, so Depth stays 0.
                I = Close;
            }
            else if (Word == "UPROPERTY" || Word == "UFUNCTION")
            {
                const size_t Close = Matching(After, '(', ')');
                FMarker Marker;
                Marker.Owner = Class.CppName;
                Marker.File = File;
                Marker.Line = LineOf(I);
                Marker.bFunction = Word == "UFUNCTION";
                Marker.Specifiers = Specifiers(After, Close);
                Marker.Access = Access;
                // Both readers fill in the name and return the declaration's last character, a
                // semicolon or the closing brace of an inline body. The loop goes on behind it, so
                // that brace does not upset Depth.
                I = Marker.bFunction ? ReadFunction(Close + 1, End, Marker) : ReadProperty(Close + 1, End, Marker);
                Class.Markers.push_back(Marker);
            }
        }
    }

    // "Type* Name = Init;" or "Type Name;": the last name before the initialiser or the end.
    size_t ReadProperty(size_t From, size_t End, FMarker& Marker) const
    {
        // Counts angle brackets, so that nothing within template arguments ends the search.
        int Depth = 0;
        size_t Stop = From;
        for (; Stop < End; ++Stop)
        {
            const char C = Text[Stop];
            if (C == '<')
                ++Depth;
            else if (C == '>')
                --Depth;
            else if (Depth == 0 && (C == '=' || C == ';' || C == '{'))
                break;
        }
        // Walks back from the stop to the name. In "TMap<FName, int32> Table = {};" the stop is
        // the equals sign, E comes to rest behind "Table" and B in front of it.
        size_t E = Stop;
        while (E > From && !IsIdent(Text[E - 1]))
            --E;
        size_t B = E;
        while (B > From && IsIdent(Text[B - 1]))
            --B;
        Marker.Name = Text.substr(B, E - B);
        // Searches from the stop, so an initialiser such as {} is passed before the reader
        // resumes.
        return Text.find(';', Stop);
    }

    // "Result Name(Params) const { ... }" or "...;": the name before the first parenthesis.
    size_t ReadFunction(size_t From, size_t End, FMarker& Marker) const
    {
        const size_t Open = Text.find('(', From);
        size_t E = Open;
        while (E > From && std::isspace(static_cast<unsigned char>(Text[E - 1])))
            --E;
        size_t B = E;
        while (B > From && IsIdent(Text[B - 1]))
            --B;
        Marker.Name = Text.substr(B, E - B);
        // Matches nested parentheses, so a default value such as FVector(1, 2, 3) does not end the
        // parameter list early and hide the const behind it.
        const size_t Close = Matching(Open, '(', ')');
        const size_t After = SkipSpace(Close + 1);
        // The character after the five letters is checked so that a longer word beginning with
        // "const" does not count.
        Marker.bConst = Text.compare(After, 5, "const") == 0 && !IsIdent(Text[After + 5]);
        // Up to the end of the declaration or of the inline body.
        for (size_t I = After; I < End; ++I)
        {
            if (Text[I] == ';')
                return I;
            if (Text[I] == '{')
                return Matching(I, '{', '}');
        }
        return End;
    }

    std::string File;
    std::string Text;
};

// Leaves out whatever lies below a Tests directory; generic_string gives forward slashes on every
// platform, so one pattern is enough. The result is sorted because a directory iterator promises
// no order, and reports should not change from run to run.
std::vector<fs::path> FilesUnder(const fs::path& Root, const char* Extension)
{
    std::vector<fs::path> Out;
    for (const fs::directory_entry& Entry : fs::recursive_directory_iterator(Root))
    {
        const std::string Path = Entry.path().generic_string();
        if (Entry.is_regular_file() && Entry.path().extension() == Extension && Path.find("/Tests/") == std::string::npos)
            Out.push_back(Entry.path());
    }
    std::sort(Out.begin(), Out.end());
    return Out;
}

// Each header gets a reader of its own, and its path is stored relative to SourceRoot for the
// messages.
std::vector<FHeaderClass> ReadHeaders(const fs::path& Root)
{
    std::vector<FHeaderClass> Out;
    for (const fs::path& Header : FilesUnder(Root, ".h"))
    {
        FHeaderReader Reader(fs::relative(Header, SourceRoot).generic_string(), ReadFile(Header));
        for (FHeaderClass& Class : Reader.Classes())
            Out.push_back(std::move(Class));
    }
    return Out;
}

// The specifiers a registration implies, as a marker spells them.
std::set<std::string> PropertySpecifiers(uint64 Flags)
{
    // The flags that have a spelling here. Other flags are ignored, while a bare word in a marker
    // that is not in this table can match no registration and is reported.
    const std::pair<uint64, const char*> Known[] = {
        {CPF_EditAnywhere, "EditAnywhere"},       {CPF_EditDefaultsOnly, "EditDefaultsOnly"},
        {CPF_EditInstanceOnly, "EditInstanceOnly"}, {CPF_VisibleAnywhere, "VisibleAnywhere"},
        {CPF_VisibleDefaultsOnly, "VisibleDefaultsOnly"}, {CPF_VisibleInstanceOnly, "VisibleInstanceOnly"},
        {CPF_BlueprintReadWrite, "BlueprintReadWrite"}, {CPF_BlueprintReadOnly, "BlueprintReadOnly"},
    };
    std::set<std::string> Out;
    for (const auto& [Flag, Name] : Known)
        if (Flags & Flag)
            Out.insert(Name);
    return Out;
}

// The event flag is spelled BlueprintNativeEvent, the one event specifier this comparison accepts.
std::set<std::string> FunctionSpecifiers(uint32 Flags)
{
    std::set<std::string> Out;
    if (Flags & FUNC_BlueprintCallable)
        Out.insert("BlueprintCallable");
    if (Flags & FUNC_BlueprintPure)
        Out.insert("BlueprintPure");
    if (Flags & FUNC_BlueprintEvent)
        Out.insert("BlueprintNativeEvent");
    return Out;
}

// A function with neither the private nor the protected flag counts as public.
EAccess FunctionAccess(uint32 Flags)
{
    return (Flags & FUNC_Private) ? EAccess::Private : (Flags & FUNC_Protected) ? EAccess::Protected : EAccess::Public;
}

// For messages: an empty set gives "()", two words give "(A, B)" in the set's alphabetical order.
std::string Joined(const std::set<std::string>& Words)
{
    std::string Out;
    for (const std::string& Word : Words)
        Out += (Out.empty() ? "" : ", ") + Word;
    return "(" + Out + ")";
}

// Every disagreement between a registered class's markers (in one header or, for an interface,
// two declarations) and its registration, one line each.
std::vector<std::string> Disagreements(const std::string& Registered, const std::string& File, const std::vector<FMarker>& Markers)
{
    std::vector<std::string> Out;
    const UClass* Class = UClass::FindClass(FString(Registered.c_str()));
    if (!Class)
    {
        // Returns at once, since without a class there is nothing to hold the markers against.
        Out.push_back(File + ": " + Registered + " is declared but not registered");
        return Out;
    }
    // Names compare as the engine's names do, without case: a registered name prints as the
    // first spelling the engine met, and the registration spells the member itself.
    auto Key = [](std::string Name) {
        std::transform(Name.begin(), Name.end(), Name.begin(), [](unsigned char C) { return char(std::tolower(C)); });
        return Name;
    };
    // Collects the names met in the headers for the reverse check at the end, which finds
    // registered members that no marker mentions.
    std::set<std::string> Marked;
    for (const FMarker& M : Markers)
    {
        const std::string Where = M.File + ":" + std::to_string(M.Line) + ": " + M.Owner + "::" + M.Name + ": ";
        Marked.insert(Key(M.Name));
        if (M.bFunction)
        {
            const UFunction* Function = nullptr;
            // Looks among the class's own functions, so a function registered by a parent class
            // does not satisfy a marker here.
            for (const UFunction* F : Class->GetOwnFunctions())
                if (F->GetFName() == FName(M.Name.c_str()))
                    Function = F;
            if (!Function)
            {
                Out.push_back(Where + "marked UFUNCTION but not registered");
                continue;
            }
            std::set<std::string> Said = M.Specifiers;
            // A marker with BlueprintPure alone thus agrees with a registration that has both
            // flags. The message below still prints the marker's own words.
            if (Said.count("BlueprintPure"))
                Said.insert("BlueprintCallable"); // as the engine reads a pure function
            const std::set<std::string> Flags = FunctionSpecifiers(Function->GetFunctionFlags());
            if (Said != Flags)
                Out.push_back(Where + "marker says " + Joined(M.Specifiers) + ", registration " + Joined(Flags));
            if (M.Access != FunctionAccess(Function->GetFunctionFlags()))
                Out.push_back(Where + "declared " + LexToString(M.Access) + ", registered " + LexToString(FunctionAccess(Function->GetFunctionFlags())));
            if (M.bConst != Function->HasAnyFunctionFlags(FUNC_Const))
                Out.push_back(Where + (M.bConst ? "const, registered as not const" : "not const, registered as const"));
        }
        else
        {
            const FProperty* Property = nullptr;
            for (const FProperty* P : Class->GetOwnProperties())
                if (P->GetFName() == FName(M.Name.c_str()))
                    Property = P;
            if (!Property)
            {
                Out.push_back(Where + "marked UPROPERTY but not registered");
                continue;
            }
            const std::set<std::string> Flags = PropertySpecifiers(Property->GetPropertyFlags());
            if (M.Specifiers != Flags)
                Out.push_back(Where + "marker says " + Joined(M.Specifiers) + ", registration " + Joined(Flags));
            if (M.Access != Property->GetAccess())
                Out.push_back(Where + "declared " + LexToString(M.Access) + ", registered " + LexToString(Property->GetAccess()));
        }
    }
    // The reverse direction: registered members whose names no marker gave. They have no line to
    // point to, so the message names the header.
    for (const FProperty* P : Class->GetOwnProperties())
        if (!Marked.count(Key(P->GetName().ToStdString())))
            Out.push_back(File + ": " + Class->GetCppName().ToStdString() + "::" + P->GetName().ToStdString() +
                          " is registered but its header has no UPROPERTY marker");
    for (const UFunction* F : Class->GetOwnFunctions())
        if (!Marked.count(Key(F->GetName().ToStdString())))
            Out.push_back(File + ": " + Class->GetCppName().ToStdString() + "::" + F->GetName().ToStdString() +
                          " is registered but its header has no UFUNCTION marker");
    return Out;
}

// The package each IMPLEMENT_CLASS / IMPLEMENT_ENUM of a source names, by the registered name.
std::map<std::string, std::string> ImplementedPackages(const fs::path& Source)
{
    // Keyed by the macro's first argument, so a name given twice in one source counts once.
    std::map<std::string, std::string> Out;
    const std::string Text = WithoutComments(ReadFile(Source));
    for (const char* Macro : {"IMPLEMENT_CLASS(", "IMPLEMENT_ENUM("})
    {
        const size_t Len = std::char_traits<char>::length(Macro);
        for (size_t At = Text.find(Macro); At != std::string::npos; At = Text.find(Macro, At + 1))
        {
            // Passes over a longer macro name that merely ends in this one.
            if (At > 0 && IsIdent(Text[At - 1]))
                continue;
            const size_t Comma = Text.find(',', At);
            // The second argument ends at a comma or at the closing parenthesis, whichever comes
            // first. A package written as a string literal keeps its quotes, and the content check
            // below counts on that.
            const size_t End = Text.find_first_of(",)", Comma + 1);
            auto Trim = [](std::string S) {
                const size_t B = S.find_first_not_of(" \t\n");
                const size_t E = S.find_last_not_of(" \t\n");
                return B == std::string::npos ? std::string() : S.substr(B, E - B + 1);
            };
            Out[Trim(Text.substr(At + Len, Comma - At - Len))] = Trim(Text.substr(Comma + 1, End - Comma - 1));
        }
    }
    return Out;
}
}

TEST(HeaderMarkers, ReaderFindsMarkersSpecifiersAndSections)
{
    // A header in the house's shapes: sections, one-line markers, inline bodies, const, the
    // native side of an interface, metadata, and a class that is only declared.
    const std::string Text = R"(
class UThing;
// UPROPERTY(EditAnywhere) in a comment is no marker
UCLASS()
class LUMETRIX_VR_API AReaderProbe : public AActor
{
    GENERATED_BODY(AReaderProbe, AActor)
    UPROPERTY(VisibleAnywhere) UThing* AfterBody = nullptr;
public:
    UFUNCTION(BlueprintCallable, BlueprintPure)
    AActor* Near(TArray<FVector>& Points, FVector Where = FVector(1, 2, 3)) const;
    UFUNCTION() float Score() { return (1.0f); }
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Probe", meta = (ClampMin = 0))
    TMap<FName, int32> Table = {};
protected:
    UPROPERTY(EditDefaultsOnly)
    FLinearColor Colour = FLinearColor(FColor::Black);
};
class IReaderProbe
{
public:
    UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
    void Poke(USceneComponent* By);
    GENERATED_INTERFACE_BODY(IReaderProbe, UReaderProbe)
};
)";
    FHeaderReader Reader("Probe.h", Text);
    const std::vector<FHeaderClass> Classes = Reader.Classes();
    // The class that is only declared must not be among them. An assertion, since the lines below
    // index both entries.
    ASSERT_EQ(Classes.size(), 2u);
    EXPECT_EQ(Classes[0].Registered, "AReaderProbe");
    EXPECT_EQ(Classes[1].CppName, "IReaderProbe");
    EXPECT_EQ(Classes[1].Registered, "UReaderProbe");
    struct FExpected
    {
        const char* Name;
        bool bFunction;
        std::set<std::string> Specifiers;
        EAccess Access;
        bool bConst;
        int Line;
    };
    const FExpected Expected[] = {
        {"AfterBody", false, {"VisibleAnywhere"}, EAccess::Private, false, 8},
        {"Near", true, {"BlueprintCallable", "BlueprintPure"}, EAccess::Public, true, 10},
        {"Score", true, {}, EAccess::Public, false, 12},
        {"Table", false, {"EditAnywhere", "BlueprintReadWrite"}, EAccess::Public, false, 13},
        {"Colour", false, {"EditDefaultsOnly"}, EAccess::Protected, false, 16},
    };
    ASSERT_EQ(Classes[0].Markers.size(), std::size(Expected));
    for (size_t I = 0; I < std::size(Expected); ++I)
    {
        const FMarker& M = Classes[0].Markers[I];
        // Adds the member's name to the failures below, which would otherwise not tell which row
        // they belong to.
        SCOPED_TRACE(Expected[I].Name);
        EXPECT_EQ(M.Name, Expected[I].Name);
        EXPECT_EQ(M.bFunction, Expected[I].bFunction);
        EXPECT_EQ(M.Specifiers, Expected[I].Specifiers);
        EXPECT_EQ(M.Access, Expected[I].Access);
        EXPECT_EQ(M.bConst, Expected[I].bConst);
        EXPECT_EQ(M.Line, Expected[I].Line);
    }
    // Poke stands before the body macro, so this also shows that a marker is kept when the
    // registered name is found after it.
    ASSERT_EQ(Classes[1].Markers.size(), 1u);
    EXPECT_EQ(Classes[1].Markers[0].Name, "Poke");
    EXPECT_EQ(Classes[1].Markers[0].Access, EAccess::Public);
    EXPECT_EQ(Classes[1].Markers[0].Specifiers, (std::set<std::string>{"BlueprintNativeEvent", "BlueprintCallable"}));
}

TEST(HeaderMarkers, EveryMarkerSaysWhatItsClassRegisters)
{
    std::vector<FHeaderClass> Classes = ReadHeaders(SourceRoot / "Source/Lumetrix_VR");
    std::vector<FHeaderClass> Content = ReadHeaders(SourceRoot / "Content");
    // Without content classes the comparison would have nothing to find wrong on that side and
    // would pass.
    ASSERT_FALSE(Content.empty());
    Classes.insert(Classes.end(), Content.begin(), Content.end());

    // The native side of an interface marks the interface class's events: one set per registration.
    std::map<std::string, std::pair<std::string, std::vector<FMarker>>> ByRegistration;
    for (const FHeaderClass& Class : Classes)
    {
        // The entry is made on first use and bound by reference, so markers from two declarations
        // of one registration gather in one list.
        auto& [File, Markers] = ByRegistration[Class.Registered];
        // The header read last gives its name to the messages about the registration as a whole;
        // messages about a marker use the marker's own file.
        File = Class.File;
        Markers.insert(Markers.end(), Class.Markers.begin(), Class.Markers.end());
    }
    std::set<std::string> Read;
    std::vector<std::string> Faults;
    for (const auto& [Registered, FileAndMarkers] : ByRegistration)
    {
        Read.insert(Registered);
        for (const std::string& Fault : Disagreements(Registered, FileAndMarkers.first, FileAndMarkers.second))
            Faults.push_back(Fault);
    }
    std::string All;
    // Gathered into one text, so a single failure lists the lot.
    for (const std::string& Fault : Faults)
        All += Fault + "\n";
    EXPECT_TRUE(Faults.empty()) << Faults.size() << " disagreements:\n" << All;

    // No class of the module escapes the reading.
    for (const UClass* Class : UPackage::FindOrCreate(LUMETRIX_VR_PACKAGE)->GetClasses())
        EXPECT_TRUE(Read.count(Class->GetCppName().ToStdString())) << *Class->GetCppName() << " has no header the check read";
}

TEST(HeaderMarkers, EveryClassNamesItsPackageTheWayItsKindDoes)
{
    // The module's classes and enum through the module's macro.
    int32 ModuleImplementations = 0;
    for (const fs::path& Source : FilesUnder(SourceRoot / "Source/Lumetrix_VR", ".cpp"))
    {
        for (const auto& [Name, Package] : ImplementedPackages(Source))
        {
            ++ModuleImplementations;
            EXPECT_EQ(Package, "LUMETRIX_VR_PACKAGE") << fs::relative(Source, SourceRoot).generic_string() << ": " << Name;
        }
    }
    // The loop above sees just the macros it finds; comparing totals also catches a registered
    // class or enum whose macro it did not.
    EXPECT_EQ(ModuleImplementations, UPackage::FindOrCreate(LUMETRIX_VR_PACKAGE)->GetClasses().Num() +
                                         UPackage::FindOrCreate(LUMETRIX_VR_PACKAGE)->GetEnums().Num());

    // A content class by its content path: Content/Maps/LabLevelScript.cpp is the class
    // LabLevelScript_C of the package "/Game/Maps/LabLevelScript", as levels name it.
    int32 ContentClasses = 0;
    for (const fs::path& Source : FilesUnder(SourceRoot / "Content", ".cpp"))
    {
        // Relative to Content and without its extension, which leaves "Maps/LabLevelScript" for
        // the example above.
        const std::string Relative = fs::relative(Source, SourceRoot / "Content").replace_extension().generic_string();
        for (const auto& [Name, Package] : ImplementedPackages(Source))
        {
            ++ContentClasses;
            // The escaped quotes belong to the expected text, because the package is read from the
            // source as a literal with its quotes.
            EXPECT_EQ(Package, "\"/Game/" + Relative + "\"") << Name;
            const std::string Stem = fs::path(Relative).filename().string();
            // Drops the class's one-letter prefix before comparing, so ALabLevelScript_C is held
            // against LabLevelScript_C.
            EXPECT_EQ(Name.substr(1), Stem + "_C") << "a content class is named after its file";
        }
    }
    // With no content class found, the checks in the loop would not have run at all.
    EXPECT_GT(ContentClasses, 0);
}
