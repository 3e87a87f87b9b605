#!/bin/sh
# Builds the pattern loader's fuzz target with clang in a build folder of its own and runs it
# for a bounded time on a copy of the corpus of pattern files (the corpus itself is never
# changed). Findings are kept in the build folder's fuzz-artifacts/.
#
#   NEEDLEPAD_FUZZ_BUILD    build folder        (default: build-fuzz in the source tree)
#   NEEDLEPAD_FUZZ_SECONDS  fuzzing time        (default: 60)
#   NEEDLEPAD_FUZZ_JOBS     parallel compiles   (default: 2)
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${NEEDLEPAD_FUZZ_BUILD:-$root/build-fuzz}
seconds=${NEEDLEPAD_FUZZ_SECONDS:-60}
jobs=${NEEDLEPAD_FUZZ_JOBS:-2}

cmake -S "$root" -B "$build" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DNEEDLEPAD_FUZZ=ON -DNEEDLEPAD_SANITIZE=ON \
    -DNEEDLEPAD_TESTS=OFF -DNEEDLEPAD_BENCH=OFF
cmake --build "$build" --target pattern_fuzz -j"$jobs"

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp "$root"/tests/fuzz/corpus/* "$corpus"/
mkdir -p "$build/fuzz-artifacts"
"$build/bin/pattern_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/fuzz-artifacts/" "$corpus"
