/*
 * Builds the parameter sets of a convergence ladder from a base set. refinable rejects sets that
 * cannot move to a finer grid; make_run copies the base and rewrites the xdim, tdim, dt and method
 * tokens and the snapshot tokens; plan_ladder collects the runs per method. Token positions are
 * looked up once from the core's parameter table, and token_number turns a missing or unreadable
 * token into NaN.
 */
#include "convergence_ladder.h"

#include <cmath>

#include "parameter_table.h"
#include "value_list.h"

namespace {

// Token positions in the grid and wavefunction files (0 the version), from
// the core's table of the parameter files.
int grid_position(const char* key) { return parameter_position(parameter_file_kind::grid, key); }
int psi_position(const char* key) { return parameter_position(parameter_file_kind::wavefunction, key); }
const int xdim_token = grid_position("xdim"), tdim_token = grid_position("tdim"), dt_token = grid_position("dt"),
          method_token = grid_position("metoda_propagacji");
const int initial_kind_token = psi_position("typ_funkcji_pocz"),
          first_snapshot_token = psi_position("co_ile_krokow_zapis_wykresu"),
          offset_token = psi_position("przesuniecie"), projection_token = psi_position("rzutuj_na_plik");
const int grid_token_count = required_token_count(parameter_file_kind::grid) + 1;  // with the version
constexpr int file_initial_state = 0;

// NaN fails every comparison, which the checks below use: !(x >= 1) rejects a missing tdim.
double token_number(const parameter_text& text, int index) {
  double value = 0;
  if (index >= text.token_count() || !parse_number(text.token(index), value)) return NAN;
  return value;
}

bool refinable(const parameter_set& base, std::string& error) {
  const parameter_text& grid = base[static_cast<int>(parameter_set_file::grid)];
  const parameter_text& psi = base[static_cast<int>(parameter_set_file::wavefunction)];
  // A grid short of tokens, with tdim below 1 or xdim below 2, leaves nothing to halve.
  if (grid.token_count() < grid_token_count || !(token_number(grid, tdim_token) >= 1) ||
      !(token_number(grid, xdim_token) >= 2)) {
    error = "drabina potrzebuje siatki z co najmniej 2 punktami i 1 krokiem czasowym";
    return false;
  }
  if (token_number(psi, initial_kind_token) == file_initial_state) {
    error = "stan poczatkowy czytany z pliku jest dany na siatce bazowej i nie przechodzi na gestsza";
    return false;
  }
  // An absent projection token reads as NaN and is allowed, as is 0.
  if (token_number(psi, projection_token) != 0 && !std::isnan(token_number(psi, projection_token))) {
    error = "rzutowanie na stan z pliku wymaga siatki bazowej; wylacz je (rzutuj_na_plik 0) w zestawie bazowym";
    return false;
  }
  return true;
}

// The snapshots of a ladder run: none, or the base schedule at the same
// times (periods and offset scaled with the number of steps).
void set_snapshots(parameter_text& psi, bool keep, long step_factor) {
  // With keep the offset is scaled as well; without it only the periods become 0 and the offset
  // stays. A period of 100 at factor 4 becomes 400, keeping the snapshot times, and a value that
  // cannot be formatted as an integer is left unchanged.
  const int last = keep ? offset_token : offset_token - 1;
  for (int t = first_snapshot_token; t <= last && t < psi.token_count(); ++t) {
    std::string text = "0";
    if (keep && !format_token(token_number(psi, t) * step_factor, token_kind::integer, text)) continue;
    psi.replace_token(t, text);
  }
}

bool make_run(const parameter_set& base, const ladder_request& request, int method, ladder_direction direction,
              int level, ladder_run& run, std::string& error) {
  run.method = method;
  run.level = level;
  run.direction = direction;
  run.files = base;
  parameter_text& grid = run.files[static_cast<int>(parameter_set_file::grid)];
  // factor is 2 to the level: level 2 in space turns xdim 1001 into 4001, keeping every old node;
  // in time, 1000 steps of 0.04 become 4000 steps of 0.01, with the same end time.
  const long factor = 1L << level;
  const bool space = direction == ladder_direction::space;
  const double xdim = space ? (token_number(grid, xdim_token) - 1) * factor + 1 : token_number(grid, xdim_token);
  const double tdim = space ? token_number(grid, tdim_token) : token_number(grid, tdim_token) * factor;
  const double dt = space ? token_number(grid, dt_token) : token_number(grid, dt_token) / factor;
  std::string xdim_text, tdim_text, dt_text, method_text = std::to_string(method);
  // The texts are formatted at level 0 as well, where they only fill runs.tsv; a count beyond the
  // range of the token fails the run.
  if (!format_token(std::trunc(xdim), token_kind::count, xdim_text) ||
      !format_token(std::trunc(tdim), token_kind::count, tdim_text) ||
      !format_token(dt, token_kind::real, dt_text)) {
    error = "siatka poziomu " + std::to_string(level) + " przekracza zakres liczb calkowitych";
    return false;
  }
  if (level > 0) {
    grid.replace_token(xdim_token, xdim_text);
    grid.replace_token(tdim_token, tdim_text);
    grid.replace_token(dt_token, dt_text);
  }
  // With no methods asked for, the method token stays untouched, and method_text still names the
  // base's own method, which plan_ladder passes in.
  if (!request.methods.empty()) {
    // The method follows dt; notes after the last number stay behind it.
    if (!std::isnan(token_number(grid, method_token))) grid.replace_token(method_token, method_text);
    else grid.replace_token(dt_token, std::string(grid.token(dt_token)) + "  " + method_text);
  }
  set_snapshots(run.files[static_cast<int>(parameter_set_file::wavefunction)], request.snapshots,
                space ? 1 : factor);
  // Gives names such as m0-baza, m1-dx2 or m0-dt4.
  const std::string name = level == 0 ? "baza" : (space ? "dx" : "dt") + std::to_string(factor);
  run.folder = "m" + method_text + "-" + name;
  run.values = {method_text, xdim_text, tdim_text, dt_text};
  return true;
}

}  // namespace

