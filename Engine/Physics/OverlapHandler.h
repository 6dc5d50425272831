#pragma once

#include "Physics/PrimitiveComponent.h"

#include <array>
#include <type_traits>

// The parameter names of overlap handlers, as every handler of the engine's begin- and
// end-overlap events declares them. Written here once; classes register a handler with
//   REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
// and bind it with Component->OnComponentBeginOverlap.AddDynamic(this, &AMyActor::OnOverlapBegin).
namespace OverlapHandler
{
inline constexpr std::array<const char*, 6> BeginParamNames = {"OverlappedComp", "OtherActor", "OtherComp",
                                                               "OtherBodyIndex", "bFromSweep", "SweepResult"};
inline constexpr std::array<const char*, 4> EndParamNames = {"OverlappedComp", "OtherActor", "OtherComp", "OtherBodyIndex"};

template <typename C>
using TBegin = void (C::*)(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32, bool, const FHitResult&);
template <typename C>
using TEnd = void (C::*)(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32);

// A begin- or end-overlap handler by its signature; anything else does not compile.
// Handlers are public and final unless the flags say otherwise.
template <typename B, typename C>
B& Register(B& Builder, const char* Name, TBegin<C> Fn, uint32 Flags = FUNC_Public | FUNC_Final)
{
    return Builder.Function(Name, Fn, BeginParamNames, Flags);
}
template <typename B, typename C>
B& Register(B& Builder, const char* Name, TEnd<C> Fn, uint32 Flags = FUNC_Public | FUNC_Final)
{
    return Builder.Function(Name, Fn, EndParamNames, Flags);
}
}

#define REFLECT_OVERLAP_HANDLER(Builder, Member, ...) \
    OverlapHandler::Register((Builder), #Member, &ThisClass::Member __VA_OPT__(, ) __VA_ARGS__)
