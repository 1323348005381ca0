// The time-quantities file ("1d-timed.dat"): a header at step 0, then one
// line per time node with t, the norm, the projection (when it is on), the
// overlap with the initial state and the mean position.
#pragma once

#include <memory>

#include "run_record.h"
#include "text_file.h"

class timed_record final : public run_record {
 public:
  void write(const wavefunction& wave) override;
  bool close(const wavefunction& wave) override;

 private:
  // Kept open after step 0 for the lines of the later steps: opening,
  // checking and closing the file at every step would cost more than the
  // step itself on small grids.
  std::unique_ptr<text_file> file_;
};

// The run's line on the message stream for each node (below level 2).
class step_line_record final : public run_record {
 public:
  void write(const wavefunction& wave) override;
  bool close(const wavefunction&) override { return true; }
};
