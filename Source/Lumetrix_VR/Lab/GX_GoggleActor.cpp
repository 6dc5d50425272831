/*
 * Registers the goggles' class and adds no behaviour to its base.
 */
#include "Lab/GX_GoggleActor.h"

IMPLEMENT_CLASS(AGX_GoggleActor, LUMETRIX_VR_PACKAGE)
void AGX_GoggleActor::RegisterReflection(TClassBuilder<AGX_GoggleActor>&) {}

AGX_GoggleActor::~AGX_GoggleActor() = default;
