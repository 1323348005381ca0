#include "run_sequence.h"

#include <cmath>
#include <memory>
#include <string>
#include <ostream>

#include "file_names.h"
#include "grid_parameters.h"
#include "messages.h"
#include "wavefunction.h"

namespace {

// The level at which the wavefunction goes without its farewell line.
constexpr int silent_level = 2;

run_end end_early(const char* text, wavefunction* wave = nullptr) {
  error_line(text);
  if (wave) wave->set_message_level(silent_level);
  return run_end::failed;
}

run_end stop(wavefunction& wave) {
  wave.set_message_level(silent_level);
  return run_end::stopped;
}

// The first quantity of the time node that is not a finite number, named as
// the step's summary names it, or null when all are finite. An infinity in
// the time-quantities file would pass for a result.
const char* non_finite_quantity(const wavefunction& wave) {
  if (!std::isfinite(wave.norm)) return "norma funkcji falowej";
  if (!std::isfinite(wave.overlap)) return "|<Psi0|Psi(t)>|^2";
  if (!std::isfinite(wave.mean_position)) return "<Psi|x|Psi>";
  if (wave.rzutuj_na_plik != 0 && !std::isfinite(wave.projection)) return "|<plik|Psi(t)>|^2";
  return nullptr;
}

// What makes a state that the step (or the construction) produced worthless,
// with the line that says so; the writers and the projection have printed
// theirs already.
run_end check_state(wavefunction& wave) {
  run_end end = run_end::completed;
  if (wave.write_failed) {
    end = run_end::write_failed;
  } else if (wave.input_refused) {
    end = run_end::failed;
  } else if (const char* quantity = non_finite_quantity(wave)) {
    error_line("Blad: " + std::string(quantity) + " nie jest liczba skonczona (krok " +
               std::to_string(wave.step - 1) + ")\n\n");
    end = run_end::failed;
  }
  if (end != run_end::completed) wave.set_message_level(silent_level);
  return end;
}

}  // namespace

run_end run_sequence(const run_request& request) {
  auto grid = std::make_unique<grid_parameters>(request.grid_file, request.message_level);
  if (grid->status != 0) return end_early("Blad: siec nie mogla byc prawidlowo zainicjowana\n\n");

  auto wave = std::make_unique<wavefunction>(*grid, request.wavefunction_file, request.message_level);
  if (wave->status != 0) return end_early("Blad: Funkcja falowa nie mogla byc prawidlowo zainicjowana\n\n", wave.get());
  wave->set_message_level(request.step_level);
  if (const run_end end = check_state(*wave); end != run_end::completed) return end;

  if (request.test_mode) {
    grid->tdim = 0;
    message_stream() << "Test parametrow wejsciowych: ustalam wielkosc sieci czasowej na 0\n";
  }
  if (request.before_steps && !request.before_steps(*wave)) return stop(*wave);

  for (int step = 1; step <= grid->tdim; ++step) {
    wave->step_forward();
    if (wave->status != 0)
      return end_early("Blad: obliczenia propagacji funkcji falowej spowodowaly blad\n\n", wave.get());
    if (const run_end end = check_state(*wave); end != run_end::completed) return end;
    if (request.after_step && !request.after_step(step, *wave)) return stop(*wave);
  }

  if (!request.test_mode) wave->save_wavefunction(file_name(final_file_name));
  wave->close_records();
  if (const run_end end = check_state(*wave); end != run_end::completed) return end;
  wave->set_message_level(request.message_level);
  wave.reset();
  grid.reset();
  return run_end::completed;
}

int check_parameter_set(int message_level) {
  run_request request;
  request.grid_file = file_name(grid_file_name);
  request.wavefunction_file = file_name(wavefunction_file_name);
  request.message_level = message_level;
  request.step_level = message_level;
  request.test_mode = true;
  return run_sequence(request) == run_end::completed ? 0 : 1;
}
