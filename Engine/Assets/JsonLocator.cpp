/*
 * Parses JSON text under fixed limits and builds a side index that gives the line of a value from
 * its JSON pointer. ParseJsonText sets the order: CheckJsonLimits scans the raw text, the library
 * parses it, FJsonLocator walks it again to record nodes, lines and decoded keys, and duplicate
 * keys are looked for last. The locator's scanner reports no errors, so it counts on the library
 * having accepted the text. Nodes, Children and Keys refer to one another by index and offset,
 * which stay valid as the vectors grow.
 */
#include "Assets/JsonLocator.h"

#include <algorithm>
#include <charconv>
#include <cmath>

// "a/b~c" becomes "a~1b~0c". Each character is handled once, so the "~" of an escape is not
// escaped again; LineOf reverses this.
std::string JsonPointerToken(std::string_view Key)
{
    std::string Out;
    for (char C : Key)
    {
        if (C == '~')
            Out += "~0";
        else if (C == '/')
            Out += "~1";
        else
            Out += C;
    }
    return Out;
}

namespace
{
bool IsBlank(char C)
{
    return C == ' ' || C == '\t' || C == '\r' || C == '\n';
}

int HexDigit(char C)
{
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    return -1;
}

// The four hex digits after "\u" at Pos; -1 when they are not there.
long Hex4(std::string_view Text, size_t Pos)
{
    if (Pos + 4 > Text.size())
        return -1;
    long Value = 0;
    for (size_t I = 0; I < 4; ++I)
    {
        const int D = HexDigit(Text[Pos + I]);
        if (D < 0)
            return -1;
        Value = Value * 16 + D;
    }
    return Value;
}

// Code picks the length, one to four bytes, with six bits in each trailing byte. U+00E9 takes two:
// 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
void AppendUtf8(std::string& Out, unsigned long Code)
{
    if (Code < 0x80)
        Out += char(Code);
    else if (Code < 0x800)
    {
        Out += char(0xC0 | (Code >> 6));
        Out += char(0x80 | (Code & 0x3F));
    }
    else if (Code < 0x10000)
    {
        Out += char(0xE0 | (Code >> 12));
        Out += char(0x80 | ((Code >> 6) & 0x3F));
        Out += char(0x80 | (Code & 0x3F));
    }
    else
    {
        Out += char(0xF0 | (Code >> 18));
        Out += char(0x80 | ((Code >> 12) & 0x3F));
        Out += char(0x80 | ((Code >> 6) & 0x3F));
        Out += char(0x80 | (Code & 0x3F));
    }
}

// Reads the string literal whose opening quote is at Pos and returns the position after
// its closing quote; Decoded (when given) gets its text as the JSON library decodes it.
size_t ScanString(std::string_view Text, size_t Pos, std::string* Decoded)
{
    ++Pos;
    while (Pos < Text.size() && Text[Pos] != '"')
    {
        const char C = Text[Pos++];
        // A backslash that ends the text has nothing to escape and is kept as a plain character.
        if (C != '\\' || Pos >= Text.size())
        {
            if (Decoded)
                *Decoded += C;
            continue;
        }
        const char E = Text[Pos++];
        if (E != 'u')
        {
            // An escaped quote, backslash or slash stands for itself, which is the final E.
            if (Decoded)
                *Decoded += E == 'n' ? '\n' : E == 't' ? '\t' : E == 'r' ? '\r' : E == 'b' ? '\b' : E == 'f' ? '\f' : E;
            continue;
        }
        long Code = Hex4(Text, Pos);
        // Without four hex digits the escape adds nothing, and scanning resumes right after the
        // "u".
        if (Code < 0)
            continue;
        Pos += 4;
        if (Code >= 0xD800 && Code <= 0xDBFF && Pos + 1 < Text.size() && Text[Pos] == '\\' && Text[Pos + 1] == 'u')
        {
            const long Low = Hex4(Text, Pos + 2);
            if (Low >= 0xDC00 && Low <= 0xDFFF)
            {
                Code = 0x10000 + ((Code - 0xD800) << 10) + (Low - 0xDC00);
                Pos += 6;
            }
        }
        if (Decoded)
            AppendUtf8(*Decoded, static_cast<unsigned long>(Code));
    }
    return Pos < Text.size() ? Pos + 1 : Pos;
}

// Everything that is not a string, a bracket or punctuation: numbers and literals.
size_t ScanAtom(std::string_view Text, size_t Pos)
{
    const size_t Start = Pos;
    while (Pos < Text.size() && !IsBlank(Text[Pos]) && Text[Pos] != ',' && Text[Pos] != ':' && Text[Pos] != '}' &&
           Text[Pos] != ']' && Text[Pos] != '[' && Text[Pos] != '{' && Text[Pos] != '"')
        ++Pos;
    return Pos == Start ? Pos + 1 : Pos; // never stall on text that is not JSON
}
}

