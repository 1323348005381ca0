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

// cos and sin of d with |d| <= 1/2 by their Taylor series, accurate to the
// last bit there; larger angles are halved first and squared back.
void rotations(const double* base, const double* k, double step, std::size_t count, double* re, double* im) {
  double largest = 0;
  for (std::size_t m = 0; m < count; ++m) largest = std::max(largest, std::fabs(base[m] + k[m] * step));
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

std::vector<double> momentum_density(const surface_series& series, surface_side side, const std::vector<double>& weights,
                                     double dx, double V_s, const std::vector<double>& k) {
  const std::size_t count = k.size();
  const integrand_parts parts = integrand(series, side, weights, V_s);
  std::size_t last = weights.size() - 1;
  while (last > 0 && weights[last] == 0) --last;

  std::vector<double> base(count), re(count), im(count), rot_re(count), rot_im(count), b_re(count, 0.0),
      b_im(count, 0.0);
  double largest_k = 0;
  for (std::size_t m = 0; m < count; ++m) {
    base[m] = k[m] * k[m] * series.dt / (2 * mass);
    largest_k = std::max(largest_k, std::fabs(k[m]));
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
    const double ur = parts.u[j].real(), ui = parts.u[j].imag(), vr = parts.v[j].real(), vi = parts.v[j].imag();
    for (std::size_t m = 0; m < count; ++m) {
      const double fr = kk[m] * ur + vr, fi = kk[m] * ui + vi;
      b_re[m] += re[m] * fr - im[m] * fi;
      b_im[m] += re[m] * fi + im[m] * fr;
    }
    if (j == last) break;
    // A step of the integral of A equal to the previous one (after the
    // pulse) turns every phase by the same rotation again.
    const double step = -charge * (series.integral_A[j + 1] - series.integral_A[j]);
    if (std::fabs(step - rotation_step) * largest_k > 1e-13) {
      rotations(base.data(), kk, step, count, rot_re.data(), rot_im.data());
      rotation_step = step;
    }
    for (std::size_t m = 0; m < count; ++m) {
      const double r = re[m];
      re[m] = r * rot_re[m] - im[m] * rot_im[m];
      im[m] = r * rot_im[m] + im[m] * rot_re[m];
    }
  }
  std::vector<double> density(count);
  for (std::size_t m = 0; m < count; ++m) density[m] = (b_re[m] * b_re[m] + b_im[m] * b_im[m]) / (2 * pi * dx);
  return density;
}
