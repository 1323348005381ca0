/*
 * Advances the wavefunction one time step with the Crank-Nicolson system. prepare chooses the
 * path: either the fused elimination of the next transition, or the rows A..D.
 * transition_eliminated_ carries that choice to advance. advance then either substitutes and sums,
 * or hands A..D to solve_tridiagonal.
 */
#include "crank_nicolson_propagator.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "crank_nicolson_rows.h"
#include "equation_sampler.h"
#include "grid_parameters.h"
#include "messages.h"
#include "tridiagonal.h"

namespace {

// malloc leaves the memory unset, so it is zeroed; this keeps row 0, which is never filled,
// defined. A null block stays null.
complex_array cleared_block(std::size_t count) {
  complex_array block(static_cast<std::complex<double>*>(std::malloc(count * sizeof(std::complex<double>))));
  if (block) std::memset(static_cast<void*>(block.get()), 0, count * sizeof(std::complex<double>));
  return block;
}

}  // namespace

crank_nicolson_propagator::crank_nicolson_propagator(wavefunction& wave) : wave_(wave) {
  const std::size_t count = static_cast<std::size_t>(wave.N);
  A = cleared_block(count);
  B = cleared_block(count);
  C = cleared_block(count);
  D = cleared_block(count);
}

void crank_nicolson_propagator::prepare_coefficients(int j) {
  const grid_parameters& grid = wave_.grid;
  const crank_nicolson_rows rows(*wave_.equation, grid);
  equation_sampler& sampler = wave_.sampler();
  sampler.begin(static_cast<double>(grid.t(j)), static_cast<double>(grid.t(j + 1)));
  const std::complex<double>* current = wave_.psi.get();
  const int N = wave_.N;
  // Rows 1..N-1 are filled; row 0 keeps its zeros.
  for (int i = 1; i < N; ++i) {
    node_coefficients now, next;
    sampler.at_node(i, now, next);
    rows.build(now, next, current + i, A[i], B[i], C[i], D[i]);
  }
  // The last row has no superdiagonal and the first no subdiagonal, so after the loop those
  // entries are cleared.
  A[N - 1] = 0;
  C[1] = 0;
}

void crank_nicolson_propagator::prepare(int j) {
  // While dumps are shown, elimination is skipped so that the full system is built. When
  // eliminate_transition returns false, A..D is built as well.
  transition_eliminated_ = !shows_dump(wave_.message_level) && eliminate_transition(j);
  if (!transition_eliminated_) prepare_coefficients(j);
}

int crank_nicolson_propagator::advance(int j, quantity_sums& sums) {
  if (transition_eliminated_ && !shows_dump(wave_.message_level)) {
    sums = substitute_and_sum(j);
    return tridiagonal_solved;
  }
  // The dumps show the system itself, so an eliminated one is built again.
  if (transition_eliminated_) prepare_coefficients(j - 1);
  // The solver's dumps come one level later than the wavefunction's.
  const int level = wave_.message_level;
  // Adding one to INT_MAX would overflow, so that level is kept as it is.
  const int solver_level = level < INT_MAX ? level + 1 : level;
  return solve_tridiagonal(wave_.N, A.get(), B.get(), C.get(), D.get(), wave_.psi.get(), solver_level);
}
