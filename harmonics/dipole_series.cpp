/*
 * Loads the time column and one chosen value column of the dipole record into a series with a
 * start time and an equal step. It returns 0, or 1 after an error line naming the file.
 */
#include "dipole_series.h"

#include <cmath>

#include "dipole_record_reader.h"
#include "messages.h"

namespace {

int bad_file(const std::string& text, const std::string& name) {
  error_line_with_file(text, name);
  return 1;
}

}  // namespace

int read_dipole_series(const std::string& name, dipole_column column, dipole_series& series) {
  dipole_record record;
  const dipole_record_reading reading = read_dipole_record(name, record);
  if (reading.fault == dipole_record_fault::missing) {
    return bad_file(
        "Blad: brak pliku przyspieszenia dipolowego (zapisuje go przebieg z d_save = 1 w pliku parametrow rownania)!",
        name);
  }
  if (reading.fault == dipole_record_fault::short_line) {
    return bad_file("Blad: niepelny wiersz " + std::to_string(reading.line) + " pliku przyspieszenia dipolowego!",
                    name);
  }
  const std::vector<double>& times = record.columns[time_column];
  series.values = record.columns[column];
  if (times.size() < minimum_time_nodes) {
    return bad_file("Blad: za malo wezlow czasowych w pliku przyspieszenia dipolowego (" +
                        std::to_string(times.size()) + ", potrzeba co najmniej " +
                        std::to_string(minimum_time_nodes) + ")!",
                    name);
  }
  series.t0 = times.front();
  // The step is the mean over the whole record. For example, 21 nodes at 0, 0.1, ..., 2.0 give dt
  // = 2.0 / 20 = 0.1, and the loop below then checks each node against t0 + j dt to within 1e-6 of
  // a step.
  series.dt = (times.back() - times.front()) / static_cast<double>(times.size() - 1);
  // The transform assumes equal steps: a record glued from two runs, or one
  // with lines missing, would give a wrong frequency axis.
  for (std::size_t j = 0; j < times.size(); ++j) {
    // !(dt > 0) also rejects a NaN step or times that fall.
    if (!(series.dt > 0) || !(std::fabs(times[j] - (series.t0 + j * series.dt)) <= 1e-6 * series.dt)) {
      return bad_file("Blad: nierowne kroki czasowe w pliku przyspieszenia dipolowego!", name);
    }
  }
  return 0;
}
