// The sums of the quantities of one state that a propagator may take while it
// writes the state, so that the run need not pass over the grid again: the
// norm, the mean position and the overlap with the initial state, each a
// plain sum over the interior nodes in extended precision from the first node
// to the last.
#pragma once

#include <complex>

struct quantity_sums {
  bool summed = false;  // false: the propagator left the sums to the run
  long double norm = 0, position = 0, overlap_re = 0, overlap_im = 0;

  // Adds node value f at position x; term is conj(psi0) G f, the node's part
  // of the overlap.
  void add(double x, std::complex<double> f, std::complex<double> term) {
    const double density = std::norm(f);
    norm += density;
    position += x * density;
    overlap_re += term.real();
    overlap_im += term.imag();
  }
};
