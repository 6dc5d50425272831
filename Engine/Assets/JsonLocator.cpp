#include "Assets/JsonLocator.h"

#include <vector>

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
// A small recursive scanner that follows the JSON grammar far enough to know
// which pointer each value has; it trusts the text to be valid JSON.
struct FScanner
{
    std::string_view Text;
    size_t Pos = 0;
    int Line = 1;
    std::map<std::string, int>& Lines;

    void SkipBlanks()
    {
        while (Pos < Text.size())
        {
            const char C = Text[Pos];
            if (C == '\n')
                ++Line;
            else if (C != ' ' && C != '\t' && C != '\r')
                return;
            ++Pos;
        }
    }

    // Reads a string literal at Pos (the opening quote) and returns its decoded
    // text as far as keys need it (escapes other than \uXXXX are kept as is).
    std::string String()
    {
        std::string Out;
        ++Pos;
        while (Pos < Text.size() && Text[Pos] != '"')
        {
            char C = Text[Pos++];
            if (C == '\\' && Pos < Text.size())
            {
                const char E = Text[Pos++];
                switch (E)
                {
                case 'n': C = '\n'; break;
                case 't': C = '\t'; break;
                case 'r': C = '\r'; break;
                case 'b': C = '\b'; break;
                case 'f': C = '\f'; break;
                case 'u': Pos += 4; C = '?'; break;
                default: C = E; break;
                }
            }
            Out += C;
        }
        ++Pos;
        return Out;
    }

    void Value(const std::string& Pointer, int KeyLine)
    {
        SkipBlanks();
        Lines.emplace(Pointer, KeyLine > 0 ? KeyLine : Line);
        if (Pos >= Text.size())
            return;
        const char C = Text[Pos];
        if (C == '{')
        {
            ++Pos;
            while (true)
            {
                SkipBlanks();
                if (Pos >= Text.size())
                    return;
                if (Text[Pos] == '}')
                {
                    ++Pos;
                    return;
                }
                if (Text[Pos] == ',')
                {
                    ++Pos;
                    continue;
                }
                const int Here = Line;
                const std::string Key = String();
                SkipBlanks();
                if (Pos < Text.size() && Text[Pos] == ':')
                    ++Pos;
                Value(Pointer + "/" + JsonPointerToken(Key), Here);
            }
        }
        if (C == '[')
        {
            ++Pos;
            int Index = 0;
            while (true)
            {
                SkipBlanks();
                if (Pos >= Text.size())
                    return;
                if (Text[Pos] == ']')
                {
                    ++Pos;
                    return;
                }
                if (Text[Pos] == ',')
                {
                    ++Pos;
                    continue;
                }
                Value(Pointer + "/" + std::to_string(Index++), 0);
            }
        }
        if (C == '"')
        {
            String();
            return;
        }
        const size_t Start = Pos;
        while (Pos < Text.size() && Text[Pos] != ',' && Text[Pos] != '}' && Text[Pos] != ']' && Text[Pos] != ' ' &&
               Text[Pos] != '\n' && Text[Pos] != '\t' && Text[Pos] != '\r')
            ++Pos;
        if (Pos == Start)
            ++Pos; // never stall on text that is not JSON
    }
};
}

FJsonLocator::FJsonLocator(std::string_view Text)
{
    FScanner Scanner{Text, 0, 1, Lines};
    Scanner.Value("", 0);
}

int FJsonLocator::LineOf(const std::string& Pointer) const
{
    std::string P = Pointer;
    while (true)
    {
        auto It = Lines.find(P);
        if (It != Lines.end())
            return It->second;
        const size_t Slash = P.rfind('/');
        if (Slash == std::string::npos || P.empty())
            return 1;
        P.resize(Slash);
    }
}
