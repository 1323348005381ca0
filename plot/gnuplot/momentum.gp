# momentum.png: |psi(k)|^2 on a log scale. ARG5 a table of k and |psi(k)|^2.
set title ARG2 noenhanced
stats ARG5 using 2 nooutput
top = STATS_max > 0 ? STATS_max : 1
set logscale y
set yrange [top * 1e-12 : top * 3]
set format y "10^{%L}"
set xlabel "k [j.a.]"
set ylabel "|ψ(k)|² [j.a.]"
plot ARG5 using 1:($2 > top * 1e-12 ? $2 : top * 1e-12) with lines linewidth 1.5 notitle
