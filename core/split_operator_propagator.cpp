#include "split_operator_propagator.h"

#include <fftw3.h>

#include <cmath>
#include <mutex>
#include <new>

#include "atomic_units.h"
#include "equation_pA.h"
#include "equation_sampler.h"
#include "grid_parameters.h"
#include "messages.h"
#include "wavefunction.h"

using namespace atomic_units;

namespace {

// FFTW's planner is not safe to call from two threads at once.
std::mutex planner_lock;

// Phases turn along a block of nodes from the block's first one: one
// cosine and sine per block, not per node, with the error of a product or
// two.
constexpr int block = 64;

// turn[m] = exp(i m step) for m < block.
void fill_turns(std::vector<std::complex<double>>& turn, double step) {
  turn.resize(block);
  for (int m = 0; m < block; ++m) turn[m] = std::polar(1.0, m * step);
}

// f[n] *= factor[n] exp(i (start + n step)) for n < count; factor may be null.
void turn_linearly(std::complex<double>* f, const std::complex<double>* factor, int count, double start, double step,
                   const std::vector<std::complex<double>>& turn) {
  for (int first = 0; first < count; first += block) {
    const std::complex<double> base = std::polar(1.0, start + first * step);
    const int last = std::min(count, first + block);
    if (factor) {
      for (int n = first; n < last; ++n) f[n] *= factor[n] * (base * turn[n - first]);
    } else {
      for (int n = first; n < last; ++n) f[n] *= base * turn[n - first];
    }
  }
}

// modulus * exp(i angle) rounded to the pair of doubles, among the
// neighbours of the nearest ones, whose squared modulus comes closest to
// modulus^2. A factor applied at every step multiplies the norm by its
// squared modulus each time: plain rounding would make the norm drift by
// about 1e-16 per step without absorber.
std::complex<double> steady_polar(long double modulus, long double angle) {
  const long double re = modulus * std::cos(angle), im = modulus * std::sin(angle), target = modulus * modulus;
  double best_re = static_cast<double>(re), best_im = static_cast<double>(im);
  long double best = std::fabs(static_cast<long double>(best_re) * best_re +
                               static_cast<long double>(best_im) * best_im - target);
  double r = static_cast<double>(re);
  for (int i = 0; i < 2; ++i) r = std::nextafter(r, -INFINITY);
  for (int a = 0; a < 5; ++a, r = std::nextafter(r, INFINITY)) {
    double m = static_cast<double>(im);
    for (int i = 0; i < 2; ++i) m = std::nextafter(m, -INFINITY);
    for (int b = 0; b < 5; ++b, m = std::nextafter(m, INFINITY)) {
      const long double gap = std::fabs(static_cast<long double>(r) * r + static_cast<long double>(m) * m - target);
      if (gap < best) {
        best = gap;
        best_re = r;
        best_im = m;
      }
    }
  }
  return {best_re, best_im};
}

}  // namespace

split_operator_propagator::split_operator_propagator(wavefunction& wave)
    : wave_(wave), M_(wave.N - 1), dt_(wave.grid.dt), dx_(wave.grid.dx) {
  const equation_base& equation = *wave.equation;
  pA_ = dynamic_cast<const equation_pA*>(&equation);
  velocity_gauge_ = pA_ != nullptr;
  carrier_ = equation.k != 0;
  if (velocity_gauge_ && carrier_) {
    error_line_with_file(
        "Blad: metoda split-operator nie obsluguje cechowania pA z polem zaleznym od x (k rozne od 0)",
        equation.name);
    status = 1;
    return;
  }
  if (!make_tables()) {
    error_line("Blad: nieudana rezerwacja blokow pamieci dla funkcji falowej\n\n");
    status = 1;
  }
}

split_operator_propagator::~split_operator_propagator() {
  const std::lock_guard<std::mutex> hold(planner_lock);
  if (forward_) fftw_destroy_plan(static_cast<fftw_plan>(forward_));
  if (backward_) fftw_destroy_plan(static_cast<fftw_plan>(backward_));
}

bool split_operator_propagator::make_tables() {
  const equation_base& equation = *wave_.equation;
  const grid_parameters& grid = wave_.grid;
  try {
    x_.resize(M_);
    static_half_.resize(M_);
    kinetic_.resize(M_);
    wave_number_.resize(M_);
    if (carrier_) cos_sin_kx_.resize(M_);
  } catch (const std::bad_alloc&) {
    return false;
  }
  const double t0 = grid.tmin;
  for (int n = 0; n < M_; ++n) {
    x_[n] = wave_.sampler().x(n + 1);
    // exp(-i (V + i Im U) dt / 2 hbar): a phase and, inside the absorber, a damping.
    const std::complex<long double> W =
        equation.potential(x_[n], t0) + std::complex<long double>(equation.absorbing_potential(x_[n], t0));
    const long double half = static_cast<long double>(dt_) / (2 * hbar);
    static_half_[n] = steady_polar(std::exp(W.imag() * half), -W.real() * half);
    if (carrier_) {
      const long double kx = equation.k * static_cast<long double>(x_[n]);
      cos_sin_kx_[n] = {static_cast<double>(std::cos(kx)), static_cast<double>(std::sin(kx))};
    }
  }
  // Wave numbers in FFTW's order: 0, 1, ..., M/2, then the negative ones.
  const long double dk = 2 * static_cast<long double>(pi) / (static_cast<long double>(M_) * dx_);
  for (int m = 0; m < M_; ++m) {
    const long double k = (m <= M_ / 2 ? m : m - static_cast<long double>(M_)) * dk;
    wave_number_[m] = static_cast<double>(k);
    const long double angle = -hbar * k * k * dt_ / (2 * mass);
    kinetic_[m] = steady_polar(1.0L / M_, std::remainder(angle, 2 * static_cast<long double>(pi)));
  }
  auto* f = reinterpret_cast<fftw_complex*>(wave_.psi.get() + 1);
  const std::lock_guard<std::mutex> hold(planner_lock);
  forward_ = fftw_plan_dft_1d(M_, f, f, FFTW_FORWARD, FFTW_ESTIMATE);
  backward_ = fftw_plan_dft_1d(M_, f, f, FFTW_BACKWARD, FFTW_ESTIMATE);
  return forward_ && backward_;
}

