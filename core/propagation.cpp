// The time step of a wavefunction: the propagator's transition, the save
// schedule of the snapshot files and the quantities recorded at every time
// node.
#include <cstdint>
#include <ostream>

#include "file_names.h"
#include "grid_parameters.h"
#include "messages.h"
#include "propagator.h"
#include "run_record.h"
#include "wavefunction.h"

std::string wavefunction::counter_text(int step) {
  std::string text = std::to_string(step);
  if (step >= 0 && step < 10000) text.insert(0, 5 - text.size(), '0');
  return text;
}

bool wavefunction::snapshot_due(int step, int period, int offset) {
  // In 64 bits: step - offset must not overflow for any offset.
  return period >= 1 && (static_cast<std::int64_t>(step) - offset) % period == 0;
}

int wavefunction::step_forward() {
  std::ostream& out = message_stream();
  const int j = step;
  if (shows_summary(message_level)) {
    out << "Funkcja falowa: krok w przod (" << propagator_->name() << "), przygotowanie wspolczynnikow\n"
        << "                krok czasowy: " << j << ", t=" << static_cast<double>(grid.t(j)) << "\n";
  }
  quantity_sums sums;
  const int code = propagator_->advance(j, sums);
  if (shows_summary(message_level)) out << "Kod bledu: " << code << "\n" << "Funkcja falowa (krok czasowy " << j << "):\n";
  if (shows_dump(message_level)) {
    for (int i = 1; i < N; ++i) out << "Psi[" << i << "]  (" << psi[i].real() << "," << psi[i].imag() << ")\n";
  }

  // Most steps write no snapshot: the name's counter is made only for one.
  const auto counter = [j] { return counter_text(j) + ".dat"; };
  last_plot_file.clear();
  if (snapshot_due(j, co_ile_krokow_zapis_wykresu, przesuniecie)) {
    const std::string name = file_name(plot_prefix) + counter();
    write_plot_file(name);
    if (shows_summary(message_level)) out << "Wykres zapisany do pliku: " << name << "\n";
  }
  if (snapshot_due(j, co_ile_krokow_zapis_funkcji, przesuniecie)) {
    const std::string name = file_name(psi_prefix) + counter();
    write_wavefunction_file(name);
    if (shows_summary(message_level)) out << "Funkcja zapisana do pliku: " << name << "\n";
  }
  if (snapshot_due(j, co_ile_krokow_zapis_fft, przesuniecie)) {
    const std::string name = file_name(fft_prefix) + counter();
    if (write_fft_file(name) && shows_summary(message_level)) out << "FFT funkcji zapisana do pliku: " << name << "\n";
  }

  if (sums.summed) record_quantities(sums);
  else compute_quantities();
  for (const auto& record : records_) record->write(*this);
  propagator_->prepare(j);
  ++step;
  status = code;
  return code;
}
