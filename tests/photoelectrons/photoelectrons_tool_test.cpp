// mirelo-photoelectrons: its fast time integral against the plain sum, and
// the records and runs it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <string>
#include <vector>

#include "core_capture.h"
#include "photoelectron_fixture.h"
#include "photoelectrons_main.h"
#include "surface_flux.h"
#include "surface_series.h"

namespace {

using cplx = std::complex<double>;

// A record of n nodes: a pulse of A for the first half, none after; psi an
// outgoing wave of two energies.
surface_series synthetic_series(std::size_t n, double dt) {
  surface_series s;
  s.dt = dt;
  double integral = 0;
  for (std::size_t j = 0; j < n; ++j) {
    const double t = static_cast<double>(j) * dt;
    const double A = t < n * dt / 2 ? 0.8 * std::sin(0.3 * t) * std::sin(3.14159 * t / (n * dt / 2)) : 0;
    if (j > 0) integral += dt * (A + s.A.back()) / 2;
    s.t.push_back(t);
    s.A.push_back(A);
    s.integral_A.push_back(integral);
    const cplx right = 0.01 * std::exp(cplx(0, -0.4 * t)) + 0.003 * std::exp(cplx(-1e-3 * t, -1.3 * t));
    s.right.push_back(right);
    s.right_slope.push_back(cplx(0, 0.9) * right);
    s.left.push_back(std::conj(right));
    s.left_slope.push_back(cplx(0, -0.5) * std::conj(right));
  }
  return s;
}

// The amplitude straight from its definition, one complex exponential per
// node and momentum.
double direct_density(const surface_series& s, surface_side side, const std::vector<double>& weights, double dx,
                      double V_s, double k) {
  const auto& psi = side == surface_side::right ? s.right : s.left;
  const auto& slope = side == surface_side::right ? s.right_slope : s.left_slope;
  cplx b = 0;
  long double A2 = 0;
  for (std::size_t j = 0; j < s.size(); ++j) {
    if (j > 0) A2 += s.dt * (s.A[j] * s.A[j] + s.A[j - 1] * s.A[j - 1]) / 4;
    const double phase = k * k * s.t[j] / 2 + k * s.integral_A[j] + static_cast<double>(A2) + V_s * s.t[j];
    b += weights[j] * std::polar(1.0, phase) * ((k / 2 + s.A[j]) * psi[j] - cplx(0, 0.5) * slope[j]);
  }
  return std::norm(b) / (2 * 3.141592653589793 * dx);
}

TEST(SurfaceFlux, FastIntegralEqualsThePlainSum) {
  const surface_series s = synthetic_series(3001, 0.05);
  // A window over the last 20 time units; momenta small and large (the
  // largest turn by more than half a radian per step).
  const std::vector<double> weights = time_integral_weights(s, 140, 20);
  EXPECT_EQ(weights[2900], 0);
  const std::vector<double> k = {-5.5, -1.3, -0.2, 0.1, 0.9, 1.6, 6.0};
  for (const auto side : {surface_side::right, surface_side::left}) {
    const std::vector<double> fast = momentum_density(s, side, weights, 0.2, -0.03, k);
    for (std::size_t m = 0; m < k.size(); ++m) {
      const double plain = direct_density(s, side, weights, 0.2, -0.03, k[m]);
      EXPECT_NEAR(fast[m], plain, 1e-9 * plain + 1e-14) << "k " << k[m];
    }
  }
}

struct Photoelectrons : ::testing::Test {
  core_capture capture;
  atom_in_pulse atom;
  int run_tool(std::vector<const char*> arguments = {}) {
    arguments.insert(arguments.begin(), "mirelo-photoelectrons");
    return photoelectrons_main(static_cast<int>(arguments.size()), arguments.data());
  }
  // A record of `nodes` lines from t = 0 with step 0.05, psi a plain wave.
  static void write_record(int nodes, double step = 0.05) {
    std::ofstream out("1d-surface.dat");
    out << "#zapis\n#\n#\n#t ...\n" << std::setprecision(17);
    for (int j = 0; j < nodes; ++j) {
      const double t = j * step;
      out << t << "  0  0  " << 1e-3 * std::cos(0.3 * t) << "  " << -1e-3 * std::sin(0.3 * t)
          << "  0  0  " << 1e-3 * std::cos(0.3 * t) << "  " << -1e-3 * std::sin(0.3 * t) << "  0  0\n";
    }
  }
};

TEST_F(Photoelectrons, RefusesMissingOrUnusableInput) {
  atom.write();
  EXPECT_EQ(run_tool(), 1) << "no record";
  EXPECT_NE(capture.errors().find("1d-surface.dat"), std::string::npos);

  write_record(2);
  capture.clear();
  EXPECT_EQ(run_tool(), 1);
  EXPECT_NE(capture.errors().find("za malo wezlow"), std::string::npos) << capture.errors();

  write_record(50);
  std::ofstream("1d-surface.dat", std::ios::app) << "1 2 3\n";
  capture.clear();
  EXPECT_EQ(run_tool(), 1);
  EXPECT_NE(capture.errors().find("nieprawidlowa linia 55"), std::string::npos) << capture.errors();

  write_record(50);
  capture.clear();
  EXPECT_EQ(run_tool({"--emin", "0.5", "--emax", "0.2"}), 1);
  EXPECT_EQ(run_tool({"--de", "-1"}), 1);
  EXPECT_EQ(run_tool({"--energy"}), 1);

  atom.w = 0;
  atom.write();
  capture.clear();
  EXPECT_EQ(run_tool(), 1);
  EXPECT_NE(capture.errors().find("w rowna 0"), std::string::npos) << capture.errors();

  atom.w = 0.114;
  atom.R = 0;
  atom.write();
  capture.clear();
  EXPECT_EQ(run_tool(), 1);
  EXPECT_NE(capture.errors().find("powierzchnia_R rowne 0"), std::string::npos) << capture.errors();
}

// A record that ends soon after the pulse: the slow electrons cannot have
// reached R = 30; the warning names the energy they need.
TEST_F(Photoelectrons, WarnsWhenTheRunEndedTooEarly) {
  atom.write();
  const double pulse_end = 2 * atom.T1;
  write_record(static_cast<int>((pulse_end + 60) / 0.05));
  run_tool({"--emin", "0.01", "--emax", "0.5", "--de", "0.01", "--window", "0"});
  // R / 59.94 = 0.5005: E = 0.1253 + V(R) = 0.1253 - 1/sqrt(902) = 0.092
  const std::string errors = capture.errors();
  ASSERT_NE(errors.find("za wczesnie"), std::string::npos) << errors;
  EXPECT_NE(errors.find("ponizej 0.0919"), std::string::npos) << errors;

  capture.clear();
  run_tool({"--emin", "0.1", "--emax", "0.5", "--de", "0.01"});
  EXPECT_EQ(capture.errors().find("za wczesnie"), std::string::npos);
  if (std::system("command -v gnuplot >/dev/null 2>&1") == 0) {
    EXPECT_EQ(run_tool({"--emin", "0.1", "--emax", "0.5", "--de", "0.01"}), 0) << capture.errors();
    EXPECT_TRUE(std::ifstream("photoelectrons.png").good());
    EXPECT_EQ(data_rows("photoelectrons.dat").size(), 41u);
  }
}

// A wave that sets in smoothly and is still crossing the surfaces when the
// record ends: a sharp end of the time integral rings into every energy,
// falling only as 1/E; the fade over one period of the field, taken when no
// window is asked for, removes that ringing.
TEST_F(Photoelectrons, ByDefaultTheIntegralsEndIsFadedOut) {
  if (std::system("command -v gnuplot >/dev/null 2>&1") != 0) GTEST_SKIP() << "gnuplot is not installed";
  atom.write();
  {
    std::ofstream out("1d-surface.dat");
    out << "#zapis\n#\n#\n#t ...\n" << std::setprecision(17);
    const double rise = 100;
    for (int j = 0; j * 0.05 < 4 * atom.T1; ++j) {
      const double t = j * 0.05, s = t < rise ? std::sin(1.5707963 * t / rise) : 1;
      const cplx psi = 1e-3 * s * s * std::exp(cplx(0, -0.3 * t)), slope = cplx(0, 0.8) * psi;
      out << t << "  0  0  " << psi.real() << "  " << psi.imag() << "  " << -slope.real() << "  " << -slope.imag()
          << "  " << psi.real() << "  " << psi.imag() << "  " << slope.real() << "  " << slope.imag() << "\n";
    }
  }
  auto far_part = [&](std::vector<const char*> extra) {
    std::vector<const char*> arguments = {"--emin", "0.01", "--emax", "3", "--de", "0.01"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    EXPECT_EQ(run_tool(arguments), 0) << capture.errors();
    double far = 0;
    for (const auto& row : data_rows("photoelectrons.dat"))
      if (row[0] > 2) far += row[3];
    return far;
  };
  const double sharp = far_part({"--window", "0"});
  const double faded = far_part({});
  const double by_hand = far_part({"--window", "55.115661"});
  EXPECT_GT(sharp, 0);
  EXPECT_LT(faded, 1e-3 * sharp);
  EXPECT_NEAR(faded, by_hand, 1e-6 * sharp);
}

}  // namespace
