// The surface record of a run ("1d-surface.dat") read back: the columns of
// every time node, with psi and its slope as complex numbers.
#pragma once

#include <complex>
#include <string>
#include <vector>

struct surface_series {
  std::vector<double> t, A, integral_A;
  // Velocity-gauge psi and dpsi/dx at -R (left) and +R (right), normalised
  // to a plain sum over the grid like every wavefunction of the run.
  std::vector<std::complex<double>> left, left_slope, right, right_slope;
  double dt = 0;  // the uniform time step of the record
  std::size_t size() const { return t.size(); }
};

// The fewest time nodes a time integral is taken over.
constexpr std::size_t fewest_surface_nodes = 3;

// Reads the record. A missing file, a line that does not hold eleven
// numbers, fewer than fewest_surface_nodes nodes and time nodes that are not
// evenly spaced give an error line naming the file and result 1.
int read_surface_series(const std::string& name, surface_series& series);
