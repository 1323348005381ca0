// The energy of a state on the space grid, as the propagation sees it.
#pragma once

#include <complex>
#include <vector>

class grid_parameters;
class equation_base;

// <psi|H|psi> / <psi|psi> for the real part of psi (psi[1..xdim]; element 0
// unused) with H = -1/2 (second difference) + V(x, tmin) on the interior
// nodes and psi = 0 beyond them.
double lattice_energy(const grid_parameters& grid, const equation_base& equation,
                      const std::vector<std::complex<double>>& psi);
