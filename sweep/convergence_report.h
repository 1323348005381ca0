// What a convergence check shows: the table and the verdict on the message
// stream, the table as convergence.dat and the errors against dx and dt as a
// gnuplot script for convergence.png.
#pragma once

#include <string>
#include <vector>

#include "convergence_analysis.h"

// Name of a propagation method in the texts.
std::string method_name(int method);

// The table of one method: observable, base value, extrapolated value, error
// from dx, from dt, and the orders ("(2)" when assumed, "-" for none).
std::string convergence_table_text(const method_analysis& analysis);

// "zbiezne", or for each observable that misses the tolerance the dx and dt
// that would meet it and the cost relative to the base run, then the grid
// that meets it for all of them.
std::string verdict_text(const method_analysis& analysis, const convergence_settings& settings);

// With several methods: which reaches the tolerance at less cost.
std::string method_comparison_text(const std::vector<method_analysis>& analyses,
                                   const convergence_settings& settings);

// convergence.dat: one line per method and observable; orders that were
// not observed are nan.
std::string convergence_file_text(const std::vector<method_analysis>& analyses,
                                   const convergence_settings& settings);

// The gnuplot script drawing, log-log, each observable's relative error
// against dx and against dt, with the tolerance line, into png_file.
std::string convergence_plot_script(const std::vector<method_analysis>& analyses,
                                    const convergence_settings& settings, const std::string& png_file);
