// The verdict of a convergence check for one propagation method: for every
// observable the error of the base run due to dx and due to dt, and when the
// tolerance is missed, the refinement that would meet it.
#pragma once

#include <string>
#include <vector>

#include "richardson.h"

struct convergence_settings {
  double tolerance = 1e-3;  // relative
  double floor = 1e-6;      // absolute: an error this small passes whatever the value
};

struct observable_row {
  std::string name;
  std::vector<double> space_values, time_values;  // at dx, dx/2, [dx/4]; at dt, dt/2, [dt/4]
  refinement_estimate space, time;
  double base = 0, extrapolated = 0;
  double target = 0;  // the error allowed: tolerance times |value|, at least the floor
  bool converged = false;
  double space_refinement = 1, time_refinement = 1;  // how much finer dx and dt must be
};

// Orders a method is assumed to have when three levels do not show one:
// Crank-Nicolson is second order in x and t; the split-operator method is
// second order in t and spectral in x (0: the difference itself).
double assumed_space_order(int method);
double assumed_time_order(int method);

observable_row analyse_observable(const std::string& name, const std::vector<double>& space_values,
                                  const std::vector<double>& time_values, int method,
                                  const convergence_settings& settings);

// The base grid of a ladder and what a refinement costs.
struct ladder_grid {
  long xdim = 0, tdim = 0;
  double dt = 0, dx = 0;
  // The grid refined by the factors: xdim' - 1 and tdim' the next whole
  // numbers of (xdim - 1) r_x and tdim r_t; dt' keeps the end time.
  ladder_grid refined(double space_factor, double time_factor) const;
  // Points times steps relative to base.
  double cost_relative_to(const ladder_grid& base) const;
};

struct method_analysis {
  int method = 0;
  ladder_grid grid;
  std::vector<observable_row> rows;
  bool converged() const;
  // The grid that meets the tolerance for every observable (the largest
  // refinement each direction needs).
  ladder_grid suggested() const;
};
