# timed.png: the norm, |<0|t>|^2, <x> and, when the run projected on a
# file, |<file|t>|^2 against t. ARG5 the number of columns, ARG6 1d-timed.dat.
file = ARG6
projection = (int(ARG5) >= 5)
panels = projection ? 4 : 3
top = 0.92; bottom = 0.08; height = (top - bottom) / panels; gap = 0.012
set multiplot title ARG2 noenhanced
set lmargin at screen 0.11; set rmargin at screen 0.96
set format y "%.6g"
set xlabel ""; set format x ""
set tmargin at screen top; set bmargin at screen top - height + gap
set ylabel "norma"
plot file using 1:2 with lines linewidth 2 notitle
set tmargin at screen top - height - gap; set bmargin at screen top - 2 * height + gap
set ylabel "|<0|t>|²" noenhanced
plot file using 1:(projection ? $4 : $3) with lines linewidth 2 linecolor 2 notitle
set tmargin at screen top - 2 * height - gap; set bmargin at screen top - 3 * height + (projection ? gap : 0)
if (!projection) { set xlabel "t [j.a.]"; set format x "%g" }
set ylabel "<x> [j.a.]" noenhanced
plot file using 1:(projection ? $5 : $4) with lines linewidth 2 linecolor 3 notitle
if (projection) {
  set tmargin at screen top - 3 * height - gap; set bmargin at screen bottom
  set xlabel "t [j.a.]"; set format x "%g"
  set ylabel "|<plik|t>|²" noenhanced
  plot file using 1:3 with lines linewidth 2 linecolor 4 notitle
}
unset multiplot
