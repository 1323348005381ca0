#include "tridiagonal_eigenstates.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "atomic_units.h"

extern "C" {
// LAPACK: selected eigenvalues and eigenvectors of a real symmetric
// tridiagonal matrix (relatively robust representations where it can).
void dstevr_(const char* jobz, const char* range, const int* n, double* d, double* e, const double* vl,
             const double* vu, const int* il, const int* iu, const double* abstol, int* m, double* w, double* z,
             const int* ldz, int* isuppz, double* work, const int* lwork, int* iwork, const int* liwork,
             int* info);
}

namespace {

// Plain-sum normalisation and the sign convention of the states: positive
// at the first node where |psi| is largest. Mirror-image peaks of a
// symmetric potential differ only by rounding, so "largest" allows a
// relative 1e-8: the leftmost of them decides, whatever the rounding.
void normalise_and_sign(double* state, int M) {
  long double sum = 0;
  double largest = 0;
  for (int i = 0; i < M; ++i) {
    sum += static_cast<long double>(state[i]) * state[i];
    largest = std::max(largest, std::fabs(state[i]));
  }
  int peak = 0;
  while (peak + 1 < M && std::fabs(state[peak]) < largest * (1 - 1e-8)) ++peak;
  const double scale = (state[peak] < 0 ? -1.0 : 1.0) / static_cast<double>(std::sqrt(sum));
  for (int i = 0; i < M; ++i) state[i] *= scale;
}

}  // namespace

int tridiagonal_eigenstates(const double* V, int M, double dx, int count, std::vector<double>& energies,
                            std::vector<double>& states) {
  energies.clear();
  states.clear();
  if (M < 1 || count < 1 || count > M || !(dx > 0)) return 1;
  for (int i = 0; i < M; ++i) {
    if (!std::isfinite(V[i])) return 1;
  }

  using namespace atomic_units;
  const double kinetic = hbar * hbar / (2 * mass * dx * dx);
  const std::size_t size = static_cast<std::size_t>(M);
  std::vector<double> diagonal(size), off_diagonal(size, -kinetic);
  for (std::size_t i = 0; i < size; ++i) diagonal[i] = 2 * kinetic + V[i];

  const char jobz = 'V', range = 'I';
  const int first = 1, last = count, lwork = 20 * M, liwork = 10 * M;
  const double unused = 0, abstol = 0;
  int found = 0, info = 0;
  std::vector<double> values(size), vectors(size * static_cast<std::size_t>(count)), work(20 * size);
  std::vector<int> support(2 * static_cast<std::size_t>(count)), iwork(10 * size);
  dstevr_(&jobz, &range, &M, diagonal.data(), off_diagonal.data(), &unused, &unused, &first, &last, &abstol,
          &found, values.data(), vectors.data(), &M, support.data(), work.data(), &lwork, iwork.data(), &liwork,
          &info);
  if (info != 0 || found != count) return 1;

  for (int n = 0; n < count; ++n) normalise_and_sign(vectors.data() + static_cast<std::size_t>(n) * size, M);
  values.resize(static_cast<std::size_t>(count));
  energies = std::move(values);
  states = std::move(vectors);
  return 0;
}
