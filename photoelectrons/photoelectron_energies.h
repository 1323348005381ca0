// The photoelectron spectrum dP/dE of the electrons that left through the
// two surfaces, on an even grid of final energies.
#pragma once

#include <vector>

#include "photoelectron_options.h"
#include "photoelectron_run.h"
#include "surface_series.h"

struct photoelectron_spectrum {
  std::vector<double> energy, right, left, total;
  // Integrals of dP/dE over the energies (trapezoid).
  double right_probability = 0, left_probability = 0;
};

// The energies the options ask for, with the defaults filled in: de = w/50,
// emin = de, emax = the larger of 10.5 Up and 10 w. Result 1 after an
// error line when the range is empty or holds more than a million energies.
int energy_grid(const photoelectron_options& options, const photoelectron_run& run, std::vector<double>& energy);

// A final energy E at infinity belongs to the momentum p at a surface with
// p^2/2 = E - V_s there, and to the canonical momentum k = p + q A(end).
// dP/dE = |b(k)|^2 / (2 pi |p|).
photoelectron_spectrum compute_photoelectron_spectrum(const surface_series& series, const photoelectron_run& run,
                                                      const std::vector<double>& weights,
                                                      const std::vector<double>& energy);

// The lowest energy whose electrons, leaving the atom when the pulse ends,
// reach the surface by end_time (0 when all of them can; infinity when the
// pulse has not ended by then).
double slowest_arrived_energy(const photoelectron_run& run, double end_time);
