/*
 * Records, at each time node, the squared overlaps of psi with the grid's lowest eigenstates. open
 * finds the states once, writes the header and the first line through a text_file that it closes,
 * and then reopens the file for appending. write adds one committed line per node, and close
 * finishes the file. After a failed commit failed_ is set and the file is dropped.
 */
#include "population_record.h"

#include <complex>
#include <sstream>

#include "equation_base.h"
#include "equation_sampler.h"
#include "file_names.h"
#include "grid_eigenstates.h"
#include "grid_parameters.h"
#include "messages.h"
#include "text_file.h"
#include "wavefunction.h"

namespace {

// 17 significant digits are enough to read each double back unchanged.
constexpr int full_digits = 17;

std::string header(const wavefunction& wave, int count) {
  std::ostringstream text;
  text << "#Obsadzenia stanow wlasnych siatki (" << wave.equation->label << ")\n#";
  wave.grid.write_summary_line(text);
  text << "#\n#t";
  for (int n = 1; n <= count; ++n) text << "  |<" << n << "|t>|^2";
  text << "\n";
  return text.str();
}

}  // namespace

population_record::population_record(int count, int nodes, std::vector<double> states)
    : count_(count), nodes_(nodes), states_(std::move(states)) {}

population_record::~population_record() = default;

bool population_record::open(const wavefunction& wave, std::unique_ptr<population_record>& record) {
  // record is emptied first, so every false return leaves it empty; a count of zero or less asks
  // for no record.
  record.reset();
  const int count = wave.zapis_populacji;
  if (count <= 0) return true;
  std::vector<double> energies, states;
  if (grid_eigenstates(wave.grid, *wave.equation, count, energies, states) != 0) {
    error_line_with_file("Blad: nie mozna wyznaczyc " + std::to_string(count) + " stanow wlasnych siatki",
                         wave.parameter_file_name);
    return false;
  }
  if (shows_summary(wave.message_level)) {
    message_stream() << "Obsadzenia " << count << " stanow wlasnych siatki zapisywane do pliku: "
                     << file_name(population_file_name) << "\n";
  }
  std::unique_ptr<population_record> opened(new population_record(count, wave.grid.xdim(), std::move(states)));
  const std::string& name = file_name(population_file_name);
  text_file first(name);
  first << header(wave, count);
  opened->put_line(wave, first);
  // The header and the first line stand whole under the name before appending starts.
  if (!first.close()) {
    wave.report_write_failure(name);
    return false;
  }
  opened->file_ = std::make_unique<text_file>(name, text_file::mode::append);
  record = std::move(opened);
  return true;
}

std::vector<double> population_record::populations(const wavefunction& wave) const {
  // psi with the gauge phase of this time node, then one sum per state.
  equation_sampler& sampler = *wave.sampler_;
  const std::complex<double>* G =
      sampler.unit_gauge_phase() ? nullptr : sampler.gauge_phases(static_cast<double>(wave.grid.t(wave.step)));
  std::vector<std::complex<double>> phased(static_cast<std::size_t>(nodes_));
  // psi and the gauge phases are indexed from 1, while phased is indexed from 0, with one entry
  // per node.
  for (int i = 1; i <= nodes_; ++i) phased[static_cast<std::size_t>(i - 1)] = G ? G[i] * wave.psi[i] : wave.psi[i];
  std::vector<double> result(static_cast<std::size_t>(count_));
  for (int n = 0; n < count_; ++n) {
    const double* state = states_.data() + static_cast<std::size_t>(n) * static_cast<std::size_t>(nodes_);
    // The states are real, so the overlap's real and imaginary parts are summed separately in long
    // double; for example, state (0.6, 0.8) with psi (0.6, 0.8i) gives re 0.36, im 0.64 and
    // population 0.5392.
    long double re = 0, im = 0;
    for (std::size_t i = 0; i < phased.size(); ++i) {
      re += state[i] * phased[i].real();
      im += state[i] * phased[i].imag();
    }
    result[static_cast<std::size_t>(n)] = static_cast<double>(re * re + im * im);
  }
  return result;
}

void population_record::put_line(const wavefunction& wave, text_file& file) const {
  file.number(static_cast<double>(wave.grid.t(wave.step)), full_digits);
  for (const double p : populations(wave)) {
    file << "  ";
    file.number(p, full_digits);
  }
  file << "\n";
}

void population_record::write(const wavefunction& wave) {
  if (failed_ || !file_) return;
  put_line(wave, *file_);
  if (!file_->commit()) note_failure(wave);
}

void population_record::note_failure(const wavefunction& wave) {
  failed_ = true;
  // The file is dropped before the report, so later write calls return at once and close returns
  // false.
  file_.reset();
  wave.report_write_failure(file_name(population_file_name));
}

bool population_record::close(const wavefunction& wave) {
  if (failed_) return false;
  if (!file_) return true;
  const bool whole = file_->close();
  // The file is let go whether or not the close succeeded.
  file_.reset();
  if (!whole) note_failure(wave);
  return whole;
}
