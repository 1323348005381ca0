/*
 * Maps the long options to fields of photoelectron_options and prints the help.
 * read_command_options calls the lambda with each option name and its text: option_field picks the
 * field and parse_non_negative fills it. The given flags for --ip, --end and --window record that
 * the option was set, so an explicit value, 0 included, can be told from the default.
 */
#include "photoelectron_options.h"

#include <string>
#include <string_view>

#include "command_options.h"

namespace {

double* option_field(std::string_view name, photoelectron_options& options) {
  if (name == "--emin") return &options.emin;
  if (name == "--emax") return &options.emax;
  if (name == "--de") return &options.de;
  if (name == "--end") return &options.end_time;
  if (name == "--window") return &options.window;
  if (name == "--ip") return &options.ip;
  // Any other name gives nullptr and is reported as unknown.
  return nullptr;
}

}  // namespace

int parse_photoelectron_options(int argc, const char* const* argv, photoelectron_options& options) {
  return read_command_options(
      argc, argv, "mirelo-photoelectrons", options.help, [&](std::string_view name, std::string_view text) {
        double* value = option_field(name, options);
        if (!value) return option_use::unknown;
        // Only non-negative numbers are accepted, so emin, emax and de are never below 0, and
        // energy_grid still reads 0 as the default.
        if (!parse_non_negative(text, *value)) return option_use::bad_value;
        // The flags are set only after a value has been accepted.
        if (name == "--ip") options.ip_given = true;
        if (name == "--end") options.end_given = true;
        if (name == "--window") options.window_given = true;
        return option_use::taken;
      });
}

void print_photoelectron_help(std::ostream& out) {
  // The help text states the defaults that energy_grid, default_taper and the Ip lookup apply.
  out << "mirelo-photoelectrons: widmo fotoelektronow metoda strumienia przez powierzchnie (t-SURFF)\n\n"
         "Uzycie: mirelo-photoelectrons [-h] [--emin E] [--emax E] [--de dE]\n"
         "                              [--end t] [--window T] [--ip Ip]\n\n"
         "Czyta 1d-surface.dat (zapisywany przy powierzchnia_R > 0 w 1d-psi.par) oraz\n"
         "1d-grid.par, 1d-eq.par i 1d-psi.par z biezacego katalogu. Zapisuje\n"
         "photoelectrons.dat (E, dP/dE w prawo, w lewo, razem) i photoelectrons.png.\n\n"
         "\t--emin    najmniejsza energia (domyslnie krok energii)\n"
         "\t--emax    najwieksza energia (domyslnie wieksza z 10.5 Up i 10 w)\n"
         "\t--de      krok energii (domyslnie w/50)\n"
         "\t--end     koniec calki po czasie (domyslnie koniec zapisu)\n"
         "\t--window  dlugosc wygaszania cos^2 na koncu calki (domyslnie okres\n"
         "\t          pola 2 pi/w, najwyzej polowa calki; 0: koniec ostry)\n"
         "\t--ip      energia jonizacji; bez niej brana jest energia stanu\n"
         "\t          poczatkowego (stan studni, metoda strzalow lub stan\n"
         "\t          wlasny siatki)\n"
         "\t-h        ten opis\n\n"
         "Maksima ATI: n w - Ip - Up, Up = Eo^2/(4 w^2); zaznaczone tez 2 Up i 10 Up.\n"
         "Potencjal na powierzchni V(R) przyjmowany jest za staly poza nia.\n";
}