split_operator_propagator::field_terms split_operator_propagator::field_at(double t) const {
  field_terms terms;
  if (velocity_gauge_) return terms;
  const equation_base& e = *wave_.equation;
  if (!carrier_) {
    terms.slope = static_cast<double>(charge * e.field(0, t));
    return terms;
  }
  // q x E = x (q Ec + q Eo f(t) cos(phase - k x))
  const long double amplitude = charge * e.Eo * e.envelope(t);
  const long double phase = e.carrier().phase(0, t);
  terms.a0 = static_cast<double>(charge * static_cast<long double>(e.Ec));
  terms.a1 = static_cast<double>(amplitude * std::cos(phase));
  terms.a2 = static_cast<double>(amplitude * std::sin(phase));
  return terms;
}

void split_operator_propagator::potential_half_step(const field_terms& field, quantity_sums* sums, int j) {
  complex* f = wave_.psi.get() + 1;
  const double half = dt_ / (2 * hbar);
  const double SN = wave_.equation->nieliniowosc_SN;
  if (!carrier_ && SN == 0) {
    // W = V + U_abs + slope x: the field's phase is linear in x.
    fill_turns(turn_, -field.slope * half * dx_);
    turn_linearly(f, static_half_.data(), M_, -field.slope * half * x_[0], -field.slope * half * dx_, turn_);
  } else {
    for (int n = 0; n < M_; ++n) {
      const double s = carrier_ ? field.a0 + field.a1 * cos_sin_kx_[n].real() + field.a2 * cos_sin_kx_[n].imag()
                                : field.slope;
      const double energy = x_[n] * s + SN * std::norm(f[n]);
      f[n] *= static_half_[n] * std::polar(1.0, -energy * half);
    }
  }
  if (!sums) return;
  // The quantities of the new state, summed as the run sums them.
  equation_sampler& sampler = wave_.sampler();
  const complex* start = wave_.initial.get() + 1;
  sums->summed = true;
  if (sampler.unit_gauge_phase()) {
    for (int n = 0; n < M_; ++n) sums->add(x_[n], f[n], std::conj(start[n]) * f[n]);
  } else {
    const complex* G = sampler.gauge_phases(static_cast<double>(wave_.grid.t(j))) + 1;
    for (int n = 0; n < M_; ++n) sums->add(x_[n], f[n], std::conj(start[n]) * (G[n] * f[n]));
  }
}

void split_operator_propagator::kinetic_step(double t) {
  complex* f = wave_.psi.get() + 1;
  fftw_execute(static_cast<fftw_plan>(forward_));
  if (!velocity_gauge_) {
    for (int m = 0; m < M_; ++m) f[m] *= kinetic_[m];
  } else {
    // exp(-i (hbar k - q A)^2 dt / 2 m hbar) = exp(-i hbar k^2 dt / 2m)
    // exp(i q A k dt / m) exp(-i q^2 A^2 dt / 2 m hbar): the middle factor
    // is linear in k on each half of FFTW's order, the last one global.
    const long double A = pA_->vector_potential(0, t);
    const double slope = static_cast<double>(charge * A * dt_ / mass);
    const double global = static_cast<double>(-charge * charge * A * A * dt_ / (2 * mass * hbar));
    const double dk = M_ > 1 ? wave_number_[1] : 0;
    const int positive = M_ / 2 + 1;
    fill_turns(turn_, slope * dk);
    turn_linearly(f, kinetic_.data(), positive, global, slope * dk, turn_);
    turn_linearly(f + positive, kinetic_.data() + positive, M_ - positive,
                  global + slope * (positive < M_ ? wave_number_[positive] : 0), slope * dk, turn_);
  }
  fftw_execute(static_cast<fftw_plan>(backward_));
}

int split_operator_propagator::advance(int j, quantity_sums& sums) {
  const grid_parameters& grid = wave_.grid;
  const double middle = static_cast<double>((grid.t(j - 1) + grid.t(j)) / 2);
  const field_terms field = field_at(middle);
  potential_half_step(field, nullptr, j);
  kinetic_step(middle);
  potential_half_step(field, &sums, j);
  return 0;
}
