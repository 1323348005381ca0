// The population record of a run ("1d-populations.dat"): at every time node
// t and |<n|psi(t)>|^2 for the K lowest eigenstates of the grid's own
// field-free Hamiltonian (grid_eigenstates.h), with 17 significant digits.
// In the velocity gauge psi is taken with the gauge phase G(x,t), as the
// overlaps take it, so the populations are those of the length gauge.
//
// Like "1d-timed.dat" the file is written whole at the first time node and
// then kept open, each later line handed over whole, so that a run that
// ends early leaves whole lines under the name.
#pragma once

#include <memory>
#include <vector>

#include "run_record.h"

class text_file;
class wavefunction;

class population_record : public run_record {
 public:
  // When the wavefunction's zapis_populacji is positive: finds the states,
  // writes the header and the line of the current time node into record.
  // record stays empty for 0. Returns false after an error line when the
  // states cannot be had or the file cannot be written (write_failed then
  // marks the run).
  static bool open(const wavefunction& wave, std::unique_ptr<population_record>& record);
  ~population_record() override;
  population_record(const population_record&) = delete;
  population_record& operator=(const population_record&) = delete;

  // The line of the wavefunction's current time node. A failed write is
  // reported once and marks write_failed; later lines are dropped.
  void write(const wavefunction& wave) override;
  // Puts the record under its name; false (after marking the run) when it
  // is not complete there.
  bool close(const wavefunction& wave) override;

  // |<n|G psi>|^2 for the record's states, at the wavefunction's current
  // time node.
  std::vector<double> populations(const wavefunction& wave) const;

 private:
  population_record(int count, int nodes, std::vector<double> states);
  void put_line(const wavefunction& wave, text_file& file) const;
  void note_failure(const wavefunction& wave);

  int count_, nodes_;
  std::vector<double> states_;  // row-major count x nodes
  std::unique_ptr<text_file> file_;
  bool failed_ = false;
};
