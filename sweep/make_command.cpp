/*
 * Carries out make: parses BASE OUT KEY=VALUES..., reads the base set, parses the axes, plans
 * every run and checks OUT, with each stage reached only when the earlier ones succeeded. Every
 * planned set then goes through set_checker before anything is written, so a rejected plan leaves
 * the disk as it was. Only after that is OUT removed under --force, and the run folders, their
 * companion files and the run table are written. If writing throws, OUT is removed again.
 */
#include "make_command.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "messages.h"
#include "set_checker.h"
#include "sweep_plan.h"
#include "sweep_table.h"

namespace fs = std::filesystem;

namespace {

struct make_request {
  fs::path base, out;
  std::vector<std::string> axes;
  bool zip = false, force = false;
};

int fail(const std::string& text) {
  error_line("Blad: " + text + "\n\n");
  return 1;
}

bool parse_request(const std::vector<std::string>& arguments, make_request& request, std::string& error) {
  std::vector<std::string> positional;
  for (const std::string& argument : arguments) {
    if (argument == "--zip") request.zip = true;
    else if (argument == "--force") request.force = true;
    else if (argument.rfind("--", 0) == 0) {
      error = "nieznana opcja " + argument;
      return false;
    } else positional.push_back(argument);
  }
  // BASE, OUT and at least one axis are needed.
  if (positional.size() < 3) {
    error = "skladnia: mirelo-sweep make BAZA WYNIKI KLUCZ=WARTOSCI... [--zip] [--force]";
    return false;
  }
  request.base = positional[0];
  request.out = positional[1];
  request.axes.assign(positional.begin() + 2, positional.end());
  return true;
}

// OUT may be replaced only when that cannot take the base set with it.
bool check_out_folder(const make_request& request, std::string& error) {
  // Checked before existence, so even --force cannot remove a folder that holds the base set.
  if (folder_contains(request.out, request.base)) {
    error = "katalog wynikow " + request.out.string() + " zawiera katalog bazowy " + request.base.string();
    return false;
  }
  if (fs::exists(request.out) && !request.force) {
    error = "katalog " + request.out.string() + " juz istnieje (--force go zastepuje)";
    return false;
  }
  return true;
}

std::string values_text(const sweep_plan& plan, const planned_run& run) {
  std::string text;
  for (std::size_t a = 0; a < plan.axes.size(); ++a)
    text += (a ? ", " : "") + plan.axes[a].key.name + "=" + run.values[a];
  return text;
}

}  // namespace

bool folder_contains(const fs::path& outer, const fs::path& inner) {
  // Both paths are made absolute and canonical for the parts that exist, so relative forms and
  // symlinks compare equal.
  const fs::path out = fs::weakly_canonical(fs::absolute(outer));
  const fs::path in = fs::weakly_canonical(fs::absolute(inner));
  // Compares whole components: outer /a/b contains /a/b/c and /a/b itself but not /a/bc.
  return std::mismatch(out.begin(), out.end(), in.begin(), in.end()).first == out.end();
}

bool read_parameter_set(const fs::path& base, parameter_set& set, std::string& error) {
  for (int f = 0; f < parameter_set_file_count; ++f) {
    const fs::path path = base / set_file_name(static_cast<parameter_set_file>(f));
    // The file is read whole in binary mode, so its text reaches parameter_text byte for byte.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
      error = "brak pliku parametrow " + path.string();
      return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    set[f] = parameter_text(text.str());
  }
  return true;
}

// Every set goes through the core's check; all rejections are reported.
bool check_planned_runs(const fs::path& base, const fs::path& out, const sweep_plan& plan) {
  set_checker checker;
  std::size_t rejected = 0;
  for (const planned_run& run : plan.runs) {
    std::string message;
    const std::string shown = (out / run.folder).string();
    if (checker.accepts(run.files, base, companion_files(run.files, base), shown, message))
      continue;
    // Only the first 20 rejections are printed in full; the rest are counted below.
    if (++rejected <= 20)
      error_stream() << "\n\t*** Blad: rdzen odrzucil zestaw " << shown << " (" << values_text(plan, run) << "):"
                     << message;
  }
  if (rejected > 20) error_stream() << "\n\t*** ... oraz " << rejected - 20 << " innych zestawow\n";
  if (rejected == 0) return true;
  error_line("Blad: odrzucono " + std::to_string(rejected) + " z " + std::to_string(plan.runs.size()) +
             " zestawow; nic nie zapisano\n\n");
  return false;
}

void write_planned_runs(const fs::path& base, const fs::path& out, const sweep_plan& plan) {
  // Each run folder is created inside OUT with create_directory, so OUT must exist first.
  fs::create_directories(out);
  sweep_table table;
  for (const sweep_axis& axis : plan.axes) {
    table.keys.push_back(axis.key.name);
    table.logarithmic.push_back(axis.list.logarithmic);
  }
  for (const planned_run& run : plan.runs) {
    const fs::path folder = out / run.folder;
    fs::create_directory(folder);
    for (int f = 0; f < parameter_set_file_count; ++f)
      write_text_file(folder / set_file_name(static_cast<parameter_set_file>(f)), run.files[f].text());
    copy_companions(base, companion_files(run.files, base), folder);
    table.folders.push_back(run.folder);
    table.values.push_back(run.values);
  }
  // The run table is written after every run folder, so a failure part way leaves no table to
  // gather from.
  write_sweep_table(out, table);
}

int make_command(const std::vector<std::string>& arguments) {
  make_request request;
  parameter_set base;
  std::vector<sweep_axis> axes;
  sweep_plan plan;
  std::string error;
  // Planning runs before the OUT check, so errors in keys or values are reported even when OUT is
  // also unusable.
  if (!parse_request(arguments, request, error) || !read_parameter_set(request.base, base, error) ||
      !parse_axes(request.axes, axes, error) || !plan_runs(base, std::move(axes), request.zip, plan, error) ||
      !check_out_folder(request, error))
    return fail(error);
  try {
    // The check happens before --force removes anything, so a rejected plan leaves an existing OUT
    // untouched.
    if (!check_planned_runs(request.base, request.out, plan)) return 1;
  } catch (const std::exception& problem) {
    return fail(problem.what());
  }
  try {
    if (request.force) fs::remove_all(request.out);
    write_planned_runs(request.base, request.out, plan);
  } catch (const std::exception& problem) {
    // A half-made OUT is removed: what is there is either the whole sweep or nothing.
    std::error_code ignored;
    // The error_code overload keeps this cleanup from throwing again while the first error is
    // being reported.
    fs::remove_all(request.out, ignored);
    return fail(problem.what());
  }
  message_stream() << "Utworzono " << plan.runs.size() << " przebiegow w " << request.out.string() << "\n";
  return 0;
}
