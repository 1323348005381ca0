// Reading the column files the core writes for plots: the snapshots
// "pltNNNNN.dat" (x, |psi|^2 dx) and the potential file "v(x).dat" (x, V,
// Re U, Im U). Header lines that begin with '#' are skipped whole, however
// long. The first other line is the first point: x is its first number and
// the value the number after its first space. From the second point on the
// file is read as blank- or line-separated groups of `columns` numbers, x
// first and the value second, up to the first group that is not complete.
#pragma once

#include <iosfwd>

class plot_points {
 public:
  // columns: 2 for a snapshot, 4 for the potential file (2 to 8).
  plot_points(std::istream& file, int columns);

  // The next point, its number counted from 1. A first line without a value
  // gives no point 1 (x is NaN when only x is missing); the groups still
  // follow from point 2. False at the end.
  bool next(long long& index, double& x, double& value);

 private:
  bool first_point(double& x, double& value);

  std::istream& file_;
  const int columns_;
  long long index_ = 0;
};
