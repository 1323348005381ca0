// Populations of the grid's eigenstates: constants of a field-free run,
// complete over all states, and the same in both gauges.
#include "population_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>

#include "grid_eigenstates.h"
#include "wave_fixture.h"

namespace {

struct Populations : wave_run {
  void soft_core(int xdim, double half_width, int tdim, double dt) {
    grid_values = {xdim, -half_width, half_width, tdim, 0, dt};
    equation_values.soft_core_atom();
  }
  // Start with the population token after the projection's file name;
  // the equation file as it stands when written_equation is true.
  wavefunction& start_recording(int count, bool written_equation = false, int level = 2) {
    wave.reset();
    grid_values.write();
    if (!written_equation) equation_values.write();
    std::ofstream("1d-psi.par") << psi_values.text() << count << "\n";
    grid = std::make_unique<grid_parameters>("1d-grid.par", 2);
    wave = std::make_unique<wavefunction>(*grid, "1d-psi.par", level);
    return *wave;
  }
};

TEST_F(Populations, FieldFreeSuperpositionKeepsItsPopulations) {
  soft_core(400, 20, 300, 0.05);
  start();
  // (|1> + 2|3>)/sqrt(5) as a wavefunction file of kind 0.
  std::vector<double> E, states;
  ASSERT_EQ(grid_eigenstates(*grid, *wave->equation, 3, E, states), 0);
  {
    std::ofstream out("mix.dat");
    out << std::setprecision(17) << "# superposition\n";
    for (int i = 0; i < 400; ++i) out << (states[i] + 2 * states[800 + i]) / std::sqrt(5.0) << " 0\n";
    out << "-20\n20\n";
  }
  psi_values.typ_funkcji_pocz = 0;
  psi_values.nazwa_pliku = "mix.dat";
  wavefunction& run = start_recording(3);
  ASSERT_EQ(run.status, 0) << capture.errors();
  for (int s = 0; s < 300; ++s) ASSERT_EQ(run.step_forward(), 0);
  run.close_records();
  ASSERT_FALSE(run.write_failed);

  const auto rows = data_rows("1d-populations.dat");
  ASSERT_EQ(rows.size(), 301u);
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 4u);
    EXPECT_NEAR(row[1], 0.2, 1e-10) << row[0];
    EXPECT_NEAR(row[2], 0, 1e-10) << row[0];
    EXPECT_NEAR(row[3], 0.8, 1e-10) << row[0];
  }
  EXPECT_NEAR(rows.back()[0], 15, 1e-12);
  std::ifstream in("1d-populations.dat");
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "#Obsadzenia stanow wlasnych siatki (wersja dE)");
  for (int skip = 0; skip < 3; ++skip) std::getline(in, line);
  EXPECT_EQ(line, "#t  |<1|t>|^2  |<2|t>|^2  |<3|t>|^2");
}

TEST_F(Populations, PulsePopulationsAreCompleteAndAgreeInBothGauges) {
  // Every state of a small grid: the populations sum to the norm at every
  // node (with the gauge phase too), and the bound ones, the first three,
  // leave the rest to the continuum. The gauges see one pulse from a table,
  // of opposite sign in the velocity gauge (its convention for E).
  soft_core(200, 20, 400, 0.05);
  psi_values.typ_funkcji_pocz = 5;
  std::vector<std::vector<double>> by_gauge;
  for (int gauge : {0, 1}) {
    {
      std::ofstream table(gauge == 0 ? "dE.dat" : "pA.dat");
      table << std::setprecision(17);
      for (int p = 0; p <= 2000; ++p) {
        const double t = p * 0.01, f = std::sin(M_PI * t / 20);
        table << t << " " << (gauge == 0 ? 0.1 : -0.1) * f * f * std::cos(0.6 * t) << "\n";
      }
    }
    psi_values.cechowanie_hamiltonianu = gauge;
    equation_values.d_save = 0;
    equation_values.write();
    std::ofstream("1d-eq.par", std::ios::app) << "brak " << (gauge == 0 ? "dE.dat" : "pA.dat") << "\n";
    wavefunction& run = start_recording(200, true);
    ASSERT_EQ(run.status, 0) << capture.errors();
    for (int s = 0; s < 400; ++s) ASSERT_EQ(run.step_forward(), 0);
    run.close_records();
    const auto rows = data_rows("1d-populations.dat");
    ASSERT_EQ(rows.size(), 401u);
    double total = 0, bound = 0;
    for (std::size_t n = 1; n < rows.back().size(); ++n) total += rows.back()[n];
    for (std::size_t n = 1; n <= 3; ++n) bound += rows.back()[n];
    EXPECT_NEAR(total, run.norm, 1e-12) << gauge;
    EXPECT_LT(bound, run.norm - 1e-3) << "the pulse must ionise";
    EXPECT_GT(bound, 0.5);
    by_gauge.push_back(rows.back());
  }
  for (std::size_t n = 1; n <= 4; ++n) EXPECT_NEAR(by_gauge[1][n], by_gauge[0][n], 2e-3) << n;
}

TEST_F(Populations, AbsentTokenWritesNothingAndFailuresEndTheRun) {
  soft_core(100, 10, 5, 0.05);
  std::filesystem::remove("1d-populations.dat");
  start_recording(0);
  EXPECT_EQ(wave->status, 0);
  EXPECT_FALSE(std::filesystem::exists("1d-populations.dat"));

  start_recording(101);
  EXPECT_EQ(wave->status, 1);
  EXPECT_NE(capture.errors().find("nie mozna wyznaczyc 101 stanow wlasnych siatki"), std::string::npos);
  start_recording(-1);
  EXPECT_EQ(wave->status, 1);

  std::filesystem::create_symlink("/dev/full", "1d-populations.dat");
  capture.clear();
  start_recording(2);
  EXPECT_EQ(wave->status, 1);
  EXPECT_TRUE(wave->write_failed);
  EXPECT_NE(capture.errors().find("Blad zapisu pliku (1d-populations.dat)"), std::string::npos) << capture.errors();
  std::filesystem::remove("1d-populations.dat");
}

}  // namespace
