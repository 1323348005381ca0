#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core_capture.h"
#include "photoelectron_fixture.h"

namespace {

std::vector<double> energies(double from, double to, double step) {
  std::vector<double> energy;
  for (double E = from; E <= to + 1e-12; E += step) energy.push_back(E);
  return energy;
}

// Centres of the peaks of a spectrum that stand above a tenth of its
// highest point.
std::vector<double> main_peaks(const std::vector<double>& energy, const std::vector<double>& density) {
  const double top = *std::max_element(density.begin(), density.end());
  std::vector<double> peaks;
  for (std::size_t m = 1; m + 1 < energy.size(); ++m) {
    if (density[m] >= 0.1 * top && density[m] > density[m - 1] && density[m] >= density[m + 1])
      peaks.push_back(energy[m]);
  }
  return peaks;
}

TEST(PhotoelectronSpectrum, Explore) {
  core_capture capture;
  const std::vector<double> energy = energies(0.002, 1.6, 0.002);
  atom_in_pulse small;
  small.run();
  const side_spectra flux = surface_spectrum(energy);
  atom_in_pulse big = small;
  big.half_width = 599.9;
  big.absorber = 0;
  big.R = 0;
  const auto psi = big.run();
  const bound_states bound = grid_bound_states(big, 80);
  double bound_population = 0;
  const side_spectra reference = momentum_spectrum(big, psi, bound, energy, bound_population);
  std::printf("bound states %zu, E0 %g, population %g\n", bound.energy.size(), bound.energy[0], bound_population);
  std::printf("flux integral %g + %g; reference %g + %g\n", window_integral(energy, flux.right, 0, 9),
              window_integral(energy, flux.left, 0, 9), window_integral(energy, reference.right, 0, 9),
              window_integral(energy, reference.left, 0, 9));
  std::vector<double> total(energy.size());
  for (std::size_t m = 0; m < energy.size(); ++m) total[m] = reference.right[m] + reference.left[m];
  for (double c : main_peaks(energy, total)) {
    const double a = c - 0.057, b = c + 0.057;
    std::printf("peak %g: right %g / %g  left %g / %g\n", c, window_integral(energy, flux.right, a, b),
                window_integral(energy, reference.right, a, b), window_integral(energy, flux.left, a, b),
                window_integral(energy, reference.left, a, b));
  }
  for (std::size_t m = 0; m < energy.size(); m += 10)
    std::printf("%g %g %g %g %g\n", energy[m], flux.right[m], reference.right[m], flux.left[m], reference.left[m]);
}

}  // namespace
