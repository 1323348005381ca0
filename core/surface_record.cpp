/*
 * Writes, at every time node, the velocity-gauge wavefunction and its x-derivative at x = -R and x
 * = +R, together with A(t) and its running time integral. open checks R through surfaces_allowed,
 * which also places the two six-node stencils, then builds the record and writes the header and
 * the first line. Each later write advances A by one time interval before interpolating psi, so
 * write must be called once per time node, in increasing time. Length-gauge values are turned into
 * velocity-gauge ones at the surface by the phase exp(i q x A / hbar), and close finishes the file
 * or reports the failed write.
 */
#include "surface_record.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "atomic_units.h"
#include "equation_base.h"
#include "equation_pA.h"
#include "file_names.h"
#include "grid_parameters.h"
#include "messages.h"
#include "vector_potential.h"
#include "wavefunction.h"

using namespace atomic_units;

namespace {

// Seventeen significant digits are enough for every double to be read back to the same value.
constexpr int full_digits = 17;
// Points of each interpolation stencil: the value and slope arrays hold one weight per point.
constexpr int nodes = 6;
// Part of the largest |V| on the grid that the surfaces may still feel.
constexpr double potential_share = 0.1;

// Default stream precision; used only for the numbers quoted in error lines.
std::string number_text(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

}  // namespace

bool surface_record::stencil::place(double x, double xmin, double dx, int xdim) {
  const long double s = (static_cast<long double>(x) - xmin) / dx;  // 0 at node 1
  // Written as a negated range test so that a NaN position is refused too.
  if (!(s >= 0 && s <= xdim)) return false;
  const long double below = std::floor(s);
  // Three nodes at or below x and three above it.
  first = static_cast<int>(below) - 1;
  // With node 1 at s = 0, this needs s of at least 2 and floor(s) + 4 at most xdim; xdim = 100,
  // for instance, accepts s from 2 up to just below 97.
  if (first < 1 || first + nodes - 1 > xdim) return false;
  // u lies in [2, 3) with the stencil's nodes at u = 0..5; x exactly at s = 5 gives first = 4, u =
  // 2 and value[2] = 1, the weight of node 6.
  const long double u = s - (below - 2);  // position counted from the first node
  // Lagrange weights: value[m] is the product of (u - n)/(m - n) over the other nodes; slope[m] is
  // its derivative in u, the sum of the products that leave out one more factor, divided by dx to
  // give d/dx.
  for (int m = 0; m < nodes; ++m) {
    long double denominator = 1, product = 1, derivative = 0;
    for (int n = 0; n < nodes; ++n) {
      if (n == m) continue;
      denominator *= m - n;
      product *= u - n;
      long double others = 1;
      for (int l = 0; l < nodes; ++l)
        if (l != m && l != n) others *= u - l;
      derivative += others;
    }
    value[m] = static_cast<double>(product / denominator);
    slope[m] = static_cast<double>(derivative / denominator / dx);
  }
  return true;
}

std::complex<double> surface_record::stencil::at(const std::complex<double>* psi, const double* weights) const {
  std::complex<double> sum = 0;
  // psi is indexed by node number, so psi[first] is the node that grid.x(first) gives.
  for (int m = 0; m < nodes; ++m) sum += weights[m] * psi[first + m];
  return sum;
}

bool surface_record::surfaces_allowed(const wavefunction& wave, double R, stencil& left, stencil& right) {
  const grid_parameters& grid = wave.grid;
  const equation_base& equation = *wave.equation;
  const std::string where = "R=" + number_text(R);
  if (!left.place(-R, grid.xmin, grid.dx, grid.xdim()) || !right.place(R, grid.xmin, grid.dx, grid.xdim())) {
    error_line_with_file("Blad: powierzchnia " + where + " nie lezy wewnatrz sieci (potrzeba 3 wezlow za -R i za +R)",
                         wave.parameter_file_name);
    return false;
  }
  // The largest |V| over all nodes at tmin; when the potential is zero everywhere, felt is 0 as
  // well and the check passes.
  long double highest = 0;
  for (int i = 1; i <= grid.xdim(); ++i)
    highest = std::max(highest, std::fabs(equation.potential(static_cast<double>(grid.x(i)), grid.tmin)));
  const long double felt = std::max(std::fabs(equation.potential(-R, grid.tmin)), std::fabs(equation.potential(R, grid.tmin)));
  // A highest |V| of 2, for example, allows at most 0.2 at either surface.
  if (felt > potential_share * highest) {
    error_line_with_file("Blad: powierzchnia " + where + " lezy w zasiegu potencjalu wiazacego (|V|=" +
                             number_text(static_cast<double>(felt)) + ", dopuszczalne " +
                             number_text(static_cast<double>(potential_share * highest)) + ")",
                         wave.parameter_file_name);
    return false;
  }
  // The interpolation reads psi at each of the twelve stencil nodes, so each of them must have an
  // absorbing potential of exactly zero at tmin.
  for (const stencil* s : {&left, &right}) {
    for (int m = 0; m < nodes; ++m) {
      if (equation.absorbing_potential(static_cast<double>(grid.x(s->first + m)), grid.tmin) != 0.0) {
        error_line_with_file("Blad: powierzchnia " + where + " lezy w zasiegu potencjalu absorbujacego",
                             wave.parameter_file_name);
        return false;
      }
    }
  }
  return true;
}

surface_record::surface_record(const wavefunction& wave, double R)
    : equation_(*wave.equation),
      velocity_gauge_(dynamic_cast<const equation_pA*>(wave.equation.get()) != nullptr),
      integrated_(!velocity_gauge_ && wave.equation->pole_z_A != 1),
      R_(R),
      file_(file_name(surface_file_name)) {}

long double surface_record::rate(double t) const {
  // dA/dt of the recorded A: the field E(0,t) when A is its integral, otherwise the negated
  // vector_potential_field.
  return integrated_ ? equation_.field(0, t) : -vector_potential_field(equation_, 0, t);
}

void surface_record::advance_vector_potential(double t) {
  const long double now = t;
  const long double r = rate(t);
  const long double before = A_;
  // The first call sets A at the run's start (0 for an integrated A) and leaves the integral at 0;
  // time_ and rate_ then carry the previous node into the next call.
  if (!started_) {
    A_ = integrated_ ? 0 : vector_potential(equation_, 0, t);
    started_ = true;
  } else {
    const long double h = now - time_;
    if (integrated_) {
      const double middle = static_cast<double>(time_ + h / 2);
      // Simpson's rule over one interval, using rate_ at the previous node, the rate at the
      // midpoint and r at this node; a constant field E0 gives A += h E0 exactly.
      A_ += h / 6 * (rate_ + 4 * rate(middle) + r);  // Simpson
    } else {
      A_ = vector_potential(equation_, 0, t);
    }
    // Trapezoid with its end correction: fourth order like Simpson.
    integral_ += h / 2 * (before + A_) - h * h / 12 * (r - rate_);
  }
  time_ = now;
  rate_ = r;
}

bool surface_record::open(const wavefunction& wave, std::unique_ptr<surface_record>& record) {
  // The record is reset first, so it is empty on every return except the last one.
  record.reset();
  const double R = wave.powierzchnia_R;
  if (R == 0 || !wave.equation) return true;
  stencil left, right;
  if (!surfaces_allowed(wave, R, left, right)) return false;
  std::unique_ptr<surface_record> opened(new surface_record(wave, R));
  opened->left_ = left;
  opened->right_ = right;
  std::ostringstream header;
  header << "#Zapis na powierzchniach x=-R i x=+R (" << wave.equation->label << "), R=" << R
         << ", psi w cechowaniu pA, unormowana do sumy\n#";
  wave.grid.write_summary_line(header);
  header << "#\n#t  A(t)  calka A dt  Re psi(-R)  Im psi(-R)  Re dpsi/dx(-R)  Im dpsi/dx(-R)"
            "  Re psi(R)  Im psi(R)  Re dpsi/dx(R)  Im dpsi/dx(R)\n";
  opened->file_ << header.str();
  // The time node current at opening gets its line at once, which also starts the A integration at
  // that node.
  opened->write(wave);
  record = std::move(opened);
  return true;
}

void surface_record::write(const wavefunction& wave) {
  // A is advanced to this node's time before any column is written.
  const double t = static_cast<double>(wave.grid.t(wave.step));
  advance_vector_potential(t);
  const double A = static_cast<double>(A_);
  file_.number(t, full_digits) << "  ";
  file_.number(A, full_digits) << "  ";
  file_.number(static_cast<double>(integral_), full_digits);
  const std::complex<double>* psi = wave.psi.get();
  for (const auto& [s, x] : {std::pair{&left_, -R_}, std::pair{&right_, R_}}) {
    std::complex<double> value = s->at(psi, s->value), slope = s->at(psi, s->slope);
    if (!velocity_gauge_) {
      // psi_V = exp(i q x A) psi_L
      const std::complex<double> phase = std::polar(1.0, charge * x * A / hbar);
      // The slope takes in the phase's derivative, i q A / hbar times psi, and needs the value
      // before the value itself is turned on the next line.
      slope = phase * (slope + i_unit * (charge * A / hbar) * value);
      value = phase * value;
    }
    for (const double v : {value.real(), value.imag(), slope.real(), slope.imag()}) {
      file_ << "  ";
      file_.number(v, full_digits);
    }
  }
  file_ << "\n";
}

bool surface_record::close(const wavefunction& wave) {
  // A true result from the file's close means the file is in place under its name.
  if (file_.close()) return true;
  wave.report_write_failure(file_name(surface_file_name));
  return false;
}
