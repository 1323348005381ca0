// Reading the snapshot files of a run: the plot files "pltNNNNN.dat" (x and
// |psi|^2 dx) and the FFT files "fftNNNNN.dat" (the transform's real and
// imaginary parts, then the two ends -pi/dx and pi/dx of the k axis), and
// the time their first header line names.
#pragma once

#include <string>
#include <vector>

struct plot_snapshot {
  std::vector<double> x, value;  // value = |psi(x)|^2 dx
};

struct fft_snapshot {
  std::vector<double> re, im;
  std::vector<double> ends;  // -pi/dx and pi/dx
};

// False when the file cannot be opened. A plot file is read as plot_points
// reads it; in an FFT file lines that are not one or two numbers are passed
// over.
bool read_plot_snapshot(const std::string& name, plot_snapshot& snapshot);
bool read_fft_snapshot(const std::string& name, fft_snapshot& snapshot);

// The time text of the first line "#... w t=TIME (STEP)"; empty when the
// file or the line is not like that.
std::string snapshot_time_text(const std::string& name);
