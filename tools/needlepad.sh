#!/usr/bin/env bash
# Sets up everything Needlepad needs on a Debian machine, builds it, and then runs the
# program or the tests.
#
#   tools/needlepad.sh run    build, prepare the working folder run/, start NPSTART there
#   tools/needlepad.sh test   build with the sanitizers and run every test
#   tools/needlepad.sh build  build only, exactly as `run` does (Release, in build/)
#   tools/needlepad.sh bench  build the benchmarks (Release, in build-bench/) and run them;
#                             further arguments go to the benchmark program
#   tools/needlepad.sh web    build the browser version into build-web/ and serve it on
#                             http://localhost:8080/
#   tools/needlepad.sh web-test  build the browser version and run its tests in Chromium
#                             (headless), against the native headless host's shots
#
# NEEDLEPAD_CMAKE_ARGS adds options to every configuration (CI turns warnings into errors
# with -DNEEDLEPAD_WERROR=ON; a user's build never does).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"

packages=(build-essential cmake pkg-config libsdl2-dev libpng-dev libcairo2-dev
          googletest libgtest-dev libgmock-dev libbenchmark-dev poppler-utils
          clang libclang-rt-14-dev ccache xvfb xauth libx11-dev libxtst-dev
          libjpeg-dev libexpat1-dev zlib1g-dev lld)

install_packages() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 2)

# The browser version: Debian's Emscripten, the modules its JavaScript optimizer needs, the
# browser its tests drive, and npm for the test's driver (a Node.js from elsewhere brings
# its own npm).
web_packages=(emscripten node-acorn nodejs chromium python3)

install_web_packages() {
    packages=("${web_packages[@]}")
    command -v npm >/dev/null 2>&1 || packages+=(npm)
    install_packages
}

build_web() {
    # Debian's emcc runs its optimizer with the machine's node, which does not look in
    # /usr/share/nodejs by itself.
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
    emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DNEEDLEPAD_TESTS=OFF \
        -DNEEDLEPAD_BENCH=OFF >/dev/null
    cmake --build build-web -j "$jobs"
}

build() {  # build DIR CMAKE-ARGS...
    local dir=$1
    shift
    # shellcheck disable=SC2086
    cmake -S . -B "$dir" "$@" ${NEEDLEPAD_CMAKE_ARGS:-} >/dev/null
    cmake --build "$dir" -j "$jobs"
}

# What users build and run.
run_config=(-DCMAKE_BUILD_TYPE=Release -DNEEDLEPAD_TESTS=OFF -DNEEDLEPAD_BENCH=OFF -DNEEDLEPAD_WERROR=OFF)

case "${1:-run}" in
run)
    install_packages
    build build "${run_config[@]}"
    mkdir -p run
    [ -e run/LOGO.HQW ] || cp data/LOGO.HQW run/
    cd run
    exec ../build/bin/NPSTART
    ;;
build)
    install_packages
    build build "${run_config[@]}"
    ;;
bench)
    install_packages
    build build-bench -DCMAKE_BUILD_TYPE=Release -DNEEDLEPAD_TESTS=OFF -DNEEDLEPAD_BENCH=ON \
        -DNEEDLEPAD_WERROR=OFF
    shift
    exec build-bench/bin/needlepad_bench "$@"
    ;;
test)
    install_packages
    build build-test -DCMAKE_BUILD_TYPE=Debug -DNEEDLEPAD_SANITIZE=ON -DNEEDLEPAD_BENCH=OFF \
        -DNEEDLEPAD_WERROR=ON
    cd build-test
    ctest --output-on-failure -j "$jobs"
    ;;
web)
    install_web_packages
    build_web
    echo "Needlepad in the browser: http://localhost:8080/  (Ctrl+C stops the server)"
    cd build-web
    exec python3 -m http.server 8080 --bind 127.0.0.1
    ;;
web-test)
    install_packages
    install_web_packages
    build_web
    # The native headless host gives the reference shots: the test build's programs when
    # they are there, else a Release build.
    native=build-test/bin
    if [ ! -x "$native/NPCOLOR" ]; then
        build build "${run_config[@]}"
        native=build/bin
    fi
    (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund >/dev/null)
    NEEDLEPAD_WEB_DIR="$here/build-web" NEEDLEPAD_NATIVE_BIN="$here/$native" \
        node --test tests/web/web_test.mjs
    ;;
*)
    echo "usage: tools/needlepad.sh run|test|build|bench|web|web-test" >&2
    exit 2
    ;;
esac
