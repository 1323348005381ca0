// The data tables mirelo-plot derives from the snapshot files for gnuplot,
// in atomic units: the plot files hold |psi_i|^2 dx of a wavefunction
// normalised to the plain sum, so |psi(x)|^2 = value / dx^2; the FFT files
// hold F_m = (1/M) sum_j psi_j exp(-2 pi i j m / M), so |psi(k)|^2 =
// M |F_m|^2 / dk. Both then integrate to the norm.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Lines "k |psi(k)|^2" of an FFT file; false when it has no values or lacks
// the two ends of the k axis.
bool momentum_table(const std::filesystem::path& fft_file, std::string& table);

// Blocks "x t |psi(x,t)|^2", one per plot file with the time of the same
// index, separated by blank lines, for the colour map. At most max_points
// points of x per file: the largest value of each bin of neighbours, so
// that a narrow peak is not lost.
std::string carpet_table(const std::vector<std::filesystem::path>& plot_files, const std::vector<std::string>& times,
                         std::size_t max_points = 800);
