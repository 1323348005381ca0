// The surface record of a run ("1d-surface.dat") for photoelectron spectra
// by the surface-flux method: at every time node the wavefunction and its
// slope at the two surfaces x = -R and x = +R, with the vector potential
// A(t) and its time integral, 17 significant digits.
//
// The record always holds the velocity-gauge wavefunction of the pulse
// whose vector potential is in its A column, so that the spectrum needs
// one formula for both gauges. A velocity-gauge run records its own psi and
// A(0,t). A length-gauge run is transformed at the surfaces,
//   psi_V = exp(i q x A) psi_L,  dpsi_V/dx = exp(i q x A) (dpsi_L/dx + i q A psi_L),
// with the A for which the run's potential energy is -q x (-dA/dt): the
// vector potential itself when the pulse is defined by it (pole_z_A), and
// otherwise A(t) = integral of E(0,t') dt' from the start of the run (the
// energy there is +q x E).
//
// Values between the grid's nodes come from the polynomial through the six
// nearest nodes: the value to sixth and the slope to fifth order in dx.
// Like every wavefunction of the core, psi is normalised to a plain sum of
// squares 1: divide by sqrt(dx) for the density normalised over x.
#pragma once

#include <complex>
#include <memory>
#include <string>

#include "run_record.h"
#include "text_file.h"

class equation_base;
class wavefunction;

class surface_record : public run_record {
 public:
  // When the wavefunction's powierzchnia_R is non-zero: checks that both
  // surfaces lie inside the grid (three nodes beyond them at least),
  // outside the binding potential's range (|V(+-R)| at most a tenth of the
  // largest |V| on the grid) and where the absorber is zero; creates the
  // file and writes its header and the current time node's line. Returns
  // false after an error line when R is refused or the file cannot be
  // created; record stays empty when R is 0.
  static bool open(const wavefunction& wave, std::unique_ptr<surface_record>& record);
  // The line of the wavefunction's current time node.
  void write(const wavefunction& wave) override;
  // Puts the file under its name; a failure gets its error line (unless one
  // was printed already) and marks the run's write_failed.
  bool close(const wavefunction& wave) override;

  // Interpolation of psi and dpsi/dx at one point from six nodes.
  struct stencil {
    int first = 0;  // index of the first node
    double value[6] = {}, slope[6] = {};
    // False when the six nodes do not fit into 1..xdim.
    bool place(double x, double xmin, double dx, int xdim);
    std::complex<double> at(const std::complex<double>* psi, const double* weights) const;
  };

 private:
  surface_record(const wavefunction& wave, double R);
  static bool surfaces_allowed(const wavefunction& wave, double R, stencil& left, stencil& right);
  // A and dA/dt of the record at time t (see above).
  void advance_vector_potential(double t);
  long double rate(double t) const;

  const equation_base& equation_;
  bool velocity_gauge_;
  bool integrated_;  // A from the integral of the field
  double R_;
  stencil left_, right_;
  long double time_ = 0, A_ = 0, rate_ = 0, integral_ = 0;
  bool started_ = false;
  text_file file_;
};
