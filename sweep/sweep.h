// mirelo-sweep: parameter sweeps of mirelo runs (make, run, slurm, gather).
#pragma once

// The program's name in its messages.
inline constexpr const char* sweep_program_name = "mirelo-sweep";

int sweep_main(int argc, char** argv);
