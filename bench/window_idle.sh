#!/usr/bin/env bash
# The window at rest and at work, measured under a private X server (Xvfb):
#   - idle at the design screen: processor time and wake-ups a second over 10 s, and the
#     resident memory;
#   - the CGA cloth picture of a full design drawn in the window (NPLORES), timed.
# Usage: bench/window_idle.sh [BUILD-DIR]   (default build/, a Release build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build}" && pwd)/bin
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
cp "$root/data/LOGO.HQW" "$work/"
cd "$work"

display=:$((150 + $$ % 50))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
sleep 1
export DISPLAY=$display

# Sums a field of every thread's status file.
switches() {
    local total=0 n
    for f in /proc/"$1"/task/*/status; do
        n=$(awk '/^(voluntary|nonvoluntary)_ctxt_switches/ {s += $2} END {print s}' "$f")
        total=$((total + n))
    done
    echo "$total"
}
cpu_ticks() { awk '{print $14 + $15}' /proc/"$1"/stat; }

# Idle at the design screen: the two title pages pass by themselves after 5 s each.
NEEDLEPAD_HOST=sdl "$bin/NPCOLOR" >/dev/null 2>&1 &
pid=$!
sleep 13
s0=$(switches $pid); c0=$(cpu_ticks $pid)
sleep 10
s1=$(switches $pid); c1=$(cpu_ticks $pid)
hz=$(getconf CLK_TCK)
rss=$(awk '/^VmRSS/ {print $2}' /proc/$pid/status)
echo "idle window: $(( (s1 - s0) / 10 )) wake-ups/s, CPU $(echo "scale=2; 100 * ($c1 - $c0) / $hz / 10" | bc) %, resident ${rss} kB"
kill $pid

# The CGA cloth picture of a full design: the whole grid painted and saved, loaded, then T.
printf 'key Space\nkey Space\nkey b\nkey y\nkey S\ntype FULL\nkey Enter\nkey Esc\nkey y\n' >paint.txt
NEEDLEPAD_HOST=headless NEEDLEPAD_SCRIPT=paint.txt "$bin/NPCOLOR" >/dev/null
cat >cloth.txt <<'SCRIPT'
key Space
key Space
key L
key Enter
key t
SCRIPT
start=$(date +%s.%N)
NEEDLEPAD_HOST=sdl NEEDLEPAD_ADAPTER=cga NEEDLEPAD_SCRIPT=cloth.txt "$bin/NPLORES" >/dev/null 2>&1 || true
end=$(date +%s.%N)
echo "CGA cloth picture of a full design in the window, with start-up and load: $(echo "$end - $start" | bc) s"
