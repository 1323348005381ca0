// mirelo-plot: draws the pictures of one run of mirelo (or tarn) from the
// result files in the run's folder, with gnuplot's pngcairo terminal.
// Nothing is written into the run's folder unless the pictures' folder is
// that folder.
#pragma once

#include <string>
#include <vector>

// The whole program after the program name; its exit status.
int plot_main(const std::vector<std::string>& arguments);