const std::vector<std::string>& ladder_keys() {
  static const std::vector<std::string> keys = {"metoda_propagacji", "xdim", "tdim", "dt"};
  return keys;
}

int grid_method(const parameter_text& grid) {
  const double method = token_number(grid, method_token);
  return std::isnan(method) ? 0 : static_cast<int>(method);
}

bool plan_ladder(const parameter_set& base, const ladder_request& request, std::vector<ladder_run>& runs,
                 std::string& error) {
  runs.clear();
  if (!refinable(base, error)) return false;
  std::vector<int> methods = request.methods;
  // Without --methods the only method is the base's own, or 0 when the grid has no method token.
  if (methods.empty()) methods.push_back(grid_method(base[static_cast<int>(parameter_set_file::grid)]));
  // Per method the base comes first, then the space levels, then the time levels: two levels with
  // methods 0,1 give m0-baza, m0-dx2, m0-dt2, m1-baza, m1-dx2, m1-dt2. run is reused because
  // make_run sets every field.
  for (int method : methods) {
    ladder_run run;
    if (!make_run(base, request, method, ladder_direction::space, 0, run, error)) return false;
    runs.push_back(run);
    for (ladder_direction direction : {ladder_direction::space, ladder_direction::time})
      for (int level = 1; level < request.levels; ++level) {
        if (!make_run(base, request, method, direction, level, run, error)) return false;
        runs.push_back(run);
      }
  }
  return true;
}

const ladder_run* find_ladder_run(const std::vector<ladder_run>& runs, int method, ladder_direction direction,
                                  int level) {
  for (const ladder_run& run : runs)
    if (run.method == method && run.level == level && (level == 0 || run.direction == direction)) return &run;
  return nullptr;
}
