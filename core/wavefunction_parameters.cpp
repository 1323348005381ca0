/*
 * Opens the wavefunction parameter file, fills values row by row from the shared table and fits
 * both file names, then refuses values out of range with one error line.
 */
#include "wavefunction_parameters.h"

#include <cmath>

#include "file_names.h"
#include "messages.h"
#include "parameter_file.h"
#include "parameter_table.h"

int read_wavefunction_parameters(const std::string& name, wavefunction_parameters& values) {
  parameter_file file;
  if (file.open(name, "funkcji falowej", values.ver) != 0) return 1;
  file.read_rows(wavefunction_parameter_table(), values);
  values.nazwa_pliku = fit_file_name(values.nazwa_pliku);
  values.rzutuj_nazwa_pliku = fit_file_name(values.rzutuj_nazwa_pliku);

  // Written as !(x >= 0) so that a NaN width or radius fails too; n below 1 or any negative save
  // interval or population count is refused.
  if (!(values.a >= 0) || values.co_ile_krokow_zapis_funkcji < 0 || values.co_ile_krokow_zapis_fft < 0 ||
      values.co_ile_krokow_zapis_wykresu < 0 || values.n < 1 || values.zapis_populacji < 0 ||
      !(values.powierzchnia_R >= 0) || !std::isfinite(values.powierzchnia_R)) {
    error_line_with_file("Bledne parametry funkcji falowej!", name);
    return 1;
  }
  return 0;
}
