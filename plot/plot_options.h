// The command line of mirelo-plot:
//   mirelo-plot [-h] [RUN_DIR] [-o OUT_DIR] [-s STEP]...
#pragma once

#include <ostream>
#include <string>
#include <vector>

struct plot_options {
  std::string run_dir;  // empty: the current folder
  std::string out_dir;  // empty: RUN_DIR/plots
  std::vector<long> steps;
};

enum class options_outcome { run, help_shown, refused };

// Reads the arguments in order. "-h" prints the usage on out and ends the
// reading; a refused argument gets its error line (and the usage before it
// for an unknown option).
options_outcome read_plot_options(const std::vector<std::string>& arguments, plot_options& options,
                                  std::ostream& out);

void print_plot_usage(std::ostream& out);

// The error line of mirelo-plot: "\n\t*** Blad: text\n\n" and the alarm.
void plot_error(const std::string& text);
