/*
 * Builds a simulation state in a fixed order, and any failing stage ends construction with status
 * 1. The order is: parameters, then the two malloc blocks (plus, for Crank-Nicolson, a propagator
 * whose own blocks are checked with them), the gauge's equation and its sampler, and the
 * split-operator propagator when none was made. After these come the potential and field files,
 * the initial state, the first system, the step-0 quantities, the records and the step-0
 * snapshots. records_ holds run_record objects in the order they take each node; timed_ points
 * into it and is cleared with it. allocate_arrays resets step to 0, and a complete construction
 * leaves it at 1.
 */
#include "wavefunction.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <ostream>

#include "crank_nicolson_propagator.h"
#include "dipole_file.h"
#include "equation_dE.h"
#include "equation_pA.h"
#include "equation_sampler.h"
#include "file_names.h"
#include "grid_eigenstates.h"
#include "grid_parameters.h"
#include "initial_states.h"
#include "messages.h"
#include "population_record.h"
#include "shooting.h"
#include "surface_record.h"
#include "split_operator_propagator.h"
#include "text_file.h"
#include "timed_record.h"
#include "well.h"

namespace {

// malloc returns null instead of throwing, so a failed block is caught by the checks in
// allocate_arrays. The memory stays uninitialised until clear_block.
complex_array allocate_block(std::size_t count) {
  return complex_array(static_cast<std::complex<double>*>(std::malloc(count * sizeof(std::complex<double>))));
}

void clear_block(complex_array& block, std::size_t count) {
  std::memset(static_cast<void*>(block.get()), 0, count * sizeof(std::complex<double>));
}

}  // namespace

wavefunction::wavefunction(const grid_parameters& grid_, const std::string& file_name_, int level)
    : N(grid_.x_count), message_level(level), parameter_file_name(fit_file_name(file_name_)), grid(grid_) {
  // Fills the inherited parameter fields, such as the initial-state kind and the gauge, that the
  // later stages read.
  status = read_parameter_file();
  if (status != 0) return;

  std::ostream& out = message_stream();
  if (shows_startup(message_level)) {
    out << "Inicjacja funkcji falowej (wymiar sieci: " << N - 1 << ", ";
    out << kind_name(initial_state_names, typ_funkcji_pocz, "zle okreslony typ funkcji");
    if (typ_funkcji_pocz == state_from_file) out << ": " << nazwa_pliku;
    out << ", " << kind_name(gauge_names, cechowanie_hamiltonianu, "zle okreslone cechowanie hamiltonianu")
        << ")...\n";
  }
  if (shows_summary(message_level)) {
    out << "Funkcja falowa: ";
    grid.write_summary_line(out);
  }
  if (!allocate_arrays()) {
    status = 1;
    return;
  }
  status = create_equation();
  if (status != 0) return;
  // allocate_arrays has already made the Crank-Nicolson propagator when the grid asks for it; any
  // other method gets the split-operator one here.
  if (!propagator_ && !create_split_operator()) {
    status = 1;
    return;
  }

  // A file that cannot be written ends the run after the construction.
  if (!equation->save_potential(file_name(potential_file_name), 0) ||
      !equation->save_field(file_name(field_file_name)))
    write_failed = true;
  if (shows_summary(message_level)) {
    out << "Uwaga! W trakcie obliczen funkcja falowa unormowana jest do sumy, dopiero przy zapisie do pliku "
           "mnozona jest przez dx\n";
  }
  if (!fill_initial_state()) {
    status = 1;
    return;
  }
  if (shows_dump(message_level)) {
    for (int i = 1; i < N; ++i) {
      out << "Psi_initial[" << i << "]  (" << initial[i].real() << "," << initial[i].imag() << ")\n";
    }
  }
  // The first system is built from the initial state, so it is copied into
  // the current array before the coefficients are prepared.
  for (int i = 1; i < N; ++i) psi[i] = initial[i];
  // prepare(0) builds its first system from psi, which must hold the initial state by now.
  propagator_->prepare(0);

  // The quantities come before the records because each record writes node 0 as it is started.
  compute_quantities();
  if (!open_records()) {
    status = 1;
    return;
  }
  // Snapshots of node 0 carry counter_text(0) in their names; step then moves to 1, the next node
  // to compute.
  write_plot_file(file_name(plot_prefix) + counter_text(0) + ".dat");
  write_wavefunction_file(file_name(psi_prefix) + counter_text(0) + ".dat");
  write_fft_file(file_name(fft_prefix) + counter_text(0) + ".dat");
  step = 1;
}

