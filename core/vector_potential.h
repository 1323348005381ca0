// The vector potential of the velocity gauge, and the field that follows
// from it exactly. With pole_z_A switched on, A(x,t) is the definition of
// the pulse in both gauges: the velocity gauge propagates with it, the
// length gauge with E = -dA/dt, envelope and chirp derivatives included.
#pragma once

class equation_base;

// A(x,t): for w != 0, -Ec t - (Eo/w) f(t) sin(phase(x,t)); for w = 0,
// -Ec t - Eo t cos(phi - k x) (no envelope then).
long double vector_potential(const equation_base& equation, double x, double t);
// -dA/dt at (x,t), differentiated term by term.
long double vector_potential_field(const equation_base& equation, double x, double t);
// df/dt of the envelope; 0 where f is constant or jumps (the pulse train).
long double envelope_slope(const equation_base& equation, double t);
