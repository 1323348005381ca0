/*
 * Yields a plot file's points in order: first_point parses the first line that is not a header,
 * and next then reads groups of columns numbers, counting points in index_.
 */
#include "plot_points.h"

#include <algorithm>
#include <istream>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

// The clamp keeps columns within the eight slots of the buffer in next.
plot_points::plot_points(std::istream& file, int columns) : file_(file), columns_(std::clamp(columns, 2, 8)) {
  file_.imbue(std::locale::classic());
}

bool plot_points::first_point(double& x, double& value) {
  std::string line;
  while (std::getline(file_, line))
    if (!line.starts_with('#')) break;
  if (line.empty() || line.starts_with('#')) return false;
  const std::size_t space = line.find(' ');
  if (space == std::string::npos) return false;
  std::istringstream numbers(line);
  numbers.imbue(std::locale::classic());
  if (!(numbers >> x)) x = std::numeric_limits<double>::quiet_NaN();
  // A failed x leaves a fail state that would stop the seek and the read of the value.
  numbers.clear();
  numbers.seekg(static_cast<std::streamoff>(space));
  return static_cast<bool>(numbers >> value);
}

bool plot_points::next(long long& index, double& x, double& value) {
  if (index_ == 0) {
    index_ = 1;
    if (first_point(x, value)) {
      index = 1;
      return true;
    }
  }
  double numbers[8];
  for (int c = 0; c < columns_; ++c)
    if (!(file_ >> numbers[c])) return false;
  // When the first line gave no point, index_ is 1 here, so the first group is point 2.
  index = ++index_;
  x = numbers[0];
  value = numbers[1];
  return true;
}
