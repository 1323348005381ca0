# populations.png: |<n|t>|^2 of the grid's lowest eigenstates against t.
# ARG5 the number of columns (t first), ARG6 1d-populations.dat.
set title ARG2 noenhanced
set xlabel "t [j.a.]"
set ylabel "|<n|t>|²" noenhanced
set key outside right top
set yrange [0:*]
plot for [c = 2:int(ARG5)] ARG6 using 1:c with lines linewidth 2 title sprintf("n = %d", c - 1)
