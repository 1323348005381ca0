/*
 * Checks the tables that describe the three parameter files. Each row's declared type must suit
 * the struct field it binds. Keys must be unique and start with ver, line numbers must never
 * decrease, only a tail may be optional, and each file needs a fixed count of required tokens. The
 * manual page must name the same keys in the same order. parameter_file_text must write tokens
 * line by line and stop at the first missing key. The table-driven readers must fill each file's
 * named fields, defaulting an absent optional tail and refusing a missing required token.
 */
#include "parameter_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "core_capture.h"
#include "equation_dE.h"
#include "wave_fixture.h"

namespace {

// The loops below cover all three file kinds.
constexpr parameter_file_kind all_files[] = {parameter_file_kind::grid, parameter_file_kind::equation,
                                             parameter_file_kind::wavefunction};

// The type a row declares must be the type of the field it fills: sweep
// formats an integer token without a point, and a count or real as a real.
template <class S>
void expect_types_match_fields(const std::vector<bound_parameter_row<S>>& rows) {
  // Each bound row carries a variant of pointers to members of S; visiting it recovers the field's
  // type at compile time.
  for (const auto& bound : rows) {
    const parameter_type type = bound.row.type;
    const bool matches = std::visit(
        [&](auto field) {
          using field_type = std::remove_reference_t<decltype(std::declval<S&>().*field)>;
          // Only the branch for the field's own type is compiled, so the lambda returns one
          // comparison per field type.
          if constexpr (std::is_same_v<field_type, int>) return type == parameter_type::integer;
          if constexpr (std::is_same_v<field_type, double>)
            return type == parameter_type::real || type == parameter_type::count;
          if constexpr (std::is_same_v<field_type, std::string>) return type == parameter_type::text;
          // A field of any other type fails the check instead of passing by default.
          return false;
        },
        bound.field);
    EXPECT_TRUE(matches) << bound.row.key;
  }
}

TEST(ParameterTable, RowsAreConsistent) {
  expect_types_match_fields(grid_parameter_table());
  expect_types_match_fields(equation_parameter_table());
  expect_types_match_fields(wavefunction_parameter_table());
  for (parameter_file_kind file : all_files) {
    const auto& rows = parameter_rows(file);
    ASSERT_FALSE(rows.empty());
    EXPECT_STREQ(rows[0].key, "ver");
    std::set<std::string> keys;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_TRUE(keys.insert(rows[i].key).second) << "twice: " << rows[i].key;
      if (i == 0) continue;
      // Rows must follow the file's line order, which is what lets the writer place line breaks
      // between them.
      EXPECT_GE(rows[i].line, rows[i - 1].line) << rows[i].key;
      // Only a tail can be optional: a required token after an optional one
      // could never be left out.
      if (rows[i - 1].default_value) {
        // Once a row has a default, every later row needs one too, so defaults form an unbroken
        // tail.
        EXPECT_NE(rows[i].default_value, nullptr) << rows[i].key;
      }
    }
  }
  // Counts of tokens a file must contain before the optional tail may start.
  EXPECT_EQ(required_token_count(parameter_file_kind::grid), 6);
  EXPECT_EQ(required_token_count(parameter_file_kind::equation), 22);
  EXPECT_EQ(required_token_count(parameter_file_kind::wavefunction), 13);
}

// The keys on the .B lines of the manual page's section about file, with
// "k|Uo" counted as k.
std::vector<std::string> manual_keys(const std::string& page, const std::string& file) {
  // Reading starts at the line ".I " followed by the file name, which opens that file's section.
  std::istringstream lines(page.substr(page.find(".I " + file + "\n")));
  std::vector<std::string> keys;
  std::string line;
  // The section ends at its .RE line.
  while (std::getline(lines, line) && line != ".RE") {
    // rfind with position 0 matches only at the start, so this keeps .B lines alone.
    if (line.rfind(".B ", 0) != 0) continue;
    std::istringstream words(line.substr(3));
    // Every word on a .B line is one key; for "k|Uo" only the part before the bar is kept.
    for (std::string word; words >> word;) keys.push_back(word.substr(0, word.find('|')));
  }
  return keys;
}

TEST(ParameterTable, ManualPageNamesEveryTokenInOrder) {
  // The manual is found relative to the examples directory given at build time.
  std::ifstream in(std::string(DEFAULT_EXAMPLES_DIR) + "/../docs/man/mirelo.1");
  ASSERT_TRUE(in) << "mirelo.1 not found";
  const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (parameter_file_kind file : all_files) {
    std::vector<std::string> keys;
    for (const parameter_row& row : parameter_rows(file)) keys.push_back(row.key);
    EXPECT_EQ(manual_keys(page, parameter_file_name(file)), keys) << parameter_file_name(file);
  }
}

TEST(ParameterTable, FileTextFollowsTheLinesAndStopsAtAMissingKey) {
  const std::map<std::string, std::string> grid{{"ver", "1"},  {"xdim", "5"}, {"xmin", "-1"},
                                                {"xmax", "1"}, {"tdim", "2"}, {"tmin", "0"},
                                                {"dt", "0.1"}};
  // Keys on one line are joined by spaces, and each line ends with a newline.
  EXPECT_EQ(parameter_file_text(parameter_file_kind::grid, grid), "1\n5 -1 1\n2 0 0.1\n");
  auto without_tmin = grid;
  without_tmin.erase("tmin");
  // Without tmin the text stops there, so dt is dropped although it is present; the second line
  // also ends early.
  EXPECT_EQ(parameter_file_text(parameter_file_kind::grid, without_tmin), "1\n5 -1 1\n2\n");
  // With no keys even ver is missing, so nothing is written.
  EXPECT_EQ(parameter_file_text(parameter_file_kind::grid, std::map<std::string, std::string>{}), "");
}

