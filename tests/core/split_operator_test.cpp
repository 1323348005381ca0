// The split-operator propagation against exact solutions, conservation laws
// and the Crank-Nicolson propagation.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "equation_base.h"
#include "fourier_eigenstates.h"
#include "grid_parameters.h"
#include "wave_fixture.h"
#include "wavefunction.h"

namespace {

using cd = std::complex<double>;

struct SplitOperator : wave_run {
  void SetUp() override {
    grid_values = {256, -40, 40, 0, 0, 0.01};
    grid_values.metoda_propagacji = 1;
  }
  void run(int steps) {
    for (int s = 0; s < steps; ++s) ASSERT_EQ(wave->step_forward(), 0) << capture.errors();
  }
  std::vector<cd> state() const { return {wave->psi.get() + 1, wave->psi.get() + wave->N}; }
  // Pulsed soft-core atom with Kosloff absorbers and a packet leaving it.
  void soft_core_run(int xdim, double dt, double duration, int method) {
    grid_values = {xdim, -60, 60, static_cast<int>(std::lround(duration / dt)), 0, dt};
    grid_values.metoda_propagacji = method;
    equation_values.soft_core_atom();
    equation_values.Eo = 0.1;
    equation_values.w = 0.5;
    equation_values.typ_obwiedni = 2;  // sin^2
    equation_values.T1 = 4;
    equation_values.T2 = 2;
    equation_values.typ_pot_absorb = 1;
    equation_values.Uo_abs = 0.5;
    equation_values.a_abs = 4;
    psi_values.x0 = -3;
    psi_values.a = 0.4;
    psi_values.k = 1;
    start();
    run(grid_values.tdim);
  }
};

// Free evolution of N exp(-alpha (x - x0)^2 + i k0 x) at (x, t), hbar = m = 1.
cd free_gaussian(double x, double t, double x0, double alpha, double k0) {
  const cd spread(1, 2 * alpha * t);
  const double u = x - x0 - k0 * t;
  return std::exp(-alpha * u * u / spread + cd(0, k0 * (x - k0 * t / 2))) / std::sqrt(spread);
}

// Largest difference of psi from exact (normalised by its plain sum) once
// the best global phase is taken out: the methods differ from the exact
// solution by a global phase (the splitting's and the midpoint rule's).
double distance_up_to_phase(const std::vector<cd>& psi, std::vector<cd> exact) {
  double sum = 0;
  for (const cd& e : exact) sum += std::norm(e);
  cd product = 0;
  for (std::size_t i = 0; i < exact.size(); ++i) {
    exact[i] /= std::sqrt(sum);
    product += std::conj(exact[i]) * psi[i];
  }
  const cd turn = product / std::abs(product);
  double worst = 0;
  for (std::size_t i = 0; i < exact.size(); ++i) worst = std::max(worst, std::abs(psi[i] - turn * exact[i]));
  return worst;
}

double distance(const std::vector<cd>& a, const std::vector<cd>& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += std::norm(a[i] - b[i]);
  return std::sqrt(sum);
}

// A constant field Ec accelerates the packet, in the length gauge (force
// -q Ec, potential q x Ec) and in the velocity gauge (A = -Ec t, kinetic
// momentum p - q A, force +q Ec), and without it the packet spreads freely.
TEST_F(SplitOperator, GaussianPacketFollowsTheExactSolutionInBothGauges) {
  const double x0 = -4, a = 0.5, k0 = 1.5, duration = 5;
  for (const double Ec : {0.0, 0.2}) {
    for (const int gauge : {0, 1}) {
      grid_values.tdim = 500;
      equation_values.Ec = Ec;
      psi_values = {};
      psi_values.x0 = x0;
      psi_values.a = a;
      psi_values.k = k0;
      psi_values.cechowanie_hamiltonianu = gauge;
      start();
      run(grid_values.tdim);
      const double F = -1.0 * Ec;  // q Ec
      std::vector<cd> exact;
      for (int i = 1; i < wave->N; ++i) {
        const double x = static_cast<double>(grid->x(i)), t = duration;
        const double shift = gauge == 0 ? -F * t * t / 2 : F * t * t / 2;
        cd value = free_gaussian(x - shift, t, x0, 1 / (16 * a * a), k0);
        if (gauge == 0) value *= std::polar(1.0, -F * t * x);
        exact.push_back(value);
      }
      EXPECT_LT(distance_up_to_phase(state(), exact), 1e-10) << "Ec=" << Ec << " gauge=" << gauge;
      EXPECT_NEAR(wave->norm, 1, 1e-13);
    }
  }
}

// Without absorber and nonlinear term every factor is unitary, whatever the
// pulse does: only rounding moves the norm (by a few 1e-12 over these steps,
// with a static field that sweeps the packet through the whole momentum
// grid).
TEST_F(SplitOperator, NormStaysOneWithAPulseOnInBothGauges) {
  grid_values = {64, -20, 20, 100000, 0, 0.01};
  grid_values.metoda_propagacji = 1;
  equation_values.soft_core_atom();
  equation_values.Ec = 0.01;
  equation_values.Eo = 0.1;
  equation_values.w = 0.3;
  equation_values.typ_obwiedni = 2;
  equation_values.T1 = 300;
  equation_values.T2 = 100;
  for (const int gauge : {0, 1}) {
    psi_values.cechowanie_hamiltonianu = gauge;
    start();
    run(grid_values.tdim);
    EXPECT_NEAR(wave->norm, 1, 1e-11) << "gauge " << gauge;
  }
  // The nonlinear term is a potential energy SN |psi|^2: a phase too.
  equation_values.nieliniowosc_SN = 5;
  grid_values.tdim = 10000;
  psi_values.cechowanie_hamiltonianu = 0;
  start();
  run(grid_values.tdim);
  EXPECT_NEAR(wave->norm, 1, 1e-11);
}

// Strang splitting is second order: the differences between the states of
// dt, dt/2 and dt/4 fall by four.
TEST_F(SplitOperator, SecondOrderInTheTimeStep) {
  std::vector<std::vector<cd>> finals;
  for (const double dt : {0.1, 0.05, 0.025}) {
    soft_core_run(512, dt, 8, 1);
    finals.push_back(state());
  }
  const double ratio = distance(finals[0], finals[1]) / distance(finals[1], finals[2]);
  EXPECT_NEAR(ratio, 4, 0.3);
}

// Crank-Nicolson converges to the split-operator answer at second order as
// its grid and step are refined together.
TEST_F(SplitOperator, CrankNicolsonApproachesItAtSecondOrder) {
  soft_core_run(512, 0.0125, 8, 1);
  const double norm = wave->norm, overlap = wave->overlap;
  std::vector<double> gaps;
  for (const int refinement : {1, 2}) {
    soft_core_run(512 * refinement, 0.05 / refinement, 8, 0);
    gaps.push_back(std::abs(wave->norm - norm) + std::abs(wave->overlap - overlap));
  }
  EXPECT_GT(gaps[0] / gaps[1], 3.2);
  EXPECT_LT(gaps[0] / gaps[1], 5);
}

TEST_F(SplitOperator, VelocityGaugeWithAFieldVaryingInXIsRefused) {
  equation_values.Eo = 0.1;
  equation_values.w = 0.5;
  equation_values.k = 0.01;
  psi_values.cechowanie_hamiltonianu = 1;
  grid_values.write();
  equation_values.write();
  psi_values.write();
  grid_parameters g("1d-grid.par", 2);
  wavefunction w(g, "1d-psi.par", 2);
  EXPECT_EQ(w.status, 1);
  EXPECT_EQ(capture.errors(),
            "\n\t*** Blad: metoda split-operator nie obsluguje cechowania pA z polem zaleznym od x (k rozne od 0) "
            "(1d-eq.par)\n\n");

  // Nor, in the length gauge, a pulse defined by such an A.
  psi_values.cechowanie_hamiltonianu = 0;
  psi_values.write();
  core_capture::write_file("1d-eq.par", equation_values.text().substr(0, equation_values.text().size() - 1) +
                                            " 0 brak brak 1\n");
  capture.clear();
  wavefunction by_A(g, "1d-psi.par", 2);
  EXPECT_EQ(by_A.status, 1);
  EXPECT_NE(capture.errors().find("pole_z_A 1"), std::string::npos) << capture.errors();
}

TEST_F(SplitOperator, UnknownMethodIsRefusedAndTheSummaryNamesTheMethod) {
  grid_values.metoda_propagacji = 2;
  grid_values.write();
  EXPECT_EQ(grid_parameters("1d-grid.par", 2).status, 1);
  grid_values.metoda_propagacji = 1;
  grid_values.write();
  capture.clear();
  EXPECT_EQ(grid_parameters("1d-grid.par", 0).status, 0);
  EXPECT_NE(capture.messages().find("dt=0.01\nMetoda propagacji: split-operator (Fourier)\n"), std::string::npos);
}

// The harmonic oscillator's levels n + 1/2; the soft-core atom's first
// excited state (initial-state kind 5) as the start of a field-free run:
// stationary up to the splitting's error.
TEST_F(SplitOperator, FourierEigenstatesAreTheLevelsAndStationary) {
  const int M = 256;
  const double dx = 24.0 / M;
  std::vector<double> V(M), energies, states;
  for (int i = 0; i < M; ++i) V[i] = 0.5 * std::pow(-12 + i * dx, 2);
  ASSERT_EQ(fourier_eigenstates(V.data(), M, dx, 4, energies, states), 0);
  for (int n = 0; n < 4; ++n) EXPECT_NEAR(energies[n], n + 0.5, 1e-8) << n;
  EXPECT_EQ(fourier_eigenstates(V.data(), M, dx, M + 1, energies, states), 1);

  // Kind 5 under the split-operator method takes its states from the same
  // Fourier Hamiltonian: the first excited (odd) state of the soft-core atom.
  grid_values = {256, -40, 40, 10000, 0, 0.005};
  grid_values.metoda_propagacji = 1;
  equation_values.soft_core_atom();
  psi_values.typ_funkcji_pocz = 5;
  psi_values.n = 2;
  start(0);
  for (int i = 0; i < M; ++i) V[i] = static_cast<double>(wave->equation->potential(static_cast<double>(grid->x(i + 1)), 0));
  ASSERT_EQ(fourier_eigenstates(V.data(), M, grid->dx, 2, energies, states), 0);
  EXPECT_NE(capture.messages().find("Stan wlasny siatki: Energia stanu E[n=2]="), std::string::npos);
  for (int i = 0; i < M; ++i) EXPECT_NEAR(wave->psi[i + 1].real(), states[M + i], 1e-12) << i;
  // Odd: the two halves mirror each other with opposite signs.
  const int i = M / 2 - 10, mirror = M + 1 - i;
  EXPECT_GT(std::abs(wave->psi[i].real()), 1e-3);
  EXPECT_NEAR(wave->psi[i].real(), -wave->psi[mirror].real(), 1e-9);
  run(grid_values.tdim);
  EXPECT_NEAR(wave->norm, 1, 1e-10);
  EXPECT_NEAR(wave->overlap, 1, 1e-10);
}

}  // namespace
