#include "gnuplot_runner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core_capture.h"

namespace {

namespace fs = std::filesystem;

struct GnuplotRunner : ::testing::Test {
  core_capture capture;  // a scratch folder
  void SetUp() override {
    if (std::system("command -v gnuplot >/dev/null 2>&1") != 0) GTEST_SKIP() << "gnuplot is not installed";
  }
  static std::string script(const std::string& picture, const std::string& plot) {
    return "set terminal pngcairo size 200,100\nset output '" + gnuplot_temporary_name(picture) + "'\n" + plot;
  }
};

TEST_F(GnuplotRunner, PictureAppearsUnderItsNameOnlyWhenWhole) {
  std::string errors;
  EXPECT_TRUE(run_gnuplot({}, script("a.png", "plot sin(x)\n"), "a.png", errors)) << errors;
  EXPECT_GT(fs::file_size("a.png"), 0u);
  EXPECT_FALSE(fs::exists("a.png.tmp"));

  // A script file given as an argument, as the shared scripts are run.
  core_capture::write_file("b.gp", script("b.png", "plot x**2\n"));
  EXPECT_TRUE(run_gnuplot({"b.gp"}, "", "b.png", errors)) << errors;
  EXPECT_TRUE(fs::exists("b.png"));
}

// A failing script leaves nothing, neither under the picture's name nor
// under the temporary one, and its error text comes back.
TEST_F(GnuplotRunner, FailureLeavesNothingAndKeepsGnuplotsErrorText) {
  std::string errors;
  EXPECT_FALSE(run_gnuplot({}, script("c.png", "plot no_such_function(x)\n"), "c.png", errors));
  EXPECT_NE(errors.find("no_such_function"), std::string::npos) << errors;
  EXPECT_FALSE(fs::exists("c.png"));
  EXPECT_FALSE(fs::exists("c.png.tmp"));

  // Ending well without drawing anything is no picture either.
  EXPECT_FALSE(run_gnuplot({}, "print 1\n", "d.png", errors));
  EXPECT_FALSE(fs::exists("d.png"));
  EXPECT_EQ(indented_gnuplot_errors("line 1\nline 2"), "\tline 1\n\tline 2\n");
}

}  // namespace