wavefunction::~wavefunction() {
  if (shows_startup(message_level)) message_stream() << "Usuwanie funkcji falowej...";
  // The records go last added first, as they were opened.
  while (!records_.empty()) records_.pop_back();
}

bool wavefunction::open_records() {
  // The step line and the time quantities take node 0 first; the dipole,
  // population and surface records write node 0 as they open after them
  // and stand first, in that order, for the later nodes.
  start_record(std::make_unique<step_line_record>());
  auto timed = std::make_unique<timed_record>();
  // The raw pointer stays valid after the move into records_, since only the unique_ptr moves, not
  // the record.
  timed_ = timed.get();
  start_record(std::move(timed));
  std::unique_ptr<dipole_file> dipole;
  // A failed open returns at once, and the step-line and time records already in records_ stay
  // there.
  if (!dipole_file::open(*this, dipole)) return false;
  std::unique_ptr<population_record> populations;
  if (!population_record::open(*this, populations)) return false;
  std::unique_ptr<surface_record> surface;
  if (!surface_record::open(*this, surface)) return false;
  std::vector<std::unique_ptr<run_record>> first;
  if (dipole) first.push_back(std::move(dipole));
  if (populations) first.push_back(std::move(populations));
  if (surface) first.push_back(std::move(surface));
  // After this the order is dipole, populations, surface, step line, time quantities, with absent
  // records left out.
  records_.insert(records_.begin(), std::make_move_iterator(first.begin()), std::make_move_iterator(first.end()));
  return true;
}

void wavefunction::start_record(std::unique_ptr<run_record> record) {
  // The record writes the current node before joining the list.
  record->write(*this);
  records_.push_back(std::move(record));
}

void wavefunction::close_records() {
  for (const auto& record : records_) record->close(*this);
  while (!records_.empty()) records_.pop_back();
  // timed_ pointed into records_, so it is cleared with the list.
  timed_ = nullptr;
}

int wavefunction::read_parameter_file() {
  if (read_wavefunction_parameters(parameter_file_name, *this) != 0) return 1;
  if (shows_summary(message_level)) print_parameter_summary();
  return 0;
}

void wavefunction::print_parameter_summary() const {
  std::ostream& out = message_stream();
  out << "Parametry funkcji falowej pobrano z pliku: " << parameter_file_name << ", wersja " << ver << "\n";
  out << "Funkcja falowa Psi(x,t=0): ";
  out << kind_name(initial_state_names, typ_funkcji_pocz, "zle okreslony");
  if (typ_funkcji_pocz == state_from_file) out << ": " << nazwa_pliku;
  if (typ_funkcji_pocz == well_eigenstate) out << " (k->Uo)";
  out << ", xo=" << x0 << ", a=" << a << ", k=" << k << ", n=" << n << "\n";
  out << "Ilosc punktow czasowych pomiedzy zapisem funkcji do pliku: " << co_ile_krokow_zapis_funkcji
      << ", wykresow: " << co_ile_krokow_zapis_wykresu << ", FFT: " << co_ile_krokow_zapis_fft
      << ", przesuniecie: " << przesuniecie << "\n";
  out << "Rzutowanie na plik " << (rzutuj_na_plik ? "wlaczone (" : "wylaczone (") << rzutuj_nazwa_pliku << ")\n";
  if (powierzchnia_R != 0)
    out << "Zapis na powierzchniach x=-R i x=+R: R=" << powierzchnia_R << " (" << file_name(surface_file_name) << ")\n";
}

