// Test support for whole runs: the three parameter files of a run, written
// with full precision into the current (scratch) directory.
#pragma once

#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iomanip>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core_capture.h"
#include "grid_parameters.h"
#include "parameter_table.h"
#include "wavefunction.h"

// A token's text with full precision.
template <class T>
std::string token_text(const T& value) {
  // Seventeen significant digits are enough for a double to read back exactly; integers print the
  // same at any precision.
  std::ostringstream out;
  out << std::setprecision(17) << value;
  return out.str();
}

using token_texts = std::map<std::string, std::string>;

// The defaults give 64 points on [-10, 10] and 10 steps of 0.01 from t = 0.
struct grid_file {
  int xdim = 64;
  double xmin = -10, xmax = 10;
  int tdim = 10;
  double tmin = 0, dt = 0.01;
  int metoda_propagacji = -1;  // the propagation method, an 8th token; left out when negative
  std::string text() const {
    // "ver" is always "1". The map keys must match the names that parameter_file_text expects for
    // the grid kind.
    token_texts texts{{"ver", "1"}, {"xdim", token_text(xdim)}, {"xmin", token_text(xmin)},
                      {"xmax", token_text(xmax)}, {"tdim", token_text(tdim)},
                      {"tmin", token_text(tmin)}, {"dt", token_text(dt)}};
    // With the default of -1 the file has the seven base tokens only.
    if (metoda_propagacji >= 0) texts["metoda_propagacji"] = token_text(metoda_propagacji);
    return parameter_file_text(parameter_file_kind::grid, texts);
  }
  // The default name is the grid file that the help page lists as the program's default.
  void write(const std::string& name = "1d-grid.par") const { std::ofstream(name) << text(); }
};

struct equation_file {
  int typ_potencjalu = 0;
  double Vo = 0, a = 0, Ec = 0, Eo = 0, w = 0, k = 0, phi = 0, w2 = 0, w3 = 0, w4 = 0;
  int typ_obwiedni = 0;
  double T1 = 0, T2 = 0;
  int pA_cechowanie_mieszane = 0;
  int typ_pot_absorb = 0;
  // Nr_abs and Ni_abs default to 1, while every other coefficient defaults to 0.
  double Uo_abs = 0, a_abs = 0, Uor_abs = 0, Nr_abs = 1, Ni_abs = 1;
  double nieliniowosc_SN = 0;
  int v_save = 0, e_save = 0;
  int d_save = -1;  // the dipole switch, a 26th token; left out when negative
  std::string text() const {
    // An initializer_list holds one element type, so the double fields and the int fields each
    // take a loop; both fill the same map.
    token_texts texts{{"ver", "1"}};
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, double>>{
             {"Vo", Vo}, {"a", a}, {"Ec", Ec}, {"Eo", Eo}, {"w", w}, {"k", k}, {"phi", phi}, {"w2", w2},
             {"w3", w3}, {"w4", w4}, {"T1", T1}, {"T2", T2}, {"Uo_abs", Uo_abs}, {"a_abs", a_abs},
             {"Uor_abs", Uor_abs}, {"Nr_abs", Nr_abs}, {"Ni_abs", Ni_abs}, {"nieliniowosc_SN", nieliniowosc_SN}})
      texts[key] = token_text(value);
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, int>>{
             {"typ_potencjalu", typ_potencjalu}, {"typ_obwiedni", typ_obwiedni},
             {"pA_cechowanie_mieszane", pA_cechowanie_mieszane}, {"typ_pot_absorb", typ_pot_absorb},
             {"v_save", v_save}, {"e_save", e_save}})
      texts[key] = token_text(value);
    // Like metoda_propagacji in grid_file, d_save is written only when it is 0 or more.
    if (d_save >= 0) texts["d_save"] = token_text(d_save);
    return parameter_file_text(parameter_file_kind::equation, texts);
  }
  void write(const std::string& name = "1d-eq.par") const { std::ofstream(name) << text(); }
  // The soft-core atom V = -1/sqrt(x^2 + 1) that most runs bind to.
  void soft_core_atom() {
    // Only the potential type and its two parameters change; fields such as the field amplitude
    // keep whatever was set before.
    typ_potencjalu = 2;
    Vo = -1;
    a = 1;
  }
};

