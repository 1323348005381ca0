/*
 * plot_main checks the options, gnuplot, the run folder and its results. It then prepares the
 * output and scratch folders and draws every picture in a fixed order through one picture_maker.
 * Each draw helper skips its own picture when its input is missing or empty, so a missing file
 * costs only that picture. The exit status is 1 after a refused setup, after any gnuplot failure,
 * or when nothing was drawn. The scratch folder is removed when plot_main returns.
 */
#include "plot_main.h"

#include <unistd.h>

#include <filesystem>

#include "gnuplot_runner.h"
#include "messages.h"
#include "picture_maker.h"
#include "picture_tables.h"
#include "plot_options.h"
#include "run_results.h"
#include "time_quantities_file.h"

namespace fs = std::filesystem;

namespace {

// Prints the error line and gives exit status 1, so a check can return fail(...) directly.
int fail(const std::string& text) {
  plot_error(text);
  return 1;
}

// Skips the picture of a missing or empty file; true when it can be drawn.
bool usable(picture_maker& maker, const std::string& picture, const fs::path& file) {
  // A missing file and a file holding only comments or blank lines are skipped with different
  // reasons.
  const std::string name = file.filename().string();
  if (!fs::is_regular_file(file)) {
    maker.skip(picture, "brak pliku " + name);
    return false;
  }
  if (!has_data(file)) {
    maker.skip(picture, "brak danych w pliku " + name);
    return false;
  }
  return true;
}

void draw_timed(picture_maker& maker, const run_results& run) {
  const fs::path file = run.timed_file();
  if (!usable(maker, "timed.png", file)) return;
  // Five columns when the run projected on a file: t norm proj overlap <x>.
  // A file the reader refuses goes to gnuplot as it is, which then fails.
  time_quantities quantities;
  const bool readable = read_time_quantities(file.string(), quantities).fault == time_quantities_fault::none;
  // The column count goes to the script as its first extra argument, before the file.
  const int columns = readable && quantities.has_projection ? 5 : 4;
  maker.draw("timed.png", "timed.gp", run.folder_name + ": wielkości zależne od czasu", 1000, 900,
             {std::to_string(columns), file.string()});
}

void draw_carpet(picture_maker& maker, const run_results& run) {
  const auto& files = run.plot_files;
  // Returning maker.skip(...) returns a void call from a void function, which ends the helper
  // after the message.
  if (files.empty()) return maker.skip("carpet.png", "brak plikow plt*.dat");
  if (files.size() < 2) return maker.skip("carpet.png", "potrzebne co najmniej dwa pliki plt*.dat");
  // At most about 400 rows of time: every n-th file, and always the last.
  const std::size_t stride = (files.size() + 399) / 400;
  std::vector<fs::path> selected;
  for (std::size_t i = 0; i < files.size(); i += stride) selected.push_back(files[i]);
  if (selected.back() != files.back()) selected.push_back(files.back());
  std::vector<std::string> times;
  for (const fs::path& file : selected) times.push_back(run.snapshot_time(file));
  const fs::path table = maker.scratch_file("carpet.dat", carpet_table(selected, times));
  maker.draw("carpet.png", "carpet.gp", run.folder_name + ": gęstość prawdopodobieństwa |ψ(x,t)|²", 1000, 700,
             {table.string()});
}

// One column of |<n|t>|^2 per eigenstate after t; drawn only for a run
// that wrote the record.
void draw_populations(picture_maker& maker, const run_results& run) {
  const fs::path file = run.population_file();
  // An absent population file is passed over silently, unlike the files checked by usable, which
  // report a skip.
  if (!fs::is_regular_file(file)) return;
  if (!usable(maker, "populations.png", file)) return;
  maker.draw("populations.png", "populations.gp", run.folder_name + ": obsadzenia stanów własnych siatki", 1000, 600,
             {std::to_string(data_columns(file)), file.string()});
}

// The script and the picture share one base name, such as field.gp for field.png.
void draw_file_picture(picture_maker& maker, const run_results& run, const std::string& picture,
                       const fs::path& file, const std::string& title) {
  if (!usable(maker, picture + ".png", file)) return;
  maker.draw(picture + ".png", picture + ".gp", run.folder_name + ": " + title, 1000, 600, {file.string()});
}

void draw_momentum(picture_maker& maker, const run_results& run) {
  if (run.fft_files.empty()) return maker.skip("momentum.png", "brak plikow fft*.dat");
  const fs::path& last = run.fft_files.back();
  std::string table;
  // When the last FFT file has no usable data, the picture is skipped; no earlier file is tried.
  if (!momentum_table(last, table))
    return maker.skip("momentum.png", "brak danych w pliku " + last.filename().string());
  maker.draw("momentum.png", "momentum.gp",
             run.folder_name + ": rozkład pędu w kroku " + std::to_string(step_of(last)) +
                 " (t = " + run.snapshot_time(last) + ")",
             1000, 600, {maker.scratch_file("momentum.dat", table).string()});
}

void draw_snapshot(picture_maker& maker, const run_results& run, long step) {
  const std::string text = step_text(step), name = "snapshot-" + text + ".png";
  const fs::path file = run.folder / ("plt" + text + ".dat");
  if (!usable(maker, name, file)) return;
  // When the potential file has no data, it is passed as an empty argument, so the script still
  // gets two extra arguments.
  const std::string potential = has_data(run.potential_file()) ? run.potential_file().string() : "";
  maker.draw(name, "snapshot.gp",
             run.folder_name + ": |ψ(x)|² w kroku " + std::to_string(step) + " (t = " + run.snapshot_time(file) + ")",
             1000, 600, {file.string(), potential});
}

// A scratch folder removed with its object.
class scratch_folder {
 public:
  // mkdtemp replaces the XXXXXX in place and creates a folder with a unique name. On failure path_
  // stays empty, which plot_main checks.
  scratch_folder() {
    std::error_code error;
    std::string pattern = (fs::temp_directory_path(error) / "mirelo-plot-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  // The combined scripts and tables go with the folder. Errors are ignored because a destructor
  // cannot report them.
  ~scratch_folder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  // Copies are deleted, so only one object ever removes the folder.
  scratch_folder(const scratch_folder&) = delete;
  scratch_folder& operator=(const scratch_folder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The pictures' folder, made when needed; false when it cannot take them.
bool prepare_out_folder(fs::path& out) {
  // create_directories leaves an existing folder alone. Writability is checked with access, and
  // the path is made canonical so that the final message shows an absolute path.
  std::error_code error;
  fs::create_directories(out, error);
  if (!fs::is_directory(out, error) || access(out.c_str(), W_OK) != 0) return false;
  out = fs::canonical(out, error);
  return !error;
}

}  // namespace

int plot_main(const std::vector<std::string>& arguments) {
  plot_options options;
  switch (read_plot_options(arguments, options, message_stream())) {
    case options_outcome::help_shown: return 0;
    case options_outcome::refused: return 1;
    case options_outcome::run: break;
  }
  if (!gnuplot_available()) return fail("brak programu gnuplot (pakiet gnuplot-nox)");
  const fs::path run_dir = options.run_dir.empty() ? fs::path(".") : fs::path(options.run_dir);
  std::error_code error;
  if (!fs::is_directory(run_dir, error) || access(run_dir.c_str(), R_OK) != 0)
    return fail("brak katalogu przebiegu (" + run_dir.string() + ")");
  // run.folder is canonical, so the messages below show an absolute path.
  const run_results run = find_run_results(run_dir);
  if (!run.has_results()) return fail("brak plikow z wynikami w katalogu (" + run.folder.string() + ")");

  // By default the output folder is inside the run folder, the one case where the run folder gains
  // files.
  fs::path out = options.out_dir.empty() ? run.folder / "plots" : fs::path(options.out_dir);
  if (!prepare_out_folder(out)) return fail("nie mozna zapisac rysunkow w katalogu (" + out.string() + ")");
  const fs::path scripts = find_plot_scripts();
  if (scripts.empty()) return fail("brak skryptow gnuplota programu mirelo-plot");
  // The scratch folder is declared before maker, so it outlives all drawing and is removed at
  // every return below.
  const scratch_folder scratch;
  if (scratch.path().empty()) return fail("nie mozna utworzyc katalogu tymczasowego");

  picture_maker maker(scripts, out, scratch.path());
  draw_timed(maker, run);
  draw_carpet(maker, run);
  draw_populations(maker, run);
  draw_file_picture(maker, run, "field", run.field_file(), "pole elektryczne w x = 0");
  draw_file_picture(maker, run, "potential", run.potential_file(), "potencjał z potencjałem absorbującym");
  draw_momentum(maker, run);
  // Snapshots follow the -s options in the order given. A repeated step draws the same picture
  // again.
  for (long step : options.steps) draw_snapshot(maker, run, step);

  // One failed picture gives status 1 even when others were drawn. Zero drawn without a failure
  // means every picture was skipped.
  if (maker.failed()) return 1;
  if (maker.drawn() == 0) return fail("nie powstal zaden rysunek (" + run.folder.string() + ")");
  message_stream() << "Rysunki sa w katalogu " << out.string() << "\n";
  return 0;
}
