// Photoelectron amplitudes by the surface-flux method in one dimension.
//
// Beyond the surface x_s (= +R for electrons leaving to the right, -R to
// the left) the electron moves in the pulse's vector potential A(t) and in
// the potential V_s the surface feels, taken as constant beyond it. There
// the Volkov waves of canonical momentum k,
//   chi_k(x,t) = exp(i k x - i Phi_k(t)),
//   Phi_k(t) = k^2 t/2 - q k (integral of A) + (integral of q^2 A^2/2) + V_s t,
// solve the velocity gauge's equation i dpsi/dt = (p - q A)^2/2 psi + V_s psi.
// The amplitude of chi_k in the wavefunction beyond the surface at the end
// of the record is the time integral of the flux through the surface,
//   b(k) = +- integral dt exp(i Phi_k(t) - i k x_s)
//             [(k/2 - q A) psi(x_s,t) - (i/2) dpsi/dx(x_s,t)],
// and dP/dk = |b(k)|^2 / (2 pi) for psi normalised over x. The sign and the
// factor exp(-i k x_s) do not change |b|.
#pragma once

#include <complex>
#include <vector>

#include "surface_series.h"

enum class surface_side { left, right };

// Weights of the time integral at the record's nodes: the trapezoid rule up
// to the node nearest end_time, the last `taper` of it faded out by cos^2.
std::vector<double> time_integral_weights(const surface_series& series, double end_time, double taper);

// The fade when none is asked for: one period of the field, 2 pi / w, but
// at most half of the integral's span. A wave still crossing the surface
// when the integral ends sharply rings into every energy, falling only as
// 1/E, and would bury the rescattering plateau; a period's fade removes
// the ringing and moves the spectrum below 2 Up by well under a percent.
double default_taper(double w, double span);

// |b(k)|^2 / (2 pi) for each canonical momentum k through the surface of
// one side; psi in the record is normalised to a plain sum, so dx converts
// it. V_s is the potential at the surface.
std::vector<double> momentum_density(const surface_series& series, surface_side side, const std::vector<double>& weights,
                                     double dx, double V_s, const std::vector<double>& k);
