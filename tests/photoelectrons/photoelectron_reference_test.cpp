// Photoelectron spectra of the soft-core atom from the surface record,
// checked against physics that does not go through the surface: the final
// state of a run on a box that holds every electron, the conservation of
// probability, the photon energies and gauge invariance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core_capture.h"
#include "photoelectron_fixture.h"

namespace {

std::vector<double> energies(double from, double to, double step) {
  std::vector<double> energy;
  for (int m = 0; from + m * step <= to + 1e-12; ++m) energy.push_back(from + m * step);
  return energy;
}

std::vector<double> sum(const side_spectra& s) {
  std::vector<double> total(s.right.size());
  for (std::size_t m = 0; m < total.size(); ++m) total[m] = s.right[m] + s.left[m];
  return total;
}

// Energies of the local maxima of a spectrum above `from` that stand above
// `share` of its highest point there.
std::vector<double> peaks_above(const std::vector<double>& energy, const std::vector<double>& density, double from,
                                double share) {
  double top = 0;
  for (std::size_t m = 0; m < energy.size(); ++m)
    if (energy[m] >= from) top = std::max(top, density[m]);
  std::vector<double> peaks;
  for (std::size_t m = 1; m + 1 < energy.size(); ++m) {
    if (energy[m] >= from && density[m] >= share * top && density[m] > density[m - 1] && density[m] >= density[m + 1])
      peaks.push_back(energy[m]);
  }
  return peaks;
}

double relative_difference(double value, double reference) { return std::fabs(value - reference) / reference; }

// The run on a small grid with absorbers and the surface record, against
// the same atom and pulse on a box of +-600 without absorbers: its final
// state with the bound states of the grid's Hamiltonian projected out, in
// momentum space. The ATI peaks above the lowest, where the long-range tail
// of the potential matters least, agree to the right and to the left; the
// whole spectrum holds what left the bound states.
TEST(PhotoelectronSpectrum, AgreesWithTheFinalStateOfALargeBox) {
  core_capture capture;
  const std::vector<double> energy = energies(0.001, 3.0, 0.001);
  const atom_in_pulse small;
  small.run();
  const side_spectra flux = surface_spectrum(energy);

  atom_in_pulse big = small;
  big.half_width = 599.9;
  big.absorber = 0;
  big.R = 0;
  const auto psi = big.run();
  const bound_states bound = grid_bound_states(big, 80);
  ASSERT_GT(bound.energy.size(), 5u);
  EXPECT_NEAR(bound.energy[0], -0.5, 0.001);
  double bound_population = 0;
  const side_spectra reference = momentum_spectrum(big, psi, bound, energy, bound_population);

  const std::vector<double> main = peaks_above(energy, sum(reference), 0.1, 0.3);
  ASSERT_GE(main.size(), 2u);
  const double half = small.w / 2;
  for (const double c : main) {
    const double right = window_integral(energy, reference.right, c - half, c + half);
    const double left = window_integral(energy, reference.left, c - half, c + half);
    EXPECT_LT(relative_difference(window_integral(energy, flux.right, c - half, c + half), right), 0.05) << "peak " << c;
    EXPECT_LT(relative_difference(window_integral(energy, flux.left, c - half, c + half), left), 0.05) << "peak " << c;
  }
  const double ionised = window_integral(energy, sum(flux), 0, 3);
  EXPECT_GT(1 - bound_population, 0.2);
  EXPECT_LT(relative_difference(ionised, 1 - bound_population), 0.02) << "bound " << bound_population;
}

// With the pulse defined by its vector potential, the length and the
// velocity gauge describe one pulse: one spectrum, side by side. (The
// velocity gauge's drift term needs the finer grid for 2 %.)
TEST(PhotoelectronSpectrum, BothGaugesGiveOneSpectrumForAPulseDefinedByA) {
  core_capture capture;
  const std::vector<double> energy = energies(0.001, 1.5, 0.001);
  atom_in_pulse length;
  length.pulse_from_A = 1;
  length.dx = 0.1;
  length.half_width = 99.95;
  length.run();
  const side_spectra L = surface_spectrum(energy);
  atom_in_pulse velocity = length;
  velocity.gauge = 1;
  velocity.run();
  const side_spectra V = surface_spectrum(energy);

  const std::vector<double> main = peaks_above(energy, sum(L), 0.1, 0.3);
  ASSERT_GE(main.size(), 2u);
  const double half = length.w / 2;
  for (const double c : main) {
    for (const auto side : {&side_spectra::right, &side_spectra::left}) {
      const double l = window_integral(energy, L.*side, c - half, c + half);
      const double v = window_integral(energy, V.*side, c - half, c + half);
      EXPECT_LT(relative_difference(l, v), 0.02) << "peak " << c;
    }
  }
}

// One photon above the threshold, in a long weak pulse: the electrons leave
// with w - Ip - Up, and the second (ATI) peak lies one photon higher, on
// both sides. A wrong energy scale, a missing potential at the surface
// (0.033 here) or a wrong Volkov phase moves them.
TEST(PhotoelectronSpectrum, PeaksLieAtTheirPhotonNumbers) {
  core_capture capture;
  atom_in_pulse atom;
  atom.w = 0.8;
  atom.Eo = 0.05;
  atom.T1 = 15 * 2 * 3.141592653589793 / atom.w;  // thirty cycles
  atom.duration = 2 * atom.T1 + 80;
  atom.run();
  const std::vector<double> energy = energies(0.05, 1.5, 0.0005);
  const side_spectra spectra = surface_spectrum(energy);
  const double Ip = 0.5, Up = atom.Eo * atom.Eo / (4 * atom.w * atom.w);
  for (const auto side : {&side_spectra::right, &side_spectra::left}) {
    for (const int n : {1, 2}) {
      const double expected = n * atom.w - Ip - Up;
      std::size_t best = 0;
      for (std::size_t m = 0; m < energy.size(); ++m) {
        if (std::fabs(energy[m] - expected) < 0.2 && (spectra.*side)[m] > (spectra.*side)[best]) best = m;
      }
      // The two-photon line is skewed towards lower energies by its matrix
      // element, which falls steeply across the line.
      EXPECT_NEAR(energy[best], expected, n == 1 ? 0.005 : 0.025) << "photons " << n;
    }
  }
}

}  // namespace
