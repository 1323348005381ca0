/*
 * Sets up and runs a one-dimensional soft-core atom in a laser pulse for the photoelectron tests,
 * then turns the results into energy spectra in two ways. atom_in_pulse::write puts its fields
 * into the three working parameter files; run writes them, steps the wavefunction through every
 * time step and returns the final psi. surface_spectrum reads the run's surface series from
 * 1d-surface.dat and integrates it into right and left spectra. grid_bound_states and
 * momentum_spectrum instead remove the bound states from the final psi and Fourier transform what
 * is left. window_integral applies the trapezoid rule over an energy window.
 */
#include "photoelectron_fixture.h"

#include <cmath>
#include <fstream>
#include <iomanip>
#include <memory>

#include "grid_parameters.h"
#include "photoelectron_run.h"
#include "photoelectron_energies.h"
#include "surface_flux.h"
#include "surface_series.h"
#include "tridiagonal_eigenstates.h"
#include "wavefunction.h"

namespace {

constexpr double pi = 3.141592653589793;

// Node count over [-half_width, half_width]: for example, half_width 100 and dx 0.2 give 1000
// intervals and 1001 points; lround absorbs rounding in the ratio.
int points(const atom_in_pulse& atom) { return static_cast<int>(std::lround(2 * atom.half_width / atom.dx)) + 1; }

// Uses depth 1 and a squared width of 2, the -1 and sqrt(2) that write() gives the potential.
double soft_core_potential(double x) { return -1 / std::sqrt(x * x + 2); }

}  // namespace

void atom_in_pulse::write() const {
  // setprecision(17) lets each double survive the round trip through text; the step count is
  // duration / dt rounded, starting from time 0.
  std::ofstream grid("1d-grid.par");
  grid << std::setprecision(17) << "1\n" << points(*this) << " " << -half_width << " " << half_width << "\n"
       << std::lround(duration / dt) << " 0 " << dt << "\n";
  std::ofstream eq("1d-eq.par");
  // The seventh line holds absorber type, strength and width; the type is 1 only for a positive
  // absorber, whose value becomes the width, with a strength of 1.
  eq << std::setprecision(17) << "1\n2 -1 " << std::sqrt(2.0) << "\n0 " << Eo << " " << w << " 0 0\n0 0 0\n2 " << T1
     << " 0\n0\n" << (absorber > 0 ? 1 : 0) << " 1 " << absorber << "\n0 1 1\n0\n0 0\n0\n";
  // The optional last line is written only for a non-negative pulse_from_A; a negative value
  // leaves the file without it.
  if (pulse_from_A >= 0) eq << "brak brak " << pulse_from_A << "\n";
  std::ofstream psi("1d-psi.par");
  // Initial-state type 3, with the gauge taken from the field; an extra line carrying R follows
  // the usual six.
  psi << std::setprecision(17) << "1\n3 brak\n0 1 0 1\n0 0 0 0\n" << gauge << "\n0 brak\n0 " << R << "\n";
}

std::vector<std::complex<double>> atom_in_pulse::run() const {
  write();
  grid_parameters grid("1d-grid.par", 2);
  wavefunction wave(grid, "1d-psi.par", 2);
  EXPECT_EQ(wave.status, 0);
  // Each step's result is checked, but stepping goes on after a failure; close_records runs before
  // wave goes out of scope.
  for (int j = 1; j <= grid.tdim; ++j) EXPECT_EQ(wave.step_forward(), 0);
  wave.close_records();
  return std::vector<std::complex<double>>(wave.psi.get(), wave.psi.get() + wave.N);
}

side_spectra surface_spectrum(const std::vector<double>& energy, double window) {
  photoelectron_run run;
  photoelectron_options options;
  EXPECT_EQ(read_photoelectron_run(options, run), 0);
  surface_series series;
  EXPECT_EQ(read_surface_series("1d-surface.dat", series), 0);
  // The series must not be empty, because its last time t.back() bounds the weights.
  const auto weights = time_integral_weights(series, series.t.back(), window);
  const photoelectron_spectrum spectrum = compute_photoelectron_spectrum(series, run, weights, energy);
  return {spectrum.right, spectrum.left};
}

bound_states grid_bound_states(const atom_in_pulse& atom, int most) {
  const int n = points(atom);
  std::vector<double> V(n);
  for (int i = 0; i < n; ++i) V[i] = soft_core_potential(-atom.half_width + i * atom.dx);
  std::vector<double> energies, states;
  EXPECT_EQ(tridiagonal_eigenstates(V.data(), n, atom.dx, most, energies, states), 0);
  bound_states bound;
  // Only the leading run of negative energies is kept, stopping at the first non-negative one, so
  // there are at most `most` states; state s occupies [s*n, (s+1)*n) of the flat states vector.
  for (std::size_t s = 0; s < energies.size() && energies[s] < 0; ++s) {
    bound.energy.push_back(energies[s]);
    bound.state.emplace_back(states.begin() + static_cast<std::ptrdiff_t>(s) * n,
                             states.begin() + static_cast<std::ptrdiff_t>(s + 1) * n);
  }
  return bound;
}

side_spectra momentum_spectrum(const atom_in_pulse& atom, const std::vector<std::complex<double>>& psi,
                               const bound_states& bound, const std::vector<double>& energy, double& bound_population) {
  const int n = points(atom);
  // The grid's nodes start at index 1 of psi, so psi must hold at least points + 1 values.
  std::vector<std::complex<double>> free(psi.begin() + 1, psi.begin() + 1 + n);
  bound_population = 0;
  for (const auto& state : bound.state) {
    std::complex<double> overlap = 0;
    for (int i = 0; i < n; ++i) overlap += state[i] * free[i];
    bound_population += std::norm(overlap);
    // Each overlap is taken against the already reduced free part before it is subtracted, and its
    // squared modulus is added to bound_population.
    for (int i = 0; i < n; ++i) free[i] -= overlap * state[i];
  }
  side_spectra spectra{std::vector<double>(energy.size()), std::vector<double>(energy.size())};
  for (std::size_t m = 0; m < energy.size(); ++m) {
    // k = sqrt(2E); energies must be positive, because at E = 0 both k and the scale below divide
    // by zero.
    const double k = std::sqrt(2 * energy[m]);
    std::complex<double> right = 0, left = 0;
    // exp(-i k x) turned node by node.
    const std::complex<double> turn = std::polar(1.0, -k * atom.dx);
    // The phase starts at exp(+i k half_width), which is exp(-i k x) at x = -half_width; each turn
    // advances x by dx.
    std::complex<double> phase = std::polar(1.0, k * atom.half_width);
    for (int i = 0; i < n; ++i) {
      right += free[i] * phase;
      // The conjugate phase exp(+i k x) picks out the left-moving component.
      left += free[i] * std::conj(phase);
      phase *= turn;
    }
    const double scale = atom.dx / (2 * pi) / k;  // |phi(k)|^2 dk/dE, phi normalised over x
    spectra.right[m] = std::norm(right) * scale;
    spectra.left[m] = std::norm(left) * scale;
  }
  return spectra;
}

// Only intervals lying wholly inside [from, to] count; for example, energies 0.1, 0.2, 0.3 with a
// window from 0.15 to 0.3 add only the 0.2 to 0.3 interval.
double window_integral(const std::vector<double>& energy, const std::vector<double>& density, double from, double to) {
  double sum = 0;
  for (std::size_t m = 1; m < energy.size(); ++m) {
    if (energy[m - 1] >= from && energy[m] <= to) sum += (energy[m] - energy[m - 1]) * (density[m] + density[m - 1]) / 2;
  }
  return sum;
}