FJsonLocator::FJsonLocator(std::string_view Text)
{
    // One pass, no recursion: the open containers are a stack of node indices.
    struct FOpen
    {
        uint32_t Node;
        bool bObject;
    };
    std::vector<FOpen> Open;
    std::vector<uint32_t> Parents; // of each node, for the children's slices
    size_t Pos = 0;
    uint32_t Line = 1;
    auto SkipBlanks = [&] {
        while (Pos < Text.size() && IsBlank(Text[Pos]))
            Line += Text[Pos++] == '\n';
    };
    // Must run before a container is pushed on Open, since the top of the stack is taken as the
    // parent. The parent's count is raised here so that the slices can be sized after the pass;
    // UINT32_MAX marks the root, which has no parent.
    auto AddNode = [&](uint32_t NodeLine, uint32_t KeyBegin, uint32_t KeyLength) {
        FNode Node;
        Node.Line = NodeLine;
        Node.KeyBegin = KeyBegin;
        Node.KeyLength = KeyLength;
        Parents.push_back(Open.empty() ? UINT32_MAX : Open.back().Node);
        if (!Open.empty())
            ++Nodes[Open.back().Node].ChildCount;
        Nodes.push_back(Node);
    };
    bool bRootDone = false;
    while (!bRootDone)
    {
        SkipBlanks();
        if (Pos >= Text.size())
            break;
        uint32_t KeyBegin = 0, KeyLength = 0, ValueLine = 0;
        if (!Open.empty())
        {
            const char C = Text[Pos];
            if (C == ',')
            {
                ++Pos;
                continue;
            }
            if (C == ']' || C == '}')
            {
                ++Pos;
                Open.pop_back();
                bRootDone = Open.empty();
                continue;
            }
            if (Open.back().bObject)
            {
                if (C != '"')
                {
                    Pos = ScanAtom(Text, Pos);
                    continue;
                }
                // Taken before the key is scanned, so a member whose value starts further down
                // still reports the line of its key.
                ValueLine = Line;
                KeyBegin = uint32_t(Keys.size());
                const size_t After = ScanString(Text, Pos, &Keys);
                for (size_t I = Pos; I < After; ++I)
                    Line += Text[I] == '\n';
                Pos = After;
                KeyLength = uint32_t(Keys.size() - KeyBegin);
                SkipBlanks();
                if (Pos < Text.size() && Text[Pos] == ':')
                    ++Pos;
                SkipBlanks();
                if (Pos >= Text.size())
                    break;
            }
        }
        // Zero means "not an object member"; lines start at 1, so it cannot be a real one.
        AddNode(ValueLine ? ValueLine : Line, KeyBegin, KeyLength);
        const char C = Text[Pos];
        if (C == '{' || C == '[')
        {
            Nodes.back().bObject = C == '{';
            Open.push_back({uint32_t(Nodes.size() - 1), C == '{'});
            ++Pos;
            continue;
        }
        const size_t After = C == '"' ? ScanString(Text, Pos, nullptr) : ScanAtom(Text, Pos);
        for (size_t I = Pos; I < After; ++I)
            Line += Text[I] == '\n';
        Pos = After;
        // Ends the walk when the whole text is a single scalar; a container at the root ends it
        // when its closing bracket empties the stack.
        bRootDone = Open.empty();
    }

    // Each node's children as one slice, in document order, then members by key.
    uint32_t Next = 0;
    // Running sum of the counts. For {"b":[1,2],"a":3} the nodes are root, b, 1, 2, a with counts
    // 2, 2, 0, 0, 0, so the root's slice starts at 0 and b's at 2.
    for (FNode& Node : Nodes)
    {
        Node.ChildStart = Next;
        Next += Node.ChildCount;
    }
    Children.assign(Next, 0);
    std::vector<uint32_t> Filled(Nodes.size(), 0);
    // Going through the nodes in document order leaves each slice in that order too. In the
    // example above Children becomes 1, 4, 2, 3, and sorting the root's members turns it into 4,
    // 1, 2, 3.
    for (uint32_t I = 0; I < Nodes.size(); ++I)
    {
        if (Parents[I] == UINT32_MAX)
            continue;
        FNode& Parent = Nodes[Parents[I]];
        Children[Parent.ChildStart + Filled[Parents[I]]++] = I;
    }
    for (const FNode& Node : Nodes)
    {
        if (!Node.bObject)
            continue;
        const auto First = Children.begin() + Node.ChildStart;
        // FindDuplicateKey needs the stable sort: equal keys must stay in file order. Array slices
        // are left alone because position is the index there.
        std::stable_sort(First, First + Node.ChildCount, [this](uint32_t A, uint32_t B) { return KeyOf(Nodes[A]) < KeyOf(Nodes[B]); });
    }
}

