// The three parameter files of a run (grid, equation, initial wavefunction)
// described once: every token in reading order with its key (the file's own
// name for it), its type, the default of an optional tail token, its range,
// one line of meaning, and the field of the reading class it fills. The
// readers, sweep's keys, the wizard's writers, the test fixtures and the
// manual page all follow this table.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "equation_base.h"
#include "grid_parameters.h"
#include "wavefunction_parameters.h"

enum class parameter_file_kind { grid, equation, wavefunction };
inline constexpr int parameter_file_count = 3;

// What the reader expects at a token: a real, a 32-bit integer, a real that
// the reader truncates to a count (xdim, tdim) and therefore must be a whole
// number, or a text token (a file name).
enum class parameter_type { real, integer, count, text };

struct parameter_row {
  const char* key;
  parameter_type type;
  int line;                   // line of the file the token is written on (1 = the version)
  const char* default_value;  // for an optional tail token; nullptr when the token is required
  const char* range;
  const char* meaning;
  bool on_help_page;          // named on mirelo's help page
};

// The field of S a row fills.
template <class S>
using parameter_field = std::variant<double S::*, int S::*, std::string S::*>;

template <class S>
struct bound_parameter_row {
  parameter_row row;
  parameter_field<S> field;
};

// The rows of each file, the version first.
const std::vector<bound_parameter_row<grid_parameters>>& grid_parameter_table();
const std::vector<bound_parameter_row<equation_base>>& equation_parameter_table();
const std::vector<bound_parameter_row<wavefunction_parameters>>& wavefunction_parameter_table();

// The same rows without their fields, for the users of the keys alone.
const std::vector<parameter_row>& parameter_rows(parameter_file_kind file);

// Default name of each file ("1d-grid.par", "1d-eq.par", "1d-psi.par") and
// its prefix in a qualified key ("grid", "eq", "psi").
const char* parameter_file_name(parameter_file_kind file);
const char* parameter_file_prefix(parameter_file_kind file);

// Position of key in file (0 is the version), or -1.
int parameter_position(parameter_file_kind file, const std::string& key);

// Number of tokens after the version that a file must carry: those before
// the first optional one.
int required_token_count(parameter_file_kind file);

// A parameter file's text from the tokens' texts by key: tokens in table
// order, one blank between the tokens of a line, each line ended by '\n'.
// Writing stops at the first key without a text, so an optional tail token
// is left out by leaving out its text.
template <class Texts>
std::string parameter_file_text(parameter_file_kind file, const Texts& texts) {
  std::string text;
  int line = 0;
  for (const parameter_row& row : parameter_rows(file)) {
    const auto found = texts.find(row.key);
    if (found == texts.end()) break;
    if (line != 0) text += row.line == line ? " " : "\n";
    text += found->second;
    line = row.line;
  }
  if (line != 0) text += '\n';
  return text;
}
