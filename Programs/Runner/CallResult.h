#pragma once

// What a script's call gave back: the function's result and its out parameters, copied
// as the call returned them, for the session's log and for a later `expect result`.

#include "Runner/SessionLog.h"
#include "Runner/ValueText.h"

#include "CoreMinimal.h"
#include "Core/WeakObjectPtr.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Runner
{
// The name the log gives an object value.
using FObjectNamer = std::function<std::string(const UObject* Object)>;

// The result (Name empty) or the out parameter Name of a function; null with a message
// naming the call (Call, as the script wrote it) when it gives no such answer.
const FParamProperty* FindCallAnswer(const UFunction* Function, const std::string& Call, const std::string& Name, std::string& Error);

// A value as the log's JSON holds it: booleans and numbers as such, vectors, rotators and
// colours as lists of numbers, arrays as lists, actors by name (null for none), the rest as text.
nlohmann::ordered_json ValueJson(const FPropertyType* Type, const void* Value, const FObjectNamer& NameOf);

class FCallResult
{
public:
    struct FAnswer
    {
        const FParamProperty* Param = nullptr;
        std::unique_ptr<FValueBuffer> Value;
        FWeakObjectPtr Object; // an object answer, so that one destroyed since reads as none
        std::string Text;      // as it stood when the call returned
    };

    // Copies the answers out of the parameter block of a call of Function that has returned.
    FCallResult(const std::string& InCall, const UFunction* Function, const void* Params);

    // "Pawn.GetTeleportDestination", as the script wrote it.
    const std::string& GetCall() const { return Call; }
    // The result (Name empty) or an out parameter; null for none.
    FAnswer* Find(const std::string& Name);
    // The answer's value; an object destroyed since the call reads as none.
    const void* ValueOf(FAnswer& Answer) const;

    // The log's fields: "returns" (the result) and "out" (the out parameters by name), each
    // only when the function has them.
    void AddLogFields(FSessionLog::FEvent& Fields, const FObjectNamer& NameOf);

private:
    std::string Call;
    std::vector<FAnswer> Answers; // the out parameters in order, the result last
};
}
