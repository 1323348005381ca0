/*
 * Defines the three parameter tables. Each row gives a token's key, type, file line, optional
 * default, range text, meaning and help flag, bound to the member it fills. The tables are
 * function-local statics built on first use and returned by reference. parameter_rows strips the
 * member pointers once per file for users of the keys alone, and parameter_position and
 * required_token_count search those stripped rows. Row order is therefore reading order, and
 * moving a row moves every later position.
 */
#include "parameter_table.h"

namespace {

constexpr parameter_type R = parameter_type::real, I = parameter_type::integer, C = parameter_type::count,
                         T = parameter_type::text;
// These fill each row's on_help_page flag.
constexpr bool help = true, not_on_help = false;

using G = grid_parameters;
using E = equation_base;
using W = wavefunction_parameters;

// Copies each row's parameter_row and drops the member pointer, keeping the order so that
// positions match the bound table.
template <class S>
std::vector<parameter_row> unbound(const std::vector<bound_parameter_row<S>>& rows) {
  std::vector<parameter_row> result;
  for (const auto& row : rows) result.push_back(row.row);
  return result;
}

}  // namespace

const std::vector<bound_parameter_row<grid_parameters>>& grid_parameter_table() {
  // The grid tokens are read in this order: version, xdim, xmin, xmax, tdim, tmin, dt, then the
  // method. xdim and tdim land in the doubles xdim_read and tdim_read and are truncated
  // afterwards. Only metoda_propagacji has a default ("0"), so required_token_count gives 6, and
  // parameter_position gives 5 for tmin and 6 for dt, the places read_grid_times reads.
  static const std::vector<bound_parameter_row<G>> rows = {
      {{"ver", R, 1, nullptr, "1", "format version", help}, &G::version},
      {{"xdim", C, 2, nullptr, "2 .. 2147483646", "number of space grid points", help}, &G::xdim_read},
      {{"xmin", R, 2, nullptr, "finite, < xmax", "first point of the space grid", help}, &G::xmin},
      {{"xmax", R, 2, nullptr, "finite, > xmin", "last point of the space grid", help}, &G::xmax},
      {{"tdim", C, 3, nullptr, "0 .. 2147483646", "number of time steps", help}, &G::tdim_read},
      {{"tmin", R, 3, nullptr, "finite", "time of the first node", help}, &G::tmin},
      {{"dt", R, 3, nullptr, "> 0", "time step", help}, &G::dt},
      {{"metoda_propagacji", I, 4, "0", "0 .. 1", "propagator: 0 Crank-Nicolson, 1 split-operator Fourier",
        not_on_help},
       &G::metoda_propagacji},
  };
  return rows;
}

const std::vector<bound_parameter_row<equation_base>>& equation_parameter_table() {
  // The first row with a default is v_save at position 23, so the equation file needs 22 tokens
  // after its version. Every row after v_save also carries a default, so a file may stop after any
  // of them. The keys a and k also occur in the wavefunction table, so every lookup takes the file
  // kind as well as the key.
  static const std::vector<bound_parameter_row<E>> rows = {
      {{"ver", R, 1, nullptr, "1", "format version", help}, &E::version},
      {{"typ_potencjalu", I, 2, nullptr, "0 .. 3", "binding potential: 0 none, 1 well, 2 soft-core, 3 step", help},
       &E::typ_potencjalu},
      {{"Vo", R, 2, nullptr, "any", "depth or height of the binding potential", help}, &E::Vo},
      {{"a", R, 2, nullptr, ">= 0", "half-width or softening of the binding potential", help}, &E::a},
      {{"Ec", R, 3, nullptr, "any", "static field", help}, &E::Ec},
      {{"Eo", R, 3, nullptr, ">= 0", "field amplitude", help}, &E::Eo},
      {{"w", R, 3, nullptr, ">= 0", "field frequency", help}, &E::w},
      {{"k", R, 3, nullptr, "any", "wave number of the field", help}, &E::k},
      {{"phi", R, 3, nullptr, "any", "phase of the field", help}, &E::phi},
      {{"w2", R, 4, nullptr, ">= 0", "chirp of the carrier", help}, &E::w2},
      {{"w3", R, 4, nullptr, "any", "amplitude of the phase modulation", help}, &E::w3},
      {{"w4", R, 4, nullptr, "any", "frequency of the phase modulation", help}, &E::w4},
      {{"typ_obwiedni", I, 5, nullptr, "0 .. 4",
        "envelope: 0 rectangular, 1 trapezoid, 2 sin^2, 3 exponential, 4 pulse train", help},
       &E::typ_obwiedni},
      {{"T1", R, 5, nullptr, ">= 0", "rise time or pulse length of the envelope", help}, &E::T1},
      {{"T2", R, 5, nullptr, ">= 0", "plateau or gap of the envelope", help}, &E::T2},
      {{"pA_cechowanie_mieszane", I, 6, nullptr, "0 .. 1", "1 switches the mixed gauge on (velocity gauge)", help},
       &E::pA_cechowanie_mieszane},
      {{"typ_pot_absorb", I, 7, nullptr, "0 .. 2", "absorber: 0 none, 1 Kosloff, 2 complex power law", help},
       &E::typ_pot_absorb},
      {{"Uo_abs", R, 7, nullptr, "any", "strength of the absorber", help}, &E::Uo_abs},
      {{"a_abs", R, 7, nullptr, "any", "width of the absorber", help}, &E::a_abs},
      {{"Uor_abs", R, 8, nullptr, "any", "real strength of the power-law absorber", help}, &E::Uor_abs},
      {{"Nr_abs", R, 8, nullptr, "any", "exponent of the real part of the power-law absorber", help}, &E::Nr_abs},
      {{"Ni_abs", R, 8, nullptr, "any", "exponent of the imaginary part of the power-law absorber", help},
       &E::Ni_abs},
      {{"nieliniowosc_SN", R, 9, nullptr, "any", "constant of the nonlinear term", help}, &E::nieliniowosc_SN},
      {{"v_save", I, 10, "1", "0 .. 1", "1 writes the potential file v(x).dat", help}, &E::v_save},
      {{"e_save", I, 10, "0", "0 .. 1", "1 writes the field file e(t).dat", help}, &E::e_save},
      {{"d_save", I, 11, "0", "0 .. 1", "1 writes the dipole record 1d-dipole.dat", not_on_help}, &E::d_save},
      {{"plik_potencjalu", T, 12, "brak", "file name or brak", "two-column potential file for potential kind 4",
        not_on_help},
       &E::plik_potencjalu},
      {{"plik_pola", T, 13, "brak", "file name or brak", "two-column field file: t, E", not_on_help},
       &E::plik_pola},
      {{"pole_z_A", I, 14, "0", "0 .. 1", "1: the pulse is given by A, E = -dA/dt", not_on_help}, &E::pole_z_A},
  };
  return rows;
}

