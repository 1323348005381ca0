/*
 * Gathers the laser frequency, field amplitude, ponderomotive energy and ionisation potential from
 * the grid, equation and wavefunction files. The grid is read first because the equation object is
 * built on it. Ip comes from the options when given; otherwise it is the negated energy of the
 * initial state, which needs both objects.
 */
#include "laser_parameters.h"

#include <cmath>
#include <complex>
#include <vector>

#include "equation_dE.h"
#include "file_names.h"
#include "grid_eigenstates.h"
#include "grid_parameters.h"
#include "lattice_energy.h"
#include "messages.h"
#include "shooting.h"
#include "wavefunction_parameters.h"
#include "well.h"

namespace {

// The core objects say nothing but their errors.
constexpr int quiet = 2;

}  // namespace

int initial_state_energy(const grid_parameters& grid, equation_base& equation, const std::string& psi_file,
                         bool& known, double& energy) {
  known = false;
  wavefunction_parameters values;
  if (read_wavefunction_parameters(psi_file, values) != 0) return 1;
  const int kind = values.typ_funkcji_pocz, n = values.n;
  if (kind == well_eigenstate) {
    // The wizard writes a well state's depth Vo under the wavefunction file's k token, which is
    // why k serves here as the depth.
    well states(values.a, values.k, quiet);  // half-width and depth
    if (states.status != 0 || n > states.N) {
      error_line_with_file("Blad: stan studni o numerze " + std::to_string(n) + " nie istnieje!", psi_file);
      return 1;
    }
    energy = states.energies[n];
    known = true;
  } else if (kind == shooting_eigenstate) {
    std::vector<std::complex<double>> psi(grid.x_count);
    shooting_state_on_grid(grid, equation, n, psi.data(), quiet);
    energy = lattice_energy(grid, equation, psi);
    // A shooting state whose energy is not finite leaves known false without an error line.
    known = std::isfinite(energy);
  } else if (kind == grid_eigenstate) {
    std::vector<double> energies, states;
    if (grid_eigenstates(grid, equation, n, energies, states) != 0) {
      error_line_with_file("Blad: nie mozna wyznaczyc stanu wlasnego siatki n=" + std::to_string(n), psi_file);
      return 1;
    }
    energy = energies.back();
    known = true;
  }
  return 0;
}

int read_laser_parameters(const spectrum_options& options, laser_parameters& laser) {
  grid_parameters grid(file_name(grid_file_name), quiet);
  if (grid.status != 0) return 1;
  equation_dE equation(file_name(equation_file_name), grid, quiet);
  if (equation.status != 0) return 1;
  // The sign of w only shifts the phase of the carrier.
  laser.w = std::fabs(equation.w);
  laser.Eo = equation.Eo;
  // !(w != 0) is false for NaN, so it is isfinite that catches a NaN or infinite w.
  if (!(laser.w != 0) || !std::isfinite(laser.w)) {
    error_line_with_file("Blad: czestosc lasera w rowna 0, brak skali rzedow harmonicznych!",
                         file_name(equation_file_name));
    return 1;
  }
  // For example, Eo = 0.05 and w = 0.057 give Up = 0.0025 / 0.013 ≈ 0.19.
  laser.up = laser.Eo * laser.Eo / (4 * laser.w * laser.w);
  if (options.ip_given) {
    laser.ip = options.ip;
    laser.ip_known = true;
    return 0;
  }
  double energy = 0;
  if (initial_state_energy(grid, equation, file_name(wavefunction_file_name), laser.ip_known, energy) != 0) return 1;
  // A bound state at -0.5 gives Ip = 0.5. When the energy is unknown, energy stays 0 and ip_known
  // is false.
  laser.ip = -energy;
  return 0;
}
