/*
 * Reads a two-column table, checks it, and builds a GSL Steffen spline over it together with the
 * running integral up to each point. read validates the lines and hands the vectors to the private
 * constructor; when the spline cannot be made, read drops the table. value and integral_to
 * evaluate the spline inside the table and beyond it hold the end value or the end integral.
 * report_table_error turns a read_result into its single error line.
 */
#include "tabulated_function.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <gsl/gsl_errno.h>
#include <gsl/gsl_spline.h>

#include "messages.h"

namespace {

// Lines of the first two columns: false for a line without two finite numbers.
bool parse_pair(const std::string& line, double& argument, double& value) {
  // Only the first two fields are extracted, so further columns are ignored, while a line holding
  // one number or text fails.
  std::istringstream fields(line);
  return static_cast<bool>(fields >> argument >> value) && std::isfinite(argument) && std::isfinite(value);
}

bool blank_or_comment(const std::string& line) {
  // Spaces, tabs and carriage returns before the '#' are skipped.
  const std::size_t first = line.find_first_not_of(" \t\r");
  return first == std::string::npos || line[first] == '#';
}

}  // namespace

// Owns the spline and frees it, keeping GSL's types out of the header.
struct tabulated_function::interpolation {
  gsl_spline* spline = nullptr;
  ~interpolation() {
    if (spline) gsl_spline_free(spline);
  }
};

tabulated_function::read_result tabulated_function::read(const std::string& name,
                                                         std::unique_ptr<tabulated_function>& table,
                                                         int& bad_line) {
  table.reset();
  bad_line = 0;
  std::ifstream in(name);
  if (name.empty() || !in.is_open() || !regular_file(name)) return read_result::unreadable;
  std::vector<double> arguments, values;
  std::string line;
  // Every line is counted, blank and comment lines too, so bad_line matches the file's own line
  // numbers.
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (blank_or_comment(line)) continue;
    double argument = 0, value = 0;
    if (!parse_pair(line, argument, value)) {
      bad_line = number;
      return read_result::bad_line;
    }
    // An argument equal to the previous one is refused as well; the spline needs strictly
    // increasing arguments.
    if (!arguments.empty() && !(argument > arguments.back())) return read_result::not_increasing;
    arguments.push_back(argument);
    values.push_back(value);
  }
  // bad() tells a read error apart from the normal end of the file.
  if (in.bad()) return read_result::unreadable;
  // Three points are the fewest that Steffen interpolation accepts.
  if (arguments.size() < 3) return read_result::too_few_points;
  table.reset(new tabulated_function(std::move(arguments), std::move(values)));
  // A table whose spline could not be built is dropped and reported as unreadable.
  return table->spline_ ? read_result::good : (table.reset(), read_result::unreadable);
}

tabulated_function::tabulated_function(std::vector<double> arguments, std::vector<double> values)
    : arguments_(std::move(arguments)), values_(std::move(values)) {
  // GSL's default handler aborts; its status codes are checked here instead.
  gsl_set_error_handler_off();
  gsl_spline* spline = gsl_spline_alloc(gsl_interp_steffen, arguments_.size());
  // On a failed allocation spline_ stays empty, which read checks.
  if (!spline) return;
  spline_ = std::make_unique<interpolation>();
  spline_->spline = spline;
  if (gsl_spline_init(spline, arguments_.data(), values_.data(), arguments_.size()) != GSL_SUCCESS) {
    spline_.reset();
    return;
  }
  // cumulative_[i] is the integral from first() to arguments_[i]; points 0, 1, 2 with every value
  // 1 give 0, 1, 2.
  cumulative_.assign(arguments_.size(), 0.0);
  for (std::size_t i = 1; i < arguments_.size(); ++i)
    cumulative_[i] = cumulative_[i - 1] + gsl_spline_eval_integ(spline, arguments_[i - 1], arguments_[i], nullptr);
}

tabulated_function::~tabulated_function() = default;

double tabulated_function::value(double argument) const {
  // The negated tests also send a NaN argument to the first value.
  if (!(argument > first())) return values_.front();
  if (!(argument < last())) return values_.back();
  // No accelerator: it would make evaluation a mutation, and the binary
  // search it saves is cheap.
  return gsl_spline_eval(spline_->spline, argument, nullptr);
}

double tabulated_function::integral_to(double argument) const {
  const double end = std::clamp(argument, first(), last());
  // A NaN argument passes clamp unchanged and, like any end at or before first(), gives 0.
  if (!(end > first())) return 0;
  // The last point at or before end, then the part of its interval.
  const std::size_t k =
      static_cast<std::size_t>(std::upper_bound(arguments_.begin(), arguments_.end(), end) - arguments_.begin()) - 1;
  // k is at least 0, because arguments_[0] is at most end. An end equal to last() makes k the last
  // index, which has no interval after it. With arguments 0, 1, 2 and end 1.5, k = 1 and the
  // result is cumulative_[1] plus the integral over [1, 1.5].
  if (k + 1 == arguments_.size()) return cumulative_[k];
  return cumulative_[k] + gsl_spline_eval_integ(spline_->spline, arguments_[k], end, nullptr);
}

void report_table_error(tabulated_function::read_result result, int bad_line, const std::string& what,
                        const std::string& argument, const std::string& name) {
  using result_kind = tabulated_function::read_result;
  switch (result) {
    // A good result prints nothing, so callers may pass any result.
    case result_kind::good: return;
    case result_kind::unreadable:
      error_line_with_file("Blad: brak pliku " + what + " lub nie mozna go odczytac", name);
      return;
    case result_kind::bad_line:
      error_line_with_file("Blad: w linii " + std::to_string(bad_line) + " pliku " + what +
                               " brak dwoch liczb (" + argument + ", wartosc)",
                           name);
      return;
    case result_kind::not_increasing:
      error_line_with_file("Blad: " + argument + " w pliku " + what + " nie rosnie", name);
      return;
    case result_kind::too_few_points:
      error_line_with_file("Blad: w pliku " + what + " mniej niz 3 punkty", name);
      return;
  }
}
