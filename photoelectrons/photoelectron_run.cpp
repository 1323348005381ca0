/*
 * Gathers the numbers the spectrum needs from the grid, equation and wavefunction parameter files.
 * It returns 1 at the first reader that fails or at a w or R that leaves no spectrum. The equation
 * reader needs the grid, and the surface potentials need R, which fixes the order. Ip comes from
 * --ip when given, otherwise from the initial state's energy.
 */
#include "photoelectron_run.h"

#include <cmath>

#include "equation_dE.h"
#include "file_names.h"
#include "grid_parameters.h"
#include "laser_parameters.h"
#include "messages.h"
#include "parameter_kinds.h"
#include "wavefunction_parameters.h"

namespace {

constexpr int quiet = 2;

double pulse_end(const equation_base& e) {
  // With no field the pulse counts as ended before any time, so the flight time is infinite and
  // slowest_arrived_energy returns max(0, V_s).
  if (e.Eo == 0 && e.Ec == 0) return -HUGE_VAL;  // no field at all
  // A non-zero Ec never ends, and neither does an envelope type not listed.
  if (e.Ec != 0) return HUGE_VAL;
  switch (e.typ_obwiedni) {
    case trapezoid_envelope:
    case sine_squared_envelope: return 2 * e.T1 + e.T2;
    // For example T1 = 100 gives 100 ln 4000, about 829.
    case exponential_envelope: return e.T1 * std::log(4000.0);  // f below 1e-3 from here
    default: return HUGE_VAL;
  }
}

}  // namespace

int read_photoelectron_run(const photoelectron_options& options, photoelectron_run& run) {
  grid_parameters grid(file_name(grid_file_name), quiet);
  if (grid.status != 0) return 1;
  equation_dE equation(file_name(equation_file_name), grid, quiet);
  if (equation.status != 0) return 1;
  run.dx = grid.dx;
  run.w = std::fabs(equation.w);
  run.Eo = equation.Eo;
  if (!(run.w != 0) || !std::isfinite(run.w)) {
    error_line_with_file("Blad: czestosc lasera w rowna 0, brak skali energii fotonu!", file_name(equation_file_name));
    return 1;
  }
  // For example Eo 0.05 and w 0.057 give Up of about 0.192.
  run.up = run.Eo * run.Eo / (4 * run.w * run.w);
  run.pulse_end = pulse_end(equation);

  const std::string& psi_file = file_name(wavefunction_file_name);
  wavefunction_parameters values;
  if (read_wavefunction_parameters(psi_file, values) != 0) return 1;
  run.R = values.powierzchnia_R;
  if (!(run.R > 0)) {
    error_line_with_file("Blad: bieg bez zapisu na powierzchniach (powierzchnia_R rowne 0)", psi_file);
    return 1;
  }
  // The potentials at the surfaces are taken at grid.tmin and treated as constant beyond them.
  run.V_left = static_cast<double>(equation.potential(-run.R, grid.tmin));
  run.V_right = static_cast<double>(equation.potential(run.R, grid.tmin));

  if (options.ip_given) {
    run.ip = options.ip;
    run.ip_known = true;
    return 0;
  }
  double energy = 0;
  if (initial_state_energy(grid, equation, psi_file, run.ip_known, energy) != 0) return 1;
  // Ip is minus the bound energy; initial_state_energy sets ip_known.
  run.ip = -energy;
  return 0;
}
