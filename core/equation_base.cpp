#include "equation_base.h"

#include <cmath>
#include <sstream>

#include "file_names.h"
#include "grid_parameters.h"
#include "messages.h"
#include "parameter_file.h"
#include "parameter_table.h"
#include "pulse_edges.h"
#include "tabulated_function.h"
#include "text_file.h"
#include "vector_potential.h"

using namespace atomic_units;

namespace {

// The grid's summary line, as the headers of the result files carry it.
std::string summary_line(const grid_parameters& grid) {
  std::ostringstream line;
  grid.write_summary_line(line);
  return line.str();
}

// Closes a result file; one that could not be written whole gets its error line.
bool closed_whole(text_file& file, const std::string& name) {
  if (file.close()) return true;
  error_line_with_file("Blad zapisu pliku", name);
  return false;
}

long double sine_squared(long double angle) {
  const long double v = std::sin(angle);
  return v * v;
}

}  // namespace

equation_base::equation_base(const std::string& file_name, const grid_parameters& grid_, int level)
    : name(fit_file_name(file_name)), message_level(level), grid(grid_) {
  if (shows_startup(message_level)) message_stream() << "Inicjacja rownania Schrodingera (klasa bazowa) ...\n";
  kinetic_coefficient = i_unit * hbar / (2 * mass);
  status = read_file();
}

int equation_base::read_file() {
  parameter_file file;
  if (file.open(name, "rownania", version) != 0) return 1;
  // A run on silently defaulted physics would be a wrong result reported as
  // success, so a missing or unreadable parameter is an error. Only the
  // optional tail (the file switches and what follows them) may be absent;
  // it then keeps its defaults.
  if (file.read_rows(equation_parameter_table(), *this) < required_token_count(parameter_file_kind::equation)) {
    error_line_with_file("Nieprawidlowe parametry rownania!", name);
    return 1;
  }
  if (pole_z_A != 0 && pole_z_A != 1) {
    error_line_with_file("Nieprawidlowe parametry rownania!", name);
    return 1;
  }
  if (load_tables() != 0) return 1;

  if (!(a >= 0) || !(Eo >= 0) || !(w >= 0) || !(w2 >= 0) || !(T1 >= 0) || !(T2 >= 0))
    error_line_with_file("Parametry rownania sa podejrzane!", name);
  if (shows_summary(message_level)) print_summary();
  return 0;
}

void equation_base::print_summary() const {
  std::ostream& out = message_stream();
  out << "Parametry rownania pobrano z pliku: " << name << ", wersja " << version << "\n";
  if (potential_table)
    out << "Potencjal wiazacy V(x,t): z pliku (" << plik_potencjalu << ")\n";
  else
    out << "Potencjal wiazacy V(x,t): "
        << kind_name(potential_names, typ_potencjalu, "zle okreslony (brak potencjalu)") << ", Vo=" << Vo << ", a=" << a << "\n";
  if (field_table)
    out << "Pole zewnetrzne E(x,t): E(0,t) z pliku (" << plik_pola << ")\n";
  else
    out << "Pole zewnetrzne E(x,t): Ec=" << Ec << ", Eo=" << Eo << ", w=" << w << ", k=" << k << ", phi=" << phi
        << ", w2=" << w2 << ", w3=" << w3 << ", w4=" << w4 << "\n";
  out << "Obwiednia impulsu f(t): " << kind_name(envelope_names, typ_obwiedni, "zle okreslony (brak impulsu)")
      << ", T1=" << T1 << ", T2=" << T2 << "\n";
  if (pA_cechowanie_mieszane == 1)
    out << "Cechowanie mieszane wlaczone (ignorowane przy wyborze cechowania dE)\n";
  else
    out << "Cechowanie mieszane wylaczone\n";
  out << "Potencjal absorbujacy U_abs(x,t): "
      << kind_name(absorber_names, typ_pot_absorb, "zle okreslony (brak potencjalu)") << ", Uo_abs=" << Uo_abs
      << ", a_abs=" << a_abs << "\n";
  out << "(par. dod. w NIP/NCP-power: Uor_abs=" << Uor_abs << ", Nr_abs=" << Nr_abs << ", Ni_abs=" << Ni_abs
      << ")\n";
  out << "Nieliniowosc SN=" << nieliniowosc_SN << "\n";
  if (pole_z_A == 1) out << "Impuls okreslony potencjalem wektorowym A(t): E = -dA/dt w obu cechowaniach\n";
}

long double equation_base::potential(double x, double) const {
  if (potential_table) return potential_table->value(x);
  switch (typ_potencjalu) {
    case square_well: return std::fabs(x) <= a ? Vo : 0.0;
    case soft_core: return Vo / std::sqrt(static_cast<long double>(a) * a + static_cast<long double>(x) * x);
    case step_barrier: return x < 0 ? a : Vo;
    default: return 0;
  }
}

long double equation_base::envelope(double time) const {
  const long double t = time;
  switch (typ_obwiedni) {
    case rectangular_envelope: return 1;
    case trapezoid_envelope:
      return pulse_edges(
          t, T1, T2, 1, [this](long double s) { return s / T1; },
          [this](long double s) { return (T1 + T2 - s) / T1 + 1; });
    case sine_squared_envelope: {
      const long double half_pi = static_cast<long double>(pi) / 2;
      return pulse_edges(
          t, T1, T2, 1, [&](long double s) { return sine_squared(half_pi * s / T1); },
          [&](long double s) { return sine_squared(half_pi * (s - T2) / T1); });
    }
    case exponential_envelope:
      // Without a time constant there is no pulse (and no division by zero).
      if (T1 == 0) return 0;
      return 4 * (std::exp(-t / T1) - std::exp(-2 * t / T1));
    case pulse_train_envelope: {
      const long double period = static_cast<long double>(T1) + T2;
      if (t < 0 || period == 0) return 0;
      // The pulse number stays a real: it may lie far beyond the integer range.
      const long double n = std::floor(t / period);
      if (!std::isfinite(n) || n < 0) return 0;
      return n * period <= t && t < n * period + T1 ? 1 : 0;
    }
    default: return 0;
  }
}

