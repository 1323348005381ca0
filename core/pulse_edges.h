// The shape shared by the trapezoid and the sine-squared envelope, and by
// their slopes: a rising edge over (0, T1], a plateau up to T1 + T2, a
// falling edge up to 2 T1 + T2 and nothing outside. Only reachable edges are
// evaluated, so edges that divide by T1 are safe with T1 = 0.
#pragma once

template <class Rise, class Fall>
long double pulse_edges(long double t, long double T1, long double T2, long double plateau, Rise rise, Fall fall) {
  if (t <= 0) return 0;
  if (t <= T1) return rise(t);
  if (t <= T1 + T2) return plateau;
  if (t <= 2 * T1 + T2) return fall(t);
  return 0;
}
