#!/usr/bin/env python3
"""Start-up, exit, memory and idle-frame costs of the game against a floor.

The floor is bench/floor/bare_sdl_floor.cpp: a bare SDL2 program that opens a
window, a renderer and the CJK font, draws one line and presents. Each case runs
the floor and the game in turn, round after round in one display, and prints
the median of the per-round ratios (game / floor) with the min and max, so a
machine whose speed drifts still gives a fair comparison.

Run it in a display at least 1920x1080 (on a machine without one:
xvfb-run -a -s "-screen 0 1920x1080x24" python3 bench/startup_bench.py).
It builds what it measures first (the release build by default).

  python3 bench/startup_bench.py [--build build/release] [--rounds 7] [--only NAME]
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


def run(argv, env):
    """Runs one process to its end: (wall seconds, cpu seconds, peak KiB, stdout)."""
    start = time.perf_counter()
    proc = subprocess.Popen(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    out = proc.stdout.read()
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        sys.exit(f"{argv[0]} ended with {proc.returncode}: {' '.join(argv)}")
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss, out.decode(errors="replace")


class Bench:
    def __init__(self, build, rounds):
        self.game = os.path.join(build, "rudoz")
        self.floor = os.path.join(build, "bench", "bare_sdl_floor")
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
        run([self.game, "--headless", "--frames", "1", "--data-dir", d], self.env(self.warm_cache))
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
        if audio:
            e["SDL_AUDIODRIVER"] = audio
        return e

    def cold_cache(self):
        d = tempfile.mkdtemp(dir=self.tmp, prefix="cold_")
        return d

    def pair(self, game_argv, floor_argv, cache, audio=None):
        """Per round (game, floor) measurements."""
        rows = []
        for _ in range(self.rounds):
            c = cache() if callable(cache) else cache
            g = run(game_argv, self.env(c, audio))
            f = run(floor_argv, self.env(self.warm_cache))
            rows.append((g, f))
            if callable(cache):
                shutil.rmtree(c, ignore_errors=True)
        return rows


def spread(values):
    return f"{statistics.median(values):6.2f}x  ({min(values):.2f} to {max(values):.2f})"


def ms(values):
    return f"{statistics.median(values) * 1000:7.1f} ms"


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default=os.path.join(ROOT, "build", "release"))
    ap.add_argument("--rounds", type=int, default=7)
    ap.add_argument("--only", default="", help="run only the cases whose name contains this")
    ap.add_argument("--no-build", action="store_true")
    args = ap.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit('no DISPLAY: run under xvfb-run -a -s "-screen 0 1920x1080x24"')
    if not args.no_build:
        subprocess.run(["cmake", "--build", args.build, "--target", "rudoz", "bare_sdl_floor", "render_bench"],
                       check=True, stdout=subprocess.DEVNULL)
    b = Bench(args.build, max(1, args.rounds))
    try:
        d720, d1080 = b.data_dir(1), b.data_dir(2)
        run([b.game, "--data-dir", d720, "--frames", "1"], b.env(b.warm_cache))
        run([b.game, "--data-dir", d720, "--scene", "game/main_menu", "--frames", "1"], b.env(b.warm_cache))
        run([b.game, "--data-dir", d1080, "--scene", "game/main_menu", "--frames", "1"], b.env(b.warm_cache))
        floor = [b.floor]
        print(f"{b.rounds} rounds each, game / floor, median (min to max)")

        def case(name, text):
            if args.only and args.only not in name:
                return False
            print(f"{text:<58}", end="", flush=True)
            return True

        boot = [b.game, "--data-dir", d720, "--frames", "1"]
        menu = [b.game, "--data-dir", d720, "--scene", "game/main_menu", "--frames", "1"]
        if case("boot-warm", "boot, first frame, warm picture cache (wall)"):
            rows = b.pair(boot, floor, b.warm_cache)
            print(spread([g[0] / f[0] for g, f in rows]), " floor", ms([f[0] for _, f in rows]))
        if case("boot-cold", "boot, first frame, cold picture cache (wall)"):
            rows = b.pair(boot, floor, b.cold_cache)
            print(spread([g[0] / f[0] for g, f in rows]))
        if case("menu-cold", "main menu, first frame, cold picture cache (wall)"):
            rows = b.pair(menu, floor, b.cold_cache)
            print(spread([g[0] / f[0] for g, f in rows]))
        if case("audio", "boot, first frame, with an audio device (wall)"):
            with_device = b.pair(boot, floor, b.warm_cache, audio="dummy")
            without = b.pair(boot, floor, b.warm_cache)
            print(spread([g[0] / f[0] for g, f in with_device]))
            extra = [g1[0] - g0[0] for (g1, _), (g0, _) in zip(with_device, without)]
            print(f"{'  the device costs the run (open and close)':<58}{ms(extra)}")
        for res, size, d in ((1, ("1280", "720"), d720), (2, ("1920", "1080"), d1080)):
            label = f"{size[0]}x{size[1]}"
            if case(f"memory-{label}", f"main menu, peak resident memory over 3 s, {label}"):
                rows = b.pair([b.game, "--data-dir", d, "--scene", "game/main_menu", "--seconds", "3"],
                              floor + ["--seconds", "3", "--size", *size], b.warm_cache)
                print(spread([g[2] / f[2] for g, f in rows]), f" {statistics.median(g[2] for g, _ in rows) / 1024:.0f} MiB")
                if res == 2:
                    # Both run 3 s at 60 frames a second: CPU per frame over the run.
                    gcpu = [g[1] / 180 for g, _ in rows]
                    fcpu = [f[1] / 180 for _, f in rows]
                    print(f"{'main menu, CPU per frame over 3 s, 1920x1080':<58}"
                          f"{spread([g / f for g, f in zip(gcpu, fcpu)])}  {ms(gcpu)}")
        render_bench = os.path.join(args.build, "bench", "render_bench")
        if os.path.exists(render_bench) and case("frame-work", "main menu, p95 frame work at 1920x1080 / a bare present"):
            out = subprocess.run([render_bench,
                                  "--benchmark_filter=MainMenuIdle", "--benchmark_format=csv"],
                                 check=True, capture_output=True, text=True).stdout
            lines = [l for l in out.splitlines() if l.startswith('"BM_MainMenuIdle')]
            head = [l for l in out.splitlines() if l.startswith("name,")]
            if lines and head:
                cols = [c.strip('"') for c in head[0].split(",")]
                vals = lines[0].split(",")
                row = dict(zip(cols, vals))
                print(f"{float(row.get('ratio_p95', 0)):6.2f}x   p95 {float(row.get('p95_ms', 0)):.2f} ms, "
                      f"bare present {float(row.get('bare_p95_ms', 0)):.2f} ms, "
                      f"CPU {float(row.get('cpu_ms_per_frame', 0)):.2f} ms a frame, "
                      f"{float(row.get('frames_drawn', 0)):.0f} of {row.get('iterations')} frames drawn")
            else:
                print("no result")
    finally:
        shutil.rmtree(b.tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
