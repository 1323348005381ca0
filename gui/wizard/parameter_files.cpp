/*
 * Turns the wizard's values into the texts of the three working parameter files and writes them,
 * or copies a parameter file the user names over one of them. Each text builder maps token keys to
 * texts, reals through parameter_real and integers as plain decimals, and hands the map to
 * parameter_file_text, which lays the file out. write_working_files calls the three builders and
 * writes each result through write_file, where a failed close ends the program.
 * copy_parameter_file works on its own and reports only a missing source.
 */
#include "parameter_files.h"

#include <QFile>

#include <filesystem>
#include <locale>
#include <map>
#include <sstream>
#include <system_error>

#include "dialogs.h"
#include "parameter_table.h"
#include "messages.h"
#include "text_file.h"
#include "wizard_numbers.h"
#include "wizard_parameters.h"

namespace {

// The tokens' texts by key; the file's layout comes from the core's table.
using token_texts = std::map<std::string, std::string>;

std::string integer(int value) { return std::to_string(value); }

// QFile::encodeName gives the name in the local 8-bit file-name encoding, so a name with letters
// such as "ę" reaches std::filesystem as the bytes the system expects.
std::filesystem::path file_path(const QString& name) { return QFile::encodeName(name).toStdString(); }

// A file that cannot be written whole ends the program through the core's
// fatal ending: a run must never start on what the file held before.
void write_file(const QString& name, const std::string& text) {
  const std::string path = file_path(name).string();
  text_file file(path);
  file << text;
  if (!file.close()) fatal_line("Blad zapisu pliku (" + path + ")\n\n");
}

// The version is turned to text by RealToText rather than parameter_real, since this line is only
// for the user to read.
QString written_line(const QString& name, double version) {
  return name + QStringLiteral(" (wersja ") + RealToText(version) + QStringLiteral(")");
}

}  // namespace

// The classic locale keeps the point a point under a comma locale, and scientific notation with
// precision 14 gives 15 significant digits in all, so 0.5 becomes "5.00000000000000e-01".
std::string parameter_real(double value) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text.setf(std::ios::scientific, std::ios::floatfield);
  text.precision(14);
  text << value;
  return text.str();
}

std::string grid_file_text(const WizardParameters& v) {
  return parameter_file_text(parameter_file_kind::grid,
                             token_texts{{"ver", parameter_real(v.grid_version)},
                                         {"xdim", integer(v.xdim)},
                                         {"xmin", parameter_real(v.xmin)},
                                         {"xmax", parameter_real(v.xmax)},
                                         {"tdim", integer(v.tdim)},
                                         {"tmin", parameter_real(v.tmin)},
                                         {"dt", parameter_real(v.dt)}});
}

std::string wavefunction_file_text(const WizardParameters& v, bool use_well_parameters) {
  // A well or shooting state carries 0 and the potential's a and Vo where a
  // packet carries its x0, width and k0.
  token_texts texts{{"ver", parameter_real(v.wavefunction_version)},
                    {"typ_funkcji_pocz", integer(v.typ_funkcji_pocz)},
                    {"nazwa_pliku", v.nazwa_pliku.toStdString()},
                    {"n", integer(v.n)},
                    {"co_ile_krokow_zapis_wykresu", integer(v.co_ile_krokow_zapis_wykresu)},
                    {"co_ile_krokow_zapis_funkcji", integer(v.co_ile_krokow_zapis_funkcji)},
                    {"co_ile_krokow_zapis_fft", integer(v.co_ile_krokow_zapis_fft)},
                    {"przesuniecie", integer(v.przesuniecie)},
                    {"cechowanie_hamiltonianu", integer(v.cechowanie_hamiltonianu)},
                    {"rzutuj_na_plik", integer(v.rzutuj_na_plik)},
                    {"rzutuj_nazwa_pliku", v.rzutuj_nazwa_pliku.toStdString()}};
  // A std::map insert adds these three keys, which the base map lacks. In the well case x0 goes
  // through integer, so the file holds "0" rather than a scientific real.
  if (use_well_parameters)
    texts.insert({{"x0", integer(0)}, {"a", parameter_real(v.a)}, {"k", parameter_real(v.Vo)}});
  else
    texts.insert({{"x0", parameter_real(v.x0)}, {"a", parameter_real(v.packet_width)}, {"k", parameter_real(v.k0)}});
  return parameter_file_text(parameter_file_kind::wavefunction, texts);
}

std::string equation_file_text(const WizardParameters& v) {
  // Reals and integers sit in two tables so that each goes through its own formatter. All keys are
  // distinct, so no entry replaces another in the loops below.
  const std::pair<const char*, double> reals[] = {
      {"ver", v.equation_version}, {"Vo", v.Vo},         {"a", v.a},           {"Ec", v.Ec},
      {"Eo", v.Eo},                {"w", v.w},           {"k", v.k},           {"phi", v.phi},
      {"w2", v.w2},                {"w3", v.w3},         {"w4", v.w4},         {"T1", v.T1},
      {"T2", v.T2},                {"Uo_abs", v.Uo_abs}, {"a_abs", v.a_abs},   {"Uor_abs", v.Uor_abs},
      {"Nr_abs", v.Nr_abs},        {"Ni_abs", v.Ni_abs}, {"nieliniowosc_SN", v.nieliniowosc_SN}};
  const std::pair<const char*, int> integers[] = {{"typ_potencjalu", v.typ_potencjalu},
                                                  {"typ_obwiedni", v.typ_obwiedni},
                                                  {"pA_cechowanie_mieszane", v.pA_cechowanie_mieszane},
                                                  {"typ_pot_absorb", v.typ_pot_absorb},
                                                  {"v_save", v.v_save},
                                                  {"e_save", v.e_save}};
  token_texts texts;
  for (const auto& [key, value] : reals) texts[key] = parameter_real(value);
  for (const auto& [key, value] : integers) texts[key] = integer(value);
  return parameter_file_text(parameter_file_kind::equation, texts);
}

// The writes run grid, wavefunction, equation. Since a failed write does not return, a failure
// leaves the files written before it new and the later ones as they were. The returned lines list
// the equation file before the wavefunction file.
QStringList write_working_files(const WizardParameters& values, bool use_well_parameters) {
  write_file(working_grid_file, grid_file_text(values));
  write_file(working_wavefunction_file, wavefunction_file_text(values, use_well_parameters));
  write_file(working_equation_file, equation_file_text(values));
  return {QStringLiteral("Zapisuję parametry symulacji do plików roboczych:"),
          written_line(working_grid_file, values.grid_version),
          written_line(working_equation_file, values.equation_version),
          written_line(working_wavefunction_file, values.wavefunction_version)};
}

// The test compares the QStrings' text, so "1d-eq.par" and "./1d-eq.par" pass it and reach
// copy_file.
void copy_parameter_file(const QString& source, const QString& target, bool overwrite) {
  if (source == target) return;
  if (!overwrite && QFile::exists(target)) return;
  if (!QFile::exists(source)) {
    show_message(QStringLiteral("Błąd: plik ") + source + QStringLiteral(" nie istnieje"));
    return;  // the copy could not happen; the target stays as it was
  }
  // A failed copy (a directory, the same file under another name, no
  // permission) changes nothing and is not reported.
  std::error_code error;
  // The error_code overload keeps a failed copy from throwing out of this call.
  std::filesystem::copy_file(
      file_path(source), file_path(target),
      overwrite ? std::filesystem::copy_options::overwrite_existing : std::filesystem::copy_options::skip_existing,
      error);
}
