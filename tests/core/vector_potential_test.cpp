// Pulses defined by their vector potential: E = -dA/dt term by term, and
// the equation file's pole_z_A token.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core_capture.h"
#include "equation_dE.h"
#include "equation_pA.h"
#include "grid_parameters.h"
#include "vector_potential.h"

namespace {

struct VectorPotential : ::testing::Test {
  core_capture capture;
  grid_parameters grid{(core_capture::write_file("g.par", "1 101 -10 10 4 0 0.5"), "g.par"), 2};
  // Soft-core atom, Eo 0.1, w 0.3, k 0, phi 0.4, chirp w2 0.001, w3 0.2, w4 0.05,
  // envelope `kind` with T1 30, T2 20, then `tail`.
  std::string file(int kind, const std::string& tail) const {
    return "1 2 -1 1.4 0 0.1 0.3 0 0.4 0.001 0.2 0.05 " + std::to_string(kind) + " 30 20 0 0 0 0 0 1 1 0 0 0 0 " + tail;
  }
};

TEST_F(VectorPotential, FieldIsMinusTheTimeDerivativeOfA) {
  for (const int kind : {0, 1, 2, 3}) {
    core_capture::write_file("e.par", file(kind, "brak brak 1"));
    equation_dE e("e.par", grid, 2);
    ASSERT_EQ(e.status, 0);
    for (const double t : {3.0, 17.5, 41.0, 62.0, 79.0}) {
      const double h = 1e-4;
      const long double slope = (vector_potential(e, 0.7, t + h) - vector_potential(e, 0.7, t - h)) / (2 * h);
      EXPECT_NEAR(static_cast<double>(e.field(0.7, t)), static_cast<double>(-slope), 1e-8)
          << "envelope " << kind << " t " << t;
    }
  }
}

TEST_F(VectorPotential, TokenSwitchesTheFieldAndTheLengthGaugeEnergy) {
  core_capture::write_file("e.par", file(2, "brak brak 0"));
  equation_dE plain("e.par", grid, 0);
  core_capture::write_file("e.par", file(2, "brak brak 1"));
  equation_dE from_A("e.par", grid, 0);
  ASSERT_EQ(from_A.status, 0);
  EXPECT_EQ(from_A.pole_z_A, 1);
  const std::string summary = "Impuls okreslony potencjalem wektorowym A(t)";
  EXPECT_EQ(capture.messages().find(summary), capture.messages().rfind(summary)) << "once, for the second file";
  // The field of the equation as written, and the energy +q x E / -q x E.
  const double t = 20, x = 2;
  const double E = static_cast<double>(plain.field(0, t));
  EXPECT_NEAR(E, 0.1 * plain.envelope(t) * std::cos(plain.carrier().phase(0, t)), 1e-15);
  const double V = static_cast<double>(plain.potential(x, t));
  EXPECT_NEAR(plain.potential_coefficient(x, t).imag(), -(V - x * E), 1e-14);
  const double EA = static_cast<double>(from_A.field(0, t));
  EXPECT_GT(std::fabs(EA - E), 1e-4) << "the envelope's slope enters";
  EXPECT_NEAR(from_A.potential_coefficient(x, t).imag(), -(V + x * EA), 1e-14);
  // The velocity gauge is the same either way.
  core_capture::write_file("e.par", file(2, "brak brak 1"));
  equation_pA pA_from_A("e.par", grid, 2);
  core_capture::write_file("e.par", file(2, ""));
  equation_pA pA_plain("e.par", grid, 2);
  EXPECT_EQ(pA_from_A.drift_coefficient(x, t), pA_plain.drift_coefficient(x, t));

  core_capture::write_file("e.par", file(2, "brak brak 2"));
  equation_dE refused("e.par", grid, 2);
  EXPECT_EQ(refused.status, 1);
}

}  // namespace
