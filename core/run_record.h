// A record that a run keeps through its time nodes: a result file written a
// line (or a block) per node, or the run's line on the message stream.
//
// The wavefunction holds its records in a list, made where the run is
// assembled (wavefunction.cpp, open_records). After every time node (step 0
// included) the run computes the node's quantities (norm, mean_position,
// overlap, projection, all public members of the wavefunction) and then
// hands the node to each record in list order:
//   write(wave)   the record's part of node wave.step;
// at the end of a run that goes on to report its result, close_records
// calls, in list order,
//   close(wave)   completes the file under its final name.
// A run that ends early destroys its records (last added first) without
// close; a record's destructor then leaves whole lines only, or nothing.
//
// Files are written through text_file (temporary name, renamed when whole).
// A record that fails reports it with wave.report_write_failure(name): the
// first failure of the run prints the error line and sets write_failed, and
// the run then ends with status 1.
//
// A new result file is a class deriving from run_record, created and added
// with add_record in open_records.
#pragma once

class wavefunction;

class run_record {
 public:
  virtual ~run_record() = default;
  virtual void write(const wavefunction& wave) = 0;
  // True when the record is complete under its name (or has no file).
  virtual bool close(const wavefunction& wave) = 0;
};