// Object members are found by binary search, so the comparison has to match the one the
// constructor sorted with. For an array the whole token must be a number below the element count:
// "2" can match, while "", "-1" and "2x" give null.
const FJsonLocator::FNode* FJsonLocator::Child(const FNode& Parent, std::string_view Token) const
{
    const auto First = Children.begin() + Parent.ChildStart;
    const auto Last = First + Parent.ChildCount;
    if (Parent.bObject)
    {
        const auto It = std::lower_bound(First, Last, Token, [this](uint32_t A, std::string_view Key) { return KeyOf(Nodes[A]) < Key; });
        return It != Last && KeyOf(Nodes[*It]) == Token ? &Nodes[*It] : nullptr;
    }
    uint32_t Index = 0;
    const auto [End, Ec] = std::from_chars(Token.data(), Token.data() + Token.size(), Index);
    if (Ec != std::errc() || End != Token.data() + Token.size() || Token.empty() || Index >= Parent.ChildCount)
        return nullptr;
    return &Nodes[*(First + Index)];
}

// Walks down one token at a time and stops at the first that is not found. With two actors,
// "/actors/2/class" stops at "actors" and gives the line of that key. A pointer that does not
// start with "/" gives the root's line.
int FJsonLocator::LineOf(const std::string& Pointer) const
{
    if (Nodes.empty())
        return 1;
    const FNode* Node = &Nodes[0];
    size_t Pos = 0;
    while (Pos < Pointer.size() && Pointer[Pos] == '/')
    {
        // Without a further slash find returns npos, which min turns into the end of the pointer.
        const size_t End = std::min(Pointer.find('/', Pos + 1), Pointer.size());
        std::string Token;
        for (size_t I = Pos + 1; I < End; ++I)
        {
            // Undoes both escapes in a single pass, so "~01" becomes "~1" and not "/".
            if (Pointer[I] == '~' && I + 1 < End && (Pointer[I + 1] == '0' || Pointer[I + 1] == '1'))
                Token += Pointer[++I] == '0' ? '~' : '/';
            else
                Token += Pointer[I];
        }
        const FNode* Found = Child(*Node, Token);
        if (!Found)
            break;
        Node = Found;
        Pos = End;
    }
    return int(Node->Line);
}

// Objects are visited in document order and the first with a repeated key is reported, using the
// repeat that lies highest in the file.
bool FJsonLocator::FindDuplicateKey(std::string& Key, int& Line, int& FirstLine) const
{
    for (const FNode& Node : Nodes)
    {
        if (!Node.bObject)
            continue;
        // Members are sorted stably by key: a run of equal keys starts with the first in the file.
        const FNode* Second = nullptr;
        const FNode* First = nullptr;
        for (uint32_t I = 1; I < Node.ChildCount; ++I)
        {
            const FNode& RunStart = Nodes[Children[Node.ChildStart + I - 1]];
            const FNode& B = Nodes[Children[Node.ChildStart + I]];
            // Lets through only the second key of a run. With x, x, x the third is skipped because
            // the key two places back is equal as well, so RunStart is the run's first occurrence.
            if (KeyOf(RunStart) != KeyOf(B) || (I >= 2 && KeyOf(Nodes[Children[Node.ChildStart + I - 2]]) == KeyOf(B)))
                continue;
            if (!Second || B.Line < Second->Line)
            {
                Second = &B;
                First = &RunStart;
            }
        }
        if (Second)
        {
            Key = std::string(KeyOf(*Second));
            Line = int(Second->Line);
            FirstLine = int(First->Line);
            return true;
        }
    }
    return false;
}

