/*
 * Fills snapshot structures from plot and FFT files and reads the time from a snapshot's first
 * line; each reader resets its snapshot first, so a failed open leaves it empty.
 */
#include "snapshot_files.h"

#include <fstream>

#include "plot_points.h"
#include "result_lines.h"

bool read_plot_snapshot(const std::string& name, plot_snapshot& snapshot) {
  snapshot = plot_snapshot{};
  std::ifstream file(name);
  if (!file) return false;
  plot_points points(file, 2);
  long long index = 0;
  double x = 0, value = 0;
  while (points.next(index, x, value)) {
    snapshot.x.push_back(x);
    snapshot.value.push_back(value);
  }
  return true;
}

bool read_fft_snapshot(const std::string& name, fft_snapshot& snapshot) {
  snapshot = fft_snapshot{};
  return read_data_lines(name, [&](std::string_view line, std::size_t) {
    double numbers[3];
    const int count = parse_numbers(line, numbers, 3);
    if (count == 2) {
      snapshot.re.push_back(numbers[0]);
      snapshot.im.push_back(numbers[1]);
    } else if (count == 1) {
      // A single number is one end of the k axis; lines with three or more numbers are neither
      // pairs nor ends.
      snapshot.ends.push_back(numbers[0]);
    }
    return true;
  });
}

std::string snapshot_time_text(const std::string& name) {
  std::ifstream file(name);
  std::string line;
  if (!std::getline(file, line) || line.empty() || line[0] != '#') return "";
  const std::size_t marker = line.rfind(" w t=");
  if (marker == std::string::npos) return "";
  // 5 is the length of " w t=", so the time text runs from there up to the next space.
  const std::size_t from = marker + 5, to = line.find(' ', from);
  if (to == std::string::npos) return "";
  return line.substr(from, to - from);
}
