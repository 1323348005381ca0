/*
 * Tests the wavefunction's start-up and its helpers for initial states: the messages at each
 * level, the file version and parameter checks, failures before and after allocation, the
 * Gaussian's normalisation, and reading an initial state from a file. The Wavefunction fixture
 * keeps the grid, equation and wavefunction file contents in editable structs; a test changes
 * them, then write_run writes all three and builds the grid that the test's wavefunction is built
 * on. InitialFile reuses the fixture with a four-node grid and calls read_initial_file directly.
 */
#include "wavefunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core_capture.h"
#include "equation_base.h"
#include "grid_parameters.h"
#include "initial_states.h"
#include "wave_fixture.h"

// Under AddressSanitizer a request of tens of gigabytes ends the process
// unless the allocator may return null, as malloc does; this program asks for
// that (the function is read by the sanitizer only).
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

namespace {

struct Wavefunction : ::testing::Test {
  core_capture capture;
  grid_file grid_values;
  equation_file equation_values;
  psi_file psi_values;

  // Writes the three files and builds the grid; the wavefunction is built
  // by the test on it.
  grid_parameters& write_run(int level = 1) {
    grid_values.write();
    equation_values.write();
    psi_values.write();
    grid = std::make_unique<grid_parameters>("1d-grid.par", level);
    // Drops what reading the grid printed, so tests see only the wavefunction's output.
    capture.clear();
    return *grid;
  }
  // Kept by the fixture so the grid outlives every wavefunction a test builds on it.
  std::unique_ptr<grid_parameters> grid;
};

TEST_F(Wavefunction, StartUpLinesAtDefaultLevel) {
  grid_values = {201, 0, 20, 5, 0, 0.01};
  psi_values.x0 = 10;
  wavefunction wave(write_run(), "1d-psi.par", 1);
  EXPECT_EQ(wave.status, 0);
  EXPECT_EQ(wave.step, 1);
  // N is one more than the 201 grid points.
  EXPECT_EQ(wave.N, 202);
  EXPECT_EQ(capture.messages(),
            "Inicjacja funkcji falowej (wymiar sieci: 201, gauss, dE)...\n"
            "Inicjacja rownania Schrodingera (klasa bazowa) ...\n"
            "Inicjacja rownania Schrodingera (wersja dE) ...\n"
            "0. t=0  norma=1  <x>=10  |<0|t>|^2=1\n");
  // 201 points: no FFT file for counter 0.
  EXPECT_FALSE(std::filesystem::exists("fft00000.dat"));
  // The plot name carries the five-digit step counter.
  EXPECT_EQ(wave.last_plot_file, "plt00000.dat");
}

TEST_F(Wavefunction, SummariesAtLevelZeroInOrder) {
  grid_values = {64, -10, 10, 5, 0, 0.01};
  psi_values = {};
  psi_values.typ_funkcji_pocz = 1;
  psi_values.x0 = 0.5;
  psi_values.a = 2;
  psi_values.k = 0.25;
  psi_values.co_ile_krokow_zapis_wykresu = 3;
  psi_values.co_ile_krokow_zapis_funkcji = 4;
  psi_values.co_ile_krokow_zapis_fft = 5;
  psi_values.przesuniecie = -2;
  psi_values.rzutuj_na_plik = 1;
  psi_values.rzutuj_nazwa_pliku = "proj.dat";
  // Level 0 makes the grid and the wavefunction print their full summaries.
  auto& g = write_run(0);
  capture.clear();
  {
    wavefunction wave(g, "1d-psi.par", 0);
    ASSERT_EQ(wave.status, 0);
  }
  // Taken after the block so the destructor's line is included.
  const std::string text = capture.messages();
  // The pieces must appear in this order, with other text allowed between them, such as the block
  // addresses and the numbers after N= and <x>=. The memory line follows from 65 complex values of
  // 16 bytes per block, 1040 bytes or 1.01562 kb, and six blocks of 6240 bytes make 0.00595093 Mb.
  const char* pieces[] = {
      "Parametry funkcji falowej pobrano z pliku: 1d-psi.par, wersja 1\n"
      "Funkcja falowa Psi(x,t=0): gauss, xo=0.5, a=2, k=0.25, n=1\n"
      "Ilosc punktow czasowych pomiedzy zapisem funkcji do pliku: 4, wykresow: 3, FFT: 5, przesuniecie: -2\n"
      "Rzutowanie na plik wlaczone (proj.dat)\n"
      "Inicjacja funkcji falowej (wymiar sieci: 64, gauss, dE)...\n"
      "Funkcja falowa: Parametry sieci  x: 64 (-10,10),  t: 5 (0,0.05)\n"
      "Funkcja falowa: Zarezerwowane 6 blokow pamiec po 1.01562 kb (lacznie 0.00595093 Mb)\n"
      "Funkcja falowa: Adresy blokow pamieci: ",
      "Inicjacja rownania Schrodingera (klasa bazowa) ...\n",
      "Uwaga! W trakcie obliczen funkcja falowa unormowana jest do sumy, dopiero przy zapisie do pliku mnozona "
      "jest przez dx\nGauss: N*exp(-((x-x0)/4a)^2+ikx): N=",
      "Kwadrat normy funkcji falowej: 1\n<Psi|x|Psi>=",
      "0. t=0  norma=1  <x>=",
      "Usuwanie funkcji falowej...",
  };
  std::size_t from = 0;
  for (const char* piece : pieces) {
    const std::size_t at = text.find(piece, from);
    ASSERT_NE(at, std::string::npos) << piece << "\n--- in ---\n" << text;
    // Each later piece must start after the previous one did.
    from = at + 1;
  }
  // The projection file is missing: a warning, and the column stays 0.
  EXPECT_NE(capture.errors().find("(proj.dat)"), std::string::npos) << capture.errors();
}

TEST_F(Wavefunction, VersionAndParameterChecks) {
  auto& g = write_run();
  // Each case gives the file text, the expected status and the exact error text; only one field
  // changes from the first, accepted row.
  struct {
    const char* file;
    int status;
    const char* errors;
  } cases[] = {
      {"1.0 1 x 0 1 0 1 0 0 0 0 0 0 x", 0, ""},
      {"1.01 1 x 0 1 0 1 0 0 0 0 0 0 x", 1, "\n\t*** Nieodpowiednia wersja pliku z parametrami! (p.par)\n\n"},
      {"1 1 x 0 1 0 0 0 0 0 0 0 0 x", 1, "\n\t*** Bledne parametry funkcji falowej! (p.par)\n\n"},
      {"1 1 x 0 -1 0 1 0 0 0 0 0 0 x", 1, "\n\t*** Bledne parametry funkcji falowej! (p.par)\n\n"},
      {"1 1 x 0 1 0 1 -1 0 0 0 0 0 x", 1, "\n\t*** Bledne parametry funkcji falowej! (p.par)\n\n"},
      {"1 1 x 0 1 0 1 0 0 0 -7 0 0 x", 0, ""},  // a negative offset is fine
  };
  for (const auto& c : cases) {
    capture.clear();
    core_capture::write_file("p.par", c.file);
    // stdout is captured to catch the bell a failed read sends.
    testing::internal::CaptureStdout();
    wavefunction wave(g, "p.par", 2);
    const std::string bells = testing::internal::GetCapturedStdout();
    EXPECT_EQ(wave.status, c.status) << c.file;
    EXPECT_EQ(capture.errors(), c.errors) << c.file;
    // A failure gives exactly one \a on stdout, a success none.
    EXPECT_EQ(bells, c.status ? "\a" : "") << c.file;
    if (c.status) {
      EXPECT_EQ(wave.psi, nullptr) << "nothing is allocated after a reading error";
    }
  }
  capture.clear();
  // An empty name has its own error, with empty parentheses.
  wavefunction unnamed(g, "", 2);
  EXPECT_EQ(capture.errors(), "\n\t*** Brak nazwy pliku parametrow funkcji falowej! ()\n\n");
  capture.clear();
  wavefunction missing(g, "none.par", 2);
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(capture.errors(), "\n\t*** Brak pliku parametrow funkcji falowej! (none.par)\n\n");
}

TEST_F(Wavefunction, BadKindAndGaugeFailAfterAllocation) {
  psi_values.typ_funkcji_pocz = 4;
  auto& g = write_run(0);
  {
    wavefunction wave(g, "1d-psi.par", 0);
    EXPECT_EQ(wave.status, 1);
    // Unlike a reading error, a bad kind is found after psi is allocated, so psi is not null
    // though the status is 1.
    EXPECT_NE(wave.psi, nullptr);
    EXPECT_NE(capture.messages().find("Funkcja falowa Psi(x,t=0): zle okreslony, xo="), std::string::npos);
    EXPECT_NE(capture.messages().find("(wymiar sieci: 64, zle okreslony typ funkcji, dE)...\n"), std::string::npos);
    EXPECT_EQ(capture.errors(), "\n\t*** Blad: typ funkcji zle okreslony\n");
  }
  psi_values.typ_funkcji_pocz = 1;
  psi_values.cechowanie_hamiltonianu = 2;
  psi_values.write();
  capture.clear();
  wavefunction wave(g, "1d-psi.par", 1);
  EXPECT_EQ(wave.status, 1);
  EXPECT_NE(wave.psi, nullptr);
  // A bad gauge leaves the equation unbuilt, and the start-up line names the gauge fault where the
  // gauge's name would stand.
  EXPECT_EQ(wave.equation, nullptr);
  EXPECT_EQ(capture.messages(), "Inicjacja funkcji falowej (wymiar sieci: 64, gauss, zle okreslone cechowanie hamiltonianu)...\n");
  EXPECT_EQ(capture.errors(), "\n\t*** Blad: zle okreslone cechowanie hamiltonianu\n");
}

TEST_F(Wavefunction, EquationErrorAndDestructorMessage) {
  auto& g = write_run();
  // Without the equation file the equation fails to read and the wavefunction adds a second error
  // of its own.
  std::remove("1d-eq.par");
  {
    wavefunction wave(g, "1d-psi.par", 1);
    EXPECT_EQ(wave.status, 1);
    EXPECT_EQ(capture.errors(),
              "\n\t*** Brak pliku parametrow rownania! (1d-eq.par)\n\n"
              "\n\t*** Blad: parametry rownania nie zostaly prawidlowo pobrane\n\n");
    capture.clear();
  }
  // The destructor prints its line at level 1 even after a failed start.
  EXPECT_EQ(capture.messages(), "Usuwanie funkcji falowej...");
  equation_values.write();
  capture.clear();
  {
    wavefunction wave(g, "1d-psi.par", 1);
    // Raising the level to 2 after construction silences the destructor's line.
    wave.set_message_level(2);
    capture.clear();
  }
  EXPECT_EQ(capture.messages(), "");
}

TEST_F(Wavefunction, HugeGridsFailWithTheirOwnMessage) {
  // Both grids are too large; which of the two errors appears can depend on the width of size_t
  // and on the allocator, so either is accepted.
  for (int xdim : {300000000, 2000000000}) {
    grid_values = {xdim, -10, 10, 5, 0, 0.01};
    auto& g = write_run();
    wavefunction wave(g, "1d-psi.par", 1);
    EXPECT_EQ(wave.status, 1);
    const std::string errors = capture.errors();
    EXPECT_TRUE(errors == "\n\t*** Blad: nieudana rezerwacja blokow pamieci dla funkcji falowej\n\n" ||
                errors == "\n\t*** Blad: wymiar sieci powoduje przekroczenie zakresu typu size_t\n\n")
        << errors;
  }
}

TEST_F(Wavefunction, GaussianIsNormalisedWithTheFourADivisor) {
  grid_values = {201, -10, 10, 5, 0, 0.01};
  auto& g = write_run();
  // Index 0 is checked below to stay zero.
  std::vector<std::complex<double>> psi(g.x_count + 1);
  gaussian_state(g, 0, 0.5, 0, psi.data(), 1);
  double sum = 0;
  // 201 nodes on -10..10 are 0.1 apart, so node i sits at -10 + 0.1(i-1) and node 101 at 0; with
  // k=0 each value is real and nodes i and 202-i mirror each other.
  for (int i = 1; i <= g.xdim(); ++i) {
    sum += std::norm(psi[i]);
    EXPECT_EQ(psi[i].imag(), 0);
    EXPECT_NEAR(std::abs(psi[i]), std::abs(psi[g.xdim() + 1 - i]), 1e-15);
  }
  // The norm is a plain sum of |psi|^2 without dx, as the summary's note at level 0 says.
  EXPECT_NEAR(sum, 1, 1e-14);
  // x = 2 is 4a from the centre: the amplitude has fallen by e.
  EXPECT_NEAR(psi[121].real() / psi[101].real(), std::exp(-1.0), 1e-12);
  EXPECT_EQ(psi[0], std::complex<double>(0));

  gaussian_state(g, 0, 0.5, 3, psi.data(), 0);
  // Node 111 is x=1, so the phase is k x = 3, which remainder leaves unchanged in (-π, π].
  EXPECT_NEAR(std::arg(psi[111]), std::remainder(3 * 1.0, 2 * M_PI), 1e-12);
  // Level 0 prints the normalisation constant and the parameters; N is checked only up to its
  // leading 0.
  EXPECT_NE(capture.messages().find("Gauss: N*exp(-((x-x0)/4a)^2+ikx): N=0."), std::string::npos);
  EXPECT_NE(capture.messages().find(", a=0.5, x0=0, k=3\n"), std::string::npos);

  // Zero width: all of the state on the node at x0, none when no node is there.
  gaussian_state(g, -10, 0, 0, psi.data(), 1);
  // x0=-10 lies exactly on node 1, so that node gets 1 and every other node 0.
  for (int i = 1; i <= g.xdim(); ++i) EXPECT_EQ(psi[i], std::complex<double>(i == 1 ? 1 : 0)) << i;
  // 0.05 falls halfway between the nodes at 0 and 0.1, so no node takes the state.
  gaussian_state(g, 0.05, 0, 0, psi.data(), 1);
  for (int i = 1; i <= g.xdim(); ++i) EXPECT_EQ(psi[i], std::complex<double>(0)) << i;
}

TEST_F(Wavefunction, WellAndShootingStatesFillTheInitialArray) {
  // 400 nodes on -20..20; node 200 lies next to the centre and node 401 is the boundary slot.
  grid_values = {400, -20, 20, 5, 0, 0.01};
  equation_values.typ_potencjalu = 2;  // soft-core, for the shooting state
  equation_values.Vo = -1;
  equation_values.a = 1;
  for (int kind : {2, 3}) {
    psi_values = {};
    psi_values.typ_funkcji_pocz = kind;
    psi_values.a = 2;
    psi_values.k = -1;  // the well's depth Uo
    auto& g = write_run();
    wavefunction wave(g, "1d-psi.par", 1);
    ASSERT_EQ(wave.status, 0) << kind;
    EXPECT_NEAR(wave.norm, 1, 1e-12);
    EXPECT_NEAR(wave.mean_position, 0, 1e-6);
    // Both states are real and clearly nonzero at the centre, psi starts as a copy of initial, and
    // the boundary slot stays zero.
    EXPECT_EQ(wave.initial[200].imag(), 0);
    EXPECT_GT(std::abs(wave.initial[200].real()), 0.05);
    EXPECT_EQ(wave.psi[200], wave.initial[200]);
    EXPECT_EQ(wave.psi[401], std::complex<double>(0));
  }
}

// --- kind 0: a wavefunction read from a file ---

struct InitialFile : Wavefunction {
  // Four nodes on 0..3, so dx is 1 and node i sits at x = i-1.
  void SetUp() override {
    grid_values = {4, 0, 3, 1, 0, 0.1};
    grid_values.write();
    grid = std::make_unique<grid_parameters>("1d-grid.par", 2);
    capture.clear();
  }
  std::vector<std::complex<double>> read(const std::string& text, int level = 1) {
    core_capture::write_file("init.dat", text);
    // Every slot but the two ends starts at 9+9i, so a test sees which nodes the reader wrote or
    // zeroed.
    std::vector<std::complex<double>> psi(grid->x_count + 1, {9, 9});
    psi[0] = psi[grid->x_count] = 0;
    read_initial_file(*grid, psi.data(), "init.dat", level);
    return psi;
  }
};

TEST_F(InitialFile, ReadsCommentsFirstLineAndPairs) {
  // Values are read as a stream of pairs, not by line: the fourth pair is 0.5 and 0.25 from two
  // lines, and the trailing 0 3 lies beyond the four nodes.
  const std::string body = "0.5 0.5\n0.5  -0.5\n  0.25 0\n0.5\n0.25\n0\n3\n";
  auto psi = read("#Funkcja falowa w t=0 (0)\n#two\n" + body, -1);
  EXPECT_EQ(psi[1], std::complex<double>(0.5, 0.5));
  EXPECT_EQ(psi[2], std::complex<double>(0.5, -0.5));
  EXPECT_EQ(psi[3], std::complex<double>(0.25, 0));
  EXPECT_EQ(psi[4], std::complex<double>(0.5, 0.25));
  EXPECT_EQ(psi[5], std::complex<double>(0));
  // The sum of |psi|^2 is 0.5+0.5+0.0625+0.3125 = 1.375, and the sum of x|psi|^2 with x = 0,1,2,3
  // is 0.5+0.125+0.9375 = 1.5625, not divided by the norm; even level -1 prints the header lines
  // and this summary.
  EXPECT_EQ(capture.messages(),
            "Naglowek pliku: #Funkcja falowa w t=0 (0)\nNaglowek pliku: #two\n"
            "Funkcja czytana z pliku (init.dat): norma=1.375, <x>=1.5625\n");
  // A norm of 1.375 is far from 1, so the warning follows.
  EXPECT_NE(capture.errors().find("rozna od 1"), std::string::npos);
}

TEST_F(InitialFile, NormWarningOnlyBeyondTheTolerance) {
  // Neither read warns: 1 + 0.00223607^2 is 1.000005, inside the tolerance, and the second norm is
  // exactly 1.
  testing::internal::CaptureStdout();
  read("1 0\n0 0\n0 0\n0.0022360679774997895 0\n");  // norm 1.000005
  read("1 0\n0 0\n0 0\n0 0\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(capture.errors(), "");
  testing::internal::CaptureStdout();
  auto psi = read("#\n0.99995 0\n");  // norm 0.9999 and three nodes missing
  // 0.99995^2 is about 0.9999, outside the tolerance, so a bell and a warning come, and the three
  // nodes with no value are zeroed.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\a");
  EXPECT_EQ(capture.errors(), "\n\t*** Uwaga! Norma funkcji poczatkowej wczytywanej z pliku rozna od 1\n\n");
  EXPECT_EQ(psi[1], std::complex<double>(0.99995, 0));
  for (int i = 2; i <= 4; ++i) EXPECT_EQ(psi[i], std::complex<double>(0)) << i;
}

TEST_F(InitialFile, UnreadableTokenLeavesTheRestZero) {
  // Reading stops at abc: node 2 keeps its value, nodes 3 and 4 go from 9+9i to zero, and the norm
  // of 0.5 draws the warning.
  auto psi = read("0.5 0\n0.5 0\nabc 0.5\n0.5 0.5\n");
  EXPECT_EQ(psi[2], std::complex<double>(0.5, 0));
  EXPECT_EQ(psi[3], std::complex<double>(0));
  EXPECT_EQ(psi[4], std::complex<double>(0));
  EXPECT_NE(capture.errors().find("rozna od 1"), std::string::npos);
}

TEST_F(InitialFile, MissingNameOrFileIsFatal) {
  std::vector<std::complex<double>> psi(grid->x_count + 1);
  // Unlike the wavefunction's parameter file, a missing name or file for the initial state ends
  // the program through fatal_ended; the missing file also rings the bell.
  EXPECT_THROW(read_initial_file(*grid, psi.data(), "", 1), fatal_ended);
  EXPECT_EQ(capture.errors(), "\n\t*** Brak nazwy pliku poczatkowej funkcji falowej!\n\n");
  capture.clear();
  testing::internal::CaptureStdout();
  EXPECT_THROW(read_initial_file(*grid, psi.data(), "gone.dat", 1), fatal_ended);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\a");
  EXPECT_EQ(capture.errors(), "\n\t*** Brak pliku poczatkowej funkcji falowej! (gone.dat)\n\n");
}

}  // namespace
