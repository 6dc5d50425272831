/*
 * Turns the text of an ini file into lists of action and axis mappings, or into one error that
 * names the file and, for a parse error, the line. Parse walks the lines and picks the mappings of
 * one section; ParseStruct splits each into fields, and ParseAction or ParseAxis fills a mapping
 * and checks its name and key against the key table. The helpers return false with a bare reason,
 * to which Parse adds the position. The first error ends the parse.
 */
#include "XR/InputSettings.h"

#include "Core/FileHelper.h"
#include "XR/KeyTable.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string_view>

namespace
{
// Matched with exact case, unlike the setting and field names, which go through EqualsNoCase.
const char* const GSection = "/Script/Engine.InputSettings";

// Returns a view into the caller's buffer, so the result must not outlive it. The casts are needed
// because isspace is undefined for negative char values.
std::string_view Trim(std::string_view S)
{
    while (!S.empty() && std::isspace(static_cast<unsigned char>(S.front())))
        S.remove_prefix(1);
    while (!S.empty() && std::isspace(static_cast<unsigned char>(S.back())))
        S.remove_suffix(1);
    return S;
}

bool EqualsNoCase(std::string_view A, std::string_view B)
{
    if (A.size() != B.size())
        return false;
    for (size_t i = 0; i < A.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(A[i])) != std::tolower(static_cast<unsigned char>(B[i])))
            return false;
    return true;
}

// Owns its strings, so a field does not depend on the line buffer that it was cut from.
struct FField
{
    std::string Name;
    std::string Value;
};

// Splits "(A="x",B=y)" into fields. Quoted values may hold commas and parentheses.
bool ParseStruct(std::string_view Text, std::vector<FField>& Out, std::string& Error)
{
    Text = Trim(Text);
    // The size test keeps a lone "(" from counting as both brackets, and makes the substr below
    // valid.
    if (Text.size() < 2 || Text.front() != '(' || Text.back() != ')')
    {
        Error = "expected a parenthesised list like (Name=Value,...)";
        return false;
    }
    // "()" leaves nothing to split and succeeds with no fields; the missing name is then reported
    // by CheckName.
    Text = Text.substr(1, Text.size() - 2);
    size_t i = 0;
    while (i < Text.size())
    {
        const size_t Eq = Text.find('=', i);
        if (Eq == std::string_view::npos)
        {
            Error = "expected Name=Value in '" + std::string(Trim(Text.substr(i))) + "'";
            return false;
        }
        FField Field;
        Field.Name = std::string(Trim(Text.substr(i, Eq - i)));
        if (Field.Name.empty())
        {
            Error = "empty field name";
            return false;
        }
        size_t j = Eq + 1;
        while (j < Text.size() && std::isspace(static_cast<unsigned char>(Text[j])))
            ++j;
        // There is no escape character: the next quote ends the value. The text between the quotes
        // is kept as it is, spaces included, while an unquoted value is trimmed.
        if (j < Text.size() && Text[j] == '"')
        {
            const size_t Close = Text.find('"', j + 1);
            if (Close == std::string_view::npos)
            {
                Error = "unterminated quoted value of " + Field.Name;
                return false;
            }
            Field.Value = std::string(Text.substr(j + 1, Close - j - 1));
            j = Close + 1;
            while (j < Text.size() && std::isspace(static_cast<unsigned char>(Text[j])))
                ++j;
            // Only a comma or the end may follow the closing quote, so (A="x"y) fails instead of
            // losing the y.
            if (j < Text.size() && Text[j] != ',')
            {
                Error = "expected ',' after the value of " + Field.Name;
                return false;
            }
        }
        else
        {
            const size_t Comma = Text.find(',', j);
            const size_t End = Comma == std::string_view::npos ? Text.size() : Comma;
            Field.Value = std::string(Trim(Text.substr(j, End - j)));
            j = End;
        }
        // ParseAction and ParseAxis would let a later field overwrite an earlier one, so a
        // repeated name is refused here.
        for (const FField& Seen : Out)
            if (EqualsNoCase(Seen.Name, Field.Name))
            {
                Error = "field " + Field.Name + " given twice";
                return false;
            }
        Out.push_back(std::move(Field));
        i = j < Text.size() ? j + 1 : j;   // skip the comma
        // Without this test "(A=1,)" would pass: j is 3 at the comma, i becomes 4, which is the
        // end, and the loop would stop. For "(A=1)" j is already the end, so the test is skipped.
        if (j < Text.size() && Trim(Text.substr(i)).empty())
        {
            Error = "trailing ','";
            return false;
        }
    }
    return true;
}