struct TableReaders : ::testing::Test {
  core_capture capture;
};

// Files in the layout written before the table existed, read into the
// fields their tokens name.
TEST_F(TableReaders, FillTheNamedFieldsOfEachFile) {
  // A grid file with no metoda_propagacji token gets that field's default, 0.
  core_capture::write_file("g.par", "1\n101 -10 10\n4 0.5 0.25\n");
  grid_parameters grid("g.par", 2);
  ASSERT_EQ(grid.status, 0);
  EXPECT_EQ(grid.xdim(), 101);
  EXPECT_EQ(grid.xmin, -10);
  EXPECT_EQ(grid.xmax, 10);
  EXPECT_EQ(grid.tdim, 4);
  EXPECT_EQ(grid.tmin, 0.5);
  EXPECT_EQ(grid.dt, 0.25);
  EXPECT_EQ(grid.metoda_propagacji, 0);

  // Tokens in order: ver, typ_funkcji_pocz and nazwa_pliku, x0 a k n, the three save periods and
  // przesuniecie, cechowanie_hamiltonianu, rzutuj_na_plik and its file, zapis_populacji and
  // powierzchnia_R.
  core_capture::write_file("p.par", "1\n0 start.dat\n1.5 2 3 4\n5 6 7 8\n1\n1 proj.dat\n3 12.5\n");
  wavefunction_parameters psi;
  ASSERT_EQ(read_wavefunction_parameters("p.par", psi), 0);
  EXPECT_EQ(psi.typ_funkcji_pocz, 0);
  EXPECT_EQ(psi.nazwa_pliku, "start.dat");
  EXPECT_EQ(psi.x0, 1.5);
  EXPECT_EQ(psi.a, 2);
  EXPECT_EQ(psi.k, 3);
  EXPECT_EQ(psi.n, 4);
  EXPECT_EQ(psi.co_ile_krokow_zapis_wykresu, 5);
  EXPECT_EQ(psi.co_ile_krokow_zapis_funkcji, 6);
  EXPECT_EQ(psi.co_ile_krokow_zapis_fft, 7);
  EXPECT_EQ(psi.przesuniecie, 8);
  EXPECT_EQ(psi.cechowanie_hamiltonianu, 1);
  EXPECT_EQ(psi.rzutuj_na_plik, 1);
  EXPECT_EQ(psi.rzutuj_nazwa_pliku, "proj.dat");
  EXPECT_EQ(psi.zapis_populacji, 3);
  EXPECT_EQ(psi.powierzchnia_R, 12.5);
  EXPECT_EQ(capture.errors(), "");
}

TEST_F(TableReaders, EquationTailIsOptionalButTheRestIsRequired) {
  core_capture::write_file("g.par", "1 101 -10 10 4 0 0.5");
  grid_parameters grid("g.par", 2);
  // Exactly the required tokens of an equation file, 22 of them, ending with nieliniowosc_SN = 19.
  const std::string required = "1\n1 -2 3\n4 5 6 7 8\n9 10 11\n2 12 13\n1\n2 14 15\n16 17 18\n19\n";

  core_capture::write_file("e.par", required);
  equation_dE bare("e.par", grid, 2);
  EXPECT_EQ(bare.status, 0);
  EXPECT_EQ(bare.typ_potencjalu, 1);
  EXPECT_EQ(bare.Vo, -2);
  EXPECT_EQ(bare.phi, 8);
  EXPECT_EQ(bare.w4, 11);
  EXPECT_EQ(bare.T2, 13);
  EXPECT_EQ(bare.pA_cechowanie_mieszane, 1);
  EXPECT_EQ(bare.Ni_abs, 18);
  EXPECT_EQ(bare.nieliniowosc_SN, 19);
  // Without the optional tail these fields take their defaults: v_save 1, e_save and d_save 0,
  // plik_potencjalu "brak" and pole_z_A 0.
  EXPECT_EQ(bare.v_save, 1);
  EXPECT_EQ(bare.e_save, 0);
  EXPECT_EQ(bare.d_save, 0);
  EXPECT_EQ(bare.plik_potencjalu, "brak");
  EXPECT_EQ(bare.pole_z_A, 0);

  // The tail sets, in order, v_save 0, e_save 1, d_save 1, plik_potencjalu, plik_pola and pole_z_A
  // 1.
  core_capture::write_file("e.par", required + "0 1\n1\nv.txt\nE.txt\n1\n");
  equation_dE full("e.par", grid, 2);
  // Read whole: the potential file is then refused for a kind other than 4.
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.v_save, 0);
  EXPECT_EQ(full.e_save, 1);
  EXPECT_EQ(full.d_save, 1);
  EXPECT_EQ(full.plik_potencjalu, "v.txt");
  EXPECT_EQ(full.plik_pola, "E.txt");
  EXPECT_EQ(full.pole_z_A, 1);
  EXPECT_EQ(capture.errors(), "\n\t*** Blad: plik potencjalu podany, a typ potencjalu nie jest 4 (e.par)\n\n");
  capture.clear();

  // Dropping the last three characters, "19\n", removes a required token, so the file is refused.
  core_capture::write_file("e.par", required.substr(0, required.size() - 3));  // no nieliniowosc_SN
  equation_dE cut("e.par", grid, 2);
  EXPECT_EQ(cut.status, 1);
}

}  // namespace
