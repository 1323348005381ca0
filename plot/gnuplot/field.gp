# field.png: E(0,t) and the envelope f(t). ARG5 e(t).dat.
set title ARG2 noenhanced
set xlabel "t [j.a.]"
set ylabel "E(0,t) [j.a.]"
set y2label "f(t)"
set ytics nomirror; set y2tics
plot ARG5 using 1:2 with lines linewidth 1.5 title "E(0,t)", \
     ARG5 using 1:3 axes x1y2 with lines linewidth 2 dashtype 2 title "f(t)"
