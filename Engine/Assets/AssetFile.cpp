#include "Assets/AssetFile.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace
{
    std::string EscapePointerToken(const std::string& Key)
    {
        std::string Out;
        for (char C : Key)
        {
            if (C == '~')
            {
                Out += "~0";
            }
            else if (C == '/')
            {
                Out += "~1";
            }
            else
            {
                Out += C;
            }
        }
        return Out;
    }

    // Walks text already known to be valid JSON and records the line on which
    // every value starts, by JSON pointer.
    class FLineScanner
    {
    public:
        FLineScanner(const std::string& InText, std::map<std::string, int>& InLines) : Text(InText), Lines(InLines) {}

        void Run()
        {
            Value("");
        }

    private:
        void SkipSpace()
        {
            while (Pos < Text.size() && (Text[Pos] == ' ' || Text[Pos] == '\t' || Text[Pos] == '\r' || Text[Pos] == '\n'))
            {
                if (Text[Pos] == '\n')
                {
                    ++Line;
                }
                ++Pos;
            }
        }

        std::string StringToken()
        {
            std::string Out;
            ++Pos; // opening quote
            while (Pos < Text.size() && Text[Pos] != '"')
            {
                if (Text[Pos] == '\\' && Pos + 1 < Text.size())
                {
                    ++Pos;
                }
                Out += Text[Pos++];
            }
            ++Pos; // closing quote
            return Out;
        }

        void Value(const std::string& Pointer)
        {
            SkipSpace();
            Lines.emplace(Pointer, Line);
            if (Pos >= Text.size())
            {
                return;
            }
            const char C = Text[Pos];
            if (C == '{')
            {
                ++Pos;
                for (;;)
                {
                    SkipSpace();
                    if (Pos >= Text.size() || Text[Pos] == '}')
                    {
                        ++Pos;
                        return;
                    }
                    if (Text[Pos] == ',')
                    {
                        ++Pos;
                        continue;
                    }
                    const int KeyLine = Line;
                    const std::string Key = Pointer + "/" + EscapePointerToken(StringToken());
                    SkipSpace();
                    ++Pos; // ':'
                    Value(Key);
                    Lines[Key] = KeyLine; // report the key's line, where a reader looks
                }
            }
            else if (C == '[')
            {
                ++Pos;
                for (int Index = 0;;)
                {
                    SkipSpace();
                    if (Pos >= Text.size() || Text[Pos] == ']')
                    {
                        ++Pos;
                        return;
                    }
                    if (Text[Pos] == ',')
                    {
                        ++Pos;
                        continue;
                    }
                    Value(Pointer + "/" + std::to_string(Index++));
                }
            }
            else if (C == '"')
            {
                StringToken();
            }
            else
            {
                while (Pos < Text.size() && Text[Pos] != ',' && Text[Pos] != ']' && Text[Pos] != '}' && Text[Pos] != ' ' &&
                       Text[Pos] != '\n' && Text[Pos] != '\r' && Text[Pos] != '\t')
                {
                    ++Pos;
                }
            }
        }

        const std::string& Text;
        std::map<std::string, int>& Lines;
        size_t Pos = 0;
        int Line = 1;
    };

    std::string Describe(const std::string& File, int Line, const std::string& Pointer, const std::string& Message)
    {
        std::string Out = File;
        if (Line > 0)
        {
            Out += ":" + std::to_string(Line);
        }
        Out += ": ";
        if (!Pointer.empty())
        {
            Out += "at " + Pointer + ": ";
        }
        return Out + Message;
    }
}

FAssetFileError::FAssetFileError(std::string InFile, int InLine, std::string InPointer, std::string InMessage)
    : std::runtime_error(Describe(InFile, InLine, InPointer, InMessage))
    , File(std::move(InFile))
    , Line(InLine)
    , Pointer(std::move(InPointer))
    , Message(std::move(InMessage))
{
}

FAssetFile FAssetFile::Load(const std::string& FilePath)
{
    std::ifstream In(FilePath, std::ios::binary);
    if (!In)
    {
        throw FAssetFileError(FilePath, 0, "", "cannot be read");
    }
    std::ostringstream Buffer;
    Buffer << In.rdbuf();
    return FromText(Buffer.str(), FilePath);
}

