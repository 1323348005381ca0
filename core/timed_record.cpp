/*
 * Writes the time-quantities file. When no file is kept open, a text_file is created at step 0 or
 * appended later. It gets the header (at step 0) and the node's line, is finished, and is then
 * reopened in append mode and kept. Later steps add a line and commit it. A failed commit drops
 * the kept file, so the next step takes the reopen path.
 */
#include "timed_record.h"

#include "file_names.h"
#include "grid_parameters.h"
#include "messages.h"
#include "wavefunction.h"

namespace {

void put_values(text_file& file, const wavefunction& wave) {
  file.number(static_cast<double>(wave.grid.t(wave.step))) << "  ";
  file.number(wave.norm) << "  ";
  // The projection column appears only together with its header entry.
  if (wave.rzutuj_na_plik != 0) file.number(wave.projection) << "  ";
  file.number(wave.overlap) << "  ";
  file.number(wave.mean_position) << "\n";
}

}  // namespace

void timed_record::write(const wavefunction& wave) {
  const std::string& name = file_name(timed_file_name);
  if (wave.step != 0 && file_) {
    // One write per step into the file kept open since step 0, each line
    // handed over whole, so that an interrupted run leaves whole lines.
    put_values(*file_, wave);
    if (file_->commit()) return;
    file_.reset();
    wave.report_write_failure(name);
    return;
  }
  file_.reset();
  text_file file(name, wave.step == 0 ? text_file::mode::create : text_file::mode::append);
  if (wave.step == 0) {
    file << "#Wielkosci zalezne od czasu\n#\n#t  norma  ";
    if (wave.rzutuj_na_plik != 0) file << "|<plik|t>|^2  ";
    file << "|<0|t>|^2  <x>\n";
  }
  put_values(file, wave);
  if (!wave.finish(file, name) || wave.write_failed) return;
  file_ = std::make_unique<text_file>(name, text_file::mode::append);
}

bool timed_record::close(const wavefunction& wave) {
  if (!file_) return true;
  const bool whole = wave.finish(*file_, file_name(timed_file_name));
  file_.reset();
  return whole;
}

void step_line_record::write(const wavefunction& wave) {
  if (shows_startup(wave.message_level)) wave.print_step_line();
}
