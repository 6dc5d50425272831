/*
 * Sorts frame costs into logarithmic buckets and answers the mean and percentiles from them. A
 * running count and sum are kept beside the buckets, so the mean does not depend on bucket width,
 * while a percentile is found by walking the buckets in order of cost. That walk needs bucket
 * indexes that never fall as the cost rises.
 */
#include "Runner/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace Runner
{
namespace
{
constexpr int32_t GSubBuckets = 128;
// Costs from about a nanosecond to about a day, in microseconds; beyond them the end buckets.
constexpr int GLowestExponent = -10;
constexpr int GHighestExponent = 37;
}

int32_t FFrameStats::BucketOf(double Microseconds)
{
    // Written as a negation so that NaN also lands in bucket 0, with zero and negative costs.
    if (!(Microseconds > 0.0))
        return 0;
    int Exponent = 0;
    const double Mantissa = std::frexp(Microseconds, &Exponent); // in [0.5, 1)
    if (Exponent < GLowestExponent)
        return 0;
    if (Exponent > GHighestExponent)
        return (GHighestExponent - GLowestExponent + 1) * GSubBuckets + 1;
    // For 3.0, frexp gives 0.75 and exponent 2, so Sub is 64 and the index 1 + 12 * 128 + 64 =
    // 1601.
    const int32_t Sub = std::min(GSubBuckets - 1, int32_t((Mantissa - 0.5) * 2.0 * GSubBuckets));
    return 1 + (Exponent - GLowestExponent) * GSubBuckets + Sub;
}

void FFrameStats::Add(double Microseconds)
{
    FBucket& B = Buckets[BucketOf(Microseconds)];
    B.Max = B.Count ? std::max(B.Max, Microseconds) : Microseconds;
    ++B.Count;
    ++Count;
    Sum += Microseconds;
}

void FFrameStats::Merge(const FFrameStats& Other)
{
    for (const auto& [Index, From] : Other.Buckets)
    {
        FBucket& B = Buckets[Index];
        B.Max = B.Count ? std::max(B.Max, From.Max) : From.Max;
        B.Count += From.Count;
    }
    Count += Other.Count;
    Sum += Other.Sum;
}

void FFrameStats::Reset()
{
    Buckets.clear();
    Count = 0;
    Sum = 0.0;
}

double FFrameStats::Mean() const
{
    return Count ? Sum / static_cast<double>(Count) : 0.0;
}

double FFrameStats::Percentile(double P) const
{
    if (!Count)
        return 0.0;
    // With 10 frames, P = 95 gives ceil(9.5), so rank 10; the clamp keeps a tiny P at rank 1.
    const double Rank = std::clamp(std::ceil(P / 100.0 * static_cast<double>(Count)), 1.0, static_cast<double>(Count));
    uint64_t Seen = 0;
    for (const auto& [Index, B] : Buckets)
    {
        Seen += B.Count;
        if (static_cast<double>(Seen) >= Rank)
            return B.Max;
    }
    return Buckets.rbegin()->second.Max;
}
}
