// What the photoelectron spectrum takes from the run's parameter files:
// the grid step (the record's normalisation), the laser, the surfaces and
// the potential there, the end of the pulse and the ionisation potential.
#pragma once

#include "photoelectron_options.h"

struct photoelectron_run {
  double dx = 0;
  double w = 0, Eo = 0, up = 0;   // frequency, amplitude, Eo^2/(4 w^2)
  bool ip_known = false;
  double ip = 0;
  double R = 0;                   // the surfaces at -R and +R
  double V_left = 0, V_right = 0; // V(-R), V(+R)
  double pulse_end = 0;           // when the envelope has ended (infinity: never)
  // The ATI peak n w - Ip - Up.
  double peak(int n) const { return n * w - ip - up; }
};

// Reads the grid, equation and wavefunction files named in the file-name
// table. A file the core's readers reject, w = 0 and a wavefunction file
// without surfaces (powierzchnia_R 0) are errors: result 1 after the error
// line. An initial state without a known energy leaves ip_known false.
int read_photoelectron_run(const photoelectron_options& options, photoelectron_run& run);
