/*
 * Runs one convergence check from the command line. parse_request fills a converge_request,
 * plan_ladder turns the base parameter set into ladder runs, and ladder_plan recasts those runs as
 * a sweep plan, so runs.tsv and the run folders take the usual sweep layout. prepare_ladder makes
 * OUT or checks that the ladder already there matches; run_ladder runs whatever is pending and
 * checks every run; analyse_method then reads the observables of each method's runs. The verdicts
 * are printed, written to convergence.dat and drawn with gnuplot. The ladder must exist and be
 * finished before any observable is read, and --prepare stops once the ladder is made.
 */
#include "converge_command.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "convergence_analysis.h"
#include "convergence_ladder.h"
#include "convergence_observables.h"
#include "convergence_report.h"
#include "gnuplot_runner.h"
#include "make_command.h"
#include "messages.h"
#include "parameter_table.h"
#include "run_command.h"
#include "run_state.h"
#include "sweep.h"
#include "value_list.h"

namespace fs = std::filesystem;

namespace {

// Everything the command line sets; ladder and settings keep their own defaults unless an option
// changes them, and jobs stays empty unless -j or --jobs gives it, being passed on as text.
struct converge_request {
  fs::path base, out;
  ladder_request ladder;
  convergence_settings settings;
  std::string jobs;
  bool prepare = false;
};

// Prints the reason with the error prefix and returns 1; the bool helpers use fail(...) == 0 to
// print and yield false in one step.
int fail(const std::string& text) {
  error_line("Blad: " + text + "\n\n");
  return 1;
}

std::string syntax() {
  return std::string("skladnia: ") + sweep_program_name +
         " converge BAZA WYNIKI [--tolerance T] [--levels 2|3] [--methods 0,1] [--floor A] [--snapshots]"
         " [--prepare] [-j N]";
}

// "0", "1" or "0,1": each method once.
bool parse_methods(const std::string& text, std::vector<int>& methods) {
  // Each value must be exactly 0 or 1 and appear once, so "0,1" gives {0, 1} while "1,1" or "2"
  // fail; parse_value_list's own error text is dropped because parse_option writes one.
  value_list list;
  std::string ignored;
  methods.clear();
  if (!parse_value_list(text, list, ignored)) return false;
  for (double value : list.values) {
    if (value != 0 && value != 1) return false;
    const int method = static_cast<int>(value);
    if (std::find(methods.begin(), methods.end(), method) != methods.end()) return false;
    methods.push_back(method);
  }
  return !methods.empty();
}

// One option with its value; false with a reason when the value is wrong.
bool parse_option(const std::string& option, const std::string& value, converge_request& request,
                  std::string& error) {
  // numeric is the starting verdict and each branch narrows it, except --methods, whose list
  // replaces it; fields are written even from a bad value, but a false return stops the command
  // before they are used.
  double number = 0;
  const bool numeric = parse_number(value, number);
  bool good = numeric;
  if (option == "--tolerance") {
    good = good && number > 0 && number < 1;
    request.settings.tolerance = number;
  } else if (option == "--floor") {
    good = good && number >= 0;
    request.settings.floor = number;
  } else if (option == "--levels") {
    good = good && (number == 2 || number == 3);
    request.ladder.levels = good ? static_cast<int>(number) : 0;
  } else if (option == "--methods") {
    good = parse_methods(value, request.ladder.methods);
  } else {  // -j, --jobs
    // -j 4 passes; -j 2.5, -j 0 and -j x fail, and the text, not the number, goes on to
    // run_command.
    good = good && number >= 1 && number == std::floor(number);
    request.jobs = value;
  }
  if (!good) error = "zla wartosc opcji " + option + ": " + value;
  return good;
}

bool parse_request(const std::vector<std::string>& arguments, converge_request& request, std::string& error) {
  std::vector<std::string> positional;
  // Flags may stand anywhere around the two paths; a value-taking option consumes the next
  // argument whatever it looks like, so --floor -1 fails on its range in parse_option rather than
  // as an unknown option.
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--snapshots") request.ladder.snapshots = true;
    else if (argument == "--prepare") request.prepare = true;
    else if (argument == "--tolerance" || argument == "--floor" || argument == "--levels" ||
             argument == "--methods" || argument == "-j" || argument == "--jobs") {
      if (i + 1 == arguments.size()) {
        error = "opcja " + argument + " wymaga wartosci";
        return false;
      }
      if (!parse_option(argument, arguments[++i], request, error)) return false;
    } else if (argument.rfind("-", 0) == 0) {
      error = "nieznana opcja " + argument + " (" + syntax() + ")";
      return false;
    } else positional.push_back(argument);
  }
  // Anything other than exactly BASE and OUT reports only the syntax.
  if (positional.size() != 2) {
    error = syntax();
    return false;
  }
  request.base = positional[0];
  request.out = positional[1];
  return true;
}

