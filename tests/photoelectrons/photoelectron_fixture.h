// Test support for photoelectron spectra: the soft-core atom (V = -1/sqrt(x^2
// + 2), Ip = 0.5) in a four-cycle sin^2 pulse at 400 nm, run through the
// core, and an independent spectrum of the same run from its final state.
#pragma once

#include <complex>
#include <string>
#include <vector>

#include "wave_fixture.h"

struct atom_in_pulse {
  double w = 0.114, Eo = 0.0755;
  double T1 = 2 * 2 * 3.141592653589793 / 0.114;  // two cycles up, two down
  double half_width = 99.9, dx = 0.2;
  double duration = 470, dt = 0.05;
  double R = 30;          // 0: no surface record
  double absorber = 8;    // Kosloff width; 0: none
  int gauge = 0;          // 0 length, 1 velocity
  int pulse_from_A = -1;  // the pole_z_A token; left out when negative

  // Writes the three parameter files into the current directory.
  void write() const;
  // Runs them; returns the final state (nodes 1..xdim, element 0 unused).
  std::vector<std::complex<double>> run() const;
};

// Spectrum on the given energies, right and left.
struct side_spectra {
  std::vector<double> right, left;
};

// The surface-flux spectrum of the run in the current directory, the last
// `window` of the time integral faded out.
side_spectra surface_spectrum(const std::vector<double>& energy, double window = 0);

// The bound states (energy below 0) of the grid's field-free Hamiltonian
// -1/2 (second difference) + V, as the run propagates it, from LAPACK:
// values and unit vectors over the nodes 1..xdim.
struct bound_states {
  std::vector<double> energy;
  std::vector<std::vector<double>> state;
};
bound_states grid_bound_states(const atom_in_pulse& atom, int most);

// The final state with the bound states projected out, in momentum space:
// dP/dE = |phi(k)|^2 / |k| for k > 0 (right) and k < 0 (left).
side_spectra momentum_spectrum(const atom_in_pulse& atom, const std::vector<std::complex<double>>& psi,
                               const bound_states& bound, const std::vector<double>& energy, double& bound_population);

// The integral of a spectrum over [from, to] (trapezoid on the energies).
double window_integral(const std::vector<double>& energy, const std::vector<double>& density, double from, double to);
