#!/bin/sh
# A seeded random soak of the three builds on the headless host.
#
#   tools/soak.sh [BUILD] [INPUTS] [SEED]
#
# BUILD is a build folder (default: build-test, the sanitizer build of tools/needlepad.sh test),
# INPUTS how many script lines to play in all (default 5000), SEED the random seed (default:
# from the clock; printed first, so a run can be repeated). Each run starts NPCOLOR, NPLORES or
# NPHIRES in a fresh folder with a random script: every command key, movement keys, answers,
# clicks anywhere, saves under random names, loads, deletions and prints. A run fails on a
# sanitizer report, an exit status other than 0 (the exit command) or 3 (the script ran out),
# a run that does not end, or a saved pattern file that does not read back: each saved file is
# loaded by NPCOLOR and saved again, and both must hold the same stitches. On a failure the
# shortest failing script found is written to soak-failure-SEED.txt and the status is 1.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-test}" && pwd)
inputs=${2:-5000}
seed=${3:-$(date +%s)}
exec python3 - "$root" "$build" "$inputs" "$seed" <<'PYTHON'
import os, random, shutil, subprocess, sys, tempfile, time

root, build, inputs, seed = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
print(f"soak: seed {seed}, {inputs} inputs, build {build}", flush=True)
rng = random.Random(seed)
bin_dir = os.path.join(build, "bin")
logo = os.path.join(root, "data", "LOGO.HQW")
builds = [("NPCOLOR", "vga"), ("NPLORES", "cga"), ("NPHIRES", "hercules")]
for name, _ in builds:
    if not os.access(os.path.join(bin_dir, name), os.X_OK):
        sys.exit(f"soak: {name} is not built in {bin_dir}")

KEYS = ([chr(c) for c in range(ord("A"), ord("Z") + 1)] +
        [chr(c) for c in range(ord("a"), ord("z") + 1)] + list("0123456789?!/-=")) + [
    "Enter", "Esc", "Space", "Backspace", "Tab", "Up", "Down", "Left", "Right", "Home", "End",
    "PgUp", "PgDn", "Ins", "Del", "F1", "F2", "F10", "Ctrl+A", "Ctrl+Z"]
MOVES = ["Up", "Down", "Left", "Right", "Home", "End", "PgUp", "PgDn", "a", "q", "z", "d", "e",
         "c", "w", "x", "Up", "Right", "Down", "Left"]
NAME_CHARS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-~!#$%&'()@^`{}"


def random_name():
    return "".join(rng.choice(NAME_CHARS) for _ in range(rng.randint(1, 8)))


def random_lines(count):
    """Script lines for one run: single inputs and whole operations."""
    lines = ["key Space", "key Space"]
    while len(lines) < count:
        roll = rng.random()
        if roll < 0.30:
            lines.append("key " + rng.choice(MOVES))
        elif roll < 0.55:
            lines.append("key " + rng.choice(KEYS))
        elif roll < 0.68:
            lines.append(f"click {rng.randint(0, 719)} {rng.randint(0, 349)}")
        elif roll < 0.72:
            x, y = rng.randint(0, 719), rng.randint(0, 349)
            lines += [f"press {x} {y}", f"move {rng.randint(0, 719)} {rng.randint(0, 349)}",
                      f"release {rng.randint(0, 719)} {rng.randint(0, 349)}"]
        elif roll < 0.80:  # pen down and a few stitches
            lines += ["key p"] + ["key " + rng.choice(MOVES) for _ in range(rng.randint(1, 12))] + ["key p"]
        elif roll < 0.87:  # save under a random name, replacing or not
            lines += ["key S"] + ["key Backspace"] * 8 + ["type " + random_name(), "key Enter",
                                                          "key " + rng.choice("yYnN")]
        elif roll < 0.92:  # load
            lines += ["key L"] + ["key Down"] * rng.randint(0, 4) + ["key Enter", "key Space"]
        elif roll < 0.95:  # delete
            lines += ["key I"] + ["key Down"] * rng.randint(0, 4) + ["key Enter", "key " + rng.choice("yn")]
        elif roll < 0.97:  # print
            lines += ["key R", "key Space"]
        else:  # an answer on its own
            lines.append("key " + rng.choice("yYnN"))
    if rng.random() < 0.5:
        lines += ["key Esc", "key y"]
    return lines


def parse_pattern(data):
    """The stitches of a pattern file as {(column, row): colour}, or None when malformed."""
    cells = {}
    def code(k):
        return 0 if k == 21 else k
    if len(data) == 28800:
        for c in range(200):
            rec = data[c * 144:(c + 1) * 144]
            if rec[0] != 34 or rec[141] != 34:
                return None
            for r in range(140):
                k = code(rec[1 + r])
                if k != 20:
                    cells[(c + 1, r + 1)] = k
        return cells
    try:
        head, rest = data.split(b"\r\n", 1)
        c1, c2, r1, r2 = (int(v) for v in head.split(b","))
    except ValueError:
        return None
    records = rest.split(b"\r\n")
    i = 0
    for r in range(r1, r2 + 1):
        col = c1
        while col <= c2:
            if i >= len(records):
                return None
            rec = records[i]
            i += 1
            if len(rec) < 2 or rec[0] != 34 or rec[-1] != 34:
                return None
            body = rec[1:-1]
            for j in range(0, len(body) - 1, 2):
                n, k = body[j] - 36, code(body[j + 1] - 36)
                if k != 20:
                    for cc in range(col, col + n):
                        cells[(cc, r)] = k
                col += n
            col += 1
    return cells


class Failure(Exception):
    pass


