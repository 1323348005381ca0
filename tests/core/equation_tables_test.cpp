// Potentials and fields read from tables, checked against the built-in
// shapes they tabulate and against each other in the two gauges.
#include "tabulated_function.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iomanip>

#include "dipole_file.h"
#include "equation_base.h"
#include "equation_pA.h"
#include "wave_fixture.h"

namespace {

// A table of f on [from, to] with the given count of points.
void write_table(const std::string& name, double from, double to, int points, const std::function<double(double)>& f) {
  std::ofstream out(name);
  out << std::setprecision(17) << "# argument value\n\n";
  for (int p = 0; p < points; ++p) {
    const double x = from + (to - from) * p / (points - 1);
    out << x << "  " << f(x) << "\n";
  }
}

struct quantities {
  std::vector<double> norm, overlap, position;
};

struct Tables : wave_run {
  // The equation file with the two table tokens after d_save.
  void start_with(const std::string& potential, const std::string& field, int level = 2) {
    equation_values.d_save = 0;
    wave.reset();
    grid_values.write();
    equation_values.write();
    std::ofstream("1d-eq.par", std::ios::app) << potential << " " << field << "\n";
    psi_values.write();
    grid = std::make_unique<grid_parameters>("1d-grid.par", 2);
    wave = std::make_unique<wavefunction>(*grid, "1d-psi.par", level);
  }
  quantities run() {
    EXPECT_EQ(wave->status, 0) << capture.errors();
    quantities q;
    for (int s = 0; s < grid_values.tdim; ++s) {
      EXPECT_EQ(wave->step_forward(), 0);
      q.norm.push_back(wave->norm);
      q.overlap.push_back(wave->overlap);
      q.position.push_back(wave->mean_position);
    }
    return q;
  }
  static void expect_close(const quantities& a, const quantities& b, double tolerance) {
    ASSERT_EQ(a.norm.size(), b.norm.size());
    for (std::size_t s = 0; s < a.norm.size(); ++s) {
      ASSERT_NEAR(a.norm[s], b.norm[s], tolerance) << s;
      ASSERT_NEAR(a.overlap[s], b.overlap[s], tolerance) << s;
      ASSERT_NEAR(a.position[s], b.position[s], tolerance) << s;
    }
  }
};

TEST_F(Tables, TabulatedSoftCoreReproducesTheBuiltInRun) {
  // A packet running through the atom, with an absorber at the ends.
  grid_values = {1024, -40, 40, 400, 0, 0.02};
  psi_values.x0 = -8;
  psi_values.k = 1.5;
  equation_values.soft_core_atom();
  equation_values.typ_pot_absorb = 1;
  equation_values.Uo_abs = 1;
  equation_values.a_abs = 2;
  start();
  const quantities built_in = run();

  equation_values.typ_potencjalu = 4;
  write_table("soft-core.dat", -40, 40, 8001, [](double x) { return -1 / std::sqrt(1 + x * x); });
  start_with("soft-core.dat", "brak", 0);
  EXPECT_NE(capture.messages().find("Potencjal wiazacy V(x,t): z pliku (soft-core.dat)"), std::string::npos);
  expect_close(run(), built_in, 1e-6);
}

TEST_F(Tables, TabulatedPulseReproducesTheBuiltInRunInBothGauges) {
  grid_values = {512, -30, 30, 500, 0, 0.05};
  equation_values.soft_core_atom();
  equation_values.Eo = 0.08;
  equation_values.w = 0.4;
  psi_values.typ_funkcji_pocz = 5;
  for (int gauge : {0, 1}) {
    // The velocity gauge's built-in A lacks the envelope's derivative: a
    // plain carrier starting at phase 0 there, a sine-squared pulse in dE.
    equation_values.typ_obwiedni = gauge == 0 ? 2 : 0;
    equation_values.T1 = 10;
    equation_values.T2 = 2;
    psi_values.cechowanie_hamiltonianu = gauge;
    start();
    const quantities built_in = run();
    write_table("pulse.dat", 0, 30, 6001, [&](double t) { return static_cast<double>(wave->equation->field(0, t)); });
    start_with("brak", "pulse.dat");
    expect_close(run(), built_in, 1e-6);
    EXPECT_GT(1 - built_in.overlap.back(), 1e-3) << "the pulse must act";
  }
}

TEST_F(Tables, OneTabulatedPulseActsAlikeInBothGauges) {
  // A two-colour pulse that only a table can give. The velocity gauge's
  // built-in convention has the opposite sign of E, as its table does.
  grid_values = {800, -40, 40, 600, 0, 0.05};
  equation_values.soft_core_atom();
  psi_values.typ_funkcji_pocz = 5;
  auto pulse = [](double t) {
    const double f = std::sin(M_PI * t / 30);
    return f * f * (0.05 * std::cos(0.5 * t) + 0.03 * std::cos(1.5 * t));
  };
  write_table("dE.dat", 0, 30, 3001, pulse);
  write_table("pA.dat", 0, 30, 3001, [&](double t) { return -pulse(t); });
  start_with("brak", "dE.dat");
  const quantities length = run();
  psi_values.cechowanie_hamiltonianu = 1;
  start_with("brak", "pA.dat");
  const quantities velocity = run();
  EXPECT_GT(1 - length.overlap.back(), 1e-3) << "the pulse must act";
  expect_close(velocity, length, 2e-4);
}

TEST_F(Tables, FieldFileAndDipoleForceFollowTheTable) {
  // E(t) = t (t - 4) on 0..4: the field file shows it, no field after it
  // (f = 1 over the table, 0 after it, not the built-in envelope), and the
  // dipole record's force is that of each gauge's convention.
  grid_values = {64, -8, 8, 50, 0, 0.1};
  equation_values.e_save = 1;
  write_table("parabola.dat", 0, 4, 401, [](double t) { return t * (t - 4); });
  for (int gauge : {0, 1}) {
    psi_values.cechowanie_hamiltonianu = gauge;
    start_with("brak", "parabola.dat");
    ASSERT_EQ(wave->status, 0) << capture.errors();
    const auto rows = data_rows("e(t).dat");
    ASSERT_EQ(rows.size(), 49u);
    for (const auto& row : rows) {
      EXPECT_NEAR(row[1], row[0] <= 4 ? row[0] * (row[0] - 4) : 0, 1e-5) << row[0];
      EXPECT_EQ(row[2], row[0] <= 4 ? 1 : 0) << row[0];
    }
    const double force = static_cast<double>(dipole_file::field_force(*wave->equation, 1.5));
    EXPECT_NEAR(force, gauge == 0 ? -3.75 : 3.75, 1e-6) << gauge;
  }
  // A(t) = -integral of E: 32/3 once the pulse is over.
  const auto& pA = dynamic_cast<const equation_pA&>(*wave->equation);
  EXPECT_NEAR(static_cast<double>(pA.vector_potential(0, 4.5)), 32.0 / 3, 1e-6);
  EXPECT_NEAR(static_cast<double>(pA.vector_potential(0, 2)), 16.0 / 3, 1e-6);
}

TEST_F(Tables, UnusableTablesAreRefusedNamingTheFile) {
  grid_values = {100, -10, 10, 0, 0, 0.05};
  equation_values.typ_potencjalu = 4;
  write_table("good.dat", -10, 10, 11, [](double x) { return x * x; });
  write_table("short.dat", -10, 5, 11, [](double x) { return x * x; });
  write_table("two.dat", -10, 10, 2, [](double x) { return x; });
  std::ofstream("falling.dat") << "0 1\n2 1\n1 1\n3 1\n";
  std::ofstream("words.dat") << "# x V\n-10 1\n0 one\n10 1\n";
  const struct {
    const char *potential, *field, *text, *named;
  } cases[] = {
      {"missing.dat", "brak", "Blad: brak pliku potencjalu lub nie mozna go odczytac", "missing.dat"},
      {"short.dat", "brak", "siatka wychodzi poza zakres x pliku potencjalu", "short.dat"},
      {"two.dat", "brak", "w pliku potencjalu mniej niz 3 punkty", "two.dat"},
      {"falling.dat", "brak", "x w pliku potencjalu nie rosnie", "falling.dat"},
      {"words.dat", "brak", "w linii 3 pliku potencjalu brak dwoch liczb", "words.dat"},
      {"good.dat", "falling.dat", "t w pliku pola nie rosnie", "falling.dat"},
      {".", "brak", "brak pliku potencjalu", "."},
  };
  for (const auto& c : cases) {
    capture.clear();
    start_with(c.potential, c.field);
    EXPECT_EQ(wave->status, 1) << c.potential << " " << c.field;
    const std::string errors = capture.errors();
    EXPECT_NE(errors.find(c.text), std::string::npos) << errors;
    EXPECT_NE(errors.find(std::string("(") + c.named + ")"), std::string::npos) << errors;
  }

  // A potential file for another kind, a field file with a carrier in x.
  equation_values.typ_potencjalu = 2;
  start_with("good.dat", "brak");
  EXPECT_EQ(wave->status, 1);
  equation_values.typ_potencjalu = 4;
  equation_values.k = 0.1;
  start_with("good.dat", "good.dat");
  EXPECT_EQ(wave->status, 1);
  EXPECT_NE(capture.errors().find("pole z pliku wymaga k=0"), std::string::npos);
}

TEST(TabulatedFunction, SteffenKeepsAStepMonotoneAndIntegratesExactlyWhereItCan) {
  std::ofstream("step.dat") << "0 0\n1 0\n2 0\n3 1\n4 1\n5 1\n";
  std::unique_ptr<tabulated_function> table;
  int line = 0;
  ASSERT_EQ(tabulated_function::read("step.dat", table, line), tabulated_function::read_result::good);
  double previous = 0;
  for (double x = 0; x <= 5; x += 0.01) {
    const double v = table->value(x);
    EXPECT_GE(v, previous - 1e-15) << x;
    EXPECT_TRUE(v >= 0 && v <= 1) << x;
    previous = v;
  }
  EXPECT_EQ(table->value(-3), 0);
  EXPECT_EQ(table->value(9), 1);
  // Flat parts stay flat, and the step's integral is its area by symmetry.
  EXPECT_EQ(table->value(1.5), 0);
  EXPECT_NEAR(table->integral_to(3), 0.5, 1e-12);
  EXPECT_NEAR(table->integral_to(5), 2.5, 1e-12);
  EXPECT_NEAR(table->integral_to(7), 2.5, 1e-12);
  EXPECT_EQ(table->integral_to(-1), 0);
}

}  // namespace
