// The state of one simulation: the wavefunction on the space grid, the
// initial state kept for overlaps, the equation of the chosen gauge, the
// propagator of the grid's method and the time-dependent quantities of the
// current time node. Built from the wavefunction parameter file
// ("1d-psi.par"); advanced by step_forward once per time step.
#pragma once

#include <complex>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "parameter_kinds.h"
#include "quantity_sums.h"
#include "wavefunction_parameters.h"

class grid_parameters;
class equation_base;
class equation_sampler;
class text_file;
class propagator;
class run_record;
class timed_record;

// A block of complex values from malloc: nothing touches its memory until
// the grid size has been checked.
struct free_deleter {
  void operator()(void* block) const { std::free(block); }
};
using complex_array = std::unique_ptr<std::complex<double>[], free_deleter>;

// The parameter file's fields are the object's own, under the file's keys.
class wavefunction : public wavefunction_parameters {
 public:
  // Reads the parameter file, builds the equation, fills the initial state,
  // prepares the first step and writes the step-0 outputs. The caller tests
  // status (0 good, 1 failed construction). The grid must outlive the object.
  wavefunction(const grid_parameters& grid, const std::string& parameter_file_name, int message_level);
  // At level below 2 prints "Usuwanie funkcji falowej..." (no line break).
  ~wavefunction();
  wavefunction(const wavefunction&) = delete;
  wavefunction& operator=(const wavefunction&) = delete;

  void set_message_level(int level) { message_level = level; }

  // One time step (propagation.cpp): the propagator carries the state to
  // the next time node, then the snapshots due are written, the quantities
  // computed and recorded, and the propagator prepares the next step.
  // Returns the propagator's code (0 good), also kept in status.
  int step_forward();

  // Time at the current step counter, then norm, overlap and mean position.
  void get_quantities(double& time, double& norm_out, double& overlap_out, double& position_out) const;
  // Writes the current array in the wavefunction file format.
  void save_wavefunction(const std::string& name) const;
  // Closes the records kept through the run (the dipole record, the
  // time-quantities file; see run_record.h) and puts them under their
  // names; a failure sets write_failed.
  void close_records();

  // The quantities of the current array (outputs.cpp); each stores and
  // returns its value and prints it at level below 1.
  double compute_norm();
  double compute_mean_position();
  double compute_overlap();
  // Re-reads the file at every call; a missing file warns and gives 0.
  double compute_projection(const std::string& name);

  // Writers of the outputs of one time node (outputs.cpp).
  void write_plot_file(const std::string& name);  // also records last_plot_file
  void write_wavefunction_file(const std::string& name) const;
  bool write_fft_file(const std::string& name) const;  // false when N-1 is not 2^m
  void write_timed_line() const;  // the time-quantities record's line of the node
  void print_step_line() const;

  // "00007" below 10000, the plain number from there on.
  static std::string counter_text(int step);
  // True when a snapshot with this period is due at this step.
  static bool snapshot_due(int step, int period, int offset);

  int status = 0;              // 0 good; 1 failed construction; after a step the solver's code
  complex_array initial;       // psi(t=0), nodes 1..N-1; never changes after construction
  complex_array psi;           // psi at the current time node
  std::string last_plot_file;  // plot file written by the latest step, empty when none
  int N = 0;                   // node count of the grid (xdim + 1)
  int message_level = 1;
  std::string parameter_file_name;
  int step = 0;                // time node of the next state to be computed
  const grid_parameters& grid;
  std::unique_ptr<equation_base> equation;
  double norm = 0;
  double overlap = 0;
  double projection = 0;
  double mean_position = 0;

  // Failures that leave the object usable but the run worthless; the run
  // sequence checks them after construction and after every step.
  // Set by the first result file that could not be written, after its error
  // line (later failures add no line).
  mutable bool write_failed = false;
  // Set when the projection file was refused, after its error line.
  bool input_refused = false;

  // The equation's coefficients on the grid; there once the construction
  // has got past the equation.
  equation_sampler& sampler() const { return *sampler_; }

  // For the result files: the first failure of the run prints its error
  // line with the file's name; every failure sets write_failed.
  void report_write_failure(const std::string& name) const;
  // Closes a result file; on failure reports it. Returns true when the file
  // is complete under its name.
  bool finish(text_file& file, const std::string& name) const;

 private:
  int read_parameter_file();
  void print_parameter_summary() const;
  bool allocate_arrays();
  int create_equation();
  bool fill_initial_state();
  void compute_quantities();
  void write_snapshot_files();
  // Makes the run's records and hands them time node 0 (wavefunction.cpp);
  // false when one could not be created.
  bool open_records();
  // Hands the current node to a new record and adds it to the list.
  void start_record(std::unique_ptr<run_record> record);
  // Makes the propagator of the grid's method (wavefunction.cpp).
  bool create_split_operator();
  // Sum of conj(phi_i) G(x_i,t) psi_i over the interior nodes.
  std::complex<double> gauge_product(const std::complex<double>* phi) const;

  std::unique_ptr<equation_sampler> sampler_;
  // The population record takes the gauge phases of a time node from the
  // sampler, as the overlaps do.
  friend class population_record;

  // Stores and prints the quantities from the sums (quantities.cpp).
  void record_quantities(const quantity_sums& sums);
  double record_norm(long double sum);
  double record_mean_position(long double sum);
  double record_overlap(std::complex<double> S);
  std::unique_ptr<propagator> propagator_;
  // The state read for the projection: allocated with the other storage,
  // filled anew at every step.
  std::unique_ptr<std::complex<double>[]> projection_state_;
  // The records, in the order they take each time node (run_record.h).
  std::vector<std::unique_ptr<run_record>> records_;
  timed_record* timed_ = nullptr;  // the time-quantities record, in records_
};
