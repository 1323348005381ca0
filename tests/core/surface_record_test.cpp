// The surface record: where its surfaces may lie, how well it interpolates
// the wavefunction and its slope between the nodes, and the vector
// potential it carries in both gauges.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <memory>
#include <string>

#include "core_capture.h"
#include "grid_parameters.h"
#include "wave_fixture.h"
#include "wavefunction.h"

namespace {

using cplx = std::complex<double>;

struct SurfaceRecord : ::testing::Test {
  core_capture capture;
  grid_file grid_values;
  equation_file equation_values;
  psi_file psi_values;
  std::unique_ptr<grid_parameters> grid;
  std::unique_ptr<wavefunction> wave;

  SurfaceRecord() {
    grid_values.xdim = 401;
    grid_values.xmin = -20;
    grid_values.xmax = 20;
    psi_values.x0 = 1;
    psi_values.a = 1.5;
    psi_values.k = 0.7;
    equation_values.d_save = 0;
  }
  // Runs `steps` steps with the surfaces at R; the equation file gets the
  // tokens after d_save when `tail` is not empty.
  int run(double R, int steps, const std::string& tail = "") {
    wave.reset();
    grid_values.tdim = steps;
    grid_values.write();
    equation_values.write();
    if (!tail.empty()) std::ofstream("1d-eq.par", std::ios::app) << tail << "\n";
    std::ofstream("1d-psi.par") << std::setprecision(17) << psi_values.text() << "0 " << R << "\n";
    grid = std::make_unique<grid_parameters>("1d-grid.par", 2);
    wave = std::make_unique<wavefunction>(*grid, "1d-psi.par", 2);
    if (wave->status != 0) return 1;
    for (int j = 1; j <= steps; ++j) wave->step_forward();
    wave->close_records();
    return 0;
  }
};

TEST_F(SurfaceRecord, RefusesSurfacesOutsideTheGridThePotentialOrTheAbsorber) {
  EXPECT_EQ(run(19.8, 1), 1) << "three nodes beyond R needed";
  EXPECT_NE(capture.errors().find("nie lezy wewnatrz sieci"), std::string::npos) << capture.errors();
  EXPECT_EQ(run(25, 1), 1);

  capture.clear();
  equation_values.typ_potencjalu = 2;  // soft core, |V(0)| = 1/a
  equation_values.Vo = -1;
  equation_values.a = 1;
  EXPECT_EQ(run(5, 1), 1) << "|V(5)| is a fifth of |V(0)|";
  EXPECT_NE(capture.errors().find("zasiegu potencjalu wiazacego"), std::string::npos) << capture.errors();
  EXPECT_EQ(run(12, 1), 0);

  capture.clear();
  equation_values.typ_pot_absorb = 1;  // Kosloff, reaches 5 a_abs into the grid
  equation_values.Uo_abs = 1;
  equation_values.a_abs = 1.8;
  EXPECT_EQ(run(12, 1), 1);
  EXPECT_NE(capture.errors().find("zasiegu potencjalu absorbujacego"), std::string::npos) << capture.errors();
  EXPECT_EQ(run(10.5, 1), 0);
  EXPECT_FALSE(std::ifstream("1d-surface.dat.tmp").good());
  EXPECT_EQ(data_rows("1d-surface.dat").size(), 2u);
}

TEST_F(SurfaceRecord, NoSurfaceNoRecordAndTheOldFilesReadAsBefore) {
  ASSERT_EQ(run(0, 2), 0);
  EXPECT_FALSE(std::ifstream("1d-surface.dat").good());
  psi_values.write();  // without the two tokens
  grid_parameters g("1d-grid.par", 2);
  wavefunction w(g, "1d-psi.par", 2);
  EXPECT_EQ(w.status, 0);
  EXPECT_EQ(w.powierzchnia_R, 0);
  EXPECT_EQ(w.zapis_populacji, 0);
}

// A record that cannot be written fails the run (and the name keeps what
// it was).
TEST_F(SurfaceRecord, AFailedWriteFailsTheRun) {
  std::filesystem::create_directory("1d-surface.dat");
  ASSERT_EQ(run(5, 3), 0);
  EXPECT_TRUE(wave->write_failed);
  EXPECT_NE(capture.errors().find("Blad zapisu pliku (1d-surface.dat)"), std::string::npos) << capture.errors();
  EXPECT_TRUE(std::filesystem::is_directory("1d-surface.dat"));
}

// Gaussian N exp(-((x - x0)/4a)^2 + i k x) at t = 0, surfaces between nodes:
// value and slope from the six nodes against the function itself.
TEST_F(SurfaceRecord, InterpolatesValueAndSlopeBetweenNodes) {
  ASSERT_EQ(run(3.03, 0), 0);
  const auto rows = data_rows("1d-surface.dat");
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_EQ(rows[0].size(), 11u);
  const double x0 = 1, width = 4 * 1.5, k = 0.7;
  // The normalisation from node 1 + 200 (x = 0).
  auto shape = [&](double x) { return std::exp(cplx(-(x - x0) * (x - x0) / (width * width), k * x)); };
  const cplx N = wave->psi[201] / shape(0);
  for (const auto& [x, column] : {std::pair{-3.03, 3}, std::pair{3.03, 7}}) {
    const cplx value(rows[0][column], rows[0][column + 1]), slope(rows[0][column + 2], rows[0][column + 3]);
    const cplx exact = N * shape(x);
    const cplx exact_slope = exact * cplx(-2 * (x - x0) / (width * width), k);
    EXPECT_LT(std::abs(value - exact), 1e-8 * std::abs(exact)) << x;
    EXPECT_LT(std::abs(slope - exact_slope), 1e-6 * std::abs(exact_slope)) << x;
  }
}

// A(t) and its integral for a steady carrier (rectangular envelope):
// velocity gauge A = -(Eo/w) sin(w t); the length gauge records the A whose
// -dA/dt drives it the same way: +integral of E with its energy +q x E.
TEST_F(SurfaceRecord, CarriesTheVectorPotentialOfEitherGauge) {
  equation_values.Eo = 0.2;
  equation_values.w = 0.5;
  grid_values.dt = 0.05;
  const double Eo = 0.2, w = 0.5;
  for (const int gauge : {1, 0}) {
    psi_values.cechowanie_hamiltonianu = gauge;
    ASSERT_EQ(run(5, 200), 0);
    const auto rows = data_rows("1d-surface.dat");
    ASSERT_EQ(rows.size(), 201u);
    const double sign = gauge == 1 ? -1 : 1;
    for (const auto& row : {rows[77], rows[200]}) {
      const double t = row[0];
      EXPECT_NEAR(row[1], sign * Eo / w * std::sin(w * t), 1e-10) << "gauge " << gauge << " t " << t;
      EXPECT_NEAR(row[2], sign * Eo / (w * w) * (1 - std::cos(w * t)), 1e-8) << "gauge " << gauge << " t " << t;
    }
  }
  // Defined by A, both gauges share the velocity gauge's A.
  psi_values.cechowanie_hamiltonianu = 0;
  ASSERT_EQ(run(5, 200, "brak brak 1"), 0);
  const auto rows = data_rows("1d-surface.dat");
  EXPECT_NEAR(rows[200][1], -Eo / w * std::sin(w * rows[200][0]), 1e-12);
}

}  // namespace
