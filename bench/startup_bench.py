#!/usr/bin/env python3
"""Start-up, exit, memory and idle-frame costs of the game against a floor.

The floor is bench/floor/bare_sdl_floor.cpp: a bare SDL2 program that opens a
window, a renderer and the CJK font, draws one line and presents. Each case runs
the floor and the game in turn, round after round in one display, and prints
the median of the per-round ratios (game / floor) with the min and max, so a
machine whose speed drifts still gives a fair comparison.

A cold case gives the game and the floor each a fresh cache folder
(XDG_CACHE_HOME), as on a first start: both then pay the system's own first
costs too (the GL driver's shader cache lives there), and the game pays for
whatever pictures its build did not bake.

Exit is timed from the line each program prints after its last frame (the
game's screenshot line, the floor's frame count) to the end of the process.

With --before, a second build of the game (an older commit) runs in the same
rounds, and each case prints its ratio for both.

Run it in a display at least 1920x1080 (on a machine without one:
xvfb-run -a -s "-screen 0 1920x1080x24" python3 bench/startup_bench.py).
It builds what it measures first (the release build by default).

  python3 bench/startup_bench.py [--build build/release] [--before OTHER_BUILD]
                                 [--rounds 7] [--only NAME]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


class Run:
    """One finished process: wall and CPU seconds, peak KiB, its output, and the
    seconds from the first line containing `marker` to its end."""

    def __init__(self, argv, env, marker=None):
        start = time.perf_counter()
        proc = subprocess.Popen(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        lines, marked = [], None
        for raw in proc.stdout:
            if marker and marked is None and marker in raw.decode(errors="replace"):
                marked = time.perf_counter()
            lines.append(raw.decode(errors="replace"))
        _, status, usage = os.wait4(proc.pid, 0)
        end = time.perf_counter()
        code = os.waitstatus_to_exitcode(status)
        if code != 0:
            sys.exit(f"{argv[0]} ended with {code}: {' '.join(argv)}")
        self.wall = end - start
        self.cpu = usage.ru_utime + usage.ru_stime
        self.peak_kib = usage.ru_maxrss
        self.out = "".join(lines)
        self.exit = end - marked if marked is not None else None


class Bench:
    def __init__(self, games, floor, rounds):
        self.games = games  # [(label, path)], the build measured last
        self.floor = floor
        self.rounds = rounds
        self.tmp = tempfile.mkdtemp(prefix="rudoz_startup_")
        self.base_env = dict(os.environ)
        self.warm_cache = os.path.join(self.tmp, "warm_cache")
        self.data = {}

    def data_dir(self, resolution):
        """A data folder whose settings open the window at that size (0, 1, 2)."""
        if resolution in self.data:
            return self.data[resolution]
        d = os.path.join(self.tmp, f"data{resolution}")
        Run([self.games[-1][1], "--headless", "--frames", "1", "--data-dir", d], self.env(self.warm_cache))
        settings = os.path.join(d, "config.dat")
        with open(settings, encoding="utf-8") as f:
            text = f.read()
        if '"resolution": 1' not in text:
            sys.exit(f"no window size in {settings}")
        with open(settings, "w", encoding="utf-8") as f:
            f.write(text.replace('"resolution": 1', f'"resolution": {resolution}'))
        self.data[resolution] = d
        return d

    def env(self, cache, audio=None):
        e = dict(self.base_env)
        e["XDG_CACHE_HOME"] = cache
        e.pop("SDL_AUDIODRIVER", None)
        if audio:
            e["SDL_AUDIODRIVER"] = audio
        return e

    def rows(self, game_args, floor_argv, cold=False, audio=None, game_marker=None, floor_marker=None):
        """Per round: (floor run, [run of each game]), in the order floor, games."""
        out = []
        for _ in range(self.rounds):
            caches = []

            def cache():
                if not cold:
                    return self.warm_cache
                c = tempfile.mkdtemp(dir=self.tmp, prefix="cold_")
                caches.append(c)
                return c

            f = Run(floor_argv, self.env(cache()), floor_marker)
            g = [Run([path, *game_args], self.env(cache(), audio), game_marker) for _, path in self.games]
            out.append((f, g))
            for c in caches:
                shutil.rmtree(c, ignore_errors=True)
        return out


def spread(values):
    return f"{statistics.median(values):5.2f}x ({min(values):.2f}-{max(values):.2f})"


def ms(values):
    return f"{statistics.median(values) * 1000:6.1f} ms"


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default=os.path.join(ROOT, "build", "release"))
    ap.add_argument("--before", default="", help="another build of the game, measured in the same rounds")
    ap.add_argument("--rounds", type=int, default=7)
    ap.add_argument("--only", default="", help="run only the cases whose name contains this")
    ap.add_argument("--no-build", action="store_true")
    args = ap.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit('no DISPLAY: run under xvfb-run -a -s "-screen 0 1920x1080x24"')
    if not args.no_build:
        subprocess.run(["cmake", "--build", args.build, "--target", "all"], check=True, stdout=subprocess.DEVNULL)
    games = [("after" if args.before else "game", os.path.join(args.build, "rudoz"))]
    if args.before:
        games.insert(0, ("before", os.path.join(args.before, "rudoz")))
    b = Bench(games, os.path.join(args.build, "bench", "bare_sdl_floor"), max(1, args.rounds))
    width = 56
    try:
        d720, d1080 = b.data_dir(1), b.data_dir(2)
        for _, game in games:
            for d in (d720, d1080):
                Run([game, "--data-dir", d, "--scene", "game/main_menu", "--frames", "1"], b.env(b.warm_cache))
            Run([game, "--data-dir", d720, "--frames", "1"], b.env(b.warm_cache))
        floor = [b.floor]
        print(f"{b.rounds} rounds each, game / floor, median of the rounds' ratios (min-max)")
        print(f"{'case':<{width}}" + "".join(f"{label:<24}" for label, _ in games))

        def case(name, text):
            if args.only and args.only not in name:
                return False
            print(f"{text:<{width}}", end="", flush=True)
            return True

        def columns(rows, value):
            """One column a game: the rounds' ratios of `value(game run, floor run)`."""
            return "".join(f"{spread([value(g[i], f) for f, g in rows]):<24}" for i in range(len(games)))

        wall = lambda g, f: g.wall / f.wall  # noqa: E731
        boot = ["--data-dir", d720, "--frames", "1"]
        menu = ["--data-dir", d720, "--scene", "game/main_menu", "--frames", "1"]
        if case("boot-warm", "boot, first frame, warm picture cache (wall)"):
            rows = b.rows(boot, floor)
            print(columns(rows, wall), "floor", ms([f.wall for f, _ in rows]))
        if case("boot-cold", "boot, first frame, cold cache (wall)"):
            rows = b.rows(boot, floor, cold=True)
            print(columns(rows, wall), "floor", ms([f.wall for f, _ in rows]))
        if case("menu-cold", "main menu, first frame, cold cache (wall)"):
            rows = b.rows(menu, floor, cold=True)
            print(columns(rows, wall))
        if case("exit", "exit after the last frame, with an audio device"):
            shot = os.path.join(b.tmp, "last_frame.png")
            exit_args = (boot + ["--screenshot", shot], floor)
            marks = dict(game_marker="screenshot", floor_marker="frames")
            with_device = b.rows(*exit_args, audio="dummy", **marks)
            without = b.rows(*exit_args, **marks)
            print("".join(f"{ms([g[i].exit for _, g in with_device]):<24}" for i in range(len(games))),
                  "floor", ms([f.exit for f, _ in with_device]))
            print(f"{'  the device adds to the exit (with - without)':<{width}}" +
                  "".join(f"{ms([gw[i].exit - g0[i].exit for (_, gw), (_, g0) in zip(with_device, without)]):<24}"
                          for i in range(len(games))))
        for size, d in ((("1280", "720"), d720), (("1920", "1080"), d1080)):
            label = f"{size[0]}x{size[1]}"
            if case(f"memory-{label}", f"main menu, peak resident memory over 3 s, {label}"):
                rows = b.rows(["--data-dir", d, "--scene", "game/main_menu", "--seconds", "3"],
                              floor + ["--seconds", "3", "--size", *size])
                print(columns(rows, lambda g, f: g.peak_kib / f.peak_kib))
                if size[1] == "1080":
                    # Both run 3 s at 60 frames a second: CPU per frame over the run.
                    print(f"{'main menu, CPU per frame over 3 s, 1920x1080':<{width}}" +
                          columns(rows, lambda g, f: g.cpu / f.cpu) +
                          " game " + " / ".join(ms([g[i].cpu / 180 for _, g in rows]) for i in range(len(games))))
        if case("frame-work", "main menu, p95 frame work at 1920x1080 / a bare present"):
            results = [[] for _ in games]
            for _ in range(b.rounds):
                for i, (_, game) in enumerate(games):
                    bench = os.path.join(os.path.dirname(game), "bench", "render_bench")
                    out = subprocess.run([bench, "--benchmark_filter=MainMenuIdle", "--benchmark_format=csv"],
                                         check=True, capture_output=True, text=True).stdout
                    head = [line for line in out.splitlines() if line.startswith("name,")]
                    row = [line for line in out.splitlines() if line.startswith('"BM_MainMenuIdle')]
                    if head and row:
                        results[i].append(dict(zip([c.strip('"') for c in head[0].split(",")], row[0].split(","))))
            print("".join(f"{spread([float(r['ratio_p95']) for r in res]):<24}" for res in results))
            print(f"{'  p95 / bare present / CPU a frame / frames drawn':<{width}}" + "".join(
                f"{statistics.median(float(r['p95_ms']) for r in res):.1f}/"
                f"{statistics.median(float(r['bare_p95_ms']) for r in res):.1f}/"
                f"{statistics.median(float(r['cpu_ms_per_frame']) for r in res):.1f} ms "
                f"{statistics.median(float(r['frames_drawn']) for r in res):.0f}".ljust(24) for res in results))

            def reported(res, key):
                """A counter's values; none from an older bench that did not report it."""
                return [float(r[key]) for r in res if (r.get(key) or "").strip()]

            # The frames drawn alone (the p95 of all frames falls among the
            # cheaper drawn ones when few are drawn), and how many in part.
            print(f"{'  p95 of the frames drawn / bare present, in part':<{width}}" + "".join(
                (f"{spread(reported(res, 'drawn_ratio_p95'))} "
                 f"{statistics.median(reported(res, 'frames_in_part')):.0f}" if reported(res, 'drawn_ratio_p95') else "-"
                 ).ljust(24) for res in results))
    finally:
        shutil.rmtree(b.tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
