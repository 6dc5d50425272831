/*
 * Pairs each EControllerHand value with its reflected name; a value added to the enum needs its
 * pair here.
 */
#include "XR/XRTypes.h"

IMPLEMENT_ENUM(EControllerHand, "/Script/InputCore", {"Left", EControllerHand::Left}, {"Right", EControllerHand::Right},
               {"AnyHand", EControllerHand::AnyHand}, {"Pad", EControllerHand::Pad},
               {"ExternalCamera", EControllerHand::ExternalCamera}, {"Gun", EControllerHand::Gun})
