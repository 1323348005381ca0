// mirelo-photoelectrons' command line:
//   mirelo-photoelectrons [-h] [--emin E] [--emax E] [--de dE]
//                         [--end t] [--window T] [--ip Ip]
#pragma once

#include <ostream>

struct photoelectron_options {
  // Energy range and step; 0 takes the defaults from the laser (see help).
  double emin = 0, emax = 0, de = 0;
  // The time integral ends at the node nearest end_time (the record's end
  // when not given); its last `window` is faded out by cos^2 (one period
  // of the field when not given).
  double end_time = 0;
  bool end_given = false;
  double window = 0;
  bool window_given = false;
  bool ip_given = false;
  double ip = 0;
  bool help = false;
};

// Reads the arguments after the program name; "--de=0.01" is the same as
// "--de 0.01". Returns 0, or 1 after an error line naming the argument that
// is unknown, lacks its value or has a wrong one (negative, not a number).
int parse_photoelectron_options(int argc, const char* const* argv, photoelectron_options& options);

void print_photoelectron_help(std::ostream& out);