bool ParseBool(const std::string& Value, bool& Out)
{
    if (EqualsNoCase(Value, "True"))
        Out = true;
    else if (EqualsNoCase(Value, "False"))
        Out = false;
    else
        return false;
    return true;
}

bool ParseFloat(const std::string& Value, float& Out)
{
    // For an empty string strtod stops at the start, which is also the end, so the check below
    // would accept it as 0.
    if (Value.empty())
        return false;
    char* End = nullptr;
    const double V = std::strtod(Value.c_str(), &End);
    // The whole text must be consumed, so "1.0x" fails. strtod also reads "inf" and "nan" and
    // gives infinity for 1e400; isfinite turns these away.
    if (End != Value.c_str() + Value.size() || !std::isfinite(V))
        return false;
    Out = static_cast<float>(V);
    return true;
}

// What is the field's name and is used only to word the error.
bool CheckName(const char* What, const std::string& Name, std::string& Error)
{
    if (Name.empty())
    {
        Error = std::string("missing ") + What;
        return false;
    }
    for (char C : Name)
        if (!(std::isalnum(static_cast<unsigned char>(C)) || C == '_'))
        {
            Error = std::string(What) + " '" + Name + "' may only hold letters, digits and '_'";
            return false;
        }
    return true;
}

bool CheckKey(const std::string& Key, bool bAxisMapping, std::string& Error)
{
    if (Key.empty())
    {
        Error = "missing Key";
        return false;
    }
    const FKeyInfo* Info = FindKeyInfo(Key);
    if (!Info)
    {
        Error = "unknown key '" + Key + "'";
        return false;
    }
    // Only this direction is refused. An axis mapping may name a button as well as an axis.
    if (!bAxisMapping && Info->bIsAxis)
    {
        Error = "key '" + Key + "' is an axis; actions need a button";
        return false;
    }
    return true;
}

bool ParseAction(const std::vector<FField>& Fields, FInputActionKeyMapping& M, std::string& Error)
{
    for (const FField& F : Fields)
    {
        // Stays null for the name and key fields; for a flag field it points at the member that
        // the shared ParseBool call below fills.
        bool* Flag = nullptr;
        if (EqualsNoCase(F.Name, "ActionName"))
            M.ActionName = F.Value;
        else if (EqualsNoCase(F.Name, "Key"))
            M.Key = F.Value;
        else if (EqualsNoCase(F.Name, "bShift"))
            Flag = &M.bShift;
        else if (EqualsNoCase(F.Name, "bCtrl"))
            Flag = &M.bCtrl;
        else if (EqualsNoCase(F.Name, "bAlt"))
            Flag = &M.bAlt;
        else if (EqualsNoCase(F.Name, "bCmd"))
            Flag = &M.bCmd;
        else
        {
            Error = "unknown field " + F.Name + " of an action mapping";
            return false;
        }
        if (Flag && !ParseBool(F.Value, *Flag))
        {
            Error = F.Name + " must be True or False, not '" + F.Value + "'";
            return false;
        }
    }
    // Checked after the loop because the fields may come in any order, and a field that was left
    // out shows up here as an empty string.
    if (!CheckName("ActionName", M.ActionName, Error))
        return false;
    if (!CheckKey(M.Key, false, Error))
        return false;
    // Our devices have no modifier keys; a mapping that needs one could never fire.
    if (M.bShift || M.bCtrl || M.bAlt || M.bCmd)
    {
        Error = "modifier keys are not supported (action " + M.ActionName + ")";
        return false;
    }
    return true;
}

// Fields may come in any order. Without a Scale field the mapping keeps its default of 1.0.
bool ParseAxis(const std::vector<FField>& Fields, FInputAxisKeyMapping& M, std::string& Error)
{
    for (const FField& F : Fields)
    {
        if (EqualsNoCase(F.Name, "AxisName"))
            M.AxisName = F.Value;
        else if (EqualsNoCase(F.Name, "Key"))
            M.Key = F.Value;
        else if (EqualsNoCase(F.Name, "Scale"))
        {
            if (!ParseFloat(F.Value, M.Scale))
            {
                Error = "Scale must be a finite number, not '" + F.Value + "'";
                return false;
            }
        }
        else
        {
            Error = "unknown field " + F.Name + " of an axis mapping";
            return false;
        }
    }
    if (!CheckName("AxisName", M.AxisName, Error))
        return false;
    return CheckKey(M.Key, true, Error);
}
} // namespace

