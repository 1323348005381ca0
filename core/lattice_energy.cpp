/*
 * Computes the Rayleigh quotient of a real grid state, using the same three-point kinetic term and
 * time-tmin potential that the propagation uses.
 */
#include "lattice_energy.h"

#include "equation_base.h"
#include "grid_parameters.h"

double lattice_energy(const grid_parameters& grid, const equation_base& equation,
                      const std::vector<std::complex<double>>& psi) {
  const int xdim = grid.xdim();
  const long double inverse_dx2 = 1 / (static_cast<long double>(grid.dx) * grid.dx);
  // Reads 0 outside 1..xdim, which gives the zero boundary; at i=1 the difference therefore uses
  // at(0)=0.
  auto at = [&](int i) { return i >= 1 && i <= xdim ? psi[i].real() : 0.0; };
  long double energy = 0, norm = 0;
  for (int i = 1; i <= xdim; ++i) {
    const long double value = at(i);
    const long double kinetic = -0.5L * (at(i + 1) - 2 * value + at(i - 1)) * inverse_dx2;
    energy += value * (kinetic + equation.potential(static_cast<double>(grid.x(i)), grid.tmin) * value);
    norm += value * value;
  }
  // An all-zero state gives 0/0 here.
  return static_cast<double>(energy / norm);
}
