// The convergence check on real mirelo runs: a free packet whose answer is
// known exactly, a pulsed soft-core atom on a coarse grid, and a ladder with
// a failing run.
#include "converge_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>

#include "core_capture.h"
#include "process.h"
#include "wave_fixture.h"

namespace fs = std::filesystem;

namespace {

// One row of convergence.dat: the base-level value, the extrapolated value, the dx and dt error
// estimates, their orders and the converged flag, filled in the column order the table is written
// in.
struct table_row {
  double base, extrapolated, error_dx, error_dt, order_dx, order_dt;
  bool converged;
};

// convergence.dat of a single-method check, by observable.
std::map<std::string, table_row> read_table(const fs::path& file) {
  // A name that occurs twice keeps its last row; the method column is read but dropped, so on a
  // table of several methods the later method's row wins.
  std::map<std::string, table_row> rows;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int method = 0, converged = 0;
    std::string name, numbers[6];
    fields >> method >> name;
    // Reading the six numbers as text and converting them with strtod lets a column such as nan or
    // inf through, where operator>> into a double would stop the stream and lose the flag after
    // it; a field strtod cannot parse becomes 0.
    for (std::string& number : numbers) fields >> number;
    fields >> converged;
    table_row row{};
    double* targets[] = {&row.base, &row.extrapolated, &row.error_dx, &row.error_dt, &row.order_dx, &row.order_dt};
    for (int n = 0; n < 6; ++n) *targets[n] = std::strtod(numbers[n].c_str(), nullptr);
    // Only a last column of exactly 1 counts; a missing column leaves 0 and so false.
    row.converged = converged == 1;
    rows[name] = row;
  }
  return rows;
}

// The ladder tests need both programs on the PATH; they skip rather than fail without them.
bool tools_missing() { return !program_available("parallel") || !program_available("gnuplot"); }

void copy_example(const std::string& name, const fs::path& to) {
  fs::create_directories(to);
  // copy_file with default options throws if the target already exists, so each test expects a
  // fresh working directory.
  for (const char* file : {"1d-grid.par", "1d-eq.par", "1d-psi.par"})
    fs::copy_file(fs::path(DEFAULT_EXAMPLES_DIR) / name / file, to / file);
}

// The free packet moves at k exactly: <x>(t) = x0 + k t = 20 at the end.
TEST(ConvergeEndToEnd, FreePacketErrorEstimateMatchesTheExactAnswer) {
  if (tools_missing()) GTEST_SKIP() << "GNU parallel or gnuplot is not installed";
  // The runs of the ladder use the mirelo named by MIRELO; here the one built with the tests.
  setenv("MIRELO", MIRELO_PATH, 1);
  core_capture capture;
  copy_example("free-gauss", "base");
  EXPECT_EQ(converge_command({"base", "out", "--levels", "3", "-j", "2"}), not_converged_status) << capture.errors();
  const auto rows = read_table("out/convergence.dat");
  ASSERT_EQ(rows.count("<x>"), 1u) << capture.messages();
  const table_row& x = rows.at("<x>");
  // The exact answer is 20, so the true error of the base run is known; with -0.2845 the estimated
  // sum of the dx and dt errors must lie between about -0.142 and -0.569.
  const double true_error = x.base - 20;
  const double estimated = x.error_dx + x.error_dt;
  EXPECT_NEAR(true_error, -0.2845, 1e-3);
  EXPECT_GT(estimated / true_error, 0.5);
  EXPECT_LT(estimated / true_error, 2);
  // An order near 2 says the dx error falls by four when dx halves, as the estimate assumes.
  EXPECT_NEAR(x.order_dx, 2, 0.2);
  EXPECT_NEAR(x.extrapolated, 20, 0.01);
  EXPECT_FALSE(x.converged);
  // An overlap of 1e-17 that moves by a per cent between levels is zero.
  const table_row& overlap = rows.at("|<0|t>|^2");
  // The overlap is near 1e-17 and shifts between levels, yet is counted converged because it is
  // negligible in absolute terms.
  EXPECT_LT(overlap.base, 1e-15);
  EXPECT_TRUE(overlap.converged);
  EXPECT_TRUE(fs::is_regular_file("out/convergence.png"));
  EXPECT_FALSE(fs::exists("out/m0-dx2/plt00100.dat"));  // snapshots are off in the ladder
}