def run_build(program, adapter, folder, lines, mouse="present", timeout=120):
    with open(os.path.join(folder, "script.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")
    env = {"PATH": "/usr/bin:/bin", "COMSPEC": "/bin/sh", "NEEDLEPAD_HOST": "headless",
           "NEEDLEPAD_SCRIPT": os.path.join(folder, "script.txt"), "NEEDLEPAD_ADAPTER": adapter,
           "NEEDLEPAD_MOUSE": mouse, "ASAN_OPTIONS": "detect_leaks=1",
           "UBSAN_OPTIONS": "print_stacktrace=1"}
    try:
        p = subprocess.run([os.path.join(bin_dir, program)], cwd=folder, env=env, timeout=timeout,
                           stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    except subprocess.TimeoutExpired:
        raise Failure(f"{program} did not end within {timeout} s")
    err = p.stderr.decode(errors="replace")
    if "Sanitizer" in err or "runtime error" in err:
        raise Failure(f"{program}: sanitizer report\n{err[-3000:]}")
    if p.returncode not in (0, 3):
        raise Failure(f"{program}: exit status {p.returncode}\n{err[-2000:]}")


def listed_order(folder):
    names = [n for n in os.listdir(folder) if n.upper().endswith(".PAT") and "." not in n[:-4]
             and 1 <= len(n) - 4 <= 8 and os.path.isfile(os.path.join(folder, n))]
    return sorted(n[:-4].upper() for n in names)


checked = 0


def check_saved(folder, before):
    """Every pattern file the run wrote reads back with the same stitches."""
    global checked
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if not name.upper().endswith(".PAT") or not os.path.isfile(path):
            continue
        data = open(path, "rb").read()
        if before.get(name) == data:
            continue
        cells = parse_pattern(data)
        if cells is None:
            raise Failure(f"saved {name} is malformed")
        # Loaded by NPCOLOR into an empty design and saved again as ZZRT.
        check = tempfile.mkdtemp(prefix="np-soak-check-")
        try:
            shutil.copy(logo, check)
            shutil.copy(path, os.path.join(check, name.upper()))
            order = listed_order(check)
            index = order.index(name.upper()[:-4])
            lines = (["key Space", "key Space", "key L"] + ["key Down"] * index +
                     ["key Enter", "key S"] + ["key Backspace"] * 8 +
                     ["type ZZRT", "key Enter", "key Esc", "key y"])
            run_build("NPCOLOR", "vga", check, lines)
            back = os.path.join(check, "ZZRT.PAT")
            if not os.path.exists(back):
                raise Failure(f"saved {name} did not load and save again")
            if parse_pattern(open(back, "rb").read()) != cells:
                raise Failure(f"saved {name} reads back with other stitches")
            checked += 1
        finally:
            shutil.rmtree(check, ignore_errors=True)


def one_run(program, adapter, mouse, lines, seeds):
    folder = tempfile.mkdtemp(prefix="np-soak-")
    try:
        shutil.copy(logo, folder)
        for name, data in seeds.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)
        before = {n: open(os.path.join(folder, n), "rb").read() for n in os.listdir(folder)
                  if os.path.isfile(os.path.join(folder, n))}
        run_build(program, adapter, folder, lines, mouse)
        check_saved(folder, before)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def fails(program, adapter, mouse, lines, seeds):
    try:
        one_run(program, adapter, mouse, lines, seeds)
        return None
    except Failure as f:
        return str(f).splitlines()[0]


def shrink(program, adapter, mouse, lines, seeds, first, budget=150):
    """Removes chunks of lines while the run still fails the same way."""
    chunk = max(1, len(lines) // 2)
    while chunk >= 1 and budget > 0:
        i, changed = 2, False
        while i < len(lines) and budget > 0:
            trial = lines[:i] + lines[i + chunk:]
            budget -= 1
            if fails(program, adapter, mouse, trial, seeds) == first:
                lines, changed = trial, True
            else:
                i += chunk
        if not changed:
            chunk //= 2
    return lines


seed_files = {
    "HEART.PAT": b"3,5,2,3\r\n\"%,%,%,\"\r\n\"'4\"\r\n",
    "FULL.PAT": b"1,200,1,140\r\n" + b"".join(b"\"" + bytes([236, 36 + r % 16 if r % 16 else 57]) + b"\"\r\n" for r in range(1, 141)),
}
played, runs, started = 0, 0, time.time()
while played < inputs:
    program, adapter = rng.choice(builds)
    mouse = rng.choice(["present", "present", "none"])
    lines = random_lines(min(inputs - played, rng.randint(150, 400)) + 2)
    runs += 1
    try:
        one_run(program, adapter, mouse, lines, seed_files)
    except Failure as f:
        print(f"soak: run {runs} ({program}, mouse {mouse}) failed: {f}", flush=True)
        first = str(f).splitlines()[0]
        short = shrink(program, adapter, mouse, lines, seed_files, first)
        out = os.path.join(os.getcwd(), f"soak-failure-{seed}.txt")
        with open(out, "w") as fo:
            fo.write(f"# {program} NEEDLEPAD_ADAPTER={adapter} NEEDLEPAD_MOUSE={mouse}: {first}\n")
            fo.write("\n".join(short) + "\n")
        print(f"soak: shortest failing script ({len(short)} lines): {out}", flush=True)
        sys.exit(1)
    played += len(lines)
elapsed = time.time() - started
print(f"soak: {played} inputs in {runs} runs, {checked} saved files read back, {elapsed:.1f} s, "
      f"no failure (seed {seed})", flush=True)
PYTHON
