// Richardson extrapolation of one quantity along one refinement direction
// (dx or dt): values at the step h, h/2 and, when three levels were run, h/4.
#pragma once

#include <vector>

struct refinement_estimate {
  // Error of the coarsest value: value(h) - value(0), as extrapolated.
  double error = 0;
  // The order used for the extrapolation: observed from three levels when
  // the differences allow it, else the assumed one (0: none, the difference
  // itself is the error).
  double order = 0;
  bool observed = false;
};

// Differences of printed values below this share of their size are rounding
// of the 6-digit result files, not discretisation.
constexpr double printed_resolution = 1e-6;

// values[0] at h, values[1] at h/2, values[2] at h/4 (optional). The order is
// observed from three levels when both differences stand clear of the noise
// (printed resolution and floor) and have the same sign; otherwise
// assumed_order is used (0 for a method whose error falls faster than any
// power: then the error is value(h) - value(h/2)).
refinement_estimate richardson_estimate(const std::vector<double>& values, double assumed_order, double floor);

// How many times finer than h the step must be for the error to fall from
// |estimate.error| to within target (1 when it already is). Without an order
// the finest level whose difference to the next is within target is taken,
// and one more halving past the finest when none is.
double refinement_needed(const refinement_estimate& estimate, const std::vector<double>& values, double target);
