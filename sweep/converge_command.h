// sweep converge BASE OUT [--tolerance T] [--levels L] [--methods 0,1]
//                         [--floor A] [--snapshots] [--prepare] [-j N]
#pragma once

#include <string>
#include <vector>

// Exit status of a check whose runs all finished but whose base set misses
// the tolerance; 0 means converged and 1 a failure.
constexpr int not_converged_status = 3;

// Makes (or resumes) the ladder of runs in OUT, runs what has not finished
// with GNU parallel, and judges the base set. With --prepare it only makes
// the ladder, for sweep run or sweep slurm.
int converge_command(const std::vector<std::string>& arguments);
