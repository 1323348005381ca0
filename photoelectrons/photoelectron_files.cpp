/*
 * Writes the spectrum as a text table and as a gnuplot picture. The table has a commented header
 * of run parameters, then four columns per energy. The gnuplot script is built in memory:
 * settings, then arrows and labels from marks, then one inline data block from columns for each
 * curve named in the plot command, in the same order. gnuplot is told to write to a temporary name
 * derived from the final one.
 */
#include "photoelectron_files.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "gnuplot_runner.h"
#include "messages.h"
#include "number_text.h"
#include "text_file.h"

namespace {

constexpr int axis_digits = 10;

std::string marks(const photoelectron_spectrum& spectrum, const photoelectron_run& run) {
  const double low = spectrum.energy.front(), high = spectrum.energy.back();
  std::ostringstream script;
  if (run.ip_known) {
    // peak(n) grows with n because w is positive, so the loop stops at the first peak past the
    // plotted range; peaks below it are skipped.
    for (int n = 1; run.peak(n) <= high; ++n) {
      if (run.peak(n) < low) continue;
      script << "set arrow from " << run.peak(n) << ", graph 0 to " << run.peak(n)
             << ", graph 1 nohead lc rgb '#e08000' dt 3\n";
    }
  }
  // Label numbers 1 and 2 belong to 2 Up and 10 Up. tag rises before the range test, so each mark
  // keeps its number even when the other one is skipped.
  int tag = 0;
  for (const double multiple : {2.0, 10.0}) {
    const double E = multiple * run.up;
    ++tag;
    if (E < low || E > high) continue;
    script << "set arrow from " << E << ", graph 0 to " << E << ", graph 1 nohead lc rgb '#c00000' dt 2 lw 2\n"
           << "set label " << tag << " '" << multiple << " Up' at " << E << ", graph 0.95 offset 0.5,0 tc rgb '#c00000'\n";
  }
  return script.str();
}

std::string columns(const photoelectron_spectrum& spectrum, const std::vector<double>& values) {
  std::string data;
  for (std::size_t m = 0; m < values.size(); ++m) {
    if (!(values[m] > 0)) continue;  // no place on a log scale
    append_number(data, spectrum.energy[m], axis_digits);
    data += ' ';
    append_number(data, values[m]);
    data += '\n';
  }
  // "e" ends one inline data block of gnuplot's '-' file; three blocks feed the three curves.
  return data + "e\n";
}

}  // namespace

int write_photoelectron_table(const std::string& name, const photoelectron_spectrum& spectrum,
                              const photoelectron_run& run) {
  std::ostringstream header;
  header << "#Widmo fotoelektronow (strumien przez powierzchnie x=-R i x=+R), R=" << run.R << "\n#w=" << run.w
         << "  Eo=" << run.Eo << "  Up=" << run.up << "  Ip=";
  if (run.ip_known) header << run.ip;
  else header << "nieznane";
  header << "  V(-R)=" << run.V_left << "  V(R)=" << run.V_right << "\n#P w prawo=" << spectrum.right_probability
         << "  P w lewo=" << spectrum.left_probability << "\n#\n#E  dP/dE w prawo  dP/dE w lewo  dP/dE\n";
  text_file file(name);
  file << header.str();
  // Unlike columns, this loop writes every energy, including zero values.
  for (std::size_t m = 0; m < spectrum.energy.size(); ++m) {
    file.number(spectrum.energy[m], axis_digits) << "  ";
    file.number(spectrum.right[m]) << "  ";
    file.number(spectrum.left[m]) << "  ";
    file.number(spectrum.total[m]) << "\n";
  }
  // A failed close means the file was not written whole; the run ends with an error line and
  // result 1.
  if (!file.close()) {
    error_line_with_file("Blad: nieudany zapis pliku widma!", name);
    return 1;
  }
  return 0;
}

int draw_photoelectron_spectrum(const std::string& name, const photoelectron_spectrum& spectrum,
                                const photoelectron_run& run) {
  // The largest total sets the y range; a zero, NaN or infinite peak leaves no log scale to draw
  // on.
  const double peak = *std::max_element(spectrum.total.begin(), spectrum.total.end());
  if (!(peak > 0) || !std::isfinite(peak)) {
    error_line_with_file("Blad: widmo zerowe, brak wykresu!", name);
    return 1;
  }
  const std::string temporary = gnuplot_temporary_name(name);
  std::ostringstream script;
  // The y range spans eight decades below the peak to one above it: a peak of 1e-3 gives 1e-11 to
  // 1e-2.
  script << "set terminal pngcairo size 1000,600 font ',11'\n"
         << "set output '" << temporary << "'\n"
         << "set title 'Widmo fotoelektronów (R = " << run.R << ", w = " << run.w << ", Up = " << run.up << ")'\n"
         << "set xlabel 'energia E [j.a.]'\nset ylabel 'dP/dE'\n"
         << "set logscale y\nset format y '10^{%L}'\nset grid ytics\n"
         << "set xrange [" << spectrum.energy.front() << ":" << spectrum.energy.back() << "]\n"
         << "set yrange [" << peak * 1e-8 << ":" << peak * 10 << "]\n"
         << "set key bottom left opaque box\n"
         << marks(spectrum, run)
         << "plot '-' using 1:2 with lines lc rgb '#000000' lw 2 title 'razem', "
            "'-' using 1:2 with lines lc rgb '#1f4e9c' title 'w prawo', "
            "'-' using 1:2 with lines lc rgb '#2e8b57' title 'w lewo'"
         << (run.ip_known ? ", NaN with lines lc rgb '#e08000' dt 3 title 'n w - Ip - Up'" : "") << "\n"
         << columns(spectrum, spectrum.total) << columns(spectrum, spectrum.right) << columns(spectrum, spectrum.left);
  return draw_with_gnuplot(script.str(), name, "Blad: gnuplot nie narysowal widma!");
}
