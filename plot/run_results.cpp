/*
 * Finds a run's result files in its folder: the snapshot files sorted by step, the result files
 * with fixed names, and the grid's start time and step from the parameter file. With those two
 * values, snapshot times can be computed from step numbers. It also holds small helpers for step
 * text, step numbers and whether a file holds data.
 */
#include "run_results.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "grid_parameters.h"
#include "parameter_table.h"
#include "snapshot_files.h"

namespace fs = std::filesystem;

namespace {

// Files PREFIX + digits + ".dat" of the folder, sorted by their steps.
std::vector<fs::path> snapshot_files(const fs::path& folder, const std::string& prefix) {
  std::vector<std::pair<long, fs::path>> found;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    // A name needs the prefix, at least one digit and ".dat", so "plt.dat" is refused.
    if (name.size() <= prefix.size() + 4 || name.rfind(prefix, 0) != 0 || !name.ends_with(".dat")) continue;
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
    if (!entry.is_regular_file(error)) continue;
    // step_of drops three leading characters, which matches both prefixes used here, "plt" and
    // "fft".
    found.emplace_back(step_of(entry.path()), entry.path());
  }
  // The stable sort keeps directory order for equal steps, as with plt00007.dat and plt7.dat.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<fs::path> files;
  for (auto& [step, path] : found) files.push_back(std::move(path));
  return files;
}

}  // namespace

std::string step_text(long step) {
  char text[32];
  // Steps below 10000 are padded to five digits, so 42 gives "00042" and 123456 gives "123456",
  // matching the snapshot file names draw_snapshot looks for.
  std::snprintf(text, sizeof text, step < 10000 ? "%05ld" : "%ld", step);
  return text;
}

long step_of(const fs::path& file) {
  const std::string name = file.filename().string();
  // The three-letter prefix and ".dat" are dropped. For example, "plt00042.dat" gives "00042",
  // which is 42.
  return std::strtol(name.substr(3, name.size() - 7).c_str(), nullptr, 10);
}

bool has_data(const fs::path& file) {
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (!line.starts_with('#') && line.find_first_not_of(" \t\r\n\v\f") != std::string::npos) return true;
  return false;
}

int data_columns(const fs::path& file) {
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with('#')) continue;
    std::istringstream fields(line);
    int count = 0;
    for (std::string field; fields >> field;) ++count;
    // This is the count of whitespace-separated fields on the first line that is not a comment and
    // has any, or 0 when no line has one.
    if (count > 0) return count;
  }
  return 0;
}

bool run_results::has_results() const {
  return fs::is_regular_file(timed_file()) || fs::is_regular_file(field_file()) ||
         fs::is_regular_file(potential_file()) || fs::is_regular_file(population_file()) ||
         !plot_files.empty() || !fft_files.empty();
}

std::string run_results::snapshot_time(const fs::path& file) const {
  // Without grid times, the time comes from the snapshot file itself. With them it is tmin + step
  // dt; for example, tmin 0, dt 0.05 and step 200 give "10".
  if (!tmin) return snapshot_time_text(file.string());
  char text[64];
  std::snprintf(text, sizeof text, "%.10g", *tmin + static_cast<double>(step_of(file)) * *dt);
  return text;
}

run_results find_run_results(const fs::path& folder) {
  run_results results;
  results.folder = fs::canonical(folder);
  results.folder_name = results.folder.filename().string();
  // The canonical root has an empty file name, so the name falls back to "/".
  if (results.folder_name.empty()) results.folder_name.assign(1, '/');
  results.plot_files = snapshot_files(results.folder, "plt");
  results.fft_files = snapshot_files(results.folder, "fft");
  double tmin = 0, dt = 0;
  // When the grid times cannot be read, tmin and dt stay unset, and snapshot_time reads each
  // file's own time instead.
  if (read_grid_times((results.folder / parameter_file_name(parameter_file_kind::grid)).string(), tmin, dt)) {
    results.tmin = tmin;
    results.dt = dt;
  }
  return results;
}
