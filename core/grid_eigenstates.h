// Eigenstates of a run's own field-free Hamiltonian on its grid: the binding
// potential only, without field and absorber, discretised as the run's
// propagator discretises it, so that each state is stationary under it.
// Initial-state kind 5 and the population record take their states here.
#pragma once

#include <complex>
#include <vector>

class grid_parameters;
class equation_base;

// The `count` lowest states on nodes 1..xdim: energies rising, states
// row-major count x xdim (node i of state n at states[n*xdim + i-1]), each
// real, normalised to a plain sum of squares of 1 and positive at its first
// largest value. Returns 0, or 1 when they cannot be had (count outside
// 1..xdim, a potential that is not finite on the grid).
int grid_eigenstates(const grid_parameters& grid, const equation_base& equation, int count,
                     std::vector<double>& energies, std::vector<double>& states);

// Kind 5: state n (1 = ground state) into psi[1..xdim] as (value, 0); psi
// has grid.x_count elements. Prints its energy at level below 1. Returns
// false after an error line when the state cannot be had.
bool grid_eigenstate_on_grid(const grid_parameters& grid, const equation_base& equation, int n,
                             std::complex<double>* psi, int level);
