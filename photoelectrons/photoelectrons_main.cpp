/*
 * Runs the whole program. After the options it reads the run parameters, the surface record and
 * the energy grid, then the time weights, the spectrum and its two output files, stopping at the
 * first step that returns non-zero. run_spectrum_program chooses between the help and the
 * computation. The end of the time integral and the taper length come from the options or from the
 * record. The last node with non-zero weight also gives the time for the arrival warning.
 */
#include "photoelectrons_main.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>

#include "command_options.h"
#include "file_names.h"
#include "messages.h"
#include "photoelectron_files.h"
#include "photoelectron_options.h"
#include "photoelectron_run.h"
#include "photoelectron_energies.h"
#include "surface_flux.h"
#include "surface_series.h"

namespace {

void print_summary(const surface_series& series, const photoelectron_run& run) {
  std::ostream& out = message_stream();
  out << "Wezly czasowe: " << series.size() << ", dt=" << series.dt << ", R=" << run.R << ", w=" << run.w
      << ", Up=" << run.up << "\n";
  // Without Ip the run goes on; only the ATI marks are left out.
  if (run.ip_known) {
    out << "Ip=" << run.ip << ", maksima ATI n w - Ip - Up\n";
  } else {
    error_line("Uwaga! Energia jonizacji nieznana (stan poczatkowy nie jest stanem studni ani stanem metody "
               "strzalow): maksima ATI nie zostana zaznaczone, podaj --ip\n\n");
  }
}

// Electrons slower than those that could reach a surface between the end
// of the pulse and the end of the time integral are missing from it.
void warn_if_too_short(const photoelectron_run& run, double end_time, double emin) {
  const double arrived = slowest_arrived_energy(run, end_time);
  // No warning when even the lowest requested energy has had time to arrive.
  if (arrived <= emin) return;
  std::ostringstream text;
  text << "Ostrzezenie: bieg skonczyl sie za wczesnie: elektrony o energii ponizej " << arrived
       << " (najmniejsza zadana " << emin << ") nie zdazyly dojsc do R=" << run.R << " od konca impulsu t="
       << run.pulse_end << " do konca calki t=" << end_time << "\n\n";
  error_line(text.str());
}

int compute_and_write(const photoelectron_options& options) {
  photoelectron_run run;
  if (read_photoelectron_run(options, run) != 0) return 1;
  surface_series series;
  if (read_surface_series(file_name(surface_file_name), series) != 0) return 1;
  print_summary(series, run);
  std::vector<double> energy;
  if (energy_grid(options, run, energy) != 0) return 1;

  // Without --end the integral runs to the last recorded node.
  const double end_time = options.end_given ? options.end_time : series.t.back();
  // span is capped at the end of the record, so an --end past it does not lengthen the default
  // taper.
  const double span = std::min(end_time, series.t.back()) - series.t.front();
  // The default is the lesser of one field period and half the span: w 0.057 gives a period of
  // about 110.2, and a span of 100 gives 50.
  const double window = options.window_given ? options.window : default_taper(run.w, span);
  const std::vector<double> weights = time_integral_weights(series, end_time, window);
  // This repeats the search in compute_photoelectron_spectrum: the time of the last weighted node
  // is where the integral really ends.
  std::size_t last = weights.size() - 1;
  while (last > 0 && weights[last] == 0) --last;
  warn_if_too_short(run, series.t[last], energy.front());

  const photoelectron_spectrum spectrum = compute_photoelectron_spectrum(series, run, weights, energy);
  message_stream() << "Prawdopodobienstwo jonizacji (calka widma): " << spectrum.right_probability +
                                                                           spectrum.left_probability
                   << " (w prawo " << spectrum.right_probability << ", w lewo " << spectrum.left_probability
                   << ")\n";
  // The table is written before the picture, so a gnuplot failure still leaves the data on disk.
  if (write_photoelectron_table(photoelectron_table_name, spectrum, run) != 0) return 1;
  message_stream() << "Widmo zapisane do pliku: " << photoelectron_table_name << "\n";
  if (draw_photoelectron_spectrum(photoelectron_picture_name, spectrum, run) != 0) return 1;
  message_stream() << "Wykres widma zapisany do pliku: " << photoelectron_picture_name << "\n";
  return 0;
}

}  // namespace

int photoelectrons_main(int argc, const char* const* argv) {
  photoelectron_options options;
  if (parse_photoelectron_options(argc, argv, options) != 0) return 1;
  return run_spectrum_program(options.help, print_photoelectron_help, [&] { return compute_and_write(options); });
}
