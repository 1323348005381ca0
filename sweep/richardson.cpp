#include "richardson.h"

#include <cmath>

namespace {

// The difference between two printed values is meaningful only above the
// resolution of the file and the caller's absolute floor.
bool resolved(double difference, double a, double b, double floor) {
  const double noise = 2 * printed_resolution * std::fmax(std::fabs(a), std::fabs(b));
  return std::fabs(difference) > std::fmax(noise, floor);
}

}  // namespace

refinement_estimate richardson_estimate(const std::vector<double>& values, double assumed_order, double floor) {
  refinement_estimate estimate;
  estimate.order = assumed_order;
  if (values.size() < 2) return estimate;
  const double first = values[0] - values[1];
  if (values.size() >= 3) {
    const double second = values[1] - values[2];
    if (resolved(first, values[0], values[1], floor) && resolved(second, values[1], values[2], floor) &&
        (first > 0) == (second > 0)) {
      const double order = std::log2(first / second);
      // An order near zero would make the extrapolation explode: the levels
      // are not yet in the asymptotic range, and the assumed order is used.
      if (order > 0.5) {
        estimate.order = order;
        estimate.observed = true;
      }
    }
  }
  if (estimate.order <= 0) {
    estimate.error = first;
    return estimate;
  }
  const double factor = std::exp2(estimate.order);
  estimate.error = first * factor / (factor - 1);
  return estimate;
}

double refinement_needed(const refinement_estimate& estimate, const std::vector<double>& values, double target) {
  const double error = std::fabs(estimate.error);
  if (error <= target) return 1;
  if (estimate.order > 0) return std::pow(error / target, 1 / estimate.order);
  for (std::size_t level = 1; level + 1 < values.size(); ++level)
    if (std::fabs(values[level] - values[level + 1]) <= target) return std::exp2(static_cast<double>(level));
  return std::exp2(static_cast<double>(values.size() - 1));
}