// The ladder as a sweep plan, so that sweep run, slurm and gather take it.
sweep_plan ladder_plan(const std::vector<ladder_run>& runs) {
  // One axis per ladder key, each a real token of the grid file with an empty value list, so
  // runs.tsv gets the columns of ladder_keys in the order of ladder_run::values; the runs carry
  // their finished parameter files.
  sweep_plan plan;
  for (const std::string& key : ladder_keys())
    plan.axes.push_back({parameter_key{key, parameter_set_file::grid, 0, token_kind::real}, value_list{}});
  for (const ladder_run& run : runs) plan.runs.push_back({run.folder, run.values, run.files});
  return plan;
}

// A run folder holds the planned files; a missing one is written anew.
bool same_files(const fs::path& folder, const planned_run& run) {
  // A missing file is written from the plan and counts as matching, so a partly removed folder is
  // filled in; an existing file must match byte for byte, and the first difference returns false
  // with the later files unchecked.
  for (int f = 0; f < parameter_set_file_count; ++f) {
    const fs::path file = folder / set_file_name(static_cast<parameter_set_file>(f));
    if (!fs::exists(file)) {
      fs::create_directories(folder);
      write_text_file(file, run.files[f].text());
      continue;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (text.str() != run.files[f].text()) return false;
  }
  return true;
}

// A ladder made before is taken up again when it is the same ladder: the
// same runs and the same parameter files.
bool resume_ladder(const converge_request& request, const sweep_plan& plan, std::string& error) {
  sweep_table table;
  if (!read_sweep_table(request.out, table, error)) return false;
  // Keys, run count, and each run's folder and values must agree position by position; the loop
  // stops at the first mismatch, so same_files writes only into runs that matched so far.
  bool same = table.keys == ladder_keys() && table.folders.size() == plan.runs.size();
  for (std::size_t r = 0; same && r < plan.runs.size(); ++r)
    same = table.folders[r] == plan.runs[r].folder && table.values[r] == plan.runs[r].values &&
           same_files(request.out / plan.runs[r].folder, plan.runs[r]);
  if (!same)
    error = "katalog " + request.out.string() + " zawiera inna drabine przebiegow (zmieniony zestaw bazowy albo "
            "opcje --levels, --methods, --snapshots); usun go albo podaj inny";
  return same;
}

// Makes OUT, or checks that the ladder already there is this one.
bool prepare_ladder(const converge_request& request, const sweep_plan& plan, std::string& error) {
  if (folder_contains(request.out, request.base)) {
    error = "katalog wynikow " + request.out.string() + " zawiera katalog bazowy " + request.base.string();
    return false;
  }
  // runs.tsv marks a ladder made earlier; without it OUT must be absent or empty, or the command
  // refuses.
  if (fs::exists(request.out / "runs.tsv")) return resume_ladder(request, plan, error);
  if (fs::exists(request.out) && !fs::is_empty(request.out)) {
    error = "katalog " + request.out.string() + " juz istnieje i nie zawiera drabiny przebiegow";
    return false;
  }
  // When check_planned_runs fails, error is left empty, so converge_command returns 1 without a
  // message of its own.
  if (!check_planned_runs(request.base, request.out, plan)) return false;
  write_planned_runs(request.base, request.out, plan);
  message_stream() << "Utworzono drabine " << plan.runs.size() << " przebiegow w " << request.out.string() << "\n";
  return true;
}

std::string run_label(const ladder_run& run) {
  std::string label;
  for (std::size_t k = 0; k < ladder_keys().size(); ++k)
    label += (k ? ", " : "") + ladder_keys()[k] + "=" + run.values[k];
  return label;
}

// Runs what has not finished; every run that failed is named.
bool run_ladder(const converge_request& request, const std::vector<ladder_run>& runs) {
  sweep_table table;
  std::string error;
  if (!read_sweep_table(request.out, table, error)) return fail(error) == 0;
  // run_command is called only when some run is pending, and its return value is not used: the
  // state read from each folder below decides.
  if (!pending_runs(request.out, table).empty()) {
    std::vector<std::string> arguments = {request.out.string()};
    if (!request.jobs.empty()) arguments.insert(arguments.end(), {"-j", request.jobs});
    run_command(arguments);
  }
  // Every run is checked, not only those just started, so a run that failed in an earlier call is
  // reported again; any state other than finished or failed counts as not run.
  std::size_t failed = 0;
  for (const ladder_run& run : runs) {
    const fs::path folder = request.out / run.folder;
    int status = 0;
    const run_state state = read_run_state(folder, &status);
    if (state == run_state::finished) continue;
    ++failed;
    error_line("Blad: przebieg " + folder.string() + " (" + run_label(run) + ") " +
               (state == run_state::failed ? "zakonczyl sie bledem, kod wyjscia " + std::to_string(status)
                                           : std::string("nie zostal wykonany")) +
               " (zob. " + (folder / "mirelo.log").string() + ")\n\n");
  }
  return failed == 0;
}

// The observables of every run of one method, arranged along dx and dt.
bool analyse_method(const converge_request& request, const std::vector<ladder_run>& runs, int method,
                    double cutoff, method_analysis& analysis, std::string& error) {
  // Level 0 finds the base run for both directions, so space[0] and time[0] hold the same base
  // values; with three levels along_x is base, dx2, dx4 and along_t is base, dt2, dt4.
  std::vector<observable_set> space, time;
  for (int level = 0; level < request.ladder.levels; ++level)
    for (auto [direction, sets] : {std::pair{ladder_direction::space, &space}, std::pair{ladder_direction::time, &time}}) {
      const ladder_run* run = find_ladder_run(runs, method, direction, level);
      observable_set set;
      if (!read_observables(request.out / run->folder, cutoff, set, error)) return false;
      // Observables are matched by position, so every run must report the base's names in the same
      // order.
      if (!sets->empty() && set.names != sets->front().names) {
        error = "przebieg " + (request.out / run->folder).string() + " zapisal inne wielkosci niz bazowy";
        return false;
      }
      sets->push_back(std::move(set));
    }
  analysis = method_analysis{};
  analysis.method = method;
  for (std::size_t q = 0; q < space.front().names.size(); ++q) {
    std::vector<double> along_x, along_t;
    for (int level = 0; level < request.ladder.levels; ++level) {
      along_x.push_back(space[level].values[q]);
      along_t.push_back(time[level].values[q]);
    }
    analysis.rows.push_back(analyse_observable(space.front().names[q], along_x, along_t, method, request.settings));
  }
  return true;
}

ladder_grid base_grid(const ladder_run& base) {
  const parameter_text& grid = base.files[static_cast<int>(parameter_set_file::grid)];
  // A token that does not parse counts as 0.
  const auto value = [&grid](const char* key) {
    double number = 0;
    parse_number(grid.token(parameter_position(parameter_file_kind::grid, key)), number);
    return number;
  };
  ladder_grid result;
  result.xdim = static_cast<long>(value("xdim"));
  result.tdim = static_cast<long>(value("tdim"));
  result.dt = value("dt");
  // xdim points leave xdim - 1 gaps: xmin -100, xmax 100 and xdim 2001 give dx 0.1.
  result.dx = (value("xmax") - value("xmin")) / static_cast<double>(result.xdim - 1);
  return result;
}

// Writes convergence.dat and draws convergence.png (its script stays as
// convergence.gp); false after an error line.
bool write_results(const converge_request& request, const std::vector<method_analysis>& analyses) {
  write_text_file(request.out / "convergence.dat", convergence_file_text(analyses, request.settings));
  const fs::path png = request.out / "convergence.png", script = request.out / "convergence.gp";
  // The script draws into gnuplot_temporary_name of the PNG path while run_gnuplot is given the
  // PNG path itself; on failure the collected gnuplot output is printed before the failure line.
  write_text_file(script, convergence_plot_script(analyses, request.settings, gnuplot_temporary_name(png.string())));
  std::string errors;
  if (!run_gnuplot({script.string()}, "", png.string(), errors)) {
    error_stream() << errors;
    return fail("gnuplot nie narysowal " + png.string() + " (pakiet gnuplot-nox)") == 0;
  }
  return true;
}

}  // namespace

