// The way a run's state is carried from one time node to the next.
//
// A wavefunction owns one propagator, made where the run is assembled
// (wavefunction.cpp) from the grid's choice of method. The run calls
//   prepare(0)           once the initial state is in psi,
// and then for every step j = 1, 2, ...
//   advance(j, sums)     psi goes from t_(j-1) to t_j;
//   (the records of time node j are written)
//   prepare(j)           work for the next transition that needs the new
//                        state and may be done ahead (the Crank-Nicolson
//                        system of the next step).
// A propagator reads and writes the wavefunction's psi in place and may take
// the sums of the quantities of the new state on the way (quantity_sums);
// when it leaves them, the run computes them itself.
#pragma once

#include "quantity_sums.h"

class propagator {
 public:
  virtual ~propagator() = default;
  virtual void prepare(int j) = 0;
  // Returns 0 when the state was carried forward, else the method's error
  // code (it becomes the wavefunction's status).
  virtual int advance(int j, quantity_sums& sums) = 0;
  // The method's name in the step messages.
  virtual const char* name() const = 0;
};
