// The split-operator Fourier propagation (Strang splitting): each step is a
// half step of the diagonal part exp(-i W dt / 2 hbar), the kinetic step in
// momentum space, and another half step of W, with the time-dependent parts
// taken at the step's midpoint. W holds the binding potential, the absorber
// (complex, so the half steps damp), the length gauge's q x E(x,t) and the
// nonlinear term SN |psi|^2 of the state at hand. In the velocity gauge the
// field enters the kinetic factor exp(-i (hbar k - q A)^2 dt / 2 m hbar)
// with A = A(0,t); a vector potential that depends on x (k != 0) has no such
// factor and is refused.
//
// The grid's xdim points are one period of a periodic grid (any count; the
// transforms are FFTW's, planned once when the propagator is made, and run
// on a block of their own between the two half steps). The
// method is spectrally exact in the kinetic part and unitary without the
// absorber; smooth potentials suit it, a jump of the potential (the square
// well, the step) spoils its accuracy.
#pragma once

#include <complex>
#include <vector>

#include "propagator.h"

class wavefunction;
class equation_pA;

class split_operator_propagator final : public propagator {
 public:
  // Needs the wavefunction's equation and psi. status 0 when ready, 1 after
  // the error line (a refused gauge, no memory or no plan).
  explicit split_operator_propagator(wavefunction& wave);
  ~split_operator_propagator() override;
  split_operator_propagator(const split_operator_propagator&) = delete;
  split_operator_propagator& operator=(const split_operator_propagator&) = delete;

  void prepare(int) override {}
  // Takes the sums of the new state in its last pass.
  int advance(int j, quantity_sums& sums) override;
  const char* name() const override { return "split-operator"; }

  int status = 0;

 private:
  using complex = std::complex<double>;
  // The field's part of W at time t: q E(0,t) per unit x for a uniform
  // field, the three terms of x (a0 + a1 cos kx + a2 sin kx) otherwise.
  struct field_terms {
    double slope = 0, a0 = 0, a1 = 0, a2 = 0;
  };
  bool make_tables();
  field_terms field_at(double t) const;
  // The first half step for W = V + U_abs + slope x, from into to; returns
  // the factors per node for the second.
  const complex* first_linear_half_step(const field_terms& field, const complex* from, complex* to);
  // to = exp(-i W dt / 2 hbar) from at the step's midpoint, by the factors
  // h when given, else per node; with sums, also sums the new state of
  // time node j.
  void potential_half_step(const field_terms& field, const complex* h, const complex* from, complex* to,
                           quantity_sums* sums, int j);
  template <class Pass>
  void sum_new_state(quantity_sums* sums, int j, Pass pass);
  void kinetic_step(double t);

  wavefunction& wave_;
  int M_ = 0;  // points of the periodic grid
  double dt_ = 0, dx_ = 0;
  bool velocity_gauge_ = false, carrier_ = false;
  const equation_pA* pA_ = nullptr;
  std::vector<double> x_;
  std::vector<complex> static_half_;  // exp(-i (V + U_abs) dt / 2 hbar)
  std::vector<complex> step_half_;    // the same with the field's term of the step
  std::vector<complex> kinetic_;      // exp(-i hbar k^2 dt / 2 m) / M, FFTW's order
  std::vector<double> wave_number_;   // k of each transform element
  std::vector<complex> cos_sin_kx_;   // (cos kx, sin kx) of a carrier varying in x
  std::vector<complex> turn_;         // scratch: phases within a block
  complex* work_ = nullptr;           // the transforms' block (fftw_malloc)
  void* forward_ = nullptr;           // fftw_plan
  void* backward_ = nullptr;
};
