/*
 * Turns one observable's values along the dx and dt halvings into error estimates and a verdict,
 * and scales a base grid by the refinements that verdict calls for. method_analysis holds one
 * method's rows, and suggested() combines their largest refinements into one grid.
 */
#include "convergence_analysis.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int split_operator = 1;

// Rounds up, ignoring the last bits a product of doubles may add.
long whole_above(double value) { return static_cast<long>(std::ceil(value * (1 - 1e-12))); }

}  // namespace

double assumed_space_order(int method) { return method == split_operator ? 0 : 2; }
double assumed_time_order(int) { return 2; }

observable_row analyse_observable(const std::string& name, const std::vector<double>& space_values,
                                  const std::vector<double>& time_values, int method,
                                  const convergence_settings& settings) {
  observable_row row;
  row.name = name;
  row.space_values = space_values;
  row.time_values = time_values;
  row.base = space_values.front();
  row.space = richardson_estimate(space_values, assumed_space_order(method), settings.floor);
  row.time = richardson_estimate(time_values, assumed_time_order(method), settings.floor);
  // Both estimated errors are removed from the base value, and the target is taken relative to
  // that, but never below the floor.
  row.extrapolated = row.base - row.space.error - row.time.error;
  row.target = std::fmax(settings.tolerance * std::fabs(row.extrapolated), settings.floor);
  const double space_error = std::fabs(row.space.error), time_error = std::fabs(row.time.error);
  row.converged = space_error + time_error <= row.target;
  if (!row.converged) {
    // Each direction gets half of the allowance, or what the other leaves.
    const double space_target = std::fmax(row.target / 2, row.target - time_error);
    // With a target of 1e-3, a space error of 5e-3 and a time error of 2e-4, space gets max(5e-4,
    // 8e-4) = 8e-4 and time gets 5e-4.
    const double time_target = std::fmax(row.target / 2, row.target - space_error);
    row.space_refinement = refinement_needed(row.space, space_values, space_target);
    row.time_refinement = refinement_needed(row.time, time_values, time_target);
  }
  return row;
}

ladder_grid ladder_grid::refined(double space_factor, double time_factor) const {
  ladder_grid grid = *this;
  // For xdim 2001 and a factor of 1.5, (xdim - 1) times the factor is 3000 plus rounding bits;
  // whole_above gives 3000, so xdim' is 3001 and dx' is two thirds of dx over the same interval.
  grid.xdim = whole_above((xdim - 1) * space_factor) + 1;
  grid.tdim = whole_above(tdim * time_factor);
  grid.dx = dx * (xdim - 1) / (grid.xdim - 1);
  grid.dt = dt * tdim / grid.tdim;
  return grid;
}

double ladder_grid::cost_relative_to(const ladder_grid& base) const {
  return static_cast<double>(xdim - 1) / (base.xdim - 1) * static_cast<double>(tdim) / base.tdim;
}

bool method_analysis::converged() const {
  // True for an empty row list.
  return std::all_of(rows.begin(), rows.end(), [](const observable_row& row) { return row.converged; });
}

ladder_grid method_analysis::suggested() const {
  // Starting at 1 means the suggestion never coarsens either direction.
  double space = 1, time = 1;
  for (const observable_row& row : rows) {
    space = std::fmax(space, row.space_refinement);
    time = std::fmax(time, row.time_refinement);
  }
  return grid.refined(space, time);
}
