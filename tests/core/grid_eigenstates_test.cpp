/*
 * Checks tridiagonal_eigenstates against known soft-core levels, the discrete-box formula and its
 * refusals, then checks a wavefunction started from a grid eigenstate (typ_funkcji_pocz 5, level
 * n). Such a state must stay stationary in both gauges, report its energy and refuse an n beyond
 * the grid. The first two tests pass a potential array straight to the solver. The rest go through
 * the wave_run fixture's grid_values, equation_values and psi_values, which the last test writes
 * to 1d-grid.par, the equation file and 1d-psi.par itself before building grid_parameters and
 * wavefunction from them.
 */
#include "grid_eigenstates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "equation_dE.h"
#include "tridiagonal_eigenstates.h"
#include "wave_fixture.h"

namespace {

using namespace std::string_literals;

// A soft-core atom Vo/sqrt(a^2 + x^2) on [-100, 100) at dx = 0.1.
std::vector<double> soft_core(double a, int M = 2000, double xmin = -100, double dx = 0.1) {
  // One potential value per node; node i sits at xmin + i dx, so the default call covers -100 up
  // to 99.9.
  std::vector<double> V(M);
  for (int i = 0; i < M; ++i) {
    // The product i dx is formed in long double and rounded to double once, so node 1000 lands as
    // near to 0 as the long double sum allows.
    const double x = static_cast<double>(static_cast<long double>(i) * dx + xmin);
    // The strength is fixed at -1, so the minimum at x = 0 is -1/a: -1 for a = 1, about -0.707 for
    // a = sqrt(2).
    V[i] = -1 / std::sqrt(a * a + x * x);
  }
  return V;
}

TEST(TridiagonalEigenstates, SoftCoreAtomsHaveTheGridsOwnLevels) {
  std::vector<double> E, states;
  const auto V1 = soft_core(1);
  // A return of 0 means success. E comes back in ascending order, and states holds count blocks of
  // M values, state k starting at k M.
  ASSERT_EQ(tridiagonal_eigenstates(V1.data(), 2000, 0.1, 2, E, states), 0);
  EXPECT_NEAR(E[0], -0.669860, 1e-6);
  EXPECT_NEAR(E[1], -0.274982, 1e-6);
  const auto V2 = soft_core(std::sqrt(2.0));
  ASSERT_EQ(tridiagonal_eigenstates(V2.data(), 2000, 0.1, 2, E, states), 0);
  EXPECT_NEAR(E[0], -0.500035, 1e-6);
  EXPECT_NEAR(E[1], -0.232952, 1e-6);

  // Ground state even and nodeless, the first excited one odd; plain-sum
  // normalisation, positive at the first largest value, and H psi = E psi.
  const double* ground = states.data();
  // The second state starts one grid length, 2000 values, after the first.
  const double* odd = states.data() + 2000;
  double norm = 0, overlap = 0, residual = 0;
  for (int i = 0; i < 2000; ++i) {
    norm += ground[i] * ground[i];
    overlap += ground[i] * odd[i];
    EXPECT_GE(ground[i], 0);
    // Values beyond both ends count as zero, the same walls the solver assumes.
    const double left = i > 0 ? odd[i - 1] : 0, right = i < 1999 ? odd[i + 1] : 0;
    // The divisor 0.01 is dx squared for dx = 0.1; the term is the three-point kinetic energy plus
    // V times psi.
    const double H = -0.5 * (left - 2 * odd[i] + right) / 0.01 + V2[i] * odd[i];
    // The largest pointwise residual is kept, so a single bad node fails the check.
    residual = std::max(residual, std::fabs(H - E[1] * odd[i]));
  }
  // The plain sum of squares, with no dx factor, must be 1.
  EXPECT_NEAR(norm, 1, 1e-13);
  EXPECT_NEAR(overlap, 0, 1e-13);
  EXPECT_LT(residual, 1e-12);
  // The grid is symmetric about x(1000) = 0: odd about that node, and of
  // its two mirror-image peaks the left one is positive.
  EXPECT_NEAR(odd[1000 + 30], -odd[1000 - 30], 1e-12);
  // Of the two peaks at nodes 970 and 1030, the sign convention puts the positive one on the left.
  EXPECT_GT(odd[1000 - 30], 0);
}

TEST(TridiagonalEigenstates, FreeParticleInABoxAndRefusals) {
  // Without a potential the levels are those of the discrete box:
  // E_n = (1 - cos(n pi/(M+1))) / dx^2.
  const int M = 50;
  const double dx = 0.2;
  std::vector<double> V(M, 0.0), E, states;
  ASSERT_EQ(tridiagonal_eigenstates(V.data(), M, dx, M, E, states), 0);
  // For n = 1, M = 50 and dx = 0.2 this is (1 - cos(pi/51)) / 0.04, about 0.0474.
  for (int n = 1; n <= M; ++n) EXPECT_NEAR(E[n - 1], (1 - std::cos(n * M_PI / (M + 1))) / (dx * dx), 1e-11);

  // A count of 0 and a count above M are refused with 1, as are dx = 0 and a NaN anywhere in V.
  EXPECT_EQ(tridiagonal_eigenstates(V.data(), M, dx, 0, E, states), 1);
  EXPECT_EQ(tridiagonal_eigenstates(V.data(), M, dx, M + 1, E, states), 1);
  EXPECT_EQ(tridiagonal_eigenstates(V.data(), M, 0.0, 1, E, states), 1);
  V[7] = NAN;
  EXPECT_EQ(tridiagonal_eigenstates(V.data(), M, dx, 1, E, states), 1);
  // A refused call leaves both outputs empty, even though the earlier call had filled them.
  EXPECT_TRUE(E.empty() && states.empty());
}

// Sets up a soft-core run that starts from grid eigenstate n, with tdim steps to take.
struct GridEigenstate : wave_run {
  void soft_core_run(int n, int tdim) {
    // The order is xdim, xmin, xmax, tdim, tmin, dt, so dx = 51.2 / 511, just above 0.1.
    grid_values = {512, -25.6, 25.6, tdim, 0, 0.05};
    equation_values.soft_core_atom();
    psi_values.typ_funkcji_pocz = 5;
    psi_values.n = n;
  }
};

TEST_F(GridEigenstate, FieldFreeRunStaysStationary) {
  for (int gauge : {0, 1}) {
    soft_core_run(2, 10000);
    psi_values.cechowanie_hamiltonianu = gauge;
    wavefunction& wave = start();
    for (int j = 0; j < grid_values.tdim; ++j) ASSERT_EQ(wave.step_forward(), 0);
    EXPECT_NEAR(wave.norm, 1, 1e-10) << gauge;
    EXPECT_NEAR(wave.overlap, 1, 1e-10) << gauge;
    EXPECT_NEAR(wave.mean_position, 0, 1e-9) << gauge;
  }
}

TEST_F(GridEigenstate, SummaryNamesTheKindAndItsEnergy) {
  soft_core_run(1, 0);
  start(0);
  EXPECT_NE(capture.messages().find("stan wlasny siatki"), std::string::npos);
  EXPECT_NE(capture.messages().find("Stan wlasny siatki: Energia stanu E[n=1]=-0.66"), std::string::npos)
      << capture.messages();
}

TEST_F(GridEigenstate, StateBeyondTheGridIsRefused) {
  // n = 513 asks for one state more than the 512 nodes can hold.
  soft_core_run(513, 0);
  grid_values.write();
  equation_values.write();
  psi_values.write();
  // Level 2 prints no messages, but errors still reach capture.errors().
  grid_parameters g("1d-grid.par", 2);
  wavefunction wave(g, "1d-psi.par", 2);
  EXPECT_EQ(wave.status, 1);
  EXPECT_NE(capture.errors().find("stanu wlasnego siatki n=513"), std::string::npos) << capture.errors();
}

}  // namespace