int converge_command(const std::vector<std::string>& arguments) {
  converge_request request;
  parameter_set base;
  std::vector<ladder_run> runs;
  std::string error;
  // These errors come before any folder is touched; the try block below turns exceptions from
  // making and reading OUT into a failure line.
  if (!parse_request(arguments, request, error) || !read_parameter_set(request.base, base, error) ||
      !plan_ladder(base, request.ladder, runs, error))
    return fail(error);
  const sweep_plan plan = ladder_plan(runs);
  try {
    if (!prepare_ladder(request, plan, error)) return error.empty() ? 1 : fail(error);
    // A later converge without --prepare takes this ladder up again through runs.tsv.
    if (request.prepare) {
      message_stream() << "Przebiegi uruchomi " << sweep_program_name << " run albo " << sweep_program_name
                       << " slurm; potem ponowne " << sweep_program_name << " converge je oceni\n";
      return 0;
    }
    // Made absolute only once the ladder exists, so the run_command argument and the folders in
    // messages are absolute.
    request.out = fs::absolute(request.out);
    if (!run_ladder(request, runs)) return 1;
    double cutoff = 0;
    // The cutoff comes from the first method's base run and is shared by every run; the count of
    // harmonic observables depends on it alone, so harmonic names line up across runs.
    if (!harmonic_cutoff(request.out / runs.front().folder, cutoff, error)) return fail(error);
    std::vector<method_analysis> analyses;
    bool converged = true;
    for (const ladder_run& run : runs) {
      // There is one level-0 run per method, in the order the methods were asked for.
      if (run.level != 0) continue;
      method_analysis analysis;
      if (!analyse_method(request, runs, run.method, cutoff, analysis, error)) return fail(error);
      analysis.grid = base_grid(run);
      message_stream() << "\n" << convergence_table_text(analysis) << verdict_text(analysis, request.settings);
      converged = converged && analysis.converged();
      analyses.push_back(std::move(analysis));
    }
    message_stream() << method_comparison_text(analyses, request.settings);
    if (!write_results(request, analyses)) return 1;
    // 3 when every run finished but some observable missed its target.
    return converged ? 0 : not_converged_status;
  } catch (const std::exception& problem) {
    return fail(problem.what());
  }
}
