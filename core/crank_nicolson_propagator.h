// The Crank-Nicolson propagation: each transition from t_j to t_(j+1) is the
// tridiagonal system of crank_nicolson_rows, with the current state on its
// explicit side.
//
// The fast path (fused_sweep.cpp): at the levels without dumps (0 and above)
// the next system is eliminated row by row while it is built, into the rows
// X, Y (f[i] = X[i-1] f[i-1] + Y[i-1]); the next step then only substitutes,
// and sums the quantities of the new state in the same pass. The dumps, and a
// system that the solver must report on (a zero right-hand side or pivot),
// take the straightforward way through A..D and solve_tridiagonal, with the
// same arithmetic and therefore the same results.
#pragma once

#include "propagator.h"
#include "wavefunction.h"

enum class sampling_mode;

class crank_nicolson_propagator final : public propagator {
 public:
  // Allocates the system's four blocks A..D (null when malloc refused; the
  // wavefunction checks and reports). The wavefunction must outlive it and
  // must have its equation and sampler before the first prepare.
  explicit crank_nicolson_propagator(wavefunction& wave);

  void prepare(int j) override;
  int advance(int j, quantity_sums& sums) override;
  const char* name() const override { return "Crank-Nicholson"; }

  // Super-, main and sub-diagonal and right-hand side of the next system,
  // filled only when that system goes to solve_tridiagonal.
  complex_array A, B, C, D;

 private:
  // The system of the transition from t_j to t_(j+1) into A..D.
  void prepare_coefficients(int j);
  bool eliminate_transition(int j);  // false when the system must go to the solver
  template <sampling_mode Mode>
  bool eliminate_rows();
  quantity_sums substitute_and_sum(int j);
  // G: the gauge phases of the time node, or null where they are all 1.
  template <bool WithPhase>
  void substitute_rows(quantity_sums& sums, const std::complex<double>* G);

  wavefunction& wave_;
  bool transition_eliminated_ = false;
  complex_array X_, Y_;
};
