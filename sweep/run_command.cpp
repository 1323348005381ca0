/*
 * Implements the run subcommand. It reads the sweep table of an output folder, finds the runs not
 * yet finished, and lists their absolute folders in pending.txt. GNU parallel then runs the
 * written run script once for each listed folder. Afterwards each pending run's state on disk
 * decides whether it counts as done or failed. Runs that were already finished are reported as
 * skipped.
 */
#include "run_command.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "messages.h"
#include "process.h"
#include "run_state.h"
#include "value_list.h"

namespace fs = std::filesystem;

namespace {

int fail(const std::string& text) {
  error_line("Blad: " + text + "\n\n");
  return 1;
}

// out takes the first argument that does not start with '-'. A second bare argument, or any
// unknown option, is an error. jobs keeps the caller's value unless -j is given.
bool parse_arguments(const std::vector<std::string>& arguments, fs::path& out, std::string& jobs,
                     std::string& error) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "-j" || arguments[i] == "--jobs") {
      double count = 0;
      // The count must be a whole number of at least 1, so 0 and 2.5 are refused. The argument's
      // own text, not the parsed number, is passed to parallel.
      if (i + 1 == arguments.size() || !parse_number(arguments[i + 1], count) || count < 1 ||
          count != static_cast<long>(count)) {
        error = "-j wymaga liczby zadan (calkowitej, co najmniej 1)";
        return false;
      }
      jobs = arguments[++i];
    } else if (out.empty() && arguments[i].rfind("-", 0) != 0) {
      out = arguments[i];
    } else {
      error = "nieznany argument " + arguments[i] + " (skladnia: mirelo-sweep run WYNIKI [-j N])";
      return false;
    }
  }
  if (out.empty()) error = "skladnia: mirelo-sweep run WYNIKI [-j N]";
  return !out.empty();
}

}  // namespace

int run_command(const std::vector<std::string>& arguments) {
  fs::path out;
  // "100%" is the jobs value given to parallel when -j is absent.
  std::string jobs = "100%", error;
  sweep_table table;
  if (!parse_arguments(arguments, out, jobs, error) || !read_sweep_table(out, table, error)) return fail(error);
  const std::string mirelo = find_mirelo();
  if (mirelo.empty()) return fail("nie znaleziono programu mirelo (PATH albo zmienna MIRELO)");
  if (!program_available("parallel")) return fail("brak programu parallel (pakiet Debiana parallel)");

  // Made absolute so the folder list and joblog path given to parallel do not depend on the
  // current folder.
  out = fs::absolute(out);
  const std::vector<std::string> pending = pending_runs(out, table);
  const std::size_t skipped = table.folders.size() - pending.size();
  std::size_t done = 0, failed = 0;
  if (!pending.empty()) {
    try {
      const fs::path script = write_run_script(out, mirelo);
      std::string list;
      // One folder per line; parallel reads them through -a and puts each in place of {} in the
      // command.
      for (const std::string& folder : pending) list += (out / folder).string() + "\n";
      write_text_file(out / "pending.txt", list);
      std::vector<std::string> command = {"parallel", "--will-cite", "--jobs", jobs, "--joblog",
                                          (out / "joblog.tsv").string(), "-a", (out / "pending.txt").string()};
      // The progress bar is requested only when standard error is a terminal.
      if (isatty(STDERR_FILENO)) command.push_back("--bar");
      command.insert(command.end(), {"sh", shell_quote(script.string()), "{}"});
      // Only 127, the code for a program that could not be started, aborts here. Any other exit
      // code from parallel is ignored, because the run states read below decide the counts.
      if (run_program(command) == 127) return fail("nie mozna uruchomic programu parallel");
    } catch (const std::exception& problem) {
      return fail(problem.what());
    }
    for (const std::string& folder : pending)
      ++(read_run_state(out / folder) == run_state::finished ? done : failed);
  }
  message_stream() << "Przebiegi: wykonane " << done << ", nieudane " << failed << ", pominiete (juz wykonane) "
                   << skipped << "\n";
  if (failed > 0) {
    error_line("Blad: " + std::to_string(failed) + " przebiegow zakonczylo sie bledem (zob. mirelo.log w ich katalogach)\n\n");
    return 1;
  }
  return 0;
}
