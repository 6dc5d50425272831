#pragma once

// The common engine headers every game class needs.
#include "Core/CoreTypes.h"
#include "Core/AssertionMacros.h"
#include "Core/String.h"
#include "Core/Name.h"
#include "Core/Text.h"
#include "Core/Array.h"
#include "Core/Log.h"
#include "Math/Math.h"
#include "Core/Object.h"
#include "Core/Class.h"
#include "Core/Package.h"
#include "Core/Interface.h"
#include "Core/SubclassOf.h"
#include "Core/WeakObjectPtr.h"
#include "Core/PropertyAccess.h"
#include "Core/Delegate.h"
