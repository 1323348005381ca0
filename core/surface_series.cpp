/*
 * Reads the surface record back line by line into the columns of surface_series, then checks that
 * it has at least fewest_surface_nodes time nodes on an even step and sets that step as dt. Any
 * failure gives an error line naming the file and result 1; result 0 means the series is ready to
 * use.
 */
#include "surface_series.h"

#include <cmath>

#include "messages.h"
#include "result_lines.h"

namespace {

constexpr int columns = 11;

// The numbers of one line; false when there are not exactly `columns`
// finite ones.
bool parse_line(std::string_view line, double* values) {
  // One slot more than columns, so that a line with a twelfth number gives a count other than
  // eleven and is refused.
  double numbers[columns + 1];
  if (parse_numbers(line, numbers, columns + 1) != columns) return false;
  for (int c = 0; c < columns; ++c) {
    if (!std::isfinite(numbers[c])) return false;
    values[c] = numbers[c];
  }
  return true;
}

bool evenly_spaced(const std::vector<double>& t, double& dt) {
  const std::size_t last = t.size() - 1;
  // dt is taken from the two ends, and every node must lie within 1e-6 dt of t0 + j dt; t = 0,
  // 0.1, 0.2 gives dt = 0.1. A zero, negative or NaN dt fails.
  dt = (t[last] - t[0]) / static_cast<double>(last);
  if (!(dt > 0)) return false;
  for (std::size_t j = 1; j <= last; ++j) {
    if (std::fabs(t[j] - t[0] - static_cast<double>(j) * dt) > 1e-6 * dt) return false;
  }
  return true;
}

}  // namespace

int read_surface_series(const std::string& name, surface_series& series) {
  // Cleared first, so nothing from an earlier read mixes with this file's columns.
  series = surface_series{};
  // Stays 0 until a line is refused, then holds that line's number.
  std::size_t bad_line = 0;
  const auto take = [&](std::string_view line, std::size_t number) {
    double v[columns];
    if (!parse_line(line, v)) {
      bad_line = number;
      return false;
    }
    series.t.push_back(v[0]);
    series.A.push_back(v[1]);
    series.integral_A.push_back(v[2]);
    series.left.emplace_back(v[3], v[4]);
    series.left_slope.emplace_back(v[5], v[6]);
    series.right.emplace_back(v[7], v[8]);
    series.right_slope.emplace_back(v[9], v[10]);
    return true;
  };
  if (!regular_file(name) || !read_data_lines(name, take)) {
    error_line_with_file("Blad: brak zapisu na powierzchniach (powierzchnia_R w 1d-psi.par)", name);
    return 1;
  }
  if (bad_line != 0) {
    error_line_with_file("Blad: nieprawidlowa linia " + std::to_string(bad_line) + " zapisu na powierzchniach", name);
    return 1;
  }
  // This check comes before the spacing test, so evenly_spaced sees at least three nodes and
  // divides by at least 2.
  if (series.size() < fewest_surface_nodes) {
    error_line_with_file("Blad: za malo wezlow czasowych w zapisie na powierzchniach (" +
                             std::to_string(series.size()) + ", potrzeba co najmniej " +
                             std::to_string(fewest_surface_nodes) + ")",
                         name);
    return 1;
  }
  if (!evenly_spaced(series.t, series.dt)) {
    error_line_with_file("Blad: wezly czasowe zapisu na powierzchniach nie sa rownoodlegle", name);
    return 1;
  }
  return 0;
}
