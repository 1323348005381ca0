#include "laser_parameters.h"

#include <gtest/gtest.h>

#include "equation_dE.h"
#include "wave_fixture.h"

namespace {

// Ip from the initial state: the grid eigenstate's energy is the lowest
// the grid's Hamiltonian has, below the shooting state's expectation value.
TEST_F(wave_run, IonisationEnergyOfGridEigenstateIsItsOwnLevel) {
  grid_values = {2000, -100, 100, 0, 0, 0.05};
  grid_values.write();
  equation_values.soft_core_atom();
  equation_values.write();
  grid_parameters g("1d-grid.par", 2);
  equation_dE equation("1d-eq.par", g, 2);
  double energy[2] = {0, 0};
  for (int kind : {5, 3}) {
    psi_values.typ_funkcji_pocz = kind;
    psi_values.write();
    bool known = false;
    ASSERT_EQ(initial_state_energy(g, equation, "1d-psi.par", known, energy[kind == 3]), 0);
    EXPECT_TRUE(known);
  }
  EXPECT_NEAR(energy[0], -0.669860, 1e-6);
  EXPECT_GT(energy[1], energy[0]);
  EXPECT_LT(energy[1] - energy[0], 1e-2);
}

}  // namespace