struct psi_file {
  int typ_funkcji_pocz = 1;
  // The file-name tokens are strings and pass through without token_text.
  std::string nazwa_pliku = "brak";
  double x0 = 0, a = 1, k = 0;
  int n = 1;
  int co_ile_krokow_zapis_wykresu = 0, co_ile_krokow_zapis_funkcji = 0, co_ile_krokow_zapis_fft = 0;
  int przesuniecie = 0;
  int cechowanie_hamiltonianu = 0;
  int rzutuj_na_plik = 0;
  std::string rzutuj_nazwa_pliku = "brak";
  std::string text() const {
    return parameter_file_text(
        parameter_file_kind::wavefunction,
        token_texts{{"ver", "1"},
                    {"typ_funkcji_pocz", token_text(typ_funkcji_pocz)},
                    {"nazwa_pliku", nazwa_pliku},
                    {"x0", token_text(x0)},
                    {"a", token_text(a)},
                    {"k", token_text(k)},
                    {"n", token_text(n)},
                    {"co_ile_krokow_zapis_wykresu", token_text(co_ile_krokow_zapis_wykresu)},
                    {"co_ile_krokow_zapis_funkcji", token_text(co_ile_krokow_zapis_funkcji)},
                    {"co_ile_krokow_zapis_fft", token_text(co_ile_krokow_zapis_fft)},
                    {"przesuniecie", token_text(przesuniecie)},
                    {"cechowanie_hamiltonianu", token_text(cechowanie_hamiltonianu)},
                    {"rzutuj_na_plik", token_text(rzutuj_na_plik)},
                    {"rzutuj_nazwa_pliku", rzutuj_nazwa_pliku}});
  }
  void write(const std::string& name = "1d-psi.par") const { std::ofstream(name) << text(); }
};

// The data lines of a result file (lines not starting with '#') as numbers.
inline std::vector<std::vector<double>> data_rows(const std::string& name) {
  // A missing file gives an empty result. Numbers are read until the first non-number, so "1 x 2"
  // gives {1}. A line holding no numbers still adds an empty row.
  std::ifstream in(name);
  std::vector<std::vector<double>> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::vector<double> row;
    double value;
    while (fields >> value) row.push_back(value);
    rows.push_back(row);
  }
  return rows;
}

inline int count_lines(const std::string& text) {
  int lines = 0;
  // Counts newline characters, so text without a final newline counts one short: "a\nb" gives 1.
  for (char c : text) lines += c == '\n';
  return lines;
}

// A run on the three parameter files, rebuilt by start() from the current
// values: the grid at the quiet level, the wavefunction at the given one.
struct wave_run : ::testing::Test {
  // Declared first, so it is constructed before the other members and destroyed after them, grid
  // and wave included.
  core_capture capture;
  grid_file grid_values;
  equation_file equation_values;
  psi_file psi_values;
  std::unique_ptr<grid_parameters> grid;
  std::unique_ptr<wavefunction> wave;

  wavefunction& start(int level = 2) {
    // The old wavefunction was built on *grid, so it is destroyed before grid is replaced below.
    wave.reset();
    grid_values.write();
    equation_values.write();
    psi_values.write();
    // The grid is always read at level 2; the level argument applies to the wavefunction only.
    grid = std::make_unique<grid_parameters>("1d-grid.par", 2);
    wave = std::make_unique<wavefunction>(*grid, "1d-psi.par", level);
    // EXPECT rather than ASSERT: on a nonzero status the test is marked failed but still gets the
    // wavefunction, and the captured errors are printed.
    EXPECT_EQ(wave->status, 0) << capture.errors();
    return *wave;
  }
};
