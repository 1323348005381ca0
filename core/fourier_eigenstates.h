// The lowest eigenstates of the periodic Fourier Hamiltonian -1/2 d2/dx2 + V
// (atomic units) on M points spaced dx: the kinetic energy is k^2/2 exactly
// on the M wave numbers of the discrete Fourier transform, as the
// split-operator propagation applies it, so that its eigenstates are
// stationary states of that propagation up to its splitting error.
#pragma once

#include <vector>

// Largest M the dense eigensolver takes (the matrix holds M^2 doubles).
constexpr int fourier_eigenstates_limit = 4096;

// Fills energies (count values, ascending) and states (count x M, row-major),
// each state normalised to a plain sum of squares of 1 and made positive at
// its first largest |psi|. Returns 0 when done, 1 for count outside 1..M, M
// above the limit, or a failed solver (the vectors are then left empty).
int fourier_eigenstates(const double* V, int M, double dx, int count, std::vector<double>& energies,
                        std::vector<double>& states);