long double carrier_wave::phase(double x, double time) const {
  const long double t = time;
  return w * t - k * static_cast<long double>(x) + phi + w2 * t * t + w3 * std::sin(w4 * t);
}

long double equation_base::field(double x, double time) const {
  if (field_table) return tabulated_field(time);
  if (pole_z_A == 1) return vector_potential_field(*this, x, time);
  return Ec + Eo * envelope(time) * std::cos(carrier().phase(x, time));
}

long double equation_base::length_gauge_charge() const {
  // q x E with A = -(integral of E) would push the particle the other way
  // than the velocity gauge's (p - q A)^2 / 2m does; with the pulse defined
  // by A both gauges must describe the same pulse.
  return pole_z_A == 1 ? -charge : charge;
}

std::complex<double> equation_base::absorbing_potential(double x, double) const {
  if (a_abs == 0) return 0;
  const long double left = x - static_cast<long double>(grid.xmin);
  const long double right = grid.xmax - static_cast<long double>(x);
  // Zero parts stay +0, so that the potential file shows "0" and not "-0".
  switch (typ_pot_absorb) {
    case kosloff_absorber: {
      auto g = [this](long double d) -> long double {
        if (!(d <= 5 * static_cast<long double>(a_abs))) return 0;
        const long double c = std::cosh(d / a_abs);
        return 1 / (c * c);
      };
      const double strength = static_cast<double>(std::fabs(Uo_abs) * (g(left) + g(right)));
      return {0.0, 0.0 - strength};
    }
    case power_absorber: {
      auto h = [this](long double d) -> std::complex<long double> {
        if (!(d <= a_abs)) return 0;
        const double s = static_cast<double>((a_abs - d) / a_abs);
        return {std::fabs(Uor_abs) * real_power(s, Nr_abs), std::fabs(Uo_abs) * real_power(s, Ni_abs)};
      };
      const std::complex<long double> sum = h(left) + h(right);
      return {static_cast<double>(0 - sum.real()), static_cast<double>(0 - sum.imag())};
    }
    default: return 0;
  }
}

bool equation_base::announce_save(bool allowed, const char* blocked, const char* saving,
                                  const std::string& file_name) const {
  if (shows_summary(message_level))
    message_stream() << "Equation (" << label << "): " << (allowed ? saving : blocked) << " do pliku: " << file_name
                     << (allowed ? "\n" : " zablokowane.\n");
  return allowed;
}

bool equation_base::save_potential(const std::string& file_name, double t) const {
  if (!announce_save(v_save != 0, "Zapisanie potencjalu", "Zapisuje potencjal", file_name)) return true;
  text_file out(file_name);
  out << "#Potencjal w t=";
  out.number(t) << "\n#" << summary_line(grid) << "#\n#x V(x,t) Re(U_abs(x,t)) Im(U_abs(x,t))\n";
  for (int i = 1; i <= grid.xdim(); ++i) {
    const double x = static_cast<double>(grid.x(i));
    const std::complex<double> u = absorbing_potential(x, t);
    out.number(x) << "  ";
    out.number(static_cast<double>(potential(x, t))) << "  ";
    out.number(u.real()) << "  ";
    out.number(u.imag()) << "\n";
  }
  return closed_whole(out, file_name);
}

bool equation_base::save_field(const std::string& file_name) const {
  if (!announce_save(e_save != 0, "Zapisanie pola E(t,0)", "Zapisuje pole E(t,0)", file_name)) return true;
  text_file out(file_name);
  out << "#E(0,t)\n#" << summary_line(grid) << "#\n#t E(0,t) f(t)\n";
  // A field from a table has no envelope of its own: f is 1 over the
  // table's times, where it acts, and 0 outside them.
  const auto shown_envelope = [this](double t) -> long double {
    if (!field_table) return envelope(t);
    return t >= field_table->first() && t <= field_table->last() ? 1 : 0;
  };
  // The first and the last time of the run are left out.
  for (int j = 1; j < grid.tdim; ++j) {
    const double t = static_cast<double>(grid.t(j));
    out.number(t) << "  ";
    out.number(static_cast<double>(field(0, t))) << "  ";
    out.number(static_cast<double>(shown_envelope(t))) << "\n";
  }
  return closed_whole(out, file_name);
}

bool equation_base::coefficients_finite() const {
  auto finite = [](std::complex<double> z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); };
  auto finite_at = [&](double x, double t) {
    return finite(drift_coefficient(x, t)) && finite(potential_coefficient(x, t)) && finite(gauge_phase(x, t));
  };
  // Every point at the start, then the ends and the middle of the interval at
  // the middle and at the end of the run, where a field grows largest.
  for (int i = 1; i <= grid.xdim(); ++i) {
    if (!finite_at(static_cast<double>(grid.x(i)), grid.tmin)) return false;
  }
  const double middle_x = grid.xmin / 2 + grid.xmax / 2;
  for (const double t : {grid.tmin / 2 + grid.tmax / 2, grid.tmax}) {
    for (const double x : {grid.xmin, middle_x, grid.xmax}) {
      if (!finite_at(x, t)) return false;
    }
  }
  return std::isfinite(kinetic_coefficient.real()) && std::isfinite(kinetic_coefficient.imag());
}