// Runs mirelo in folder and returns the final norm, overlap, <x> and the
// largest |<x>| of its 1d-timed.dat.
std::map<std::string, double> run_once(const fs::path& folder) {
  // The folder is single-quoted for the shell; -s2 is passed on and all output is discarded, only
  // the exit status is checked.
  EXPECT_EQ(run_program({"sh", "-c", "cd '" + folder.string() + "' && '" MIRELO_PATH "' -s2 >/dev/null 2>&1"}), 0);
  const auto lines = data_rows((folder / "1d-timed.dat").string());
  double largest = 0;
  for (const auto& line : lines) largest = std::fmax(largest, std::fabs(line.back()));
  // A run with no data rows gives an empty map, so the later count check fails and names the
  // observable.
  if (lines.empty()) return {};
  const auto& last = lines.back();
  // The keys must match the observable names in convergence.dat, since the comparison below looks
  // each one up.
  return {{"norma", last[1]}, {"1-norma", 1 - last[1]}, {"|<0|t>|^2", last[2]}, {"<x>", last[3]},
          {"max|<x>|", largest}};
}

TEST(ConvergeEndToEnd, CoarsePulsedAtomIsNotConvergedAndTheSuggestedGridIs) {
  if (tools_missing()) GTEST_SKIP() << "GNU parallel or gnuplot is not installed";
  setenv("MIRELO", MIRELO_PATH, 1);
  core_capture capture;
  copy_example("soft-core-pulse", "base");
  // A Gaussian start, and an interval whose nodes never fall on the origin.
  psi_file{1, "brak", 0, 1, 0, 1}.write("base/1d-psi.par");
  grid_file{800, -80, 80.3, 1000, 0, 0.1}.write("base/1d-grid.par");
  const double tolerance = 1e-2;
  ASSERT_EQ(converge_command({"base", "out", "--tolerance", "0.01", "--levels", "3", "-j", "2"}),
            not_converged_status)
      << capture.errors();
  const std::string text = capture.messages();
  EXPECT_NE(text.find("niezbiezne"), std::string::npos) << text;
  const std::size_t all = text.find("wszystkie: dx=");
  ASSERT_NE(all, std::string::npos) << text;
  const std::size_t xdim_at = text.find("(xdim=", all), tdim_at = text.find("(tdim=", all);
  ASSERT_TRUE(xdim_at != std::string::npos && tdim_at != std::string::npos) << text;
  // Each of "(xdim=" and "(tdim=" is 6 characters; stoi then reads the digits that follow.
  const int xdim = std::stoi(text.substr(xdim_at + 6)), tdim = std::stoi(text.substr(tdim_at + 6));
  // The suggested grid must cost more than the base one: (xdim - 1) * tdim above 799 * 1000.
  EXPECT_GT(static_cast<double>(xdim - 1) * tdim, 799.0 * 1000);

  fs::create_directory("suggested");
  for (const char* file : {"1d-eq.par", "1d-psi.par"}) fs::copy_file(fs::path("base") / file, fs::path("suggested") / file);
  // dt = 100 / tdim keeps the end time at the base's 1000 * 0.1 = 100.
  grid_file{xdim, -80, 80.3, tdim, 0, 100.0 / tdim}.write("suggested/1d-grid.par");
  const std::map<std::string, double> values = run_once("suggested");
  for (const auto& [name, row] : read_table("out/convergence.dat")) {
    ASSERT_EQ(values.count(name), 1u) << name;
    // The check is relative to the tolerance, with a floor of 1e-6 so that observables near zero,
    // like the overlap, do not demand an impossible match.
    const double allowed = std::fmax(tolerance * std::fabs(row.extrapolated), 1e-6);
    EXPECT_LE(std::fabs(values.at(name) - row.extrapolated), allowed) << name;
  }
}

TEST(ConvergeEndToEnd, WrongOptionsAreRefusedBeforeAnythingIsWritten) {
  core_capture capture;
  copy_example("free-gauss", "base");
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"--methods", "0,0"}, {"--methods", "2"}, {"--levels", "4"}, {"--levels", "1e300"},
        {"--tolerance", "0"}, {"--floor", "-1"}, {"-j", "1.5"}, {"--tolerance"}, {"--zip"}}) {
    std::vector<std::string> arguments = {"base", "out"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    // Each malformed option set must return 1; the check at 615 shows none of them created the
    // output folder.
    EXPECT_EQ(converge_command(arguments), 1) << options.front();
  }
  EXPECT_FALSE(fs::exists("out"));
  // An output folder that contains the base folder is refused with its own message.
  EXPECT_EQ(converge_command({"base", "."}), 1);
  EXPECT_NE(capture.errors().find("zawiera katalog bazowy"), std::string::npos) << capture.errors();
}

// A mirelo that fails in a folder holding the file "fail-here".
void write_failing_mirelo() {
  // The script fails in any working directory holding fail-here and otherwise hands all its
  // arguments to the real mirelo.
  std::ofstream("flaky-mirelo") << "#!/bin/sh\n[ -e fail-here ] && exit 1\nexec '" MIRELO_PATH "' \"$@\"\n";
  fs::permissions("flaky-mirelo", fs::perms::owner_exec, fs::perm_options::add);
  // An absolute path, since the runs start in their own ladder folders.
  setenv("MIRELO", fs::absolute("flaky-mirelo").c_str(), 1);
}

TEST(ConvergeEndToEnd, FailedRunIsNamedAndOnlyItIsRepeated) {
  if (tools_missing()) GTEST_SKIP() << "GNU parallel or gnuplot is not installed";
  core_capture capture;
  write_failing_mirelo();
  fs::create_directory("base");
  grid_file{128, -20, 20, 40, 0, 0.05}.write("base/1d-grid.par");
  equation_file{}.write("base/1d-eq.par");
  psi_file{1, "brak", -5, 1, 1, 1}.write("base/1d-psi.par");
  // --prepare sets up the ladder folders, so the marker can be placed in m0-dt2 before any run.
  ASSERT_EQ(converge_command({"base", "out", "--prepare"}), 0) << capture.errors();
  std::ofstream("out/m0-dt2/fail-here").put('\n');
  EXPECT_EQ(converge_command({"base", "out", "-j", "2"}), 1);
  EXPECT_NE(capture.errors().find("m0-dt2"), std::string::npos) << capture.errors();
  EXPECT_EQ(capture.errors().find("m0-dx2"), std::string::npos) << capture.errors();
  // With one run failed no table is written.
  EXPECT_FALSE(fs::exists("out/convergence.dat"));

  fs::remove("out/m0-dt2/fail-here");
  capture.clear();
  const int status = converge_command({"base", "out", "--tolerance", "0.5"});
  EXPECT_TRUE(status == 0 || status == not_converged_status) << capture.errors();
  // The rerun repeats only the failed level and skips the two that finished.
  EXPECT_NE(capture.messages().find("wykonane 1, nieudane 0, pominiete (juz wykonane) 2"), std::string::npos)
      << capture.messages();
  EXPECT_TRUE(fs::exists("out/convergence.dat"));

  // A different base set does not take over the ladder of another.
  grid_file{128, -20, 20, 40, 0, 0.04}.write("base/1d-grid.par");
  capture.clear();
  EXPECT_EQ(converge_command({"base", "out"}), 1);
  EXPECT_NE(capture.errors().find("inna drabine"), std::string::npos) << capture.errors();
}

// Both propagators get their own ladder; the cheaper one is named.
TEST(ConvergeEndToEnd, MethodsAreComparedAtTheTolerance) {
  if (tools_missing()) GTEST_SKIP() << "GNU parallel or gnuplot is not installed";
  setenv("MIRELO", MIRELO_PATH, 1);
  core_capture capture;
  fs::create_directory("base");
  grid_file{128, -20, 20, 40, 0, 0.05}.write("base/1d-grid.par");
  equation_file{}.write("base/1d-eq.par");
  psi_file{1, "brak", -5, 1, 1, 1}.write("base/1d-psi.par");
  const int status = converge_command({"base", "out", "--methods", "0,1", "-j", "2"});
  EXPECT_TRUE(status == 0 || status == not_converged_status) << capture.errors();
  for (const char* folder : {"m0-baza", "m0-dx2", "m0-dt2", "m1-baza", "m1-dx2", "m1-dt2"})
    EXPECT_TRUE(fs::is_regular_file(fs::path("out") / folder / "1d-timed.dat")) << folder;
  EXPECT_NE(capture.messages().find("taniej dochodzi metoda"), std::string::npos) << capture.messages();
  std::ifstream table("out/convergence.dat");
  std::string line;
  int methods_seen[2] = {0, 0};
  while (std::getline(table, line))
    if (!line.empty() && line[0] != '#') ++methods_seen[line[0] - '0'];
  EXPECT_EQ(methods_seen[0], 5);
  EXPECT_EQ(methods_seen[1], 5);
}

}  // namespace
