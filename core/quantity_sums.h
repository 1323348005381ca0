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
};