bool FInputSettings::Parse(const std::string& Text, const std::string& FileName, FInputSettings& Out, std::string& Error)
{
    // Filled in place of Out and moved over only at the very end, so each early return leaves the
    // caller's settings alone.
    FInputSettings Result;
    std::istringstream Stream(Text);
    std::string RawLine;
    int LineNo = 0;
    bool bInSection = false;
    // Reads LineNo by reference, so the message carries the line reached at the time of the call.
    // It returns false so that callers can report and leave in one statement.
    auto Fail = [&](const std::string& What) {
        Error = FileName + ":" + std::to_string(LineNo) + ": " + What;
        return false;
    };
    // Names become C strings: a NUL would cut one off there unseen.
    if (const int NulLine = FFileHelper::FirstNulLine(Text))
    {
        LineNo = NulLine;
        return Fail("a NUL byte, which no settings file holds");
    }
    while (std::getline(Stream, RawLine))
    {
        ++LineNo;
        // Trimming also removes the '\r' that getline leaves on lines with Windows endings;
        // otherwise the tests for a closing ']' or ')' would fail.
        const std::string_view Line = Trim(RawLine);
        if (Line.empty() || Line.front() == ';' || Line.front() == '#')
            continue;
        if (Line.front() == '[')
        {
            // A lone "[" fails here too, so the substr below has at least two characters to work
            // on.
            if (Line.back() != ']')
                return Fail("section header without ']'");
            bInSection = Trim(Line.substr(1, Line.size() - 2)) == GSection;
            continue;
        }
        // This comes before the section test, so a line without '=' is an error in other sections
        // as well. The first '=' is the right split: those inside the brackets belong to the
        // value.
        const size_t Eq = Line.find('=');
        if (Eq == std::string_view::npos)
            return Fail("expected Name=Value");
        if (!bInSection)
            continue;   // other engine settings share the file; they are not ours to check
        std::string_view Name = Trim(Line.substr(0, Eq));
        const std::string_view Value = Line.substr(Eq + 1);
        // Stays 0 when the name has no prefix, so a plain "ActionMappings=" is refused below just
        // like one with '-', '.' or '!'.
        char Op = 0;
        if (!Name.empty() && (Name.front() == '+' || Name.front() == '-' || Name.front() == '.' || Name.front() == '!'))
        {
            Op = Name.front();
            Name.remove_prefix(1);
        }
        const bool bAction = EqualsNoCase(Name, "ActionMappings");
        const bool bAxis = EqualsNoCase(Name, "AxisMappings");
        if (!bAction && !bAxis)
            continue;   // other input settings (mouse, console keys...) are not used here
        if (Op != '+')
            return Fail("mappings are added with '+" + std::string(Name) + "='");
        std::vector<FField> Fields;
        std::string What;
        if (!ParseStruct(Value, Fields, What))
            return Fail(What);
        if (bAction)
        {
            FInputActionKeyMapping M;
            if (!ParseAction(Fields, M, What))
                return Fail(What);
            // Only the pair of action and key must be unique: one action may have several keys,
            // and one key may drive several actions.
            for (const FInputActionKeyMapping& Seen : Result.ActionMappings)
                if (EqualsNoCase(Seen.ActionName, M.ActionName) && EqualsNoCase(Seen.Key, M.Key))
                    return Fail("action " + M.ActionName + " is already mapped to " + M.Key);
            Result.ActionMappings.push_back(std::move(M));
        }
        else
        {
            FInputAxisKeyMapping M;
            if (!ParseAxis(Fields, M, What))
                return Fail(What);
            // A second mapping of the same key would add its value twice.
            for (const FInputAxisKeyMapping& Seen : Result.AxisMappings)
                if (EqualsNoCase(Seen.AxisName, M.AxisName) && EqualsNoCase(Seen.Key, M.Key))
                    return Fail("axis " + M.AxisName + " is already mapped to " + M.Key);
            Result.AxisMappings.push_back(std::move(M));
        }
    }
    Out = std::move(Result);
    return true;
}

bool FInputSettings::LoadFromFile(const std::string& Path, FInputSettings& Out, std::string& Error)
{
    std::string Text;
    std::string Why;
    // A read failure has no line to point at, so the error holds only the path and the reason.
    if (!FFileHelper::ReadWholeFile(Path, Text, &Why))
    {
        Error = Path + ": " + Why;
        return false;
    }
    return Parse(Text, Path, Out, Error);
}
