// The lowest eigenstates of the grid's own field-free Hamiltonian as the
// Crank-Nicolson step discretises it: the three-point second difference with
// the wavefunction held at zero one step beyond each end, and the potential
// at the nodes,
//   H = -hbar^2/(2m) (psi[i+1] - 2 psi[i] + psi[i-1]) / dx^2 + V[i] psi[i].
// Each eigenvector of H is an eigenvector of the Crank-Nicolson propagator
// too, so such a state stays stationary on the grid to rounding.
#pragma once

#include <vector>

// The `count` lowest eigenvalues of H for V[0..M-1] in energies (rising) and
// their eigenvectors in states, row-major count x M: state n at
// states[n*M .. n*M+M-1]. Each state is real, normalised to a plain sum of
// squares of 1 and signed positive at the first node where |psi| is largest
// (to a relative 1e-8, so that the left one of two mirror-image peaks wins).
// Returns 0, or 1 when count is not within 1..M, dx is not positive or the
// eigensolver fails (energies and states are then empty).
int tridiagonal_eigenstates(const double* V, int M, double dx, int count, std::vector<double>& energies,
                            std::vector<double>& states);
