// Reading the time-quantities file of a run ("1d-timed.dat"): one data line
// per time node with t, the norm, the projection on a file's state (only
// when it was switched on), |<0|t>|^2 and <x>.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct time_quantities {
  bool has_projection = false;
  std::vector<double> t, norm, projection, overlap, mean_x;  // projection empty without it
  std::size_t size() const { return t.size(); }
};

enum class time_quantities_fault {
  none,
  missing,      // the file cannot be opened
  bad_number,   // a field of a data line is not a number
  bad_columns,  // a data line without four or five numbers, or a count unlike the first line's
};

struct time_quantities_reading {
  time_quantities_fault fault = time_quantities_fault::none;
  std::size_t data_line = 0;  // the faulty line among the data lines, from 1
  bool last_line = false;     // bad_columns on the last data line (a run cut short)
};

// Reads every data line into quantities (emptied first). On a fault the
// lines before the faulty one stay read.
time_quantities_reading read_time_quantities(const std::string& name, time_quantities& quantities);
