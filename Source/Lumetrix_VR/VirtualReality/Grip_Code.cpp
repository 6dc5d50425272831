/*
 * Registers the grip states with reflection by name; a state added to the enum needs its own entry
 * in this list.
 */
#include "VirtualReality/Grip_Code.h"
#include "Lumetrix_VR.h"

IMPLEMENT_ENUM(EGrip_Code, LUMETRIX_VR_PACKAGE, {"Open", EGrip_Code::Open}, {"CanGrab", EGrip_Code::CanGrab}, {"Grab", EGrip_Code::Grab})
