# snapshot-NNNNN.png: |psi(x)|^2 of one plot file (ARG5), over the
# potential of v(x).dat (ARG6) when given.
set title ARG2 noenhanced
stats ARG5 using 1 nooutput
dx = STATS_records > 1 ? (STATS_max - STATS_min) / (STATS_records - 1) : 1
set xlabel "x [j.a.]"
set ylabel "|ψ(x)|² [j.a.]"
set ytics nomirror
if (strlen(ARG6) > 0) {
  set y2label "V(x) + Re U_{abs}(x) [j.a.]" enhanced
  set y2tics
  plot ARG5 using 1:($2 / dx**2) with lines linewidth 2 title "|ψ(x)|²", \
       ARG6 using 1:($2 + $3) axes x1y2 with lines linewidth 1.5 dashtype 2 title "V(x) + Re U_abs(x)"
} else {
  plot ARG5 using 1:($2 / dx**2) with lines linewidth 2 title "|ψ(x)|²"
}
