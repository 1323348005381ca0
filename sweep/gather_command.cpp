/*
 * Gathers the results of a sweep made earlier: reads runs.tsv in OUT, then checks each run
 * folder's state and, for a finished run, reads its time record into norm, absorbed (1 - norm),
 * overlap, mean x and largest |x|. Every finished run and every failed run becomes one summary.dat
 * line; unfinished runs get no line. Finished runs also become plot points, with the first key as
 * the x value and the other keys as the label. summary.dat is written and gnuplot drawn only after
 * all runs are read, and any run without results makes the exit code 1.
 */
#include "gather_command.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "gnuplot_runner.h"
#include "messages.h"
#include "number_text.h"
#include "process.h"
#include "run_state.h"
#include "run_summary.h"
#include "summary_plot.h"
#include "sweep_table.h"

namespace fs = std::filesystem;

namespace {

// The order here is the column order of summary.dat, and --y selects by index into it.
constexpr std::array<const char*, 5> quantity_names = {"norm", "absorbed", "overlap", "x", "max_abs_x"};

int fail(const std::string& text) {
  error_line("Blad: " + text + "\n\n");
  return 1;
}

bool parse_arguments(const std::vector<std::string>& arguments, fs::path& out, int& y_column, std::string& error) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // A trailing "--y" with no value fails this test and, starting with "-", is reported as an
    // unknown argument.
    if (arguments[i] == "--y" && i + 1 < arguments.size()) {
      const std::string& name = arguments[++i];
      y_column = -1;
      for (std::size_t q = 0; q < quantity_names.size(); ++q)
        if (name == quantity_names[q]) y_column = static_cast<int>(q);
      if (y_column < 0) {
        error = "nieznana kolumna --y " + name + " (norm, absorbed, overlap, x, max_abs_x)";
        return false;
      }
    } else if (out.empty() && arguments[i].rfind("-", 0) != 0) {
      out = arguments[i];
    } else {
      error = "nieznany argument " + arguments[i] + " (skladnia: mirelo-sweep gather WYNIKI [--y KOLUMNA])";
      return false;
    }
  }
  if (out.empty()) error = "skladnia: mirelo-sweep gather WYNIKI [--y KOLUMNA]";
  return !out.empty();
}

std::string run_label(const sweep_table& table, std::size_t run, std::size_t first_key) {
  std::string label;
  for (std::size_t k = first_key; k < table.keys.size(); ++k)
    label += (k > first_key ? ", " : "") + table.keys[k] + "=" + table.values[run][k];
  return label;
}

// One line of summary.dat; a run without results has nan quantities.
void append_row(std::string& text, const std::vector<std::string>& values, const double (&quantities)[5],
                int status) {
  for (const std::string& value : values) text += value + "  ";
  for (double quantity : quantities) {
    if (std::isnan(quantity)) text += "nan";
    else append_number(text, quantity);
    text += "  ";
  }
  text += std::to_string(status) + "\n";
}

// Runs gnuplot on OUT/summary.gp; the picture appears under its name only
// when drawn. gnuplot's own complaints go to the error stream.
bool draw_plot(const fs::path& out, const sweep_table& table, std::vector<plot_point> points, int y_column) {
  const std::string png = (out / "summary.png").string();
  // The x axis uses the first key and its logarithmic flag; gnuplot writes to a temporary name
  // derived from the PNG path.
  write_text_file(out / "summary.gp", plot_script(std::move(points), table.keys.front(), quantity_names[y_column],
                                                  table.logarithmic.front(), gnuplot_temporary_name(png)));
  std::string errors;
  const bool drawn = run_gnuplot({(out / "summary.gp").string()}, "", png, errors);
  error_stream() << errors;
  return drawn;
}

}  // namespace

int gather_command(const std::vector<std::string>& arguments) {
  fs::path out;
  // Without --y the plot shows column 1, the absorbed part.
  int y_column = 1;
  sweep_table table;
  std::string error;
  // The table is read only when the arguments parse, and both failures leave their reason in
  // error.
  if (!parse_arguments(arguments, out, y_column, error) || !read_sweep_table(out, table, error)) return fail(error);
  if (table.keys.empty()) return fail("brak kluczy w " + (out / "runs.tsv").string());

  std::string summary = "#";
  for (const std::string& key : table.keys) summary += " " + key + " ";
  for (const char* name : quantity_names) summary += std::string(" ") + name + " ";
  summary += " status\n";
  std::vector<plot_point> points;
  std::size_t gathered = 0, missing = 0;
  for (std::size_t r = 0; r < table.folders.size(); ++r) {
    const fs::path folder = out / table.folders[r];
    int status = 0;
    const run_state state = read_run_state(folder, &status);
    run_summary result;
    std::string why = "niezakonczony";
    if (state == run_state::failed) why = "nieudany (kod wyjscia " + std::to_string(status) + ")";
    if (state == run_state::finished &&
        read_run_summary(folder / "1d-timed.dat", grid_time_steps(folder / "1d-grid.par") + 1, result, why)) {
      const double quantities[5] = {result.norm, 1 - result.norm, result.overlap, result.mean_x, result.max_abs_x};
      append_row(summary, table.values[r], quantities, 0);
      double x = 0;
      // If the first key's value does not parse as a number, x stays 0.
      std::sscanf(table.values[r].front().c_str(), "%lf", &x);
      points.push_back({x, quantities[y_column], run_label(table, r, 1)});
      ++gathered;
      continue;
    }
    ++missing;
    error_stream() << "\t" << table.folders[r] << " (" << run_label(table, r, 0) << "): " << why << "\n";
    // Failed runs still get a nan line with their exit code, while unfinished runs appear only in
    // the list on the error stream.
    if (state == run_state::failed) {
      const double none[5] = {NAN, NAN, NAN, NAN, NAN};
      append_row(summary, table.values[r], none, status);
    }
  }
  // File writes throw on failure, which is turned into the error exit here.
  try {
    write_text_file(out / "summary.dat", summary);
    if (!draw_plot(out, table, std::move(points), y_column))
      return fail("gnuplot nie narysowal " + (out / "summary.png").string() + " (pakiet gnuplot-nox)");
  } catch (const std::exception& problem) {
    return fail(problem.what());
  }
  message_stream() << "Zebrano " << gathered << " z " << table.folders.size() << " przebiegow: "
                   << (out / "summary.dat").string() << ", " << (out / "summary.png").string() << "\n";
  // The message above is printed even when some runs were missing, which then still makes the exit
  // code 1.
  if (missing == 0) return 0;
  error_line("Blad: " + std::to_string(missing) + " przebiegow bez wynikow (lista powyzej)\n\n");
  return 1;
}
