// The Crank-Nicolson step in two passes over the grid: the substitution that yields
// the new state and sums its quantities, and the pass from the last node to
// the first that builds the next system and eliminates it at once. Both use
// the solver's own row arithmetic, so the results are those of
// solve_tridiagonal on the system that prepare_coefficients builds.
#include <cstdlib>

#include "crank_nicolson_propagator.h"
#include "crank_nicolson_rows.h"
#include "equation_sampler.h"
#include "grid_parameters.h"
#include "tridiagonal.h"

namespace row = tridiagonal_row;
using complex = std::complex<double>;

bool crank_nicolson_propagator::eliminate_transition(int j) {
  const int N = wave_.N;
  const grid_parameters& grid = wave_.grid;
  equation_sampler& sampler = wave_.sampler();
  if (!X_ || !Y_) {
    // Without room for the rows the straightforward way remains, and the
    // solver reports a shortage of memory itself.
    const std::size_t bytes = static_cast<std::size_t>(N) * sizeof(complex);
    X_.reset(static_cast<complex*>(std::malloc(bytes)));
    Y_.reset(static_cast<complex*>(std::malloc(bytes)));
    if (!X_ || !Y_) {
      X_.reset();
      Y_.reset();
      return false;
    }
  }
  sampler.begin(static_cast<double>(grid.t(j)), static_cast<double>(grid.t(j + 1)));
  switch (sampler.pass_mode()) {
    case sampling_mode::uniform: return eliminate_rows<sampling_mode::uniform>();
    case sampling_mode::carrier: return eliminate_rows<sampling_mode::carrier>();
    default: return eliminate_rows<sampling_mode::general>();
  }
}

// False when the right-hand side is zero or a pivot is: the solver then
// takes the system and reports it.
template <sampling_mode Mode>
bool crank_nicolson_propagator::eliminate_rows() {
  const int N = wave_.N;
  const crank_nicolson_rows rows(*wave_.equation, wave_.grid);
  equation_sampler& sampler = wave_.sampler();
  const complex* current = wave_.psi.get();
  complex* X = X_.get();
  complex* Y = Y_.get();
  // The row below is carried in registers: reading it back from the
  // arrays would put a store and a load on the sweep's critical path.
  complex x_below = 0, y_below = 0;
  X[N - 1] = Y[N - 1] = 0;
  bool homogeneous = true;
  for (int i = N - 1; i >= 1; --i) {
    node_coefficients now, next;
    sampler.node<Mode>(i, now, next);
    complex A, B, C, D;
    rows.build(now, next, current + i, A, B, C, D);
    if (i == N - 1) A = 0;
    if (i == 1) C = 0;
    homogeneous = homogeneous && D == 0.0;
    complex x, y;
    if (!row::eliminate(A, B, C, D, x_below, y_below, x, y)) return false;
    X[i - 1] = x_below = x;
    Y[i - 1] = y_below = y;
  }
  return !homogeneous;
}

quantity_sums crank_nicolson_propagator::substitute_and_sum(int j) {
  quantity_sums sums;
  sums.summed = true;
  equation_sampler& sampler = wave_.sampler();
  if (sampler.unit_gauge_phase()) {
    substitute_rows<false>(sums, nullptr);
  } else {
    substitute_rows<true>(sums, sampler.gauge_phases(static_cast<double>(wave_.grid.t(j))));
  }
  return sums;
}

// Each sum runs in extended precision from the first node to the last, as
// compute_norm, compute_mean_position and compute_overlap run theirs, on the
// same terms.
template <bool WithPhase>
void crank_nicolson_propagator::substitute_rows(quantity_sums& sums, const complex* G) {
  const int N = wave_.N;
  const complex* X = X_.get();
  const complex* Y = Y_.get();
  const complex* start = wave_.initial.get();
  const equation_sampler& sampler = wave_.sampler();
  complex* f = wave_.psi.get();
  long double norm_sum = 0, position_sum = 0, re = 0, im = 0;
  f[0] = 0;
  complex value = 0;
  for (int i = 1; i < N; ++i) {
    value = row::substitute(X[i - 1], value, Y[i - 1]);
    f[i] = value;
    const double density = std::norm(value);
    norm_sum += density;
    position_sum += sampler.x(i) * density;
    complex term;
    if constexpr (WithPhase) term = std::conj(start[i]) * (G[i] * value);
    else term = std::conj(start[i]) * value;
    re += term.real();
    im += term.imag();
  }
  sums.norm = norm_sum;
  sums.position = position_sum;
  sums.overlap_re = re;
  sums.overlap_im = im;
}
