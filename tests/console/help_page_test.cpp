/*
 * Checks what print_help_page prints, in three ways. One test compares the whole page byte for
 * byte. Another checks that every key the parameter table marks for the page appears in its own
 * file's section. A third checks the banner's layout of lines. The first two tests build
 * core_capture first, so the page shows the default parameter file names.
 */
#include "help_page.h"

#include <gtest/gtest.h>
#include <sstream>

#include "core_capture.h"
#include "parameter_table.h"

namespace {

// The copy must match exactly, including the tabs, spacing and the one non-ASCII letter, so any
// edit to the page must be made here too.
const char* const expected_help_page =
    "Program sluzy do calkowania rownania Schrodingera metoda Cranka-Nicholsona\n"
    "\n"
    "Skladnia:  mirelo [-h] [-t] [-sn] [-d] [-pnnn]\n"
    "Parametry:\n"
    "-h  wyswietla te strone\n"
    "-v  wyswietla wersje programu\n"
    "-t  testowanie parametrow wejsciowych i poczatkowej funkcji falowej\n"
    "-sn, gdzie n liczba od 0 do 2  okresla ilosc komunikatow pokazywanych\n"
    "     na ekranie, domyslnie 1\n"
    "-d  full debug (przeslania -sn)\n"
    "-pnnn, gdzie nnn to nazwa pliku zawierajacego nazwy plikow z parametrami,\n"
    "       kolejno (w nawiasach nazwy domyslne) sieci (1d-grid.par),\n"
    "       poczatkowej funkcji falowej (1d-psi.par) i rownania (1d-eq.par)\n"
    "\n"
    "Mozna skorzystac z przekierowania strumienia wyjscia, aby przesledzic\n"
    "wszystkie komunikaty (np. 'mirelo -s0 > mirelo.out').\n"
    "Komunikaty bledow beda nadal wyswietlane na ekranie.\n"
    "\n"
    "Pliki (nazwy domyslne) z ktorych pobierane sa parametry to:\n"
    "1d-grid.par - parametry sieci czasowej i przestrzennej\n"
    "\tver (1)\n"
    "\txdim  xmin  xmax\n"
    "\ttdim  tmin  dt\n"
    "1d-psi.par  - parametry poczatkowej funkcji falowej\n"
    "\tver (1)\n"
    "\ttyp_funkcji_pocz  nazwa_pliku\n"
    "\tx0  a  k|Uo  n\n"
    "\tco_ile_krokow_zapis_wykresu  co_ile_krokow_zapis_funkcji  co_ile_krokow_zapis_fft  przesuniecie\n"
    "\tcechowanie_hamiltonianu\n"
    "\trzutuj_na_plik  rzutuj_nazwa_pliku\n"
    "\t\ttyp_funkcji_pocz:\n"
    "\t\t\t0 - czytana z pliku\n"
    "\t\t\t1 - gauss\n"
    "\t\t\t2 - stan własny studni\n"
    "\t\t\t3 - metoda strzalow\n"
    "\t\tcechowanie_hamiltonianu:\n"
    "\t\t\t0 - cechowanie dlugosciowe (dE)\n"
    "\t\t\t1 - cechowanie predkosciowe (pA)\n"
    "\tW metodzie strzalow parametry potencjalu, poza glowna liczba\n"
    "\tkwantowa n, pobierane sa z pliku rownania (domyslnie 1d-eq.par).\n"
    "1d-eq.par   - parametry rownania (potencjalu i pola)\n"
    "\tver (1)\n"
    "\ttyp_potencjalu  Vo  a\n"
    "\tEc  Eo  w  k  phi\n"
    "\tw2  w3  w4\n"
    "\ttyp_obwiedni  T1  T2\n"
    "\tpA_cechowanie_mieszane\n"
    "\ttyp_pot_absorb  Uo_abs  a_abs\n"
    "\tUor_abs  Nr_abs  Ni_abs\n"
    "\tnieliniowosc_SN\n"
    "\tv_save  e_save\n"
    "\t\ttyp_potencjalu:\n"
    "\t\t\t0 - brak potencjalu\n"
    "\t\t\t1 - studnia potencjalu\n"
    "\t\t\t2 - atom rochesterowski\n"
    "\t\t\t3 - bariera (schodek)\n"
    "\t\ttyp_pot_absorb:\n"
    "\t\t\t0 - brak potencjalu absorbujacego\n"
    "\t\t\t1 - ujemny potencjal urojony NIP-Kosloff\n"
    "\t\t\t2 - ujemny potencjal zespolony NIP/NCP-power\n"
    "\t\tty_obwiedni:\n"
    "\t\t\t0 - prostokatna\n"
    "\t\t\t1 - trapez\n"
    "\t\t\t2 - sinus kwadrat\n"
    "\t\t\t3 - eksponencjalna\n"
    "\t\t\t4 - impulsy prostokatne\n"
    "\tW cechowaniu dE pole E(x,t)=Eo*f(t)*cos(w*t-k*x+phi+w2*t^2+w3*sin(w4*t)).\n"
    "\tUwaga! Parametry studni potencjalu dla ktorej moze byc obliczany \n"
    "\tstan poczatkowy zdefiniowane sa niezaleznie.\n"
    "\n"
    "Plik wskazany przez opcje -pnnn uruchomienia programu zawiera inne\n"
    "niz domyslne nazwy plikow parametrow (w powyzszej kolejnosci)\n";

TEST(HelpPage, IsPrintedByteForByte) {
  core_capture capture;  // default file names
  std::ostringstream out;
  print_help_page(out);
  EXPECT_EQ(out.str(), expected_help_page);
}

// Every key of the parameter table that the page is to name stands in its
// file's section as a whole word ("k|Uo" counts for k).
TEST(HelpPage, NamesTheKeysOfTheParameterTable) {
  core_capture capture;
  std::ostringstream out;
  print_help_page(out);
  const std::string page = out.str();
  const parameter_file_kind files[] = {parameter_file_kind::grid, parameter_file_kind::wavefunction,
                                       parameter_file_kind::equation};
  for (std::size_t f = 0; f < std::size(files); ++f) {
    // A section starts where a line begins with the file name and a space, as in "\n1d-grid.par ".
    // This skips the "(1d-grid.par)" mentions in the -p text, which follow "(" rather than a
    // newline.
    const std::size_t from = page.find(std::string("\n") + parameter_file_name(files[f]) + " ");
    ASSERT_NE(from, std::string::npos) << parameter_file_name(files[f]);
    // A section ends at the next file's name found after its start; the last one runs to the end
    // of the page. Tracing the page: the 1d-psi.par section stops at "(domyslnie 1d-eq.par)"
    // inside its own notes, which come after all its keys, and the 1d-eq.par section takes the
    // closing paragraph as well.
    const std::size_t to = f + 1 < std::size(files) ? page.find(parameter_file_name(files[f + 1]), from) : page.size();
    std::string section = page.substr(from, to - from);
    // With '|', tabs and newlines turned into spaces, "k|Uo" yields " k " and a key at the end of
    // a line is still followed by a space.
    for (char& c : section)
      if (c == '|' || c == '\t' || c == '\n') c = ' ';
    for (const parameter_row& row : parameter_rows(files[f])) {
      if (row.on_help_page) {
        // A key must have a space on both sides, so "a" is not found inside "a_abs". The added
        // space lets a key that ends the section match.
        EXPECT_NE((section + " ").find(std::string(" ") + row.key + " "), std::string::npos) << row.key;
      }
    }
  }
}

TEST(HelpPage, BannerHasBlankLinesAroundThreeLines) {
  std::ostringstream out;
  print_banner(out);
  const std::string banner = out.str();
  // Guards the substr below, which needs at least two characters.
  ASSERT_GE(banner.size(), 2u);
  EXPECT_EQ(banner.front(), '\n');
  EXPECT_EQ(banner.substr(banner.size() - 2), "\n\n");
  // Five newlines: the leading one, one ending each of the three lines, and one for the blank line
  // after them (1 + 3 + 1).
  EXPECT_EQ(std::count(banner.begin(), banner.end(), '\n'), 5);
}

}  // namespace
