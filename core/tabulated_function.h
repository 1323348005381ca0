// A real function of one variable given by a two-column text file (argument,
// value; lines starting with '#' and blank lines skipped; further columns
// ignored), interpolated by Steffen's monotone cubic: it passes through
// every point, has a continuous first derivative, and never overshoots
// between two points, so a step in the table stays a step.
#pragma once

#include <memory>
#include <string>
#include <vector>

class tabulated_function {
 public:
  enum class read_result {
    good,
    unreadable,      // missing, not a regular file, or failed reading
    bad_line,        // a data line without two finite numbers
    not_increasing,  // arguments not strictly increasing
    too_few_points,  // fewer than 3 points
  };

  // Reads the file into table (left empty unless the result is good).
  // bad_line tells the number of the first bad line.
  static read_result read(const std::string& name, std::unique_ptr<tabulated_function>& table, int& bad_line);

  ~tabulated_function();
  tabulated_function(const tabulated_function&) = delete;
  tabulated_function& operator=(const tabulated_function&) = delete;

  double first() const { return arguments_.front(); }
  double last() const { return arguments_.back(); }
  // The interpolated value; beyond the table the value at its nearer end.
  double value(double argument) const;
  // The integral of the interpolant from first() to argument, which is
  // clamped to the table's range.
  double integral_to(double argument) const;

 private:
  tabulated_function(std::vector<double> arguments, std::vector<double> values);
  std::vector<double> arguments_, values_;
  // The integral from first() to each point, so that integral_to costs one
  // interval and not the whole table.
  std::vector<double> cumulative_;
  struct interpolation;  // the GSL spline
  std::unique_ptr<interpolation> spline_;
};

// The error line for a table that could not be read: `what` names the file
// ("potencjalu", "pola") and `argument` its first column ("x", "t").
void report_table_error(tabulated_function::read_result result, int bad_line, const std::string& what,
                        const std::string& argument, const std::string& name);
