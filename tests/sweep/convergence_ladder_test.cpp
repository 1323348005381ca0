// The ladder's sets, read back by the core's own grid reader.
#include "convergence_ladder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core_capture.h"
#include "grid_parameters.h"

namespace {

// Base grid of 64 nodes from -10 to 10.5 with 20 steps of 0.01; its numbers are tokens 0 to 6, so
// a method token would become token 7, ahead of the notes.
const char* grid_text = "1\n64  -10  10.5\n20  0  0.01\n\nuwagi: xdim xmin xmax, tdim tmin dt\n";
const char* equation_text =
    "1\n1  -1  2\n0  0.05  0.5  0  0\n0  0  0\n2  10  0\n0\n1  0.5  4\n0  1  1\n0\n0  0\n";
// The fourth line's 5 10 4 2 are tokens 7 to 10, the ones the snapshot test watches as the time
// ladder rescales them.
const char* psi_text = "1\n1  brak\n0  0.5  0  1\n5  10  4  2\n0\n0  brak\n";

parameter_set base_set(const char* psi = psi_text) {
  return {parameter_text(grid_text), parameter_text(equation_text), parameter_text(psi)};
}

std::vector<ladder_run> plan(const ladder_request& request, const parameter_set& base = base_set()) {
  std::vector<ladder_run> runs;
  std::string error;
  EXPECT_TRUE(plan_ladder(base, request, runs, error)) << error;
  return runs;
}

// Writes the run's grid text to grid.par and parses it with the core's grid reader, so each check
// sees the grid exactly as a solver run would read it.
grid_parameters read_grid(const ladder_run& run) {
  core_capture::write_file("grid.par", run.files[0].text());
  return grid_parameters("grid.par", 2);
}

TEST(ConvergenceLadder, RefinedGridsKeepEveryNodeAndTheEndTime) {
  core_capture capture;
  ladder_request request;
  request.levels = 3;
  const std::vector<ladder_run> runs = plan(request);
  // Three levels give the base plus two space and two time refinements: 1 + 2 + 2 = 5 runs.
  ASSERT_EQ(runs.size(), 5u);
  const grid_parameters base = read_grid(*find_ladder_run(runs, 0, ladder_direction::space, 0));
  for (int level = 1; level < 3; ++level) {
    // Factor 2 at level 1 and 4 at level 2; base node i must sit at node factor*(i-1)+1, so the
    // last base node, 64 at 10.5, is node 127 at level 1.
    const int factor = 1 << level;
    const grid_parameters fine_x = read_grid(*find_ladder_run(runs, 0, ladder_direction::space, level));
    ASSERT_EQ(fine_x.status, 0) << capture.errors();
    EXPECT_NEAR(fine_x.dx * factor, base.dx, 1e-14);
    for (int i = 1; i <= base.xdim(); ++i)
      ASSERT_NEAR(static_cast<double>(fine_x.x(factor * (i - 1) + 1)), static_cast<double>(base.x(i)), 1e-12);
    EXPECT_EQ(fine_x.tdim, base.tdim);
    const grid_parameters fine_t = read_grid(*find_ladder_run(runs, 0, ladder_direction::time, level));
    // Time refinement multiplies the step count by the factor while tmax and the space grid stay
    // the same.
    EXPECT_EQ(fine_t.tdim, base.tdim * factor);
    EXPECT_NEAR(fine_t.tmax, base.tmax, 1e-13);
    EXPECT_EQ(fine_t.xdim(), base.xdim());
  }
  // With no methods requested no token is added, so the base grid text is copied byte for byte.
  EXPECT_EQ(runs[0].files[0].text(), grid_text);  // the base is the base
}

TEST(ConvergenceLadder, SnapshotsAreOffUnlessAskedThenAtTheSameTimes) {
  ladder_request request;
  // A default request leaves snapshots off: tokens 7 to 9 of the time-refined psi file all become
  // 0.
  const ladder_run quiet = *find_ladder_run(plan(request), 0, ladder_direction::time, 1);
  const parameter_text& psi = quiet.files[2];
  for (int t = 7; t <= 9; ++t) EXPECT_EQ(psi.token(t), "0") << t;
  request.snapshots = true;
  const ladder_run kept = *find_ladder_run(plan(request), 0, ladder_direction::time, 1);
  // With snapshots on, the step intervals 5 and 10 double to 10 and 20 at factor 2, so writes fall
  // at the same physical times.
  EXPECT_EQ(kept.files[2].token(7), "10");
  EXPECT_EQ(kept.files[2].token(8), "20");
  EXPECT_EQ(kept.files[2].token(10), "4");  // the offset moves with them
}

TEST(ConvergenceLadder, MethodsAddTheirTokenAfterDt) {
  ladder_request request;
  EXPECT_EQ(plan(request)[0].files[0].token_count(), base_set()[0].token_count());
  request.methods = {0, 1};
  const std::vector<ladder_run> runs = plan(request);
  // Two methods give six runs, three for each; the folder name carries the method and the space
  // level.
  ASSERT_EQ(runs.size(), 6u);
  const ladder_run* split = find_ladder_run(runs, 1, ladder_direction::space, 1);
  ASSERT_NE(split, nullptr);
  EXPECT_EQ(split->folder, "m1-dx2");
  EXPECT_EQ(split->files[0].token(7), "1");
  EXPECT_EQ(split->files[0].token(8), "uwagi:");
  EXPECT_EQ(grid_method(split->files[0]), 1);
}

TEST(ConvergenceLadder, SetsTiedToTheBaseGridAreRefused) {
  std::vector<ladder_run> runs;
  std::string error;
  const std::string from_file = "1\n0  start.dat\n0  0.5  0  1\n0  0  0  0\n0\n0  brak\n";
  // A psi file whose start state is read from start.dat is refused, and the message says so.
  EXPECT_FALSE(plan_ladder(base_set(from_file.c_str()), {}, runs, error));
  EXPECT_NE(error.find("z pliku"), std::string::npos) << error;
  // Projection onto stan.dat, set on the last line, is refused the same way.
  const std::string projected = "1\n1  brak\n0  0.5  0  1\n0  0  0  0\n0\n1  stan.dat\n";
  EXPECT_FALSE(plan_ladder(base_set(projected.c_str()), {}, runs, error));
  parameter_set no_steps = base_set();
  // A grid with zero time steps is refused.
  no_steps[0] = parameter_text("1\n64 -10 10\n0 0 0.01\n");
  EXPECT_FALSE(plan_ladder(no_steps, {}, runs, error));
}

}  // namespace
