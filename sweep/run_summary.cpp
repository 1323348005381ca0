/*
 * Reads the per-time quantities that a run wrote and reduces them to a summary: the final norm,
 * overlap and mean x, plus the largest |mean x| over all lines. A missing file, a damaged line, or
 * fewer lines than expected makes the read fail with a message. grid_time_steps reads the tdim
 * token from a grid parameter file.
 */
#include "run_summary.h"

#include <cmath>
#include <sstream>

#include "parameter_table.h"
#include "parameter_text.h"
#include "text_file.h"
#include "time_quantities_file.h"

namespace fs = std::filesystem;

bool read_run_summary(const fs::path& file, long expected_lines, run_summary& summary, std::string& error) {
  // The summary is reset first. After a failed read, lines holds the count that was read and every
  // other field is zero.
  summary = run_summary{};
  time_quantities quantities;
  const time_quantities_reading reading = read_time_quantities(file.string(), quantities);
  summary.lines = static_cast<long>(quantities.size());
  switch (reading.fault) {
    case time_quantities_fault::missing: error = "brak pliku " + file.string(); return false;
    case time_quantities_fault::bad_columns:
      // A wrong column count on the last line is reported as a damaged last line. Anywhere else it
      // falls through to the numbered-line message that a bad number also gets.
      if (reading.last_line) {
        error = "uszkodzony ostatni wiersz w " + file.string();
        return false;
      }
      [[fallthrough]];
    case time_quantities_fault::bad_number:
      error = "uszkodzony wiersz " + std::to_string(reading.data_line) + " w " + file.string();
      return false;
    case time_quantities_fault::none: break;
  }
  // Zero lines is refused even when expected_lines is 0, because the back() calls below need at
  // least one line.
  if (summary.lines < expected_lines || summary.lines == 0) {
    error = "niepelny plik " + file.string() + " (" + std::to_string(summary.lines) + " z " +
            std::to_string(expected_lines) + " wierszy)";
    return false;
  }
  for (double x : quantities.mean_x) summary.max_abs_x = std::fmax(summary.max_abs_x, std::fabs(x));
  summary.norm = quantities.norm.back();
  summary.overlap = quantities.overlap.back();
  summary.mean_x = quantities.mean_x.back();
  return true;
}

long grid_time_steps(const fs::path& grid_file) {
  const parameter_text grid(whole_file_text(grid_file.string()));
  const int position = parameter_position(parameter_file_kind::grid, "tdim");
  double tdim = 0;
  // -1 means the token is missing or is not a non-negative number. A fractional tdim is truncated,
  // so 100.7 gives 100.
  if (grid.token_count() <= position) return -1;
  const std::string token(grid.token(position));
  std::istringstream stream(token);
  if (!(stream >> tdim) || tdim < 0) return -1;
  return static_cast<long>(tdim);
}
