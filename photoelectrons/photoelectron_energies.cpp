/*
 * Builds the grid of final energies and turns the surface record into dP/dE on each side.
 * compute_photoelectron_spectrum takes A at the last node with non-zero weight and maps each
 * energy to a surface momentum p and a canonical momentum k for momentum_density. It then converts
 * the momentum density to an energy density by the factor mass/p. The two sides are computed at
 * the same time, then summed and integrated. slowest_arrived_energy uses the flight time to find
 * the energies too slow to have reached a surface.
 */
#include "photoelectron_energies.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <string>

#include "atomic_units.h"
#include "messages.h"
#include "surface_flux.h"

using namespace atomic_units;

namespace {

constexpr std::size_t most_energies = 1000000;

double integral(const std::vector<double>& x, const std::vector<double>& y) {
  double sum = 0;
  // Trapezoid rule over uneven steps; fewer than two points give 0.
  for (std::size_t i = 1; i < x.size(); ++i) sum += (x[i] - x[i - 1]) * (y[i] + y[i - 1]) / 2;
  return sum;
}

// dP/dE on one side: momenta p (sign of the side) and k = p + q A(end).
std::vector<double> side_density(const surface_series& series, surface_side side, const photoelectron_run& run,
                                 const std::vector<double>& weights, const std::vector<double>& energy, double A_end) {
  const double V_s = side == surface_side::right ? run.V_right : run.V_left;
  const double sign = side == surface_side::right ? 1 : -1;
  std::vector<double> p(energy.size()), k(energy.size());
  for (std::size_t m = 0; m < energy.size(); ++m) {
    // Energies below the surface potential are clamped to p = 0 and get density 0 further down.
    p[m] = std::sqrt(2 * mass * std::max(energy[m] - V_s, 0.0));
    // The right side takes +p and the left side -p; adding charge*A_end turns the kinetic momentum
    // into the canonical one at the end of the integral.
    k[m] = sign * p[m] + charge * A_end;
  }
  std::vector<double> density = momentum_density(series, side, weights, run.dx, V_s, k);
  // dP/dE = dP/dp * dp/dE with dp/dE = mass/p. p = 0 would divide by zero, so those energies are
  // set to 0.
  for (std::size_t m = 0; m < energy.size(); ++m) density[m] = p[m] > 0 ? density[m] * mass / p[m] : 0;
  return density;
}

}  // namespace

int energy_grid(const photoelectron_options& options, const photoelectron_run& run, std::vector<double>& energy) {
  // For example w = 0.057 gives de = 0.00114 and, by default, emin = 0.00114.
  const double de = options.de > 0 ? options.de : run.w / 50;
  const double emin = options.emin > 0 ? options.emin : de;
  const double emax = options.emax > 0 ? options.emax : std::max(10.5 * run.up, 10 * run.w);
  // The 1e-9 absorbs rounding so that an emax lying on the step is kept: emin 0.1, emax 1, de 0.1
  // gives floor(8.99999...+1e-9)+1 = 10 energies, not 9.
  const double count = std::floor((emax - emin) / de + 1e-9) + 1;
  // The test is written with negations so that a NaN bound or count fails it too.
  if (!(emax > emin) || !(count <= static_cast<double>(most_energies))) {
    error_line("Blad: nieprawidlowy zakres energii: od " + std::to_string(emin) + " do " + std::to_string(emax) +
               " co " + std::to_string(de) + " (mirelo-photoelectrons -h)\n\n");
    return 1;
  }
  energy.resize(static_cast<std::size_t>(count));
  for (std::size_t m = 0; m < energy.size(); ++m) energy[m] = emin + static_cast<double>(m) * de;
  return 0;
}

photoelectron_spectrum compute_photoelectron_spectrum(const surface_series& series, const photoelectron_run& run,
                                                      const std::vector<double>& weights,
                                                      const std::vector<double>& energy) {
  // Trailing zero weights lie past end_time, so A_end is A at the last node that enters the
  // integral.
  std::size_t last = weights.size() - 1;
  while (last > 0 && weights[last] == 0) --last;
  const double A_end = series.A[last];
  photoelectron_spectrum spectrum;
  spectrum.energy = energy;
  // The two sides are independent: the left one on a second thread.
  std::future<std::vector<double>> left = std::async(std::launch::async, [&] {
    return side_density(series, surface_side::left, run, weights, energy, A_end);
  });
  spectrum.right = side_density(series, surface_side::right, run, weights, energy, A_end);
  spectrum.left = left.get();
  spectrum.total.resize(energy.size());
  for (std::size_t m = 0; m < energy.size(); ++m) spectrum.total[m] = spectrum.right[m] + spectrum.left[m];
  spectrum.right_probability = integral(energy, spectrum.right);
  spectrum.left_probability = integral(energy, spectrum.left);
  return spectrum;
}

double slowest_arrived_energy(const photoelectron_run& run, double end_time) {
  const double flight = end_time - run.pulse_end;
  // A flight time of zero or less, or NaN, means no electron has had time to arrive, so no energy
  // counts as arrived.
  if (!(flight > 0)) return HUGE_VAL;
  // Constant speed over the distance R; the lower surface potential gives the smaller energy.
  const double p = run.R / flight;
  const double V_s = std::min(run.V_left, run.V_right);
  // Clamped at 0 when the lower potential is negative enough.
  return std::max(0.0, p * p / (2 * mass) + V_s);
}
