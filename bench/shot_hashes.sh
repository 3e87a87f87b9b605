#!/usr/bin/env bash
# Runs the three builds headless through scripts that paint, load both pattern layouts, move
# and jump the view, copy and move a block and show the cloth picture, and prints one line a
# shot: "BUILD SCRIPT SHOT SHA256". Two builds of the program draw the same pictures when
# their outputs are the same (compare with diff).
#
#   bench/shot_hashes.sh BIN_FOLDER [WORK_FOLDER]
set -euo pipefail
bin=$(cd "$1" && pwd)
src=$(cd "$(dirname "$0")/.." && pwd)
work=${2:-$(mktemp -d)}
mkdir -p "$work"

# Two patterns over the whole grid, every colour code and empty cells among them: FULL.PAT in
# the full-grid layout, RUNS.PAT in the run-length layout.
python3 - "$work" <<'EOF'
import sys, os
work = sys.argv[1]
def code(c, r):
    k = (7 * c + 3 * r) % 18
    return 20 if k >= 16 else k
def fc(k):
    return 21 if k == 0 else k
with open(os.path.join(work, "FULL.PAT"), "wb") as f:
    for c in range(1, 201):
        f.write(b'"' + bytes(fc(code(c, r)) for r in range(1, 141)) + b'"\r\n')
with open(os.path.join(work, "RUNS.PAT"), "wb") as f:
    left, right, top, bottom = 3, 190, 2, 131
    f.write(f"{left},{right},{top},{bottom}\r\n".encode())
    for r in range(top, bottom + 1):
        out = bytearray(b'"')
        c = left
        while c <= right:
            k = code(c, r) if (c // 9 + r // 7) % 3 else (c * r) % 16
            n = 1
            while c + n <= right and n < 60:
                k2 = code(c + n, r) if ((c + n) // 9 + r // 7) % 3 else ((c + n) * r) % 16
                if k2 != k:
                    break
                n += 1
            out += bytes([n + 36, fc(k) + 36])
            c += n
        f.write(bytes(out) + b'"\r\n')
EOF

skip=$'key Space\nkey Space\n'
cloth_shot() {  # the cloth picture, then back to the design screen
    printf 'key t\nshot %s-cloth.png\nkey Space\n' "$1"
}
declare -A scripts
scripts[paint]="${skip}key o
key Right
key Right
key Right
key Enter
key b
key y
shot paint.png
$(cloth_shot paint)
key Right
key Right
key Down
key p
key Right
key Right
key Down
shot pen.png
"
scripts[load-full]="${skip}key l
key Enter
shot load.png
$(cloth_shot load)
"
scripts[load-runs]="${skip}key l
key Down
key Enter
shot load.png
$(cloth_shot load)
"
scripts[view]="${skip}key l
key Enter
$(for i in $(seq 1 45); do echo 'key Right'; done)
$(for i in $(seq 1 30); do echo 'key Down'; done)
shot scrolled.png
key j
key Right
key Right
key Down
key Enter
shot jumped.png
key j
$(for i in $(seq 1 12); do echo 'key End'; done)
key Enter
shot jumped-far.png
"
scripts[copymove]="${skip}key l
key Down
key Enter
$(for i in $(seq 1 4); do echo 'key Right'; echo 'key Down'; done)
key n
key Enter
$(for i in $(seq 1 6); do echo 'key Right'; done)
$(for i in $(seq 1 3); do echo 'key Down'; done)
key Enter
$(for i in $(seq 1 9); do echo 'key Right'; done)
key Enter
key c
key Space
shot copied.png
$(cloth_shot copied)
key n
key Enter
$(for i in $(seq 1 3); do echo 'key Right'; done)
key Down
key Enter
key Down
key Down
key Enter
key m
key Space
shot moved.png
$(cloth_shot moved)
"

for build in NPCOLOR NPLORES NPHIRES; do
    for name in paint load-full load-runs view copymove; do
        dir="$work/$build-$name"
        rm -rf "$dir"
        mkdir -p "$dir"
        cp "$src/data/LOGO.HQW" "$work/FULL.PAT" "$work/RUNS.PAT" "$dir/"
        printf '%s\n' "${scripts[$name]}" >"$dir/script"
        status=0
        adapter=vga; [ $build = NPHIRES ] && adapter=hercules
        (cd "$dir" && NEEDLEPAD_ADAPTER=$adapter NEEDLEPAD_HOST=headless NEEDLEPAD_SCRIPT=script NEEDLEPAD_MOUSE=none \
            "$bin/$build" >stdout 2>stderr) || status=$?
        echo "$build $name exit $status"
        for shot in "$dir"/*.png; do
            [ -e "$shot" ] || continue
            echo "$build $name $(basename "$shot") $(sha256sum <"$shot" | cut -d' ' -f1)"
        done
    done
done
