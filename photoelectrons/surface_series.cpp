/*
 * Reads the surface record into a surface_series. Each line that is not blank and not a '#'
 * comment must hold exactly eleven finite numbers. In order, they are the time, A, the integral of
 * A, and then the real and imaginary parts of psi and of its slope, first at the left surface and
 * then at the right. After reading, the record must have at least fewest_surface_nodes lines and
 * evenly spaced times, and that step is stored in series.dt. Any failure prints one error line
 * with the file name and returns 1.
 */
#include "surface_series.h"

#include <charconv>
#include <cmath>
#include <fstream>

#include "messages.h"

namespace {

constexpr int columns = 11;

// The numbers of one line; false when there are not exactly `columns` of them.
bool parse_line(const std::string& line, double* values) {
  // from_chars skips no leading whitespace, so blanks and tabs are skipped by hand before each
  // number. A trailing carriage return is allowed only after the last number, and any other text
  // left over makes the line invalid.
  const char* at = line.data();
  const char* end = at + line.size();
  for (int c = 0; c < columns; ++c) {
    while (at < end && (*at == ' ' || *at == '\t')) ++at;
    const auto result = std::from_chars(at, end, values[c]);
    if (result.ec != std::errc() || !std::isfinite(values[c])) return false;
    at = result.ptr;
  }
  while (at < end && (*at == ' ' || *at == '\t' || *at == '\r')) ++at;
  return at == end;
}

// dt is the mean step from the first time to the last. Each time must then lie within 1e-6 dt of
// t[0] + j dt. For example, times 0, 0.1 and 0.2 give dt = 0.1 and pass. This is only called after
// the node count check.
bool evenly_spaced(const std::vector<double>& t, double& dt) {
  const std::size_t last = t.size() - 1;
  dt = (t[last] - t[0]) / static_cast<double>(last);
  // The negated test also refuses NaN and a last time that is not after the first.
  if (!(dt > 0)) return false;
  for (std::size_t j = 1; j <= last; ++j) {
    if (std::fabs(t[j] - t[0] - static_cast<double>(j) * dt) > 1e-6 * dt) return false;
  }
  return true;
}

}  // namespace

int read_surface_series(const std::string& name, surface_series& series) {
  // The series is cleared first, so a failed read leaves nothing of an earlier series in it.
  series = surface_series{};
  std::ifstream file(name);
  if (!file.is_open() || !regular_file(name)) {
    error_line_with_file("Blad: brak zapisu na powierzchniach (powierzchnia_R w 1d-psi.par)", name);
    return 1;
  }
  std::string line;
  double v[columns];
  std::size_t number = 0;
  while (std::getline(file, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    if (!parse_line(line, v)) {
      error_line_with_file("Blad: nieprawidlowa linia " + std::to_string(number) + " zapisu na powierzchniach", name);
      return 1;
    }
    series.t.push_back(v[0]);
    series.A.push_back(v[1]);
    series.integral_A.push_back(v[2]);
    series.left.emplace_back(v[3], v[4]);
    series.left_slope.emplace_back(v[5], v[6]);
    series.right.emplace_back(v[7], v[8]);
    series.right_slope.emplace_back(v[9], v[10]);
  }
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
