# carpet.png: |psi(x,t)|^2 as a colour map. ARG5 blocks of x, t, |psi(x,t)|^2.
set title ARG2 noenhanced
stats ARG5 using 3 nooutput
top = STATS_max > 0 ? STATS_max : 1
floor = top * 1e-8
set view map
set pm3d map corners2color c1
set logscale cb
set cbrange [floor : top]
set format cb "10^{%L}"
set palette defined (0 '#000004', 1 '#3b0f70', 2 '#8c2981', 3 '#de4968', 4 '#fe9f6d', 5 '#fcfdbf')
set xlabel "x [j.a.]"
set ylabel "t [j.a.]"
set cblabel "|ψ(x,t)|² [j.a.]"
set autoscale yfix
set lmargin at screen 0.08; set rmargin at screen 0.86
set tmargin at screen 0.92; set bmargin at screen 0.1
unset grid
splot ARG5 using 1:2:($3 > floor ? $3 : floor) with pm3d notitle
