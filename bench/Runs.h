#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace bench {

// Seconds per iteration of the runs of one benchmark. The library first runs a
// benchmark briefly to choose the number of iterations; only the runs with the
// most iterations (several with --benchmark_repetitions) count.
class Runs {
  public:
    void Add(const benchmark::State& state, std::chrono::duration<double> spent) {
        runs_.emplace_back(state.iterations(),
                           spent.count() / static_cast<double>(state.iterations()));
    }
    bool Empty() const { return runs_.empty(); }
    double Median() const {
        benchmark::IterationCount most = 0;
        for (const auto& run : runs_) {
            most = std::max(most, run.first);
        }
        std::vector<double> seconds;
        for (const auto& run : runs_) {
            if (run.first == most) {
                seconds.push_back(run.second);
            }
        }
        std::sort(seconds.begin(), seconds.end());
        return seconds.empty() ? 0 : seconds[seconds.size() / 2];
    }

  private:
    std::vector<std::pair<benchmark::IterationCount, double>> runs_;
};

}  // namespace bench
