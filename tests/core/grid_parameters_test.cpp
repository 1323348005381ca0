/*
 * Exercises the grid file reader grid_parameters(name, level). Tokens are read in the order ver,
 * xdim, xmin, xmax, tdim, tmin, dt, whatever the line breaks. The tests check the derived dx,
 * tmax, x_count and coordinates, and how the level chooses between a summary, a coordinate dump or
 * silence. Refused files set status 1 and print a fixed error line; x_count shows whether the
 * tokens were rejected (-1) or the version was wrong (0). The fixture writes g.par through
 * core_capture and constructs a reader from it.
 */
#include "grid_parameters.h"

#include <gtest/gtest.h>

#include "core_capture.h"

namespace {

struct GridFile : ::testing::Test {
  core_capture capture;
  grid_parameters read(const std::string& text, int level = 1) {
    core_capture::write_file("g.par", text);
    return grid_parameters("g.par", level);
  }
};

TEST_F(GridFile, DerivesStepsAndCoordinates) {
  auto grid = read("1\n101 -10 10\n1000 0 0.05\n");
  EXPECT_EQ(grid.status, 0);
  // dx = (xmax - xmin) / (xdim - 1) = 20 / 100.
  EXPECT_DOUBLE_EQ(grid.dx, 0.2);
  // x_count is one more than the number of points read.
  EXPECT_EQ(grid.x_count, 102);
  EXPECT_EQ(grid.xdim(), 101);
  EXPECT_EQ(grid.tdim, 1000);
  // tmax = tmin + tdim dt = 0 + 1000 x 0.05.
  EXPECT_DOUBLE_EQ(grid.tmax, 50);
  // Coordinates are indexed from 1: x(1) is xmin, and x(xdim) reaches xmax only up to rounding in
  // dx.
  EXPECT_DOUBLE_EQ(static_cast<double>(grid.x(1)), -10);
  EXPECT_NEAR(static_cast<double>(grid.x(101)), 10, 1e-12);
  EXPECT_DOUBLE_EQ(static_cast<double>(grid.t(0)), 0);
  EXPECT_EQ(capture.messages(), "Inicjacja siatki przestrzennej i czasowej ...\n");
  EXPECT_EQ(capture.errors(), "");
}

TEST_F(GridFile, SummaryAtLevelZeroAndDumpBelow) {
  // Level 0 adds the summary. Here dx = 1 / 2 and tmax = 2 x 0.5, so the summary reports dx=0.5
  // and tmax=1.
  auto grid = read("1 3 0 1 2 0 0.5", 0);
  EXPECT_EQ(capture.messages(),
            "Inicjacja siatki przestrzennej i czasowej ...\n"
            "Parametry siatki pobrano z pliku g.par, wersja 1\n"
            "x:  ilosc wezlow=3, xmin=0, xmax=1, dx=0.5\n"
            "t:  ilosc wezlow=2, tmin=0, tmax=1, dt=0.5\n"
            "Uwaga! Rzeczywisty rozmiar sieci x to 4, pomijana sa zerowe elementy macierzy\n");
  capture.clear();
  // Level -1 also lists every coordinate, 0, 0.5 and 1 for these values.
  read("1 3 0 1 2 0 0.5", -1);
  EXPECT_NE(capture.messages().find("x: (0, 0.5, 1)\n"), std::string::npos);
  std::ostringstream line;
  grid.write_summary_line(line);
  EXPECT_EQ(line.str(), "Parametry sieci  x: 3 (0,1),  t: 2 (0,1)\n");
}

TEST_F(GridFile, QuietLevelStillReportsErrors) {
  testing::internal::CaptureStdout();
  grid_parameters grid("missing.par", 2);
  // A missing file still rings the bell on stdout at level 2, while the messages stay empty.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\a");
  EXPECT_EQ(grid.status, 1);
  // An unreadable file leaves x_count at -1; a wrong version at 235 leaves it at 0.
  EXPECT_EQ(grid.x_count, -1);
  EXPECT_EQ(capture.messages(), "");
  EXPECT_EQ(capture.errors(), "\n\t*** Brak pliku parametrow sieci! (missing.par)\n\n");
}

TEST_F(GridFile, EmptyNameAndWrongVersion) {
  grid_parameters unnamed("", 1);
  EXPECT_EQ(unnamed.status, 1);
  EXPECT_EQ(capture.errors(), "\n\t*** Brak nazwy pliku parametrow sieci! ()\n\n");
  capture.clear();
  auto grid = read("2 101 -10 10 1000 0 0.05");
  EXPECT_EQ(grid.status, 1);
  EXPECT_EQ(grid.x_count, 0);
  EXPECT_EQ(capture.errors(), "\n\t*** Nieodpowiednia wersja pliku z parametrami! (g.par)\n\n");
}

TEST_F(GridFile, InvalidGridsAreRefused) {
  const char* invalid[] = {
      "1 0 -10 10 1000 0 0.05",      // no points
      "1 101 -10 10 -1 0 0.05",      // negative step count
      "1 101 10 10 1000 0 0.05",     // xmin = xmax
      "1 101 -10 10 1000 0 0",       // dt 0
      "1 101 -10 10 1000 0\n",       // dt missing
      "1 101 -10 ten 1000 0 0.05",   // unreadable token stops the reading
      "1 1 -10 10 1000 0 0.05",      // one point: no step between points
      "1 -5e12 -10 10 1000 0 0.05",  // far below the integer range
      "1 64 -10 10 3 0 1e-320",      // subnormal dt: 2 dx / dt is infinite
      "1 64 -1e308 1e308 3 0 0.05",  // xmax - xmin overflows
      "1 64 -10 10 3 0 1e308",       // tmax overflows
      "1 64 -1e308 50 3 0 1",        // 64 x 1e308: the sum of x |psi|^2 overflows
      "1 64 -10 1e308 3 0 1",
      "1 2e9 0 1e-315 3 0 0.05",     // dx underflows to 0
      "",                            // empty file: no version either
  };
  // Each entry must be refused on its own, so the captured text is cleared first.
  for (const char* text : invalid) {
    capture.clear();
    auto grid = read(text);
    EXPECT_EQ(grid.status, 1) << text;
    // An empty file fails on the version instead, with other text and another x_count, so only
    // status is checked.
    if (std::string(text).empty()) continue;
    EXPECT_EQ(grid.x_count, -1) << text;
    EXPECT_EQ(capture.errors(), "\n\t*** Nieprawidlowe parametry sieci! (g.par)\n\n") << text;
  }
}

TEST_F(GridFile, CountsBeyondIntegerRange) {
  // 3e9 exceeds the largest int, 2147483647, and gets its own error line.
  auto wide = read("1 3e9 -10 10 1000 0 0.05");
  EXPECT_EQ(wide.status, 1);
  EXPECT_EQ(capture.errors(), "\n\t*** Blad: wymiar sieci przestrzennej przekracza zakres typu calkowitego\n\n");
  capture.clear();
  // The largest int itself is refused too.
  auto edge = read("1 2147483647 -10 10 1000 0 0.05");
  EXPECT_EQ(edge.status, 1);
  capture.clear();
  auto longrun = read("1 101 -10 10 1e10 0 0.05");
  EXPECT_EQ(longrun.status, 1);
  EXPECT_EQ(capture.errors(), "\n\t*** Blad: wymiar sieci czasowej przekracza zakres typu calkowitego\n\n");
}

TEST_F(GridFile, ZeroStepsIsValidAndCountsAreTruncated) {
  // Counts are truncated, 11.9 to 11 and 0.7 to 0, and tokens after dt are ignored. xdim_read
  // keeps the value as read, and tmax = 0 + 0 x 0.1 = 0.
  auto grid = read("1 11.9 0 1 0.7 0 0.1 extra tokens");
  EXPECT_EQ(grid.status, 0);
  EXPECT_EQ(grid.xdim(), 11);
  EXPECT_EQ(grid.tdim, 0);
  EXPECT_DOUBLE_EQ(grid.xdim_read, 11.9);
  EXPECT_DOUBLE_EQ(grid.tmax, 0);
}

TEST_F(GridFile, FarEndsAreAcceptedWhileTheirSumsStayFinite) {
  // The largest double is about 1.8e308, so 1.28e308 still fits and 1.92e308 does not.
  EXPECT_EQ(read("1 64 -1e306 2e306 3 0 1").status, 0);  // 64 x 2e306 is finite
  EXPECT_EQ(read("1 64 -1e306 3e306 3 0 1").status, 1);  // 64 x 3e306 is not
}

TEST_F(GridFile, LongNamesAreCut) {
  // A 1500-character name is stored as its first 999 characters.
  grid_parameters grid(std::string(1500, 'n'), 1);
  EXPECT_EQ(grid.name.size(), 999u);
}

}  // namespace
