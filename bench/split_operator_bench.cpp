// The split-operator propagation against Crank-Nicolson, printed as two
// tables (not a timed test):
//  1. the cost of one step per point at 1024 ... 65536 points, and the ratio;
//  2. the cost of a converged answer: a pulsed soft-core run with absorbers,
//     refined for each method (points doubled and dt halved in turn) until
//     the final norm and |<0|t>|^2 move by less than 1e-4; the time of the
//     whole run (planning included) at the first converged resolution.
// Arguments are ignored (scripts/bench passes Google Benchmark's).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "grid_parameters.h"
#include "messages.h"
#include "wavefunction.h"

namespace {

const char* method_names[] = {"Crank-Nicolson", "split-operator"};

// The soft-core atom V = -1/sqrt(x^2+1), a packet moving out of it, a sin^2
// pulse, Kosloff absorbers; no snapshots.
void write_run(int points, double length, int steps, double dt, int method) {
  std::ofstream("1d-grid.par") << "1\n" << points << " " << -length / 2 << " " << length / 2 << "\n"
                               << steps << " 0 " << dt << "\n" << method << "\n";
  std::ofstream("1d-eq.par") << "1\n2 -1 1\n0 0.05 0.5 0 0\n0 0 0\n2 30 20\n0\n1 0.5 4\n0 0 0\n0\n0 0\n";
  std::ofstream("1d-psi.par") << "1\n1 x\n0 0.5 1 1\n0 0 0 0\n0\n0 x\n";
}

double thread_seconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Nanoseconds per point per step: the least of interleaved rounds.
void step_table() {
  std::printf("Step cost (ns per point per step, least of 5 rounds)\n%8s %16s %16s %8s\n", "points", "Crank-Nicolson",
              "split-operator", "ratio");
  for (const int points : {1024, 4096, 16384, 65536}) {
    const int steps = std::max(20, (1 << 22) / points);
    double best[2] = {1e300, 1e300};
    std::unique_ptr<grid_parameters> grids[2];
    std::unique_ptr<wavefunction> waves[2];
    for (int method = 0; method < 2; ++method) {
      write_run(points, 400, 1000000, 0.05, method);
      grids[method] = std::make_unique<grid_parameters>("1d-grid.par", 2);
      waves[method] = std::make_unique<wavefunction>(*grids[method], "1d-psi.par", 2);
    }
    for (int round = 0; round < 5; ++round) {
      for (int method = 0; method < 2; ++method) {
        const double start = thread_seconds();
        for (int s = 0; s < steps; ++s) waves[method]->step_forward();
        best[method] = std::min(best[method], (thread_seconds() - start) / steps / points * 1e9);
      }
    }
    std::printf("%8d %16.2f %16.2f %8.2f\n", points, best[0], best[1], best[1] / best[0]);
  }
}

struct outcome {
  double norm = 0, overlap = 0, seconds = 0;
};

outcome whole_run(int points, double dt, int method) {
  const double duration = 100, length = 400;
  const auto start = std::chrono::steady_clock::now();
  write_run(points, length, static_cast<int>(std::lround(duration / dt)), dt, method);
  grid_parameters grid("1d-grid.par", 2);
  wavefunction wave(grid, "1d-psi.par", 2);
  for (int s = 0; s < grid.tdim; ++s) wave.step_forward();
  outcome result{wave.norm, wave.overlap, 0};
  wave.close_records();
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result;
}

void convergence_table() {
  std::printf("\nCost of a converged answer (soft-core atom, sin^2 pulse, Kosloff absorbers, [-200,200], t=100;\n"
              "points doubled and dt halved in turn until norm and |<0|t>|^2 move < 1e-4)\n");
  double converged_seconds[2] = {0, 0};
  for (int method = 0; method < 2; ++method) {
    int points = 1024;
    double dt = 0.05;
    outcome previous = whole_run(points, dt, method);
    std::printf("%s\n%8s %9s %12s %12s %10s\n", method_names[method], "points", "dt", "norm", "|<0|t>|^2",
                "seconds");
    std::printf("%8d %9.5f %12.7f %12.7f %10.3f\n", points, dt, previous.norm, previous.overlap, previous.seconds);
    int previous_points = points;
    double previous_dt = dt;
    for (int refinement = 0; refinement < 10; ++refinement) {
      if (refinement % 2 == 0) points *= 2;
      else dt /= 2;
      const outcome next = whole_run(points, dt, method);
      std::printf("%8d %9.5f %12.7f %12.7f %10.3f\n", points, dt, next.norm, next.overlap, next.seconds);
      if (std::fabs(next.norm - previous.norm) < 1e-4 && std::fabs(next.overlap - previous.overlap) < 1e-4) {
        converged_seconds[method] = previous.seconds;
        std::printf("converged at %d points, dt=%g: %.3f s\n", previous_points, previous_dt, previous.seconds);
        break;
      }
      previous = next;
      previous_points = points;
      previous_dt = dt;
    }
  }
  if (converged_seconds[1] > 0)
    std::printf("ratio Crank-Nicolson / split-operator: %.1f\n", converged_seconds[0] / converged_seconds[1]);
}

}  // namespace

int main() {
  const auto folder = std::filesystem::temp_directory_path() / "q1d-split-bench";
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  std::ostringstream sink;
  set_message_streams(sink, sink);
  step_table();
  convergence_table();
  return 0;
}
