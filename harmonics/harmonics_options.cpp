/*
 * Reads the spectrum tool's command options into spectrum_options and supplies the names and help
 * text that the outputs print. A value must match one of the listed words exactly. Each recognised
 * option is parsed by its own small function, and the callback tells the shared reader whether the
 * option was taken, unknown or given a bad value.
 */
#include "harmonics_options.h"

#include <string>
#include <string_view>

#include "command_options.h"

namespace {

// An unknown word returns false and leaves window as it was.
bool parse_window(std::string_view text, spectrum_window& window) {
  if (text == "hann") window = spectrum_window::hann;
  else if (text == "blackman") window = spectrum_window::blackman;
  else if (text == "none") window = spectrum_window::none;
  else return false;
  return true;
}

bool parse_form(std::string_view text, spectrum_form& form) {
  if (text == "acceleration") form = spectrum_form::acceleration;
  else if (text == "dipole") form = spectrum_form::dipole;
  else if (text == "velocity") form = spectrum_form::velocity;
  else return false;
  return true;
}

}  // namespace

int parse_spectrum_options(int argc, const char* const* argv, spectrum_options& options) {
  return read_command_options(argc, argv, "mirelo-spectrum", options.help, [&](std::string_view name, std::string_view value) {
    bool good = false;
    if (name == "--window") good = parse_window(value, options.window);
    else if (name == "--form") good = parse_form(value, options.form);
    else if (name == "--ip") good = options.ip_given = parse_non_negative(value, options.ip);
    else return option_use::unknown;
    return good ? option_use::taken : option_use::bad_value;
  });
}

const char* window_name(spectrum_window window) {
  switch (window) {
    case spectrum_window::hann: return "hann";
    case spectrum_window::blackman: return "blackman";
    // Any value other than the two named windows prints as "none".
    default: return "none";
  }
}

const char* form_name(spectrum_form form) {
  switch (form) {
    case spectrum_form::acceleration: return "acceleration";
    case spectrum_form::dipole: return "dipole";
    // Likewise, any form not named above prints as "velocity".
    default: return "velocity";
  }
}

void print_spectrum_help(std::ostream& out) {
  out << "mirelo-spectrum: widmo harmonicznych z pliku przyspieszenia dipolowego\n\n"
         "Uzycie: mirelo-spectrum [-h] [--window hann|blackman|none]\n"
         "                        [--form acceleration|dipole|velocity] [--ip Ip]\n\n"
         "Czyta 1d-dipole.dat (zapisywany przy d_save rownym 1 w 1d-eq.par) oraz\n"
         "1d-grid.par, 1d-eq.par i 1d-psi.par z biezacego katalogu. Zapisuje\n"
         "spectrum.dat (rzad w/w_lasera, omega, moc) i spectrum.png.\n\n"
         "\t--window  okno czasowe sygnalu (domyslnie hann)\n"
         "\t--form    a(t) (acceleration, domyslnie), <x>(t) (dipole)\n"
         "\t          lub d<x>/dt (velocity)\n"
         "\t--ip      energia jonizacji; bez niej brana jest energia stanu\n"
         "\t          poczatkowego (stan studni, metoda strzalow lub stan\n"
         "\t          wlasny siatki)\n"
         "\t-h        ten opis\n\n"
         "Rzad odciecia: (Ip + 3.17 Up)/w, Up = Eo^2/(4 w^2).\n";
}
