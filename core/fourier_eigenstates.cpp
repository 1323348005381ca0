/*
 * Builds the dense M x M Fourier Hamiltonian H = T(|r-c|) + diag(V) and hands it to LAPACK's
 * dsyevr for its lowest count eigenpairs. kinetic_row gives the kinetic term as a single row,
 * because it depends only on the distance of two points. solve makes a workspace query before
 * solving, then fixes the sign of each state. A bad argument, a solver failure or a memory
 * shortage returns 1 with both vectors empty.
 */
#include "fourier_eigenstates.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "atomic_units.h"

extern "C" {
void dsyevr_(const char* jobz, const char* range, const char* uplo, const int* n, double* a, const int* lda,
             const double* vl, const double* vu, const int* il, const int* iu, const double* abstol, int* m,
             double* w, double* z, const int* ldz, int* isuppz, double* work, const int* lwork, int* iwork,
             const int* liwork, int* info);
double dlamch_(const char* cmach);
}

namespace {

// The kinetic matrix depends on the distance d of two points only:
// T(d) = (1/M) sum_m k_m^2/2 cos(2 pi m d / M).
std::vector<double> kinetic_row(int M, double dx) {
  const long double two_pi = 2 * static_cast<long double>(atomic_units::pi);
  const long double dk = two_pi / (static_cast<long double>(M) * dx);
  std::vector<double> row(M);
  for (int d = 0; d < M; ++d) {
    long double sum = 0;
    for (int m = 0; m < M; ++m) {
      // Wave numbers in Fourier order: for M = 4, m = 0, 1, 2, 3 give k = 0, dk, 2 dk, -dk; m =
      // M/2 stays positive, which k^2 does not notice.
      const long double k = (m <= M / 2 ? m : m - static_cast<long double>(M)) * dk;
      // The angle reduced exactly in integers before it is scaled.
      const long long turn = (static_cast<long long>(m) * d) % M;
      sum += k * k / 2 * std::cos(two_pi * static_cast<long double>(turn) / M);
    }
    row[d] = static_cast<double>(sum / M);
  }
  return row;
}

// Negates the state when its entry of largest magnitude is negative; the strict > keeps the first
// of equal magnitudes.
void fix_sign(double* state, int M) {
  int top = 0;
  for (int i = 1; i < M; ++i)
    if (std::fabs(state[i]) > std::fabs(state[top])) top = i;
  if (state[top] < 0)
    for (int i = 0; i < M; ++i) state[i] = -state[i];
}

int solve(std::vector<double>& H, int M, int count, std::vector<double>& energies, std::vector<double>& states) {
  const char jobz = 'V', range = 'I', uplo = 'L';
  const int il = 1, iu = count;
  // Range 'I' with il = 1 and iu = count asks for the count lowest eigenvalues, so vl and vu are
  // unused; only the lower triangle of H is read.
  const double none = 0, abstol = 2 * dlamch_("S");
  int found = 0, info = 0;
  std::vector<double> w(M), z(static_cast<std::size_t>(M) * count);
  std::vector<int> support(2 * static_cast<std::size_t>(count));
  // A workspace query first, then the solution.
  double work_size = 0;
  // An lwork and liwork of -1 make the first call only report the sizes it needs in work_size and
  // iwork_size.
  int iwork_size = 0, query = -1;
  dsyevr_(&jobz, &range, &uplo, &M, H.data(), &M, &none, &none, &il, &iu, &abstol, &found, w.data(), z.data(), &M,
          support.data(), &work_size, &query, &iwork_size, &query, &info);
  if (info != 0) return 1;
  const int lwork = static_cast<int>(work_size), liwork = iwork_size;
  std::vector<double> work(lwork);
  std::vector<int> iwork(liwork);
  dsyevr_(&jobz, &range, &uplo, &M, H.data(), &M, &none, &none, &il, &iu, &abstol, &found, w.data(), z.data(), &M,
          support.data(), work.data(), &lwork, iwork.data(), &liwork, &info);
  // Fewer eigenvalues found than asked for count as a failure.
  if (info != 0 || found != count) return 1;
  energies.assign(w.begin(), w.begin() + count);
  states = std::move(z);  // column j of z (M values) is state j: already row-major count x M
  for (int j = 0; j < count; ++j) fix_sign(states.data() + static_cast<std::size_t>(j) * M, M);
  return 0;
}

}  // namespace

int fourier_eigenstates(const double* V, int M, double dx, int count, std::vector<double>& energies,
                        std::vector<double>& states) {
  energies.clear();
  states.clear();
  // !(dx > 0) also turns away a NaN spacing.
  if (M < 1 || M > fourier_eigenstates_limit || count < 1 || count > M || !(dx > 0)) return 1;
  try {
    const std::vector<double> T = kinetic_row(M, dx);
    std::vector<double> H(static_cast<std::size_t>(M) * M);
    for (int c = 0; c < M; ++c)
      for (int r = 0; r < M; ++r) H[static_cast<std::size_t>(c) * M + r] = T[std::abs(r - c)] + (r == c ? V[r] : 0);
    if (solve(H, M, count, energies, states) != 0) {
      energies.clear();
      states.clear();
      return 1;
    }
  } catch (const std::bad_alloc&) {
    energies.clear();
    states.clear();
    return 1;
  }
  return 0;
}
