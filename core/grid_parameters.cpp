#include "grid_parameters.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <vector>

#include "file_names.h"
#include "messages.h"
#include "parameter_file.h"
#include "parameter_table.h"

namespace {

// Counts above this cannot index 32-bit arrays.
constexpr double count_limit = 4294967296.0 * 0.5 - 1;  // 2147483647

// Truncation toward zero that never leaves the range of int: values beyond
// it (and NaN) saturate, so that the validation below can reject them.
int truncate_count(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<int>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace

grid_parameters::grid_parameters(const std::string& file_name, int level)
    : message_level(level), name(fit_file_name(file_name)) {
  if (shows_startup(message_level)) message_stream() << "Inicjacja siatki przestrzennej i czasowej ...\n";
  status = read_file();
  if (status == 0 && shows_summary(message_level)) print_summary();
}

int grid_parameters::read_file() {
  parameter_file file;
  if (file.open(name, "sieci", version) != 0) {
    if (name.empty() || !file_exists(name)) x_count = -1;
    return 1;
  }
  file.read_rows(grid_parameter_table(), *this);
  x_count = truncate_count(xdim_read);
  tdim = truncate_count(tdim_read);

  // A single point (no step between points) and non-finite ends are refused
  // along with the other invalid grids.
  const bool finite = std::isfinite(xmin) && std::isfinite(xmax) && std::isfinite(tmin) &&
                      std::isfinite(dt) && !std::isnan(xdim_read) && !std::isnan(tdim_read);
  const bool known_method =
      metoda_propagacji == crank_nicolson_method || metoda_propagacji == split_operator_method;
  if (x_count <= 1 || tdim < 0 || !(xmin < xmax) || !(dt > 0) || !finite || !known_method) {
    error_line_with_file("Nieprawidlowe parametry sieci!", name);
    x_count = -1;
    return 1;
  }
  if (xdim_read >= count_limit) {
    error_line("Blad: wymiar sieci przestrzennej przekracza zakres typu calkowitego\n\n");
    return 1;
  }
  if (tdim_read >= count_limit) {
    error_line("Blad: wymiar sieci czasowej przekracza zakres typu calkowitego\n\n");
    return 1;
  }
  dx = std::fabs(xmax - xmin) / (x_count - 1);
  tmax = tdim * dt + tmin;
  // Ends and step that are each finite can still overflow once combined:
  // the span of the interval, the last time, or the Crank-Nicolson factor
  // 2 dx / dt for a subnormal dt. Every number of such a run would be NaN.
  // The mean position sums x |psi|^2 over the nodes: with values of modulus
  // up to 1 (a state read from a file need not be normalised) the sum stays
  // finite only when xdim times the farther end does.
  const double reach = std::max(std::fabs(xmin), std::fabs(xmax));
  if (!std::isfinite(dx) || dx == 0 || !std::isfinite(tmax) || !std::isfinite(2 * dx / dt) ||
      !std::isfinite(reach * x_count)) {
    error_line_with_file("Nieprawidlowe parametry sieci!", name);
    x_count = -1;
    return 1;
  }
  x_count += 1;
  return 0;
}

void grid_parameters::print_summary() const {
  std::ostream& out = message_stream();
  out << "Parametry siatki pobrano z pliku " << name << ", wersja " << version << "\n";
  out << "x:  ilosc wezlow=" << xdim() << ", xmin=" << xmin << ", xmax=" << xmax << ", dx=" << dx << "\n";
  out << "t:  ilosc wezlow=" << tdim << ", tmin=" << tmin << ", tmax=" << tmax << ", dt=" << dt << "\n";
  if (metoda_propagacji == split_operator_method) out << "Metoda propagacji: split-operator (Fourier)\n";
  out << "Uwaga! Rzeczywisty rozmiar sieci x to " << x_count << ", pomijana sa zerowe elementy macierzy\n";
  if (shows_dump(message_level)) {
    out << "x: (";
    for (int i = 1; i <= xdim(); ++i) out << (i > 1 ? ", " : "") << static_cast<double>(x(i));
    out << ")\n";
  }
}

void grid_parameters::write_summary_line(std::ostream& stream) const {
  stream << "Parametry sieci  x: " << xdim() << " (" << xmin << "," << xmax << "),  t: " << tdim << " ("
         << tmin << "," << tmax << ")\n";
}

bool read_grid_times(const std::string& file_name, double& tmin, double& dt) {
  std::ifstream file(file_name);
  std::vector<std::string> tokens;
  for (std::string token; file >> token;) tokens.push_back(token);
  const int tmin_at = parameter_position(parameter_file_kind::grid, "tmin");
  const int dt_at = parameter_position(parameter_file_kind::grid, "dt");
  if (static_cast<int>(tokens.size()) <= std::max(tmin_at, dt_at)) return false;
  const auto number = [&](int at) { return std::strtod(tokens[at].c_str(), nullptr); };
  if (number(0) != 1 || !(number(dt_at) > 0)) return false;
  tmin = number(tmin_at);
  dt = number(dt_at);
  return true;
}
