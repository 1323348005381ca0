// What a wavefunction writes at each time node: the step line and the
// snapshot files of a run (plot, wavefunction and FFT files). The quantities
// themselves are computed in quantities.cpp; the records of the nodes are
// run_record classes.
#include <fstream>
#include <memory>
#include <new>
#include <sstream>
#include <string_view>

#include "equation_base.h"
#include "equation_sampler.h"
#include "fft.h"
#include "file_names.h"
#include "grid_parameters.h"
#include "initial_states.h"
#include "messages.h"
#include "number_text.h"
#include "text_file.h"
#include "timed_record.h"
#include "wavefunction.h"

namespace {

// Precision passed to text_file for the columns and ends of the wavefunction and FFT files; the
// plot file uses text_file's default.
constexpr int full_digits = 19;

// Header lines 1 and 3 of the snapshot files: title with time and step, the
// second line as given, "#" and the grid summary line, then the column line.
std::string snapshot_header(const grid_parameters& grid, const char* title, int step, const char* second,
                            const char* columns) {
  std::ostringstream header;
  // With tmin 0, dt 0.05 and step 10, the first line reads "#Funkcja falowa w t=0.5 (10)".
  header << title << static_cast<double>(grid.t(step)) << " (" << step << ")\n" << second << "#";
  // The summary line is written right after "#", so in the file it is a comment line.
  grid.write_summary_line(header);
  header << columns;
  return header.str();
}

}  // namespace

void wavefunction::print_step_line() const {
  message_stream() << step << ". t=" << static_cast<double>(grid.t(step)) << "  norma=" << norm
                   << "  <x>=" << mean_position << "  |<0|t>|^2=" << overlap << "\n";
}

// Hands out the same four numbers print_step_line prints, for callers that need them as values
// rather than text.
void wavefunction::get_quantities(double& time, double& norm_out, double& overlap_out, double& position_out) const {
  time = static_cast<double>(grid.t(step));
  norm_out = norm;
  overlap_out = overlap;
  position_out = mean_position;
}

void wavefunction::write_plot_file(const std::string& name) {
  text_file file(name);
  file << snapshot_header(grid, "#Funkcja falowa w t=", step, "#Kwadrat modulu |Psi(x)|^2\n",
                          "#\n#x norm(Psi(x))\n");
  // Nodes run 1..N-1 and element 0 is unused. Each value is |psi|^2 times dx, the probability on
  // the node, with x taken from sampler_ rather than grid.x.
  for (int i = 1; i < N; ++i) file.row(sampler_->x(i), std::norm(psi[i]) * grid.dx);
  // last_plot_file changes only after a successful close, so it never names a file whose writing
  // failed.
  if (!finish(file, name)) return;
  last_plot_file = name;
}

void wavefunction::write_wavefunction_file(const std::string& name) const {
  text_file file(name);
  file << snapshot_header(grid, "#Funkcja falowa w t=", step, "#Funkcja falowa (czesc rzeczywista i urojona)\n",
                          "#\n#Re(Psi(x)) Im(Psi(x)\n");
  for (int i = 1; i < N; ++i) file.row(psi[i].real(), psi[i].imag(), full_digits);
  // The grid's ends follow the value rows, so the file carries the span its values lie on.
  file.number(grid.xmin, full_digits) << "\n";
  file.number(grid.xmax, full_digits) << "\n";
  finish(file, name);
}

void wavefunction::save_wavefunction(const std::string& name) const { write_wavefunction_file(name); }

bool wavefunction::write_fft_file(const std::string& name) const {
  // N+1 elements are allocated, but only indices 0..N-2 are filled and transformed.
  const std::size_t count = static_cast<std::size_t>(N) + 1;
  std::unique_ptr<double[]> re(new (std::nothrow) double[count]);
  std::unique_ptr<double[]> im(new (std::nothrow) double[count]);
  if (!re || !im) fatal_line("Blad: nieudana rezerwacja blokow pamieci dla zapisania FFT\n\n");
  std::ostream& out = message_stream();
  if (shows_dump(message_level)) {
    out << "Adres zarezerwowanych tymczasowo bloków pamieci: " << static_cast<const void*>(re.get()) << ", "
        << static_cast<const void*>(im.get()) << "\n";
  }
  // 16 bytes per node, one double each for the real and imaginary parts; N=1024 gives 16 kb.
  if (shows_summary(message_level)) out << "Zapis FFT: Zajmowana pamiec: " << 16.0 * N / 1024 << " kb\n";
  for (int i = 1; i < N; ++i) {
    re[i - 1] = psi[i].real();
    im[i - 1] = psi[i].imag();
  }
  int m = 0;
  // The transform needs N-1 nodes to be a power of two, with m as its exponent; 1024 nodes give
  // m=10. Any other count writes no FFT file and returns false.
  if (!power_of_two_exponent(N - 1, m)) {
    error_line("Ostrzezenie: Liczba punktow sieci nie jest potega 2. Pomijam zapis FFT do pliku\n\n");
    return false;
  }
  fft_1d(fft_x_to_k, m, re.get(), im.get(), message_level);

  text_file file(name);
  file << snapshot_header(grid, "#Funkcja FFT w t=", step, "#Funkcja falowa FFT (czesc rzeczywista i urojona)\n",
                          "#\n#Re(FFT(Psi(x,y))) Im(FFT(Psi(x,y))\n");
  for (int i = 0; i < N - 1; ++i) file.row(re[i], im[i], full_digits);
  // The k range -pi/dx .. pi/dx ends the file, just as xmin and xmax end the wavefunction file.
  file.number(-atomic_units::pi / grid.dx) << "\n";
  file.number(atomic_units::pi / grid.dx) << "\n";
  return finish(file, name);
}

void wavefunction::write_timed_line() const {
  if (timed_) timed_->write(*this);
}

void wavefunction::report_write_failure(const std::string& name) const {
  // Only the first write failure of a wavefunction is reported and later ones stay silent. Since
  // write_failed is set from const methods, it must be declared mutable.
  if (!write_failed) error_line_with_file("Blad zapisu pliku", name);
  write_failed = true;
}

bool wavefunction::finish(text_file& file, const std::string& name) const {
  // Success is decided by the close, so a file whose rows went out but whose close failed still
  // counts as failed.
  if (file.close()) return true;
  report_write_failure(name);
  return false;
}
