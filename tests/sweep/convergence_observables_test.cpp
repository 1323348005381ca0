// What the convergence check reads from a finished run: the time-quantities
// file always, the populations and the harmonic peaks when the run writes them.
#include "convergence_observables.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core_capture.h"
#include "wave_fixture.h"

namespace fs = std::filesystem;

namespace {

// A whole run in the current directory, as mirelo makes it.
void run_here() {
  grid_parameters grid("1d-grid.par", 2);
  ASSERT_EQ(grid.status, 0);
  wavefunction wave(grid, "1d-psi.par", 2);
  ASSERT_EQ(wave.status, 0);
  for (int j = 0; j < grid.tdim; ++j) wave.step_forward();
}

TEST(ConvergenceObservables, HarmonicHeightsAreThePeaksAtOddOrders) {
  std::vector<double> order, power;
  for (int k = 0; k <= 400; ++k) {
    order.push_back(k * 0.05);
    double distance = std::fmod(k * 0.05 + 1, 2);  // from the nearest odd order
    if (distance > 1) distance -= 2;
    power.push_back(std::exp(-k * 0.05) * std::exp(-distance * distance * 50));
  }
  const std::vector<double> heights = harmonic_heights(order, power, 7.5);
  ASSERT_EQ(heights.size(), 4u);  // 1, 3, 5, 7
  for (std::size_t h = 0; h < heights.size(); ++h) EXPECT_NEAR(heights[h], std::exp(-(2.0 * h + 1)), 1e-12);
}

TEST(ConvergenceObservables, RunFilesGiveTheirQuantities) {
  core_capture capture;
  grid_file{256, -30, 30, 800, 0, 0.05}.write();
  equation_file equation;
  equation.typ_potencjalu = 1;
  equation.Vo = -1;
  equation.a = 2;
  equation.Eo = 0.3;
  equation.w = 0.3;
  equation.d_save = 1;
  equation.write();
  psi_file psi;
  psi.typ_funkcji_pocz = 2;  // the square well's own state: Ip is known
  psi.a = 2;
  psi.k = 1;
  psi.write();
  run_here();
  core_capture::write_file("1d-populations.dat", "#t  |<1|t>|^2  |<2|t>|^2\n0  1  0\n3.2  0.97  0.02\n");

  double cutoff = 0;
  std::string error;
  ASSERT_TRUE(harmonic_cutoff(".", cutoff, error)) << error;
  EXPECT_GT(cutoff, 3);
  observable_set set;
  ASSERT_TRUE(read_observables(".", cutoff, set, error)) << error;
  const auto rows = data_rows("1d-timed.dat");
  ASSERT_GE(set.names.size(), 8u);
  EXPECT_EQ(set.names[0], "norma");
  EXPECT_EQ(set.values[0], rows.back()[1]);
  EXPECT_EQ(set.values[3], rows.back()[3]);
  EXPECT_EQ(set.names[5], "populacja_1");
  EXPECT_EQ(set.values[6], 0.02);
  EXPECT_EQ(set.names[7], "H1");
  EXPECT_EQ(set.names[8], "H3");
  EXPECT_GT(set.values[7], set.values[8]);  // the fundamental stands highest
  EXPECT_GT(set.values[8], 0);

  // A run cut short is not read as finished.
  core_capture::write_file("1d-timed.dat", "#t  norma  |<0|t>|^2  <x>\n0  1  1  0\n");
  EXPECT_FALSE(read_observables(".", cutoff, set, error));
  EXPECT_NE(error.find("1d-timed.dat"), std::string::npos) << error;
}

}  // namespace
