#!/usr/bin/env bash
# End-to-end time of mirelo-photoelectrons on a surface record of 10^5 time
# nodes (synthetic: a pulse of A over the first half, outgoing waves of two
# energies at both surfaces) for 1000 energies: reading, the time integral on
# both sides, photoelectrons.dat and photoelectrons.png. Target: under a
# second. Then the cost of the record in a run at 4096 points: mirelo with
# and without the surfaces. Target: at most 5 % more.
set -euo pipefail
source "$(dirname "$0")/scratch_folder.bash"
program="$build_dir/photoelectrons/mirelo-photoelectrons"
mirelo="$build_dir/console/mirelo"
require_program "$program"
printf '1\n1000 -99.9 99.9\n99999 0 0.05\n' > 1d-grid.par
printf '1\n2 -1 1.4142135623730951\n0 0.0534 0.057 0 0\n0 0 0\n2 220.4 0\n0\n1 1 10\n0 1 1\n0\n0 0\n0\nbrak brak 1\n' > 1d-eq.par
printf '1\n3 brak\n0 1 0 1\n0 0 0 0\n0\n0 brak\n0 40\n' > 1d-psi.par
awk 'BEGIN {
  print "#zapis"; print "#"; print "#"; print "#t ...";
  w = 0.057; S = 0; Aold = 0
  for (j = 0; j < 100000; ++j) {
    t = j * 0.05
    A = t < 2500 ? 0.9 * sin(w * t) * sin(3.14159265 * t / 2500) ^ 2 : 0
    if (j > 0) S += 0.025 * (A + Aold); Aold = A
    re = 1e-3 * cos(0.4 * t) + 3e-4 * cos(1.3 * t); im = -1e-3 * sin(0.4 * t) - 3e-4 * sin(1.3 * t)
    printf "%.17g  %.17g  %.17g  %.17g  %.17g  %.17g  %.17g  %.17g  %.17g  %.17g  %.17g\n",
      t, A, S, re, -im, 0.5 * im, 0.5 * re, re, im, -0.9 * im, 0.9 * re
  }
}' > 1d-surface.dat
echo "1d-surface.dat: $(wc -l < 1d-surface.dat) lines, $(du -m 1d-surface.dat | cut -f1) MB"
# Real and processor time: on a shared machine the first says little.
TIMEFORMAT='%R s real, %U s user + %S s system'
for run in 1 2 3; do
  echo -n "mirelo-photoelectrons, 10^5 time nodes, 1000 energies, run $run: "
  { time "$program" --ip 0.5 --emin 0.002 --de 0.002 --emax 2 > /dev/null; } 2>&1
done

[ -x "$mirelo" ] || exit 0
printf '1\n4096 -204.75 204.75\n4000 0 0.05\n' > 1d-grid.par
for R in 0 40; do
  printf '1\n3 brak\n0 1 0 1\n0 0 0 0\n0\n0 brak\n0 %s\n' "$R" > 1d-psi.par
  best=1000
  for run in 1 2 3; do
    start=$(date +%s.%N)
    "$mirelo" -s2 > /dev/null
    end=$(date +%s.%N)
    best=$(awk -v a="$start" -v b="$end" -v c="$best" 'BEGIN { d = b - a; print (d < c ? d : c) }')
  done
  echo "mirelo, 4096 points, 4000 steps, powierzchnia_R $R: best of 3 $best s"
done
