#!/usr/bin/env bash
# A sweep on a real one-node Slurm cluster: munged, slurmctld and slurmd are
# started from a configuration in a temporary folder (no systemd), a sweep of
# three runs goes in as one job array capped at two tasks (so two runs share
# a task), sbatch --wait runs it, and gather must find all three finished.
# The results folder has a blank in its name, as the script's directives
# must survive.
# The daemons listen on 127.0.0.1, so that nothing depends on the host's
# name resolving. Every Slurm client call is bounded by a timeout and the
# daemons' processes are watched while waiting: a daemon that ends, or a
# node that is not idle within 30 s, ends the test at once with the daemons'
# last log lines. The daemons are stopped by their process ids. Exit 77
# (skipped, with the reason) when not root, when Slurm, munge or gnuplot are
# not installed, or when no cgroup file system is mounted (slurmd cannot
# start).
set -u
sweep=$1
mirelo=$2

skip() {
  echo "SKIPPED: $*"
  exit 77
}
[ "$(id -u)" -eq 0 ] || skip "starting munged, slurmctld and slurmd needs root"
for tool in munged slurmctld slurmd sbatch scontrol sinfo timeout; do
  command -v "$tool" >/dev/null || skip "$tool is missing (Debian packages slurm-wlm and munge)"
done
command -v gnuplot >/dev/null || skip "gnuplot is missing (Debian package gnuplot-nox), which gather draws with"
# slurmd loads its cgroup plugin whatever the configuration says.
awk '($2 == "/sys/fs/cgroup" || index($2, "/sys/fs/cgroup/") == 1) && ($3 == "cgroup" || $3 == "cgroup2") { found = 1 }
     END { exit !found }' /proc/mounts ||
  skip "no cgroup file system is mounted on /sys/fs/cgroup, and slurmd cannot run without one"

work=$(mktemp -d /tmp/sweep-slurm-XXXXXX)
chmod 700 "$work"
pids=()
names=()
stop_daemons() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
  done
}
finish() {
  stop_daemons
  rm -rf "$work"
}
trap finish EXIT
# The last lines of every daemon's log; standard error stands in for a log
# that a daemon ended before writing.
fail() {
  echo "FAILED: $*"
  for name in munged slurmctld slurmd; do
    for log in "$work/$name.log" "$work/$name.err"; do
      [ -s "$log" ] || continue
      echo "== ${log##*/}"
      tail -n 20 "$log"
      break
    done
  done
  exit 1
}
# start NAME COMMAND...: a daemon in the foreground of a background job,
# its standard error kept beside its log.
start() {
  local name=$1
  shift
  "$@" 2>"$work/$name.err" &
  pids+=($!)
  names+=("$name")
}
# Fails at once when one of the daemons has ended.
check_daemons() {
  local index
  for index in "${!pids[@]}"; do
    kill -0 "${pids[index]}" 2>/dev/null || fail "${names[index]} ended (see its log below)"
  done
}

host=$(hostname -s)
port=$((20000 + RANDOM % 20000))
mkdir -p "$work/munge" "$work/state" "$work/spool"
chmod 700 "$work/munge"
dd if=/dev/urandom of="$work/munge/munge.key" bs=1024 count=1 status=none
chmod 400 "$work/munge/munge.key"
start munged munged -F --force --key-file="$work/munge/munge.key" --socket="$work/munge/munge.socket" \
  --pid-file="$work/munge/munged.pid" --log-file="$work/munged.log" --seed-file="$work/munge/seed"

cat > "$work/slurm.conf" <<CONF
ClusterName=sweeptest
SlurmctldHost=$host(127.0.0.1)
SlurmUser=root
SlurmdUser=root
SlurmctldPort=$port
SlurmdPort=$((port + 1))
AuthType=auth/munge
CredType=cred/munge
AuthInfo=socket=$work/munge/munge.socket
StateSaveLocation=$work/state
SlurmdSpoolDir=$work/spool
SlurmctldPidFile=$work/slurmctld.pid
SlurmdPidFile=$work/slurmd.pid
SlurmctldLogFile=$work/slurmctld.log
SlurmdLogFile=$work/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SelectType=select/cons_tres
SelectTypeParameters=CR_Core
SchedulerType=sched/builtin
MaxArraySize=2
ReturnToService=2
MpiDefault=none
MessageTimeout=5
JobCompType=jobcomp/none
AccountingStorageType=accounting_storage/none
JobAcctGatherType=jobacct_gather/none
NodeName=$host NodeAddr=127.0.0.1 CPUs=$(nproc) State=UNKNOWN
PartitionName=sweep Nodes=$host Default=YES MaxTime=INFINITE State=UP
CONF
export SLURM_CONF="$work/slurm.conf"

for _ in $(seq 50); do [ -S "$work/munge/munge.socket" ] && break; check_daemons; sleep 0.1; done
[ -S "$work/munge/munge.socket" ] || fail "munged did not start"
start slurmctld slurmctld -D -i -f "$SLURM_CONF"
start slurmd slurmd -D -f "$SLURM_CONF"
state=""
waited_from=$SECONDS
while [ "$state" != idle ]; do
  check_daemons
  ((SECONDS - waited_from < 30)) || fail "the node did not become idle within 30 s (state: ${state:-none})"
  sleep 0.3
  state=$(timeout 5 sinfo -h -n "$host" -o %t 2>/dev/null)
done

mkdir "$work/base"
printf '1\n32  -8  8\n10  0  0.01\n' > "$work/base/1d-grid.par"
printf '1\n1  -1  2\n0  0.1  0.5  0  0\n0  0  0\n0  0  0\n0\n0  0  0\n0  1  1\n0\n0  0\n' > "$work/base/1d-eq.par"
printf '1\n1  brak\n0  0.5  0  1\n0  0  0  0\n0\n0  brak\n' > "$work/base/1d-psi.par"
"$sweep" make "$work/base" "$work/out dir" Eo=0.05,0.1,0.2 || fail "mirelo-sweep make"
MIRELO="$mirelo" timeout 30 "$sweep" slurm "$work/out dir" --partition sweep --time 5 || fail "mirelo-sweep slurm"
grep -q -- '^#SBATCH --array=0-1$' "$work/out dir/sweep.sbatch" || fail "three runs are not packed into two tasks"
grep -q '^runs_per_task=2$' "$work/out dir/sweep.sbatch" || fail "two runs per task expected"
# sbatch --wait in the background, so that the daemons are watched meanwhile.
(cd "$work" && exec timeout 120 sbatch --wait "$work/out dir/sweep.sbatch") &
batch=$!
while kill -0 "$batch" 2>/dev/null; do
  check_daemons
  sleep 0.5
done
wait "$batch" || fail "sbatch --wait"
"$sweep" gather "$work/out dir" || fail "mirelo-sweep gather"
rows=$(grep -vc '^#' "$work/out dir/summary.dat")
[ "$rows" -eq 3 ] || fail "summary.dat holds $rows runs instead of 3"
awk '!/^#/ && $NF != 0 { bad = 1 } END { exit bad }' "$work/out dir/summary.dat" || fail "a run did not end with status 0"
# Nothing is left to submit once every run has finished.
timeout 30 "$sweep" slurm "$work/out dir" | grep -q 'Wszystkie przebiegi' || fail "finished runs were submitted again"
echo "PASSED: three runs in a two-task array on a one-node Slurm cluster, into a folder with a blank"
