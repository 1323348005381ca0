# potential.png: V(x) + Re U_abs(x) and Im U_abs(x). ARG5 v(x).dat.
set title ARG2 noenhanced
set xlabel "x [j.a.]"
set ylabel "V(x) + Re U_{abs}(x) [j.a.]" enhanced
set y2label "Im U_{abs}(x) [j.a.]" enhanced
set ytics nomirror; set y2tics
plot ARG5 using 1:($2 + $3) with lines linewidth 2 title "V(x) + Re U_abs(x)", \
     ARG5 using 1:4 axes x1y2 with lines linewidth 2 dashtype 2 title "Im U_abs(x)"
