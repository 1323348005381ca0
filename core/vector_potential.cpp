#include "vector_potential.h"

#include <cmath>

#include "equation_base.h"
#include "pulse_edges.h"

long double envelope_slope(const equation_base& e, double time) {
  const long double t = time, T1 = e.T1, T2 = e.T2;
  switch (e.typ_obwiedni) {
    case trapezoid_envelope:
      return pulse_edges(t, T1, T2, 0, [&](long double) { return 1 / T1; }, [&](long double) { return -1 / T1; });
    case sine_squared_envelope: {
      // d/dt sin^2(u) = sin(2u) du/dt with u = (pi/2) s / T1.
      const long double rate = static_cast<long double>(atomic_units::pi) / (2 * T1);
      return pulse_edges(
          t, T1, T2, 0, [&](long double s) { return rate * std::sin(2 * rate * s); },
          [&](long double s) { return rate * std::sin(2 * rate * (s - T2)); });
    }
    case exponential_envelope:
      if (T1 == 0) return 0;
      return 4 * (2 * std::exp(-2 * t / T1) - std::exp(-t / T1)) / T1;
    default: return 0;  // rectangle, pulse train (jumps only), unknown kinds
  }
}

long double vector_potential(const equation_base& e, double x, double time) {
  const long double t = time;
  // Without a carrier frequency the field is static in time: its integral
  // grows linearly and the envelope plays no part.
  if (e.w == 0) return -e.Ec * t - e.Eo * t * std::cos(e.phi - e.k * static_cast<long double>(x));
  return -e.Ec * t - (e.Eo / static_cast<long double>(e.w)) * e.envelope(time) * std::sin(e.carrier().phase(x, time));
}

long double vector_potential_field(const equation_base& e, double x, double time) {
  const long double t = time;
  if (e.w == 0) return e.Ec + e.Eo * std::cos(e.phi - e.k * static_cast<long double>(x));
  // d(phase)/dt = w + 2 w2 t + w3 w4 cos(w4 t)
  const long double phase = e.carrier().phase(x, time);
  const long double phase_rate = e.w + 2 * e.w2 * t + e.w3 * e.w4 * std::cos(e.w4 * t);
  const long double amplitude = e.Eo / static_cast<long double>(e.w);
  return e.Ec + amplitude * (envelope_slope(e, time) * std::sin(phase) + e.envelope(time) * std::cos(phase) * phase_rate);
}
