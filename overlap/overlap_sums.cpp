/*
 * Reads both streams in step, one (re, im) pair per grid point from each, and adds the eight
 * products of OverlapSums at each point's position first_x + k dx. finite() then checks the totals
 * and both squares before they are used.
 */
#include "overlap_sums.h"

#include <cmath>

namespace {

double next_value(std::istream& file) {
  double value = 0;
  // A failed read, at the end of the stream or on a non-number, gives 0.0. The stream stays
  // failed, so every later read from it also gives 0.
  return (file >> value) ? value : 0.0;
}

}  // namespace

OverlapSums sum_overlap(std::istream& first, std::istream& second, const WaveFileInfo& grid) {
  OverlapSums sums;
  for (int k = 0; k < grid.point_count; ++k) {
    // The initializers of one declaration run in order, so a is read before b and c before d: real
    // part, then imaginary part.
    const double a = next_value(first), b = next_value(first);
    const double c = next_value(second), d = next_value(second);
    const double x = grid.first_x + k * grid.dx;
    // conj(a+ib)(c+id) = (ac+bd) + i(ad-bc); for example a=1, b=0, c=0, d=1 gives the overlap
    // (0,1).
    const double overlap_re = a * c + b * d, overlap_im = a * d - b * c;
    const double density1 = a * a + b * b, density2 = c * c + d * d;
    sums.s_re += overlap_re;
    sums.s_im += overlap_im;
    sums.n1 += density1;
    sums.n2 += density2;
    sums.d_re += overlap_re * x;
    sums.d_im += overlap_im * x;
    sums.x1 += density1 * x;
    sums.x2 += density2 * x;
  }
  return sums;
}

bool OverlapSums::finite() const {
  for (const double value : {s_re, s_im, n1, n2, d_re, d_im, x1, x2, occupation(), dipole_square()})
    if (!std::isfinite(value)) return false;
  return true;
}
