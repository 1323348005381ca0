/*
 * Builds the texts a convergence check shows from method analyses already computed: the per-method
 * table, the verdict with the grids that would meet the tolerance, the cost comparison between
 * methods, the convergence.dat lines and a gnuplot script. Nothing here changes an analysis; each
 * value only passes through append_number with a chosen digit count. The plot script embeds every
 * error series as an inline data block named $e1, $e2, ..., then draws the dx blocks in the left
 * panel and the dt blocks in the right one, each beside a dashed constant line at the tolerance.
 */
#include "convergence_report.h"

#include <cmath>

#include "number_text.h"

namespace {

std::string number(double value, int digits = 6) {
  std::string text;
  append_number(text, value, digits);
  return text;
}

// Pads to width and always adds two spaces, so columns stay apart even when a value is wider than
// its column.
std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text + "  ";
}

// Observed orders get three digits, a positive order that was only assumed is shown in
// parentheses, and zero or a negative order shows "-".
std::string order_text(const refinement_estimate& estimate) {
  if (estimate.observed) return number(estimate.order, 3);
  if (estimate.order <= 0) return "-";
  return "(" + number(estimate.order) + ")";
}

std::string grid_text(const ladder_grid& grid) {
  return "dx=" + number(grid.dx) + " (xdim=" + std::to_string(grid.xdim) + "), dt=" + number(grid.dt) +
         " (tdim=" + std::to_string(grid.tdim) + ")";
}

// The relative error that is compared with the tolerance.
double relative_scale(const observable_row& row, const convergence_settings& settings) {
  // Dividing an error by target/tolerance maps an error equal to row.target onto the tolerance
  // line: target 1e-4 with tolerance 1e-3 gives scale 0.1, so an error of 1e-4 plots at 1e-3.
  return row.target / settings.tolerance;
}

// One gnuplot data block: the step against the relative error of each level
// along one direction, levels with no measurable error left out; empty when
// no level has one (log axes cannot show a zero).
std::string error_block(const std::string& name, const observable_row& row, bool space, double step, double scale) {
  const std::vector<double>& values = space ? row.space_values : row.time_values;
  // The limit is the base value minus the error estimated along this direction, and each level's
  // value is measured against it.
  const double limit = row.base - (space ? row.space.error : row.time.error);
  std::string block;
  for (std::size_t level = 0; level < values.size(); ++level) {
    const double error = std::fabs(values[level] - limit) / scale;
    // The negated test also drops NaN, and a zero error is dropped because a log axis cannot show
    // it.
    if (!(error > 0) || !std::isfinite(error)) continue;
    // Level n runs at step / 2^n: a base dx of 0.1 gives 0.1, 0.05, 0.025. Seventeen digits keep
    // the plotted numbers exact.
    block += number(step / std::exp2(static_cast<double>(level)), 17) + "  " + number(error, 17) + "\n";
  }
  return block.empty() ? block : name + " << EOD\n" + block + "EOD\n";
}

std::string quoted(const std::string& text) {
  std::string result = "'";
  for (char c : text) result += c == '\'' ? std::string("''") : std::string(1, c);
  return result + "'";
}

}  // namespace

std::string method_name(int method) {
  if (method == 0) return "0 (Crank-Nicolson)";
  if (method == 1) return "1 (split-operator)";
  return std::to_string(method);
}

std::string convergence_table_text(const method_analysis& analysis) {
  std::string text = "Metoda " + method_name(analysis.method) + ", siatka bazowa: " + grid_text(analysis.grid) + "\n";
  const char* headers[] = {"obserwabla", "bazowa", "ekstrapolowana", "blad_dx", "blad_dt", "rzad_dx", "rzad_dt"};
  for (const char* header : headers) text += padded(header, 14);
  // Removes the padding that padded left after the last header; data rows need no trim because
  // their last column is not padded.
  text.erase(text.find_last_not_of(' ') + 1);
  text += "\n";
  for (const observable_row& row : analysis.rows) {
    text += padded(row.name, 14) + padded(number(row.base), 14) + padded(number(row.extrapolated), 14) +
            padded(number(row.space.error, 3), 14) + padded(number(row.time.error, 3), 14) +
            padded(order_text(row.space), 14) + order_text(row.time) + "\n";
  }
  return text;
}