FAssetFile FAssetFile::FromText(std::string Text, std::string FileName)
{
    FAssetFile Out;
    Out.File = std::move(FileName);
    try
    {
        Out.Json = nlohmann::json::parse(Text);
    }
    catch (const nlohmann::json::parse_error& E)
    {
        // The byte offset points just past the offending character.
        const size_t Byte = E.byte > 0 ? std::min(E.byte - 1, Text.size()) : 0;
        int Line = 1;
        for (size_t I = 0; I < Byte; ++I)
        {
            Line += Text[I] == '\n';
        }
        std::string What = E.what();
        if (const size_t Colon = What.rfind(": "); Colon != std::string::npos)
        {
            What = What.substr(Colon + 2);
        }
        throw FAssetFileError(Out.File, Line, "", "invalid JSON: " + What);
    }
    FLineScanner(Text, Out.Lines).Run();
    if (!Out.Json.is_object())
    {
        Out.Fail("", "an asset file holds one JSON object");
    }
    return Out;
}

int FAssetFile::LineOf(const std::string& Pointer) const
{
    const auto It = Lines.find(Pointer);
    return It == Lines.end() ? 0 : It->second;
}

void FAssetFile::Fail(const std::string& Pointer, const std::string& Message) const
{
    // A missing key has no line of its own: point at the object that lacks it.
    std::string At = Pointer;
    int Line = LineOf(At);
    while (Line == 0 && !At.empty())
    {
        At = At.substr(0, At.rfind('/'));
        Line = LineOf(At);
    }
    throw FAssetFileError(File, Line, Pointer, Message);
}

FAssetObjectReader::FAssetObjectReader(const FAssetFile& InFile, const nlohmann::json& InObject, std::string InPointer)
    : File(InFile)
    , Object(InObject)
    , Where(std::move(InPointer))
{
}

bool FAssetObjectReader::Has(const char* Key) const
{
    return Object.contains(Key);
}

const nlohmann::json* FAssetObjectReader::Find(const char* Key, bool bRequired)
{
    Read.insert(Key);
    const auto It = Object.find(Key);
    if (It == Object.end())
    {
        if (bRequired)
        {
            Fail(Key, std::string("missing required key \"") + Key + "\"");
        }
        return nullptr;
    }
    return &*It;
}

void FAssetObjectReader::Fail(const char* Key, const std::string& Message) const
{
    File.Fail(Where + "/" + EscapePointerToken(Key), Message);
}

std::string FAssetObjectReader::String(const char* Key, bool bRequired, const std::string& Default)
{
    const nlohmann::json* V = Find(Key, bRequired);
    if (!V)
    {
        return Default;
    }
    if (!V->is_string())
    {
        Fail(Key, "expected a string");
    }
    return V->get<std::string>();
}

double FAssetObjectReader::Number(const char* Key, bool bRequired, double Default)
{
    const nlohmann::json* V = Find(Key, bRequired);
    if (!V)
    {
        return Default;
    }
    if (!V->is_number() || !std::isfinite(V->get<double>()))
    {
        Fail(Key, "expected a number");
    }
    return V->get<double>();
}

std::array<double, 3> FAssetObjectReader::Vector(const char* Key, bool bRequired, std::array<double, 3> Default)
{
    const nlohmann::json* V = Find(Key, bRequired);
    if (!V)
    {
        return Default;
    }
    if (!V->is_array() || V->size() != 3)
    {
        Fail(Key, "expected a list of three numbers");
    }
    std::array<double, 3> Out{};
    for (size_t I = 0; I < 3; ++I)
    {
        if (!(*V)[I].is_number() || !std::isfinite((*V)[I].get<double>()))
        {
            Fail(Key, "expected a list of three numbers");
        }
        Out[I] = (*V)[I].get<double>();
    }
    return Out;
}

void FAssetObjectReader::Finish() const
{
    for (auto It = Object.begin(); It != Object.end(); ++It)
    {
        if (!Read.count(It.key()))
        {
            File.Fail(Where + "/" + EscapePointerToken(It.key()), "unknown key \"" + It.key() + "\"");
        }
    }
}
