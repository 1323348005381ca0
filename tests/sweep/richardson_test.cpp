// Richardson estimates on sequences with a known limit, and the verdict
// built on them.
#include <gtest/gtest.h>

#include <cmath>

#include "convergence_analysis.h"
#include "richardson.h"

namespace {

// f(h) = limit + c h^p (1 + b h): the leading order p with a higher-order term.
std::vector<double> ladder(double limit, double c, double p, double h, int levels, double b = 0.2) {
  std::vector<double> values;
  for (int level = 0; level < levels; ++level) {
    const double step = h / std::exp2(level);
    values.push_back(limit + c * std::pow(step, p) * (1 + b * step));
  }
  return values;
}

TEST(Richardson, ThreeLevelsShowTheOrderAndTheError) {
  for (double p : {1.0, 2.0, 4.0}) {
    const std::vector<double> values = ladder(3, 0.01 / std::pow(0.1, p), p, 0.1, 3);
    const refinement_estimate estimate = richardson_estimate(values, 2, 1e-12);
    EXPECT_TRUE(estimate.observed);
    EXPECT_NEAR(estimate.order, p, 0.05) << "p=" << p;
    const double true_error = values[0] - 3;
    EXPECT_NEAR(estimate.error / true_error, 1, 0.06) << "p=" << p;
  }
}

TEST(Richardson, TwoLevelsUseTheAssumedOrder) {
  const std::vector<double> values = ladder(-1, 2, 2, 0.01, 2);
  const refinement_estimate estimate = richardson_estimate(values, 2, 0);
  EXPECT_FALSE(estimate.observed);
  EXPECT_EQ(estimate.order, 2);
  EXPECT_NEAR(estimate.error, values[0] + 1, 1e-2 * std::fabs(values[0] + 1));
  // Without an order (a spectral method) the finer value is taken as exact.
  const refinement_estimate spectral = richardson_estimate(values, 0, 0);
  EXPECT_DOUBLE_EQ(spectral.error, values[0] - values[1]);
}

TEST(Richardson, NoiseAndOscillationDoNotFakeAnOrder) {
  // Differences at the 6-digit resolution of the result files.
  const refinement_estimate rounding = richardson_estimate({0.123456, 0.123457, 0.123457}, 2, 0);
  EXPECT_FALSE(rounding.observed);
  const refinement_estimate below_floor = richardson_estimate({1e-9, 2e-9, 2.5e-9}, 2, 1e-6);
  EXPECT_FALSE(below_floor.observed);
  const refinement_estimate oscillating = richardson_estimate({1.0, 1.1, 1.05}, 2, 0);
  EXPECT_FALSE(oscillating.observed);
  EXPECT_EQ(oscillating.order, 2);
}

TEST(Richardson, RefinementMeetsTheTarget) {
  const std::vector<double> values = ladder(0, 1, 2, 0.1, 3, 0);
  const refinement_estimate estimate = richardson_estimate(values, 2, 0);
  const double factor = refinement_needed(estimate, values, 1e-5);
  const double step = 0.1 / factor;
  EXPECT_NEAR(step * step, 1e-5, 1e-9);
  EXPECT_NEAR(factor, std::sqrt(1000.0), 1e-3);
  EXPECT_EQ(refinement_needed(estimate, values, 1), 1);
  // Without an order: the first level whose difference to the next is small.
  const refinement_estimate spectral{0.5, 0, false};
  EXPECT_EQ(refinement_needed(spectral, {1.5, 1.0, 1.0}, 0.1), 2);
  EXPECT_EQ(refinement_needed(spectral, {1.5, 1.0, 0.9}, 0.01), 4);
}

TEST(ConvergenceVerdict, NearZeroQuantitiesAreJudgedAgainstTheFloor) {
  const convergence_settings settings{1e-3, 1e-6};
  // An overlap of 7e-18 that moves by 1 % between levels: converged.
  const observable_row tiny = analyse_observable("|<0|t>|^2", {7e-18, 7.07e-18}, {7e-18, 7.01e-18}, 0, settings);
  EXPECT_TRUE(tiny.converged);
  // The same relative change on a quantity of order 1 is not.
  const observable_row large = analyse_observable("<x>", {7, 7.07}, {7, 7.01}, 0, settings);
  EXPECT_FALSE(large.converged);
  EXPECT_NEAR(large.extrapolated, 7 + 0.07 * 4 / 3 + 0.01 * 4 / 3, 1e-12);
  EXPECT_GT(large.space_refinement, large.time_refinement);
}

TEST(ConvergenceVerdict, SuggestedGridKeepsTheIntervalAndEndTime) {
  const ladder_grid base{1024, 1000, 0.02, 100.0 / 1023};
  const ladder_grid finer = base.refined(2, 3);
  EXPECT_EQ(finer.xdim, 2047);
  EXPECT_EQ(finer.tdim, 3000);
  EXPECT_NEAR(finer.dx * (finer.xdim - 1), 100, 1e-12);
  EXPECT_NEAR(finer.dt * finer.tdim, 20, 1e-12);
  EXPECT_NEAR(finer.cost_relative_to(base), 6, 1e-12);
  EXPECT_EQ(base.refined(1, 1).xdim, 1024);
}

}  // namespace