bool wavefunction::allocate_arrays() {
  // Counts in size_t: N + 1 does not fit an int for the largest grids.
  const std::size_t count = static_cast<std::size_t>(N);
  // Each block holds N + 1 values, nodes 0 to N. For N = 1025 that is 1026 values, or 16416 bytes.
  initial = allocate_block(count + 1);
  psi = allocate_block(count + 1);
  // The Crank-Nicolson system takes four blocks more; the split-operator
  // method works on psi itself.
  crank_nicolson_propagator* system = nullptr;
  if (grid.metoda_propagacji == crank_nicolson_method) {
    auto made = std::make_unique<crank_nicolson_propagator>(*this);
    system = made.get();
    propagator_ = std::move(made);
  }

  std::ostream& out = message_stream();
  if (shows_summary(message_level)) {
    // The report counts 16 bytes per node: two blocks for psi and initial, four more with the
    // Crank-Nicolson system. For N = 1024 each block shows as 16 kb.
    const int blocks = system ? 6 : 2;
    out << "Funkcja falowa: Zarezerwowane " << blocks << (system ? " blokow" : " bloki") << " pamiec po "
        << 16.0 * N / 1024 << " kb (lacznie " << blocks * 16.0 * N / 1024 / 1024 << " Mb)\n";
    out << "Funkcja falowa: Adresy blokow pamieci: " << static_cast<const void*>(initial.get()) << ", "
        << static_cast<const void*>(psi.get());
    if (system) {
      out << ", " << static_cast<const void*>(system->A.get()) << ", " << static_cast<const void*>(system->B.get())
          << ", " << static_cast<const void*>(system->C.get()) << ", " << static_cast<const void*>(system->D.get());
    }
    out << "\n";
  }
  // The null checks come after the report, so a failed block shows as a null address there.
  if (!initial || !psi || (system && (!system->A || !system->B || !system->C || !system->D))) {
    error_line("Blad: nieudana rezerwacja blokow pamieci dla funkcji falowej\n\n");
    return false;
  }
  // The byte size of a block must fit a 32-bit size; computed in 64 bits so
  // that the test itself cannot overflow.
  const std::uint64_t bytes = 16 * static_cast<std::uint64_t>(count);
  // For example, count = 2^28 gives 2^32 bytes, which truncate to 0 in 32 bits and are refused.
  if (static_cast<std::uint32_t>(bytes) != bytes) {
    error_line("Blad: wymiar sieci powoduje przekroczenie zakresu typu size_t\n\n");
    return false;
  }
  // The constructor copies only nodes 1 to N-1, so nodes 0 and N keep these zeros.
  clear_block(initial, count + 1);
  clear_block(psi, count + 1);
  step = 0;
  return true;
}

bool wavefunction::create_split_operator() {
  auto made = std::make_unique<split_operator_propagator>(*this);
  // A split-operator propagator that reports a non-zero status is discarded, and the constructor
  // fails.
  if (made->status != 0) return false;
  propagator_ = std::move(made);
  return true;
}

int wavefunction::create_equation() {
  const std::string& name = file_name(equation_file_name);
  // The gauge chooses the equation class; any other value ends construction before an equation is
  // built.
  if (cechowanie_hamiltonianu == length_gauge) {
    equation = std::make_unique<equation_dE>(name, grid, message_level);
  } else if (cechowanie_hamiltonianu == velocity_gauge) {
    equation = std::make_unique<equation_pA>(name, grid, message_level);
  } else {
    error_line("Blad: zle okreslone cechowanie hamiltonianu\n");
    return 1;
  }
  if (equation->status != 0) {
    error_line("Blad: parametry rownania nie zostaly prawidlowo pobrane\n\n");
    return 1;
  }
  // Parameters each within range can still overflow once multiplied on this
  // grid; every number of the run would then be NaN.
  if (!equation->coefficients_finite()) {
    error_line_with_file("Blad: wspolczynniki rownania przekraczaja zakres liczb na tej siatce", name);
    return 1;
  }
  try {
    sampler_ = std::make_unique<equation_sampler>(grid, *equation);
    // The projection buffer has N + 1 values like the other blocks and exists only when projection
    // is on.
    if (rzutuj_na_plik != 0) projection_state_ = std::make_unique<std::complex<double>[]>(static_cast<std::size_t>(N) + 1);
  } catch (const std::bad_alloc&) {
    error_line("Blad: nieudana rezerwacja blokow pamieci dla funkcji falowej\n\n");
    return 1;
  }
  return 0;
}

bool wavefunction::fill_initial_state() {
  // The shooting method's work arrays come from the free store: a grid too
  // large for them fails like one too large for the wavefunction's own.
  try {
    // The file reader and the grid eigenstate return their own result; the other two kinds always
    // succeed once they return.
    switch (typ_funkcji_pocz) {
      case state_from_file: return read_initial_file(grid, initial.get(), nazwa_pliku, message_level);
      case gaussian_packet: gaussian_state(grid, x0, a, k, initial.get(), message_level); return true;
      case well_eigenstate: well_state_on_grid(grid, x0, n, a, k, initial.get(), message_level); return true;
      case shooting_eigenstate: shooting_state_on_grid(grid, *equation, n, initial.get(), message_level); return true;
      case grid_eigenstate: return grid_eigenstate_on_grid(grid, *equation, n, initial.get(), message_level);
      default:
        error_line("Blad: typ funkcji zle okreslony\n");
        return false;
    }
  } catch (const std::bad_alloc&) {
    error_line("Blad: nieudana rezerwacja blokow pamieci dla funkcji falowej\n\n");
    return false;
  }
}
