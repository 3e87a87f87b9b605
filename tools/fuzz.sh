#!/bin/sh
# Builds the fuzz targets with clang in a build folder of their own and runs them for a
# bounded time on a copy of their seed corpus (the seeds themselves are never changed).
# Findings are kept in the build folder's fuzz-artifacts/, each prefixed with its target.
#
#   tools/fuzz.sh TARGET SECONDS   one target: reader, reader_asan, loadpat, logo, script, macro
#   tools/fuzz.sh all SECONDS      each target in turn, SECONDS each
#   tools/fuzz.sh                  each target in turn, NEEDLEPAD_FUZZ_SECONDS shared out
#
# Every target is built with AddressSanitizer and UndefinedBehaviorSanitizer except `reader`,
# the pattern reader alone, which is built (in the build folder's ubsan/) with UBSan and the
# standard library's index checks (_GLIBCXX_ASSERTIONS) but without ASan, several times faster.
# It then finds crashes, undefined behaviour, an index past the end of a std::array, string or
# vector, and wrong cells or counts (its grid check), but not a stray read or write through a
# raw pointer or a use after free: those only `reader_asan`, the same target with ASan, finds.
# Both run when every target runs.
#
#   NEEDLEPAD_FUZZ_BUILD    build folder        (default: build-fuzz in the source tree)
#   NEEDLEPAD_FUZZ_SECONDS  total time without arguments (default: 60)
#   NEEDLEPAD_FUZZ_JOBS     parallel compiles   (default: 2)
# The last lines of each run (executions a second, coverage) are printed as it ends.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${NEEDLEPAD_FUZZ_BUILD:-$root/build-fuzz}
jobs=${NEEDLEPAD_FUZZ_JOBS:-2}
targets="reader reader_asan loadpat logo script macro"

if [ $# -eq 0 ]; then
    which=all
    total=${NEEDLEPAD_FUZZ_SECONDS:-60}
    seconds=$((total / 6))
    [ "$seconds" -ge 1 ] || seconds=1
else
    which=$1
    seconds=${2:-60}
fi
case " $targets all " in
*" $which "*) ;;
*)
    echo "usage: tools/fuzz.sh [reader|reader_asan|loadpat|logo|script|macro|all] [SECONDS]" >&2
    exit 2
    ;;
esac
[ "$which" = all ] && run_list=$targets || run_list=$which

# The build folder of a target and its program there.
build_of() {
    case $1 in
    reader) echo "$build/ubsan" ;;
    *) echo "$build" ;;
    esac
}
program_of() {
    case $1 in
    reader_asan) echo "$(build_of "$1")/bin/reader_fuzz" ;;
    *) echo "$(build_of "$1")/bin/${1}_fuzz" ;;
    esac
}

configure() {  # configure DIR SANITIZERS CXXFLAGS
    cmake -S "$root" -B "$1" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$3" \
        -DNEEDLEPAD_FUZZ=ON -DNEEDLEPAD_SANITIZE=ON -DNEEDLEPAD_SANITIZERS="$2" \
        -DNEEDLEPAD_TESTS=OFF -DNEEDLEPAD_BENCH=OFF >/dev/null
}
for t in $run_list; do
    dir=$(build_of "$t")
    if [ "$dir" = "$build" ]; then
        configure "$dir" address,undefined ""
    else
        # Without ASan, the standard library checks every index into its containers.
        configure "$dir" undefined -D_GLIBCXX_ASSERTIONS
    fi
    cmake --build "$dir" --target "$(basename "$(program_of "$t")")" -j"$jobs"
done

seeds_of() {
    case $1 in
    reader | reader_asan | loadpat) echo "$root/tests/fuzz/corpus" ;;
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
    case $t in reader | reader_asan | loadpat | logo) dict="-dict=$root/tests/fuzz/pattern.dict" ;; esac
    echo "== $t: $seconds s"
    # shellcheck disable=SC2086
    if ! "$(program_of "$t")" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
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
