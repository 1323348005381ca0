/*
 * Parses the mirelo-plot command line into plot_options, printing the usage on request or before
 * refusing an unknown option. It also defines plot_error, which gives every error line of the
 * program the same form.
 */
#include "plot_options.h"

#include "messages.h"

void print_plot_usage(std::ostream& out) {
  out << "Skladnia: mirelo-plot [-h] [KATALOG_PRZEBIEGU] [-o KATALOG_RYSUNKOW] [-s KROK]...\n"
         "\n"
         "Rysuje wyniki przebiegu programu mirelo lub tarn z plikow w KATALOG_PRZEBIEGU\n"
         "(domyslnie w biezacym katalogu) do plikow PNG w KATALOG_RYSUNKOW (domyslnie\n"
         "KATALOG_PRZEBIEGU/plots):\n"
         "  timed.png           norma, |<0|t>|^2, <x> (i rzut na plik) od t, z 1d-timed.dat\n"
         "  carpet.png          |psi(x,t)|^2 w skali logarytmicznej, z plikow plt*.dat\n"
         "  field.png           pole E(0,t) i obwiednia f(t), z e(t).dat\n"
         "  potential.png       V(x) + Re U_abs(x) oraz Im U_abs(x), z v(x).dat\n"
         "  momentum.png        |psi(k)|^2 z ostatniego pliku fft*.dat\n"
         "  populations.png     obsadzenia stanow wlasnych siatki od t, z 1d-populations.dat\n"
         "  snapshot-NNNNN.png  |psi(x)|^2 w kroku NNNNN (opcja -s) na tle potencjalu\n"
         "Brakujacy plik pomija tylko swoj rysunek. Wszystkie wielkosci w jednostkach\n"
         "atomowych. Status wyjscia: 0 gdy narysowano wszystko, co bylo mozna; 1 po bledzie.\n";
}

void plot_error(const std::string& text) { error_line("Blad: " + text + "\n\n"); }

namespace {

// A step number: one to nine decimal digits.
bool read_step(const std::string& text, long& step) {
  // At most nine digits keep the value below 10^9, which fits in any long. Signs, spaces and an
  // empty text are refused, while "0" is accepted.
  if (text.empty() || text.size() > 9) return false;
  step = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    step = step * 10 + (c - '0');
  }
  return true;
}

options_outcome refuse(const std::string& text) {
  plot_error(text);
  return options_outcome::refused;
}

}  // namespace

options_outcome read_plot_options(const std::vector<std::string>& arguments, plot_options& options,
                                  std::ostream& out) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Whether another argument follows, needed as the value of -o or -s.
    const bool has_value = i + 1 < arguments.size();
    if (argument == "-h" || argument == "--help") {
      print_plot_usage(out);
      return options_outcome::help_shown;
    } else if (argument == "-o") {
      if (!has_value) return refuse("opcja -o wymaga nazwy katalogu");
      // The next argument is taken as the folder as it stands, even when it begins with '-'.
      options.out_dir = arguments[++i];
    } else if (argument == "-s") {
      if (!has_value) return refuse("opcja -s wymaga numeru kroku");
      long step = 0;
      // The value is read at i + 1, and i moves past it only after it is accepted.
      if (!read_step(arguments[i + 1], step))
        return refuse("numer kroku to liczba naturalna (" + arguments[i + 1] + ")");
      options.steps.push_back(step);
      ++i;
    } else if (!argument.empty() && argument[0] == '-') {
      print_plot_usage(out);
      return refuse("nieznana opcja (" + argument + ")");
    } else {
      // The run folder may appear anywhere among the options, but only once.
      if (!options.run_dir.empty())
        return refuse("podano wiecej niz jeden katalog przebiegu (" + argument + ")");
      options.run_dir = argument;
    }
  }
  // A repeated -o replaces the earlier folder, while each -s adds one more step.
  return options_outcome::run;
}
