/*
 * Registers the coat class, which reflects no members of its own.
 */
#include "Lab/GX_CoatActor.h"

IMPLEMENT_CLASS(AGX_CoatActor, LUMETRIX_VR_PACKAGE)
void AGX_CoatActor::RegisterReflection(TClassBuilder<AGX_CoatActor>&) {}

AGX_CoatActor::~AGX_CoatActor() = default;
