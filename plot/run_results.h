// The result files of one run's folder that mirelo-plot draws from.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct run_results {
  std::filesystem::path folder;  // absolute, with links resolved
  std::string folder_name;       // its last part, "/" for the root
  std::vector<std::filesystem::path> plot_files, fft_files;  // in the order of their steps
  std::optional<double> tmin, dt;  // from the grid file, when it is there and sound

  std::filesystem::path timed_file() const { return folder / "1d-timed.dat"; }
  std::filesystem::path field_file() const { return folder / "e(t).dat"; }
  std::filesystem::path potential_file() const { return folder / "v(x).dat"; }
  std::filesystem::path population_file() const { return folder / "1d-populations.dat"; }
  // Whether the folder holds anything to draw.
  bool has_results() const;
  // The time of a snapshot: tmin + step dt from the grid file, or the time
  // its own first line names.
  std::string snapshot_time(const std::filesystem::path& file) const;
};

// Lists the folder's result files. folder must be an existing folder.
run_results find_run_results(const std::filesystem::path& folder);

// The counter text of a step in snapshot names: five digits with leading
// zeros below 10000, the plain number from there on.
std::string step_text(long step);
// The step of a snapshot file name ("plt00100.dat" gives 100).
long step_of(const std::filesystem::path& file);

// Whether a file holds a data line (neither a "#" line nor blank).
bool has_data(const std::filesystem::path& file);
// The count of blank-separated columns of a file's first data line.
int data_columns(const std::filesystem::path& file);
