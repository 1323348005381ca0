/*
 * Samples the field-free potential on the run's nodes and hands it to the eigensolver that matches
 * the run's propagator. grid_eigenstates does the sampling and picks the solver.
 * grid_eigenstate_on_grid first checks the split-operator node limit, then asks for the n lowest
 * states and copies the last of them into a wavefunction array.
 */
#include "grid_eigenstates.h"

#include <cstddef>
#include <string>

#include "equation_base.h"
#include "fourier_eigenstates.h"
#include "grid_parameters.h"
#include "messages.h"
#include "tridiagonal_eigenstates.h"

int grid_eigenstates(const grid_parameters& grid, const equation_base& equation, int count,
                     std::vector<double>& energies, std::vector<double>& states) {
  const int M = grid.xdim();
  // A grid whose read failed has x_count -1, so xdim is -2; it is turned away here before V is
  // sized.
  if (M < 1) return 1;
  // The potential at the nodes exactly as the time step samples it.
  std::vector<double> V(static_cast<std::size_t>(M));
  // V[i-1] holds node i, so V is zero-based for the solvers while the grid counts nodes from 1.
  for (int i = 1; i <= M; ++i)
    V[static_cast<std::size_t>(i - 1)] =
        static_cast<double>(equation.potential(static_cast<double>(grid.x(i)), grid.tmin));
  // Each propagator has its own kinetic energy: the three-point difference
  // of Crank-Nicolson, or k^2/2 exactly on the periodic grid of the
  // split-operator method.
  if (grid.metoda_propagacji == split_operator_method)
    return fourier_eigenstates(V.data(), M, grid.dx, count, energies, states);
  return tridiagonal_eigenstates(V.data(), M, grid.dx, count, energies, states);
}

bool grid_eigenstate_on_grid(const grid_parameters& grid, const equation_base& equation, int n,
                             std::complex<double>* psi, int level) {
  std::vector<double> energies, states;
  // This check comes before the solve, so an oversized split-operator grid gets its own message
  // rather than the generic failure below.
  if (grid.metoda_propagacji == split_operator_method && grid.xdim() > fourier_eigenstates_limit) {
    error_line_with_file("Blad: stany wlasne siatki metody split-operator tylko do " +
                             std::to_string(fourier_eigenstates_limit) + " wezlow",
                         grid.name);
    return false;
  }
  // Exactly n states are requested so that state n is the last row. n < 1 is refused before the
  // call because the solver needs a count of at least 1.
  if (n < 1 || grid_eigenstates(grid, equation, n, energies, states) != 0) {
    error_line_with_file("Blad: nie mozna wyznaczyc stanu wlasnego siatki n=" + std::to_string(n), equation.name);
    return false;
  }
  const int M = grid.xdim();
  // Row n-1 starts at (n-1)*M; for example n=2 and M=512 give offset 512. Both factors are widened
  // to size_t before multiplying, so the product cannot overflow int.
  const double* state = states.data() + static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(M);
  for (int i = 1; i <= M; ++i) psi[i] = {state[i - 1], 0.0};
  if (shows_summary(level)) {
    // energies.back() is E[n] because n energies were requested.
    message_stream() << "Stan wlasny siatki: Energia stanu E[n=" << n << "]=" << energies.back() << "\n";
  }
  return true;
}
