/*
 * A picture_maker draws each picture by joining preamble.gp and the picture's own script into one
 * file in the scratch folder. It runs gnuplot on that file with the output name, title, size and
 * extra arguments. It counts the pictures drawn and remembers whether any failed.
 * find_plot_scripts returns the first candidate folder that holds preamble.gp.
 */
#include "picture_maker.h"

#include <cstdlib>
#include <fstream>

#include "gnuplot_runner.h"
#include "messages.h"
#include "plot_options.h"
#include "text_file.h"

namespace fs = std::filesystem;

picture_maker::picture_maker(fs::path scripts, fs::path out, fs::path scratch)
    : scripts_(std::move(scripts)), out_(std::move(out)), scratch_(std::move(scratch)) {}

fs::path picture_maker::scratch_file(const std::string& name, const std::string& text) const {
  const fs::path path = scratch_ / name;
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // gnuplot reads the file.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

void picture_maker::draw(const std::string& name, const std::string& script, const std::string& title, int width,
                         int height, const std::vector<std::string>& arguments) {
  const fs::path picture = out_ / name;
  const std::string text =
      whole_file_text((scripts_ / "preamble.gp").string()) + whole_file_text((scripts_ / script).string());
  const fs::path combined = scratch_file(script, text);
  // The first argument after the script is the name from gnuplot_temporary_name, which gnuplot
  // writes to, while run_gnuplot is given the final picture path.
  std::vector<std::string> command{"-c", combined.string(), gnuplot_temporary_name(picture.string()), title,
                                   std::to_string(width), std::to_string(height)};
  command.insert(command.end(), arguments.begin(), arguments.end());
  std::string errors;
  // On failure the picture is not counted, failed_ makes plot_main return 1, and gnuplot's error
  // output is printed indented.
  if (run_gnuplot(command, "", picture.string(), errors)) {
    message_stream() << "Rysunek: " << picture.string() << std::endl;
    ++drawn_;
    return;
  }
  plot_error("nie udalo sie narysowac " + name + " (" + picture.string() + ")");
  error_stream() << indented_gnuplot_errors(errors);
  failed_ = true;
}

void picture_maker::skip(const std::string& name, const std::string& reason) const {
  message_stream() << "Pomijam " << name << ": " << reason << std::endl;
}

fs::path find_plot_scripts() {
  std::vector<fs::path> candidates;
  if (const char* given = std::getenv("MIRELO_PLOT_SCRIPTS"); given && *given) candidates.emplace_back(given);
  std::error_code error;
  // The link names the running program, and the candidate is the share folder beside the parent of
  // the program's folder. When the link cannot be read, this candidate is left out.
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (!error) candidates.push_back(self.parent_path().parent_path() / "share" / "quantum1d" / "gnuplot");
  candidates.emplace_back(PLOT_SCRIPTS_INSTALLED);
  candidates.emplace_back(PLOT_SCRIPTS_SOURCE);
  // The candidates are tried in the order they were added. The error_code keeps an unreadable
  // candidate from throwing.
  for (const fs::path& candidate : candidates)
    if (fs::is_regular_file(candidate / "preamble.gp", error)) return candidate;
  return {};
}
