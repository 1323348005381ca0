#include "surface_flux.h"

#include <algorithm>
#include <cmath>

#include "atomic_units.h"

using namespace atomic_units;

namespace {

// The phases of all momenta advance from node to node by products with a
// rotation exp(i delta), delta = k^2 dt/2 - q k (step of the integral of A);
// every so many nodes they are set afresh from their exact angle, so that
// rounding cannot pile up.
constexpr std::size_t resync_period = 512;

// The loops over the momenta run once per time node and momentum; on x86-64
// they are also built for AVX2 with FMA and chosen when the processor has it.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define MOMENTUM_LOOP __attribute__((target_clones("arch=haswell", "default")))
#else
#define MOMENTUM_LOOP
#endif

// cos and sin of d = base + k step for every momentum by their Taylor
// series, accurate to the last bit for |d| <= 1/2; `largest` bounds |d|,
// larger angles are halved first and squared back.
MOMENTUM_LOOP void rotations(const double* base, const double* k, double step, double largest, std::size_t count,
                             double* __restrict re, double* __restrict im) {
  int halvings = 0;
  while (largest > 0.5 && halvings < 60) {
    largest /= 2;
    ++halvings;
  }
  const double scale = std::ldexp(1.0, -halvings);
  for (std::size_t m = 0; m < count; ++m) {
    const double d = (base[m] + k[m] * step) * scale, d2 = d * d;
    re[m] = 1 + d2 * (-1.0 / 2 + d2 * (1.0 / 24 + d2 * (-1.0 / 720 + d2 * (1.0 / 40320 + d2 * (-1.0 / 3628800 + d2 * (1.0 / 479001600))))));
    im[m] = d * (1 + d2 * (-1.0 / 6 + d2 * (1.0 / 120 + d2 * (-1.0 / 5040 + d2 * (1.0 / 362880 + d2 * (-1.0 / 39916800 + d2 * (1.0 / 6227020800)))))));
  }
  for (int h = 0; h < halvings; ++h) {
    for (std::size_t m = 0; m < count; ++m) {
      const double r = re[m], i = im[m];
      re[m] = r * r - i * i;
      im[m] = 2 * r * i;
    }
  }
}

// One time node: b += phase (k u + v), then every phase turns by its
// rotation to the next node.
MOMENTUM_LOOP void accumulate_and_turn(std::size_t count, const double* k, std::complex<double> u,
                                       std::complex<double> v, double* __restrict re, double* __restrict im,
                                       const double* __restrict rot_re, const double* __restrict rot_im,
                                       double* __restrict b_re, double* __restrict b_im) {
  const double ur = u.real(), ui = u.imag(), vr = v.real(), vi = v.imag();
  for (std::size_t m = 0; m < count; ++m) {
    const double fr = k[m] * ur + vr, fi = k[m] * ui + vi;
    const double r = re[m], i = im[m];
    b_re[m] += r * fr - i * fi;
    b_im[m] += r * fi + i * fr;
    re[m] = r * rot_re[m] - i * rot_im[m];
    im[m] = r * rot_im[m] + i * rot_re[m];
  }
}

// The k-independent parts of the integrand at each node: u k + v, with the
// phase of the A^2 and V_s terms and the quadrature weight folded in.
struct integrand_parts {
  std::vector<std::complex<double>> u, v;
};

integrand_parts integrand(const surface_series& series, surface_side side, const std::vector<double>& weights,
                          double V_s) {
  const auto& psi = side == surface_side::right ? series.right : series.left;
  const auto& slope = side == surface_side::right ? series.right_slope : series.left_slope;
  const std::size_t n = series.size();
  integrand_parts parts{std::vector<std::complex<double>>(n), std::vector<std::complex<double>>(n)};
  long double common = 0;  // integral of q^2 A^2/2 + V_s, trapezoid
  for (std::size_t j = 0; j < n; ++j) {
    auto energy = [&](std::size_t i) { return charge * charge * series.A[i] * series.A[i] / (2 * mass) + V_s; };
    if (j > 0) common += series.dt * (energy(j - 1) + energy(j)) / 2;
    const std::complex<double> factor = weights[j] * std::polar(1.0, static_cast<double>(common));
    parts.u[j] = factor * psi[j] / 2.0;
    parts.v[j] = factor * (-charge * series.A[j] * psi[j] - 0.5 * i_unit * slope[j]);
  }
  return parts;
}

}  // namespace

std::vector<double> time_integral_weights(const surface_series& series, double end_time, double taper) {
  const std::size_t n = series.size();
  std::vector<double> weights(n, 0.0);
  std::size_t last = n - 1;
  while (last > 1 && series.t[last] > end_time) --last;
  const double end = series.t[last];
  for (std::size_t j = 0; j <= last; ++j) {
    double w = (j == 0 || j == last) ? series.dt / 2 : series.dt;
    const double before_end = end - series.t[j];
    if (taper > 0 && before_end < taper) {
      const double c = std::cos(pi / 2 * (1 - before_end / taper));
      w *= c * c;
    }
    weights[j] = w;
  }
  return weights;
}

double default_taper(double w, double span) {
  const double period = 2 * pi / std::fabs(w);
  return std::min(period, span / 2);
}

std::vector<double> momentum_density(const surface_series& series, surface_side side, const std::vector<double>& weights,
                                     double dx, double V_s, const std::vector<double>& k) {
  const std::size_t count = k.size();
  const integrand_parts parts = integrand(series, side, weights, V_s);
  std::size_t last = weights.size() - 1;
  while (last > 0 && weights[last] == 0) --last;

  std::vector<double> base(count), re(count), im(count), rot_re(count, 1.0), rot_im(count, 0.0),
      b_re(count, 0.0), b_im(count, 0.0);
  double largest_k = 0, largest_base = 0;
  for (std::size_t m = 0; m < count; ++m) {
    base[m] = k[m] * k[m] * series.dt / (2 * mass);
    largest_k = std::max(largest_k, std::fabs(k[m]));
    largest_base = std::max(largest_base, base[m]);
  }
  const double* kk = k.data();
  double rotation_step = HUGE_VAL;
  for (std::size_t j = 0; j <= last; ++j) {
    if (j % resync_period == 0) {
      const double tau = static_cast<double>(j) * series.dt;
      const double sigma = -charge * (series.integral_A[j] - series.integral_A[0]);
      for (std::size_t m = 0; m < count; ++m) {
        const double angle = kk[m] * kk[m] * tau / (2 * mass) + kk[m] * sigma;
        re[m] = std::cos(angle);
        im[m] = std::sin(angle);
      }
    }
    // A step of the integral of A equal to the previous one (after the
    // pulse) turns every phase by the same rotation again.
    const double step = j < last ? -charge * (series.integral_A[j + 1] - series.integral_A[j]) : 0;
    if (j < last && std::fabs(step - rotation_step) * largest_k > 1e-13) {
      rotations(base.data(), kk, step, largest_base + largest_k * std::fabs(step), count, rot_re.data(),
                rot_im.data());
      rotation_step = step;
    }
    accumulate_and_turn(count, kk, parts.u[j], parts.v[j], re.data(), im.data(), rot_re.data(), rot_im.data(),
                        b_re.data(), b_im.data());
  }
  std::vector<double> density(count);
  for (std::size_t m = 0; m < count; ++m) density[m] = (b_re[m] * b_re[m] + b_im[m] * b_im[m]) / (2 * pi * dx);
  return density;
}
