// The equation's tables read from files: the binding potential V(x) of
// potential kind 4 and the field E(0,t) that replaces the built-in pulse.
#include <cmath>

#include "equation_base.h"
#include "file_names.h"
#include "grid_parameters.h"
#include "messages.h"
#include "tabulated_function.h"

namespace {

bool names_a_file(const std::string& token) { return !token.empty() && token != "brak"; }

// The table of the file, or null after its error line.
std::shared_ptr<const tabulated_function> read_table(const std::string& name, const std::string& what,
                                                     const std::string& argument) {
  std::unique_ptr<tabulated_function> table;
  int bad_line = 0;
  const auto result = tabulated_function::read(name, table, bad_line);
  report_table_error(result, bad_line, what, argument, name);
  return std::shared_ptr<const tabulated_function>(std::move(table));
}

}  // namespace

int equation_base::load_tables() {
  plik_potencjalu = fit_file_name(plik_potencjalu);
  plik_pola = fit_file_name(plik_pola);
  if (names_a_file(plik_potencjalu)) {
    if (typ_potencjalu != tabulated_potential) {
      error_line_with_file("Blad: plik potencjalu podany, a typ potencjalu nie jest 4", name);
      return 1;
    }
    potential_table = read_table(plik_potencjalu, "potencjalu", "x");
    if (!potential_table) return 1;
    // The nodes must lie within the table, up to the rounding of x(i).
    const double tolerance = 1e-9 * grid.dx;
    if (grid.xdim() >= 1 && (static_cast<double>(grid.x(1)) < potential_table->first() - tolerance ||
                             static_cast<double>(grid.x(grid.xdim())) > potential_table->last() + tolerance)) {
      error_line_with_file("Blad: siatka wychodzi poza zakres x pliku potencjalu", plik_potencjalu);
      return 1;
    }
  }
  if (names_a_file(plik_pola)) {
    if (k != 0) {
      error_line_with_file("Blad: pole z pliku wymaga k=0", name);
      return 1;
    }
    field_table = read_table(plik_pola, "pola", "t");
    if (!field_table) return 1;
  }
  return 0;
}

long double equation_base::tabulated_field(double t) const {
  // Before and after the tabulated pulse there is no field.
  if (t < field_table->first() || t > field_table->last()) return 0;
  return field_table->value(t);
}
