// Draws the pictures of mirelo-plot: each picture's gnuplot script (the
// shared preamble and the picture's own .gp file) run by the core's gnuplot
// runner, and the count of pictures drawn, skipped and failed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class picture_maker {
 public:
  // scripts: the folder of the .gp files; out: the pictures' folder;
  // scratch: a folder for the combined scripts and data tables.
  picture_maker(std::filesystem::path scripts, std::filesystem::path out, std::filesystem::path scratch);

  // Draws picture name with script (the name of a .gp file), the title and
  // the size as ARG2..ARG4 and the rest as ARG5, ARG6, ...; tells the user
  // what came of it.
  void draw(const std::string& name, const std::string& script, const std::string& title, int width, int height,
            const std::vector<std::string>& arguments);
  // Tells the user why a picture is not drawn.
  void skip(const std::string& name, const std::string& reason) const;
  // Writes a data table into the scratch folder; its path.
  std::filesystem::path scratch_file(const std::string& name, const std::string& text) const;

  int drawn() const { return drawn_; }
  bool failed() const { return failed_; }

 private:
  std::filesystem::path scripts_, out_, scratch_;
  int drawn_ = 0;
  bool failed_ = false;
};

// The folder of the installed .gp files: $MIRELO_PLOT_SCRIPTS, else
// ../share/quantum1d/gnuplot beside the program, else the installation's and
// the source tree's. Empty when none holds the preamble.
std::filesystem::path find_plot_scripts();
