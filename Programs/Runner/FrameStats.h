#pragma once

// Cost of each frame of a session, for the summary and the benchmark. A session may run
// for millions of frames, so costs are kept as a histogram of bounded size, not one by
// one: buckets 1/128 of a power of two wide, each with its count and its largest cost.

#include <cstddef>
#include <cstdint>
#include <map>

namespace Runner
{
class FFrameStats
{
public:
    void Add(double Microseconds);
    // Adds every cost another has seen (the benchmark's iterations).
    void Merge(const FFrameStats& Other);
    size_t Num() const { return Count; }
    void Reset();

    double Mean() const;
    // Nearest-rank percentile (P in (0, 100]); 0 without frames. The cost returned is the
    // largest of its bucket: exact while a bucket holds one value, at most 1/128 high else.
    double Percentile(double P) const;
    // Buckets in use; never more than the histogram's range has (a few thousand).
    size_t NumBuckets() const { return Buckets.size(); }

private:
    struct FBucket
    {
        uint64_t Count = 0;
        double Max = 0.0;
    };
    static int32_t BucketOf(double Microseconds);

    std::map<int32_t, FBucket> Buckets;
    size_t Count = 0;
    double Sum = 0.0;
};
}
