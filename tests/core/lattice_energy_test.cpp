#include "lattice_energy.h"

#include <gtest/gtest.h>

#include <cmath>

#include "atomic_units.h"
#include "core_capture.h"
#include "equation_dE.h"
#include "grid_parameters.h"

namespace {

using atomic_units::pi;

struct LatticeEnergy : ::testing::Test {
  core_capture capture;
  grid_parameters grid{(core_capture::write_file("g.par", "1 99 -5 5 0 0 0.1"), "g.par"), 2};

  // An equation file with potential kind and parameters, everything else 0.
  std::unique_ptr<equation_dE> equation(int kind, double Vo, double a) {
    core_capture::write_file("e.par", "1 " + std::to_string(kind) + " " + std::to_string(Vo) + " " +
                                          std::to_string(a) + " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 1 0");
    return std::make_unique<equation_dE>("e.par", grid, 2);
  }
  // Mode m of the discrete box: sin(pi m i / (xdim + 1)), times scale.
  std::vector<std::complex<double>> box_mode(int m, double scale) const {
    std::vector<std::complex<double>> psi(grid.x_count);
    for (int i = 1; i <= grid.xdim(); ++i) psi[i] = scale * std::sin(pi * m * i / (grid.xdim() + 1));
    return psi;
  }
  double box_energy(int m) const { return (1 - std::cos(pi * m / (grid.xdim() + 1))) / (grid.dx * grid.dx); }
};

// The modes of the discrete box are exact eigenvectors of the lattice
// Hamiltonian with psi = 0 beyond the ends; the energy ignores the norm.
TEST_F(LatticeEnergy, DiscreteBoxModesGiveTheirExactEigenvalues) {
  const auto free = equation(0, 0, 0);
  for (int m : {1, 2, 7}) EXPECT_NEAR(lattice_energy(grid, *free, box_mode(m, 3.5)), box_energy(m), 1e-9) << m;
}

// A constant potential shifts every energy by itself; the imaginary part of
// psi takes no part.
TEST_F(LatticeEnergy, ConstantPotentialShiftsAndImaginaryPartIsIgnored) {
  const auto step = equation(3, -0.75, -0.75);  // the step with equal sides: V = -0.75 everywhere
  auto psi = box_mode(1, 1);
  for (auto& value : psi) value += std::complex<double>(0, 1);
  EXPECT_NEAR(lattice_energy(grid, *step, psi), box_energy(1) - 0.75, 1e-9);
}

}  // namespace
