#!/bin/sh
# Builds the fuzz targets with clang in a build folder of their own and runs them for a
# bounded time on a copy of their seed corpus (the seeds themselves are never changed).
# Findings are kept in the build folder's fuzz-artifacts/, each prefixed with its target.
#
#   tools/fuzz.sh TARGET SECONDS   one target: reader, loadpat, logo, script or macro
#   tools/fuzz.sh all SECONDS      each target in turn, SECONDS each
#   tools/fuzz.sh                  each target in turn, NEEDLEPAD_FUZZ_SECONDS shared out
#
#   NEEDLEPAD_FUZZ_BUILD    build folder        (default: build-fuzz in the source tree)
#   NEEDLEPAD_FUZZ_SECONDS  total time without arguments (default: 60)
#   NEEDLEPAD_FUZZ_JOBS     parallel compiles   (default: 2)
# The last lines of each run (executions a second, coverage) are printed as it ends.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${NEEDLEPAD_FUZZ_BUILD:-$root/build-fuzz}
jobs=${NEEDLEPAD_FUZZ_JOBS:-2}
targets="reader loadpat logo script macro"

if [ $# -eq 0 ]; then
    which=all
    total=${NEEDLEPAD_FUZZ_SECONDS:-60}
    seconds=$((total / 5))
    [ "$seconds" -ge 1 ] || seconds=1
else
    which=$1
    seconds=${2:-60}
fi
case " $targets all " in
*" $which "*) ;;
*)
    echo "usage: tools/fuzz.sh [reader|loadpat|logo|script|macro|all] [SECONDS]" >&2
    exit 2
    ;;
esac
[ "$which" = all ] && run_list=$targets || run_list=$which

cmake -S "$root" -B "$build" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DNEEDLEPAD_FUZZ=ON -DNEEDLEPAD_SANITIZE=ON \
    -DNEEDLEPAD_TESTS=OFF -DNEEDLEPAD_BENCH=OFF >/dev/null
for t in $run_list; do
    cmake --build "$build" --target "${t}_fuzz" -j"$jobs"
done

seeds_of() {
    case $1 in
    reader | loadpat) echo "$root/tests/fuzz/corpus" ;;
    *) echo "$root/tests/fuzz/seeds/$1" ;;
    esac
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/fuzz-artifacts"
status=0
for t in $run_list; do
    mkdir -p "$work/$t"
    cp "$(seeds_of "$t")"/* "$work/$t"/
    dict=""
    case $t in reader | loadpat | logo) dict="-dict=$root/tests/fuzz/pattern.dict" ;; esac
    echo "== $t: $seconds s"
    # shellcheck disable=SC2086
    if ! "$build/bin/${t}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 $dict -artifact_prefix="$build/fuzz-artifacts/$t-" \
        "$work/$t" >"$work/$t.log" 2>&1; then
        status=1
    fi
    grep -E "^#[0-9]+.*(DONE|pulse|NEW)" "$work/$t.log" | tail -1
    grep -E "stat::number_of_executed_units|stat::average_exec_per_sec|ERROR|SUMMARY|fuzz target:" \
        "$work/$t.log" || true
    [ $status -eq 0 ] || tail -40 "$work/$t.log"
done
exit $status