namespace
{
// What the JSON library would recurse over or abort on, found before it reads the text:
// NUL bytes, nesting beyond the limit, numbers beyond a double's range.
bool CheckJsonLimits(std::string_view Text, FJsonFault& Fault)
{
    // The text is still unchecked here, so Depth may drop below zero on stray closing brackets;
    // the library rejects such text afterwards.
    int Depth = 0;
    int Line = 1;
    auto Refuse = [&](std::string Message) {
        Fault = {Line, std::move(Message)};
        return false;
    };
    for (size_t Pos = 0; Pos < Text.size();)
    {
        const char C = Text[Pos];
        if (C == '\0')
            return Refuse("a NUL byte, which no JSON text holds");
        if (C == '\n')
            ++Line;
        // Strings are consumed whole, so that brackets and digits inside them count neither as
        // nesting nor as numbers.
        if (C == '"')
        {
            for (++Pos; Pos < Text.size() && Text[Pos] != '"'; ++Pos)
            {
                if (Text[Pos] == '\0')
                    return Refuse("a NUL byte, which no JSON text holds");
                if (Text[Pos] == '\n')
                    ++Line;
                if (Text[Pos] != '\\' || Pos + 1 >= Text.size())
                    continue;
                // Steps onto the escaped character, and the loop then steps past it. An escaped
                // quote therefore does not end the string, and an escaped backslash followed by
                // "u0000" is not mistaken for a NUL.
                ++Pos;
                // Hex4 gives -1 for bad digits, so a malformed escape passes here and is left to
                // the library.
                if (Text[Pos] == 'u' && Hex4(Text, Pos + 1) == 0)
                    return Refuse("a \\u0000 in a string: text with a NUL character cannot be used");
            }
            ++Pos;
            continue;
        }
        if (C == '[' || C == '{')
        {
            if (++Depth > GMaxJsonDepth)
                return Refuse("nested deeper than " + std::to_string(GMaxJsonDepth) + " arrays and objects");
        }
        else if (C == ']' || C == '}')
            --Depth;
        else if (C == '-' || (C >= '0' && C <= '9'))
        {
            const size_t End = ScanAtom(Text, Pos);
            double Value = 0;
            const auto [Stop, Ec] = std::from_chars(Text.data() + Pos, Text.data() + End, Value);
            // from_chars gives the same error for 1e400 and 1e-400, so strtod has to tell them
            // apart; it needs the terminated copy.
            if (Ec == std::errc::result_out_of_range && Stop == Text.data() + End)
            {
                // Underflow to zero is a number still; only what would be infinite is refused.
                const std::string Number(Text.substr(Pos, End - Pos));
                if (std::isinf(std::strtod(Number.c_str(), nullptr)))
                    return Refuse("number " + Number + " is beyond the range of a double");
            }
            Pos = End;
            continue;
        }
        ++Pos;
    }
    return true;
}
}

// Go by the return value, not by Out: when a duplicate key is the fault, Out and Locator have
// already been filled.
bool ParseJsonText(std::string_view Text, nlohmann::json& Out, FJsonLocator& Locator, FJsonFault& Fault)
{
    if (!CheckJsonLimits(Text, Fault))
        return false;
    try
    {
        Out = nlohmann::json::parse(Text.begin(), Text.end());
    }
    catch (const nlohmann::json::parse_error& E)
    {
        // The byte offset points just past the offending character.
        const size_t Byte = std::min<size_t>(E.byte > 0 ? E.byte - 1 : 0, Text.size());
        // With the offending character at index 7, E.byte is 8 and the newlines among the first 7
        // characters are counted.
        Fault.Line = 1 + int(std::count(Text.begin(), Text.begin() + std::ptrdiff_t(Byte), '\n'));
        std::string What = E.what();
        // Cuts the library's exception tag up to the first ": "; a message without that tag is
        // kept whole.
        if (const size_t Colon = What.find(": "); Colon != std::string::npos && What.rfind("[json.exception", 0) == 0)
            What = What.substr(Colon + 2);
        Fault.Message = What;
        Fault.bSyntax = true;
        return false;
    }
    catch (const nlohmann::json::exception& E)
    {
        Fault = {1, E.what(), true};
        return false;
    }
    Locator = FJsonLocator(Text);
    std::string Key;
    int Line = 0, FirstLine = 0;
    // The parsed value keeps one entry per key, so a repeat can be seen only through the locator.
    if (Locator.FindDuplicateKey(Key, Line, FirstLine))
    {
        Fault = {Line, "key \"" + Key + "\" given twice in one object (first at line " + std::to_string(FirstLine) + ")"};
        return false;
    }
    return true;
}
