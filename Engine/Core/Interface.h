#pragma once

#include "Core/Class.h"

// The reflected side of every interface; the native side is a plain class declared with
// GENERATED_INTERFACE_BODY. Implementing classes derive from the native side and register it
// with C.Interface<INative>().
class UInterface : public UObject
{
    GENERATED_BODY(UInterface, UObject)
};

#define GENERATED_INTERFACE_BODY(TIClass, TUClass) \
public: \
    using UClassType = TUClass; \
    using ThisClass = TIClass; \
    virtual ~TIClass() = default; \
    /* Implementing classes supply it through their GENERATED_BODY. */ \
    virtual UObject* _getUObject() const { checkf(false, TEXT("Missing required implementation.")); return nullptr; } \
private:
