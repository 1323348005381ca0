/*
 * Drives mirelo_main with argument lists and gtest's capture of standard output and standard
 * error. It checks that -v wins over -h in any order, that -h reads no file, the level and
 * test-mode messages, and how the -p names file is read. The scratch directory has no parameter
 * files, so any run that goes past the options stops at the grid and exits with 1.
 */
#include "mirelo.h"

#include <gtest/gtest.h>
#include <vector>

#include "core_capture.h"

namespace {

struct Mirelo : ::testing::Test {
  core_capture capture;  // scratch directory and default names
  std::string out, err;

  int run(std::vector<const char*> arguments) {
    // The program name goes in as argv[0], so the options start at index 1 as in a real command
    // line. The const_cast only fits the char** signature.
    arguments.insert(arguments.begin(), "mirelo");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = mirelo_main(static_cast<int>(arguments.size()), const_cast<char**>(arguments.data()));
    out = testing::internal::GetCapturedStdout();
    err = testing::internal::GetCapturedStderr();
    return code;
  }
  // What follows the banner on standard output.
  std::string after_banner() const { return out.substr(out.find("\n\n") + 2); }
};

TEST_F(Mirelo, VersionWinsWhereverItStands) {
  // after_banner() is empty, so with -v nothing follows the banner.
  EXPECT_EQ(run({"-v"}), 0);
  EXPECT_EQ(after_banner(), "");
  EXPECT_EQ(run({"-h", "-v"}), 0);
  EXPECT_EQ(after_banner(), "");
  EXPECT_EQ(run({"-v", "-h"}), 0);
  EXPECT_EQ(after_banner(), "");
  EXPECT_EQ(err, "");
}

TEST_F(Mirelo, HelpReadsNoFile) {
  EXPECT_EQ(run({"-s0", "-pnames.txt", "-h"}), 0);
  EXPECT_EQ(after_banner().rfind("Program sluzy do calkowania", 0), 0u);
  EXPECT_EQ(out.find("Poziom ilosci"), std::string::npos);
  EXPECT_EQ(err, "");
}

TEST_F(Mirelo, LevelAndTestModeMessages) {
  // No parameter files here, so every run ends at the grid with exit code 1.
  EXPECT_EQ(run({"-s0"}), 1);
  EXPECT_EQ(after_banner().rfind("Poziom ilosci informacji wyswietlanej na ekranie ustalony na 0\n", 0), 0u);
  EXPECT_EQ(run({"-d"}), 1);
  EXPECT_EQ(after_banner().rfind("Poziom ilosci informacji wyswietlanej na ekranie ustalony na -1\n", 0), 0u);
  // A level of 7 prints no level line; standard output carries only the grid failure's two alarms.
  EXPECT_EQ(run({"-s7"}), 1);
  EXPECT_EQ(after_banner(), "\a\a");  // quiet: only the two alarms of the grid failure
  EXPECT_EQ(run({"-t", "-s2"}), 1);
  EXPECT_EQ(after_banner().rfind("Wlaczony tryb testowania parametrow wejsciowych i poczatkowej funkcji falowej\n", 0), 0u);
  EXPECT_EQ(out.find("Poziom ilosci"), std::string::npos);
}

TEST_F(Mirelo, MissingNamesFile) {
  EXPECT_EQ(run({"-pnames.txt"}), 1);
  // The alarm goes to standard output after the message, while the error text itself goes to
  // standard error.
  EXPECT_EQ(after_banner(), "Pobieram nazwy plikow z parametrami z names.txt:\n\a");
  EXPECT_EQ(err, "\n\t*** Brak pliku z nazwami plikow z parametrami! (names.txt)\n\n");
}

TEST_F(Mirelo, NamesFileWithTwoNames) {
  // The second name loses its leading spaces. With no third line, the equation file name is left
  // empty and the run fails on a.par.
  core_capture::write_file("names.txt", "a.par\n  b.par\n");
  EXPECT_EQ(run({"-s2", "-pnames.txt"}), 1);
  EXPECT_EQ(file_name(grid_file_name), "a.par");
  EXPECT_EQ(file_name(wavefunction_file_name), "b.par");
  EXPECT_EQ(file_name(equation_file_name), "");
  EXPECT_NE(err.find("(a.par)"), std::string::npos) << err;
}

TEST_F(Mirelo, EmptyNamesOptionKeepsDefaults) {
  // "-p" with nothing after it reads no names file, so the default names stay.
  EXPECT_EQ(run({"-p"}), 1);
  EXPECT_EQ(out.find("Pobieram"), std::string::npos);
  EXPECT_EQ(file_name(grid_file_name), "1d-grid.par");
}

}  // namespace
