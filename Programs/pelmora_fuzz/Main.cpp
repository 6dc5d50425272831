// pelmora_fuzz: a mutation fuzzer of `pelmora run`. It takes the project's own scripts,
// levels, assets and settings files as seeds, mutates them (bytes, numbers, tokens, spliced
// pieces, generated script lines) from a fixed seed, and runs a session on each in a child
// process with a time limit. A run that ends by a signal, with an exit code other than 0, 1
// or 2, or with a sanitizer's report is a crash; one past the time limit is a hang. Each is
// kept in the output folder with the command that replays it.
//
//   pelmora_fuzz --pelmora BIN [--runs N] [--seed S] [--jobs J] [--timeout SECONDS]
//                [--source DIR] [--out DIR] [--verbose 1]
//
// Scripts are held to a frame budget before they run (counts above it are lowered, a long
// script is cut), so that a session that runs long on purpose is never taken for a hang.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace
{
// The kind decides which mutations a text can get, where Prepare writes it and which option names
// it on the command line. Options has no seed file: there the command line itself is what varies.
enum class EKind { Script, Level, Asset, Settings, Options };
const char* KindName(EKind Kind)
{
    switch (Kind)
    {
    case EKind::Script: return "script";
    case EKind::Level: return "level";
    case EKind::Asset: return "asset";
    case EKind::Settings: return "settings";
    case EKind::Options: return "options";
    }
    return "?";
}

struct FSeed
{
    EKind Kind;
    std::string Relative; // under the source folder
    std::string Text;
};

// Binary mode keeps CR and NUL bytes as they are, which the mutations depend on. A file that
// cannot be opened reads as empty text.
std::string ReadFile(const fs::path& Path)
{
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream Out;
    Out << In.rdbuf();
    return Out.str();
}

// The stream is a temporary, so it is flushed and closed at the end of the statement, before a
// child that reads the file is started.
void WriteFile(const fs::path& Path, const std::string& Text)
{
    std::ofstream(Path, std::ios::binary | std::ios::trunc) << Text;
}

bool EndsWith(const std::string& S, const char* Suffix)
{
    const size_t N = std::strlen(Suffix);
    // The size is compared first because S.size() - N is unsigned and would wrap for a name
    // shorter than the suffix.
    return S.size() >= N && S.compare(S.size() - N, N, Suffix) == 0;
}

// --- Mutations ---------------------------------------------------------------------------

using FRandom = std::mt19937_64;

// Gives an index from 0 to N - 1, so Pick(R, 2) is a coin toss and Pick(R, 5) is zero one time in
// five. N - 1 would wrap for an empty range, so that returns 0; the caller must still not index an
// empty list with it. Adding or removing a call shifts each later choice of a run, and an old seed
// then gives other inputs.
size_t Pick(FRandom& R, size_t N)
{
    return N ? std::uniform_int_distribution<size_t>(0, N - 1)(R) : 0;
}

// Tokens that the readers must refuse or take safely, wherever they land.
const std::vector<std::string>& Tokens()
{
    static const std::vector<std::string> All = [] {
        // The one-byte NUL token is built with a length, as the literal "\0" would convert to an
        // empty string.
        std::vector<std::string> T = {
            "1e400", "-1e400", "1e39", "-3.5e38", "1e-400", "2147483647", "-2147483648", "4294967296", "99999999999999999999",
            "0", "-0", "NaN", "inf", "nan", "0x10", "1.", ".5", "1e", "--1", "None", "none", "null", "true", "false",
            "\"\"", "\"\\u0000\"", "\"\\ud800\"", "\"\\uDFFF\"", "\\", "\"", "'", "#", "\r", "\r\n", "\n\n", "\t", " ",
            std::string(1, '\0'), "\xC3\x28", "\xFF\xFE", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xEF\xBB\xBF",
            "/Game/../../../etc/passwd", "/Engine/BasicShapes/Cube.Cube", "StaticMesh'/Game/Nope.Nope'", "Class'/Game/Maps/Nope.Nope_C'",
            "GX_TextActor", "GX_FloorActor", "StaticMeshActor", "LevelScriptActor", "PlayerStart", "Pawn", "Level", "LeftHand",
            "RightHand", "Board", "Gloves", "Goggles", "Coat", "\"name\": \"Board\", \"name\": \"Floor\"", "\"k\": 1, \"k\": 2",
            "{}", "[]", "{\"a\":", "[1,2", "[\"600,1000,400\"]", "(1,2,3)", "((1,2),(3,4))", ",,,", ":::", "..", ".",
            "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[", "]]]]]]]]]]]]]]]]", "{\"x\":{\"x\":{\"x\":{\"x\":",
            std::string(300, '['), std::string(300, '{'), std::string(4000, 'A'), "+ActionMappings=(ActionName=\"GrabLeft\",Key=Nope)",
            "[/Script/EngineSettings.GameMapsSettings]", "GlobalDefaultGameMode=Nope", "GameDefaultMap=/Game/Maps/Nope", "=",
            "[", "]", "+AxisMappings=(AxisName=\"X\",Key=Gamepad_LeftX,Scale=1e40)",
        };
        return T;
    }();
    return All;
}

const std::vector<std::string> GActors = {"Room", "Floor", "Desk", "Hood", "CartBody", "GearTable", "NavBounds", "PlayerStart",
                                          "Gloves", "Goggles", "Coat", "Board", "Pawn", "LeftHand", "RightHand", "Level", "Nobody"};
const std::vector<std::string> GMembers = {
    "Status", "Score", "Errors", "isFinished", "Is_Weard_Gloves", "Is_Weard_Coat", "Is_Weard", "TextComp1", "TextComp2",
    "IsShow", "GrabShpere", "AttachedActor", "Hand", "bIsTeleporterActive", "GripHandGesture", "TeleportLaunchVelocity",
    "LeftController", "RightController", "HeadCollider", "Gloves", "Coat", "Goggles", "ACT", "meshComp", "PickupMesh",
    "m_isPickable", "teleportDynamicActorTimer", "BoxComp.BoxExtent", "RootMesh.StaticMesh", "StaticMeshComponent0.StaticMesh",
    "TextLine1.Text", "TextLine1.WorldSize", "CollisionShape.BoxExtent", "RootMesh.RelativeLocation", "RootComponent"};
const std::vector<std::string> GFunctions = {"SetStatus", "GetStatus", "SetTextLines", "ClearTextLines", "ResetActorState",
                                             "UpdateArcSpline", "UpdateArcEndPoint", "GetTeleportDestination", "SetScore",
                                             "SetErrors", "SetupRoomScaleOutline", "UpdateRoomScaleOutline", "Nope"};
const std::vector<std::string> GValues = {"None", "0", "1", "-1", "true", "false", "2147483647", "-2147483648", "3.4e38", "1e39",
                                          "0 0 0", "1e7 1e7 1e7", "(1,2,3)", "\"a b\"", "\"\"", "Pawn", "Board", "Level", "RightHand",
                                          "/Engine/BasicShapes/Cube.Cube", "/Game/Nope.Nope", "EGrip_Code::Grab", "Grab", "x"};

// Mostly numbers a script may give, now and then one it may not.
std::string Number(FRandom& R)
{
    static const char* Taken[] = {"0", "1", "-1", "3", "90", "180", "-720", "3600", "0.5", "170", "-150", "60", "35", "-25", "110"};
    static const char* Refused[] = {"3601", "1e7", "-1e7", "20000", "100000", "100001", "2147483647", "1e400", "nan"};
    // Four times in five the number comes from Taken, else from Refused. The pair 3600 and 3601
    // lies on either side of the script parser's bound for turns, and 100000 and 100001 on either
    // side of its bound for frame counts.
    return Pick(R, 5) ? Taken[Pick(R, std::size(Taken))] : Refused[Pick(R, std::size(Refused))];
}

// A script line put together from the lab's names, most of them well formed.
std::string ScriptLine(FRandom& R)
{
    auto Of = [&](const std::vector<std::string>& V) { return V[Pick(R, V.size())]; };
    // Each of the twelve forms is equally likely; default stands for the value 11. Names are drawn
    // without regard to each other, so a line can be well formed and still name a member its actor
    // does not have.
    switch (Pick(R, 12))
    {
    case 0: return "set " + Of(GActors) + "." + Of(GMembers) + " " + Of(GValues);
    case 1: return "set " + Of(GActors) + "." + Of(GMembers) + " " + Of(GActors);
    case 2: return "expect " + Of(GActors) + "." + Of(GMembers) + " == " + Of(GValues);
    case 3:
    {
        std::string Line = "call " + Of(GActors) + "." + Of(GFunctions);
        for (size_t I = Pick(R, 4); I > 0; --I)
            Line += " " + Of(GValues);
        // One call in four also gets a list of up to 1499 number triples. It holds no blanks, so
        // the script tokenizer reads it as a single word, however long it is.
        if (Pick(R, 4) == 0)
        {
            Line += " (";
            for (size_t I = Pick(R, 1500); I > 0; --I)
                Line += "(" + Number(R) + "," + Number(R) + "," + Number(R) + "),";
            // Each generated triple ends in a comma, so this last one closes the list properly,
            // also when none came before it.
            Line += "(0,0,0))";
        }
        return Line;
    }
    case 4: return "hand " + std::string(Pick(R, 2) ? "left " : "right ") + Number(R) + " " + Number(R) + " " + Number(R);
    case 5: return "head " + Number(R) + " " + Number(R) + " " + Number(R) + " yaw " + Number(R);
    case 6: return "reach " + std::string(Pick(R, 2) ? "left " : "right ") + Of(GActors);
    case 7: return "bring right " + Of(GActors) + " to " + Of(GActors) + ".RootMesh";
    case 8: return std::string(Pick(R, 2) ? "press " : "release ") + (Pick(R, 2) ? "GrabLeft" : "GrabRight");
    case 9: return "teleport " + std::string(Pick(R, 2) ? "left " : "right ") + Number(R) + " " + Number(R) + " facing " + Number(R);
    case 10: return "turn left yaw " + Number(R);
    default: return "wait " + Number(R);
    }
}

// Names the seeds use, so that structural mutations mostly make files that read as JSON and
// name what exists: classes, properties and components of the lab.
struct FVocabulary
{
    std::vector<std::string> Classes, Keys, Strings;
};

void Harvest(const nlohmann::json& J, FVocabulary& V)
{
    if (J.is_object())
        for (auto It = J.begin(); It != J.end(); ++It)
        {
            // Repeats are kept on purpose of the draw: a key found in ten places is ten times as
            // likely to be picked as one found once.
            V.Keys.push_back(It.key());
            if (It.key() == "class" && It->is_string())
                V.Classes.push_back(*It);
            // The recursion visits the class name again as a plain string, so it ends up in
            // Strings as well as in Classes.
            Harvest(*It, V);
        }
    else if (J.is_array())
        for (const nlohmann::json& Item : J)
            Harvest(Item, V);
    else if (J.is_string())
        V.Strings.push_back(J);
}

nlohmann::json Value(FRandom& R, const FVocabulary& V)
{
    // Cases 0 to 18 give one kind of value each, and only the last draws on the strings harvested
    // from the seeds. Among the numbers, 1e39 fits a double but not a float, 2147483648 is one
    // above the largest 32-bit integer, and -2147483648 is the smallest.
    switch (Pick(R, 20))
    {
    case 0: return 0;
    case 1: return -1;
    case 2: return 1e7;
    case 3: return 1e39;
    case 4: return 2147483648.0;
    case 5: return -2147483648LL;
    case 6: return 0.5;
    case 7: return nullptr;
    case 8: return true;
    case 9: return "";
    case 10: return nlohmann::json::array();
    case 11: return nlohmann::json::object();
    case 12: return nlohmann::json::array({1, 2, 3});
    case 13: return nlohmann::json::array({"600,1000,400"});
    case 14: return nlohmann::json::array({1e39, -1e39, 0});
    case 15: return std::string(3000, 'x');
    // The test for an empty vocabulary is needed because Pick returns 0 for an empty list, which
    // is no valid index into it.
    case 16: return V.Classes.empty() ? "GX_TextActor" : V.Classes[Pick(R, V.Classes.size())];
    case 17: return GActors[Pick(R, GActors.size())];
    case 18: return "/Engine/BasicShapes/Cube.Cube";
    default: return V.Strings.empty() ? "None" : V.Strings[Pick(R, V.Strings.size())];
    }
}

// Every value of the document, for picking one.
void Collect(nlohmann::json& J, std::vector<nlohmann::json*>& Out)
{
    // These pointers lead into the document itself. They hold only until it changes shape, so the
    // list has to be collected again after each change.
    Out.push_back(&J);
    if (J.is_structured())
        for (nlohmann::json& Item : J)
            Collect(Item, Out);
}

// Changes one value of a JSON document: a new value of another kind, a key added, taken out
// or given to an actor's properties, an element repeated. False when the text is no JSON.
bool MutateJson(std::string& Text, const FVocabulary& V, FRandom& R)
{
    // Parsing with exceptions turned off marks bad text as discarded. Text is then left as it was,
    // and Prepare falls back to changing bytes.
    nlohmann::json Doc = nlohmann::json::parse(Text, nullptr, false);
    if (Doc.is_discarded())
        return false;
    // Makes one to three changes. A node that does not suit the chosen case is left alone, so a
    // round can pass without effect: an erase that lands on a number does nothing.
    for (size_t Count = 1 + Pick(R, 3); Count > 0; --Count)
    {
        std::vector<nlohmann::json*> All;
        Collect(Doc, All);
        nlohmann::json& Node = *All[Pick(R, All.size())];
        const std::string Key = V.Keys.empty() ? "name" : V.Keys[Pick(R, V.Keys.size())];
        switch (Pick(R, 6))
        {
        case 0:
        case 1:
            // The root is spared, so the document does not shrink to a lone value. Two of the six
            // cases lead here, which makes replacement the likeliest change.
            if (&Node != &Doc)
                Node = Value(R, V);
            break;
        case 2:
            if (Node.is_object())
                Node[Key] = Value(R, V);
            break;
        case 3:
            if (Node.is_object() && !Node.empty())
                Node.erase(std::next(Node.begin(), std::ptrdiff_t(Pick(R, Node.size()))));
            break;
        case 4:
            if (Node.is_array() && !Node.empty())
            {
                // Copied out before the push, since the array may move its elements as it grows. A
                // named object keeps its name about half the time, which gives the document two
                // entries with the same name.
                nlohmann::json Copy = Node[Pick(R, Node.size())];
                if (Copy.is_object() && Copy.contains("name") && Pick(R, 2))
                    Copy["name"] = "Copy" + std::to_string(Pick(R, 1000));
                Node.push_back(Copy);
            }
            break;
        default:
            if (Node.is_object() && Node.contains("class"))
            {
                // The index operator adds a null when the key is missing. That null, or a value of
                // another kind, is turned into an object first, because a key cannot be set on a
                // string or number.
                nlohmann::json& Properties = Node["properties"];
                if (!Properties.is_object())
                    Properties = nlohmann::json::object();
                Properties[Key] = Value(R, V);
            }
            break;
        }
    }
    // Written indented or on one line by a coin toss, so the layout of the text varies along with
    // its content.
    Text = Doc.dump(Pick(R, 2) ? 2 : -1);
    return true;
}

// One line of a settings file given another value, repeated or taken out.
void MutateLines(std::string& Text, FRandom& R)
{
    std::vector<std::string> Lines;
    std::istringstream In(Text);
    // Splits at LF only, so the CR of a CRLF line stays at its end. The text is put together again
    // with an LF after each line, so a file without a final line break gains one.
    for (std::string Line; std::getline(In, Line);)
        Lines.push_back(Line);
    if (Lines.empty())
        return;
    const size_t At = Pick(R, Lines.size());
    std::string& Line = Lines[At];
    switch (Pick(R, 3))
    {
    case 0:
        // The key and the '=' stay and only what follows is replaced: "Scale=1" becomes "Scale="
        // and a token or an actor name. A line without '=' is left as it was.
        if (const size_t Eq = Line.find('='); Eq != std::string::npos)
            Line = Line.substr(0, Eq + 1) + (Pick(R, 2) ? Tokens()[Pick(R, Tokens().size())] : GActors[Pick(R, GActors.size())]);
        break;
    case 1: Lines.insert(Lines.begin() + std::ptrdiff_t(At), Line); break;
    default: Lines.erase(Lines.begin() + std::ptrdiff_t(At)); break;
    }
    Text.clear();
    for (const std::string& L : Lines)
        Text += L + "\n";
}

std::string Mutate(const std::string& In, EKind Kind, const std::vector<const FSeed*>& Others, FRandom& R)
{
    std::string S = In;
    // One to four mutations, each applied to the result of the one before, so a later one can land
    // inside a piece that an earlier one put in.
    const size_t Count = 1 + Pick(R, 4);
    for (size_t M = 0; M < Count; ++M)
    {
        // The position may equal S.size(), which lets a piece be added at the very end; insert,
        // erase and substr accept it.
        const size_t At = Pick(R, S.size() + 1);
        // Only scripts can reach the ninth case, so a generated command line is not put into JSON,
        // settings or option words.
        switch (Pick(R, Kind == EKind::Script ? 9 : 8))
        {
        case 0: // a flipped bit
            if (!S.empty())
                S[Pick(R, S.size())] ^= char(1u << Pick(R, 8));
            break;
        case 1: // a byte replaced
            // The table starts with a NUL, so its length cannot be measured with strlen. The 18 is
            // the number of bytes in it and must change along with them.
            if (!S.empty())
                S[Pick(R, S.size())] = "\0\r\n\"[{]},:\\#. -9\xFF\xC3"[Pick(R, 18)];
            break;
        case 2:
        case 3: // a token put in
            S.insert(At, Tokens()[Pick(R, Tokens().size())]);
            break;
        case 4: // a piece taken out
            S.erase(At, Pick(R, 64));
            break;
        case 5: // a piece repeated
        {
            // The piece is bounded by what is left after At and by 200 bytes. With 50 bytes left
            // Length runs from 0 to 50; at the end of the text it can only be 0.
            const size_t Length = Pick(R, std::min<size_t>(S.size() - std::min(At, S.size()), 200) + 1);
            const std::string Piece = S.substr(std::min(At, S.size()), Length);
            for (size_t I = 1 + Pick(R, 3); I > 0; --I)
                S.insert(std::min(At, S.size()), Piece);
            break;
        }
        case 6: // a piece of another seed of the same kind
        {
            // Others must not be empty. main makes sure of it by refusing to start when a kind has
            // no seeds, and option words borrow the script seeds.
            const std::string& Other = Others[Pick(R, Others.size())]->Text;
            const size_t From = Pick(R, Other.size() + 1);
            S.insert(At, Other.substr(From, Pick(R, 300)));
            break;
        }
        case 7: // a number replaced
        {
            // The search starts at At, which may be in the middle of a number. In "head 10 0 168"
            // with At at 6 it finds the 0 of 10, so only that digit is replaced and the 1 stays in
            // front of the new number.
            const size_t Digit = S.find_first_of("0123456789", At);
            if (Digit == std::string::npos)
                break;
            size_t End = Digit;
            while (End < S.size() && std::strchr("0123456789.eE+-", S[End]))
                ++End;
            S.replace(Digit, End - Digit, Number(R));
            break;
        }
        default: // a script line put in
        {
            // Looks back from just before At for the end of the previous line, so that the new
            // command goes in front of a line and does not split it. In "a\nb" with At at 2 the
            // break is found at 1 and the command goes in at 2.
            const size_t LineStart = S.rfind('\n', At ? At - 1 : 0);
            const size_t Where = LineStart == std::string::npos ? 0 : LineStart + 1;
            S.insert(Where, ScriptLine(R) + "\n");
            break;
        }
        }
    }
    return S;
}

// --- The frame budget of a script -----------------------------------------------------------

// Counts that would run long are lowered and a long script cut, so that every session ends
// well within the time limit; what the readers refuse is left as it is.
std::string WithinBudget(const std::string& Script)
{
    constexpr long MaxCount = 200;
    constexpr int MaxLines = 40;
    constexpr int MaxUnboundedMoves = 8;
    std::string Out;
    int Lines = 0, Moves = 0;
    size_t Start = 0;
    while (Start < Script.size())
    {
        size_t End = Script.find_first_of("\r\n", Start);
        if (End == std::string::npos)
            End = Script.size();
        std::string Line = Script.substr(Start, End - Start);
        // CR, LF and CRLF each count as one line end, as in the script parser, and are copied
        // unchanged. The last line may have none; Ending is then empty and Start reaches the end
        // of the script.
        const std::string Ending = Script.substr(End, Script.compare(End, 2, "\r\n") == 0 ? 2 : 1);
        Start = End + Ending.size();

        std::istringstream Words(Line);
        std::vector<std::string> W;
        for (std::string Word; Words >> Word && Word[0] != '#';)
            W.push_back(Word);
        if (!W.empty())
        {
            // Blank and comment lines are not counted. The forty-first command is dropped together
            // with all that follows it.
            if (++Lines > MaxLines)
                break;
            bool bOver = false;
            // Works on pairs of a keyword and the word after it, so an "over" or "within" that
            // ends the line does not count as a limit.
            for (size_t I = 0; I + 1 < W.size(); ++I)
            {
                const bool bCount = (I == 0 && W[0] == "wait") || W[I] == "over" || W[I] == "within";
                bOver = bOver || W[I] == "over" || W[I] == "within";
                char* Stop = nullptr;
                const long Value = std::strtol(W[I + 1].c_str(), &Stop, 10);
                // With these bounds "wait 5000" becomes "wait 200", while "wait 100001" and "wait
                // 50x" keep their words so that the parser still gets to refuse them. The 100000
                // here has to stay equal to GMaxScriptFrames: if that were raised, counts above
                // 100000 would run at full length.
                if (bCount && *Stop == '\0' && Value > MaxCount && Value <= 100000)
                {
                    // Replaced where it stands, so the rest of the line keeps its bytes.
                    const size_t At = Line.find(W[I + 1], Line.find(W[I]) + W[I].size());
                    if (At != std::string::npos)
                        Line.replace(At, W[I + 1].size(), std::to_string(MaxCount));
                }
            }
            const std::string& Verb = W[0];
            // An until with neither "over" nor "within" names no frame count that the loop above
            // could lower, so it is given one.
            if (Verb == "until" && !bOver)
                Line += " within " + std::to_string(MaxCount);
            const bool bMove = Verb == "head" || Verb == "hand" || Verb == "reach" || Verb == "bring";
            // Moves goes up only for a move without a frame count. The first eight such lines stay
            // as written, and from the ninth on each is given 20 frames.
            if (bMove && !bOver && ++Moves > MaxUnboundedMoves)
                Line += " over 20";
        }
        Out += Line + Ending;
    }
    return Out;
}

// --- Runs ----------------------------------------------------------------------------------

struct FRun
{
    // Together with the --seed value this number fixes what the run does, and it names the folder
    // a finding is kept in.
    int Index = 0;
    EKind Kind = EKind::Script;
    std::string Seed;
    std::vector<std::string> Args;
    std::vector<std::string> Env;
    fs::path Input;      // the mutated file, in the job's folder
    fs::path Restore;    // the file the input replaced, put back after the run (assets, settings)
    std::string Original;
    // Set by main after Spawn. It is also the id of the child's process group, which the time
    // limit uses to end it.
    pid_t Pid = -1;
    std::chrono::steady_clock::time_point Started;
    fs::path ErrFile;
};

// With both flags false the run ended in an accepted way. Judge fills What for a crash; a hang is
// marked by main and has no text of its own.
struct FOutcome
{
    bool bCrash = false;
    bool bHang = false;
    std::string What;
};

// Starts the child and returns at once with its process id, or -1 when it could not be started.
// The caller has to collect the child with waitpid.
pid_t Spawn(const FRun& Run, const fs::path& OutFile)
{
    std::vector<char*> Argv;
    // posix_spawn takes pointers to non-const char but does not write to the strings. They point
    // into Run.Args, which outlives the call.
    for (const std::string& A : Run.Args)
        Argv.push_back(const_cast<char*>(A.c_str()));
    Argv.push_back(nullptr);
    std::vector<std::string> EnvStore;
    for (char** E = environ; *E; ++E)
    {
        const std::string Entry(*E);
        // The caller's own settings of these variables are left out, so that a run depends on the
        // values added below and not on the shell it was started from. rfind with position 0 tests
        // for a prefix.
        if (Entry.rfind("PELMORA_", 0) == 0 || Entry.rfind("ASAN_OPTIONS=", 0) == 0 || Entry.rfind("UBSAN_OPTIONS=", 0) == 0)
            continue;
        EnvStore.push_back(Entry);
    }
    EnvStore.push_back("ASAN_OPTIONS=abort_on_error=1:detect_leaks=1");
    EnvStore.push_back("UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1");
    for (const std::string& E : Run.Env)
        EnvStore.push_back(E);
    // Built only after the last entry is in EnvStore, because a growing vector could move the
    // strings these pointers lead to.
    std::vector<char*> Envp;
    for (std::string& E : EnvStore)
        Envp.push_back(E.data());
    Envp.push_back(nullptr);

    posix_spawn_file_actions_t Files;
    posix_spawn_file_actions_init(&Files);
    // With /dev/null as its input, a child that reads standard input gets end of file at once and
    // does not wait on the terminal.
    posix_spawn_file_actions_addopen(&Files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&Files, 1, OutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&Files, 2, Run.ErrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t Attr;
    posix_spawnattr_init(&Attr);
    // Its own process group, so that a hang is ended whole, by its id.
    posix_spawnattr_setflags(&Attr, POSIX_SPAWN_SETPGROUP);
    // Group 0 means a new group whose id is the child's own process id, and that is what makes
    // kill with the negated id reach it.
    posix_spawnattr_setpgroup(&Attr, 0);
    pid_t Pid = -1;
    // posix_spawn does not search PATH, so Argv[0] must be a path; main makes it absolute.
    const int Error = posix_spawn(&Pid, Argv[0], &Files, &Attr, Argv.data(), Envp.data());
    posix_spawn_file_actions_destroy(&Files);
    posix_spawnattr_destroy(&Attr);
    return Error == 0 ? Pid : -1;
}

FOutcome Judge(int Status, const fs::path& ErrFile)
{
    FOutcome O;
    const std::string Err = ReadFile(ErrFile);
    // The error text is searched before the exit status is looked at, because a report counts
    // whatever the status is: a leak report with exit code 1 is still a crash. Only the first
    // match is named.
    for (const char* Report : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "terminate called"})
        if (Err.find(Report) != std::string::npos)
        {
            O.bCrash = true;
            O.What = std::string("sanitizer or abort report: ") + Report;
            return O;
        }
    if (WIFSIGNALED(Status))
    {
        O.bCrash = true;
        O.What = std::string("ended by signal ") + strsignal(WTERMSIG(Status));
    }
    else if (WIFEXITED(Status) && WEXITSTATUS(Status) > 2)
    {
        O.bCrash = true;
        O.What = "exit code " + std::to_string(WEXITSTATUS(Status));
    }
    return O;
}

std::string Quote(const std::string& S)
{
    // A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote
    // and opens them again: it's becomes 'it'\''s'.
    std::string Out = "'";
    for (char C : S)
        Out += C == '\'' ? std::string("'\\''") : std::string(1, C);
    return Out + "'";
}

struct FOptions
{
    std::string Pelmora;
    long Runs = 300;
    uint64_t Seed = 1;
    int Jobs = 4;
    int Timeout = 60;
    std::string Source =
#ifdef PELMORA_SOURCE_DIR
        PELMORA_SOURCE_DIR;
#else
        ".";
#endif
    std::string Out = "fuzz-out";
    bool bVerbose = false; // each run's kind, seed file, exit and first line of its errors
};

int Usage()
{
    std::fprintf(stderr, "usage: pelmora_fuzz --pelmora BIN [--runs N] [--seed S] [--jobs J] [--timeout SECONDS] [--source DIR] [--out DIR] [--verbose 1]\n");
    return 2;
}
}

