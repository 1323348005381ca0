/*
 * Builds text tables for gnuplot from snapshot files. momentum_table turns one FFT file into lines
 * of k and density. carpet_table stacks downsampled density blocks of several plot files, each row
 * tagged with its file's time.
 */
#include "picture_tables.h"

#include <algorithm>

#include "number_text.h"
#include "snapshot_files.h"

namespace {

void append_row(std::string& table, double a, const std::string& b, double c) {
  append_number(table, a);
  table += ' ' + b + ' ';
  append_number(table, c);
  table += '\n';
}

}  // namespace

bool momentum_table(const std::filesystem::path& fft_file, std::string& table) {
  fft_snapshot fft;
  if (!read_fft_snapshot(fft_file.string(), fft) || fft.re.empty() || fft.ends.size() < 2) return false;
  const double m = static_cast<double>(fft.re.size());
  // The k axis runs from ends[0] in m steps of dk, so ends[1] itself gets no row. For example,
  // ends 0 and 8 with 4 values give dk = 2 and k = 0, 2, 4, 6.
  const double dk = (fft.ends[1] - fft.ends[0]) / m;
  table.clear();
  for (std::size_t i = 0; i < fft.re.size(); ++i) {
    append_number(table, fft.ends[0] + static_cast<double>(i) * dk);
    table += ' ';
    append_number(table, m * (fft.re[i] * fft.re[i] + fft.im[i] * fft.im[i]) / dk);
    table += '\n';
  }
  return true;
}

std::string carpet_table(const std::vector<std::filesystem::path>& plot_files, const std::vector<std::string>& times,
                         std::size_t max_points) {
  std::string table;
  std::size_t stride = 1;
  bool first_block = true;
  for (std::size_t f = 0; f < plot_files.size(); ++f) {
    plot_snapshot plot;
    read_plot_snapshot(plot_files[f].string(), plot);
    // The stride is fixed from the first file and reused for every later one. With ceiling
    // division, 2000 points and max_points 800 give a stride of 3 and 667 rows. An empty first
    // file gives a stride of 1.
    if (f == 0) stride = std::max<std::size_t>(1, (plot.x.size() + max_points - 1) / max_points);
    // A file with no points adds neither a block nor a blank separator line.
    if (plot.x.empty()) continue;
    // With a single point dx is 0, and its value is written unscaled.
    const double dx = plot.x.size() > 1 ? plot.x[1] - plot.x[0] : 0;
    const double scale = dx > 0 ? 1 / (dx * dx) : 1;
    if (!first_block) table += '\n';
    first_block = false;
    const std::string& time = f < times.size() ? times[f] : std::string();
    for (std::size_t begin = 0; begin < plot.x.size(); begin += stride) {
      const std::size_t end = std::min(begin + stride, plot.x.size());
      // Each row takes the x of the bin's first point and the largest value anywhere in the bin.
      const double top = *std::max_element(plot.value.begin() + static_cast<long>(begin),
                                           plot.value.begin() + static_cast<long>(end));
      append_row(table, plot.x[begin], time, top * scale);
    }
  }
  return table;
}
