/*
 * Runs run_simulation in the scratch directory on parameter files written from the fixture's
 * values. It checks the exit code, the messages, the alarms on standard output and the result
 * files. Level 1 gives the default messages, 2 prints nothing, and 0 adds timestamps; test mode
 * sets the time grid to 0 after reading, so only step-0 outputs appear. Grid, wavefunction and
 * propagation failures each exit with 1 and leave no psi_stop.dat. The last two tests run example
 * sets taken from EXAMPLES_DIR or DEFAULT_EXAMPLES_DIR.
 */
#include "run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "wave_fixture.h"
#include "core_capture.h"

namespace {

struct Run : ::testing::Test {
  core_capture capture;
  // 32 points on [-8, 8] and 10 steps of 0.01 from t = 0.
  grid_file grid_values{32, -8, 8, 10, 0, 0.01};
  equation_file equation_values;
  psi_file psi_values;

  // Runs with the files as set; returns the exit code, keeps the alarms.
  int run(int level, int test_mode = 0) {
    grid_values.write();
    equation_values.write();
    psi_values.write();
    testing::internal::CaptureStdout();
    const int code = run_simulation(level, test_mode);
    bells = testing::internal::GetCapturedStdout();
    return code;
  }
  std::string bells;
};

// A timestamp line: three-letter day and month, the day padded to two characters, hh:mm:ss and a
// four-digit year.
const std::string calendar = "[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]\\d \\d\\d:\\d\\d:\\d\\d \\d{4}\n";

TEST_F(Run, DefaultLevelRunsToTheEnd) {
  EXPECT_EQ(run(1), 0);
  const std::string text = capture.messages();
  EXPECT_EQ(text.rfind("Inicjacja siatki przestrzennej i czasowej ...\nInicjacja funkcji falowej (wymiar sieci: 32, gauss, dE)...\n", 0), 0u);
  EXPECT_NE(text.find("\n0. t=0  norma=1  <x>="), std::string::npos);
  // Ten steps of 0.01 put the last message at step 10, t = 0.1.
  EXPECT_NE(text.find("\n10. t=0.1  norma=1  <x>="), std::string::npos);
  EXPECT_TRUE(std::regex_search(text, std::regex("Usuwanie funkcji falowej...\nCzas trwania obliczen: \\d+ sek.\n\nOK \n\n$")))
      << text;
  EXPECT_EQ(capture.errors(), "");
  EXPECT_EQ(bells, "");
  EXPECT_TRUE(std::filesystem::exists("psi_stop.dat"));
  // One row per step, steps 0 to 10, gives 11 rows. The final file's header then reads t=0.11 with
  // step 11.
  EXPECT_EQ(data_rows("1d-timed.dat").size(), 11u);
  EXPECT_EQ(core_capture::read_file("psi_stop.dat").substr(0, 31), "#Funkcja falowa w t=0.11 (11)\n#");
}

TEST_F(Run, QuietLevelPrintsNothing) {
  EXPECT_EQ(run(2), 0);
  EXPECT_EQ(capture.messages(), "");
  EXPECT_EQ(capture.errors(), "");
  EXPECT_TRUE(std::filesystem::exists("psi_stop.dat"));
}

TEST_F(Run, TestModeWritesOnlyTheStepZeroOutputs) {
  EXPECT_EQ(run(0, 1), 0);
  const std::string text = capture.messages();
  EXPECT_TRUE(std::regex_search(text, std::regex("^Uruchomienie programu: " + calendar + "Inicjacja siatki")));
  EXPECT_NE(text.find("\nTest parametrow wejsciowych: ustalam wielkosc sieci czasowej na 0\nUsuwanie funkcji falowej..."),
            std::string::npos);
  EXPECT_EQ(text.find("1. t="), std::string::npos);
  EXPECT_TRUE(std::regex_search(
      text, std::regex("Usuwanie funkcji falowej...\nRozpoczecie obliczen: " + calendar + "Zakonczenie obliczen: " +
                       calendar + "\nTest parametrow wejsciowych zakonczony\n\nCzas trwania obliczen: \\d+ sek.\n\nOK \n\n$")))
      << text;
  EXPECT_FALSE(std::filesystem::exists("psi_stop.dat"));
  EXPECT_EQ(data_rows("1d-timed.dat").size(), 1u);
  // The step-0 files show the grid as read.
  EXPECT_NE(core_capture::read_file("psi00000.dat").find("t: 10 (0,0.1)"), std::string::npos);

  capture.clear();
  EXPECT_EQ(run(2, 1), 0);
  EXPECT_EQ(capture.messages(), "Test parametrow wejsciowych: ustalam wielkosc sieci czasowej na 0\n");
}

TEST_F(Run, NoTimeStepsStillWritesTheFinalFile) {
  grid_values.tdim = 0;
  EXPECT_EQ(run(2), 0);
  // With no steps the final data equal the step-0 data, while the header still reads one step on:
  // t=0.01 (1).
  EXPECT_EQ(data_rows("psi_stop.dat"), data_rows("psi00000.dat"));
  EXPECT_EQ(core_capture::read_file("psi_stop.dat").substr(0, 30), "#Funkcja falowa w t=0.01 (1)\n#");
  EXPECT_EQ(data_rows("1d-timed.dat").size(), 1u);
}

TEST_F(Run, GridFailureExitsWithOne) {
  // No run() here, so nothing rewrites the grid file after it is removed; two alarms and two error
  // lines follow.
  std::filesystem::remove("1d-grid.par");
  psi_values.write();
  testing::internal::CaptureStdout();
  EXPECT_EQ(run_simulation(1, 0), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\a\a");
  EXPECT_EQ(capture.errors(),
            "\n\t*** Brak pliku parametrow sieci! (1d-grid.par)\n\n"
            "\n\t*** Blad: siec nie mogla byc prawidlowo zainicjowana\n\n");
}

TEST_F(Run, WavefunctionFailureExitsWithOneAndNoFarewell) {
  // n = 0 is refused while 1d-psi.par is read. No "Usuwanie" line follows, because the run stops
  // before that farewell.
  psi_values.n = 0;
  EXPECT_EQ(run(1), 1);
  EXPECT_NE(capture.errors().find("(1d-psi.par)"), std::string::npos) << capture.errors();
  EXPECT_TRUE(capture.errors().ends_with("\n\t*** Blad: Funkcja falowa nie mogla byc prawidlowo zainicjowana\n\n"))
      << capture.errors();
  EXPECT_EQ(bells, "\a\a");
  EXPECT_EQ(capture.messages().find("Usuwanie"), std::string::npos);

  psi_values.n = 1;
  psi_values.cechowanie_hamiltonianu = 5;  // fails after the arrays exist
  capture.clear();
  EXPECT_EQ(run(1), 1);
  EXPECT_EQ(capture.messages().find("Usuwanie"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("psi_stop.dat"));
}

TEST_F(Run, HomogeneousSystemStopsThePropagation) {
  grid_values = {4, 0, 3, 5, 0, 0.1};
  psi_values.typ_funkcji_pocz = 0;
  psi_values.nazwa_pliku = "zero.dat";
  // Four zero-valued points followed by the two ends of x make an all-zero state, and propagating
  // it fails.
  core_capture::write_file("zero.dat", "0 0\n0 0\n0 0\n0 0\n-4\n4\n");
  EXPECT_EQ(run(1), 1);
  EXPECT_TRUE(capture.errors().ends_with("\n\t*** Blad: obliczenia propagacji funkcji falowej spowodowaly blad\n\n"))
      << capture.errors();
  EXPECT_EQ(bells, "\a\a");  // the solver's own line comes without the alarm
  EXPECT_FALSE(std::filesystem::exists("psi_stop.dat"));
  EXPECT_EQ(capture.messages().find("Usuwanie"), std::string::npos);
}

// Every example set reads and starts cleanly (test mode: no propagation).
TEST_F(Run, ExampleSetsStartCleanly) {
  const char* variable = std::getenv("EXAMPLES_DIR");
  // EXAMPLES_DIR, when set, overrides the folder built into the test.
  const std::filesystem::path examples = variable ? std::filesystem::path(variable) : std::filesystem::path(DEFAULT_EXAMPLES_DIR);
  if (!std::filesystem::is_directory(examples)) GTEST_SKIP() << "no examples folder at " << examples;
  int sets = 0;
  for (const auto& folder : std::filesystem::directory_iterator(examples)) {
    if (!folder.is_directory()) continue;
    // Every file of the set: a set may name a table of its own.
    for (const auto& file : std::filesystem::directory_iterator(folder.path()))
      std::filesystem::copy_file(file.path(), file.path().filename(), std::filesystem::copy_options::overwrite_existing);
    capture.clear();
    testing::internal::CaptureStdout();
    EXPECT_EQ(run_simulation(2, 1), 0) << folder.path();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << folder.path();
    EXPECT_EQ(capture.errors(), "") << folder.path();
    // Column 1 of the step-0 row is the norm, which must start at 1.
    EXPECT_EQ(data_rows("1d-timed.dat").front()[1], 1) << folder.path();
    ++sets;
  }
  // At least three example sets must be found and run.
  EXPECT_GE(sets, 3);
}

}  // namespace

namespace {

// The double-well example tunnels: the packet starting in the left well is
// in the right one half a tunnelling period 2 pi/(E2 - E1) later and back
// after a whole one, while the eigenstates' populations stay put.
TEST_F(Run, DoubleWellExampleTunnelsAtItsSplitting) {
  const std::filesystem::path set = std::filesystem::path(DEFAULT_EXAMPLES_DIR) / "double-well";
  if (!std::filesystem::is_directory(set)) GTEST_SKIP() << "no example at " << set;
  for (const auto& file : std::filesystem::directory_iterator(set))
    std::filesystem::copy_file(file.path(), file.path().filename(), std::filesystem::copy_options::overwrite_existing);
  testing::internal::CaptureStdout();
  ASSERT_EQ(run_simulation(2, 0), 0) << capture.errors();
  testing::internal::GetCapturedStdout();

  // The splitting 0.321792 - 0.275776 = 0.046016 gives a period of about 136.54, so half a period
  // is about 68.27.
  const double period = 2 * M_PI / (0.321792 - 0.275776);
  const auto timed = data_rows("1d-timed.dat");  // t norm overlap <x>
  // Rows are 0.05 apart in time, so at(68.27) rounds 1365.4 to row 1365.
  auto at = [&](double t) { return timed[static_cast<std::size_t>(std::lround(t / 0.05))]; };
  // The higher states' admixture makes <x> wobble within a well at about
  // 0.4 a.u.: its extremes are looked for within 10 a.u. of the times.
  auto extreme_x = [&](double t, double sign) {
    double best = -1e9;
    // Scans ±10 in steps of 0.05, about 401 rows, of column 3 (<x>). Multiplying by sign turns the
    // search for a maximum into one for a minimum when sign is -1.
    for (double s = t - 10; s <= t + 10; s += 0.05) best = std::max(best, sign * at(s)[3]);
    return sign * best;
  };
  EXPECT_LT(at(0)[3], -2.5);
  EXPECT_GT(extreme_x(period / 2, 1), 2.5);
  EXPECT_LT(extreme_x(period, -1), -2.5);
  // Column 2 is the overlap with the initial state: below 0.05 at half a period and above 0.85
  // after a whole one.
  EXPECT_LT(at(period / 2)[2], 0.05);
  EXPECT_GT(at(period)[2], 0.85);

  const auto populations = data_rows("1d-populations.dat");
  ASSERT_EQ(populations.size(), timed.size());
  // Columns 1 to 4 are the first four populations; each must end within 1e-8 of its start.
  for (std::size_t n = 1; n <= 4; ++n) EXPECT_NEAR(populations.back()[n], populations.front()[n], 1e-8) << n;
  // Most of the packet, over 0.9, lies in the two lowest states.
  EXPECT_GT(populations.front()[1] + populations.front()[2], 0.9);
}

}  // namespace
