/*
 * Reads the numbers a finished run leaves and names them as observables: the run summary from the
 * timed file, the populations on the last line of the populations file, and the heights of odd
 * harmonics from the dipole record. harmonic_cutoff decides how many harmonics there are and must
 * run before read_observables, which takes the cutoff as input; a cutoff of 0 leaves harmonics
 * out.
 */
#include "convergence_observables.h"

#include <cmath>

#include "dipole_series.h"
#include "equation_dE.h"
#include "file_names.h"
#include "grid_parameters.h"
#include "harmonic_power.h"
#include "laser_parameters.h"
#include "result_lines.h"
#include "run_summary.h"

namespace fs = std::filesystem;

namespace {

const char* const populations_file = "1d-populations.dat";

// The carrier frequency w and the dipole switch d_save of a set, through
// the core's own readers of its grid and equation files.
bool equation_values(const fs::path& folder, double& w, int& d_save) {
  const grid_parameters grid((folder / file_name(grid_file_name)).string(), 2);
  if (grid.status != 0) return false;
  const equation_dE equation((folder / file_name(equation_file_name)).string(), grid, 2);
  if (equation.status != 0) return false;
  w = equation.w;
  d_save = equation.d_save;
  return true;
}

// The numbers of the last data line of a '#'-headed column file, through
// the core's reader of result lines.
bool last_data_line(const fs::path& file, std::vector<double>& columns, std::string& error) {
  std::string last;
  const bool opened = read_data_lines(file.string(), [&](std::string_view line, std::size_t) {
    last = line;
    return true;
  });
  // A line of n characters holds at most n/2 + 1 blank-separated numbers ("1 2 3" gets 3 slots);
  // the vector is then cut to the count actually parsed.
  columns.assign(last.size() / 2 + 1, 0.0);
  const int count = parse_numbers(last, columns.data(), static_cast<int>(columns.size()));
  // An unopened file, or a last line with no number, as in a file with no data lines, fails.
  if (!opened || count <= 0) {
    columns.clear();
    error = "uszkodzony ostatni wiersz w " + file.string();
    return false;
  }
  columns.resize(static_cast<std::size_t>(count));
  return true;
}

// Columns after t are the populations |<n|t>|^2 in the file's order.
bool add_populations(const fs::path& folder, observable_set& observables, std::string& error) {
  const fs::path file = folder / populations_file;
  // A missing populations file is not an error; the run then has no population observables.
  if (!fs::exists(file)) return true;
  std::vector<double> columns;
  if (!last_data_line(file, columns, error)) return false;
  // Column 0 is t, so populacja_1 is the second column.
  for (std::size_t n = 1; n < columns.size(); ++n)
    observables.add("populacja_" + std::to_string(n), columns[n]);
  return true;
}

// The folder's dipole record through mirelo-spectrum's own defaults:
// acceleration form, Hann window.
bool add_harmonics(const fs::path& folder, double cutoff, observable_set& observables, std::string& error) {
  // A cutoff of 0 skips harmonics without reading anything.
  if (cutoff <= 0) return true;
  const fs::path file = folder / file_name(dipole_file_name);
  dipole_series series;
  if (read_dipole_series(file.string(), acceleration_column, series) != 0) {
    error = "nie mozna odczytac zapisu dipola " + file.string();
    return false;
  }
  double w = 0;
  int d_save = 0;
  if (!equation_values(folder, w, d_save)) {
    error = "nie mozna odczytac parametrow rownania z " + folder.string();
    return false;
  }
  const harmonic_spectrum spectrum =
      power_spectrum(std::move(series), spectrum_form::acceleration, spectrum_window::hann, std::fabs(w));
  const std::vector<double> heights = harmonic_heights(spectrum.order, spectrum.power, cutoff);
  // Index h stands for the odd order 2h + 1: H1, H3, H5 and so on.
  for (std::size_t h = 0; h < heights.size(); ++h) observables.add("H" + std::to_string(2 * h + 1), heights[h]);
  return true;
}

}  // namespace

bool harmonic_cutoff(const fs::path& folder, double& cutoff, std::string& error) {
  cutoff = 0;
  double w = 0;
  int d_save = 0;
  // Unreadable equation values, or a d_save other than 1, give a cutoff of 0 and true, so
  // harmonics are skipped rather than failing the check.
  if (!equation_values(folder, w, d_save) || d_save != 1) return true;  // no dipole record
  const std::string names[3] = {file_name(grid_file_name), file_name(equation_file_name),
                                file_name(wavefunction_file_name)};
  // read_laser_parameters reads through the core's global file names, so these point into the
  // folder for the call and are restored before the status is checked.
  for (int f = 0; f < 3; ++f) set_file_name(static_cast<file_name_index>(f), (folder / names[f]).string());
  laser_parameters laser;
  const int status = read_laser_parameters(spectrum_options{}, laser);
  for (int f = 0; f < 3; ++f) set_file_name(static_cast<file_name_index>(f), names[f]);
  if (status != 0) {
    error = "nie mozna wyznaczyc rzedu odciecia harmonicznych z zestawu " + folder.string();
    return false;
  }
  // When ip_known is false, 3.17 up / w is used instead; a result below 1, or NaN, becomes 1, so
  // at least H1 is measured.
  cutoff = laser.ip_known ? laser.cutoff_order() : 3.17 * laser.up / laser.w;
  if (!(cutoff >= 1)) cutoff = 1;
  return true;
}

bool read_observables(const fs::path& folder, double cutoff, observable_set& observables, std::string& error) {
  observables = observable_set{};
  run_summary summary;
  const fs::path grid = folder / file_name(grid_file_name);
  if (!read_run_summary(folder / file_name(timed_file_name), grid_time_steps(grid) + 1, summary, error))
    return false;
  observables.add("norma", summary.norm);
  observables.add("1-norma", 1 - summary.norm);
  observables.add("|<0|t>|^2", summary.overlap);
  observables.add("<x>", summary.mean_x);
  observables.add("max|<x>|", summary.max_abs_x);
  // The order is fixed (summary values, populations, harmonics) because analyse_method compares
  // runs name by name, in position.
  return add_populations(folder, observables, error) && add_harmonics(folder, cutoff, observables, error);
}

std::vector<double> harmonic_heights(const std::vector<double>& order, const std::vector<double>& power,
                                     double cutoff) {
  std::vector<double> heights;
  // Odd orders up to the cutoff, so 7.4 gives 1, 3, 5 and 7; each takes the largest power among
  // bins within 0.5 of its order, or 0 when no bin falls there.
  for (double harmonic = 1; harmonic <= cutoff; harmonic += 2) {
    double height = 0;
    for (std::size_t k = 0; k < order.size() && k < power.size(); ++k)
      if (std::fabs(order[k] - harmonic) < 0.5) height = std::fmax(height, power[k]);
    heights.push_back(height);
  }
  return heights;
}