std::string verdict_text(const method_analysis& analysis, const convergence_settings& settings) {
  std::string text = "Werdykt (tolerancja " + number(settings.tolerance) + "): ";
  // Suggested grids are listed only when some observable misses its target.
  if (analysis.converged()) return text + "zbiezne\n";
  text += "niezbiezne\n";
  for (const observable_row& row : analysis.rows) {
    if (row.converged) continue;
    // Refines the base grid by the factors this observable needs on its own; the error shown is
    // the sum of the absolute dx and dt errors.
    const ladder_grid grid = analysis.grid.refined(row.space_refinement, row.time_refinement);
    text += "  " + row.name + ": blad " + number(std::fabs(row.space.error) + std::fabs(row.time.error), 3) +
            " > " + number(row.target, 3) + "; potrzeba " + grid_text(grid) + ", koszt " +
            number(grid.cost_relative_to(analysis.grid), 3) + " x bazowy\n";
  }
  // The grid that satisfies every observable at once, priced relative to the base grid.
  const ladder_grid all = analysis.suggested();
  return text + "  wszystkie: " + grid_text(all) + ", koszt " + number(all.cost_relative_to(analysis.grid), 3) +
         " x bazowy\n";
}

std::string method_comparison_text(const std::vector<method_analysis>& analyses,
                                   const convergence_settings& settings) {
  // A single method has nothing to compare, so the caller gets an empty text.
  if (analyses.size() < 2) return "";
  std::size_t best = 0;
  std::vector<double> costs;
  for (const method_analysis& analysis : analyses) {
    costs.push_back(analysis.suggested().cost_relative_to(analysis.grid));
    // The strict comparison keeps the earlier method on a tie; for the first method it compares
    // the cost with itself and leaves best at 0.
    if (costs.back() < costs[best]) best = costs.size() - 1;
  }
  std::string text = "Przy tolerancji " + number(settings.tolerance) + " taniej dochodzi metoda " +
                     method_name(analyses[best].method) + ": koszt (punkty x kroki wzgledem bazowego)";
  for (std::size_t m = 0; m < analyses.size(); ++m)
    text += (m ? ", " : " ") + std::to_string(analyses[m].method) + ": " + number(costs[m], 3);
  return text + "\n";
}

std::string convergence_file_text(const std::vector<method_analysis>& analyses,
                                  const convergence_settings& settings) {
  std::string text = "#Zbieznosc wzgledem dx i dt, tolerancja " + number(settings.tolerance) +
                     ", prog bezwzgledny " + number(settings.floor) + "\n";
  text += "#metoda  obserwabla  bazowa  ekstrapolowana  blad_dx  blad_dt  rzad_dx  rzad_dt  zbiezne\n";
  for (const method_analysis& analysis : analyses)
    for (const observable_row& row : analysis.rows) {
      text += std::to_string(analysis.method) + "  " + row.name;
      for (double value : {row.base, row.extrapolated, row.space.error, row.time.error,
                           row.space.observed ? row.space.order : NAN, row.time.observed ? row.time.order : NAN}) {
        text += "  ";
        if (std::isnan(value)) text += "nan";
        else append_number(text, value);
      }
      text += row.converged ? "  1\n" : "  0\n";
    }
  return text;
}

std::string convergence_plot_script(const std::vector<method_analysis>& analyses,
                                    const convergence_settings& settings, const std::string& png_file) {
  // noenhanced keeps underscores in observable names literal instead of turning them into
  // subscripts.
  std::string script = "set terminal pngcairo size 1200,550 noenhanced\nset output " + quoted(png_file) + "\n";
  std::string plots[2] = {"plot", "plot"};
  int block = 0;
  for (const method_analysis& analysis : analyses)
    for (const observable_row& row : analysis.rows) {
      const double scale = relative_scale(row, settings);
      // With several methods the method number is appended, so titles such as "norm m0" and "norm
      // m1" stay apart.
      const std::string title = quoted(analyses.size() > 1 ? row.name + " m" + std::to_string(analysis.method)
                                                          : row.name);
      for (int direction = 0; direction < 2; ++direction) {
        // The counter advances even when a block turns out empty, so names stay unique and skipped
        // blocks just leave gaps in the numbering.
        const std::string name = "$e" + std::to_string(++block);
        const std::string data =
            error_block(name, row, direction == 0, direction == 0 ? analysis.grid.dx : analysis.grid.dt, scale);
        if (data.empty()) continue;
        script += data;
        // Every entry ends with a comma, so the tolerance line appended below completes the plot
        // command; with no data the panel shows only that line.
        plots[direction] += " " + name + " using 1:2 with linespoints title " + title + ",";
      }
    }
  const std::string tolerance = number(settings.tolerance, 17);
  script += "set multiplot layout 1,2\nset logscale xy\nset grid\nset key outside bottom horizontal\n"
            "set ylabel 'blad wzgledny'\n";
  script += "set xlabel 'dx'\n" + plots[0] + " " + tolerance + " with lines dashtype 2 title 'tolerancja'\n";
  script += "set xlabel 'dt'\n" + plots[1] + " " + tolerance + " with lines dashtype 2 title 'tolerancja'\n";
  return script + "unset multiplot\n";
}
