#pragma once

#include "Assets/JsonLocator.h"

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

// A malformed asset file: which file, which line, which value.
struct FAssetFileError : std::runtime_error
{
    FAssetFileError(std::string InFile, int InLine, std::string InPointer, std::string InMessage);

    std::string File;
    int Line = 0;          // 1-based; 0 when unknown
    std::string Pointer;   // JSON pointer of the value at fault, "" for the document
    std::string Message;
};

// One parsed asset file, keeping where each value stands in the text so that
// errors can point at it.
class FAssetFile
{
public:
    // Throws FAssetFileError for unreadable or invalid JSON.
    static FAssetFile Load(const std::string& FilePath);
    static FAssetFile FromText(std::string Text, std::string FileName);

    const nlohmann::json& Root() const { return Json; }
    const std::string& FileName() const { return File; }
    int LineOf(const std::string& Pointer) const;

    [[noreturn]] void Fail(const std::string& Pointer, const std::string& Message) const;

private:
    std::string File;
    nlohmann::json Json;
    FJsonLocator Locator;
};

// Reads the keys of one JSON object and insists every key was expected.
class FAssetObjectReader
{
public:
    FAssetObjectReader(const FAssetFile& File, const nlohmann::json& Object, std::string Pointer);

    bool Has(const char* Key) const;
    std::string String(const char* Key, bool bRequired, const std::string& Default = {});
    double Number(const char* Key, bool bRequired, double Default = 0.0);
    std::array<double, 3> Vector(const char* Key, bool bRequired, std::array<double, 3> Default = {0, 0, 0});
    // Each element of the array under Key (an empty list when absent).
    template <typename F>
    void ForEachObject(const char* Key, F&& Visit);

    // The object under Key, when present; false when absent.
    template <typename F>
    bool WithObject(const char* Key, F&& Visit);

    // Call after reading: any key not read is an error.
    void Finish() const;

    [[noreturn]] void Fail(const char* Key, const std::string& Message) const;
    const std::string& Pointer() const { return Where; }

private:
    const nlohmann::json* Find(const char* Key, bool bRequired);

    const FAssetFile& File;
    const nlohmann::json& Object;
    std::string Where;
    std::set<std::string> Read;
};

template <typename F>
bool FAssetObjectReader::WithObject(const char* Key, F&& Visit)
{
    const nlohmann::json* Value = Find(Key, false);
    if (!Value)
    {
        return false;
    }
    if (!Value->is_object())
    {
        Fail(Key, "expected an object");
    }
    FAssetObjectReader Inner(File, *Value, Where + "/" + Key);
    Visit(Inner);
    Inner.Finish();
    return true;
}

template <typename F>
void FAssetObjectReader::ForEachObject(const char* Key, F&& Visit)
{
    const nlohmann::json* List = Find(Key, false);
    if (!List)
    {
        return;
    }
    if (!List->is_array())
    {
        Fail(Key, "expected a list");
    }
    for (size_t I = 0; I < List->size(); ++I)
    {
        const std::string ElementPointer = Where + "/" + Key + "/" + std::to_string(I);
        if (!(*List)[I].is_object())
        {
            File.Fail(ElementPointer, "expected an object");
        }
        FAssetObjectReader Element(File, (*List)[I], ElementPointer);
        Visit(Element);
        Element.Finish();
    }
}
