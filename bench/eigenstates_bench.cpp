// The lowest states of the grid's Hamiltonian for a large grid: a run from
// kind 5, or with a population record, pays this once at its start.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "tridiagonal_eigenstates.h"

namespace {

void LowestStatesOfSoftCoreAtom(benchmark::State& state) {
  const int M = static_cast<int>(state.range(0)), count = static_cast<int>(state.range(1));
  const double xmin = -1000, dx = 2000.0 / M;
  std::vector<double> V(static_cast<std::size_t>(M)), energies, states;
  for (int i = 0; i < M; ++i) {
    const double x = xmin + i * dx;
    V[static_cast<std::size_t>(i)] = -1 / std::sqrt(1 + x * x);
  }
  for (auto _ : state) {
    if (tridiagonal_eigenstates(V.data(), M, dx, count, energies, states) != 0) state.SkipWithError("failed");
    benchmark::DoNotOptimize(states.data());
  }
}
BENCHMARK(LowestStatesOfSoftCoreAtom)->Args({65536, 1})->Args({65536, 10})->Unit(benchmark::kMillisecond);

}  // namespace