const std::vector<bound_parameter_row<wavefunction_parameters>>& wavefunction_parameter_table() {
  // The first default is zapis_populacji at position 14, so 13 tokens are required after the
  // version. nazwa_pliku and rzutuj_nazwa_pliku are text rows that must be present whatever the
  // initial-state kind.
  static const std::vector<bound_parameter_row<W>> rows = {
      {{"ver", R, 1, nullptr, "1", "format version", help}, &W::ver},
      {{"typ_funkcji_pocz", I, 2, nullptr, "0 .. 3",
        "initial state: 0 from a file, 1 Gaussian, 2 well state, 3 shooting method", help},
       &W::typ_funkcji_pocz},
      {{"nazwa_pliku", T, 2, nullptr, "file name", "initial-state file of kind 0", help}, &W::nazwa_pliku},
      {{"x0", R, 3, nullptr, "any", "centre of the packet or of the well", help}, &W::x0},
      {{"a", R, 3, nullptr, ">= 0", "width of the packet, or half-width of the well", help}, &W::a},
      {{"k", R, 3, nullptr, "any", "wave number of the packet, or depth Uo of the well", help}, &W::k},
      {{"n", I, 3, nullptr, ">= 1", "quantum number of a well or shooting state", help}, &W::n},
      {{"co_ile_krokow_zapis_wykresu", I, 4, nullptr, ">= 0", "steps between plot files (0 none)", help},
       &W::co_ile_krokow_zapis_wykresu},
      {{"co_ile_krokow_zapis_funkcji", I, 4, nullptr, ">= 0", "steps between wavefunction files (0 none)", help},
       &W::co_ile_krokow_zapis_funkcji},
      {{"co_ile_krokow_zapis_fft", I, 4, nullptr, ">= 0", "steps between FFT files (0 none)", help},
       &W::co_ile_krokow_zapis_fft},
      {{"przesuniecie", I, 4, nullptr, "any", "offset of the save schedule", help}, &W::przesuniecie},
      {{"cechowanie_hamiltonianu", I, 5, nullptr, "0 .. 1", "gauge: 0 length (dE), 1 velocity (pA)", help},
       &W::cechowanie_hamiltonianu},
      {{"rzutuj_na_plik", I, 6, nullptr, "0 .. 1", "1 computes the projection on a file's state", help},
       &W::rzutuj_na_plik},
      {{"rzutuj_nazwa_pliku", T, 6, nullptr, "file name", "the projection's wavefunction file", help},
       &W::rzutuj_nazwa_pliku},
      {{"zapis_populacji", I, 7, "0", ">= 0", "populations of the first K eigenstates (0 none)", not_on_help},
       &W::zapis_populacji},
      {{"powierzchnia_R", R, 8, "0", ">= 0", "surface radius of the photoelectron spectrum (0 none)", not_on_help},
       &W::powierzchnia_R},
  };
  return rows;
}

const std::vector<parameter_row>& parameter_rows(parameter_file_kind file) {
  // Each stripped copy is built once, at the first call, from its bound table.
  static const std::vector<parameter_row> grid = unbound(grid_parameter_table());
  static const std::vector<parameter_row> equation = unbound(equation_parameter_table());
  static const std::vector<parameter_row> wavefunction = unbound(wavefunction_parameter_table());
  switch (file) {
    case parameter_file_kind::grid: return grid;
    case parameter_file_kind::equation: return equation;
    // Any kind other than grid or equation gets the wavefunction rows.
    default: return wavefunction;
  }
}

const char* parameter_file_name(parameter_file_kind file) {
  // Indexed by the enum's value in declaration order (grid, equation, wavefunction), so the kind
  // must be one of the three enumerators; the same holds for the prefixes below.
  static const char* const names[] = {"1d-grid.par", "1d-eq.par", "1d-psi.par"};
  return names[static_cast<int>(file)];
}

const char* parameter_file_prefix(parameter_file_kind file) {
  static const char* const prefixes[] = {"grid", "eq", "psi"};
  return prefixes[static_cast<int>(file)];
}

// Linear search in which the first match wins and the version counts as 0; grid "dt" gives 6 and
// equation "v_save" gives 23. A key absent from that file gives -1.
int parameter_position(parameter_file_kind file, const std::string& key) {
  const auto& rows = parameter_rows(file);
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (key == rows[i].key) return static_cast<int>(i);
  return -1;
}

int required_token_count(parameter_file_kind file) {
  const auto& rows = parameter_rows(file);
  int count = 0;
  while (static_cast<std::size_t>(count + 1) < rows.size() && !rows[count + 1].default_value) ++count;
  return count;
}
