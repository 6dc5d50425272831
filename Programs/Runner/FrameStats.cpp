#include "Runner/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace Runner
{
double FFrameStats::Mean() const
{
    if (Costs.empty())
        return 0.0;
    double Sum = 0.0;
    for (double C : Costs)
        Sum += C;
    return Sum / static_cast<double>(Costs.size());
}

double FFrameStats::Percentile(double P) const
{
    if (Costs.empty())
        return 0.0;
    std::vector<double> Sorted = Costs;
    std::sort(Sorted.begin(), Sorted.end());
    const double Rank = std::ceil(P / 100.0 * static_cast<double>(Sorted.size()));
    const size_t Index = static_cast<size_t>(std::clamp(Rank, 1.0, static_cast<double>(Sorted.size()))) - 1;
    return Sorted[Index];
}
}