int main(int Argc, char** Argv)
{
    FOptions O;
    for (int I = 1; I < Argc; ++I)
    {
        const std::string A = Argv[I];
        // Each option takes a value, --verbose included, so a last word without one is an error.
        if (I + 1 >= Argc)
            return Usage();
        const std::string V = Argv[++I];
        // Stays null for the options that take text. For a number it ends on the first character
        // that was not read, so "30x" is refused below.
        char* Stop = nullptr;
        if (A == "--pelmora")
            O.Pelmora = V;
        else if (A == "--runs")
            O.Runs = std::strtol(V.c_str(), &Stop, 10);
        else if (A == "--seed")
            O.Seed = std::strtoull(V.c_str(), &Stop, 10);
        else if (A == "--jobs")
            O.Jobs = int(std::strtol(V.c_str(), &Stop, 10));
        else if (A == "--timeout")
            O.Timeout = int(std::strtol(V.c_str(), &Stop, 10));
        else if (A == "--source")
            O.Source = V;
        else if (A == "--out")
            O.Out = V;
        else if (A == "--verbose")
            O.bVerbose = V == "1";
        else
            return Usage();
        if (Stop && *Stop)
            return Usage();
    }
    if (O.Pelmora.empty() || O.Runs < 1 || O.Jobs < 1 || O.Timeout < 1)
        return Usage();
    // Spawn needs a path it can use without a search, and the absolute one also lets the kept
    // command be given from another folder.
    O.Pelmora = fs::absolute(O.Pelmora).string();

    // Seeds: every script, level, asset and settings file of the project.
    const fs::path Source(O.Source);
    std::vector<FSeed> Seeds;
    for (const char* Folder : {"Content", "Tests", "Config"})
    {
        std::error_code Ec;
        // The error code form does not throw: a folder that is missing or cannot be read ends its
        // loop, and the check for seeds of each kind further down decides whether enough was
        // found.
        for (fs::recursive_directory_iterator It(Source / Folder, Ec), End; !Ec && It != End; It.increment(Ec))
        {
            if (!It->is_regular_file())
                continue;
            const std::string Name = It->path().filename().string();
            const std::string Relative = fs::relative(It->path(), Source).generic_string();
            // Assets count only under Content and settings only under Config. These are the two
            // folders copied for each job, and such a seed is later written over its own copy at
            // the same relative path.
            EKind Kind;
            if (EndsWith(Name, ".trainee"))
                Kind = EKind::Script;
            else if (EndsWith(Name, ".level.json"))
                Kind = EKind::Level;
            else if (EndsWith(Name, ".asset.json") && Relative.rfind("Content/", 0) == 0)
                Kind = EKind::Asset;
            else if (EndsWith(Name, ".ini") && Relative.rfind("Config/", 0) == 0)
                Kind = EKind::Settings;
            else
                continue;
            Seeds.push_back({Kind, Relative, ReadFile(It->path())});
        }
    }
    // Directory order is not specified. Sorting gives each seed a fixed place, so that the same
    // --seed value picks the same files.
    std::sort(Seeds.begin(), Seeds.end(), [](const FSeed& A, const FSeed& B) { return A.Relative < B.Relative; });
    // Holds pointers into Seeds, which therefore must not grow or be sorted again from here on.
    std::map<EKind, std::vector<const FSeed*>> ByKind;
    for (const FSeed& S : Seeds)
        ByKind[S.Kind].push_back(&S);
    // Each kind can be drawn in Prepare, and Pick on an empty pool would give index 0 of a list
    // with no elements.
    for (EKind Kind : {EKind::Script, EKind::Level, EKind::Asset, EKind::Settings})
        if (ByKind[Kind].empty())
        {
            std::fprintf(stderr, "pelmora_fuzz: no %s seeds under %s\n", KindName(Kind), O.Source.c_str());
            return 2;
        }

    std::map<EKind, FVocabulary> Vocabulary;
    for (const FSeed& S : Seeds)
        if (const nlohmann::json J = nlohmann::json::parse(S.Text, nullptr, false); !J.is_discarded())
            Harvest(J, Vocabulary[S.Kind]);

    // A folder of its own for each job: a copy of the content and the settings, the input,
    // and a short script that plays a level or an asset.
    // Only the fuzzer's own folders are cleared: the output folder may hold anything else.
    const fs::path OutDir = fs::absolute(O.Out);
    fs::remove_all(OutDir / "crashes");
    for (int J = 0; J < O.Jobs; ++J)
        fs::remove_all(OutDir / ("job" + std::to_string(J)));
    fs::create_directories(OutDir / "crashes");
    const std::string Probe = "wait 3\nhead 10 0 168 yaw 25\nhand left 35 -25 110\nhand right 40 25 120 over 5\npress GrabLeft\n"
                              "wait 2\nrelease GrabLeft\nteleport right -150 -80 facing -90\nwait 5\n";
    for (int J = 0; J < O.Jobs; ++J)
    {
        const fs::path Job = OutDir / ("job" + std::to_string(J));
        fs::create_directories(Job);
        // The copy fails on files that already exist, so it depends on the job folders having been
        // removed above.
        fs::copy(Source / "Content", Job / "Content", fs::copy_options::recursive);
        fs::copy(Source / "Config", Job / "Config", fs::copy_options::recursive);
        WriteFile(Job / "probe.trainee", Probe);
    }

    std::map<std::string, long> Tally; // "kind exit"
    long Crashes = 0, Hangs = 0, Done = 0;
    // A slot is the job folder of the same number and holds one run at a time. Running[Slot] means
    // something only while Busy[Slot] is set.
    std::vector<FRun> Running(size_t(O.Jobs));
    std::vector<bool> Busy(size_t(O.Jobs), false);
    long Next = 0;
    const auto Began = std::chrono::steady_clock::now();

    // Chooses the kind, the seed file and the mutations of one run, writes its input into the
    // slot's folder and builds the command line. The slot must be free, as the files of its last
    // run are overwritten.
    auto Prepare = [&](long Index, int Slot) {
        // Each run has a generator of its own made from the --seed value and its index. What it
        // draws therefore does not depend on how many jobs there are, which slot is free or how
        // long other runs take.
        FRandom R(O.Seed * 0x9E3779B97F4A7C15ull + uint64_t(Index));
        FRun Run;
        Run.Index = int(Index);
        const fs::path Job = OutDir / ("job" + std::to_string(Slot));
        Run.ErrFile = Job / "stderr.txt";
        const EKind Kinds[] = {EKind::Script, EKind::Script, EKind::Script, EKind::Level, EKind::Level,
                               EKind::Asset, EKind::Asset, EKind::Settings, EKind::Options};
        // The table gives the weights: of nine runs on average, three change a script, two a
        // level, two an asset, one a settings file and one the options.
        Run.Kind = Kinds[Pick(R, std::size(Kinds))];
        Run.Args = {O.Pelmora, "run", "--content", (Job / "Content").string()};
        Run.Env = {"PELMORA_CONFIG=" + (Job / "Config").string()};
        if (Pick(R, 2))
            Run.Args.push_back("--json");
        if (Pick(R, 3))
            Run.Args.push_back("--quiet");
        if (Run.Kind == EKind::Options)
        {
            static const char* Options[] = {"--script", "--level", "--content", "--hmd", "--rate", "--json", "--quiet", "--help",
                                            "--fast", "-h", "", "SteamVR", "OculusHMD", "none", "Foo", "0", "0.5", "1", "45",
                                            "1000", "1001", "1e400", "nan", "-1", "/dev/zero", "/dev/null", "/nonexistent", "/"};
            // Keeps only the program and "run", so that --content and the flags added above appear
            // just when they are drawn here. Up to five words follow, and about one in five of
            // them is mutated too.
            Run.Args.resize(2);
            for (size_t I = Pick(R, 6); I > 0; --I)
            {
                std::string Word = Options[Pick(R, std::size(Options))];
                if (Pick(R, 5) == 0)
                    Word = Mutate(Word, EKind::Options, ByKind[EKind::Script], R);
                Run.Args.push_back(Word);
            }
            Run.Args.push_back("--script");
            Run.Args.push_back((Job / "probe.trainee").string());
            Run.Seed = "(options)";
            return Run;
        }
        const std::vector<const FSeed*>& Pool = ByKind[Run.Kind];
        const FSeed& Seed = *Pool[Pick(R, Pool.size())];
        Run.Seed = Seed.Relative;
        // Half the documents change in their structure, so that they mostly read and reach the
        // checks and the world behind the reader; the rest change byte by byte.
        std::string Text = Seed.Text;
        const bool bJson = Run.Kind == EKind::Level || Run.Kind == EKind::Asset;
        // The empty branch means the work is done: MutateJson has already changed Text. When it
        // returns false the chain goes on to Mutate, which starts from the seed again.
        if (bJson && Pick(R, 2) && MutateJson(Text, Vocabulary[Run.Kind], R))
            ;
        else if (Run.Kind == EKind::Settings && Pick(R, 2))
            MutateLines(Text, R);
        else if (Run.Kind == EKind::Script && Pick(R, 2))
        {
            // Lines of commands put in between the seed's (after its set-up), most of which bind and run.
            size_t AfterSetup = 0;
            // Finds the start of the last set-up line, because the parser refuses set-up after a
            // command that runs the session. In "hmd X\nplayarea 300 200\nwait 5\n" the second
            // match is at 5, so AfterSetup is 6. A set-up command on the first line has no break
            // before it and is not found, but commands go in only after a later break.
            for (const char* Setup : {"\nhmd ", "\nplayarea "})
                if (const size_t At = Text.rfind(Setup); At != std::string::npos)
                    AfterSetup = std::max(AfterSetup, At + 1);
            for (size_t I = 1 + Pick(R, 4); I > 0; --I)
            {
                // Moves on to the end of the line the position fell in, so the new command starts
                // a line of its own. Since the search begins no earlier than AfterSetup, the last
                // set-up line found stays ahead of it.
                size_t At = Text.find('\n', AfterSetup + Pick(R, Text.size() - AfterSetup + 1));
                At = At == std::string::npos ? Text.size() : At + 1;
                Text.insert(At, ScriptLine(R) + "\n");
            }
        }
        else
            Text = Mutate(Seed.Text, Run.Kind, Pool, R);
        switch (Run.Kind)
        {
        case EKind::Script:
            Run.Input = Job / "input.trainee";
            // Only here does the frame budget apply; the other kinds play the fixed probe script,
            // which is short.
            WriteFile(Run.Input, WithinBudget(Text));
            Run.Args.insert(Run.Args.end(), {"--script", Run.Input.string()});
            break;
        case EKind::Level:
            Run.Input = Job / "input.level.json";
            WriteFile(Run.Input, Text);
            Run.Args.insert(Run.Args.end(), {"--level", Run.Input.string(), "--script", (Job / "probe.trainee").string()});
            break;
        case EKind::Asset:
        case EKind::Settings:
            // The changed file takes the place of its copy in the job folder, where the session
            // looks for its content and settings. Restore and Original let Finish put the seed's
            // text back, so that the next run in this slot starts from unchanged files.
            Run.Input = Job / Seed.Relative;
            Run.Restore = Run.Input;
            Run.Original = Seed.Text;
            WriteFile(Run.Input, Text);
            Run.Args.insert(Run.Args.end(), {"--script", (Job / "probe.trainee").string()});
            break;
        case EKind::Options:
            break;
        }
        return Run;
    };

    // Does the book-keeping for a run whose process has ended, and must be called once for each,
    // since Done is what ends the main loop.
    auto Finish = [&](FRun& Run, const FOutcome& Outcome, int Status) {
        const std::string Exit = Outcome.bHang ? "hang" : WIFEXITED(Status) ? std::to_string(WEXITSTATUS(Status)) : "signal";
        ++Tally[std::string(KindName(Run.Kind)) + " exit " + Exit];
        if (O.bVerbose)
        {
            const std::string Err = ReadFile(Run.ErrFile);
            std::printf("%5d %-8s %-4s %-50s %s\n", Run.Index, KindName(Run.Kind), Exit.c_str(), Run.Seed.c_str(),
                        Err.substr(0, std::min(Err.find('\n'), size_t(150))).c_str());
        }
        if (Outcome.bCrash || Outcome.bHang)
        {
            (Outcome.bHang ? Hangs : Crashes)++;
            const fs::path Keep = OutDir / "crashes" / ("input" + std::to_string(Run.Index));
            fs::create_directories(Keep);
            // Has to come before the restore at the end: for an asset or settings run Input and
            // Restore are the same file, and the kept copy would otherwise be the seed. An options
            // run has no input file to copy.
            if (!Run.Input.empty())
                fs::copy_file(Run.Input, Keep / Run.Input.filename(), fs::copy_options::overwrite_existing);
            fs::copy_file(Run.ErrFile, Keep / "stderr.txt", fs::copy_options::overwrite_existing);
            std::string Command;
            for (const std::string& E : Run.Env)
                Command += E + " ";
            for (const std::string& A : Run.Args)
                Command += Quote(A) + " ";
            WriteFile(Keep / "command.txt", Command + "\n");
            std::fprintf(stderr, "pelmora_fuzz: input %d (%s from %s): %s; kept in %s\n", Run.Index, KindName(Run.Kind), Run.Seed.c_str(),
                         Outcome.bHang ? "hung" : Outcome.What.c_str(), Keep.c_str());
        }
        if (!Run.Restore.empty())
            WriteFile(Run.Restore, Run.Original);
        ++Done;
    };

    // Each pass fills the free slots, then asks after each running child without waiting for it.
    // Once Next reaches the wanted number no more are started, and the loop goes on until the last
    // ones are done.
    while (Done < O.Runs)
    {
        for (int Slot = 0; Slot < O.Jobs; ++Slot)
        {
            if (Busy[size_t(Slot)] || Next >= O.Runs)
                continue;
            FRun Run = Prepare(Next++, Slot);
            Run.Pid = Spawn(Run, OutDir / ("job" + std::to_string(Slot)) / "stdout.txt");
            if (Run.Pid < 0)
            {
                std::fprintf(stderr, "pelmora_fuzz: cannot start %s: %s\n", O.Pelmora.c_str(), std::strerror(errno));
                return 2;
            }
            Run.Started = std::chrono::steady_clock::now();
            Running[size_t(Slot)] = std::move(Run);
            Busy[size_t(Slot)] = true;
        }
        bool bAny = false;
        for (int Slot = 0; Slot < O.Jobs; ++Slot)
        {
            if (!Busy[size_t(Slot)])
                continue;
            FRun& Run = Running[size_t(Slot)];
            int Status = 0;
            // With WNOHANG the call returns 0 while the child still runs, so one slow run does not
            // hold up the others.
            const pid_t Got = waitpid(Run.Pid, &Status, WNOHANG);
            if (Got == Run.Pid)
            {
                Finish(Run, Judge(Status, Run.ErrFile), Status);
                Busy[size_t(Slot)] = false;
                bAny = true;
            }
            else if (std::chrono::steady_clock::now() - Run.Started > std::chrono::seconds(O.Timeout))
            {
                // The negated id sends the signal to the whole process group, so processes the
                // child started in it end as well.
                kill(-Run.Pid, SIGKILL);
                // This wait does block. It collects the killed child and makes sure it has ended
                // before its files are copied and the slot is used again.
                waitpid(Run.Pid, &Status, 0);
                FOutcome Hang;
                // Judge is passed over here, as it would take the SIGKILL just sent for a crash.
                Hang.bHang = true;
                Finish(Run, Hang, Status);
                Busy[size_t(Slot)] = false;
                bAny = true;
            }
        }
        // Sleeps only when no run ended in this pass, so that a slot that has come free is filled
        // without delay.
        if (!bAny)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Began).count();
    for (const auto& [What, N] : Tally)
        std::printf("  %-22s %ld\n", What.c_str(), N);
    std::printf("pelmora_fuzz: %ld inputs from seed %llu in %.0f s: %ld crashed, %ld hung\n", O.Runs,
                static_cast<unsigned long long>(O.Seed), Seconds, Crashes, Hangs);
    // After a finding the job folders stay, because the kept command names files inside them.
    if (Crashes + Hangs == 0)
    {
        for (int J = 0; J < O.Jobs; ++J)
            fs::remove_all(OutDir / ("job" + std::to_string(J)));
    }
    // 0 means nothing was found and 1 that at least one run crashed or hung; 2 is returned
    // earlier, when the fuzzer could not do its work.
    return Crashes + Hangs ? 1 : 0;
}
