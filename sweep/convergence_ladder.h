// The ladder of a convergence check: the base set, the same set with dx
// halved (the same interval with 2 xdim - 1 points, so every old node stays a
// node) and with dt halved (twice the steps), each halving repeated once more
// with three levels; for each propagation method asked for.
#pragma once

#include <string>
#include <vector>

#include "sweep_plan.h"

enum class ladder_direction { space, time };

struct ladder_request {
  int levels = 2;            // 2: h and h/2; 3: also h/4
  std::vector<int> methods;  // empty: the base set's own method, its file untouched
  bool snapshots = false;    // keep the base set's snapshot schedule
};

struct ladder_run {
  std::string folder;  // "m0-baza", "m0-dx2", "m0-dt4", ...
  int method = 0;
  int level = 0;       // halvings: 0 is the base
  ladder_direction direction = ladder_direction::space;
  std::vector<std::string> values;  // method, xdim, tdim, dt as written
  parameter_set files;
};

// Keys of the ladder's runs.tsv, in the order of ladder_run::values.
const std::vector<std::string>& ladder_keys();

// The propagation method a grid file asks for: its 8th token, 0 when absent.
int grid_method(const parameter_text& grid);

// Builds every run; false with a one-line reason when the base set cannot be
// refined (no time steps, an initial state or a projection read from a file
// on the base grid, a count beyond the 32-bit range).
bool plan_ladder(const parameter_set& base, const ladder_request& request, std::vector<ladder_run>& runs,
                 std::string& error);

// The run of the ladder at the given method, direction and level (level 0 is
// the base whatever the direction); nullptr when there is none.
const ladder_run* find_ladder_run(const std::vector<ladder_run>& runs, int method, ladder_direction direction,
                                  int level);
