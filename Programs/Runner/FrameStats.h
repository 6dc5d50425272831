#pragma once

// Cost of each frame of a session, for the summary and the benchmark.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Runner
{
class FFrameStats
{
public:
    void Add(double Microseconds) { Costs.push_back(Microseconds); }
    size_t Num() const { return Costs.size(); }
    void Reset() { Costs.clear(); }
    const std::vector<double>& GetCosts() const { return Costs; }

    double Mean() const;
    // Nearest-rank percentile (P in (0, 100]); 0 without frames.
    double Percentile(double P) const;

private:
    std::vector<double> Costs;
};
}
