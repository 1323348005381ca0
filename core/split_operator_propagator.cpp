#include "split_operator_propagator.h"

#include <fftw3.h>

#include <algorithm>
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

// Runs of at least this many steps have their transforms measured.
constexpr int measured_plans_from = 100000;

// Phases turn along a block of nodes from the block's first one: one
// cosine and sine per block, not per node, with the error of a product or
// two.
constexpr int block = 64;

// turn[m] = exp(i m step) for m < block.
void fill_turns(std::vector<std::complex<double>>& turn, double step) {
  turn.resize(block);
  for (int m = 0; m < block; ++m) turn[m] = std::polar(1.0, m * step);
}

// a b without the library's checks for infinities (the values here are
// finite): the plain formula, as the library computes it for finite values.
inline std::complex<double> times(std::complex<double> a, std::complex<double> b) {
  return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

// f[n] *= factor[n] exp(i (start + n step)) for n < count.
void turn_linearly(std::complex<double>* f, const std::complex<double>* factor, int count, double start, double step,
                   const std::vector<std::complex<double>>& turn) {
  for (int first = 0; first < count; first += block) {
    const std::complex<double> base = std::polar(1.0, start + first * step);
    const int last = std::min(count, first + block);
    for (int n = first; n < last; ++n) f[n] = times(f[n], times(factor[n], times(base, turn[n - first])));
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
  // The split carrier below knows only the field as written out; a pulse
  // defined by its vector potential that varies in x is not split so.
  if (carrier_ && equation.pole_z_A == 1) {
    error_line_with_file(
        "Blad: metoda split-operator nie obsluguje pola okreslonego przez A (pole_z_A 1) zaleznego od x (k rozne od 0)",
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
  fftw_free(work_);
}

bool split_operator_propagator::make_tables() {
  const equation_base& equation = *wave_.equation;
  const grid_parameters& grid = wave_.grid;
  try {
    x_.resize(M_);
    static_half_.resize(M_);
    step_half_.resize(M_);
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
  // The transforms work in place on a block of FFTW's own alignment. Plans
  // measured on it (the planner overwrites the block) run a third faster,
  // but measuring them costs as much as tens of thousands of steps: only
  // long runs get them.
  const unsigned planning = grid.tdim >= measured_plans_from ? FFTW_MEASURE : FFTW_ESTIMATE;
  const std::lock_guard<std::mutex> hold(planner_lock);
  work_ = static_cast<complex*>(fftw_malloc(sizeof(complex) * static_cast<std::size_t>(M_)));
  if (!work_) return false;
  auto* f = reinterpret_cast<fftw_complex*>(work_);
  forward_ = fftw_plan_dft_1d(M_, f, f, FFTW_FORWARD, planning);
  backward_ = fftw_plan_dft_1d(M_, f, f, FFTW_BACKWARD, planning);
  return forward_ && backward_;
}

split_operator_propagator::field_terms split_operator_propagator::field_at(double t) const {
  field_terms terms;
  if (velocity_gauge_) return terms;
  const equation_base& e = *wave_.equation;
  if (!carrier_) {
    terms.slope = static_cast<double>(e.length_gauge_charge() * e.field(0, t));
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

const std::complex<double>* split_operator_propagator::first_linear_half_step(const field_terms& field,
                                                                            const complex* from, complex* to) {
  const complex* h = static_half_.data();
  if (field.slope == 0) {
    for (int n = 0; n < M_; ++n) to[n] = times(from[n], h[n]);
    return h;
  }
  // exp(-i (V + U_abs + slope x) dt / 2 hbar): the field's phase is linear
  // in x. The factors are kept for the second half step.
  const double half = dt_ / (2 * hbar);
  const double start = -field.slope * half * x_[0], step = -field.slope * half * dx_;
  fill_turns(turn_, step);
  complex* kept = step_half_.data();
  for (int first = 0; first < M_; first += block) {
    const complex base = std::polar(1.0, start + first * step);
    const int last = std::min(M_, first + block);
    for (int n = first; n < last; ++n) {
      kept[n] = times(h[n], times(base, turn_[n - first]));
      to[n] = times(from[n], kept[n]);
    }
  }
  return kept;
}

void split_operator_propagator::potential_half_step(const field_terms& field, const complex* h, const complex* from,
                                                    complex* to, quantity_sums* sums, int j) {
  if (h) {
    // The factor of the step is known per node; the sums are taken in the
    // same pass.
    auto apply = [&](auto visit) {
      for (int n = 0; n < M_; ++n) {
        const complex value = times(from[n], h[n]);
        to[n] = value;
        visit(n, value);
      }
    };
    if (sums) sum_new_state(sums, j, apply);
    else apply([](int, complex) {});
    return;
  }
  // A carrier varying in x or the nonlinear term: W per node.
  const double half = dt_ / (2 * hbar);
  const double SN = wave_.equation->nieliniowosc_SN;
  auto apply = [&](auto visit) {
    for (int n = 0; n < M_; ++n) {
      const double s = carrier_ ? field.a0 + field.a1 * cos_sin_kx_[n].real() + field.a2 * cos_sin_kx_[n].imag()
                                : field.slope;
      const double energy = x_[n] * s + SN * std::norm(from[n]);
      to[n] = times(from[n], times(static_half_[n], std::polar(1.0, -energy * half)));
      visit(n, to[n]);
    }
  };
  if (sums) sum_new_state(sums, j, apply);
  else apply([](int, complex) {});
}

// The quantities of the new state, summed while pass writes it: in doubles
// over blocks of nodes, the blocks' sums in extended precision (the x87 sum
// of every node would cost as much as the rest of the half step).
template <class Pass>
void split_operator_propagator::sum_new_state(quantity_sums* sums, int j, Pass pass) {
  equation_sampler& sampler = wave_.sampler();
  const complex* start = wave_.initial.get() + 1;
  const double* x = x_.data();
  long double norm = 0, position = 0, re = 0, im = 0;
  double block_norm = 0, block_position = 0, block_re = 0, block_im = 0;
  auto flush = [&] {
    norm += block_norm;
    position += block_position;
    re += block_re;
    im += block_im;
    block_norm = block_position = block_re = block_im = 0;
  };
  auto add = [&](int n, complex value, complex term) {
    const double density = std::norm(value);
    block_norm += density;
    block_position += x[n] * density;
    block_re += term.real();
    block_im += term.imag();
    if ((n & (block - 1)) == block - 1) flush();
  };
  if (sampler.unit_gauge_phase()) {
    pass([&](int n, complex value) { add(n, value, times(std::conj(start[n]), value)); });
  } else {
    const complex* G = sampler.gauge_phases(static_cast<double>(wave_.grid.t(j))) + 1;
    pass([&](int n, complex value) { add(n, value, times(std::conj(start[n]), times(G[n], value))); });
  }
  flush();
  sums->summed = true;
  sums->norm = norm;
  sums->position = position;
  sums->overlap_re = re;
  sums->overlap_im = im;
}

void split_operator_propagator::kinetic_step(double t) {
  complex* f = work_;
  fftw_execute(static_cast<fftw_plan>(forward_));
  if (!velocity_gauge_) {
    for (int m = 0; m < M_; ++m) f[m] = times(f[m], kinetic_[m]);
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
  // Without a carrier varying in x and without the nonlinear term, both
  // half steps apply one factor per node.
  complex* psi = wave_.psi.get() + 1;
  const complex* h = nullptr;
  if (!carrier_ && wave_.equation->nieliniowosc_SN == 0) h = first_linear_half_step(field, psi, work_);
  else potential_half_step(field, nullptr, psi, work_, nullptr, j);
  kinetic_step(middle);
  potential_half_step(field, h, work_, psi, &sums, j);
  return 0;
}
