/*
 * Entry point of mirelo-sweep. It routes messages to standard output and errors to standard error,
 * then picks the subcommand from the first argument and passes it the remaining arguments. The
 * subcommand's return value becomes the exit code. help, -h and --help print the usage on standard
 * output and return 0. A missing or unknown command prints the usage on standard error and returns
 * 1.
 */
#include "sweep.h"

#include <iostream>
#include <string>
#include <vector>

#include "converge_command.h"
#include "gather_command.h"
#include "make_command.h"
#include "messages.h"
#include "run_command.h"
#include "slurm_command.h"

namespace {

const char* usage_text =
    "Program sluzy do przegladania parametrow: wiele przebiegow mirelo naraz\n"
    "\nSkladnia:\n"
    "  mirelo-sweep make BAZA WYNIKI KLUCZ=WARTOSCI... [--zip] [--force]\n"
    "  mirelo-sweep run WYNIKI [-j N]\n"
    "  mirelo-sweep slurm WYNIKI [--partition P] [--time T] [--max-parallel M] [--runs-per-task K] [--submit]\n"
    "  mirelo-sweep gather WYNIKI [--y norm|absorbed|overlap|x|max_abs_x]\n"
    "  mirelo-sweep converge BAZA WYNIKI [--tolerance T] [--levels 2|3] [--methods 0,1] [--floor A]\n"
    "                       [--snapshots] [--prepare] [-j N]\n"
    "\nKLUCZ to nazwa liczby z plikow parametrow, jak na stronie pomocy mirelo (Eo, w, xdim, ...);\n"
    "nazwe wystepujaca w dwoch plikach poprzedza plik: eq:a, psi:a (grid:, eq:, psi:).\n"
    "WARTOSCI: lista 0.05,0.1,0.2, zakres liniowy poczatek:koniec:ilosc\n"
    "albo logarytmiczny log:poczatek:koniec:ilosc. Kilka kluczy daje wszystkie\n"
    "kombinacje, --zip laczy je parami.\n"
    "converge sprawdza zbieznosc zestawu BAZA wzgledem dx i dt (ekstrapolacja Richardsona);\n"
    "kod wyjscia: 0 zbiezne, 3 niezbiezne, 1 blad.\n";

}  // namespace

int sweep_main(int argc, char** argv) {
  set_message_streams(std::cout, std::cerr);
  // Skips the program name and the subcommand. With argc 1 or 0, both ends are argv+argc, so the
  // list is empty.
  const std::vector<std::string> arguments(argv + (argc > 1 ? 2 : argc), argv + argc);
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "make") return make_command(arguments);
  if (command == "run") return run_command(arguments);
  if (command == "slurm") return slurm_command(arguments);
  if (command == "gather") return gather_command(arguments);
  if (command == "converge") return converge_command(arguments);
  if (command == "-h" || command == "--help" || command == "help") {
    std::cout << usage_text;
    return 0;
  }
  std::cerr << usage_text;
  // The extra error line appears only when a command was given but not recognised; with no
  // command, only the usage is shown.
  if (!command.empty()) error_line("Blad: nieznane polecenie " + command + "\n\n");
  return 1;
}
